#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::varerarev {
namespace {

constexpr int NO_LEVELS = 8;
constexpr int TIME_LIMIT = 300;
constexpr int SUCCESS_SCORE = 20;
constexpr int CORRECT_SCORE = 5;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0x336633;
constexpr Seconds LAST_BONUS_LABEL_AFTER = 1s;
constexpr Seconds SPRING_TRIP = 2s;

}  // namespace

/// "Zezu Radari": shift tubes so that an orange that runs by itself leaves its endless round for the exit,
/// taking stars on its way, on eight boards in five minutes.
class VareRarev : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player lead the orange of the first board out, as often as it takes.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void initGame() override;
    /// The orange runs to and fro between two springs.
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup VareRarev::setup() {
    return {
        .backdrop = {.texture = "tile_grass", .fit = Fit::tiled, .veil = std::nullopt},
        .paper = {BG_COLOR, "tile_grass"},
        .dashboard = {.left = DashBox{.label = Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .onFail = {.points = WRONG_SCORE, .sound = SOUND_WRONG},
                 .retry = Retry{},
                 .finish = {.curtainAfter = 2s},
                 .startSound = SOUND_SHUFFLE},
        .scoring = {.correct = CORRECT_SCORE, .label = BonusLabel::fresh},
        // The tutorial's board lies on the green of its paper, with the orchard at its sides where they show.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_orchard" : "",
                     .paper = Paper{BG_COLOR}},
    };
}

std::vector<Scene> VareRarev::scenes(Tutorial& tutorial) {
    return {
        {.enter = tutorial.deal(1), .touchable = true, .until = Gate::success, .onFail = tutorial.deal(1)},
        {.until = Gate::playButton}};
}

void VareRarev::initGame() {
    if (std::ssize(game().levels()) < NO_LEVELS) throw DataError("the data file has too few levels");
    game().prepare(1);
}

void VareRarev::arrangeTitle(Node& picture) {
    const double y = std::floor(scaledHeight() / 4.0) - 64;
    // The low screen shows only a strip of the lawn above the rim, so its garden's beds are low enough to
    // stand whole in it.
    picture.add<Image>({.at = titleQuarter().at(BOTTOM_LEFT), .anchor = BOTTOM_LEFT, .touchable = false},
                       scaledHeight() < TALL_HEIGHT ? "title_garden_low" : "title_garden");
    // The orange's lane: a row of the sandbox's cells from one spring to the other.
    picture.add<Image>({.at = {0, y - TILE_SIZE / 2.0}, .touchable = false}, "title_lane");
    std::size_t behind = picture.children().size();
    auto nearSpring = picture.add<Spring>({.at = {64, y}, .touchable = false});
    nearSpring->init(Side::right);
    auto farSpring = picture.add<Spring>({.at = {1216, y}, .touchable = false});
    farSpring->init(Side::left);
    auto hero = picture.add<Hero>({.touchable = false});
    const double w = std::floor(hero->width() / 2);
    hero->setPosition({128 + w, y});
    hero->change(Side::right);
    // Arches of the play's tubes lie in the sandbox above the orange's way, as large as the room over its
    // head lets them be, with a crate, the key and stars between them; they all stay behind the springs and
    // the orange and clear of both.
    constexpr double TUBE_SCALE = 0.45;
    constexpr double TUBE_SIDE = 256;
    constexpr double TUBE_GAP = 4;
    constexpr double ROLLING_HALF_HEIGHT = 36;  // the orange rolling sideways is 72 high
    const double bottom = y - ROLLING_HALF_HEIGHT - TUBE_GAP;
    constexpr double TUBE_CROWN = 12;  // the arch's pipe starts this far below the top of its picture
    const double scale = std::min(TUBE_SCALE, (bottom - 2 * TUBE_GAP) / (TUBE_SIDE - TUBE_CROWN));
    for (const double x : {320.0, 640.0, 960.0}) {
        const auto image = make<Image>("tube_4");
        image->place({.at = {x, bottom}, .anchor = BOTTOM_CENTER, .scale = scale, .touchable = false});
        picture.addChildAt(image, behind++);
    }
    constexpr double THING_SCALE = 0.8;
    constexpr double KEY_MARGIN = 1.3;  // the key lies aslant in its picture, well inside its box
    for (const auto& [x, name, grow] :
         {std::tuple{182.0, "block", 1.0}, std::tuple{480.0, "title_star", 1.0},
          std::tuple{800.0, "key", KEY_MARGIN}, std::tuple{1100.0, "title_star", 1.0}}) {
        const auto image = make<Image>(name);
        const double room = bottom - TUBE_GAP;
        const double fit = std::min(grow * std::min(THING_SCALE * TILE_SIZE, room), room) / image->height();
        image->place({.at = {x, bottom}, .anchor = BOTTOM_CENTER, .scale = fit, .touchable = false});
        picture.addChildAt(image, behind++);
    }
    auto& trip = picture.timeline();
    trip.add(*hero, SPRING_TRIP).to(X, 1152 - w).ease(ease::linear);
    trip.call([&hero = *hero, &spring = *farSpring] {
        spring.bounce();
        hero.change(Side::left);
    });
    trip.add(*hero, SPRING_TRIP).to(X, 128 + w).ease(ease::linear);
    trip.call([&hero = *hero, &spring = *nearSpring] {
        spring.bounce();
        hero.change(Side::right);
    });
    trip.repeat();
}

// Finishing the last board earns its points a second time.
void VareRarev::onLevelComplete(const LevelResult& level) {
    const bool last = level.result == SUCCESS && !level.late && isLastLevel();
    Activity::onLevelComplete(level);
    if (!last) return;
    addScore(SUCCESS_SCORE);
    boardScope().after(LAST_BONUS_LABEL_AFTER,
                       [this] { showBonusScore("+" + std::to_string(SUCCESS_SCORE)); });
}

// The start of a play is heard.

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<VareRarev>(std::move(gameData), host);
}

}  // namespace velko::varerarev
