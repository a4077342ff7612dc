#pragma once

#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::fastclick {

/// The flower pictures, which every new flower of the activity takes in turn, and keeps.
struct FlowerTextures {
    Ring<Texture> pictures{textures("flower_")};
};

/// A flower that springs up small, blooms and withers, one step each frame. Its position is its centre, and
/// the square of its picture takes its touches, growing and shrinking with it.
class Circle : public Node {
public:
    /// Frames of a whole life, 30 to the second.
    static constexpr int TOTAL_COUNT = 112;
    /// Half the size of a new flower, in design units.
    static constexpr int MIN_RAD = 16;
    /// How much the half size grows or shrinks each frame.
    static constexpr int INCREMENT = 2;
    /// Half the size in full bloom, halfway through its life.
    static constexpr int MAX_RAD = MIN_RAD + INCREMENT * (TOTAL_COUNT / 2 - 1);

    /// A new life, small again.
    void reset();
    /// One frame of its life: it grows through the first half and shrinks through the second. Once its life
    /// is over it does nothing.
    void update();

    /// Frames of life left.
    int counter() const { return _counter; }
    void setCounter(int counter) { _counter = counter; }
    int radius() const { return _radius; }

private:
    void build() override;
    void redraw();

    Ptr<Image> _flower;
    int _counter = TOTAL_COUNT;
    int _radius = MIN_RAD;
};

}  // namespace velko::fastclick
