#pragma once

#include <filesystem>
#include <string>

#include "engine/Time.h"

namespace velko {

/// A sound file of an asset folder. An empty one plays nothing.
struct Sound {
    std::string name;
    std::filesystem::path file;
    Seconds length{};

    explicit operator bool() const { return !file.empty(); }
};

}  // namespace velko
