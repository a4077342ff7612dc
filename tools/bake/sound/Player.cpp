/*
 * Turns a voice into stereo samples in two passes. The first files pitch bends, note-ons and
 * note-offs in a multimap keyed by sample position; the second walks that map, rendering the audio
 * up to an event before the synthesizer receives it. rehearse must therefore come before play, as
 * it selects the instrument and fills the map. Each call of perform builds a synthesizer of its
 * own, and the calls share no more than the lock around setting one up.
 */
#include "bake/sound/Player.h"

#include <fluidsynth.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace velko::bake {
namespace {

constexpr char SOUND_FONT[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double RING_OUT_SECONDS = 3;

constexpr int CHANNEL = 0;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr int CONTROL_CENTRE = 64;
constexpr int CONTROL_TOP = 127;
constexpr int BEND_CENTRE = 8192;
constexpr double BEND_STEP_SECONDS = 0.003;

class Player {
public:
    Player() {
        fluid_settings_t* const settings = _settings.get();
        fluid_settings_setnum(settings, "synth.sample-rate", SAMPLE_RATE);
        // Unpacking every sample of the font takes many seconds; this unpacks only the chosen instrument.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.8);

        // The first synthesizer sets up tables that all share, without a lock of its own.
        static std::mutex setUp;
        // Held until the constructor ends, so loading the font falls under it too.
        const std::lock_guard lock(setUp);
        _synth.reset(new_fluid_synth(settings));
        if (_synth) _font = fluid_synth_sfload(_synth.get(), SOUND_FONT, 0);
        // _font starts as FLUID_FAILED, so this also catches a synthesizer that could not be
        // created.
        if (_font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + SOUND_FONT);
    }

    void rehearse(const Voice& voice, double reverb) {
        fluid_synth_t* const synth = _synth.get();
        const auto [bank, program] = voice.instrument;
        if (fluid_synth_program_select(synth, CHANNEL, _font, bank, program) == FLUID_FAILED) {
            throw std::runtime_error("the sound font lacks program " + std::to_string(program));
        }
        // Pan -1 gives 64 - 63 = 1, 0 gives 64 and 1 gives 127.
        fluid_synth_cc(synth, CHANNEL, PAN_CONTROL,
                       CONTROL_CENTRE + static_cast<int>(voice.pan * (CONTROL_TOP - CONTROL_CENTRE)));
        fluid_synth_cc(synth, CHANNEL, REVERB_CONTROL, static_cast<int>(reverb * CONTROL_TOP));
        // Must match the divisor in bend, or slides would reach the wrong pitch.
        fluid_synth_pitch_wheel_sens(synth, CHANNEL, Note::WIDEST_SLIDE);
        for (const Note& note : voice.notes) schedule(note);
    }

    Audio play() {
        Audio audio{.channels = {Samples(), Samples()}};
        // Events at one position run in the order they were filed, since a multimap keeps equal
        // keys so. Thus the wheel is set before its note starts.
        for (const auto& [position, event] : _events) {
            renderUpTo(position, audio);
            event(_synth.get());
        }
        renderUpTo(audio.length() + samplesIn(RING_OUT_SECONDS), audio);
        return audio;
    }

private:
    using Event = std::function<void(fluid_synth_t*)>;

    void schedule(const Note& note) {
        // The wheel acts on the whole channel, so a slide before this note would otherwise leave
        // it out of tune.
        bend(note.start, 0);
        for (double time = 0; note.slide != 0 && time < note.length; time += BEND_STEP_SECONDS) {
            bend(note.start + time, note.slide * time / note.length);
        }
        _events.emplace(samplesIn(note.start),
                        [=](auto* synth) { fluid_synth_noteon(synth, CHANNEL, note.key, note.velocity); });
        _events.emplace(samplesIn(note.start + note.length),
                        [=](auto* synth) { fluid_synth_noteoff(synth, CHANNEL, note.key); });
    }

    void bend(double seconds, double semitones) {
        // Scaling by 8191 keeps the widest slide up at 16383, the top of the wheel's 14 bits. Six
        // semitones give 8192 + 2047 = 10239.
        const int wheel = BEND_CENTRE + static_cast<int>(semitones / Note::WIDEST_SLIDE * (BEND_CENTRE - 1));
        _events.emplace(samplesIn(seconds),
                        [=](auto* synth) { fluid_synth_pitch_bend(synth, CHANNEL, wheel); });
    }

    // Positions must not go down, which the order of the map ensures. Two events at one position
    // make the second call ask for zero frames.
    void renderUpTo(std::size_t position, Audio& audio) {
        const auto done = static_cast<int>(audio.length());
        audio.resize(position);
        fluid_synth_write_float(_synth.get(), static_cast<int>(position) - done,
                                audio.channels.front().data(), done, 1, audio.channels.back().data(), done,
                                1);
    }

    // Declared before _synth so that it is destroyed after it; FluidSynth needs the settings to
    // outlive the synthesizer.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth{nullptr, delete_fluid_synth};
    int _font = FLUID_FAILED;
    std::multimap<std::size_t, Event> _events;
};

}  // namespace

Audio perform(const Voice& voice, double reverb) {
    Player player;
    player.rehearse(voice, reverb);
    return player.play();
}

}  // namespace velko::bake
