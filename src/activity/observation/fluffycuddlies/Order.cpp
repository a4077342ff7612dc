/*
 * Reads the levels' orders and runs one of them. The constructor picks juices and fills a queue of
 * fruit kinds; takeFruit takes from its front and collect puts cleared kinds back at its end, so
 * the queue and the fruits taken out share one stock.
 */
#include "Order.h"

#include <algorithm>

#include "engine/assets/Json.h"

namespace velko::fluffycuddlies {

std::vector<LevelEntry> LevelEntry::readAll(XmlNode data) {
    std::vector<LevelEntry> entries;
    for (const XmlNode level : data.children("level")) {
        const Json json = Json::parse(level.text(), "a juice order");
        const Json goals = json["goals"];
        const LevelEntry entry{
            json["sets"].as<int>(), {goals[0].as<int>(), goals[1].as<int>()}, json["weight"].as<int>()};
        // At least NO_GOALS sets puts both goal fruits in play, and at most NO_KINDS keeps kindAt
        // inside the juices. A weight of 0 would queue no goal fruit.
        if (entry.sets < NO_GOALS || entry.sets > Order::NO_KINDS || entry.weight < 1) {
            throw DataError("a juice order's sets or weight is out of range");
        }
        entries.push_back(entry);
    }
    if (entries.empty()) throw DataError("there is no juice order");
    return entries;
}

Order::Order(const LevelEntry& entry, Random& random) {
    const std::vector<int> juices = random.shuffledIndices(NO_JUICES);
    // If juices begins 4, 1, places 0 to 3 give kinds 8, 9, 2, 3; the first two are the goals.
    const auto kindAt = [&juices](int place) {
        return juices[place / NO_GOALS] * NO_GOALS + place % NO_GOALS;
    };
    for (int goal = 0; goal < NO_GOALS; ++goal) _goals[goal] = {kindAt(goal), entry.goals[goal]};

    // Adds whole rounds, so the pool can pass MAX_FRUITS: 5 sets at weight 3 make 9 a round, 108
    // after 12.
    while (_pool.size() < MAX_FRUITS) {
        for (int place = 0; place < entry.sets; ++place) {
            _pool.insert(_pool.end(), place < NO_GOALS ? entry.weight : 1, kindAt(place));
        }
    }
    random.shuffle(_pool);
}

std::optional<int> Order::goalOf(int kind) const {
    return kind / NO_GOALS == juice() ? std::optional(kind % NO_GOALS) : std::nullopt;
}

bool Order::complete() const {
    return std::ranges::all_of(_goals, [](const Goal& goal) { return goal.gained >= goal.needed; });
}

std::optional<int> Order::takeFruit() {
    if (_pool.empty()) return std::nullopt;
    const int kind = _pool.front();
    _pool.pop_front();
    return kind;
}

void Order::collect(int kind) {
    if (const auto goal = goalOf(kind)) ++_goals[*goal].gained;
    _pool.push_back(kind);
}

}  // namespace velko::fluffycuddlies
