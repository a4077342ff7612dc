#include <array>
#include <initializer_list>
#include <utility>

#include "Game.h"
#include "activity/common/Areas.h"
#include "activity/common/LevelComplete.h"
#include "app/view/base/BaseActivity.h"
#include "engine/display/Shape.h"

namespace velko::vororoduderoz {
namespace {

constexpr int NO_LEVELS = 3;
constexpr std::array<int, NO_LEVELS> LEVEL_TIMES{30, 60, 150};
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 2;
constexpr Color BG_COLOR = 0x669639;
constexpr double TITLE_MARGIN = 8;

}  // namespace

/// "Veruz Ezudadi": pick two free tiles of one sweet in turn to take them off the stack. Three stacks of
/// growing size, each against its own countdown; ten points a pair, two lost for a mismatch, and the seconds
/// left of a stack cleared.
class VororoDuderoz : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;

    int timeLimit() const override { return LEVEL_TIMES.at(std::clamp(level(), 1, NO_LEVELS) - 1); }
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
    /// Whatever ends a stack, the next follows; only a stack cleared brings its seconds.
    void endLevel(int secondsLeft);
};

// The tutorial's demo is dealt in the shop too.
Setup VororoDuderoz::setup() {
    const Backdrop shop{.fit = Fit::center};
    return {
        .backdrop = shop,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level}, .opacity = 0.75},
        .flow = {.countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .levelOut = levelCompleteScreen(),
                 .levelShown = LevelShown::withStart,
                 .onSuccess = {},
                 .lateResults = LateResults::ignored},
        .scoring = {.correct = CORRECT_SCORE,
                    .wrong = WRONG_SCORE,
                    .label = BonusLabel::fresh,
                    .playsSounds = false},
        .tutorial = {.backdrop = shop},
    };
}

std::vector<Scene> VororoDuderoz::scenes(Tutorial& tutorial) {
    return {{.enter = tutorial.deal()},
            {.enter = tutorial.deal(), .touchable = true, .until = Gate::success, .onFail = tutorial.deal()},
            {.enter = tutorial.deal(), .until = Gate::playButton}};
}

// Close up, the top of a stack being cleared: two rows of big tiles of sweets with the gaps of pairs already
// taken, a tile of the floor above lying across them, and one of a pair picked. What may not be picked is
// shaded darker, on a tray of chocolate that sets the tiles off from the wall, as high as the top
// quarter of the screen holds the two rows above the band.
void VororoDuderoz::arrangeTitle(Node& picture) {
    constexpr double TRAY_RIM = 6;
    constexpr Color TRAY = 0xF3D3A4;
    constexpr Color TRAY_EDGE = 0xC98D4F;
    constexpr double STACK_WIDTH = 0.56;  // of the screen, at most
    constexpr Color TITLE_BLOCKED = 0xB08A6A;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_shop");
    const auto tray = picture.add<Shape>({.touchable = false});
    const auto top = picture.add<Node>({.touchable = false});
    Layout layout{.cols = 7, .rows = 2, .floors = 2, .tiles = {}};
    for (const auto& [col, row] : std::initializer_list<std::pair<double, double>>{
             {0, 0}, {1, 0}, {3, 0}, {5, 0}, {6, 0}, {0, 1}, {1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}}) {
        layout.tiles.push_back({.floor = 0, .midRow = row, .midCol = col});
    }
    layout.tiles.push_back({.floor = 1, .midRow = 0.5, .midCol = 3});
    const Floors floors(layout);
    constexpr int PICKED = 4;
    const std::vector<Texture> kinds = rng().shuffled(textures("item_"));
    for (int i = 0; i < floors.size(); ++i) {
        const Tile& tile = floors.tile(i);
        const auto block = top->add<Block>({.touchable = false});
        // The one on top and the first at the right make a pair; the others all differ.
        const bool pair = tile.floor > 0 || i == PICKED;
        block->init(kinds.at(pair ? 0 : (i + 1) % kinds.size()), BLOCK_COLORS.at(tile.floor));
        block->setPosition({TILE_WIDTH * tile.midCol - 2 * Board::FLOOR_OFFSET * tile.floor,
                            TILE_HEIGHT * tile.midRow - Board::FLOOR_OFFSET * tile.floor});
        // What may not be picked lies in a darker, warm shade, solid against the tray.
        if (!floors.isSelectable(i)) block->setTint(TITLE_BLOCKED);
        if (i == PICKED) block->select();
    }
    const Rect area = titleArea(TITLE_MARGIN + TRAY_RIM);
    const double across = stageRect().width * STACK_WIDTH;
    top->fitInto(Rect{area.center().x - across / 2, area.y, across, area.height}, 1.0);
    const Rect stack = top->bounds().inflated(TRAY_RIM);
    tray->fill(Path::rect(stack, 2 * TRAY_RIM), {.color = TRAY_EDGE})
        .fill(Path::rect(stack.inflated(-TRAY_RIM / 2), 1.5 * TRAY_RIM), {.color = TRAY});

    // On each of the shop's shelves, a little stack of sweets for sale: three tiles and two more on them.
    constexpr double SHELF_RISE = 90;  // the shelves' top, above the band
    constexpr std::array<double, 2> SHELVES{145, 1135};
    constexpr double STACK_SCALE = 0.5;
    constexpr double FLOOR_RISE = 0.75;  // of a tile's height, from a floor's foot to the next
    const std::vector<Texture> sweets = textures("item_");
    const double foot = titleQuarter().bottom() - SHELF_RISE;
    const double width = TILE_WIDTH * STACK_SCALE;
    int next = 0;
    for (const double middle : SHELVES) {
        for (const int floor : {0, 1}) {
            const int count = 3 - floor;
            for (int i = 0; i < count; ++i) {
                const auto tile = picture.add<Block>({.touchable = false});
                tile->init(sweets.at(next++ * 7 % sweets.size()), BLOCK_COLORS.at(floor));
                tile->setPivot({TILE_WIDTH / 2, TILE_HEIGHT});
                tile->place({.at = {middle + (i - (count - 1) / 2.0) * width,
                                    foot - floor * FLOOR_RISE * TILE_HEIGHT * STACK_SCALE},
                             .scale = STACK_SCALE});
            }
        }
    }

    // Between the tray and each of the shop's shelves, where a short screen leaves room, a pair of one sweet
    // lifted off the stack.
    constexpr double SHELVES_END = 250;  // where the strip's left shelf ends, and as far from the right
    constexpr double PAIR_RISE = 90;     // the pair's middle, above the band
    constexpr double PAIR_SCALE = 0.55;
    constexpr double PAIR_APART = 0.6;  // of a tile's width, from the pair's middle to each tile's
    constexpr double TILT = 0.16;
    constexpr double PAIR_MARGIN = 8;
    constexpr double PAIR_ROOM = (2 * PAIR_APART + 1) * TILE_WIDTH * PAIR_SCALE + 2 * PAIR_MARGIN;
    const double gap = stack.x - SHELVES_END;
    if (gap < PAIR_ROOM) return;
    const double middle = titleQuarter().bottom() - PAIR_RISE;
    const std::array<double, 2> gaps{SHELVES_END + gap / 2, stack.right() + gap / 2};
    for (std::size_t side = 0; side < gaps.size(); ++side) {
        const Texture& sweet = sweets.at(side * sweets.size() / 4);
        for (const double turn : {-1.0, 1.0}) {
            const auto tile = picture.add<Block>({.touchable = false});
            tile->init(sweet, BLOCK_COLORS.at(side + 1));
            tile->setPivot({TILE_WIDTH / 2, TILE_HEIGHT / 2});
            tile->place({.at = {gaps[side] + turn * PAIR_APART * TILE_WIDTH * PAIR_SCALE, middle},
                         .scale = PAIR_SCALE,
                         .rotation = turn * TILT});
        }
    }
}

void VororoDuderoz::onLevelComplete(const LevelResult& level) {
    if (level.result == FAIL) addTime(-remainedTime());
    endLevel(remainedTime());
}

void VororoDuderoz::onTimeOut() {
    endLevel(0);
}

void VororoDuderoz::endLevel(int secondsLeft) {
    stopCountdown();
    game().setTouchable(false);
    game().stop();
    award(secondsLeft);
    advanceLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VororoDuderoz>(std::move(gameData), host);
}

}  // namespace velko::vororoduderoz
