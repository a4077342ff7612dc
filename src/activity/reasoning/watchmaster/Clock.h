#pragma once

#include <optional>

#include "Pattern.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::watchmaster {

/// Distance of the marks and seats from the dial's centre.
inline constexpr double INDEX_RADIUS = 195;
inline constexpr double INDEX_SEAT_RADIUS = 40;
/// A hidden position's own mark, shown after the check just nearer the centre than the player's symbol.
inline constexpr double HIDDEN_RADIUS = INDEX_RADIUS - 2 * INDEX_SEAT_RADIUS;
/// Marks and placed symbols are shown at this scale.
inline constexpr double MARK_SCALE = 0.5;

/// Where a position stands on a dial of that radius, in whole units.
Point positionOf(int position, double radius);
/// The turn of a position's mark, so that the symbol's top points away from the centre.
double rotationOf(int position);

/// One dial: the picture, hands set to the local time once, and for a level the twelve marks, with seats on
/// the hidden positions that the player selects and fills.
class Clock : public Node {
public:
    /// The marks are lent by the game, which moves them from clock to clock.
    void prepare(const std::vector<Ptr<Image>>& marks, const Pattern& pattern);
    /// Puts a symbol on the seat of a position, and ends the selection.
    void put(Ptr<Image> symbol, int position);
    void takeOff(Image& symbol) { symbol.removeFromParent(); }
    /// Hides both hands.
    void reveal();
    /// Marks a wrongly filled position.
    void fail(int position);

    /// The hidden position whose seat is selected, if any.
    std::optional<int> selected() const { return _selected->visible() ? _selectedPosition : std::nullopt; }
    const Button& seat(int position) const { return *_dialSeats.at(position); }
    const Image& hourHand() const { return *_hourHand; }
    const Image& minuteHand() const { return *_minuteHand; }
    /// The dial's height, which the game fits to the screen.
    double dialHeight() const { return _frame->height(); }

private:
    void build() override;
    void onSeat(int position);

    std::vector<Ptr<Button>> _dialSeats;
    std::vector<Ptr<Image>> _questions;
    Ptr<Node> _seats;
    Ptr<Node> _indexContainer;
    Ptr<Image> _selected;
    std::optional<int> _selectedPosition;
    Ptr<Image> _frame;
    Ptr<Image> _hourHand;
    Ptr<Image> _minuteHand;
};

}  // namespace velko::watchmaster
