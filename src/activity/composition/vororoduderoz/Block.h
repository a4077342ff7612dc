#pragma once

#include "engine/display/Image.h"

namespace velko::vororoduderoz {

inline constexpr double TILE_WIDTH = 128;
inline constexpr double TILE_HEIGHT = 96;

/// One tile: a shadow, its frame, a card in the colour of its floor, its picture and, while it is picked,
/// a mark over all of them.
class Block : public Node {
public:
    void init(const Texture& picture, Color color);
    void select() { _selection->setVisible(true); }
    void deselect() { _selection->setVisible(false); }
    Size frameSize() const { return _frame->size(); }

private:
    void build() override;

    Ptr<Image> _frame;
    Ptr<Image> _card;
    Ptr<Image> _picture;
    Ptr<Image> _selection;
};

}  // namespace velko::vororoduderoz
