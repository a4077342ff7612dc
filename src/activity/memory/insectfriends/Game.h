#pragma once

#include <set>
#include <string>

#include "app/view/base/BaseGame.h"
#include "engine/Grid.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::insectfriends {

/// What every board of the activity shares, the tutorial's included: the insects' pictures in their order,
/// the cloths in turn, and the insects tapped rightly in this play.
struct Shared {
    std::vector<Texture> insects = textures("insect_");
    std::vector<Texture> tables = textures("table_");
    std::size_t tableIndex = 0;
    /// By the insects' numbers: insect i shows picture i all play long.
    std::set<int> selectedInsect;
};

/// Lays out more insects on a tablecloth at each level, in new places and turns, and takes one tap: it must
/// be an insect that has not been tapped before in this play. Each board slides in from above as the last
/// slides away below.
class Game : public BaseGame {
public:
    static constexpr int TILE_SIZE = 128;
    static constexpr int ROWS = 4;
    static constexpr int COLS = 8;
    /// How much the sunlit lawn covers the tinted one under it.
    static constexpr double SUNLIT_LAWN = 0.7;

    using BaseGame::BaseGame;

    /// Level 1 starts a play: the pictures and cloths are dealt anew and nothing has been tapped.
    void prepare(int level) override;
    void clearGame() override;

    /// The insects of the board in play, by their numbers.
    const std::vector<Ptr<Button>>& insects() const { return _insects; }
    bool isSettled() const;

private:
    void build() override;
    void init(int level) override;
    void createTable(Node& board);
    void createInsects(Node& board, int count);
    void onSelectInsect(int insect);
    void showSign(Image& sign, Point at);

    Ptr<Node> _board;
    Ptr<Node> _items;
    std::vector<Ptr<Button>> _insects;
    Ptr<Image> _correct;
    Ptr<Image> _wrong;
};

}  // namespace velko::insectfriends
