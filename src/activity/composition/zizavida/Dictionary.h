#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "activity/common/Words.h"
#include "app/util/Strings.h"
#include "engine/Random.h"

namespace velko::zizavida {

/// The list that both deals the falling words and judges what the player spells: one word a line, shuffled.
/// Title, tutorial, play and replays take their words from it in turn, so every word comes once before any
/// comes again.
class Dictionary {
public:
    static constexpr int MIN_WORDS_LENGTH = 2;

    /// Reads the game's "dictionary". Blanks are no part of a word; shorter lines are dropped.
    static Dictionary parse(const std::string& text, Random& random);

    /// The list of the running activity, read at first use.
    static Dictionary& ofActivity();

    bool contains(const std::string& word) const { return _all.contains(word); }
    const std::unordered_set<std::string>& all() const { return _all; }
    const std::string& next() { return _ring.next(); }
    std::size_t size() const { return _ring.size(); }

private:
    std::unordered_set<std::string> _all;
    Ring<std::string> _ring;
};

}  // namespace velko::zizavida
