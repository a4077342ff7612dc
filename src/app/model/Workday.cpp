/*
 * Fills a day with games by number, counts the starred ones and lists the numbers in slot order.
 */
#include "app/model/Workday.h"

#include "app/util/Strings.h"

namespace velko {

void Workday::init(std::span<const int> gameList) {
    // Slots are added after those already there, so a second call lengthens the day.
    for (const int no : gameList) games.emplace_back(no);
}

int Workday::progress() const {
    return std::ranges::count_if(games, [](const model::Game& game) { return game.star() > 0; });
}

std::string getWorkdayGameList(const Workday& workday) {
    std::vector<int> numbers;
    for (const model::Game& game : workday.games) numbers.push_back(game.no());
    return joinNumbers(numbers);
}

}  // namespace velko
