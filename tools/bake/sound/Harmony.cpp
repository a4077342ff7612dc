/*
 * Turns the names of notes and chords into MIDI keys, and keys into frequencies. Both kinds of
 * name go through `takePitch`, which strips the pitch off the front and leaves the octave digit or
 * the chord's quality behind. A Chord keeps only its root and intervals; the octave comes with
 * each call to `tone` or `keys`.
 */
#include "bake/sound/Harmony.h"

#include <cctype>
#include <cmath>
#include <map>

namespace velko::bake {
namespace {

constexpr int OCTAVE = 12;
constexpr int CONCERT_A_KEY = 69;
constexpr double CONCERT_A_HERTZ = 440;
// A character's index is its semitone above C; the dots hold the places of the black keys.
constexpr std::string_view LETTER_OF_SEMITONE = "c.d.ef.g.a.b";
constexpr int F_ABOVE_C = 5;

const std::map<std::string_view, std::vector<int>> CHORD_INTERVALS = {
    {"", {0, 4, 7}},     {"m", {0, 3, 7}},     {"dim", {0, 3, 6}},    {"sus4", {0, 5, 7}},
    {"6", {0, 4, 7, 9}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};

struct Degree {
    std::size_t interval;
    int octavesUp;
};
const std::map<std::string_view, Degree> DEGREES = {{"1", {0, 0}}, {"3", {1, 0}}, {"5", {2, 0}},
                                                    {"7", {3, 0}}, {"8", {0, 1}}, {"10", {1, 1}},
                                                    {"12", {2, 1}}};

/// Takes a letter and its sharp or flat off the front of the text, and gives their semitones above C.
std::optional<int> takePitch(std::string_view& text) {
    // A dot would be found in LETTER_OF_SEMITONE and pass for a letter.
    if (text.empty() || text.front() == '.') return std::nullopt;
    const std::size_t natural = LETTER_OF_SEMITONE.find(text.front());
    if (natural == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    // Runs from -1 for "cb" to 12 for "b#", so callers must cope with both ends.
    return static_cast<int>(natural) + accidental;
}

int keyOfC(int octave) {
    return (octave + 1) * OCTAVE;
}

int placedAround(int octave, int semitone) {
    // Adding OCTAVE first keeps the -1 of "cb" from leaving a negative remainder. In octave 4, E
    // gives 60 + 4 = 64, but G gives 60 + 7 - 12 = 55.
    const int aboveC = (semitone + OCTAVE) % OCTAVE;
    return keyOfC(octave) + (aboveC < F_ABOVE_C ? aboveC : aboveC - OCTAVE);
}

}  // namespace

std::optional<int> keyOf(std::string_view note) {
    const std::optional<int> pitch = takePitch(note);
    if (!pitch || note.size() != 1 || note.front() < '0' || note.front() > '8') return std::nullopt;
    return keyOfC(note.front() - '0') + *pitch;
}

double hertzOf(int key) {
    return CONCERT_A_HERTZ * std::exp2(static_cast<double>(key - CONCERT_A_KEY) / OCTAVE);
}

bool isWhiteKey(int key) {
    return LETTER_OF_SEMITONE[key % OCTAVE] != '.';
}

Chord::Chord(const Word& name) {
    std::string text = name.text;
    text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    std::string_view quality = text;
    const std::optional<int> root = takePitch(quality);
    // A text that lowering left unchanged had no capital at its front, so "am" is rejected. `root`
    // is read right after this, which relies on `reject` not returning.
    if (text == name.text || !root || !CHORD_INTERVALS.contains(quality)) name.reject("is not a chord");
    _root = *root;
    _intervals = CHORD_INTERVALS.at(quality);
}

std::optional<int> Chord::tone(std::string_view degree, int octave) const {
    const auto found = DEGREES.find(degree);
    if (found == DEGREES.end()) return std::nullopt;
    const auto [interval, octavesUp] = found->second;
    // A triad has no seventh; its octave stands in, so that one figure suits every chord.
    const int semitones = interval < _intervals.size() ? _intervals[interval] : OCTAVE;
    return placedAround(octave + octavesUp, _root) + semitones;
}

std::vector<int> Chord::keys(int octave) const {
    std::vector<int> keys;
    // Each tone is folded by itself, so C in octave 4 gives 60, 64 and 55, with the fifth below
    // the root.
    for (const int interval : _intervals) keys.push_back(placedAround(octave, _root + interval));
    return keys;
}

}  // namespace velko::bake
