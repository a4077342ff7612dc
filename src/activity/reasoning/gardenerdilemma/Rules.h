#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Color.h"
#include "engine/Random.h"

namespace velko::gardenerdilemma {

// Sides of a relation rule, and of the seed planted in advance.
inline constexpr int LEFT = -1;
inline constexpr int RIGHT = 1;
inline constexpr int NEXT = 0;

inline constexpr int NO_LEVELS = 8;
/// Seed kinds, one picture each, named "item_" and the key.
inline constexpr int NO_SEEDS = 9;

/// One seed kind, by its place among the pictures sorted by name (its seed index).
struct SeedKind {
    std::string_view key;
    /// What the rules call it; the rules are written in Korean in every language.
    std::string_view name;
    /// The ground of its bag.
    Color color;
};

inline constexpr std::array<SeedKind, NO_SEEDS> SEEDS{{
    {"apple", "사과", 0xFDC788},
    {"broccoli", "브로콜리", 0xABD7AA},
    {"carrot", "당근", 0xF8A78B},
    {"cherry", "버찌", 0xFFDEAC},
    {"grapes", "포도", 0xEBED99},
    {"lemon", "레몬", 0xB4EAE8},
    {"pear", "서양배", 0xFFF68C},
    {"radish", "무", 0xEBB9D6},
    {"watermelon", "수박", 0xF599A0},
}};

/// The picture of a seed kind.
std::string seedPicture(int seed);

/// A seed left of, right of or next to another: anywhere on that side, or in a neighbouring holder.
struct Relation {
    int a, b;
    int direction;
};

/// A seed that must stand, or must not stand, in one holder (counted from 0).
struct Position {
    int c, p;
    bool designated;
};

/// The if-then rule of levels 4 to 8, on the seeds A to D; `side` is where A was planted (`LEFT` or
/// `RIGHT`).
struct Conditional {
    int a, b, c, d;
    int side;
};

using Criterion = std::variant<Relation, Position, Conditional>;

/// A level's puzzle: the seeds that become bags, and the rules that the full row must keep.
struct Problem {
    int level = 1;
    std::vector<int> candidates;
    std::vector<Criterion> criteria;
    /// From level 4: the seed planted in advance and its holder.
    std::optional<int> planted;
    int plantedHolder = 0;

    int holders() const { return level <= 2 ? 3 : 4; }
};

/// Draws a level's puzzle from `NO_SEEDS` kinds, none twice.
Problem createProblem(int level, Random& random);

/// How a full row, a seed index per holder, fares: the result, and the mark of every holder that a test
/// named.
struct Verdict {
    bool right = false;
    std::vector<std::optional<bool>> marks;
};

/// Only the comparisons that the level tests decide; the rest of a sentence is never checked.
Verdict judge(const Problem& problem, const std::vector<int>& row);

// The particles that follow a Korean word, after whether its last syllable ends in a consonant. Each ends
// in a blank.
std::string getPostPosition1(std::string_view word);  ///< the topic: "는 " or "은 "
std::string getPostPosition2(std::string_view word);  ///< the subject: "가 " or "이 "
std::string getPostPosition3(std::string_view word);  ///< "or": "나 " or "이나 "

/// The rules as sentences, one for each criterion, in order.
std::vector<std::string> sentences(const Problem& problem);

/// Every row of the problem's seeds that passes, each with the planted seed in its holder: for a solver.
std::vector<std::vector<int>> solutions(const Problem& problem);

}  // namespace velko::gardenerdilemma
