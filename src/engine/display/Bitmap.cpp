#include "engine/display/Bitmap.h"

#include "engine/Engine.h"
#include "engine/ports/Graphics.h"

namespace velko {

Bitmap::Bitmap(int width, int height, std::filesystem::path file)
    : _width(width), _height(height), _file(std::move(file)) {}

Bitmap::Bitmap(AlphaPixels pixels)
    : _width(pixels.width), _height(pixels.height), _alphas(std::move(pixels)) {}

const Pixels& Bitmap::pixels() {
    if (_pixels.cells.empty()) _pixels = load();
    return _pixels;
}

Pixels& Bitmap::edit() {
    pixels();
    ++_revision;
    return _pixels;
}

void Bitmap::lend(const std::function<void(const Pixels&)>& reader) const {
    _pixels.cells.empty() ? reader(load()) : reader(_pixels);
}

AlphaPixels& Bitmap::editAlphas() {
    ++_revision;
    return _alphas;
}

Pixels Bitmap::load() const {
    if (!_file.empty()) {
        const Ports& ports = engine().ports();
        Pixels decoded = ports.graphics->decode(_file);
        if (decoded.width == _width && decoded.height == _height) return decoded;
        if (ports.onMissingAsset) ports.onMissingAsset(_file.string());
    }
    return {_width, _height};
}

}  // namespace velko
