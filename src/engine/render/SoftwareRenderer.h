#pragma once

#include "engine/render/DrawList.h"

namespace velko {

enum class Blend {
    over,
    erase,  ///< takes as much opacity away as it would have painted
};

/// Draws a list into pixels in memory, as OpenGL would. It is meant for small pictures and rare occasions.
void renderInSoftware(const DrawList& list, Pixels& target, Blend blend);

}  // namespace velko
