/*
 * Shows one piece and keeps its picture and its grid of quarters at the same turn.
 */
#include "Piece.h"

#include <numbers>

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::videzazo {

Piece::Piece(int type) : _type(type), _coords(coordsOf(type, 0)) {}

void Piece::build() {
    const std::vector<Texture> pictures = textures("piece_");
    if (_type >= std::ssize(pictures))
        throw DataError("there is no picture of tangram piece " + std::to_string(_type));
    add<Image>({.anchor = CENTER}, pictures[_type])->hitOpaquePixelsOnly();
}

// The angle runs 0, 1, 2, 3 and back to 0; coordinates and rotation both follow from it, so
// neither drifts.
void Piece::rotate() {
    _angle = (_angle + 1) % 4;
    _coords = coordsOf(_type, _angle);
    setRotation(_angle * std::numbers::pi / 2);
}

bool Piece::covers(Point inParent) {
    // The inverse transform brings the point into the piece's own space, where hitTest works.
    return hitTest(transform().inverted().map(inParent)) != nullptr;
}

}  // namespace velko::videzazo
