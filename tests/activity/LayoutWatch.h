#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "drive/Driver.h"
#include "engine/input/Touch.h"

namespace velko {

/// Watches a play, frame by frame, for what a player must see or touch that lies under a box of the
/// dashboard, under the back control, or beyond an edge of the stage:
/// what the play view draws at half opacity or more, whether or not it takes touches (a piece, a figure, a
/// number, a label), and the floating points, the framework's and any game's own, which must also not lie on
/// one another; and where the player has to begin a touch on the play view under a box, for a piece that the
/// view itself hit-tests.
///
/// A piece counts only where it stays: one that sweeps past, slides in from off the stage or follows the
/// finger is let be, as is one faded more than half away and a passing effect; so is scenery, what spans 90 %
/// of a side of the stage, a board or a background. What a clip rectangle or a mask cuts off is not seen. A
/// points label counts in every frame in which it can be read, down to a fifth opaque.
///
/// From the title to the end of the play, but for the tutorial, it also watches the back control: that it
/// shows, whole on the stage, with nothing drawn over it, and takes a tap on its disc. A title's picture is
/// scenery, which the control stands over.
class LayoutWatch {
public:
    /// A piece must stay at least this long where it does not belong before it counts.
    static constexpr Seconds STAY = 1s;

    /// Watches from the next frame on, in the play only, until it is destroyed.
    explicit LayoutWatch(Driver& driver);
    LayoutWatch(const LayoutWatch&) = delete;
    LayoutWatch& operator=(const LayoutWatch&) = delete;

    /// One line for each kind of fault, such as "Block/Image under the right box", with
    /// where it was first seen, in the order found.
    std::vector<std::string> faults() const;
    /// The same, without the places: what the list of faults still known is matched against.
    std::vector<std::string> kinds() const;
    /// The frames since its start that it did not look at: none, unless something blinds it.
    std::int64_t framesMissed() const { return _driver.frames() - _firstFrame - _looked; }

private:
    struct Fault {
        std::string kind;
        std::string where;
    };

    void look();
    void lookAtBackControl(const BaseActivity& activity);
    void onTouch(const Touch& touch);
    void note(const std::string& kind, const Rect& box, const std::string& detail = "");

    Driver& _driver;
    Scope _ears;
    int _frame = 0;
    /// Per piece and place: since when it has been there.
    std::map<std::pair<const Node*, std::string>, Seconds> _stays;
    std::map<const Node*, Rect> _lastBoxes;
    std::vector<Fault> _faults;
    std::int64_t _firstFrame;
    std::int64_t _looked = 0;
    Driver::Hooked _hooked;
};

}  // namespace velko
