#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::buttonsscissors {
namespace {

constexpr int NO_LEVELS = 4;
constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 50;
constexpr int WRONG_SCORE = -10;
constexpr Color BG_COLOR = 0x005C7D;
/// From a clear to the label of the seconds it brought, to the next layout, and to its start.
constexpr Seconds TIME_LABEL_AFTER = 1s;
constexpr Pauses NEXT_LAYOUT{.prepareAfter = 2s, .initAfter = 3s};
/// From a Replay to the layout dealt again.
constexpr Seconds REDEAL_AFTER = 1s;
/// The least room that the tutorial's yardstick leaves above and below it.
constexpr double RULE_CLEARANCE = 16;
/// The quilted seat that the jeans lie on.
const Backdrop SEAT{.texture = "seat", .fit = Fit::tiled};

}  // namespace

/// "Ror Evo Vivizez": cut the buttons off four pieces of jeans, two or more of a colour in a line at a time,
/// each piece within a minute.
class ButtonsScissors : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the jeans, lets the player cut them clear or give them up, and ends on the play button.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void replay();
};

Setup ButtonsScissors::setup() {
    return {
        .backdrop = SEAT,
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .levelShown = LevelShown::withBoard,
                 .lateResults = LateResults::ignored,
                 .startSound = SOUND_SHUFFLE},
        // The demo's jeans lie on the tutorial's teal paper, the cloth of a sewing table.
        .tutorial = {.scenery = "sewing_table"},
    };
}

std::vector<Scene> ButtonsScissors::scenes(Tutorial& tutorial) {
    // Giving the jeans up opens the way on as well as clearing them; the demo is not dealt again.
    tutorial.listen(tutorial.demo(), LEVEL_COMPLETE, [&tutorial] { tutorial.signal(); });
    return {{.enter = [&tutorial] { tutorial.demo().prepare(1); }},
            {.enter = tutorial.start(1), .touchable = true, .until = Gate::signal},
            {.until = Gate::playButton}};
}

// The jeans shrink only where the message band would cover them.
void ButtonsScissors::arrangeDemo(Tutorial& tutorial) {
    Game& demo = tutorial.demo();
    demo.prepare(1);
    const Rect area = demoArea();
    const Rect jeans = demo.playground().boundsIn(demo);
    const double scale = std::min(1.0, area.height / jeans.height);
    demo.place({.at = area.center() - jeans.center() * scale, .scale = scale});
    // Above the table, an embroidery hoop in the upper left corner and a tape measure on its peg in the upper
    // right, with a paper pattern beside it where the screen is tall.
    const auto wall = make<Image>(scaledHeight() < TALL_HEIGHT ? "sewing_wall_short" : "sewing_wall");
    wall->place({.at = {}, .touchable = false});
    tutorial.gameContainer().addChildAt(wall, 0);
    // Where the screen leaves room between the band and the jeans, a yardstick lies on the table there.
    const auto rule = make<Image>("sewing_rule");
    const double top = demo.playground().stageBounds().y;
    if (top - area.y < rule->height() + 2 * RULE_CLEARANCE) return;
    rule->setPosition({std::floor((stageRect().width - rule->width()) / 2),
                       std::floor((area.y + top - rule->height()) / 2)});
    rule->setTouchable(false);
    tutorial.gameContainer().addChildAt(rule, 0);
}

// The buttons lie on a strip of the play's jeans, sewn onto the quilted seat, with the sewing box's things
// above them where the quarter has room.
// Uncut buttons fill the top quarter on the board's cells, each on its patch of jeans, the last row running
// on behind the band.
void ButtonsScissors::arrangeTitle(Node& picture) {
    constexpr int COLS = 10;
    const int rows = static_cast<int>(std::ceil(scaledHeight() / 4.0 / PlayGround::TILE_SIZE));
    picture.add<Image>({.touchable = false}, "seat")
        ->tile({COLS * PlayGround::TILE_SIZE, rows * PlayGround::TILE_SIZE});
    for (int i = 0; i < COLS * rows; ++i) {
        const Point at{(i % COLS + 0.5) * PlayGround::TILE_SIZE, (i / COLS + 0.5) * PlayGround::TILE_SIZE};
        picture.add<Image>({.at = at, .anchor = CENTER, .touchable = false}, "tex_jeans");
        picture.add<ColorButton>({.at = at})->init(i % Board::COLORS);
    }
}

void ButtonsScissors::onLevelComplete(const LevelResult& level) {
    if (level.result != SUCCESS) return replay();
    stopCountdown();
    playSound(SOUND_CORRECT);
    award(CORRECT_SCORE);
    payTimeBonus({.pointsAfter = 0s, .labelAfter = TIME_LABEL_AFTER});
    advanceLevel(NEXT_LAYOUT);
}

// The clock runs on until the layout is dealt again, and a time-out in that second ends the play.
void ButtonsScissors::replay() {
    playSound(SOUND_WRONG);
    award(WRONG_SCORE);
    boardScope().cancel();
    boardScope().after(REDEAL_AFTER, [this] {
        game().prepare(level());
        newLevel();
    });
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ButtonsScissors>(std::move(gameData), host);
}

}  // namespace velko::buttonsscissors
