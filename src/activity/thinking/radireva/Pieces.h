#pragma once

#include "Level.h"
#include "activity/common/IsoItem.h"
#include "engine/display/Clip.h"

namespace velko::radireva {

/// The box of a cell's diamond. Every piece is placed by the top left corner of that box.
inline constexpr Size ISO_TILE{156, 78};

/// The block of a cell: a teleport, a red-cross tile, lava, or else meadow.
Ptr<Node> makeGround(Code code);
/// An arrow or an escalator.
Ptr<Node> makeSign(Code code);
/// A still of an item, for its card.
Texture iconOf(Code item);

class Wall : public IsoItem {
private:
    void build() override;
};

/// The dog, trotting in one of four facings.
class Robot : public IsoItem {
public:
    explicit Robot(Direction facing);

    void setOrientation(Direction facing);
    void stop() { _clip->stop(); }

private:
    Direction _facing;
    Ptr<Clip> _clip;
};

}  // namespace velko::radireva
