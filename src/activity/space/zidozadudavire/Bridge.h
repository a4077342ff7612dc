#pragma once

#include "engine/display/Image.h"

namespace velko::zidozadudavire {

/// One building of the row: its roof, the wall below it, and the ladder that the acrobat raises from its
/// roof's right-hand corner. Its origin is the roof's top left corner.
class Bridge : public Node {
public:
    /// Units of ladder added a frame.
    static constexpr double GROWTH = 4;
    static constexpr Seconds LOWER_TIME = 1s;
    /// The ladder's longest: six tiles and a half more.
    static constexpr double LONGEST_LADDER = 480;

    /// Of the roof and wall pairs that this game has.
    static int typeCount();

    /// Sets the roof and, for a building higher than one row, the wall; both are `cols` tiles wide.
    void init(int type, int rows, int cols);
    void createLadder();
    /// Lengthens the ladder by `GROWTH`, up to the longest.
    void grow();
    /// Lays the ladder flat to the right across the gap.
    void lowerBridge();
    /// A ladder of this length, raised and at once laid down.
    void layLadder(double length);

    int type() const { return _type; }
    int col() const { return _col; }
    void setCol(int col) { _col = col; }
    int cols() const { return _cols; }
    /// Its length, or 0 without one.
    double ladderLength() const;
    bool hasLadder() const { return _ladder != nullptr; }
    /// From its left edge to the tip of its lying ladder.
    double reach() const;

private:
    int _type = 0;
    int _col = 0;
    int _cols = 1;
    Ptr<Image> _roof;
    Ptr<Image> _wall;
    Ptr<Image> _ladder;
    Ptr<Image> _hinge;
};

}  // namespace velko::zidozadudavire
