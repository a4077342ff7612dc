#pragma once

#include <filesystem>

#include "bake/sound/Audio.h"

namespace velko::bake {

/// Writes Ogg Vorbis. Throws if the file cannot be written.
void writeOgg(const Audio& audio, const std::filesystem::path& file);

/// Reads a sound file back. Throws if it is not one, or not at the rate that the baker writes.
Audio readOgg(const std::filesystem::path& file);

/// How long a sound file plays. Throws if it is not one.
double secondsOfOgg(const std::filesystem::path& file);

}  // namespace velko::bake
