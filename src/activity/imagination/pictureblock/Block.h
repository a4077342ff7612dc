#pragma once

#include "Cut.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::pictureblock {

/// One piece cut out of the picture, with a bevel round its edge. Its origin is at its centre, about which it
/// turns, a quarter counter-clockwise at a time.
class Block : public Node {
public:
    static constexpr int MAX_ROTATION = 4;
    static constexpr Seconds ANIM_TIME = 0.3s;

    /// `picture` is the grid's part of the picture, whose corner is the grid's.
    Block(const Cut& cut, const Texture& picture);

    const Cut& coords() const { return _coords; }
    /// Quarter turns counter-clockwise from upright.
    int orientation() const { return _orientation; }
    /// How many cells across and down it covers as it is turned now.
    Cell span() const { return _coords.span(_orientation); }

    /// Starts upright, or a quarter turned, without showing the turn.
    void setOrientation(int orientation);
    /// A quarter counter-clockwise over `ANIM_TIME`; the bevel shows again round the new footprint.
    void rotate();

protected:
    void build() override;

private:
    void drawBevel();

    Cut _coords;
    int _orientation = 0;
    Ptr<Image> _image;
    Ptr<Shape> _bevel;
};

}  // namespace velko::pictureblock
