#pragma once

#include <numbers>

#include "Arrangement.h"
#include "engine/display/Image.h"

namespace velko::dazuvareroze {

/// A whole turn, through which objects spin as they come and go.
inline constexpr double TURN = 2 * std::numbers::pi;
/// The scale of an object that has vanished.
inline constexpr double VANISHED = 0.01;

/// The nine places of a shelf, relative to its top left corner, as the data file gives them.
struct Places {
    /// Where an object's foot stands on each place.
    std::array<Point, Arrangement::PLACES> points;
    /// The area of each place that takes an object whose middle is dropped strictly inside it.
    std::array<Rect, Arrangement::PLACES> drops;

    /// Throws a `DataError` at lists of the wrong length, numbers that are no whole numbers, or empty areas.
    static Places read(std::string_view locations, std::string_view grid);
    /// The first place whose area holds the point strictly inside, or -1.
    int placeAt(Point point) const;
};

/// One wooden shelf of nine places. The target shelf shows its objects itself; the player's shelf stays empty
/// and the game's objects stand on it.
class Board : public Node {
public:
    /// Shows pictures of the named objects on their places, popping in row after row.
    void init(const Arrangement::Names& names, const Places& places);
    /// Lets the pictures vanish.
    void clear();

    Size size() const { return _seat->bounds().size(); }

private:
    void build() override;

    Ptr<Image> _seat;
    Ptr<Node> _itemContainer;
};

}  // namespace velko::dazuvareroze
