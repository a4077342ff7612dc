#pragma once

#include <string>

#include "engine/Color.h"

namespace velko {

/// The accent colours of a background theme.
struct ThemeProps {
    Color mainColor = BLACK;
    Color subColor = BLACK;
    Color warnColor = BLACK;
    Color disabledColor = BLACK;
    std::string image;  ///< name of its background texture
};

}  // namespace velko
