#pragma once

#include <vector>

#include "engine/display/Path.h"

namespace velko {

struct MeshPoint {
    Point position;
    /// Falls from 1 to 0 across the one pixel that smooths an edge.
    double coverage = 1;
};

/// Triangles, three points each.
using Mesh = std::vector<MeshPoint>;

// `pixel` is the size of one pixel of the screen in the path's units.
Mesh fillMesh(const Path& path, double pixel);
Mesh strokeMesh(const Path& path, double width, double pixel);

}  // namespace velko
