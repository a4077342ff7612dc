#include <algorithm>
#include <array>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"

namespace velko::dedazirere {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int SUCCESS_SCORE = 50;
constexpr int FAIL_SCORE = -10;
constexpr int WRONG_SCORE = 1;
constexpr Color BG_COLOR = 0x767812;
constexpr double TITLE_MARGIN = 10;
/// The rows of the maze behind the title's beetles.
constexpr int TITLE_ROWS = 2;

}  // namespace

/// "Rovu Zizidi": race a black beetle through a maze to the food, a step a press; every few levels the maze
/// grows, and in between it turns; two minutes.
class DedaziRere : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the race on a small maze, lets the player win one, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup DedaziRere::setup() {
    return {
        .backdrop = {.texture = "road_tile", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_SUCCESS},
                 .onFail = {.points = FAIL_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{}},
        .scoring = {.wrong = WRONG_SCORE, .label = BonusLabel::fresh, .playsSounds = false},
    };
}

std::vector<Scene> DedaziRere::scenes(Tutorial& tutorial) {
    return {
        {.enter = [&tutorial] { tutorial.demo().prepare(1); }},
        {.enter = tutorial.start(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void DedaziRere::arrangeTitle(Node& picture) {
    const double y = std::floor(scaledHeight() / 4.0);
    // The play's fallen leaves, scenery that runs on off the top of a short screen.
    picture.add<Image>({.at = {0, y}, .anchor = BOTTOM_LEFT}, "title_litter");
    // Two rows of the maze across the strip behind them, as large as it lets it, the lower one's lane with
    // turns up into the upper one: the red beetle and the black one wait at either side of the leaf.
    const double tile = Maze::TILE_SIZE;
    const double wall = Maze::WALL_THICKNESS;
    const Rect area = titleArea(TITLE_MARGIN);
    const double scale = area.height / (TITLE_ROWS * tile + wall);
    const int tiles = static_cast<int>(std::floor((area.width / scale - wall) / tile));
    const Size floor{tiles * tile, TITLE_ROWS * tile};
    const auto maze = picture.add<Node>({.scale = scale});
    maze->add<Image>("road_tile")->tile(floor);
    const auto walls = maze->add<Shape>();
    const auto across = [&walls, wall](double x, double y, double length) {
        walls->fill(Path::rect({x, y, length + wall, wall}), {.color = Maze::SHADOW_COLOR});
        walls->fill(Path::rect({x, y, length + wall, Maze::FACE}), {.color = Maze::WALL_COLOR});
    };
    const auto down = [&walls, wall](double x, double y, double length) {
        walls->fill(Path::rect({x, y, wall, length + wall}), {.color = Maze::SHADOW_COLOR});
        walls->fill(Path::rect({x, y, Maze::FACE, length + wall}), {.color = Maze::WALL_COLOR});
    };
    across(0, 0, floor.width);
    across(0, floor.height, floor.width);
    down(0, 0, floor.height);
    down(floor.width, 0, floor.height);
    // The lane's ceiling opens at a turn near each end; in the upper row walls part the turns from the
    // middle, which a dead end fills.
    const int middle = tiles / 2;
    const std::array turns{2, tiles - 3};
    for (int i = 0; i < tiles; ++i) {
        if (std::ranges::find(turns, i) == turns.end()) across(tile * i, tile, tile);
    }
    for (const int line : {1, middle - 1, middle + 2, tiles - 1}) down(tile * line, 0, tile);
    maze->setPosition({std::floor(area.center().x - (floor.width + wall) * scale / 2), area.y});
    picture.add<Image>({.at = {640, y}, .anchor = BOTTOM_CENTER}, "food");
    for (const auto& [color, facing, x] : {std::tuple{Color{0xFF0000}, Direction::right, 320.0},
                                           std::tuple{Color{0x000000}, Direction::left, 960.0}}) {
        const auto beetle = picture.add<Avatar>(color);
        beetle->face(facing);
        beetle->setPosition({x, y - beetle->height() / 2});
        beetle->add<Image>({.anchor = CENTER}, "title_beetle_shine");
        beetle->idle();
    }
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DedaziRere>(std::move(gameData), host);
}

}  // namespace velko::dedazirere
