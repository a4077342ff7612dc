#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/display/Pixels.h"

namespace velko {

class Bitmap;

/// Reads the picture files of bitmaps in the background, at the scale that the screen needs, before anything
/// draws them: a screen that is about to open then need not wait for its pictures. One thread reads them, the
/// largest first, so that little else is held while the largest goes to the screen. It takes the largest,
/// and of the others only as many as keep all within 12 MB at that scale, since the screen still shown holds
/// its own beside them; the rest are read when they are drawn. Each bitmap holds what was read until the
/// renderer takes it, and is kept while the preload lives, so that the same pictures looked up again find it.
/// Letting the preload go stops the reading and lets go of what was read and not taken.
class Preload {
public:
    /// Those without a file, or with something in memory to draw, are left out.
    explicit Preload(std::vector<std::shared_ptr<Bitmap>> bitmaps);
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;
    ~Preload();

    /// The bitmaps of every preload that lives.
    static std::vector<Bitmap*> wanted();
    /// Lends out, on this thread, the pixels of each wanted bitmap that have been read at the scale that the
    /// screen needs, and lets them go.
    static void landReady(const std::function<void(Bitmap&, const Pixels&)>& landed);

private:
    std::vector<std::shared_ptr<Bitmap>> _bitmaps;
    std::atomic<bool> _stop = false;
    std::jthread _reading;
};

}  // namespace velko
