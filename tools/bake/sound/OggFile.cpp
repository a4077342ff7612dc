/*
 * Writes and reads sound files through libsndfile, which wants the channels interleaved where
 * Audio keeps them apart, so both directions reorder the samples. The handles close their files on
 * leaving scope, so a file is finished once `writeOgg` returns and can be read back at once.
 * Failures are thrown as runtime errors.
 */
#include "bake/sound/OggFile.h"

#include <sndfile.hh>

#include <algorithm>
#include <stdexcept>

namespace velko::bake {
namespace {

constexpr double VORBIS_QUALITY = 0.4;

/// The Vorbis encoder copies all that it is given at once to the stack.
constexpr std::size_t FRAMES_AT_ONCE = 4096;

}  // namespace

void writeOgg(const Audio& audio, const std::filesystem::path& file) {
    SndfileHandle ogg(file.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS,
                      static_cast<int>(audio.channels.size()), SAMPLE_RATE);
    const auto check = [&](bool succeeded) {
        if (!succeeded) throw std::runtime_error("cannot write " + file.string());
    };
    check(ogg.rawHandle() != nullptr);
    double quality = VORBIS_QUALITY;
    // Has to come before the first write, which sets up the encoder.
    ogg.command(SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    for (std::size_t begin = 0; begin < audio.length(); begin += FRAMES_AT_ONCE) {
        Samples interleaved;
        for (std::size_t i = begin; i < std::min(begin + FRAMES_AT_ONCE, audio.length()); ++i) {
            for (const Samples& channel : audio.channels) interleaved.push_back(channel[i]);
        }
        // `write` counts single samples, so a full stereo batch gives 8192. A smaller count means
        // that the write failed partway.
        check(ogg.write(interleaved.data(), std::ssize(interleaved)) == std::ssize(interleaved));
    }
}

Audio readOgg(const std::filesystem::path& file) {
    SndfileHandle ogg(file.string());
    if (ogg.rawHandle() == nullptr || ogg.channels() < 1)
        throw std::runtime_error("this is not a sound file");
    if (ogg.samplerate() != SAMPLE_RATE) throw std::runtime_error("this sound is not at 44100 Hz");
    const auto channels = static_cast<std::size_t>(ogg.channels());
    Samples interleaved(static_cast<std::size_t>(ogg.frames()) * channels);
    // `readf` returns the frames it really read; cutting to them keeps a short read from ending in
    // made-up silence.
    interleaved.resize(static_cast<std::size_t>(ogg.readf(interleaved.data(), ogg.frames())) * channels);

    Audio audio{.channels = std::vector(channels, Samples(interleaved.size() / channels))};
    // In stereo, `i` = 5 goes to channel 1, frame 2.
    for (std::size_t i = 0; i < interleaved.size(); ++i)
        audio.channels[i % channels][i / channels] = interleaved[i];
    return audio;
}

double secondsOfOgg(const std::filesystem::path& file) {
    SndfileHandle ogg(file.string());
    if (ogg.rawHandle() == nullptr) throw std::runtime_error("this is not a sound file");
    // Divides by the file's own rate, so unlike `readOgg` this accepts any.
    return static_cast<double>(ogg.frames()) / ogg.samplerate();
}

}  // namespace velko::bake
