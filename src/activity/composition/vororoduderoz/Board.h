#pragma once

#include <array>
#include <optional>

#include "Block.h"
#include "Floors.h"
#include "app/view/base/BaseGame.h"

namespace velko::vororoduderoz {

/// The colours of the cards, floor by floor from the bottom.
inline constexpr std::array<Color, 12> BLOCK_COLORS{0xFFF0C3, 0xFECA79, 0xF7C5B9, 0xF6BFAD,
                                                    0xEBB9D6, 0xDFD1E7, 0xE3ECEC, 0xB9D8E0,
                                                    0xBBDCA4, 0xF3EF8F, 0xFDF3CA, 0xFADAB9};

/// A stack of tiles on which two free tiles of one picture, picked in turn, go away. A pair is a right step
/// and a mismatch a wrong one; the last pair gone is a success, and a stack with no free pair left a failure.
/// Both bubble.
class Board : public Node {
public:
    static constexpr Seconds ANIM_TIME = 0.3s;
    static constexpr double UNSELECTABLE_ALPHA = 0.2;
    /// Each floor up lies this much higher, and twice as much to the left.
    static constexpr double FLOOR_OFFSET = 4;

    /// Lays the stack of a `level` element out and deals it, nothing picked.
    void init(XmlNode level, const std::vector<Texture>& pictures);
    const Floors& floors() const { return *_floors; }
    std::optional<int> selected() const { return _selected; }
    /// In the board's space.
    Point centerOf(int tile) const;
    Size frameSize() const { return _frame->size(); }

private:
    void build() override;
    void onSelectBlock(int tile);
    void afterMatch(int first, int second);
    void showSelectable();

    Ptr<Quad> _frame;
    Ptr<Node> _container;
    std::vector<Ptr<Block>> _blocks;
    std::optional<Floors> _floors;
    std::optional<int> _selected;
    Scope _round{this};
};

}  // namespace velko::vororoduderoz
