#pragma once

#include <optional>

#include "bake/sound/Word.h"

namespace velko::bake {

/// The MIDI key of a note such as "c4" (60), "f#5" or "bb3"; nothing for any other text.
std::optional<int> keyOf(std::string_view note);

double hertzOf(int key);

bool isWhiteKey(int key);

/// A chord such as "C", "F#m" or "Bb7". Its root is placed between the F below an octave's C and the E above,
/// which keeps an accompaniment from leaping about.
class Chord {
public:
    explicit Chord(const Word& name);

    /// The key of tone "1", "3", "5", "7", "8", "10" or "12" above the root; nothing for any other text.
    std::optional<int> tone(std::string_view degree, int octave) const;

    /// All its tones, each placed as the root is.
    std::vector<int> keys(int octave) const;

private:
    int _root = 0;
    std::vector<int> _intervals;
};

}  // namespace velko::bake
