#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "host/window/StageLayout.h"

namespace velko::host {

/// The application's command line.
struct Options {
    static const std::string_view USAGE;

    /// Takes the arguments after the program's name. Throws std::invalid_argument, saying what is wrong.
    static Options parse(std::span<const std::string> arguments);

    std::filesystem::path storage;  ///< empty for the default
    PixelSize windowSize{1280, 720};
    bool fullScreen = false;
    bool help = false;
};

/// From a text like "1280x720". Throws std::invalid_argument for anything else, or a size no window can have.
PixelSize parseWindowSize(std::string_view text);

}  // namespace velko::host
