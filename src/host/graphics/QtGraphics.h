#pragma once

#include <map>

#include "engine/ports/Graphics.h"
#include "host/QtRuntime.h"

namespace velko::host {

/// The system's fonts and Qt's picture decoders; PNG files that are read reduced come through the PNG library
/// a row at a time. Works with no display.
class QtGraphics : public Graphics {
public:
    double advance(Font font, char32_t character) override;
    Path outline(Font font, char32_t character, double size) override;
    Pixels decode(const std::filesystem::path& file, const Reading& reading) override;

private:
    QtRuntime _qt;
    std::map<std::pair<Font, char32_t>, double> _advances;
};

}  // namespace velko::host
