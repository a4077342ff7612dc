#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::zazovazevoda {
namespace {

constexpr int NO_LEVELS = 5;
constexpr int TIME_LIMIT = 300;
constexpr Color BG_COLOR = 0x817612;
/// The tutorial's demo paints targets of this level.
constexpr int DEMO_LEVEL = 2;
constexpr double DEMO_SCALE = 0.75;
constexpr double TITLE_SCALE = 0.75;

/// What lies about on the table keeps to the strips that the sheet leaves of `free` above and below it; the
/// one above only where it is tall enough to show its things whole.
void layDesk(Node& table, const Rect& sheet, const Rect& free) {
    constexpr double LEAST_HIGH = 120;
    table.add<Image>({.anchor = CENTER}, "desk_low")
        ->fitInto(Rect::between({free.x, sheet.bottom()}, free.at(BOTTOM_RIGHT)));
    if (sheet.y - free.y >= LEAST_HIGH)
        table.add<Image>({.anchor = CENTER}, "desk_high")
            ->fitInto(Rect::between(free.origin(), {free.right(), sheet.y}));
}

/// The sheet as the play lays it, in the middle of the screen.
Rect sheetRect() {
    return Rect::around(stageCenter(), PAGE_SIZE);
}

}  // namespace

/// "Zazovazevoda": paint half a sheet so that, folded over, it prints the other half of a picture that is
/// the same on both sides of its fold. Five pictures in five minutes.
class Zazovazevoda : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a target, then lets the player paint one until it is right.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup Zazovazevoda::setup() {
    const Backdrop table{.texture = "wood6", .fit = Fit::tiled, .tint = BG_COLOR};
    return {
        .backdrop = table,
        .paper = {BG_COLOR, "wood6"},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 2s, .initAfter = 3s},
                 .levelShown = LevelShown::withTick,
                 .onSuccess = {.sound = SOUND_SUCCESS},
                 .onFail = {.sound = SOUND_FAIL},
                 .retry = Retry{.pauses = Pauses{.prepareAfter = 0.5s, .initAfter = 1.5s}},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 0.5s, .shownAfter = 1s},
                            .curtainAfter = 1.5s},
                 .startSound = SOUND_SHUFFLE},
        // On a short screen the margins either side of the lesson hold a few things of the studio, over the
        // play's row below the sheet; on a tall one the studio holds all the table's things round the lesson.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_studio" : "tutorial_studio_tall"},
    };
}

std::vector<Scene> Zazovazevoda::scenes(Tutorial& tutorial) {
    // A new target at once, which takes paint a second later.
    const auto dealAgain = [&tutorial] {
        tutorial.demo().prepare(DEMO_LEVEL);
        tutorial.sceneScope().after(1s, tutorial.start(DEMO_LEVEL));
    };
    return {{},
            {.enter = dealAgain,
             .touchable = true,
             .until = Gate::success,
             .onFail =
                 [dealAgain] {
                     playSound(SOUND_FAIL);
                     dealAgain();
                 },
             .onPass = [] { playSound(SOUND_SUCCESS); }},
            {.until = Gate::playButton}};
}

void Zazovazevoda::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(DEMO_LEVEL);
    const Rect below = belowDashboard();
    const Size size = stageRect().size() * DEMO_SCALE;
    const Point at = Rect::around(below.center(), size).origin();
    demo.place({.at = at, .scale = DEMO_SCALE});
    // Behind the shrunk demo, the things on the table lie round its sheet below the message band, where the
    // tall screen's studio does not hold them all.
    if (scaledHeight() >= TALL_HEIGHT) return;
    const Rect sheet = sheetRect();
    const auto table = make<Node>();
    table->setTouchable(false);
    layDesk(*table, Rect::between(at + sheet.origin() * DEMO_SCALE, at + sheet.at(BOTTOM_RIGHT) * DEMO_SCALE),
            Rect::between(demoArea(0).origin(), stageRect().at(BOTTOM_RIGHT)));
    tutorial.gameContainer().addChildAt(table, 0);
}

void Zazovazevoda::initGame() {
    layDesk(bgContainer(), sheetRect(), belowDashboard());
    game().prepare(1);
}

void Zazovazevoda::arrangeTitle(Node& picture) {
    constexpr int PAINTED = 20;
    constexpr int COLORS = 5;
    const std::vector<Texture> palette = textures("watercolor_");
    constexpr double MARGIN = 12;
    const auto photo =
        picture.add<Photo>({.at = {stageCenter().x, scaledHeight() / 4.0}, .scale = TITLE_SCALE});
    photo->draw(Pattern::generate(PAINTED, COLORS, std::ssize(palette), rng()), palette);
    // The painter's things lie on the table either side of the picture, and only show.
    const Rect area = titleArea(MARGIN);
    const Rect shown = photo->boundsIn(picture);
    fitInTitle(*picture.add<Image>({.anchor = CENTER}, "title_left"), (area.x + shown.x) / 2, MARGIN);
    fitInTitle(*picture.add<Image>({.anchor = CENTER}, "title_right"), (shown.right() + area.right()) / 2,
               MARGIN);
    picture.setTouchable(false);
}

// Only a painting without a wrong cell earns anything, and then the whole of its score.
void Zazovazevoda::onLevelComplete(const LevelResult& level) {
    if (level.result == SUCCESS) return Activity::onLevelComplete(level);
    Activity::onLevelComplete({.result = FAIL, .late = level.late});
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Zazovazevoda>(std::move(gameData), host);
}

}  // namespace velko::zazovazevoda
