#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "Game.h"
#include "PlayGround.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zadiz {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TILE_SCORE = 10;  // for each tile of a loop, its start counted twice
constexpr Color BG_COLOR = 0x552211;
constexpr Seconds NEXT_LEVEL = 1s;

/// A square loop of `side` cells, each `cell` across, that has just closed and lights up, from its top-left
/// corner. Its cells are named by their place on its frame, 1 to 3 along each way; the middle is empty.
void addLitLoop(Node& into, Point corner, int side, double cell) {
    const auto place = [side](int i) { return i == 0 ? 1 : i == side - 1 ? 3 : 2; };
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            if (place(row) == 2 && place(col) == 2) continue;
            into.add<Image>(
                {.at = corner + Point{col * cell, row * cell}, .scale = cell / TILE_SIZE, .touchable = false},
                "block_highlight_" + std::to_string(place(row)) + std::to_string(place(col)));
        }
    }
}

}  // namespace

/// "Zadiz": lay the pieces of track that come one by one so that they close loops, one loop on the first
/// level and five on the fifth; each piece has a few seconds before it is laid where it stands.
class Zadiz : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player close one loop with six pieces.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo's board lies in its frame on the play's table, as in the play.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
    void onUpdateScore(const LevelResult& step) override;
    void onLevelComplete(const LevelResult& level) override;

    /// The piece's seconds, or 0 from a loop's points until the next piece.
    int _shownTime = 0;
};

Setup Zadiz::setup() {
    return {
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::goal,
                                      .value = [this] { return game().noLoops(); },
                                      .limit = [this] { return level(); }},
                      .center = DashBox{.label = Label::time, .value = [this] { return _shownTime; }}},
        .flow = {.levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 0s, .initAfter = NEXT_LEVEL},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .finish = {.curtainAfter = 0s}},
    };
}

std::vector<Scene> Zadiz::scenes(Tutorial& tutorial) {
    const auto restart = [&tutorial] {
        Game& demo = tutorial.demo();
        demo.prepare(1);
        demo.after(NEXT_LEVEL, tutorial.start(1));
    };
    // While the goal is told, two loops that have just closed light up on the lawn on either side of the
    // ready sign, as they do in play; they go before the demo is dealt its pieces.
    const auto loops = std::make_shared<Ptr<Node>>();
    const auto showLoops = [&tutorial, loops] {
        const PlayGround& board = tutorial.demo().playground();
        Node& layer = tutorial.gameContainer();
        const Point corner = layer.fromStage(board.toStage());
        *loops = layer.add<Node>(
            {.at = corner, .scale = board.stageBounds().width / PlayGround::SIZE.width, .touchable = false});
        // By the top-left cell of each, and its side.
        for (const auto& [at, side] : {std::pair{Cell{0, 2}, 3}, std::pair{Cell{9, 2}, 2}}) {
            addLitLoop(**loops, Point{static_cast<double>(at.col), static_cast<double>(at.row)} * TILE_SIZE,
                       side, TILE_SIZE);
        }
    };
    const auto hideLoops = [loops] {
        if (*loops) (*loops)->removeFromParent();
        loops->reset();
    };
    return {
        {.enter =
             [&tutorial, showLoops] {
                 tutorial.demo().prepare(1);
                 showLoops();
             },
         .leave = hideLoops},
        {.enter = restart,
         .touchable = true,
         .until = Gate::success,
         .onFail =
             [&tutorial, restart] {
                 tutorial.demo().setTouchable(true);
                 restart();
             }},
        {.until = Gate::playButton},
    };
}

// The table, the play's own backdrop, is drawn for the board where the play lays it out; on a screen whose
// band would cover the top of the board's frame, the table and the demo are lowered together below it.
void Zadiz::arrangeDemo(Tutorial& tutorial) {
    constexpr double FRAME_RIM = 22;  // of the table's frame, round the board
    constexpr double GAP = 8;
    Game& demo = tutorial.demo();
    const double drop = std::max(0.0, demoArea(GAP).y - (demo.playground().y() - FRAME_RIM));
    const Ptr<Node> table = makeBackdrop(Backdrop{});
    table->setY(drop);
    tutorial.gameContainer().addChildAt(table, 0);
    demo.setY(drop);
    demo.prepare(1);
}

void Zadiz::arrangeTitle(Node& picture) {
    // The five kinds in a row, each centred on its bounds, set on whole cells of the play's lawn, which runs
    // from edge to edge. Before them a loop of two by two and after them one of three by three have just
    // closed and light up, as in play. The seven are spread evenly across the title's area with a cell at
    // least between each two, all at one scale at which the tallest lies whole in the top quarter.
    constexpr double MARGIN = 8;
    constexpr std::array<int, 2> LOOP_SIDES{2, 3};
    constexpr int ITEMS = NO_KINDS + static_cast<int>(LOOP_SIDES.size());
    constexpr double HOUSE_SIZE = 1.5;  // in cells: the house in the larger loop
    constexpr double TREE_SIZE = 1.6;
    constexpr double LEAST_TREE = 1.2;  // in cells: a tree may stand a little over its neighbours' edges
    const Rect area = titleArea(MARGIN);
    const auto lawn = picture.add<Shape>({.touchable = false});
    std::vector<Ptr<Block>> blocks;
    std::vector<int> widths;  // in cells, of the items from the left
    int rows = LOOP_SIDES.back();
    widths.push_back(LOOP_SIDES.front());
    for (int kind = 0; kind < NO_KINDS; ++kind) {
        blocks.push_back(picture.add<Block>(kind, 0));
        const Rect bounds = blocks.back()->bounds();
        widths.push_back(static_cast<int>(std::lround(bounds.width / TILE_SIZE)));
        rows = std::max(rows, static_cast<int>(std::lround(bounds.height / TILE_SIZE)));
    }
    widths.push_back(LOOP_SIDES.back());
    int cellsUsed = 0;
    for (const int width : widths) cellsUsed += width;
    const double scale =
        std::min({1.0, area.height / (rows * TILE_SIZE), area.width / ((cellsUsed + ITEMS) * TILE_SIZE)});
    const double cell = TILE_SIZE * scale;
    const int cells = static_cast<int>(area.width / cell);
    const Point origin{area.x + (area.width - cells * cell) / 2, area.center().y - rows * cell / 2};
    const Rect quarter = titleQuarter();
    lawn->setScale(scale);
    lawn->fill(Path::rect(Rect{0, 0, quarter.width / scale, quarter.height / scale}),
               {.texture = texture("tile_green"), .textureOrigin = origin / scale});

    // As much room between each two as half of it at either end.
    const double gap = static_cast<double>(cells - cellsUsed) / ITEMS;
    double left = gap / 2;
    const auto cornerOf = [&](double height) {
        return origin + Point{static_cast<double>(std::lround(left)) * cell,
                              std::round((rows * cell - height) / 2 / cell) * cell};
    };
    std::vector<double> ends;  // of the items laid, across
    // A toy of the town, so many cells across, with its middle at `centre`.
    const auto addToy = [&](const std::string& name, Point centre, double size) {
        picture.add<Image>({.at = centre, .anchor = CENTER, .scale = scale * size, .touchable = false}, name);
    };
    const auto addLoop = [&](int side) {
        const Point corner = cornerOf(side * cell);
        addLitLoop(picture, corner, side, cell);
        if (side == LOOP_SIDES.back()) {
            addToy("title_house", corner + Point{1.5, 1.6} * cell, HOUSE_SIZE);
            addToy("title_train", corner + Point{1.5, 0.45} * cell, 1);
        }
        ends.push_back(corner.x + side * cell);
        left += side + gap;
    };
    addLoop(LOOP_SIDES.front());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Ptr<Block>& block = blocks[i];
        block->setScale(scale);
        const Rect bounds = block->bounds();
        block->moveBy(cornerOf(bounds.height) - bounds.at(TOP_LEFT));
        ends.push_back(block->bounds().right());
        left += widths[i + 1] + gap;
    }
    addLoop(LOOP_SIDES.back());

    // A tree on the grass after every other item, standing on the lowest row and then hanging from the
    // highest, as large as the gap holds it.
    const double tree = std::min(TREE_SIZE, std::max(gap, LEAST_TREE));
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
        if (tree < 1) break;
        const bool low = i / 2 % 2 == 0;
        const double middle = low ? rows - tree / 2 : tree / 2;
        addToy("title_tree_" + std::to_string(i / 2 % 2),
               Point{ends[i] + gap / 2 * cell, origin.y + middle * cell}, tree);
    }
}

void Zadiz::newLevel() {
    playSound(SOUND_SHUFFLE);
    _shownTime = 0;
    Activity::newLevel();
}

void Zadiz::onUpdateScore(const LevelResult& step) {
    if (step.score.value_or(0) > 0) {
        award(TILE_SCORE * *step.score);
        _shownTime = 0;
    } else {
        _shownTime = game().remainedTime();
    }
    updateDashboard();
}

void Zadiz::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return showGameOver();
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Zadiz>(std::move(gameData), host);
}

}  // namespace velko::zadiz
