/*
 * Works out the right swipe for a board and lists the boards that play draws from.
 */
#include "Board.h"

namespace velko::arrowswipe {

Direction Board::answer() const {
    switch (kind) {
        case Kind::squid: return facing;
        case Kind::goldfish: return drift;
        case Kind::sardine: return opposite(facing);
    }
    return facing;
}

std::vector<Board> Board::all() {
    std::vector<Board> boards;
    for (const Kind kind : {Kind::squid, Kind::goldfish, Kind::sardine}) {
        for (const Direction facing : DIRECTIONS) {
            // Drift and facing vary independently, so boards on which the two agree are in too.
            for (const Direction drift : DIRECTIONS) boards.push_back({drift, facing, kind});
        }
    }
    return boards;
}

}  // namespace velko::arrowswipe
