#pragma once

#include "bake/Job.h"

namespace velko::bake {

/// A job that writes a file of the given content.
Job textJob(const Folder& folder, const std::string& name, const std::string& content);

/// Jobs that copy a folder's data files, XML and JSON only if they are well formed.
Jobs dataJobs(const Folder& folder);

/// The standard normal distribution for z from 0.00 to 4.09: a line for each tenth, a column for each
/// hundredth.
std::string normalTable();

}  // namespace velko::bake
