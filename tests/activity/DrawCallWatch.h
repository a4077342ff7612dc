#pragma once

#include <vector>

#include "drive/Driver.h"
#include "engine/render/Compositor.h"

namespace velko {

/// Counts the draw calls of a play's frames as the renderer would make them: every 29th frame is composed,
/// by a compositor of its own that keeps its layers from one to the next. Such a frame also draws the
/// pictures of the filters that came in since the last one, so it counts at least as many calls as
/// `./dev bench`, which draws every frame. The count is the machine's own business nowhere: it follows from
/// the display tree alone.
class DrawCallWatch {
public:
    /// The most draw calls a frame that a screen may take, in the middle of its frames.
    static constexpr double BUDGET = 20;

    /// Counts from the next frame on, until it is destroyed.
    explicit DrawCallWatch(Driver& driver);
    DrawCallWatch(const DrawCallWatch&) = delete;
    DrawCallWatch& operator=(const DrawCallWatch&) = delete;

    /// Of the frames counted so far; 0 before the first.
    double median() const;
    /// How many frames it has composed.
    std::size_t frames() const { return _counts.size(); }

private:
    Compositor _compositor;
    std::vector<double> _counts;
    int _frame = 0;
    Driver::Hooked _hooked;
};

}  // namespace velko
