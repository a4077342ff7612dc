/*
 * Describes the crab puzzle to the framework: time, scoring and look as one table, the tutorial as
 * a list of scenes, and the title as a picture. The title uses the same floor and crab as the game
 * but has no board behind it, so its cells are set by hand. `makeActivity` creates the activity
 * for the host that runs it.
 */
#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::warehouse {
namespace {

constexpr int TIME_LIMIT = 360;
constexpr int CORRECT_SCORE = 30;
constexpr Color BG_COLOR = 0x002957;

}  // namespace

/// "Vivododuzed Izud": a crab pushes seashells onto their seats, on seven maps under one countdown.
class WareHouse : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Shows the first map, and lets the player solve it.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeTitle(Node& picture) override;
};

Setup WareHouse::setup() {
    return {
        .backdrop = {.texture = "warehouse_bg"},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{Label::level}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 1s, .initAfter = 1.5s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = CORRECT_SCORE, .sound = SOUND_CORRECT},
                 .finish = {.timeBonus = TimeBonus{}, .curtainAfter = 1.5s}},
        .tutorial = {.scenery = "lagoon_at_dusk"},
    };
}

std::vector<Scene> WareHouse::scenes(Tutorial& tutorial) {
    // The lambda holds the tutorial by reference, so the tutorial must outlive the scenes returned
    // here.
    return {{.enter = [&tutorial] { tutorial.demo().prepare(1); }},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void WareHouse::arrangeTitle(Node& picture) {
    // With 13 columns, COLS / 2 is column 6, the middle one; the centre of cell {6, 1}, at 650,
    // 150 within the deck, lands on the centre of the title area.
    constexpr int COLS = 13;
    constexpr int SEAT_ROW = 1;
    constexpr int FIRST_SEAT = 4;
    // The row of seats runs through the middle of what the title shows.
    const Point corner = titleArea().center() - centerOf({COLS / 2, SEAT_ROW});
    const auto deck = picture.add<Node>({.at = corner});
    // Keeps the upper half of the stage, so deck rows that reach below the middle are cut off.
    picture.setClipRect(Rect::between({}, stageRect().at(CENTER_RIGHT)));

    const std::vector<Texture> shells = textures("seashell_");
    std::vector<Cell> seats;
    // One seat for each shell, in the same order, so one index serves both below. Columns 4 to 12
    // hold up to nine shells; a tenth would lie off the deck.
    for (int shell = 0; shell < std::ssize(shells); ++shell) seats.push_back({FIRST_SEAT + shell, SEAT_ROW});
    addFloor(*deck, Grid<bool>(COLS, scaledHeight() / 2 / TILE_SIZE + 2).cells(), seats);
    for (std::size_t shell = 0; shell < shells.size(); ++shell) {
        deck->add<Image>({.at = centerOf(seats[shell]), .anchor = CENTER}, shells[shell]);
    }
    deck->add<Worker>(Cell{FIRST_SEAT - 1, SEAT_ROW});
    for (const Anchor side : {CENTER_LEFT, CENTER_RIGHT}) {
        picture.add<Image>({.at = titleArea(48).at(side), .anchor = CENTER}, "palm_top");
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<WareHouse>(std::move(gameData), host);
}

}  // namespace velko::warehouse
