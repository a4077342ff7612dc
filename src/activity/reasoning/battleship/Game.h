#pragma once

#include <optional>

#include "Pieces.h"
#include "app/view/base/BaseGame.h"

namespace velko {
class Armature;
class Button;
class Clip;
struct Touch;
}  // namespace velko

namespace velko::battleship {

/// Ship cells left on each side.
struct Counts {
    int player = 0;
    int computer = 0;
};

/// Whose turn it is.
enum class Side { player, computer };

/// One match against the computer: the player arranges the ships on the left sea and starts the battle, and
/// the two sides then fire in turn, one shot each, hit or miss, until one has sunk every ship of the other.
/// The board is made when the game is made and again by `clearGame`; `prepare` and `init` change nothing.
class Game : public BaseGame {
public:
    /// The fades, and the cannon ball's flight.
    static constexpr Seconds ANIM_TIME = 0.5s;

    using BaseGame::BaseGame;

    /// Two new seas with new placements, and the placement panel again.
    void clearGame() override;

    const BattleField& myField() const { return *_myField; }
    const BattleField& enemyField() const { return *_enemyField; }
    const Gunner& gunner() const { return *_gunner; }
    const Button& rotateButton() const { return *_btnRotate; }
    const Button& startButton() const { return *_btnPlay; }
    bool isPlacing() const;
    Side turn() const { return _currTurn; }
    /// As last reported: none until the first shot of a match has landed.
    Counts reported() const { return _reported; }
    /// Where a cell of a field lies on the stage.
    Point stagePointOf(const BattleField& field, Cell cell) const;

private:
    void build() override;
    void addCharacters();
    void addPanel();
    void makeFields();
    void onRotateShip();
    void onPlay();
    void beginTurn();
    void onPlayerTurn();
    void onUserAttack(const Touch& touch);
    void onComputerTurn();
    void shoot(Armature& shooter, Point from, double turns);
    void playBomb();
    void onBombAnimationEnd();
    void checkForLevelEnd();
    void reportCounts(Result result);
    Point cellPoint(const BattleField& field, Cell cell) const;
    BattleField& fieldUnderFire() const { return _currTurn == Side::computer ? *_myField : *_enemyField; }

    double _fieldScale = 1;
    Point _myFieldAt;
    Point _enemyFieldAt;
    Ptr<Node> _fields;
    Ptr<BattleField> _myField;
    Ptr<BattleField> _enemyField;
    std::optional<Gunner> _gunner;
    Ptr<Armature> _human;
    Ptr<Armature> _computer;
    /// From each character's origin to the middle of its bounds.
    Point _humanMiddle;
    Point _computerMiddle;
    Ptr<Armature> _cannonball;
    Ptr<Clip> _bomb;
    Ptr<Node> _instruction;
    Ptr<Button> _btnRotate;
    Ptr<Button> _btnPlay;
    Side _currTurn = Side::player;
    Counts _reported;
    /// The steps of the turns, which end with the match.
    Scope _round{this};
};

}  // namespace velko::battleship
