#pragma once

#include "engine/display/Image.h"

namespace velko {

/// A picture centred on its position that turns for as long as it is on the stage.
class Spinner : public Image {
public:
    using Image::Image;

private:
    void build() override;
};

}  // namespace velko
