#pragma once

#include "bake/Job.h"
#include "bake/picture/Library.h"

namespace velko::bake {

/// One job for each sheet of a folder, which bakes it into an atlas.
Jobs sheetJobs(const Folder& folder, const Library& library, double pixelsPerUnit);

/// The job that gathers the games' card pictures into an atlas of `main`, as "screenshot_" + game number.
Job cardJob(const Folder& main, const std::map<int, Folder>& games);

/// The PNG files of a source folder that stand in for the pictures of their names.
std::vector<fs::path> replacementsIn(const fs::path& folder);

}  // namespace velko::bake
