#pragma once

#include "bake/sound/Audio.h"

namespace velko::bake {

/// How loud a sound is heard, by the K-weighted and gated measure of broadcasting, and how high its waveform
/// rises between the samples once it has been turned back into a continuous signal.
struct Loudness {
    double integrated = 0;  ///< LUFS; minus infinity for silence
    double truePeak = 0;    ///< dBTP, decibels of full scale

    /// A sound shorter than the gating block of 400 ms is measured over its own length, as one block.
    static Loudness of(const Audio& audio);
};

/// The size of the waveform around each sample: the largest of the sample and the points between it and the
/// next, found by interpolating at four times the rate, on any channel. Where `wraps`, the sound is a loop
/// and its end runs on into its beginning.
Samples truePeaksOf(const Audio& audio, bool wraps);

double decibelsOf(double gain);
double gainOf(double decibels);

}  // namespace velko::bake
