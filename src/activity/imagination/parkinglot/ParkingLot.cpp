#include "Game.h"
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
        // The tutorial's car park lies on a lawn with trees and bushes round it.
        .tutorial = {.backdrop = Backdrop{.texture = "tutorial_lawn"}},
    };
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

void ParkingLot::arrangeTitle(Node& picture) {
    struct TitleCar {
        Parked parked;
        bool isMine = false;
    };
    using enum Direction;
    // The car park's ground over the upper half of the screen, its cells from the top left corner, and six
    // cars at their own size on their cells; the third stands half above the top edge, and the long one
    // upright in the middle runs on behind the band.
    const std::array cars{
        TitleCar{{{2, 1}, 2, right}, true}, TitleCar{{{1, 0}, 2, right}}, TitleCar{{{3, -1}, 2, down}},
        TitleCar{{{4, 0}, 4, down}},        TitleCar{{{5, 1}, 3, right}}, TitleCar{{{8, 1}, 5, right}},
    };
    picture.add<Image>("tile_ground")->tile({stageRect().width, std::ceil(scaledHeight() / 2.0)});
    for (const auto& [parked, isMine] : cars) {
        picture.add<Car>({.at = Point{parked.cell.col, parked.cell.row} * TILE_SIZE}, parked, isMine);
    }
}

Ptr<BaseActivity> makeActivity(GameData gameData, ActivityHost& host) {
    return make<ParkingLot>(std::move(gameData), host);
}

}  // namespace velko::parkinglot
