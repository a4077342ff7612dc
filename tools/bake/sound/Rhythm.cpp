/*
 * Flattens repeats and named patterns into a plain run of words, then gives those that sound a
 * start, a length and a velocity. expand has to come first, because Timer would take `(` or
 * `$name` for a word that sounds. Timer carries the velocity and whether something is sounding
 * from word to word, so a run must be timed in order and by one Timer.
 */
#include "bake/sound/Rhythm.h"

#include <algorithm>

namespace velko::bake {
namespace {

using WordIterator = std::span<const Word>::iterator;

constexpr double MOST_REPEATS = 999;
const std::map<std::string, int> DYNAMICS = {{"pp", 45}, {"p", 60},  {"mp", 74},
                                             {"mf", 88}, {"f", 102}, {"ff", 116}};

/// The word that closes the bracket at `open`.
WordIterator closing(WordIterator open, WordIterator end) {
    // Only the first letter of a closer is compared, because a round one carries its count, as in
    // `)x2`. Nested brackets of the same kind raise the depth: `( a ( b )x2 )x3` goes 1, 2, 1, 0.
    const char closer = open->text == "(" ? ')' : ']';
    int depth = 0;
    for (auto word = open; word != end; ++word) {
        if (word->text == open->text) ++depth;
        if (word->text.front() == closer && --depth == 0) return word;
    }
    open->reject("is never closed");
}

int repeatsOf(const Word& closer) {
    const Words parts = closer.split("x");
    if (parts.size() != 2) closer.reject("needs a count, as in ( ... )x2");
    return static_cast<int>(parts.back().number(1, MOST_REPEATS));
}

/// Splits words into single ones and whole `[ ]` groups.
std::vector<std::span<const Word>> itemsOf(std::span<const Word> words) {
    std::vector<std::span<const Word>> items;
    for (auto word = words.begin(); word != words.end();) {
        const auto end = (word->text == "[" ? closing(word, words.end()) : word) + 1;
        items.emplace_back(word, end);
        word = end;
    }
    return items;
}

bool takesTime(std::span<const Word> item) {
    return !DYNAMICS.contains(item.front().text);
}

class Timer {
public:
    Rhythm time(const Words& words, int stepsInBar) {
        for (const auto item : itemsOf(words)) {
            if (item.front().text == "|") {
                checkBarLine(item.front(), stepsInBar);
                continue;
            }
            place(item, _rhythm.steps, 1);
            if (takesTime(item)) ++_rhythm.steps;
        }
        return _rhythm;
    }

private:
    // With 4 steps in a bar, a bar line after 6 steps leaves 6 % 4 = 2 and is reported after beat
    // 2 of bar 2.
    void checkBarLine(const Word& barLine, int stepsInBar) const {
        if (const int extra = _rhythm.steps % stepsInBar) {
            barLine.reject("falls after beat " + std::to_string(extra) + " of bar " +
                           std::to_string(_rhythm.steps / stepsInBar + 1));
        }
    }

    void place(std::span<const Word> item, double start, double length) {
        const Word& word = item.front();
        if (word.text == "[") {
            share(item.subspan(1, item.size() - 2), start, length);
        } else if (!takesTime(item)) {
            _velocity = DYNAMICS.at(word.text);
        } else if (word.text == "-") {
            // After a rest, or before anything has sounded, a hold only prolongs the silence. The
            // check also keeps back() off an empty list.
            if (_sounding) _rhythm.words.back().length += length;
        } else {
            _sounding = word.text != ".";
            if (_sounding) _rhythm.words.push_back({word, start, length, _velocity});
        }
    }

    // In `[ a b [ c d ] ]` of length 1, a and b last 1/3 each and c and d 1/6 each. A hold takes a
    // share too, so `a [ - b ]` makes a last 1.5 steps.
    void share(std::span<const Word> words, double start, double length) {
        const auto items = itemsOf(words);
        // A group with nothing but dynamics has no shares; the 1 prevents a division by zero.
        const auto shares = std::max<std::ptrdiff_t>(1, std::ranges::count_if(items, takesTime));
        const double each = length / static_cast<double>(shares);
        for (const auto item : items) {
            place(item, start, each);
            if (takesTime(item)) start += each;
        }
    }

    Rhythm _rhythm;
    int _velocity = DYNAMICS.at("mf");
    bool _sounding = false;
};

}  // namespace

Words expand(std::span<const Word> words, const Patterns& patterns) {
    Words result;
    const auto append = [&result](const Words& more) {
        result.insert(result.end(), more.begin(), more.end());
    };
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (word->text == "(") {
            const auto closer = closing(word, words.end());
            const Words inner = expand({word + 1, closer}, patterns);
            for (int repeats = repeatsOf(*closer); repeats > 0; --repeats) append(inner);
            word = closer;
        } else if (word->text.starts_with('$')) {
            const auto pattern = patterns.find(word->text.substr(1));
            if (pattern == patterns.end()) word->reject("has no `let` above it");
            // Appended without another expansion, so the patterns passed in must already be
            // written out.
            append(pattern->second);
        } else {
            result.push_back(*word);
        }
    }
    return result;
}

Rhythm rhythmOf(const Words& words, int stepsInBar) {
    return Timer().time(words, stepsInBar);
}

}  // namespace velko::bake
