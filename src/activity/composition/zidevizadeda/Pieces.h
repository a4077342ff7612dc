#pragma once

#include <vector>

#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/display/Shape.h"

namespace velko::zidevizadeda {

/// The shapes that a hole and its pieces are cut in.
enum Mask { MASK_RECTANGLE = 0, MASK_CIRCLE = 1, MASK_TRIANGLE = 2 };
inline constexpr int MASK_COUNT = 3;

inline constexpr int ROWS = 4;
inline constexpr int COLS = 4;
inline constexpr int BLOCK_COUNT = ROWS * COLS;
inline constexpr double PHOTO_SIZE = 450;
inline constexpr double BLOCK_SIZE = 100;
inline constexpr int NUM_CANDIDATES = 8;

/// A block's top-left corner in its picture. Blocks count row by row from the top left.
Point blockCorner(int block);
/// The shape over a block whose top-left corner is 0 0: the whole square, the circle within it, or the
/// triangle that points up from the block's bottom edge.
Path maskOutline(int type);

/// How many pieces a level offers.
int candidateCount(int level);
/// The blocks offered for a hole, the right one first and then others of the same picture, none twice.
/// `order` holds every block and is left in a new order, for the next round to draw from.
std::vector<int> candidateBlocks(int hole, int level, std::vector<int>& order, Random& random);

/// A painting in a frame, with a black hole over one of its blocks.
class PhotoFrame : public Node {
public:
    /// The frame is the index-th of the frames, counted round.
    PhotoFrame(Texture photo, int index);

    /// Cuts a new hole of that shape over a block drawn at random.
    void updateMask(int type);
    /// Closes the hole.
    void reveal();

    const Texture& texture() const { return _texture; }
    const Image& photo() const { return *_photo; }
    int index() const { return _index; }
    int missingBlock() const { return _missingBlock; }
    /// The hole's top-left corner, in the frame's space.
    Point maskPosition() const { return _maskPosition; }

private:
    void build() override;

    Texture _texture;
    int _index;
    int _missingBlock = 0;
    Point _maskPosition;
    Ptr<Image> _photo;
    Ptr<Shape> _hole;
    Ptr<Image> _holeEdge;  ///< the cut's edge and depth, drawn over the hole
};

/// One block of a painting, cut in a shape. Its position is its centre.
class Piece : public Shape {
public:
    Piece();

    /// Cuts it anew from that block of the picture.
    void cut(const Texture& photo, int type, int block);

    int type() const { return _type; }
    int missingBlock() const { return _missingBlock; }

private:
    int _type = MASK_RECTANGLE;
    int _missingBlock = 0;
};

}  // namespace velko::zidevizadeda
