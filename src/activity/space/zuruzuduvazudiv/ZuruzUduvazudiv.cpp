#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zuruzuduvazudiv {
namespace {

constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 20;
constexpr int FAIL_COST = 5;
constexpr int POINTS_PER_SECOND = 10;
constexpr Color BG_COLOR = 0x003643;

/// The title's little cliff in the play's cells, above the valley: three ledges in the top quarter, the
/// piggy on the first, a tree on the second, the sign and home on the last.
void addTitleCliff(Node& picture) {
    // The row of the valley's picture that lies on the title's foot: below its trees.
    constexpr double VALLEY_FOOT = 830;
    const Rect quarter = titleQuarter();
    picture.setTouchable(false);
    const auto valley = picture.add<Node>();
    valley->add<Quad>(quarter.size(), Game::SKY);
    valley->add<Image>({.at = {quarter.center().x, quarter.bottom() - VALLEY_FOOT}, .anchor = TOP_CENTER},
                       "valley");
    const int sky = static_cast<int>(std::ceil((scaledHeight() >> 2) / Board::TILE_SIZE)) - 1;
    const double ground = sky * Board::TILE_SIZE;
    // The gorge behind the ledges, its lips level with their tops.
    constexpr double GORGE_LIP = 40;
    valley->add<Image>({.at = {quarter.center().x, ground - GORGE_LIP}, .anchor = TOP_CENTER}, "title_gorge");
    valley->setClipRect(quarter);

    WallGrid grid(Board::COLS, sky + 2);
    for (const int col : {0, 1, Board::COLS / 2, Board::COLS / 2 + 1, Board::COLS - 2, Board::COLS - 1})
        grid[{col, sky}] = true;
    for (const Cell cell : grid.cells()) {
        if (grid[cell])
            picture.add<Image>({.at = Board::rectOf(cell).origin()},
                               "wall_" + std::to_string(wallType(grid, cell)));
    }
    picture.add<Image>({.at = {704, ground}, .anchor = BOTTOM_CENTER}, "obstacle_tree2");
    picture.add<Image>({.at = {1184, ground}, .anchor = BOTTOM_CENTER}, "icon_exit");
    picture.add<Image>({.at = {1248, ground}, .anchor = BOTTOM_CENTER}, "icon_home");
    picture.add<Clip>({.at = {96, ground}, .anchor = BOTTOM_CENTER}, "piggy_idle", Playback{.fps = 24});
}

}  // namespace

/// "Zuruz Uduvazudiv": draw ramps across a cliff so that a rolling piggy gets home, seven times against one
/// countdown.
class ZuruzUduvazudiv : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// The player draws and runs the first level until the piggy gets home.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override { addTitleCliff(picture); }
};

Setup ZuruzUduvazudiv::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE},
                 .onFail = {.points = -FAIL_COST},
                 .retry = Retry{},
                 .finish = {.timeBonus = TimeBonus{.pointsPerSecond = POINTS_PER_SECOND},
                            .curtainAfter = 1s,
                            .stopsSounds = true},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
    };
}

std::vector<Scene> ZuruzUduvazudiv::scenes(Tutorial& tutorial) {
    return {
        {},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ZuruzUduvazudiv>(std::move(gameData), host);
}

}  // namespace velko::zuruzuduvazudiv
