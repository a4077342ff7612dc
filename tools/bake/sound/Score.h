#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velko::bake {

/// A preset of the General MIDI sound font.
struct Instrument {
    int bank = 0;
    int program = 0;
};

struct Note {
    static constexpr int WIDEST_SLIDE = 24;

    double start = 0;   ///< seconds
    double length = 0;  ///< seconds
    int key = 0;        ///< MIDI key; 60 is middle C
    int velocity = 0;   ///< 1 to 127
    int slide = 0;      ///< semitones that the pitch glides while the note lasts
};

/// What one instrument plays.
struct Voice {
    Instrument instrument;
    double volume = 1;  ///< amplitude beside the sound's other voices
    double pan = 0;     ///< from -1, left, to 1, right
    std::vector<Note> notes;
};

/// A synthesised tone or band of noise that glides through frequencies.
struct Sweep {
    enum class Wave { sine, triangle, square, noise };
    enum class Envelope { pluck, hit, swell, hold };
    /// What the frequencies are to a noise: the middle of its band, or the edge above or below which it
    /// sounds.
    enum class Band { band, low, high };

    Wave wave = Wave::sine;
    Envelope envelope = Envelope::pluck;
    Band band = Band::band;
    std::vector<double> hertz;  ///< passed at even intervals
    double start = 0;           ///< seconds
    double length = 0;          ///< seconds
    double volume = 1;
    double sharpness = 1;  ///< of the noise's band, 0.5 a hiss and 20 a whistle, or the ring at its edge
    double vibrato = 0;    ///< semitones up and down
    double tremolo = 0;    ///< share of the amplitude that pulses
    double rate = 0;       ///< of vibrato and tremolo, per second
};

struct Speech {
    enum class Language { english, korean };

    Language language = Language::english;
    std::string text;
};

/// Everything that makes one sound. The notation is described in docs/making-content.md.
struct Score {
    enum class Kind { effect, music };

    std::string name;
    int line = 0;        ///< where it begins in its source file
    std::string source;  ///< its words; the sound needs baking again when they change

    Kind kind = Kind::effect;
    bool loop = false;
    std::optional<double> length;  ///< seconds; a loop always has one
    double reverb = 0;             ///< 0 to 1
    double softer = 0;             ///< decibels below the common level of its kind

    std::vector<Voice> voices;
    std::vector<Sweep> sweeps;
    std::optional<Speech> speech;
};

}  // namespace velko::bake
