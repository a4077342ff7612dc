#pragma once

#include <string_view>

#include "engine/ui/Button.h"

namespace velko {

/// A picture centred in a transparent square that is easier to hit than the picture alone.
class IconButton : public Button {
public:
    explicit IconButton(std::string_view icon, double side = 64);
};

}  // namespace velko
