/*
 * Turns the level data into checked entries and lists the colour sets that kinds are taken from.
 * The limit on an entry's types is the length of the list that combinations returns, so that list
 * can be cut down to the types without running short.
 */
#include "Kinds.h"

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"

namespace velko::tilemaster {
namespace {

/// Of the ten colours that kinds are made of.
constexpr int NO_COLORS = 10;

// Goes depth first: chosen holds the partial pick, and the pop after each branch restores it for
// the next item. Items A, B, C with k = 2 give AB, AC, BC.
void combine(const std::vector<Color>& items, int k, std::size_t from, std::vector<Color>& chosen,
             std::vector<std::vector<Color>>& all) {
    if (std::ssize(chosen) == k) {
        all.push_back(chosen);
        return;
    }
    for (std::size_t i = from; i < items.size(); ++i) {
        chosen.push_back(items[i]);
        combine(items, k, i + 1, chosen, all);
        chosen.pop_back();
    }
}

}  // namespace

std::vector<LevelEntry> LevelEntry::readAll(XmlNode data) {
    std::vector<LevelEntry> entries;
    for (const XmlNode level : data.children("level")) {
        const Json json = Json::parse(level.text(), "a parasol level");
        const LevelEntry entry{json["types"].as<int>(), json["umbrellas"].as<int>(),
                               json["colors"].as<int>()};
        // Two colours, for example, allow at most 45 types.
        if (entry.colors < 1 || entry.colors >= NO_COLORS || entry.types < 1 ||
            entry.types > choose(NO_COLORS, entry.colors)) {
            throw DataError("a parasol level has more kinds than its colours can make");
        }
        if (entry.umbrellas < 3 || entry.umbrellas % 3 != 0)
            throw DataError("a parasol level's kinds do not come in triples");
        entries.push_back(entry);
    }
    if (entries.empty()) throw DataError("there is no parasol level");
    return entries;
}

std::vector<std::vector<Color>> combinations(const std::vector<Color>& items, int k) {
    std::vector<std::vector<Color>> all;
    std::vector<Color> chosen;
    combine(items, k, 0, chosen, all);
    return all;
}

long long choose(int n, int k) {
    long long ways = 1;
    // Each division is exact, as every step leaves a whole binomial: choose(10, 3) runs 8, 36,
    // 120.
    for (int i = 1; i <= k; ++i) ways = ways * (n - k + i) / i;
    return ways;
}

}  // namespace velko::tilemaster
