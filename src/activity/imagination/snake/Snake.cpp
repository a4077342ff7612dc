#include <array>
#include <string>
#include <string_view>

#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"
#include "engine/audio/Audio.h"

namespace velko::snake {
namespace {

constexpr int NO_TRIALS = 3;
constexpr int TIME_LIMIT = 60;
constexpr int PRACTICE_FRUITS = 3;
/// From the end of a trial to the next board, and to its start.
constexpr Pauses NEXT_TRIAL{.prepareAfter = 1s, .initAfter = 1.5s};
constexpr double TITLE_LEFT = 384;
constexpr double TITLE_STEP = 128;
/// The height of the wall that lines the title's floor.
constexpr double TITLE_WALL = 32;
/// The side of a cell of the title's snake.
constexpr double TITLE_CELL = 52;
/// The title's stretch of field inside its walls, and the middles of the garden's beds on either side.
constexpr double TITLE_FIELD_LEFT = 304;
constexpr double TITLE_FIELD_RIGHT = 1008;
constexpr double TITLE_BEDS_LEFT = 176;
constexpr double TITLE_BEDS_RIGHT = 1122;
/// Where the tail of the second snake lies, which the taller title shows along its top wall.
constexpr double TITLE_SECOND = 470;

}  // namespace

/// "Snake": steer a hungry snake to as much fruit as it can eat, and away from the walls that every fruit
/// raises, in three trials of a minute each.
class Snake : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Lets the player feed the demo's snake three fruits.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
    void onLevelComplete(const LevelResult& level) override;
    void onTimeOut() override;
};

// The tutorial's field lies where the play's does, its garden round it on the pea-patch paper.
Setup Snake::setup() {
    return {
        .backdrop = {.texture = "GRNPEAS", .fit = Fit::tiled},
        .paper = {.texture = "GRNPEAS"},
        .dashboard = {.left = DashBox{.label = Label::trial, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT, .trials = NO_TRIALS, .levelShown = LevelShown::atOnce},
        .scoring = {.correct = FRUIT_SCORE, .playsSounds = false},
    };
}

std::vector<Scene> Snake::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(),
             .touchable = true,
             .until = Gate::rightStep,
             .times = PRACTICE_FRUITS,
             .onFail = tutorial.deal(),
             .onPass = [&tutorial] { tutorial.demo().prepare(1); }},
            {.until = Gate::playButton}};
}

// A stretch of the play's field, walled on three sides and running on above the screen, between two of the
// garden's beds on the lawn; the three pictures stand on the line at its foot before the wall, and a hungry
// snake of the play, drawn large, crawls along the wall to the apple.
void Snake::arrangeTitle(Node& picture) {
    const double line = titleArea().bottom();
    const double floorLine = line - TITLE_WALL;
    picture.add<Image>({.touchable = false}, "GRNPEAS")->tile({stageRect().width, line});
    const double fieldWidth = TITLE_FIELD_RIGHT - TITLE_FIELD_LEFT;
    picture.add<Image>({.at = {TITLE_FIELD_LEFT, 0}, .touchable = false}, "floor_tile")
        ->tile({fieldWidth, floorLine});
    for (const double x : {TITLE_FIELD_LEFT - TITLE_WALL, TITLE_FIELD_RIGHT}) {
        picture.add<Image>({.at = {x, 0}, .touchable = false}, "wall_tile")->tile({TITLE_WALL, line});
    }
    picture.add<Image>({.at = {TITLE_FIELD_LEFT, floorLine}, .touchable = false}, "wall_tile")
        ->tile({fieldWidth, TITLE_WALL});
    picture.add<Image>({.at = {TITLE_BEDS_LEFT, line}, .anchor = BOTTOM_CENTER, .touchable = false},
                       "title_beds_left");
    picture.add<Image>({.at = {TITLE_BEDS_RIGHT, line}, .anchor = BOTTOM_CENTER, .touchable = false},
                       "title_beds_right");

    const double crawl = floorLine - TITLE_CELL / 2;
    const std::array<std::string_view, 4> snake{"head_0", "body_02", "body_02", "tail_0"};
    for (int i = 0; i < std::ssize(snake); ++i) {
        const Point at{TITLE_FIELD_RIGHT - TITLE_CELL * (std::ssize(snake) - i - 0.5), crawl};
        picture.add<Image>({.at = at, .anchor = CENTER, .scale = TITLE_CELL / 32, .touchable = false},
                           std::string(snake[i]));
    }
    // The three pictures on the line at the foot of the strip, before the wall: the snake centred on it, the
    // wall and the apple standing on it.
    picture.add<Image>({.at = {TITLE_LEFT, line}, .anchor = CENTER_LEFT, .touchable = false}, "icon_snake");
    picture.add<Image>({.at = {TITLE_LEFT + TITLE_STEP, line}, .anchor = BOTTOM_LEFT, .touchable = false},
                       "icon_wall");
    picture.add<Image>({.at = {TITLE_LEFT + 2 * TITLE_STEP, line}, .anchor = BOTTOM_LEFT, .touchable = false},
                       "icon_apple");
    // Where the field is tall enough, it is walled along the top too, and along that wall a second snake
    // crawls for the fruit that waits there above the pictures.
    const double above = floorLine - TITLE_STEP;
    if (above - TITLE_WALL >= TITLE_CELL * 3 / 4) {
        picture.add<Image>({.at = {TITLE_FIELD_LEFT - TITLE_WALL, 0}, .touchable = false}, "wall_tile")
            ->tile({fieldWidth + 2 * TITLE_WALL, TITLE_WALL});
        const double row = (TITLE_WALL + above) / 2;
        const std::array<std::string_view, 3> second{"tail_2", "body_20", "head_2"};
        for (int i = 0; i < std::ssize(second); ++i) {
            picture.add<Image>({.at = {TITLE_SECOND + TITLE_CELL * i, row},
                                .anchor = CENTER,
                                .scale = TITLE_CELL / 32,
                                .touchable = false},
                               std::string(second[i]));
        }
        for (const double x : {TITLE_FIELD_LEFT + TITLE_CELL, TITLE_SECOND + TITLE_CELL * 5,
                               TITLE_FIELD_RIGHT - 2 * TITLE_CELL}) {
            picture.add<Image>(
                {.at = {x, row}, .anchor = CENTER, .scale = TITLE_CELL / 32, .touchable = false},
                "item_fruit");
        }
    }
}

// A death ends the trial at once, and the next one's minute runs from then; a trial's board is dealt a
// second later and starts half a second after that.
void Snake::onLevelComplete(const LevelResult& level) {
    if (level.late) return;
    if (!loseTrial()) {
        audio().stopAll();
        return;
    }
    addTime(TIME_LIMIT - remainedTime());
    nextBoard(NEXT_TRIAL);
}

// A minute that runs out ends the trial too, and the next one's clock waits for its snake.
void Snake::onTimeOut() {
    game().setTouchable(false);
    game().stop();
    if (!loseTrial()) {
        audio().stopAll();
        return;
    }
    addTime(TIME_LIMIT);
    nextBoard(NEXT_TRIAL);
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<Snake>(std::move(gameData), host);
}

}  // namespace velko::snake
