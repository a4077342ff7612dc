#pragma once

#include "Board.h"
#include "engine/display/Clip.h"

namespace velko::lastpiggy {

inline constexpr int TILE_SIZE = 96;

/// An animated piggy of any kind, centred on its position.
class Piggy : public Clip {
public:
    explicit Piggy(Kind kind);

    void setKind(Kind kind);

private:
    Kind _kind;
};

}  // namespace velko::lastpiggy
