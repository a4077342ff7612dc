#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

#include <numeric>
#include <optional>

namespace velko::mosaicartist {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 150;
constexpr int SUCCESS_SCORE = 100;
constexpr int WRONG_SCORE = -2;
constexpr Color BG_COLOR = 0x005C7D;
/// The tutorial's mosaic.
constexpr int DEMO_LEVEL = 0;
/// How much larger than in play the tutorial's mosaic is drawn at most, and the desk it keeps round it.
constexpr double DEMO_MOST_SCALE = 2.2;
constexpr double DEMO_MARGIN = 24;
/// The title's strip of tiles across the full width.
constexpr int TITLE_TILES = 10;
/// The craft desk of play, under the veil that keeps its props behind the board.
const Backdrop DESK{.fit = Fit::bottom, .veil = Corners::vertical({BLACK, 0.5}, {BLACK, 0.25})};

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
        .backdrop = DESK,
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
        // The paper is the cloth of a craft table, with an artist's things at its sides.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_craft_short" : "tutorial_craft"},
    };
}

std::vector<Scene> MosaicArtist::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(DEMO_LEVEL), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The tutorial's mosaic is small: it is drawn larger, in the middle of the desk below the band, so that its
// colours read from afar.
void MosaicArtist::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(DEMO_LEVEL);
    demo.fitInto(demoArea(DEMO_MARGIN), DEMO_MOST_SCALE);
}

// Neighbours match: a tile takes its left side from the right side of the one before; its other sides go on
// round the colours.
void MosaicArtist::arrangeTitle(Node& picture) {
    std::vector<int> indexes(NO_COLORS);
    std::iota(indexes.begin(), indexes.end(), 0);
    Ring<int> colors(rng().shuffled(indexes));
    // A strip of ten tiles across the craft desk, their bottoms on the quarter line, every two neighbours
    // matching where they meet; every other one is locked.
    const Rect quarter = titleQuarter();
    picture.add<Image>({.at = quarter.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_desk");
    // What lies on the desk behind the tiles is drawn for a tall screen and for a short one: the one that has
    // room above the tiles shows, whole.
    const double behindTiles = quarter.bottom() - TILE_SIZE;
    const bool high = texture("title_desk_high").size().height <= behindTiles;
    picture.add<Image>({.at = {0, behindTiles}, .anchor = BOTTOM_LEFT},
                       high ? "title_desk_high" : "title_desk_low");
    std::optional<Sides> before;
    for (int col = 0; col < TITLE_TILES; ++col) {
        Sides sides{};
        sides[0] = colors.next();
        sides[1] = colors.next();
        sides[2] = colors.next();
        sides[3] = before ? (*before)[1] : colors.next();
        picture.add<Tile>({.at = {col * TILE_SIZE, quarter.bottom() - TILE_SIZE}})->init(sides, col % 2 == 0);
        before = sides;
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
