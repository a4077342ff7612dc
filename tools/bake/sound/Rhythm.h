#pragma once

#include <map>
#include <span>

#include "bake/sound/Word.h"

namespace velko::bake {

/// Named runs of words, which `$name` stands for.
using Patterns = std::map<std::string, Words>;

/// Writes out `$name` and `( ... )x4`.
Words expand(std::span<const Word> words, const Patterns& patterns);

/// A word that sounds, and when. Times are counted in steps.
struct TimedWord {
    Word word;
    double start = 0;
    double length = 0;
    int velocity = 0;
};

struct Rhythm {
    std::vector<TimedWord> words;
    int steps = 0;  ///< rests included
};

/// Gives each word one step, which the words in `[ ]` share. `-` holds the word before it, `.` rests, and
/// `pp` to `ff` set the velocity. Every `|` must follow a whole number of bars.
Rhythm rhythmOf(const Words& words, int stepsInBar);

}  // namespace velko::bake
