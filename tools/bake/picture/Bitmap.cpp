/*
 * Makes, measures and saves pictures held in cairo image surfaces. Pixels come from SVG through
 * librsvg, from files through gdk-pixbuf, or from another bitmap by pasting; the measuring methods
 * scan them through row(), and savePng turns them back to straight alpha. Each pixel is a 32-bit
 * word with alpha in the top byte and the colours already multiplied by it. Cairo must be flushed
 * before its drawing is read directly, and told with a dirty mark after pixels are written
 * directly.
 */
#include "bake/picture/Bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>

#include "bake/BakeError.h"

namespace velko::bake {
namespace {

// Both the highest value of a channel and the mask that cuts one out of a pixel.
constexpr std::uint32_t FULL = 255;
/// Fainter pixels, such as the fringe of a soft shadow, do not count as ink.
constexpr std::uint32_t FAINTEST_INK = 24;

template <class Object>
using Owned = std::unique_ptr<Object, decltype(&g_object_unref)>;

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// Takes ownership of the error, which must not be null; the message is copied before it is freed.
std::string takeMessage(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    return message;
}

// Adding half the divisor rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255
// = 100.
std::uint32_t premultiplied(const guchar* rgb, std::uint32_t alpha) {
    const auto channel = [&](int index) { return (rgb[index] * alpha + FULL / 2) / FULL; };
    return alpha << 24 | channel(0) << 16 | channel(1) << 8 | channel(2);
}

// Leaves the four bytes of a transparent pixel untouched, which spares a division by zero but
// needs a buffer that starts as zeros. Rounding loses a little at partial alpha: the 100 that 200
// became at alpha 128 comes back as 199. The cap at FULL covers a channel larger than its alpha.
void writeStraight(std::uint32_t pixel, png_byte* rgba) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0) return;
    for (const int shift : {16, 8, 0}) {
        const std::uint32_t channel = pixel >> shift & FULL;
        *rgba++ = alpha == FULL ? channel : std::min(FULL, (channel * FULL + alpha / 2) / alpha);
    }
    *rgba = alpha;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {
    // Cairo reports failure through a surface in an error state, not a null pointer, so the status
    // has to be asked.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::invalid_argument("picture too large");
}

Bitmap Bitmap::fromSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const Owned<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Either failure, in parsing or in drawing, fills in the error that takeMessage then consumes.
    // The order matters: a null handle must not reach the renderer.
    if (!handle || !rsvg_handle_render_document(handle.get(), bitmap.canvas().get(), &viewport, &error)) {
        throw std::invalid_argument(takeMessage(error));
    }
    cairo_surface_flush(bitmap.surface());
    return bitmap;
}

Bitmap Bitmap::fromFile(const fs::path& file, int width, int height) {
    GError* error = nullptr;
    // The false gives up the file's own proportions, so that the result has exactly width by
    // height pixels, as the loops below expect.
    const Owned<GdkPixbuf> loaded(
        gdk_pixbuf_new_from_file_at_scale(file.c_str(), width, height, false, &error), g_object_unref);
    if (!loaded) throw BakeError(file, 1, takeMessage(error));
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(loaded.get());
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows of a pixbuf may end in padding, so each start is found by the row stride and not by
        // running on from the row before.
        const guchar* from =
            gdk_pixbuf_read_pixels(loaded.get()) + y * gdk_pixbuf_get_rowstride(loaded.get());
        for (auto& pixel : bitmap.row(y)) {
            pixel = premultiplied(from, hasAlpha ? from[3] : FULL);
            from += hasAlpha ? 4 : 3;
        }
    }
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

// The view points into the surface and is writable even from a const Bitmap, so a write shows in
// every copy that shares it. The caller keeps y within the height.
std::span<std::uint32_t> Bitmap::row(int y) const {
    auto* start = cairo_image_surface_get_data(surface()) + y * cairo_image_surface_get_stride(surface());
    return {reinterpret_cast<std::uint32_t*>(start), static_cast<std::size_t>(width())};
}

// A bitmap without pixels counts as opaque.
bool Bitmap::isOpaque() const {
    for (int y = 0; y < height(); ++y) {
        if (std::ranges::any_of(row(y), [](auto pixel) { return alphaOf(pixel) != FULL; })) return false;
    }
    return true;
}

bool Bitmap::hasSamePixels(const Bitmap& other) const {
    if (height() != other.height()) return false;
    for (int y = 0; y < height(); ++y) {
        // Spans of different lengths are unequal, so this compares the widths too.
        if (!std::ranges::equal(row(y), other.row(y))) return false;
    }
    return true;
}

// Builds a table of running counts, with which any rectangle can be tested for ink by four lookups
// however large the reach. It then joins inked cells of a row into runs, and stacks equal runs of
// successive rows into one box. `cell` must be above zero, since the loops advance by it.
std::vector<Box> Bitmap::inkedCells(int cell, int reach) const {
    // How many pixels that are not transparent lie above and to the left of each corner.
    const int w = width(), h = height();
    // The extra row and column of zeros let the sums at the top and left edges need no special
    // case.
    std::vector<int> sums(static_cast<std::size_t>(w + 1) * (h + 1));
    const auto sum = [&](int x, int y) -> int& { return sums[static_cast<std::size_t>(y) * (w + 1) + x]; };
    for (int y = 0; y < h; ++y) {
        const auto pixels = row(y);
        for (int x = 0; x < w; ++x)
            sum(x + 1, y + 1) = sum(x, y + 1) + sum(x + 1, y) - sum(x, y) + (pixels[x] != 0);
    }
    const auto inked = [&](int left, int top, int right, int bottom) {
        // A window widened by the reach may hang over the edges, where the table has no entries.
        left = std::max(left, 0), top = std::max(top, 0), right = std::min(right, w),
        bottom = std::min(bottom, h);
        return left < right && top < bottom &&
               sum(right, bottom) - sum(left, bottom) - sum(right, top) + sum(left, top) > 0;
    };
    std::vector<Box> boxes;
    std::vector<std::size_t> open;  // the boxes that end on the row above
    for (int top = 0; top < h; top += cell) {
        const int bottom = std::min(top + cell, h);
        std::vector<std::size_t> runs;
        for (int left = 0; left < w;) {
            // With a cell of 16 and a reach of 2, the cell at 16 is tested over the columns 14 to
            // 33.
            if (!inked(left - reach, top - reach, left + cell + reach, bottom + reach)) {
                left += cell;
                continue;
            }
            int right = left + cell;
            while (right < w && inked(right - reach, top - reach, right + cell + reach, bottom + reach))
                right += cell;
            // The last cell may be cut short: in a width of 40, a run of cells of 16 ends at 40
            // and not 48.
            right = std::min(right, w);
            // Indices are kept and not pointers, because push_back may move the boxes.
            const auto above = std::ranges::find_if(open, [&](std::size_t index) {
                return boxes[index].x == left && boxes[index].width == right - left;
            });
            if (above != open.end()) {
                boxes[*above].height = bottom - boxes[*above].y;
                runs.push_back(*above);
            } else {
                boxes.push_back({double(left), double(top), double(right - left), double(bottom - top)});
                runs.push_back(boxes.size() - 1);
            }
            left = right;
        }
        // A box that this row did not extend drops out here and can grow no more, so a gap starts
        // a new box.
        open = std::move(runs);
    }
    return boxes;
}

Box Bitmap::inkedBox() const {
    // The edges start inside out, so that the first inked pixel sets them all. Right and bottom
    // lie one past the ink: a lone pixel at (3, 5) gives a box at 3, 5 of size 1 by 1. A right
    // edge still at 0 means that no ink was found.
    int left = width(), top = height(), right = 0, bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const auto pixels = row(y);
        for (int x = 0; x < std::ssize(pixels); ++x) {
            if (alphaOf(pixels[x]) < FAINTEST_INK) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

// Row by row, each column's run of opaque pixels that ends on it, as bars of a chart; the largest box under
// the bars, found with a stack of those that rise to the right, is the largest of the runs.
Box Bitmap::opaqueMiddle(int margin) const {
    const int w = width(), h = height();
    // The additional bar stays at height 0 and so closes every bar still open at the end of a row.
    std::vector<int> heights(static_cast<std::size_t>(w) + 1);
    std::vector<int> rising;
    Box best;
    for (int y = 0; y < h; ++y) {
        const auto pixels = row(y);
        for (int x = 0; x < w; ++x) {
            auto& run = heights[static_cast<std::size_t>(x)];
            run = alphaOf(pixels[x]) == FULL ? run + 1 : 0;
        }
        rising.clear();
        for (int x = 0; x <= w; ++x) {
            const int height = heights[static_cast<std::size_t>(x)];
            // A bar is closed by the first one to its right that is no higher. Its box reaches
            // from just after the lower bar beneath it on the stack to just before x. For heights
            // 2, 3, 1 the bar of 3 closes with area 3, then that of 2 with width 2 and area 4,
            // which is the best. Of equal bars, the last one gets the full width.
            while (!rising.empty() && heights[static_cast<std::size_t>(rising.back())] >= height) {
                const int top = heights[static_cast<std::size_t>(rising.back())];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (static_cast<double>(top) * (x - left) > best.width * best.height)
                    best = {double(left), double(y + 1 - top), double(x - left), double(top)};
            }
            rising.push_back(x);
        }
    }
    // A side of exactly twice the margin leaves nothing: with a margin of 2, a height of 4 gives
    // an empty box and 5 gives 1.
    if (best.width <= 2 * margin || best.height <= 2 * margin) return {};
    return {best.x + margin, best.y + margin, best.width - 2 * margin, best.height - 2 * margin};
}

// Replaces pixels without blending. The picture must not be empty, and the target needs room for
// the border on all sides, as nothing is cut off here. Clamping the line repeats the first and
// last rows, and with the fills at either end that covers the corners too.
void Bitmap::paste(const Bitmap& picture, int x, int y, int border) {
    for (int line = -border; line < picture.height() + border; ++line) {
        const auto from = picture.row(std::clamp(line, 0, picture.height() - 1));
        auto to = row(y + line).begin() + (x - border);
        to = std::fill_n(to, border, from.front());
        to = std::ranges::copy(from, to).out;
        std::fill_n(to, border, from.back());
    }
    cairo_surface_mark_dirty(surface());
}

void Bitmap::savePng(const fs::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width()),
                    .height = static_cast<png_uint_32>(height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The vector starts as zeros, which is what writeStraight leaves for transparent pixels.
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    png_byte* to = bytes.data();
    for (int y = 0; y < height(); ++y) {
        for (const std::uint32_t pixel : row(y)) {
            writeStraight(pixel, to);
            to += sizeof pixel;
        }
    }
    // A row stride of 0 tells libpng that the rows follow one another without padding.
    if (!png_image_write_to_file(&image, file.c_str(), false, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(file.string() + ": " + image.message);
    }
}

}  // namespace velko::bake
