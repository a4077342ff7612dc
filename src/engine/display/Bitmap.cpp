/*
 * Keeps a picture as a size and a file path, and decodes it when somebody asks: at full size for
 * reading and editing, at `screenScale` for lending. A picture that does not arrive in the
 * expected size is replaced by a blank one, so callers can rely on its dimensions. Editing makes
 * the copy in memory the picture itself, which is then lent at full size. `readAhead` decodes on
 * other threads, but calls its landing functions on the caller's thread alone.
 */
#include "engine/display/Bitmap.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

#include "engine/Ambient.h"
#include "engine/ports/Graphics.h"
#include "engine/ports/Ports.h"

namespace velko {
namespace {

constexpr int SCALE_STEPS = 12;
// How long `readAhead` waits at most before it looks for new bands again.
constexpr auto LANDING_POLL = std::chrono::microseconds(500);

// Shared by all bitmaps. While it is 0, pictures are lent at full size.
double screenPixelsPerUnit = 0;

// One counter serves all bitmaps, which keeps revisions unique across them; it is atomic, so two
// threads cannot draw the same number.
std::uint64_t nextRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::filesystem::path file, double pixelsPerUnit)
    : _width(width),
      _height(height),
      _file(std::move(file)),
      _pixelsPerUnit(pixelsPerUnit),
      _revision(nextRevision()) {}

// The sizes are read before `pixels` is moved from, because `_width` and `_height` are declared
// ahead of `_alphas`.
Bitmap::Bitmap(AlphaPixels pixels)
    : _width(pixels.width),
      _height(pixels.height),
      _pixelsPerUnit(0),
      _alphas(std::move(pixels)),
      _revision(nextRevision()) {}

// Kept as shares rather than pixels, so the spot also holds for a copy at another scale: x 6 in a
// width of 200 becomes 0.03.
void Bitmap::holdWhite(const Rect& pixels) {
    const Point middle = pixels.at({0.5, 0.5});
    _whiteSpot = Point{middle.x / _width, middle.y / _height};
}

const Pixels& Bitmap::pixels() {
    if (_pixels.cells.empty()) {
        std::optional<Held> held = takeHeld(1);
        _pixels = held ? checked(held->pixels.get(), 1) : load(1);
        // The full pixels answer for opacity from here on, so the separate copy can go.
        _opacity = {};
    }
    return _pixels;
}

std::uint8_t Bitmap::opacityAt(int x, int y) {
    if (alphaOnly()) return _alphas.contains(x, y) ? _alphas.at(x, y) : 0;
    // Without a file, or once the pixels are in memory, there is nothing to save by a separate
    // opacity copy.
    if (_file.empty() || _edited || !_pixels.cells.empty()) {
        const Pixels& all = pixels();
        return all.contains(x, y) ? all.at(x, y).alpha : 0;
    }
    if (_opacity.cells.empty()) {
        std::optional<Held> held = takeHeld(1);
        // The colours live only until the end of this block; the opacity is what stays.
        const Pixels read = held ? checked(held->pixels.get(), 1) : load(1);
        _opacity = AlphaPixels(read.width, read.height);
        std::ranges::transform(read.cells, _opacity.cells.begin(), [](Rgba pixel) { return pixel.alpha; });
    }
    return _opacity.contains(x, y) ? _opacity.at(x, y) : 0;
}

void Bitmap::redrawn() {
    _revision = nextRevision();
}

// Loads the full picture before handing it out, so an edit of a few pixels keeps the rest. The
// revision moves on at this call, not at the writes, so ask again for each round of changes.
Pixels& Bitmap::edit() {
    pixels();
    _opacity = {};
    // From now on `screenScale` is 1, which makes `lend` hand out these pixels instead of decoding
    // the file again.
    _edited = true;
    _revision = nextRevision();
    return _pixels;
}

void Bitmap::lend(const Reader& reader) const {
    const double scale = screenScale();
    // The pixels in memory are full size, so they serve only at scale 1; for a smaller scale the
    // file is decoded anew.
    if (scale == 1 && !_pixels.cells.empty()) return reader(_pixels);
    std::optional<Held> held = takeHeld(scale);
    reader(held ? checked(held->pixels.get(), scale) : load(scale));
}

namespace {

/// The bands of one picture, from the thread that reads it to the one that lands them. The reader waits while
/// a few are waiting already: it may read faster than they land, and would otherwise gather the whole picture
/// in bands beside its texture.
class Bands {
public:
    static constexpr std::size_t MOST_WAITING = 2;

    void put(int top, const Pixels& band) {
        std::unique_lock lock(_mutex);
        // Sleeps until `take` makes room or `close` gives up on the picture. After `close`, bands
        // are dropped and the reader runs through to its end.
        _taken.wait(lock, [this] { return _closed || _waiting.size() < MOST_WAITING; });
        if (!_closed) _waiting.emplace_back(top, band);
    }

    std::deque<std::pair<int, Pixels>> take() {
        const std::scoped_lock lock(_mutex);
        // Swapped out whole under the lock, so the bands can be landed without holding up the
        // reader.
        auto waiting = std::exchange(_waiting, {});
        _taken.notify_all();
        return waiting;
    }

    /// Nothing lands any more: the reader need not wait.
    void close() {
        const std::scoped_lock lock(_mutex);
        _closed = true;
        _waiting.clear();
        _taken.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _taken;
    std::deque<std::pair<int, Pixels>> _waiting;
    bool _closed = false;
};

}  // namespace

void Bitmap::readAhead(std::vector<Bitmap*> bitmaps,
                       const std::function<void(Bitmap&, const Pixels&)>& landed,
                       const std::function<void(Bitmap&, const Pixels& band, int top)>& landedBand) {
    // Sorting by address brings duplicates together; a bitmap named twice is read once.
    std::ranges::sort(bitmaps);
    bitmaps.erase(std::ranges::unique(bitmaps).begin(), bitmaps.end());
    std::erase_if(bitmaps, [](const Bitmap* bitmap) {
        return bitmap->_file.empty() || (bitmap->screenScale() == 1 && !bitmap->_pixels.cells.empty());
    });
    if (bitmaps.empty()) return;

    struct Coming {
        Bitmap* bitmap;
        double scale;
        std::future<Pixels> pixels;
        std::shared_ptr<Bands> bands;  ///< for one read here in bands
        int rowsLanded = 0;
    };
    // Declared before `closing` and so destroyed after it. The order matters: the future of a
    // `std::async` call waits for its thread when destroyed, and a thread still waiting for room
    // in its bands would never end.
    std::vector<Coming> coming;
    // Should a landing throw, the readings that are left are waited for as they end: none may wait for room.
    struct Closing {
        std::vector<Coming>& coming;
        ~Closing() {
            for (Coming& read : coming) {
                if (read.bands) read.bands->close();
            }
        }
    } closing{coming};
    Graphics& graphics = *enginePorts().graphics;
    for (Bitmap* bitmap : bitmaps) {
        const double scale = bitmap->screenScale();
        if (std::optional<Held> held = bitmap->takeHeld(scale)) {
            // Has no bands, so it goes to `landed` in one piece.
            coming.push_back({bitmap, scale, std::move(held->pixels)});
            continue;
        }
        auto bands = landedBand ? std::make_shared<Bands>() : nullptr;
        // The thread gets its own copy of the path and a share in the bands, and does not touch
        // the bitmap.
        auto reading = std::async(std::launch::async, [&graphics, file = bitmap->_file, scale, bands] {
            Reading how{.scale = scale};
            if (bands) {
                how.bands = [&bands = *bands](const Pixels& band, int top) { bands.put(top, band); };
            }
            return graphics.decode(file, how);
        });
        coming.push_back({bitmap, scale, std::move(reading), std::move(bands)});
    }
    while (!coming.empty()) {
        bool landedAny = false;
        for (auto next = coming.begin(); next != coming.end();) {
            Coming& read = *next;
            // Asked first, so that a reading that is over has handed all its bands over.
            const bool over = read.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (read.bands) {
                for (auto& [top, band] : read.bands->take()) {
                    landedBand(*read.bitmap, band, top);
                    read.rowsLanded += band.height;
                    landedAny = true;
                }
            }
            if (!over) {
                ++next;
                continue;
            }
            Bitmap& bitmap = *read.bitmap;
            // An exception thrown while decoding comes out here, on the calling thread.
            Pixels pixels = read.pixels.get();
            // For a picture in bands the size alone is not enough: 90 rows landed of 100 means
            // that part of the texture was never filled.
            const bool whole = pixels.width == reducedLength(bitmap._width, read.scale) &&
                               pixels.height == reducedLength(bitmap._height, read.scale) &&
                               read.rowsLanded == pixels.height;
            if (!read.bands) {
                landed(bitmap, bitmap.checked(std::move(pixels), read.scale));
            } else if (!whole) {
                // Empty pixels fail the size test in `checked`, which reports the file and
                // supplies the blank picture.
                landed(bitmap, bitmap.checked({}, read.scale));
            }
            next = coming.erase(next);
            landedAny = true;
        }
        // Nothing landed in this round, so it rests briefly instead of spinning; it wakes early if
        // the first reading ends.
        if (!landedAny && !coming.empty()) coming.front().pixels.wait_for(LANDING_POLL);
    }
}

void Bitmap::setScreenPixelsPerUnit(double pixels) {
    screenPixelsPerUnit = pixels;
}

double Bitmap::screenScale() const {
    if (_file.empty() || _edited || _pixelsPerUnit <= 0 || screenPixelsPerUnit <= 0) return 1;
    const double share = screenPixelsPerUnit / _pixelsPerUnit;
    if (share >= 1) return 1;
    // Rounds up, so the picture never has fewer pixels than the screen shows. With 2 screen pixels
    // to a unit and 4.5 in the file, the share is 0.444, or 5.33 twelfths, which gives 6/12. The
    // small subtraction keeps a rounding error just above a whole step from costing another step,
    // and the lower bound keeps the scale at 1/12 or more.
    return std::max(1.0, std::ceil(share * SCALE_STEPS - 1e-6)) / SCALE_STEPS;
}

AlphaPixels& Bitmap::editAlphas() {
    _revision = nextRevision();
    return _alphas;
}

Pixels Bitmap::load(double scale) const {
    if (_file.empty()) return {_width, _height};
    return checked(enginePorts().graphics->decode(_file, {.scale = scale}), scale);
}

// Expects the size that `reducedLength` gives for `scale`; anything else is reported, if somebody
// listens, and replaced.
Pixels Bitmap::checked(Pixels decoded, double scale) const {
    if (decoded.width == reducedLength(_width, scale) && decoded.height == reducedLength(_height, scale))
        return decoded;
    if (const auto& onMissingAsset = enginePorts().onMissingAsset) onMissingAsset(_file.string());
    return {reducedLength(_width, scale), reducedLength(_height, scale)};
}

std::optional<Bitmap::Held> Bitmap::takeHeld(double scale) const {
    // Pixels held at another scale stay held. Scales are computed, hence the tolerance.
    if (!_held || std::abs(_held->scale - scale) > 1e-9) return std::nullopt;
    // A plain move would leave `_held` filled with a spent future; the exchange empties it.
    return std::exchange(_held, std::nullopt);
}

}  // namespace velko
