#include "Game.h"

#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include "activity/common/Areas.h"
#include "activity/common/CastShadow.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"
#include "engine/ui/Button.h"

namespace velko::koreanomok {
namespace {

constexpr int NO_LEVELS = 3;
constexpr int FAIL_SCORE = -50;
constexpr Color BG_COLOR = 0x00562E;
/// The title's board: its margin in the strip and the shadow it casts on the table.
constexpr double TITLE_MARGIN = 10;
constexpr Point TITLE_SHADOW{6, 8};
constexpr double TITLE_SHADOW_ALPHA = 0.35;
/// The bowls beside the title's board: their width in strip heights, and at most.
constexpr double TITLE_BOWL = 1.3;
constexpr double TITLE_BOWL_MOST = 230;
/// The stones spilt on the table beyond each bowl, outwards from its outer rim: how far out, in the table
/// left between the rim and the edge of the title's area, how far below the strip's middle and how wide, in
/// strip heights.
struct Spilt {
    double out;
    double down;
    double width;
};
constexpr std::array<Spilt, 2> TITLE_SPILT{{{0.04, 0.34, 0.12}, {0.16, 0.4, 0.1}}};
/// Beyond each bowl, behind a few spilt stones, each side has a thing of its own on the table: the player's
/// tea at the left, the computer's robot at the right. Where it stands, from the rim outwards, and its most
/// height, in strip heights.
constexpr double TITLE_PROP_FROM = 0.08;
constexpr double TITLE_PROP_HEIGHT = 0.92;
/// From a decided game to the next level on the dashboard, or to the curtain after the third.
constexpr Seconds NEXT_GAME_AFTER = 1s;
/// From the dashboard's new level to the next board, and from that to the player's first move.
constexpr Pauses NEXT_BOARD{.prepareAfter = 0s, .initAfter = 0.5s};

}  // namespace

/// "Korean Omok": five in a row against the computer, three decided games. A won game brings 100 less the
/// stones the player placed in it, a lost one takes 50 away; a drawn one is played again.
class KoreanOmok : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the goal, lets the player finish the tutorial's line of blue stones, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onLevelComplete(const LevelResult& result) override;

    int _playerWins = 0;
    int _aiWins = 0;
    /// A drawn game is dealt again without the sound of a new play.
    bool _replaysDraw = false;
};

Setup KoreanOmok::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true},
                      .center = DashBox{.label = Label::you, .value = [this] { return _playerWins; }},
                      .right = DashBox{.label = Label::ai, .value = [this] { return _aiWins; }}},
        .flow = {.levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::withBoard,
                 .lateResults = LateResults::ignored},
    };
}

std::vector<Scene> KoreanOmok::scenes(Tutorial& tutorial) {
    return {
        {},
        // A game lost to the computer, or a full board, lays the six stones out again at once.
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
        // The play button stands over the middle of the result panel; the words go below it.
        {.enter =
             [&tutorial] { tutorial.demo().lowerResultBelow(tutorial.playButton().stageBounds().bottom()); },
         .until = Gate::playButton}};
}

// A whole board across the top of the screen: four blue stones in a line, broken in the middle and closed by
// red stones at both ends.
void KoreanOmok::arrangeTitle(Node& picture) {
    // The board of play, whole and shrunk to the strip, lies on the table with its shadow, its middle at
    // the strip's: four blue stones in a row, broken in the middle and closed by red ones at both ends. A
    // wooden bowl of each side's stones stands beside it, the player's blue at the left and the computer's
    // red at the right, on a walnut table under a warm lamp.
    const auto table = picture.add<Node>();
    table->setClipRect(titleQuarter());
    table->add<Image>("title_table");
    const Rect area = titleArea(TITLE_MARGIN);
    const auto board = picture.add<PlayGround>();
    board->setTouchable(false);
    const int r = board->rows() / 2;
    const int c = board->cols() / 2;
    for (const int col : {c - 2, c - 1, c + 1, c + 2}) board->addStone({col, r}, PLAYER_TILE);
    for (const Cell cell : {Cell{c - 3, r}, Cell{c - 2, r - 1}, Cell{c - 4, r + 1}, Cell{c + 3, r}})
        board->addStone(cell, ENEMY_TILE);
    const Size size = board->size();
    const double scale = std::min(1.0, area.height / size.height);
    board->setScale(scale);
    board->setPosition(
        {stageRect().width / 2 - size.width * scale / 2, scaledHeight() / 8.0 - size.height * scale / 2});
    const Rect placed = board->bounds();
    const auto shadow = make<Shape>();
    shadow->fill(castShadow(placed, TITLE_SHADOW), {.color = BLACK, .alpha = TITLE_SHADOW_ALPHA});
    picture.addChildAt(shadow, 1);
    const double side = std::min(area.height * TITLE_BOWL, TITLE_BOWL_MOST);
    const double middle = placed.center().y;
    for (const auto& [x, outwards, name, stone, prop] :
         {std::tuple{placed.x - TITLE_MARGIN - side / 2, -1.0, "title_bowl_blue", PLAYER_TILE, "title_tea"},
          std::tuple{placed.right() + TITLE_MARGIN + side / 2, 1.0, "title_bowl_red", ENEMY_TILE,
                     "title_robot"}}) {
        const double rim = x + outwards * side / 2;
        const double table = outwards < 0 ? rim - area.x : area.right() - rim;
        const double from = rim + outwards * TITLE_PROP_FROM * table;
        const double to = outwards < 0 ? area.x : area.right();
        const double height = TITLE_PROP_HEIGHT * area.height;
        picture.add<Image>(std::string_view(prop))
            ->fitInto(Rect{std::min(from, to), area.bottom() - height, std::abs(to - from), height},
                      std::numeric_limits<double>::max());
        // A few of the side's stones have rolled out of its bowl across the table.
        for (const Spilt& spilt : TITLE_SPILT) {
            const auto loose = picture.add<Image>(
                {.at = {rim + outwards * spilt.out * table, middle + spilt.down * area.height},
                 .anchor = CENTER},
                std::string_view(stone == PLAYER_TILE ? "ball_blue" : "ball_red"));
            loose->setScale(spilt.width * area.height / loose->texture().size().width);
        }
        const auto bowl = picture.add<Image>({.at = {x, middle}, .anchor = CENTER}, std::string_view(name));
        bowl->setScale(side / bowl->texture().size().width);
    }
    picture.setTouchable(false);
}

// Without a countdown every board comes through here.
void KoreanOmok::newLevel() {
    if (level() == 1 && !_replaysDraw) {
        playSound(SOUND_SHUFFLE);
        _playerWins = 0;
        _aiWins = 0;
    }
    _replaysDraw = false;
    Activity::newLevel();
}

void KoreanOmok::onLevelComplete(const LevelResult& result) {
    game().setTouchable(false);
    if (result.result == DRAW) {
        playSound(SOUND_SHUFFLE);
        _replaysDraw = true;
        return nextBoard();
    }
    if (result.result == SUCCESS) {
        playSound(SOUND_CORRECT);
        ++_playerWins;
        award(pointsForWin(game().noDols()));
    } else {
        playSound(SOUND_WRONG);
        ++_aiWins;
        award(FAIL_SCORE);
    }
    after(NEXT_GAME_AFTER, [this] {
        if (raiseLevel()) nextBoard(NEXT_BOARD);
    });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<KoreanOmok>(std::move(gameData), host);
}

}  // namespace velko::koreanomok
