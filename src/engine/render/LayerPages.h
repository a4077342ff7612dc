#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/display/Bitmap.h"

namespace velko {

/// Shared pages for the small pictures of layers. Pictures on one page are drawn from one texture, so that
/// many glowing or shadowed things of a screen take one draw call between them and not one each.
///
/// A picture's room is ringed with a gutter that nothing ever draws into, wide enough that a blur or a
/// smooth sampling that reaches past the room's edge reads transparent pixels there, as it would past the
/// edge of a bitmap of its own whose border is transparent.
class LayerPages {
public:
    static constexpr int PAGE_SIZE = 512;
    static constexpr int GUTTER = 4;
    /// A picture larger than this either way gets a bitmap of its own.
    static constexpr int MAX_ROOM = 192;
    static constexpr std::size_t MAX_PAGES = 4;

    struct Room {
        std::shared_ptr<Bitmap> page;
        Rect pixels;
        /// The room is kept while any copy of this lives.
        std::shared_ptr<void> hold;
    };

    /// A room of `width` × `height` pixels; none where the picture is too large or the pages are full.
    std::optional<Room> room(int width, int height);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;  ///< of its width
    };
    struct Page {
        std::shared_ptr<Bitmap> bitmap;
        std::vector<Shelf> shelves;
        /// Rooms let go of, with their gutters, for pictures of about their size.
        std::vector<Rect> spare;
        int rooms = 0;

        std::optional<Rect> place(int width, int height);
    };

    /// Shared with the holds, which may outlive the pages' owner.
    std::shared_ptr<std::vector<std::unique_ptr<Page>>> _pages =
        std::make_shared<std::vector<std::unique_ptr<Page>>>();
};

}  // namespace velko
