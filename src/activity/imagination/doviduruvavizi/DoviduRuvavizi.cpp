#include <algorithm>
#include <array>
#include <string>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::doviduruvavizi {
namespace {

constexpr int NO_LEVELS = 4;
constexpr int TIME_LIMIT = 60;
constexpr int CORRECT_SCORE = 25;
constexpr int WRONG_SCORE = -5;
constexpr Color BG_COLOR = 0x928921;
constexpr Seconds BONUS_LABEL_AFTER = 1s;
constexpr Pauses AFTER_SUCCESS{.prepareAfter = 2s, .initAfter = 3s};
constexpr Seconds RETRY_AFTER = 1s;
/// Where the title's two riders stand, and the side of its parking places.
constexpr std::array TITLE_RIDERS{528.0, 816.0};
constexpr double TITLE_PLACE = 96;
/// The first and last of the title's places, counted in places from the left edge.
constexpr int TITLE_FIRST_PLACE = 2;
constexpr int TITLE_LAST_PLACE = 10;
/// The kerb along the top of the title's places, which carries the parking signs.
constexpr double TITLE_TOP_KERB = 24;
/// The painted arrows on the lane below the places, a little under the row.
constexpr double TITLE_ARROW_GAP = 10;
constexpr double TITLE_LANE_LINE = 62;
constexpr double TITLE_LANE_WIDTH = 12;
/// The height of the pavement that runs on beside the lane, where the strip above the band holds it.
constexpr double TITLE_TALL_PAVEMENT = 236;

}  // namespace

/// "Duduze Videzi": lay out the cards that lead two riders, who always move together, into the two free
/// places of a car park, on four boards with a minute for each attempt.
class DoviduRuvavizi : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows a board, lets the player run one programme, whatever comes of it, and sends them off.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
};

Setup DoviduRuvavizi::setup() {
    return {
        .backdrop = {.texture = "GRNPEAS2", .fit = Fit::tiled},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .countdown = Countdown::perLevel,
                 .levels = NO_LEVELS,
                 .timeOutStopsSounds = false,
                 .levelShown = LevelShown::withStart,
                 .startSound = SOUND_SHUFFLE},
        // The car park stands on the olive of the tutorial's paper; on a taller screen its verge runs along
        // the foot too.
        .tutorial = {.scenery = scaledHeight() < TALL_HEIGHT ? "tutorial_verge" : "tutorial_verge_tall"},
    };
}

std::vector<Scene> DoviduRuvavizi::scenes(Tutorial& tutorial) {
    return {{.enter = [&tutorial] { tutorial.demo().prepare(1); }},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::action},
            {.until = Gate::playButton}};
}

void DoviduRuvavizi::initGame() {
    if (std::ssize(game().levels()) < NO_LEVELS) throw DataError("the data file has too few level blocks");
    game().prepare(1);
}

// The road across the upper half of the screen, along its top a row of parking places under a kerb, the cars
// parked in them but for the two free ones, whose signs stand on the kerb; arrows painted on the lane below
// lead up to them, and the two riders head for them from the line at a quarter of the screen. At either end
// of the car park the road is the pavement, where trees grow from the paving beside flower planters.
void DoviduRuvavizi::arrangeTitle(Node& picture) {
    const Rect stage = stageRect();
    picture.add<Image>({.touchable = false}, "tile_road")->tile({stage.width, std::floor(stage.height / 2)});
    const double y = std::floor(stage.height / 4);
    const double lotLeft = TITLE_PLACE * TITLE_FIRST_PLACE;
    const double lotRight = TITLE_PLACE * (TITLE_LAST_PLACE + 1);
    picture.add<Image>({.at = {lotLeft, 0}, .touchable = false}, "title_kerb_top")
        ->tile({lotRight - lotLeft, TITLE_TOP_KERB});
    // A row of places along the top of the car park, with a car in each but the two that the riders head for.
    const std::vector<Texture> cars = textures("car_");
    const double lane = TITLE_TOP_KERB + TITLE_PLACE + TITLE_ARROW_GAP;
    for (int i = TITLE_FIRST_PLACE; i <= TITLE_LAST_PLACE; ++i) {
        const Point middle{TITLE_PLACE * (i + 0.5), TITLE_TOP_KERB + TITLE_PLACE / 2};
        const bool free = std::ranges::find(TITLE_RIDERS, middle.x) != TITLE_RIDERS.end();
        picture.add<Image>({.at = middle, .anchor = CENTER, .touchable = false},
                           free ? "tile_empty" : "tile_occupied");
        if (free) {
            picture.add<Image>({.at = {middle.x, 0}, .anchor = TOP_CENTER, .touchable = false}, "title_sign");
            continue;
        }
        picture.add<Image>({.at = middle, .anchor = CENTER, .touchable = false}, cars[i % cars.size()]);
        picture.add<Image>({.at = {middle.x, lane}, .anchor = TOP_CENTER, .touchable = false}, "title_arrow");
    }
    // The lane's dashed middle line, which the taller screen shows under the arrows.
    picture.add<Image>({.at = {lotLeft, lane + TITLE_LANE_LINE}, .touchable = false}, "title_lane")
        ->tile({lotRight - lotLeft, TITLE_LANE_WIDTH});
    // The pavement at either end of the car park, its trees, planters, bench and lamps seen from above.
    const std::string tall = y < TITLE_TALL_PAVEMENT ? "" : "_tall";
    picture.add<Image>({.touchable = false}, "title_pavement_left" + tall);
    picture.add<Image>({.at = {stage.width, 0}, .anchor = TOP_RIGHT, .touchable = false},
                       "title_pavement_right" + tall);
    for (const double x : TITLE_RIDERS) picture.add<Rider>({.at = {x, y}, .touchable = false});
}

// A solved board pays its points and the seconds left; a failed attempt costs points and deals the level
// again with a full minute, while the clock runs on until then.
void DoviduRuvavizi::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    if (level.result != SUCCESS) {
        playSound(SOUND_WRONG);
        award(WRONG_SCORE);
        boardScope().after(RETRY_AFTER, [this] {
            game().prepare(this->level());
            newLevel();
        });
        return;
    }
    stopCountdown();
    playSound(SOUND_CORRECT);
    award(CORRECT_SCORE);
    const int seconds = remainedTime();
    addScore(seconds);
    advanceLevel(AFTER_SUCCESS);
    boardScope().after(BONUS_LABEL_AFTER, [this, seconds] { showBonusScore("+" + std::to_string(seconds)); });
}

// Every start of the clock is heard.

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<DoviduRuvavizi>(std::move(gameData), host);
}

}  // namespace velko::doviduruvavizi
