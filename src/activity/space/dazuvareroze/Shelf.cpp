/*
 * Turns the data file's two number lists into the points and areas of a shelf, and shows the
 * target's pictures on those points. Places::read checks everything once at loading, so that
 * placeAt and Board::init can use the nine entries as they are. A Board animates its pictures in a
 * container apart from the wooden seat, which therefore stays when they go.
 */
#include "Shelf.h"

#include <numbers>

#include "app/util/Strings.h"
#include "app/view/base/GameFolder.h"
#include "engine/Engine.h"

namespace velko::dazuvareroze {
namespace {

constexpr Seconds POP_TIME = 0.3s;
constexpr Seconds POP_DELAY = 0.05s;

/// The whole numbers of a comma-separated list, white space ignored.
std::vector<int> numbersIn(std::string_view text, std::string_view what) {
    std::vector<int> numbers;
    for (const std::string& piece : splitTrimmed(text)) {
        const std::optional<int> number = parseInt(piece);
        if (!number) throw DataError(std::string(what) + " holds \"" + piece + "\", not a whole number");
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

Places Places::read(std::string_view locations, std::string_view grid) {
    const std::vector<int> points = numbersIn(locations, "locations");
    const std::vector<int> rects = numbersIn(grid, "grid");
    if (points.size() != 2 * Arrangement::PLACES || rects.size() != 4 * Arrangement::PLACES) {
        throw DataError("a shelf needs 9 points and 9 areas, not " + std::to_string(points.size()) + " and " +
                        std::to_string(rects.size()) + " numbers");
    }
    Places places;
    // Place 4, the middle one, takes numbers 8 and 9 of the points and numbers 16 to 19 of the
    // areas: left, top, width and height.
    for (std::size_t i = 0; i < Arrangement::PLACES; ++i) {
        places.points[i] = {static_cast<double>(points[2 * i]), static_cast<double>(points[2 * i + 1])};
        const Rect drop{static_cast<double>(rects[4 * i]), static_cast<double>(rects[4 * i + 1]),
                        static_cast<double>(rects[4 * i + 2]), static_cast<double>(rects[4 * i + 3])};
        if (drop.width <= 0 || drop.height <= 0)
            throw DataError("place " + std::to_string(i) + " has no area");
        places.drops[i] = drop;
    }
    return places;
}

int Places::placeAt(Point point) const {
    for (int place = 0; place < Arrangement::PLACES; ++place) {
        const Rect& drop = drops.at(place);
        // A point on an edge shared by two areas belongs to neither; where areas overlap, the
        // lower place wins.
        if (point.x > drop.x && point.x < drop.x + drop.width && point.y > drop.y &&
            point.y < drop.y + drop.height) {
            return place;
        }
    }
    return -1;
}

void Board::build() {
    _seat = add<Image>("wood_seat");
    _itemContainer = add<Node>();
}

void Board::init(const Arrangement::Names& names, const Places& places) {
    _itemContainer->killTweens();
    // Pictures left from an earlier target go first, so init does not depend on clear.
    _itemContainer->removeChildren();
    for (int place = 0; place < Arrangement::PLACES; ++place) {
        const auto picture = _itemContainer->add<Image>(
            {.at = places.points.at(place), .anchor = BOTTOM_CENTER, .scale = VANISHED}, names.at(place));
        // The whole-number division gives a row one delay: places 0 to 2 start at once, 3 to 5
        // after 0.05 s, 6 to 8 after 0.1 s.
        tween(*picture, POP_TIME)
            .scaleTo(1)
            .from(ROTATION, TURN)
            .delay(POP_DELAY * (place / Arrangement::COLS));
    }
}

void Board::clear() {
    const auto pictures = _itemContainer->children();
    // Here the delay grows with each picture, not each row. A picture leaves the container when
    // its own tween ends, not during this loop.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Node& picture = *pictures[i];
        tween(picture, POP_TIME)
            .scaleTo(VANISHED)
            .to(ROTATION, -TURN)
            .delay(POP_DELAY * static_cast<double>(i))
            .then([&picture] { picture.removeFromParent(); });
    }
}

}  // namespace velko::dazuvareroze
