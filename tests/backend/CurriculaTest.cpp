/*
 * Checks the planned curricula against catalogues of several shapes, from eight categories down to
 * no games at all. Each catalogue is built from a count of games per category, and the planned
 * weeks are parsed back into game numbers to be looked up in it.
 */
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "backend/Curricula.h"

namespace velko::backend {
namespace {

// Games are numbered from 1 without gaps, and categories are named by successive letters.
Catalogue catalogueOf(const std::vector<int>& gamesPerCategory) {
    Catalogue catalogue;
    char category = 'a';
    for (const int games : gamesPerCategory) {
        for (int i = 0; i < games; ++i) catalogue.emplace(catalogue.size() + 1, Game{{category}});
        ++category;
    }
    return catalogue;
}

std::vector<int> numbersOf(const std::string& week) {
    std::vector<int> numbers;
    std::istringstream text(week);
    for (std::string number; std::getline(text, number, ',');) numbers.push_back(std::stoi(number));
    return numbers;
}

TEST(Curricula, WeeksAreVariedAndTheStandardCourseReachesEveryGame) {
    const std::vector<std::vector<int>> shapes = {
        {16, 15, 15, 14, 15, 15, 14, 17}, {16, 1, 3}, {20}, {2, 1}, {1}, {}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(testing::PrintToString(shape));
        const Catalogue catalogue = catalogueOf(shape);
        // A catalogue of fewer than eight games gives shorter weeks: {2, 1} makes weeks of 3.
        const size_t weekLength = std::min<size_t>(8, catalogue.size());
        std::string letters;
        for (const Curriculum& curriculum : planCurricula(catalogue)) {
            letters += curriculum.id.front();
            EXPECT_EQ(curriculum.weeks.empty(), catalogue.empty());
            std::set<int> reached;
            for (const std::string& week : curriculum.weeks) {
                const std::vector<int> games = numbersOf(week);
                std::set<std::string> categories;
                for (const int game : games) categories.insert(catalogue.at(game).category);
                EXPECT_EQ(games.size(), weekLength);
                // A set drops duplicates, so equal sizes mean that no game comes twice in a week.
                EXPECT_EQ(std::set(games.begin(), games.end()).size(), weekLength);
                EXPECT_EQ(categories.size(), shape.size());
                reached.insert(games.begin(), games.end());
            }
            // Only the default curriculum has to reach the whole catalogue; the others may leave
            // games out.
            EXPECT_TRUE(curriculum.id != DEFAULT_CURRICULUM || reached.size() == catalogue.size());
        }
        // The same four curricula come in this order even for an empty catalogue, where they have
        // no weeks.
        EXPECT_EQ(letters, "dmsn");
    }
}

}  // namespace
}  // namespace velko::backend
