#include <algorithm>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::memoryartist {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 300;
constexpr Color BG_COLOR = 0x5393BC;
/// The design height from which the whole tower shows below the tutorial's message band.
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int DEMO_LEVEL = 3;
/// The title's drum that has just been struck, its glow, and where its notes fly from its foot; the most that
/// the title's goat grows.
constexpr int TITLE_STRUCK = 1;
constexpr Color TITLE_GLOW = 0xFFF176;
constexpr double TITLE_GLOW_BLUR = 14;
constexpr double TITLE_GLOW_STRENGTH = 3;
constexpr Point TITLE_NOTES{56, -64};
constexpr double TITLE_GOAT_MOST = 1.25;

}  // namespace

/// "Dodi Dodavo": the drums play a tune one note longer each level; play it back, and the goat hops one
/// bridge up for every right note, for five minutes, three wrong tunes allowed.
class MemoryArtist : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player repeat tunes of three notes until one is right.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    /// The demo is drawn at full size over the whole screen, as the play is.
    void arrangeDemo(Tutorial& tutorial) override { tutorial.demo().prepare(DEMO_LEVEL); }
    void arrangeTitle(Node& picture) override;
};

Setup MemoryArtist::setup() {
    return {
        .backdrop = {.texture = "paper", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .trials = NO_TRIALS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 .retry = Retry{.costsTrial = true},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
    };
}

std::vector<Scene> MemoryArtist::scenes(Tutorial& tutorial) {
    const auto again = [&tutorial] {
        tutorial.demo().prepare(DEMO_LEVEL);
        tutorial.sceneScope().after(1s, tutorial.start(DEMO_LEVEL));
    };
    return {
        {},
        {.enter = tutorial.start(DEMO_LEVEL), .touchable = true, .until = Gate::success, .onFail = again},
        {.until = Gate::playButton},
    };
}

// The goat waits on its bridge, its middle on the line at a quarter of the screen, before its own hill; of
// the three drums the middle one has just been struck.
void MemoryArtist::arrangeTitle(Node& picture) {
    const double line = scaledHeight() / 4;
    const double width = stageRect().width;
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       "title_peaks");
    for (int i = 0; i < 3; ++i) {
        const auto drum = picture.add<Drum>({.at = {width * (0.4 + 0.25 * i), line}, .touchable = false}, i);
        if (i != TITLE_STRUCK) continue;
        drum->setFilter(Filter::glow(TITLE_GLOW, TITLE_GLOW_BLUR, 1, TITLE_GLOW_STRENGTH));
        picture.add<Image>({.at = drum->position() + TITLE_NOTES, .anchor = BOTTOM_LEFT, .touchable = false},
                           "title_notes");
    }
    // The bridge with its middle on the line, and the goat on it, its feet a little below the bridge's top,
    // as large as the strip leaves room for.
    constexpr double GAP = 4;
    constexpr double FEET = 8;
    const auto bridge = picture.add<Bridge>(0);
    const auto goat = picture.add<Clip>({}, "goat_", Playback{.fps = 24});
    goat->setAnchor(BOTTOM_CENTER);
    const double plank = bridge->height();
    const double top = line - plank / 2;
    const double goatScale = std::min(TITLE_GOAT_MOST, (top + FEET - GAP) / goat->height());
    goat->setScale(goatScale);
    bridge->setPosition({width * 0.15, top});
    goat->setPosition(bridge->position() + Point{0, FEET});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<MemoryArtist>(std::move(gameData), host);
}

}  // namespace velko::memoryartist
