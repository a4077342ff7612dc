#include "Demo.h"
#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::numberpyramid {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 20;
constexpr int WRONG_SCORE = 5;
constexpr Color BG_COLOR = 0x78506D;
constexpr double BACKDROP_SCALE = 2;
/// The floors that the title's pyramid gains, one after another.
constexpr std::array TITLE_FLOORS{3, 4, 5};
constexpr Seconds TITLE_FLOOR_INTERVAL = 1s;

}  // namespace

/// "Number Pyramid": every block holds the sum of the two beneath it. Each of five levels is a new bottom
/// floor with one number shown; the player types the others, and the seconds left of two minutes count too.
class NumberPyramid : public Activity<Game, Demo> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Explains the rule on three blocks and lets the player find B = C − A.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup NumberPyramid::setup() {
    return {
        .backdrop = {.texture = "desert_bg", .fit = Fit::bottom, .scale = BACKDROP_SCALE},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 0s, .initAfter = 1s},
                 .levelShown = LevelShown::atOnce,
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s}},
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE, .label = BonusLabel::fresh},
        // The desert at dusk under the mauve of the tutorial's paper.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_dusk_short" : "tutorial_dusk_tall"},
    };
}

std::vector<Scene> NumberPyramid::scenes(Tutorial& tutorial) {
    Scene start = tutorial.fadeToPlayButton(1s);
    return {{},
            {.enter = [&tutorial] { tutorial.demo().ask(); },
             .touchable = true,
             .until = Gate::success,
             .leave = [&tutorial] { tutorial.demo().hidePad(); }},
            start};
}

void NumberPyramid::arrangeTitle(Node& picture) {
    const Rect strip = titleQuarter();
    picture.add<Image>({.at = strip.at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT}, "title_desert");
    const Rect area = titleArea();
    const auto prop = [&](const char* name, double across, double size, double foot) {
        const auto image =
            picture.add<Image>({.at = {area.x + across * area.width, foot}, .anchor = BOTTOM_CENTER}, name);
        image->setScale(size * strip.height / image->height());
    };
    prop("title_sun", 0.92, 0.42, strip.height * 0.47);
    prop("title_camel", 0.1, 0.66, strip.bottom() - 6);
    prop("title_camel", 0.27, 0.46, strip.bottom() - 14);
    prop("title_cactus", 0.72, 0.66, strip.bottom() - 4);
    prop("title_cactus", 0.82, 0.4, strip.bottom() - 12);

    // The pyramid at its own size, its frame placed so that once it has climbed to five floors the middle of
    // the third stands on the band's top edge; each new floor rises in from behind the band, and none shows
    // below it.
    picture.setClipRect(Rect::between({}, stageRect().at(CENTER_RIGHT)));
    constexpr Point ON_THE_BAND{438, 343};
    const auto pyramid = picture.add<Pyramid>(
        {.at = Point{stageRect().width / 2, std::floor(scaledHeight() / 4.0)} - ON_THE_BAND,
         .touchable = false});
    for (int i = 0; i < std::ssize(TITLE_FLOORS); ++i) {
        const int blocks = TITLE_FLOORS[i];
        pyramid->after(TITLE_FLOOR_INTERVAL * i, [&pyramid = *pyramid, blocks] { pyramid.addFloor(blocks); });
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<NumberPyramid>(std::move(gameData), host);
}

}  // namespace velko::numberpyramid
