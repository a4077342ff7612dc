#include "engine/render/WhiteSpots.h"

#include <map>
#include <memory>
#include <mutex>

namespace velko {
namespace {

struct Spot {
    std::weak_ptr<const Bitmap> bitmap;
    Point uv;
};

/// Pages are read on more than one thread.
std::mutex spotsLock;
std::map<const Bitmap*, Spot> spots;

}  // namespace

void holdsWhite(const Bitmap& bitmap, const Rect& pixels) {
    const std::scoped_lock lock(spotsLock);
    std::erase_if(spots, [](const auto& entry) { return entry.second.bitmap.expired(); });
    const Point middle = pixels.at({0.5, 0.5});
    spots[&bitmap] = {bitmap.weak_from_this(), {middle.x / bitmap.width(), middle.y / bitmap.height()}};
}

std::optional<Point> whiteSpotOf(const Bitmap& bitmap) {
    const std::scoped_lock lock(spotsLock);
    const auto found = spots.find(&bitmap);
    // Another bitmap may have come where one that had a spot went.
    if (found == spots.end() || found->second.bitmap.lock().get() != &bitmap) return std::nullopt;
    return found->second.uv;
}

}  // namespace velko
