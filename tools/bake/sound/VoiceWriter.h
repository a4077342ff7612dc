#pragma once

#include "bake/sound/Harmony.h"
#include "bake/sound/Options.h"
#include "bake/sound/Rhythm.h"
#include "bake/sound/Score.h"

namespace velko::bake {

/// What all voices of a sound keep to.
struct Lead {
    double tempo = 120;  ///< beats a minute
    int meter = 4;       ///< beats in a bar
    Rhythm chords;       ///< one step is a bar

    double secondsOf(double beats) const { return beats * 60 / tempo; }
};

/// Turns the words of one instrument's line into its notes.
class VoiceWriter {
public:
    VoiceWriter(Instrument instrument, Options options, const Lead& lead);

    void write(const Words& words);

    const Voice& voice() const { return _voice; }

    /// Where the line ends, in seconds, counting its last rests.
    double end() const { return _lead.secondsOf(_beat); }

private:
    void writeWord(const TimedWord& timed);
    void writeRun(const Words& ends, Note whole);
    void writeSlide(const Words& ends, Note note);
    void add(const Word& word, Note note);
    std::vector<int> keysOf(const Word& word, double beat) const;
    Chord chordAt(const Word& word, double beat) const;

    const Lead& _lead;
    Voice _voice;
    int _octave;
    int _transpose;
    double _gate;
    double _beat;
};

}  // namespace velko::bake
