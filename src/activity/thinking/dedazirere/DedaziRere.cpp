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
        .backdrop = {.texture = "paper", .fit = Fit::center, .tint = BG_COLOR},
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
    // A walled lane of the maze across the strip, as large as it lets it: the red beetle and the black one
    // race from its ends to the leaf in its middle, past the openings to the rest of the maze.
    const double tile = Maze::TILE_SIZE;
    const double wall = Maze::WALL_THICKNESS;
    const Rect area = titleArea(TITLE_MARGIN);
    const double scale = area.height / (tile + wall);
    const int tiles = static_cast<int>(std::floor((area.width / scale - wall) / tile));
    const Size lane{tiles * tile, tile};
    const auto maze = picture.add<Node>({.scale = scale});
    maze->add<Image>("road_tile")->tile(lane);
    const auto walls = maze->add<Shape>();
    const auto rect = [&walls](double x, double y, double w, double h, Color color) {
        walls->fill(Path::rect({x, y, w, h}), {.color = color});
    };
    const std::array openings{2, tiles - 3};
    for (int i = 0; i < tiles; ++i) {
        const double x = tile * i;
        if (std::ranges::find(openings, i) == openings.end()) {
            rect(x, 0, tile, wall, Maze::SHADOW_COLOR);
            rect(x, 0, tile, Maze::FACE, Maze::WALL_COLOR);
        }
        rect(x, tile, tile + wall, wall, Maze::SHADOW_COLOR);
        rect(x, tile, tile + wall, Maze::FACE, Maze::WALL_COLOR);
    }
    for (const double x : {0.0, lane.width}) {
        rect(x, 0, wall, tile + wall, Maze::SHADOW_COLOR);
        rect(x, 0, Maze::FACE, tile + wall, Maze::WALL_COLOR);
    }
    const auto middleOf = [tile](int i) { return Point{tile * i + tile / 2, tile / 2}; };
    maze->add<Image>({.at = middleOf(tiles / 2), .anchor = CENTER}, "food");
    const auto red = maze->add<Avatar>(0xFF0000);
    red->face(Direction::right);
    red->setPosition(middleOf(1));
    red->walk();
    const auto black = maze->add<Avatar>(0x000000);
    black->face(Direction::left);
    black->setPosition(middleOf(tiles - 2));
    black->walk();
    maze->setPosition({std::floor(area.center().x - (lane.width + wall) * scale / 2), area.y});
    picture.setTouchable(false);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DedaziRere>(std::move(gameData), host);
}

}  // namespace velko::dedazirere
