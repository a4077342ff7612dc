/*
 * Turns the words of a line into notes with a start, length, key and stress. A word is a run, a
 * slide or a set of parts joined by plus signs, and in each case its notes pass through one last
 * step that transposes them, scales their length and checks their key. The current beat moves on
 * only after a whole line, so lines must be written in playing order. Tempo, meter and chords come
 * from a lead held by reference, which must outlive the writer.
 */
#include "bake/sound/VoiceWriter.h"

#include <cmath>

#include "bake/sound/Instruments.h"

namespace velko::bake {
namespace {

constexpr int HIGHEST_KEY = 127;
constexpr int DOWNBEAT_STRESS = 6;
constexpr int OFFBEAT_STRESS = -7;
constexpr double ROUNDING = 1e-6;

/// A player leans on the first beat of a bar and lightens what falls between beats.
int stressAt(double beat, int meter) {
    // The remainder is taken to the nearest multiple, so a beat just short of a bar line counts
    // too. In a meter of 4, beat 8 gives 6, beat 5 gives 0 and beat 5.5 gives -7.
    if (std::abs(std::remainder(beat, meter)) < ROUNDING) return DOWNBEAT_STRESS;
    return std::abs(std::remainder(beat, 1)) < ROUNDING ? 0 : OFFBEAT_STRESS;
}

std::pair<int, int> keysAtBothEnds(const Words& ends) {
    for (const Word& end : ends) {
        if (!keyOf(end.text)) end.reject("is not a note");
    }
    return {*keyOf(ends.front().text), *keyOf(ends.back().text)};
}

}  // namespace

VoiceWriter::VoiceWriter(Instrument instrument, Options options, const Lead& lead)
    : _lead(lead),
      _voice{.instrument = instrument,
             .volume = options.number("volume", {.usual = 1, .highest = 4}),
             .pan = options.number("pan", {.lowest = -1, .highest = 1})},
      _octave(static_cast<int>(options.number("octave", {.usual = 4, .lowest = 1, .highest = 7}))),
      _transpose(static_cast<int>(options.number("transpose", {.lowest = -36, .highest = 36}))),
      _gate(options.number("gate", {.usual = 0.95, .lowest = 0.05, .highest = 50})),
      _beat((options.number("bar", {.usual = 1, .lowest = 1, .highest = 999}) - 1) * lead.meter) {
    options.rejectTheRest();
}

void VoiceWriter::write(const Words& words) {
    const Rhythm rhythm = rhythmOf(words, _lead.meter);
    for (const TimedWord& timed : rhythm.words) writeWord(timed);
    _beat += rhythm.steps;
}

void VoiceWriter::writeWord(const TimedWord& timed) {
    const double beat = _beat + timed.start;
    Note note{.start = _lead.secondsOf(beat),
              .length = _lead.secondsOf(timed.length),
              .velocity = timed.velocity + stressAt(beat, _lead.meter)};
    if (const Words ends = timed.word.split(".."); ends.size() == 2) return writeRun(ends, note);
    if (const Words ends = timed.word.split(">"); ends.size() == 2) return writeSlide(ends, note);
    for (const Word& part : timed.word.split("+")) {
        for (const int key : keysOf(part, beat)) {
            note.key = key;
            add(part, note);
        }
    }
}

void VoiceWriter::writeRun(const Words& ends, Note whole) {
    const auto [first, last] = keysAtBothEnds(ends);
    std::vector<int> keys;
    // The first key is kept even if it is black, and only white ones follow up to the last: 61 to
    // 64 gives 61, 62 and 64. Equal ends skip the loop and leave one key.
    for (int key = first; key != last; key += first < last ? 1 : -1) {
        if (key == first || isWhiteKey(key)) keys.push_back(key);
    }
    keys.push_back(last);

    Note note = whole;
    note.length /= static_cast<double>(keys.size());
    for (const int key : keys) {
        note.key = key;
        add(ends.front(), note);
        // Steps by the full length, since add() applies the gate only to its own copy.
        note.start += note.length;
    }
}

void VoiceWriter::writeSlide(const Words& ends, Note note) {
    const auto [first, last] = keysAtBothEnds(ends);
    note.key = first;
    note.slide = last - first;
    if (std::abs(note.slide) > Note::WIDEST_SLIDE) ends.back().reject("is too far to slide");
    add(ends.front(), note);
}

void VoiceWriter::add(const Word& word, Note note) {
    note.key += _transpose;
    // A gate above 1 lets a note sound on into those after it.
    note.length *= _gate;
    if (note.key < 0 || note.key > HIGHEST_KEY) word.reject("is transposed off the keyboard");
    _voice.notes.push_back(note);
}

std::vector<int> VoiceWriter::keysOf(const Word& word, double beat) const {
    if (_voice.instrument.bank == DRUM_BANK) {
        if (const auto key = drumNamed(word.text)) return {*key};
        word.reject("is not a drum");
    }
    if (const auto key = keyOf(word.text)) return {*key};
    if (word.text == "*") return chordAt(word, beat).keys(_octave);
    if (word.text.find_first_of("123456789") == 0) {
        if (const auto key = chordAt(word, beat).tone(word.text, _octave)) return {*key};
    }
    word.reject("is not a note");
}

Chord VoiceWriter::chordAt(const Word& word, double beat) const {
    // Chords are timed in bars from zero. The small addition keeps a beat that rounding left just
    // under a bar line in the new bar.
    const double bar = beat / _lead.meter + ROUNDING;
    for (const TimedWord& chord : _lead.chords.words) {
        if (bar >= chord.start && bar < chord.start + chord.length) return Chord(chord.word);
    }
    word.reject("needs a chord, and bar " + std::to_string(static_cast<int>(bar) + 1) + " has none");
}

}  // namespace velko::bake
