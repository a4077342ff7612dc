#pragma once

#include <vector>

#include "engine/Grid.h"
#include "engine/Random.h"

namespace velko::suitcase {

/// How many things a level packs, and the cells of a half that hold them.
struct Packing {
    int items = 2;
    int cols = 2;
    int rows = 2;

    static Packing forLevel(int level);
    /// Where a thing lies once the case has been opened again: row by row from the top-left cell.
    Cell jumbled(int item) const { return {item % cols, item / cols}; }
};

/// Where each thing belongs, and where the player puts it back.
class Answers {
public:
    Answers() = default;
    /// Deals the things to cells of the grid at random, one a cell.
    Answers(const Packing& packing, Random& random);

    Cell home(int item) const { return _homes.at(item); }
    int items() const { return _items; }

    struct Answer {
        int item = 0;
        Cell cell;
    };
    /// In the order the player placed them.
    const std::vector<Answer>& answers() const { return _answers; }
    bool isFilled(Cell cell) const;
    void place(int item, Cell cell) { _answers.push_back({item, cell}); }
    bool isComplete() const { return std::ssize(_answers) == _items; }
    bool isRight(const Answer& answer) const { return answer.cell == home(answer.item); }
    bool allRight() const;

private:
    int _items = 0;
    std::vector<Cell> _homes;
    std::vector<Answer> _answers;
};

}  // namespace velko::suitcase
