#pragma once

#include "engine/render/DrawList.h"

namespace velko {

enum class Blend {
    over,
    erase,  ///< takes as much opacity away as it would have painted
};

/// Draws a list into pixels in memory, as OpenGL would. It is far slower than OpenGL: a pass over a large
/// area is drawn by a few threads at once, each taking a band of rows.
void renderInSoftware(const DrawList& list, Pixels& target, Blend blend);

}  // namespace velko
