#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::direvedevid {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 40;
constexpr int TIME_STEP = 10;
constexpr int LONGEST_TIME = 90;
constexpr int CORRECT_SCORE = 10;
constexpr Color BG_COLOR = 0x534224;
constexpr int TITLE_VEGGIES = 10;
constexpr double TITLE_SPACING = 128;
/// How far above the band the veggies stand, in their bed of soil.
constexpr double TITLE_BED = 8;

/// How tall the room below the dashboard is on a screen tall enough for the farm's lane below the field.
constexpr double TALL = 800;

/// The animals and the hay stand beside the field, or in the lane below it where a tall screen makes the
/// field as wide as the screen.
/// The tutorial's animals are its own, with no veggie among them.
Ptr<Image> addFarmyard(Node& layer, bool tutorial = false) {
    const bool tall = belowDashboard().height > TALL;
    const std::string name = tall ? "farm_lane" : "farm_side";
    return layer.add<Image>({.at = stageCenter(), .anchor = CENTER, .touchable = false},
                            tutorial ? "tutorial_" + name : name);
}

}  // namespace

/// "Reradur Erirur": walk veggies across a field so that three of a kind stand in a row or a column and
/// vanish, until the green tiles under them are all cleared, in five fields with a countdown each.
class DirevEdevid : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player try the first field, and goes on when it is won or lost.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void initGame() override;
    /// The tutorial's field lies among the farm's animals.
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onUpdateScore(const LevelResult& step) override;
    /// A field won brings the seconds left; a field lost ends the play.
    void onLevelComplete(const LevelResult& level) override;
};

Setup DirevEdevid::setup() {
    const Backdrop farmyard{.fit = Fit::center};
    return {
        .backdrop = farmyard,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .longerEachLevel = LongerEachLevel{.seconds = TIME_STEP, .most = LONGEST_TIME},
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 2s},
                 .levelShown = LevelShown::withBoard,
                 .finish = {.stopsSounds = true},
                 .lateResults = LateResults::ignored},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
        // The tutorial's field lies on the dark earth of its paper, the farm's fence, barn and lane round it.
        .tutorial = {.backdrop =
                         Backdrop{.texture = belowDashboard().height > TALL ? "tutorial_farmyard"
                                                                            : "tutorial_farmyard_short",
                                  .fit = Fit::center,
                                  .veil = std::nullopt}},
    };
}

std::vector<Scene> DirevEdevid::scenes(Tutorial& tutorial) {
    const auto untilTheEnd = [&tutorial] {
        tutorial.sceneScope().listen(tutorial.demo(), LEVEL_COMPLETE, [&tutorial] { tutorial.signal(); });
    };
    return {
        {.enter = [&tutorial] { tutorial.demo().start(1); }},
        {.enter = untilTheEnd, .touchable = true, .until = Gate::signal},
        {.until = Gate::playButton},
    };
}

void DirevEdevid::initGame() {
    addFarmyard(bgContainer());
    Activity::initGame();
}

void DirevEdevid::arrangeDemo(Tutorial& tutorial) {
    Activity::arrangeDemo(tutorial);
    addFarmyard(*tutorial.demo().parent(), true)->sendToBack();
}

// The veggies stand in a row on the farm's bed along the band, and the farmer at its right end.
void DirevEdevid::arrangeTitle(Node& picture) {
    const std::vector<Texture>& veggies = sharedByActivity<Veggies>().textures;
    const double line = std::floor(scaledHeight() / 4.0);
    picture.add<Image>({.at = {0, line}, .anchor = BOTTOM_LEFT, .touchable = false}, "title_farm");
    for (int i = 0; i < TITLE_VEGGIES; ++i) {
        picture.add<Image>({.at = {TITLE_SPACING / 2 + TITLE_SPACING * i, line - TITLE_BED},
                            .anchor = BOTTOM_CENTER,
                            .touchable = false},
                           veggies[i % veggies.size()]);
    }
    const auto farmer = picture.add<Image>({.touchable = false}, "old_macdonald");
    farmer->place({.at = {stageRect().width - farmer->width() / 2, line}, .anchor = BOTTOM_CENTER});
}

void DirevEdevid::onUpdateScore(const LevelResult& step) {
    award(CORRECT_SCORE * step.score.value_or(0));
}

void DirevEdevid::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) {
        onTimeOut();
        return playSound(SOUND_FAIL);
    }
    awardTimeLeft();
    advanceLevel();
    playSound(SOUND_CORRECT);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DirevEdevid>(std::move(gameData), host);
}

}  // namespace velko::direvedevid
