#include "Game.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseActivity.h"

namespace velko::parkinglot {
namespace {

constexpr int NO_LEVELS = 10;
constexpr int TIME_LIMIT = 360;
constexpr int SUCCESS_SCORE = 50;
constexpr Color BG_COLOR = 0x669A41;

}  // namespace

/// "Zedozud Uze": slide the cars of ten crowded car parks out of the way, so that the pink car can drive out,
/// all under one clock.
class ParkingLot : public Activity<Game> {
public:
    using Activity::Activity;

private:
    Setup setup() override;
    /// Tells the story, lets the player free the car of the sample car park, and praises.
    std::vector<Scene> scenes(Tutorial& tutorial) override;
    void arrangeDemo(Tutorial& tutorial) override;
    void initGame() override;
    void arrangeTitle(Node& picture) override;
};

Setup ParkingLot::setup() {
    return {
        .backdrop = {.texture = "tile_grass", .fit = Fit::tiled, .tint = BG_COLOR},
        .paper = {BG_COLOR},
        .dashboard = {.left = DashBox{.label = Label::level, .showsLimit = true}},
        .flow = {.timeLimit = TIME_LIMIT,
                 .levels = NO_LEVELS,
                 .pauses = {.prepareAfter = 0.5s, .initAfter = 1s},
                 .levelShown = LevelShown::withBoard,
                 .onSuccess = {.points = SUCCESS_SCORE, .sound = SOUND_CORRECT},
                 .finish = {.timeBonus = TimeBonus{.pointsAfter = 0s, .labelAfter = 1s},
                            .curtainAfter = 1.5s,
                            .haltsGame = true,
                            .stopsSounds = true}},
    };
}

// The tutorial's car park lies on the green of its paper, in a little town: the keeper's booth and a great
// tree on the left, a street lamp, a tree and a bench on the right, far houses above and a sandy path below,
// the middle of the picture on the middle of the screen.
void ParkingLot::arrangeDemo(Tutorial& tutorial) {
    tutorial.demo().prepare(1);
    const auto town = make<Image>("tutorial_town");
    town->place({.at = stageCenter(), .anchor = CENTER, .touchable = false});
    tutorial.gameContainer().addChildAt(town, 0);
}

std::vector<Scene> ParkingLot::scenes(Tutorial& tutorial) {
    return {{},
            {.enter = tutorial.start(), .touchable = true, .until = Gate::success},
            {.until = Gate::playButton}};
}

void ParkingLot::initGame() {
    if (std::ssize(game().levels()) < NO_LEVELS) throw DataError("the data file has too few car parks");
    game().prepare(1);
}

namespace {

/// Marks the title's cells that hold no car, behind the cars: planted islands, a painted parking sign, an
/// arrow and oil stains in the first rows, and, where the strip runs on below the cars, a planted kerb on
/// either side of the long car.
void dressBareCells(Node& picture) {
    struct Mark {
        const char* name;
        Cell cell;
    };
    constexpr std::array MARKS{Mark{"title_island", {0, 1}},  Mark{"title_stain", {5, 0}},
                               Mark{"title_planter", {6, 0}}, Mark{"title_stain", {8, 0}},
                               Mark{"title_sign", {9, 0}},    Mark{"title_arrow", {10, 0}},
                               Mark{"title_island", {12, 0}}};
    for (const auto& [name, cell] : MARKS) {
        picture.add<Image>({.at = Point{cell.col, cell.row} * TILE_SIZE, .touchable = false}, name);
    }
    // The long upright car stands in column 4 down to the band, and the cars' lowest row is row 1.
    constexpr int KERB_ROW = 2;
    constexpr double KERB_INSET = 6;
    constexpr std::array<std::pair<int, int>, 2> KERB_COLUMNS{{{0, 4}, {5, 14}}};
    const double top = KERB_ROW * TILE_SIZE + KERB_INSET;
    if (top >= titleQuarter().bottom()) return;
    for (const auto& [from, to] : KERB_COLUMNS) {
        const double right = std::min(double(to * TILE_SIZE), stageRect().width);
        const auto hedge =
            picture.add<Image>({.at = {double(from * TILE_SIZE), top}, .touchable = false}, "title_hedge");
        hedge->tile({right - from * TILE_SIZE, std::min(hedge->height(), titleQuarter().bottom() - top)});
    }
}

}  // namespace

void ParkingLot::arrangeTitle(Node& picture) {
    struct TitleCar {
        Parked parked;
        bool isMine = false;
    };
    using enum Direction;
    // The car park's ground over the upper half of the screen, its cells from the top left corner, and six
    // cars at their own size on their cells; the third stands half above the top edge, and the long one
    // upright in the middle runs on behind the band and ends where the ground does.
    const std::array cars{
        TitleCar{{{2, 1}, 2, right}, true}, TitleCar{{{1, 0}, 2, right}}, TitleCar{{{3, -1}, 2, down}},
        TitleCar{{{4, 0}, 4, down}},        TitleCar{{{5, 1}, 3, right}}, TitleCar{{{8, 1}, 5, right}},
    };
    const double groundHeight = std::ceil(scaledHeight() / 2.0);
    picture.add<Image>("tile_ground")->tile({stageRect().width, groundHeight});
    picture.setClipRect(Rect{0, 0, stageRect().width, groundHeight});
    dressBareCells(picture);
    for (const auto& [parked, isMine] : cars) {
        picture.add<Car>({.at = Point{parked.cell.col, parked.cell.row} * TILE_SIZE}, parked, isMine);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ParkingLot>(std::move(gameData), host);
}

}  // namespace velko::parkinglot
