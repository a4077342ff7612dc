#pragma once

#include <algorithm>
#include <cmath>

namespace velko {

/// A total of honey points, as pots. Three full pots are spent on a gift.
class Honey {
public:
    static constexpr int HONEYPOT_FULL_SCORE = 1200;
    static constexpr int MAX_HONEYPOT = 3;

    /// A stored total that is out of range counts as the nearest one that is not.
    constexpr Honey(int stored, int gain) : _points(std::clamp(stored, 0, GIFT_POINTS) + gain) {}

    constexpr int honeypots() const { return _points / HONEYPOT_FULL_SCORE; }
    /// The points in the pot that is being filled.
    constexpr int dotori() const { return _points % HONEYPOT_FULL_SCORE; }
    constexpr bool earnsGift() const { return _points >= GIFT_POINTS; }
    /// The total to store.
    constexpr int kept() const { return _points % GIFT_POINTS; }

private:
    static constexpr int GIFT_POINTS = MAX_HONEYPOT * HONEYPOT_FULL_SCORE;

    int _points;
};

/// The honey that a play's score is worth, besides the flowers popped in the finale.
inline int flowerScore(int score, int fullscore) {
    constexpr double BASE_SCORE = 30;
    if (fullscore <= 0) return 0;
    return static_cast<int>(std::min(BASE_SCORE, std::round(BASE_SCORE * score / fullscore)));
}

}  // namespace velko
