#pragma once

#include <algorithm>
#include <vector>

namespace velko::model {

/// One game slot of a workday. Its best score and its star only ever grow.
class Game {
public:
    explicit Game(int no) : _no(no) {}

    int no() const { return _no; }
    /// In the order in which they came.
    const std::vector<int>& scores() const { return _scores; }
    int highscore() const { return _highscore; }
    int star() const { return _star; }

    void addPlay(int score, int star) {
        _scores.push_back(score);
        _highscore = std::max(_highscore, score);
        _star = std::max(_star, star);
    }

private:
    int _no;
    std::vector<int> _scores;
    int _highscore = 0;
    int _star = 0;
};

}  // namespace velko::model
