#pragma once

#include <array>
#include <vector>

#include "Star.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"

namespace velko::twinklestar {

/// Yellow, light blue, orange, green, coral red and lilac.
inline constexpr std::array<Color, 6> COLORS{0xFFFF00, 0x8BC5EB, 0xFBB254, 0x95C94F, 0xEF5068, 0xC9A9D0};

/// What one level deals: so many patterns in so many colours make its kinds.
struct LevelRow {
    int patterns = 0;
    int colors = 0;
    int stars = 0;
};

/// A level past the table deals like its last row.
const LevelRow& levelRow(int level);

struct StarKind {
    int pattern = 0;
    int color = 0;  ///< an index of `COLORS`

    bool operator==(const StarKind&) const = default;
};

/// A deal of a level from `patternCount` patterns: the single kind first, then every other kind twice in a
/// row, then other kinds at random until the row's count is reached.
std::vector<StarKind> createStars(const LevelRow& row, int patternCount, Random& random);

/// The star patterns, by name.
struct Patterns {
    std::vector<Texture> textures = velko::textures("pattern_");
};

/// Stars fly in from the corners and settle on cells of an 8 × 4 sky. Every kind comes twice or more but
/// one: one tap on a star ends the deal, as a success if it was the single one. The stars stay until the
/// next `prepare` flies them out.
class Game : public BaseGame {
public:
    static constexpr int ROWS = 4;
    static constexpr int COLS = 8;

    using BaseGame::BaseGame;

    /// Flies the stars of the last deal out.
    void prepare(int level) override;

    /// Those of the current deal, in dealing order: the single star first.
    std::vector<Star*> stars() const;
    const std::vector<StarKind>& deal() const { return _starList; }
    /// Whether a tap on a star would be judged now.
    bool takesTaps() const { return isPlaying() && _accepting; }
    /// Whether every star of the deal has settled in its cell.
    bool settled() const;
    /// The middle of a cell, in the game's space.
    Point cellCenter(int row, int col) const;

private:
    void build() override;
    void init(int level) override;
    void placeStars();
    void flyOut();
    void select(Star& star);
    Point offScreenCorner() const;

    std::vector<StarKind> _starList;
    std::vector<Ptr<Star>> _stars;
    Ptr<Node> _starContainer;
    Ptr<Image> _correct;
    Ptr<Image> _wrong;
    bool _accepting = false;
};

}  // namespace velko::twinklestar
