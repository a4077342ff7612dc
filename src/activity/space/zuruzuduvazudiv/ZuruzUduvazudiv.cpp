#include <array>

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

/// The title's cliff: three ledges of the play's wall above the valley, ramps drawn across the gaps between
/// them, the piggy on the first, a barrel on the second, the sign and home on the last. The ledges stand on
/// the band, as large as the quarter lets the ledges and what stands on them be.
void addTitleCliff(Node& picture) {
    constexpr double CELL = Board::TILE_SIZE;
    // The tallest thing that stands on a ledge, and the room above it.
    constexpr double TALLEST = 90;
    constexpr double TOP = 8;
    // The row of the valley's picture that lies on the title's foot: below its trees.
    constexpr double VALLEY_FOOT = 830;
    constexpr int LEDGE = 2;
    constexpr Stroke RAMP{.color = WHITE, .width = 8};
    const Rect quarter = titleQuarter();
    picture.setTouchable(false);
    const auto sky = picture.add<Node>();
    sky->add<Quad>(quarter.size(), Game::SKY);
    sky->add<Image>({.at = {quarter.center().x, quarter.bottom() - VALLEY_FOOT}, .anchor = TOP_CENTER},
                    "valley");
    sky->setClipRect(quarter);

    const Rect area = titleArea();
    const double scale = (quarter.height - TOP) / (CELL + TALLEST);
    const int cols = static_cast<int>(area.width / scale / CELL);
    const auto cliff = picture.add<Node>(
        {.at = {area.center().x - cols * CELL * scale / 2, quarter.bottom() - CELL * scale}, .scale = scale});
    WallGrid grid(cols, 1);
    const std::array<int, 3> ledges{0, (cols - LEDGE) / 2, cols - LEDGE};
    for (const int first : ledges) {
        for (int col = first; col < first + LEDGE; ++col) grid[{col, 0}] = true;
    }
    for (const Cell cell : grid.cells()) {
        if (grid[cell])
            cliff->add<Image>({.at = Board::rectOf(cell).origin()},
                              "wall_" + std::to_string(wallType(grid, cell)));
    }
    auto ramps = cliff->add<Shape>();
    for (std::size_t k = 0; k + 1 < ledges.size(); ++k) {
        ramps->stroke(Path::polyline({{(ledges[k] + LEDGE) * CELL, 0}, {ledges[k + 1] * CELL, 0}}), RAMP);
    }
    const double middle = (ledges[1] + LEDGE / 2.0) * CELL;
    cliff->add<Clip>({.at = {LEDGE * CELL / 2.0, 0}, .anchor = BOTTOM_CENTER}, "piggy_idle",
                     Playback{.fps = 24});
    cliff->add<Image>({.at = {middle, 0}, .anchor = BOTTOM_CENTER}, "obstacle_barrel");
    cliff->add<Image>({.at = {(cols - LEDGE) * CELL + CELL / 2, 0}, .anchor = BOTTOM_CENTER}, "icon_exit");
    cliff->add<Image>({.at = {(cols - 1) * CELL + CELL / 2, 0}, .anchor = BOTTOM_CENTER}, "icon_home");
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
