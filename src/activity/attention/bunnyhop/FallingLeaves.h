#pragma once

#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko::bunnyhop {

/// Leaves that tumble down the screen; one that has left it starts again at the top.
class FallingLeaves : public Node {
public:
    FallingLeaves();

    /// One frame.
    void fall();

private:
    struct Leaf {
        Ptr<Image> image;
        int speed = 0;     ///< units a frame
        double angle = 0;  ///< radians a frame
    };

    void launch(Leaf& leaf);

    Ring<Texture> _textures{textures("leaves_")};
    Ring<int> _columns;
    std::vector<Leaf> _leaves;
};

}  // namespace velko::bunnyhop
