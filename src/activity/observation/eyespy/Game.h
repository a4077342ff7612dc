#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "ItemBlock.h"
#include "WordBlock.h"
#include "app/view/base/BaseGame.h"
#include "engine/Random.h"
#include "engine/physics/World.h"

namespace velko::eyespy {

/// The 74 framed pictures and their names, made once and moved by the title, the tutorial's demo and the
/// play in turn. Picture i and name i belong together until the first shuffle.
struct Pictures {
    Pictures();

    std::vector<Ptr<ItemBlock>> itemBlocks;
    std::vector<Ptr<WordBlock>> wordBlocks;
};

/// Readies the name that falls next, at `next`: names whose pictures are not down (as `lies` tells) go to the
/// back in their order, until one is found. Says whether one was; if not, the order is as it was, and no
/// name may fall now.
template <class Word, class Lies>
bool bringForwardNamed(std::vector<Word>& words, std::size_t next, Lies lies) {
    for (std::size_t tries = words.size() - std::min(next, words.size()); tries > 0; --tries) {
        if (lies(words[next])) return true;
        std::rotate(words.begin() + next, words.begin() + next + 1, words.end());
    }
    return false;
}

/// Pictures fall one by one into a walled field on the left and pile up; every five seconds the name of a
/// picture on the field falls into the column on the right. A tap on a named picture takes it and its name
/// away; a tap on any other picture is wrong. The board ends the level itself, with success, when the column
/// is full.
///
/// The field has an unseen lid along the dashboard's bottom (in the tutorial, the message band's), so that
/// the pile stays where it can be seen and touched; pictures drop from just under it. A screen too low for
/// all 74 keeps the next picture back while it would land on one that lies there, until a find makes room.
class Game : public BaseGame {
public:
    static constexpr double WALL_THICKNESS = 16;
    /// The name column with its wall, which puts the middle wall at x 816.
    static constexpr double BOARD_SIZE = 448;
    /// A right tap that leaves fewer names than this places the next one at once.
    static constexpr std::size_t MIN_WORDS = 5;
    static constexpr Seconds ITEM_PLACE_TIME = 400ms;
    static constexpr Seconds WORD_PLACE_TIME = 5000ms;
    static constexpr std::array<Color, 7> ITEM_COLORS{0xA02815, 0xC6401C, 0xB47916, 0x617C2E,
                                                      0x008CCC, 0x006990, 0x62479C};
    static constexpr int TOTAL_ITEMS = 74;
    /// Where the names fall.
    static constexpr double WORD_X = 1048;

    /// The names that fill the column: as many as cells of a name's width would from the floor to the top
    /// edge.
    static int namesInAColumn();
    /// A name's height, which lets that many stand below the dashboard.
    static double nameHeight();

    using BaseGame::BaseGame;

    /// A new world with its walls; the level plays no part.
    void prepare(int level) override;
    /// Nothing more falls; what has fallen goes on moving.
    void stop() override;
    void clearGame() override;

    /// The names on the column, in the order placed.
    const std::vector<Ptr<WordBlock>>& activeWords() const { return _activeWords; }
    /// The pictures on the field, bottom first.
    std::vector<ItemBlock*> items() const;
    int placedItems() const { return _noItems; }
    /// The underside of the field's lid.
    double lidY() const;
    int placedWords() const { return _noWords; }
    /// The names that fill the column from the floor to the top of the screen.
    int maxStackWords() const { return _maxStackWords; }

private:
    void build() override;
    void init(int level) override;
    void placeItem();
    /// Whether a picture dropped there would lie on none that is not falling away.
    bool hasRoom(const ItemBlock& item, Point at) const;
    void placeWord();
    bool lies(const std::string& word) const;
    void onSelectItem(ItemBlock& item);
    void take(Node& block, physics::BodyPtr& body);

    Ring<int> _cols;
    int _noItems = 0;
    int _noWords = 0;
    int _maxStackWords = 0;
    std::vector<Ptr<WordBlock>> _activeWords;
    std::optional<physics::World> _world;
    Ptr<Node> _itemLayer;
    Task _itemTimer;
    Task _wordTimer;
    /// The listeners on the shared pictures, which must not outlive this board's turn with them.
    Scope _round{this};
};

}  // namespace velko::eyespy
