#pragma once

#include <optional>

#include "Board.h"
#include "app/view/base/BaseGame.h"
#include "engine/display/Clip.h"
#include "engine/display/Shape.h"
#include "engine/ui/Button.h"

namespace velko::zuruzuduvazudiv {

/// Shows a level's cliff, takes the ramps that the player draws in the white zones, and runs the piggy across
/// when Run is pressed. Home is a success; a fall below the board, or Retry, a failure.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// The sky above the valley, deep blue at the top.
    static constexpr Corners SKY = Corners::vertical({0x0071BC}, {0x8DD7F7});

    void prepare(int level) override;
    void stop() override;
    void clearGame() override;

    int level() const { return _level; }
    const Board& board() const { return *_board; }
    /// Whether the piggy is under way, from the press of Run to its result.
    bool isRunning() const { return _runStarted; }
    const Button& runButton() const { return *_btnRun; }
    const Button& retryButton() const { return *_btnRestart; }
    const Node& piggy() const { return *_piggyImage; }
    /// The points of each stroke drawn on this board, in its units.
    const std::vector<std::vector<Point>>& strokes() const { return _strokes; }

private:
    void build() override;
    void init(int level) override;
    void addWater();
    void rippleWater();
    void addButtons();
    void addZones();
    static void addDashedRim(Node& area, Size size);
    void addRock();
    void placeHome();
    void placePiggy();

    void drawPath(const Rect& zone, Point point, bool began);
    void drawRoute();
    void drawLines();

    void onPrepareRun();
    void runPiggy();
    void advance();
    void arrive();
    void onRestart();
    void removeClip(Clip& clip);

    std::vector<Level> _levels = Level::readAll(dataXML(), Board::rowsFor(scaledHeight()));
    int _level = 1;
    std::optional<Board> _board;
    Ptr<Node> _map;
    /// Where strokes may begin, until Run is pressed.
    std::vector<Ptr<Node>> _zones;
    /// The boxes of the rock's and the obstacles' pictures, where no stroke begins.
    std::vector<Rect> _rock;
    Ptr<Node> _items;
    Ptr<Shape> _currPath;
    Ptr<Shape> _ripple;
    double _ripplePhase = 0;
    Ptr<Button> _btnRun;
    Ptr<Button> _btnRestart;
    Ptr<Image> _sign;
    Ptr<Image> _home;
    Ptr<Image> _piggyImage;
    Ptr<Clip> _piggyIdle;
    Ptr<Clip> _piggyPreRun;
    Ptr<Clip> _piggyHome;
    /// The strokes of the level, and the one being drawn last.
    std::vector<std::vector<Point>> _strokes;
    bool _drawing = false;
    /// Physics runs while this is set.
    bool _stepping = false;
    bool _runStarted = false;
    /// The wind-up, the run and the arrival, which a new board or the end of the play cuts off.
    Scope _run{this};
};

}  // namespace velko::zuruzuduvazudiv
