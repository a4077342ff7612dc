#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"

namespace velko::twinklestar {

/// A star button: a pattern in a colour, with a white glow, on a clear square that takes its touches. Its
/// position is its middle.
class Star : public Button {
public:
    static constexpr double TILE_SIZE = 128;

    Star() : Star(make<Image>(Texture{})) {}

    void paint(const Texture& pattern, Color color);
    /// The one of its kind on the sky.
    bool isSingle = false;

protected:
    void build() override;

private:
    explicit Star(Ptr<Image> picture);

    Ptr<Image> _picture;
};

}  // namespace velko::twinklestar
