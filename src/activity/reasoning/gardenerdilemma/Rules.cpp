/*
 * Draws a row-of-seeds puzzle, writes its rules as Korean sentences and judges finished rows.
 * createProblem fixes the seeds and the criteria; sentences and judge then walk the same criteria
 * list, one for the text and one for the test, so a change to a rule must be made in both.
 * Everything passes seeds as indices into SEEDS and holders counted from 0. solutions tries each
 * arrangement through judge, so it agrees with the verdict by construction.
 */
#include "Rules.h"

#include <algorithm>
#include <cmath>

namespace velko::gardenerdilemma {
namespace {

// Unicode orders the precomposed syllables so that the final consonant varies fastest: each run of
// 28 codes shares its beginning, and the first of the run has no final consonant.
constexpr char32_t HANGUL_START_CODE = 0xAC00;
constexpr int FINAL_CONSONANTS = 28;

// One draw split into 30% left, 30% right and 40% next to.
int drawDirection(Random& random) {
    const double r = random.uniform();
    return r < 0.3 ? LEFT : r < 0.6 ? RIGHT : NEXT;
}

/// The last character of a UTF-8 text.
char32_t lastCharacter(std::string_view word) {
    // Steps back over the continuation bytes (10xxxxxx), which leaves start just past the lead
    // byte; an empty text ends at 0.
    std::size_t start = word.size();
    while (start > 0 && (static_cast<unsigned char>(word[start - 1]) & 0xC0) == 0x80) --start;
    if (start == 0) return 0;
    --start;
    const auto lead = static_cast<unsigned char>(word[start]);
    // The lead byte tells the length, and the mask keeps its payload bits: for three bytes 0x7F >>
    // 3 is 0x0F. Each later byte adds six bits.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = start + 1; i < word.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(word[i]) & 0x3F);
    return code;
}

bool endsInConsonant(std::string_view word) {
    // Signed, because a character below the first syllable gives a negative difference. 무 is
    // 0xBB34, 3892 past the start and 139 * 28 exactly, so it ends in a vowel; 근 is 508 past it,
    // remainder 4, so it ends in a consonant. This holds for words that end in a Hangul syllable,
    // as the names in SEEDS do.
    const auto code = static_cast<long>(lastCharacter(word)) - static_cast<long>(HANGUL_START_CODE);
    return code % FINAL_CONSONANTS != 0;
}

std::string name(int seed) {
    return std::string(SEEDS.at(seed).name);
}

std::string topic(int seed) {
    return name(seed) + getPostPosition1(name(seed));
}

std::string sentence(const Relation& rule) {
    const std::string_view tail = rule.direction == LEFT    ? "의 왼쪽에 있어야 한다."
                                  : rule.direction == RIGHT ? "의 오른쪽에 있어야 한다."
                                                            : "의 옆에 있어야 한다.";
    return topic(rule.a) + name(rule.b) + std::string(tail);
}

std::string sentence(const Position& rule) {
    // Holders count from 0 in the rule but from 1 in the text.
    return topic(rule.c) + std::to_string(rule.p + 1) +
           (rule.designated ? "번째 위치에 있어야 한다." : "번째 위치에 있어선 안된다.");
}

std::string subject(int seed) {
    return name(seed) + getPostPosition2(name(seed));
}

std::string sentence(const Conditional& rule, int level) {
    const bool left = rule.side == LEFT;
    const auto [a, b, c, d, side] = rule;
    // The side turns the whole sentence round: with A planted at the left end the condition is "A
    // left of B", and C must then stand right of B.
    if (level == 4) {
        return "만약 " + subject(a) + name(b) + (left ? "의 왼쪽에 있다면, " : "의 오른쪽에 있다면, ") +
               topic(c) + name(b) + (left ? "의 오른쪽에 있어야 한다." : "의 왼쪽에 있어야 한다.");
    }
    if (level == 5) {
        return "만약 " + name(a) + getPostPosition3(name(a)) + subject(b) +
               (left ? "3번째 위치에 있다면, " : "2번째 위치에 있다면, ") + topic(c) +
               (left ? "반드시 4번 위치에 있어야 한다. " : "반드시 1번 위치에 있어야 한다. ") + "\n" +
               topic(a) + name(c) + (left ? "의 오른쪽에 있어야 한다." : "의 왼쪽에 있어야 한다.");
    }
    return "만약 " + subject(a) + name(b) + (left ? "의 왼쪽에 있다면, " : "의 오른쪽에 있다면, ") +
           topic(a) + name(c) + (left ? "의 왼쪽에 있어야 한다." : "의 오른쪽에 있어야 한다.") + "\n" +
           topic(c) + name(d) + (left ? "의 오른쪽에 있어야 한다." : "의 왼쪽에 있어야 한다.");
}

// The argument `at` maps a seed index to its holder, the inverse of a row.
bool passes(const Relation& rule, const std::vector<int>& at) {
    const int a = at[rule.a], b = at[rule.b];
    return rule.direction == LEFT ? a < b : rule.direction == RIGHT ? a > b : std::abs(a - b) == 1;
}

}  // namespace

std::string seedPicture(int seed) {
    return "item_" + std::string(SEEDS.at(seed).key);
}

std::string getPostPosition1(std::string_view word) {
    return endsInConsonant(word) ? "은 " : "는 ";
}

std::string getPostPosition2(std::string_view word) {
    return endsInConsonant(word) ? "이 " : "가 ";
}

std::string getPostPosition3(std::string_view word) {
    return endsInConsonant(word) ? "이나 " : "나 ";
}

Problem createProblem(int level, Random& random) {
    Problem problem{.level = level};
    std::vector<int> pool = random.shuffledIndices(NO_SEEDS);
    // The same count as Problem::holders(). The indices come from one shuffle, so no seed appears
    // twice.
    pool.resize(level <= 2 ? 3 : 4);
    problem.candidates = pool;
    const int a = pool[0], b = pool[1], c = pool[2];
    if (level == 1) {
        problem.criteria.push_back(Relation{a, b, drawDirection(random)});
    } else if (level == 2) {
        const int direction = drawDirection(random);
        problem.criteria.push_back(Relation{a, b, direction});
        const bool designated = random.uniform() < 0.5;
        // Two neighbours among three holders leave the third seed an end, so p is 0 or 2 here; the
        // middle could never be required. Otherwise p is 0, 1 or 2 with chances of 1/4, 1/2 and
        // 1/4, as 0.2 gives floor(0.9) = 0 and 0.8 gives floor(2.1) = 2.
        const int p = direction == NEXT ? 2 * static_cast<int>(std::lround(random.uniform()))
                                        : static_cast<int>(std::floor(random.uniform() * 2 + 0.5));
        problem.criteria.push_back(Position{c, p, designated});
    } else if (level == 3) {
        problem.criteria.push_back(Relation{a, b, drawDirection(random)});
        problem.criteria.push_back(Relation{c, pool[3], drawDirection(random)});
    } else {
        // The parity of the planted seed's index picks the side, with no further draw: seed 4 goes
        // right, seed 5 left.
        const int side = a % 2 == 0 ? RIGHT : LEFT;
        problem.criteria.push_back(Conditional{a, b, c, pool[3], side});
        problem.planted = a;
        // Level 4 plants at an end, so its condition about A and B is met by any row. Later levels
        // plant in holder 1 or 2, which leaves a single holder on the near side.
        problem.plantedHolder = level == 4 ? (side == LEFT ? 0 : 3) : (side == LEFT ? 1 : 2);
        // The planted seed already has its holder, so three candidates remain for the other three.
        problem.candidates.erase(problem.candidates.begin());
    }
    return problem;
}

Verdict judge(const Problem& problem, const std::vector<int>& row) {
    Verdict verdict{.right = true, .marks = std::vector<std::optional<bool>>(row.size())};
    // Inverts the row into seed to holder. A seed missing from the row keeps -1, and marking it
    // throws std::out_of_range, so the row must hold every seed that the criteria name.
    std::vector<int> at(NO_SEEDS, -1);
    for (int holder = 0; holder < std::ssize(row); ++holder) at.at(row[holder]) = holder;
    const auto mark = [&](std::initializer_list<int> seeds, bool passed) {
        for (const int seed : seeds) verdict.marks.at(at.at(seed)) = passed;
        verdict.right = verdict.right && passed;
        return passed;
    };
    for (const Criterion& criterion : problem.criteria) {
        if (const auto* relation = std::get_if<Relation>(&criterion)) {
            // A failed relation ends the judging, so at level 3 the seeds of the second relation
            // stay without a mark.
            if (!mark({relation->a, relation->b}, passes(*relation, at))) break;
        } else if (const auto* position = std::get_if<Position>(&criterion)) {
            // Passes when presence and demand agree: a seed in holder 1 passes "not in holder 2",
            // as both sides are false.
            const bool there = at[position->c] == position->p;
            mark({position->c}, there == position->designated);
        } else {
            const auto [a, b, c, d, side] = std::get<Conditional>(criterion);
            if (problem.level == 4) {
                mark({b, c}, side == LEFT ? at[b] < at[c] : at[b] > at[c]);
            } else if (problem.level == 5) {
                mark({c}, side == LEFT ? at[a] > at[c] : at[a] < at[c]);
            } else {
                // With A in holder 1 and both B and C to its right, D can only be in holder 0, so
                // the sentence about C and D needs no test of its own. The right side mirrors this
                // from holder 2.
                mark({b, c, d},
                     side == LEFT ? at[a] < at[b] && at[a] < at[c] : at[a] > at[b] && at[a] > at[c]);
            }
        }
    }
    return verdict;
}

std::vector<std::string> sentences(const Problem& problem) {
    std::vector<std::string> texts;
    for (const Criterion& criterion : problem.criteria) {
        std::visit(
            [&](const auto& rule) {
                // The branch must be constexpr, since only the Conditional overload takes a level.
                if constexpr (std::is_same_v<std::decay_t<decltype(rule)>, Conditional>)
                    texts.push_back(sentence(rule, problem.level));
                else
                    texts.push_back(sentence(rule));
            },
            criterion);
    }
    return texts;
}

std::vector<std::vector<int>> solutions(const Problem& problem) {
    std::vector<int> bags = problem.candidates;
    // next_permutation reaches every order only from the sorted one, and reports not found once it
    // wraps round to it. Three bags give six rows.
    std::ranges::sort(bags);
    std::vector<std::vector<int>> found;
    do {
        std::vector<int> row = bags;
        // Inserting at the planted holder shifts the later bags one holder on.
        if (problem.planted) row.insert(row.begin() + problem.plantedHolder, *problem.planted);
        if (judge(problem, row).right) found.push_back(row);
    } while (std::ranges::next_permutation(bags).found);
    return found;
}

}  // namespace velko::gardenerdilemma
