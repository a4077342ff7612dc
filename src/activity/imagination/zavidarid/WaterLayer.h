#pragma once

#include "engine/display/PixelBuffer.h"

namespace velko::zavidarid {

/// Shows drops as one body of water: each is a blurred disc, and wherever those add up to enough is wet. Its
/// edge is smooth and lit, it deepens where the water pools, and a few drops carry bubbles. It has one pixel
/// to a world unit.
class WaterLayer : public PixelImage {
public:
    explicit WaterLayer(int height);

    void show(std::vector<Point> drops);

private:
    void addDisc(int centerX, int centerY);
    /// Nothing outside.
    float depth(int x, int y) const;
    void paintRow(int y, Pixels& pixels);
    void addBubble(Point drop, Pixels& pixels) const;

    /// The columns of a row that some disc reaches, from `begin` up to `end`.
    struct Reach {
        int begin = FOREVER;
        int end = 0;
    };

    Raster<float> _disc;
    std::vector<Point> _shown;
    // Between two calls of `show`, both are blank.
    Raster<float> _depths;
    std::vector<Reach> _reaches;
};

}  // namespace velko::zavidarid
