#pragma once

#include <filesystem>

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace velko::bake {

/// The integrated loudness of every finished effect and voice, and of music, a little under them, in LUFS.
constexpr double EFFECT_LOUDNESS = -18;
constexpr double MUSIC_LOUDNESS = -21;

/// No finished sound rises above this between its samples, in dBTP, also once it has been encoded.
constexpr double TRUE_PEAK_CEILING = -1;

/// The finished sound of a score: mono for an effect and stereo for music, at the loudness of its kind, with
/// neither silence nor a click at its ends. A loop's end runs on into its beginning.
/// Several threads may call it at once.
Audio render(const Score& score);

/// Writes a finished sound as Ogg Vorbis. Where the encoding has raised a peak above the ceiling, the file is
/// written again, softer by as much.
void writeMastered(const Audio& audio, const std::filesystem::path& file);

}  // namespace velko::bake
