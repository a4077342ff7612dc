#pragma once

#include "bake/picture/Picture.h"

namespace velko::bake {

enum class Detail {
    overview,  ///< Large pictures shrunk, and a few frames of each clip.
    close      ///< Pictures enlarged, and every frame.
};

/// Lays pictures out with their names and sizes, on as many pages as it takes.
std::vector<Bitmap> drawContactSheet(const std::vector<Picture>& pictures, const Library& library,
                                     Detail detail);

}  // namespace velko::bake
