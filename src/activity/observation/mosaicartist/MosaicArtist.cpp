#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

#include <numeric>

namespace velko::mosaicartist {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 150;
constexpr int SUCCESS_SCORE = 100;
constexpr int WRONG_SCORE = -2;
constexpr Color BG_COLOR = 0x005C7D;
/// The tutorial's mosaic.
constexpr int DEMO_LEVEL = 0;

}  // namespace

/// "Dezuda Raveve": drag loose tiles into a mosaic so that the colours meet side to side, five mosaics in two
/// and a half minutes; each is worth less for every move it took, and the seconds left count at the end.
class MosaicArtist : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player finish the tutorial's small mosaic.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup MosaicArtist::setup() {
    return {
        .backdrop = {.fit = Fit::bottom, .veil = Corners::vertical({BLACK, 0.5}, {BLACK, 0.25})},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::atOnce,
                 .finish = {.timeBonus =
                                TimeBonus{
                                    .pointsAfter = 0s, .labelAfter = 1s, .clock = ClockAfterBonus::emptied},
                            .curtainAfter = 2s,
                            .haltsGame = true},
                 .startSound = SOUND_SHUFFLE},
    };
}

std::vector<Scene> MosaicArtist::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(DEMO_LEVEL), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void MosaicArtist::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(DEMO_LEVEL);
}

// Neighbours match: a tile takes its left side from the right side of the one before, and its top from the
// bottom of the one above; its other sides go on round the colours.
void MosaicArtist::arrangeTitle(Node& picture) {
    std::vector<int> indexes(NO_COLORS);
    std::iota(indexes.begin(), indexes.end(), 0);
    Ring<int> colors(rng().shuffled(indexes));
    // Whole rows of whole tiles, as many as the room beside the back control's corner holds, in the middle
    // across and on the band.
    const Rect area = titleArea();
    const int rows = std::max(1, static_cast<int>(std::round(area.height / TILE_SIZE)));
    const double size = std::min<double>(TILE_SIZE, std::floor(area.height / rows));
    const int cols = static_cast<int>(std::floor(area.width / size));
    const Point corner{std::floor((stageRect().width - cols * size) / 2), area.bottom() - rows * size};
    std::vector<Sides> laid;
    for (int i = 0; i < rows * cols; ++i) {
        const int row = i / cols, col = i % cols;
        Sides sides{};
        sides[0] = row > 0 ? laid[i - cols][2] : colors.next();
        sides[1] = colors.next();
        sides[2] = colors.next();
        sides[3] = col > 0 ? laid[i - 1][1] : colors.next();
        picture.add<Tile>({.at = corner + Point{col, row} * size, .scale = size / TILE_SIZE})
            ->init(sides, (row + col) % 2 == 0);
        laid.push_back(sides);
    }
    picture.setTouchable(false);
}

// A mosaic is worth less for every drop it took, but never takes points away.
void MosaicArtist::onLevelComplete(const LevelResult& /*level*/) {
    const int points = SUCCESS_SCORE + WRONG_SCORE * game().playground().moves();
    if (points < 0) {
        showBonusScore("0");
    } else {
        award(points);
    }
    advanceLevel({.prepareAfter = 1s, .initAfter = 1.5s});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<MosaicArtist>(std::move(gameData), host);
}

}  // namespace velko::mosaicartist
