#include "Game.h"
#include "app/view/base/BaseActivity.h"

namespace velko::myshadow {
namespace {

constexpr int TIME_LIMIT = 120;
constexpr int CORRECT_SCORE = 10;
constexpr int WRONG_SCORE = 5;
constexpr int SUCCESS_SCORE = 20;
constexpr Color BG_COLOR = 0xB47916;
/// The tutorial's theatre: the drapes hang from under the message band, the lamps' beams end this far into
/// the stage's boards, and the trunk stands this far in from the right edge on the floor's boards.
constexpr double BAND_FOOT = 96;
constexpr double VALANCE_TOP = 56;
constexpr double LIGHTS_TOP = 170;
constexpr double BEAMS_TOP = 250;
constexpr double BEAMS_INTO_STAGE = 80;
constexpr double STARS_AT = 640;
constexpr double STARS_TOP = 150;
constexpr double TRUNK_RIGHT = 40;
constexpr double TRUNK_LIFT = 14;
/// The oil lamp's stool stands on the floor just right of the stage, under where the silhouettes wait.
constexpr double LAMP_AT = 690;

}  // namespace

/// "Ri Vavevo": the figures on a stage have lost their shadows; drag the right silhouette out of a pinwheel
/// onto each, level after level, for two minutes.
class MyShadow : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the empty stage, then lets the player give one figure its shadow.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    /// The theatre round the demo's stage, on the tutorial's paper: drapes, valance, lamps, stars, floor, an
    /// oil lamp and a trunk, in the margins that the stage, the figure and the silhouettes leave.
    static void addTheatre(Game& demo);
    void arrangeTitle(Node& picture) override;
    void newLevel() override;
};

Setup MyShadow::setup() {
    return {
        .backdrop = {.texture = "bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE}},
        .scoring = {.correct = CORRECT_SCORE, .wrong = WRONG_SCORE},
    };
}

std::vector<Scene> MyShadow::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

// The demo plays on the tutorial's paper, in a theatre of our own round its stage.
void MyShadow::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    addTheatre(demo);
    demo.prepare(1);
}

void MyShadow::addTheatre(Game& demo) {
    const double height = scaledHeight();
    const auto theatre = make<Node>();
    theatre->setTouchable(false);
    demo.addChildAt(theatre, 0);
    theatre->add<Image>({.at = {0, height}, .anchor = BOTTOM_LEFT}, "wings_floor");
    const double stageTop = demo.stage().position().y;
    const auto beams = theatre->add<Image>({.at = {0, BEAMS_TOP}}, "wings_beams");
    beams->setScale(1, (stageTop + BEAMS_INTO_STAGE - BEAMS_TOP) / beams->texture().height());
    theatre->add<Image>({.at = {STARS_AT, STARS_TOP + (height - 720) / 4}}, "wings_stars");
    theatre->add<Image>({.at = {0, LIGHTS_TOP}}, "wings_lights");
    const auto left = theatre->add<Image>({.at = {0, BAND_FOOT}}, "wings_drape_left");
    left->setScale((height - BAND_FOOT) / left->texture().height());
    const auto right =
        theatre->add<Image>({.at = {1280, BAND_FOOT}, .anchor = TOP_RIGHT}, "wings_drape_right");
    right->setScale(left->scaleX());
    theatre->add<Image>({.at = {0, VALANCE_TOP}}, "wings_valance");
    theatre->add<Image>({.at = {LAMP_AT, height - TRUNK_LIFT}, .anchor = BOTTOM_LEFT}, "wings_lamp");
    theatre->add<Image>({.at = {1280 - TRUNK_RIGHT, height - TRUNK_LIFT}, .anchor = BOTTOM_RIGHT},
                        "wings_trunk");
}

// Figures beside their coloured silhouettes, standing along the top of the title.
// One drawing, the figures each beside its silhouette, standing on the quarter line from the left edge.
void MyShadow::arrangeTitle(Node& picture) {
    picture.add<Image>(
        {.at = {0, std::floor(scaledHeight() / 4.0)}, .anchor = BOTTOM_LEFT, .touchable = false},
        "screenshot");
}

void MyShadow::newLevel() {
    playSound(SOUND_SHUFFLE);
    Activity::newLevel();
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<MyShadow>(std::move(gameData), host);
}

}  // namespace velko::myshadow
