#pragma once

#include "activity/common/JigsawCut.h"
#include "engine/display/Shape.h"

namespace velko {

/// Shows what a piece's outline cuts from a picture. It fits when it stands at the picture's corner plus the
/// origin of its `sourceRect`.
class JigsawPiece : public Shape {
public:
    JigsawPiece(const Texture& picture, const PieceBorders& borders);

    Cell cell() const { return _cell; }
    const Rect& sourceRect() const { return _sourceRect; }

private:
    Cell _cell;
    Rect _sourceRect;
};

}  // namespace velko
