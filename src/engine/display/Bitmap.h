#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Pixels.h"

namespace velko {

/// The pixels behind textures. They take no memory until somebody reads or writes them.
class Bitmap : public std::enable_shared_from_this<Bitmap> {
public:
    /// Transparent at first, unless it is given a picture file of that size.
    Bitmap(int width, int height, std::filesystem::path file = {});
    /// One that has opacity only.
    explicit Bitmap(AlphaPixels pixels);

    int width() const { return _width; }
    int height() const { return _height; }
    /// Grows with every edit, and no two bitmaps ever share one, so that it tells a picture from any other.
    std::uint64_t revision() const { return _revision; }

    /// From now on they stay in memory.
    const Pixels& pixels();
    Pixels& edit();
    /// Lends the pixels out without keeping those that can be read again.
    void lend(const std::function<void(const Pixels&)>& reader) const;
    /// Reads the picture files of these bitmaps side by side, one thread each, and holds the pixels of each
    /// until they are next asked for. A screen that needs several large pictures at once then waits for
    /// the largest rather than for all of them in turn.
    static void readAhead(std::vector<Bitmap*> bitmaps);

    bool alphaOnly() const { return !_alphas.cells.empty(); }
    const AlphaPixels& alphas() const { return _alphas; }
    AlphaPixels& editAlphas();

private:
    Pixels load() const;
    /// Blank in place of a picture that is missing or of another size.
    Pixels checked(Pixels decoded) const;

    int _width;
    int _height;
    std::filesystem::path _file;
    Pixels _pixels;
    mutable Pixels _readAhead;
    AlphaPixels _alphas;
    std::uint64_t _revision;
};

}  // namespace velko
