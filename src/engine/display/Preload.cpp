/*
 * Decodes picture files on a worker thread and hands the pixels over through futures stored in the
 * bitmaps. The constructor picks the bitmaps, puts a future in each and only then starts the
 * thread, which fulfils the promises in the same order. `landReady` polls those futures and passes
 * on what is finished. The list of living preloads has no lock, so preloads must be made,
 * destroyed and queried on one thread; the worker never touches the list.
 */
#include "engine/display/Preload.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/display/Bitmap.h"
#include "engine/ports/Graphics.h"

namespace velko {
namespace {

constexpr std::size_t MOST_BYTES = 12 << 20;

std::vector<Preload*> living;

}  // namespace

Preload::Preload(std::vector<std::shared_ptr<Bitmap>> bitmaps) : _bitmaps(std::move(bitmaps)) {
    std::erase_if(_bitmaps, [](const std::shared_ptr<Bitmap>& bitmap) {
        return !bitmap || bitmap->_file.empty() || bitmap->alphaOnly() || bitmap->_held ||
               (bitmap->screenScale() == 1 && !bitmap->_pixels.cells.empty());
    });
    // Largest area first. The address breaks ties, which puts repeats of one bitmap side by side
    // for `unique`; a repeat would count its bytes twice and have its future overwritten.
    std::ranges::sort(_bitmaps, std::ranges::greater{}, [](const std::shared_ptr<Bitmap>& bitmap) {
        return std::pair{static_cast<long>(bitmap->width()) * bitmap->height(), bitmap.get()};
    });
    _bitmaps.erase(std::ranges::unique(_bitmaps).begin(), _bitmaps.end());
    // What is read ahead lies beside what the screen still shows: past a share of the memory, a picture is
    // read when it is drawn. The largest is always read, since the next screen would wait longest for it.
    std::size_t bytes = 0;
    std::erase_if(_bitmaps, [&](const std::shared_ptr<Bitmap>& bitmap) {
        const double scale = bitmap->screenScale();
        const std::size_t own = sizeof(Rgba) *
                                static_cast<std::size_t>(reducedLength(bitmap->width(), scale)) *
                                reducedLength(bitmap->height(), scale);
        // A picture that does not fit is passed over, but smaller ones after it may still fit: of
        // 10, 4 and 2 MB, the first and last are taken.
        if (bytes > 0 && bytes + own > MOST_BYTES) return true;
        bytes += own;
        return false;
    });
    // Comes before the early return, so that even an empty preload is listed until its destructor
    // removes it.
    living.push_back(this);
    if (_bitmaps.empty()) return;

    struct Read {
        std::filesystem::path file;
        double scale;
        std::promise<Pixels> pixels;
    };
    std::vector<Read> reads;
    for (const std::shared_ptr<Bitmap>& bitmap : _bitmaps) {
        Read& read = reads.emplace_back(bitmap->_file, bitmap->screenScale());
        bitmap->_held = Bitmap::Held{.scale = read.scale, .pixels = read.pixels.get_future(), .reader = this};
    }
    _reading =
        std::jthread([this, &graphics = *engine().ports().graphics, reads = std::move(reads)]() mutable {
            for (Read& read : reads) {
                try {
                    // After a stop, the remaining promises still get empty pixels, so no future is
                    // left without a result.
                    read.pixels.set_value(
                        _stop ? Pixels{} : graphics.decode(read.file, {.scale = read.scale, .stop = &_stop}));
                } catch (...) {
                    // Carries the failure to whoever calls `get` on the future; escaping the
                    // thread, it would end the program.
                    read.pixels.set_exception(std::current_exception());
                }
            }
        });
}

Preload::~Preload() {
    std::erase(living, this);
    // The thread reads `_stop` and decoding holds its address, so the join must come before the
    // members go.
    _stop = true;
    if (_reading.joinable()) _reading.join();
    for (const std::shared_ptr<Bitmap>& bitmap : _bitmaps) {
        // What is held may have been taken already, or belong to another preload by now.
        if (bitmap->_held && bitmap->_held->reader == this) bitmap->_held.reset();
    }
}

std::vector<Bitmap*> Preload::wanted() {
    std::vector<Bitmap*> bitmaps;
    for (const Preload* preload : living) {
        for (const std::shared_ptr<Bitmap>& bitmap : preload->_bitmaps) bitmaps.push_back(bitmap.get());
    }
    return bitmaps;
}

void Preload::landReady(const std::function<void(Bitmap&, const Pixels&)>& landed) {
    // `landed` runs inside this loop, so it must not create or destroy a preload.
    for (const Preload* preload : living) {
        for (const std::shared_ptr<Bitmap>& bitmap : preload->_bitmaps) {
            std::optional<Bitmap::Held>& held = bitmap->_held;
            // Waiting for zero seconds only asks whether the result is there, so an unfinished
            // picture never blocks the caller.
            if (!held || held->reader != preload ||
                held->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            const double scale = bitmap->screenScale();
            if (std::optional<Bitmap::Held> taken = bitmap->takeHeld(scale)) {
                landed(*bitmap, bitmap->checked(taken->pixels.get(), scale));
            } else {
                held.reset();  // read for a screen of another size
            }
        }
    }
}

}  // namespace velko
