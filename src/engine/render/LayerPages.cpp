/*
 * Hands out rooms on a few shared pages and takes them back when their holds die. A request tries
 * the pages in turn, on each a spare room first, then the end of a shelf, then a new shelf;
 * another page is made only when all refuse. Each page counts its living rooms, which decides
 * whether a returned room is saved or the page reset.
 */
#include "engine/render/LayerPages.h"

#include <algorithm>

namespace velko {

std::optional<Rect> LayerPages::Page::place(int width, int height) {
    const int wide = width + 2 * GUTTER;
    const int high = height + 2 * GUTTER;
    // Things of one kind come and go with pictures of one size.
    const auto fits = std::ranges::find_if(spare, [&](const Rect& room) {
        // A 20 × 20 picture needs 28 × 28, or 784 pixels, and so accepts at most 1568.
        return room.width >= wide && room.height >= high && room.width * room.height <= 2 * wide * high;
    });
    if (fits != spare.end()) {
        // Worked out before the erase, which invalidates `fits`.
        const Rect room{fits->x + GUTTER, fits->y + GUTTER, static_cast<double>(width),
                        static_cast<double>(height)};
        spare.erase(fits);
        return room;
    }
    for (Shelf& shelf : shelves) {
        // A shelf much taller than the picture would waste the space above it.
        if (shelf.height >= high && shelf.height <= 2 * high && PAGE_SIZE - shelf.used >= wide) {
            const Rect room{static_cast<double>(shelf.used + GUTTER), static_cast<double>(shelf.top + GUTTER),
                            static_cast<double>(width), static_cast<double>(height)};
            shelf.used += wide;
            return room;
        }
    }
    // Shelves are stacked without gaps, so free space begins where the last one ends.
    const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (PAGE_SIZE - top < high) return std::nullopt;
    shelves.push_back({.top = top, .height = high, .used = wide});
    return Rect{static_cast<double>(GUTTER), static_cast<double>(top + GUTTER), static_cast<double>(width),
                static_cast<double>(height)};
}

std::optional<LayerPages::Room> LayerPages::room(int width, int height) {
    if (width > MAX_ROOM || height > MAX_ROOM || width <= 0 || height <= 0) return std::nullopt;
    std::vector<std::unique_ptr<Page>>& pages = *_pages;
    Page* home = nullptr;
    std::optional<Rect> pixels;
    for (const auto& page : pages) {
        pixels = page->place(width, height);
        if (pixels) {
            home = page.get();
            break;
        }
    }
    if (!home) {
        if (pages.size() == MAX_PAGES) return std::nullopt;
        home = pages.emplace_back(std::make_unique<Page>()).get();
        home->bitmap = std::make_shared<Bitmap>(PAGE_SIZE, PAGE_SIZE);
        // This finds a place: the largest picture needs 200 pixels with gutters, and the new page
        // has 512.
        pixels = home->place(width, height);
    }
    ++home->rooms;
    // The last room of a page to go empties it; a page other than the first then goes too.
    const Rect taken = pixels->inflated(GUTTER);
    // The deleter runs even for a null pointer. `home` is valid only while the pages live, hence
    // the lock first; growth of the vector does not move it, since each page is allocated
    // separately.
    auto hold = std::shared_ptr<void>(nullptr, [weakPages = std::weak_ptr(_pages), home, taken](void*) {
        const auto pages = weakPages.lock();
        if (!pages) return;
        if (--home->rooms > 0) return home->spare.push_back(taken);
        home->shelves.clear();
        home->spare.clear();
        if (pages->front().get() != home)
            std::erase_if(*pages, [&](const auto& page) { return page.get() == home; });
    });
    return Room{home->bitmap, *pixels, std::move(hold)};
}

}  // namespace velko
