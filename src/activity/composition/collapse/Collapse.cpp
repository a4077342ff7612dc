#include <memory>

#include "Game.h"
#include "activity/common/Areas.h"
#include "activity/common/CascadeBoard.h"
#include "app/view/base/BaseActivity.h"
#include "engine/assets/AssetManager.h"

namespace velko::collapse {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 360;  // for all the walls together
constexpr int WRONG_SCORE = -10;
constexpr Color BG_COLOR = 0x02294C;
constexpr double DEMO_SCALE = 0.85;
/// Removals that the tutorial lets the player try.
constexpr int DEMO_REMOVALS = 5;
/// The tutorial's night beside the wall: from the screen's sides, and below the text band.
constexpr double SIDE_INSET = 4;
constexpr double BAND_FOOT = 100;
/// How far below the text band the garland over the wall hangs from.
constexpr double GARLAND_DROP = 6;
/// The bunting, laid over the paper as the paper itself is printed: tinted and blurred.
constexpr double BUNTING_TOP = 100;
constexpr double BUNTING_BLUR = 2;

}  // namespace

/// "Ruduvizi Didiz": clear ten walls of gifts within six minutes, by tapping groups of equal gifts that
/// touch. Each gift taken brings a point; a gift that stands alone costs ten. Every wall has one kind of gift
/// more.
class Collapse : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a wall of two kinds, and lets the player take a few groups from it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup Collapse::setup() {
    return {
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}, .opacity = 0.75},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 // The next wall follows at once, while the clock runs on.
                 .pauses = {.prepareAfter = 0.5s, .initAfter = 0.5s},
                 .levelShown = LevelShown::atOnce,
                 .onSuccess = {},
                 // The board itself sounds it, in the tutorial too.
                 .onFail = {.points = WRONG_SCORE},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s},
                            .curtainAfter = 1.5s}},
        .scoring = {.label = BonusLabel::fresh, .playsSounds = false},
        // The tutorial's wall stands at a birthday party that goes on into the night.
        .tutorial = {.scenery = "night_floor"},
    };
}

std::vector<Scene> Collapse::scenes(Tutorial& tutorial) {
    // A wall played in the largest groups may be empty before the last of the removals.
    const auto tryRemovals = [&tutorial] {
        tutorial.deal(1)();
        const auto removals = std::make_shared<int>(0);
        tutorial.sceneScope().listen(tutorial.demo(), UPDATE_SCORE, [&tutorial, removals] {
            if (++*removals == DEMO_REMOVALS) tutorial.signal();
        });
        tutorial.sceneScope().listen(tutorial.demo(), LEVEL_COMPLETE, [&tutorial](const LevelResult& wall) {
            if (wall.result == SUCCESS) tutorial.signal();
        });
    };
    return {{.enter = tutorial.deal(1)},
            {.enter = tryRemovals, .touchable = true, .until = Gate::signal},
            {.until = Gate::playButton}};
}

void Collapse::arrangeDemo(Tutorial& tutorial) {
    const Size stage = stageRect().size();
    const Point margin{stage.width * (1 - DEMO_SCALE) / 2, stage.height * (1 - DEMO_SCALE) / 2};
    tutorial.demo().place({.at = margin, .scale = DEMO_SCALE});
    tutorial.demo().prepare(1);
    // The night beside the wall, in the room that it and the gifts falling into it leave at either side.
    const auto night = make<Node>();
    night->setTouchable(false);
    tutorial.gameContainer().addChildAt(night, 0);
    const double height = stageRect().height;
    night->add<Image>({.at = {SIDE_INSET, BAND_FOOT}}, "night_sky_left");
    night->add<Image>({.at = {stage.width - SIDE_INSET, BAND_FOOT}, .anchor = TOP_RIGHT}, "night_sky_right");
    // Where the sides leave room between sky and foot, more of the night.
    const Ptr<Image> left = make<Image>("night_mid_left");
    const double sky = BAND_FOOT + texture("night_sky_left").height();
    const double foot = height - texture("night_foot_left").height();
    if (foot - sky >= left->height()) {
        const double middle = (sky + foot) / 2;
        left->place({.at = {SIDE_INSET, middle}, .anchor = CENTER_LEFT});
        night->addChild(left);
        night->add<Image>({.at = {stage.width - SIDE_INSET, middle}, .anchor = CENTER_RIGHT},
                          "night_mid_right");
    }
    // On a tall screen the party's garland hangs high across the room above the wall, where the gifts of a
    // new wall only fall by, in front of it; on a short one the wall stands close under the band, and only
    // the dim bunting, printed as the paper is, shows between them.
    if (height >= TALL_HEIGHT) {
        night->add<Image>(
            {.at = {stage.width / 2, BAND_FOOT + GARLAND_DROP}, .anchor = TOP_CENTER, .touchable = false},
            "night_garland");
    } else {
        const auto bunting = make<Image>("night_bunting");
        bunting->place({.at = {0, BUNTING_TOP}, .tint = BG_COLOR, .touchable = false});
        bunting->setFilter(Filter::blur(BUNTING_BLUR));
        night->addChildAt(bunting, 0);
    }
    night->add<Image>({.at = {SIDE_INSET, height}, .anchor = BOTTOM_LEFT}, "night_foot_left");
    night->add<Image>({.at = {stage.width - SIDE_INSET, height}, .anchor = BOTTOM_RIGHT}, "night_foot_right");
}

void Collapse::arrangeTitle(Node& picture) {
    arrangeTiles(picture, TILE_SIZE, textures("item_"));
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Collapse>(std::move(gameData), host);
}

}  // namespace velko::collapse
