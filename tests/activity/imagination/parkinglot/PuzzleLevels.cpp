#include "activity/common/PuzzleLevels.h"

#include "Puzzle.h"

namespace velko::parkinglot {
namespace {

// The larger car parks are proven by their recorded solutions (ParkingLotTest).
const PuzzleLevels carParks("ParkingLot", [] {
    const Slides sample{readSample()};
    const Slides first{readLevels().at(0)};
    return std::vector{puzzleLevel("the sample", sample, sample.start(), 4),
                       puzzleLevel("car park 1", first, first.start(), 6)};
});

}  // namespace
}  // namespace velko::parkinglot
