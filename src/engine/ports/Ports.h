#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Time.h"

namespace velko {

class Desktop;
class Graphics;
class Http;
class Mixer;
class SecretStore;
class Speech;
class WebView;

/// All that the engine takes from the machine it runs on. The objects outlive the engine. A port that nothing
/// calls may be null, as in a test of one class.
struct Ports {
    std::function<WallTime()> wallClock;
    std::uint64_t seed = 0;
    /// Told of a picture or sound that was asked for and does not exist.
    std::function<void(std::string_view name)> onMissingAsset;

    Graphics* graphics = nullptr;
    Desktop* desktop = nullptr;
    Mixer* mixer = nullptr;
    Http* http = nullptr;
    SecretStore* secrets = nullptr;
    WebView* webView = nullptr;
    /// Stays null where no speech engine is present.
    Speech* speech = nullptr;
};

}  // namespace velko
