#pragma once

#include <ostream>

#include "bake/Job.h"

namespace velko::bake {

struct BakeOptions {
    fs::path project;  ///< Holds assets/ and node_modules/.
    fs::path baked;
    double pixelsPerUnit = 1;
    std::vector<std::string> games;  ///< Folder names of the games to bake; empty for all.
};

/// Brings the baked folder up to date with the sources, telling `log` of progress and of each fault.
/// Returns whether there was none.
bool bakeAssets(const BakeOptions& options, std::ostream& log);

}  // namespace velko::bake
