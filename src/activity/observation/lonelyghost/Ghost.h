#pragma once

#include "engine/display/Image.h"

namespace velko::lonelyghost {

/// A ghost on its square tile, the whole of which takes its touches. Its position is the tile's middle.
class Ghost : public Node {
public:
    static constexpr double TILE_SIZE = 230;

    void init(const Texture& texture);
    const Texture& texture() const { return _picture->texture(); }
    /// Bobs it up and down from where it stands, until stopped.
    void swing(bool operation);
    /// It swings once it has fallen into its place.
    bool isSwinging() const { return _swing.active(); }

    bool isCorrect = false;

private:
    void build() override;

    Ptr<Image> _picture;
    Task _swing;
};

}  // namespace velko::lonelyghost
