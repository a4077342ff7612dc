#pragma once

#include <vector>

#include "app/view/base/BaseGame.h"

namespace velko {
class Armature;
class Button;
class Clip;
class Image;
}  // namespace velko

namespace velko::rocketlauncher {

/// Whose turn it is.
enum class Side { player, computer };

/// How many rockets the computer fires when its turn begins with `standing` of them: all when three or fewer
/// stand, so that it fires the last, and else one, two or three, each as likely.
int computerSalvo(int standing, Random& random);

/// One battle over thirteen rockets at the foot of the screen, against the computer. The sides take turns
/// from a side drawn at random; in its turn a side fires one to three of the standing rockets, one after
/// another, at the other's planet, and whoever fires the last one wins.
///
/// Each level waits for the start panel's button. In the player's turn a touch on a standing rocket fires it,
/// and once it has burst the player fires another or ends the turn on the done panel; the third ends it by
/// itself. The computer fixes its count a second into its turn and fires the whole salvo.
class Game : public BaseGame {
public:
    static constexpr int NUM_ROCKETS = 13;
    static constexpr int NUM_ROW1 = 7;
    static constexpr int MAX_LAUNCH = 3;
    /// One leg of a flight, and a ship's fade; the game's waits are multiples of it.
    static constexpr Seconds ANIM_TIME = 0.5s;

    using BaseGame::BaseGame;

    /// Shows the start panel.
    void prepare(int level) override;
    /// Input stays closed until the start panel's button is pressed.
    void init(int level) override;
    /// Cancels the flights and turns under way, and takes away what was in the air, so that no result
    /// follows.
    void stop() override;
    /// Takes every rocket off the screen, and the ships, the panels and the burst out of view.
    void clearGame() override;

    /// The rockets still standing, back row first, each from left to right.
    const std::vector<Ptr<Image>>& rockets() const { return _rockets; }
    /// All thirteen, standing, flying or put away.
    const std::vector<Ptr<Image>>& rocketPool() const { return _rocketPool; }
    Side turn() const { return _currTurn; }
    /// In the player's current turn.
    int playerLaunched() const { return _playerLaunched; }
    const Node& startPanel() const { return *_howToPlay; }
    const Button& startButton() const { return *_startButton; }
    const Node& donePanel() const { return *_playerDone; }
    const Button& finishButton() const { return *_finishButton; }
    const Armature& myShip() const { return *_myShip; }
    const Armature& enemyShip() const { return *_enemyShip; }

private:
    void build() override;
    void addPlanetsAndShips();
    Ptr<Node> addPanel(const std::string& text, const std::string& button, Ptr<Button>& made);
    void startNewLevel();
    void placeRockets();
    void onPlayerTurn();
    void onRocketTouch(Image& rocket);
    void onPlayerFinish();
    void onPlayerDone();
    void onComputerTurn();
    void attackUser();
    void explodeAt(const Image& planet);
    void checkForLevelEnd();
    void notifyResult();
    /// The ship of the side whose turn it is comes forward, the other fades out.
    void bringForward(Armature& ship, Armature& other);
    /// Hangs the exhaust under a rocket that sets off.
    void ignite(Image& rocket);
    void putAway(Image& rocket);

    std::vector<Ptr<Image>> _rocketPool;
    std::vector<Ptr<Image>> _rockets;
    Side _currTurn = Side::player;
    int _playerLaunched = 0;
    Ptr<Node> _items;
    Ptr<Node> _symbols;
    Ptr<Image> _myPlanet;
    Ptr<Image> _enemyPlanet;
    Ptr<Armature> _myShip;
    Ptr<Armature> _enemyShip;
    Ptr<Node> _howToPlay;
    Ptr<Button> _startButton;
    Ptr<Node> _playerDone;
    Ptr<Button> _finishButton;
    Ptr<Clip> _bomb;
    /// The battle's flights, turns and waits, which end with it.
    Scope _round{this};
};

}  // namespace velko::rocketlauncher
