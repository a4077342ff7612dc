#include "engine/display/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <future>

#include "engine/Engine.h"
#include "engine/ports/Graphics.h"

namespace velko {
namespace {

std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::filesystem::path file)
    : _width(width), _height(height), _file(std::move(file)), _revision(nextRevision()) {}

Bitmap::Bitmap(AlphaPixels pixels)
    : _width(pixels.width), _height(pixels.height), _alphas(std::move(pixels)), _revision(nextRevision()) {}

const Pixels& Bitmap::pixels() {
    if (_pixels.cells.empty()) _pixels = _readAhead.cells.empty() ? load() : std::exchange(_readAhead, {});
    return _pixels;
}

Pixels& Bitmap::edit() {
    pixels();
    _revision = nextRevision();
    return _pixels;
}

void Bitmap::lend(const std::function<void(const Pixels&)>& reader) const {
    if (!_pixels.cells.empty()) return reader(_pixels);
    reader(_readAhead.cells.empty() ? load() : std::exchange(_readAhead, {}));
}

void Bitmap::readAhead(std::vector<Bitmap*> bitmaps) {
    std::ranges::sort(bitmaps);
    bitmaps.erase(std::ranges::unique(bitmaps).begin(), bitmaps.end());
    std::erase_if(bitmaps, [](const Bitmap* bitmap) {
        return bitmap->_file.empty() || !bitmap->_pixels.cells.empty() || !bitmap->_readAhead.cells.empty();
    });
    if (bitmaps.size() < 2) return;
    Graphics& graphics = *engine().ports().graphics;
    std::vector<std::future<Pixels>> reads;
    for (const Bitmap* bitmap : bitmaps) {
        reads.push_back(std::async(std::launch::async,
                                   [&graphics, &file = bitmap->_file] { return graphics.decode(file); }));
    }
    for (std::size_t i = 0; i < bitmaps.size(); ++i)
        bitmaps[i]->_readAhead = bitmaps[i]->checked(reads[i].get());
}

AlphaPixels& Bitmap::editAlphas() {
    _revision = nextRevision();
    return _alphas;
}

Pixels Bitmap::load() const {
    return _file.empty() ? Pixels(_width, _height) : checked(engine().ports().graphics->decode(_file));
}

Pixels Bitmap::checked(Pixels decoded) const {
    if (decoded.width == _width && decoded.height == _height) return decoded;
    if (const auto& onMissingAsset = engine().ports().onMissingAsset) onMissingAsset(_file.string());
    return {_width, _height};
}

}  // namespace velko
