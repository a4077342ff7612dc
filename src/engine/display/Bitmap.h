#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/display/Pixels.h"

namespace velko {

/// The pixels behind textures. They take no memory until somebody reads or writes them.
class Bitmap : public std::enable_shared_from_this<Bitmap> {
public:
    /// Transparent at first, unless it is given a picture file of that size. `pixelsPerUnit`, where it is
    /// known, is the fewest pixels that any picture in the file has to a design unit.
    Bitmap(int width, int height, std::filesystem::path file = {}, double pixelsPerUnit = 0);
    /// One that has opacity only.
    explicit Bitmap(AlphaPixels pixels);

    int width() const { return _width; }
    int height() const { return _height; }
    /// Where it is known: see the constructor.
    double pixelsPerUnit() const { return _pixelsPerUnit; }
    /// Its pixels were changed by hand, and no longer those of its file.
    bool edited() const { return _edited; }
    /// Grows with every edit, and no two bitmaps ever share one, so that it tells a picture from any other.
    std::uint64_t revision() const { return _revision; }

    /// From now on they stay in memory.
    const Pixels& pixels();
    /// The opacity of a pixel, 0 outside. Of a picture file whose pixels are not in memory, only the opacity
    /// is kept once read, a quarter of them, so that a picture that is touched where it is opaque does not
    /// hold the whole page.
    std::uint8_t opacityAt(int x, int y);
    Pixels& edit();
    /// A pass is about to draw into part of it, which then no longer looks as it did.
    void redrawn();
    using Reader = std::function<void(const Pixels&)>;
    /// Lends the pixels out at `screenScale`, without keeping those that can be read again.
    void lend(const Reader& reader) const;
    /// Reads the picture files of these bitmaps side by side at their `screenScale`, one thread each, and
    /// lends each to `landed` on this thread as soon as it is read, then lets it go. A screen that needs
    /// several large pictures at once then waits for the largest rather than for all of them in turn, and
    /// holds no more of them at a time than it must. Bitmaps that have no file, or whose pixels are in
    /// memory, are left out.
    ///
    /// Where `landedBand` is given, the pictures that are read here come to it in bands of rows as they are
    /// read, top first, so that none of those is ever held whole; one that a preload has read goes to
    /// `landed`, and so does one that cannot be read whole, blank, in the end.
    static void readAhead(std::vector<Bitmap*> bitmaps,
                          const std::function<void(Bitmap&, const Pixels&)>& landed,
                          const std::function<void(Bitmap&, const Pixels& band, int top)>& landedBand = {});

    /// Pixels to a design unit on the screen that the pictures go to; 0 until a screen says.
    static void setScreenPixelsPerUnit(double pixels);
    /// The share of each side that is worth sending to the screen: less than 1 for a picture file, unedited,
    /// that has more pixels to a unit than the screen shows. It comes in twelfths, so that a window that is
    /// resized little by little does not ask for the pictures again and again.
    double screenScale() const;

    /// It holds a block of opaque white, as a baked page of pictures may: plain colour is then drawn from its
    /// middle, in one call with the bitmap's pictures. `pixels` is the block, in pixels of the bitmap.
    void holdWhite(const Rect& pixels);
    /// The middle of its block of white, as shares of its width and height; none where it holds none.
    std::optional<Point> whiteSpot() const { return _whiteSpot; }

    bool alphaOnly() const { return !_alphas.cells.empty(); }
    const AlphaPixels& alphas() const { return _alphas; }
    AlphaPixels& editAlphas();

private:
    friend class Preload;

    /// Pixels read from the file before they were asked for; they may still be on their way.
    struct Held {
        double scale = 1;
        std::future<Pixels> pixels;
        const void* reader = nullptr;
    };

    Pixels load(double scale) const;
    /// Blank in place of a picture that is missing or of another size.
    Pixels checked(Pixels decoded, double scale) const;
    /// Those held at `scale`, which the bitmap then no longer holds.
    std::optional<Held> takeHeld(double scale) const;

    int _width;
    int _height;
    std::filesystem::path _file;
    double _pixelsPerUnit;
    bool _edited = false;
    Pixels _pixels;
    AlphaPixels _opacity;
    mutable std::optional<Held> _held;
    AlphaPixels _alphas;
    std::uint64_t _revision;
    std::optional<Point> _whiteSpot;
};

}  // namespace velko
