/*
 * Plans curricula from the catalogue, each a list of weeks written as game numbers with commas.
 * `plan` scores the games once per recipe and calls `planWeek` until the recipe's weeks are full
 * or every game has been used. The use counts live in the candidates and carry over from week to
 * week. Nothing is random, so the same catalogue gives the same plans.
 */
#include "backend/Curricula.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>

namespace velko::backend {
namespace {

constexpr size_t GAMES_PER_WEEK = 8;

struct Recipe {
    std::string_view id;
    size_t maxWeeks;  ///< A shorter round brings familiar games back sooner.
    int64_t stride;   ///< Gives each curriculum an order of its own.
};

constexpr int64_t ORDER_MODULUS = 1009;
constexpr std::array RECIPES = {
    Recipe{"d01", 4, 389},
    Recipe{"m01", 8, 557},
    Recipe{"s01", 12, 733},
    Recipe{DEFAULT_CURRICULUM, std::numeric_limits<size_t>::max(), 277},
};

struct Candidate {
    int no;
    std::string category;
    int64_t order;
    int uses = 0;
};

/// Fills each place from the category that the week has least of, with the game that has come up least.
std::string planWeek(std::vector<Candidate>& candidates) {
    std::vector<Candidate*> open;
    // Pointers, so that the uses counted below stay in `candidates` for the next week.
    for (Candidate& candidate : candidates) open.push_back(&candidate);

    std::map<std::string, int> places;
    const auto rank = [&places](const Candidate* game) {
        // Compared from left to right: the order only decides between games equal in both counts.
        return std::tuple(places[game->category], game->uses, game->order);
    };
    std::string week;
    for (size_t place = 0; place < GAMES_PER_WEEK && !open.empty(); ++place) {
        Candidate* game = std::ranges::min(open, {}, rank);
        // Keeps a game from coming twice in a week; with fewer than 8 games the week is shorter.
        std::erase(open, game);
        ++game->uses;
        ++places[game->category];
        week += (place > 0 ? "," : "") + std::to_string(game->no);
    }
    return week;
}

Curriculum plan(const Recipe& recipe, const Catalogue& catalogue) {
    std::vector<Candidate> candidates;
    for (const auto& [no, game] : catalogue) {
        // With stride 389, game 3 gets 1167 % 1009 = 158.
        candidates.push_back({no, game.category, no * recipe.stride % ORDER_MODULUS});
    }
    const auto isUnused = [](const Candidate& game) { return game.uses == 0; };
    Curriculum curriculum{.id = std::string(recipe.id)};
    while (curriculum.weeks.size() < recipe.maxWeeks && std::ranges::any_of(candidates, isUnused)) {
        curriculum.weeks.push_back(planWeek(candidates));
    }
    return curriculum;
}

}  // namespace

std::vector<Curriculum> planCurricula(const Catalogue& catalogue) {
    std::vector<Curriculum> curricula;
    for (const Recipe& recipe : RECIPES) curricula.push_back(plan(recipe, catalogue));
    return curricula;
}

}  // namespace velko::backend
