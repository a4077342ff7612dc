#pragma once

#include "bake/Job.h"

namespace velko::bake {

/// One job for each sound of a folder (those of its scores, its voice-overs and its own Ogg files), and one
/// for sounds.xml, which gives their lengths. None if the folder has no sound.
Jobs soundJobs(const Folder& folder);

}  // namespace velko::bake
