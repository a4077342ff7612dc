/*
 * Groups pictures into cells, one for each still or clip, draws their frames in parallel and packs
 * the cells into rows on pages. cellsOf fixes what a cell shows and at what size, and its width
 * and height follow from that, so layOut can place it without a bitmap. drawPage needs both the
 * frames and the places, so it comes last. Cells point into the caller's vector, which must stay
 * unchanged until the frames are drawn.
 */
#include "bake/picture/ContactSheet.h"

#include <algorithm>
#include <cmath>

#include "bake/Parallel.h"
#include "bake/Text.h"
#include "bake/picture/Composer.h"

namespace velko::bake {
namespace {

constexpr int PAGE_WIDTH = 1600;
constexpr int PAGE_HEIGHT = 1600;
constexpr int GAP = 14;
constexpr int FRAME_GAP = 3;
constexpr int LINE_HEIGHT = 16;
constexpr int LABEL_HEIGHT = 2 * LINE_HEIGHT + 4;
constexpr double FONT_SIZE = 13;
// An estimate, as the layout is done before there is a canvas to measure text on.
constexpr double LETTER_WIDTH = 7.5;
constexpr int CHECK_SIDE = 12;

constexpr Colour PAPER = {0.96, 0.96, 0.94};
constexpr Colour INK = {0.1, 0.1, 0.1};
/// Middle tones, on which white and dark pictures both show.
constexpr std::array<Colour, 2> CHECKS = {{{0.60, 0.65, 0.70}, {0.64, 0.69, 0.74}}};

struct Limits {
    double scale;
    double longestSide;      ///< Pixels.
    double longestClipSide;  ///< Pixels.
    std::size_t frames;
};
constexpr Limits OVERVIEW = {.scale = 1, .longestSide = 510, .longestClipSide = 190, .frames = 4};
// Clip frames of 255 by 255 stand 6 in a row, so 36 of them take 6 rows of 258 pixels; with the
// label and the top gap that makes 1598, just within a page.
constexpr Limits CLOSE = {.scale = 2, .longestSide = 1280, .longestClipSide = 255, .frames = 36};

/// A still or a clip, with its label and its place.
struct Cell {
    std::string name;
    std::string size;
    std::vector<const Picture*> shown;
    std::vector<Bitmap> frames;
    int frameWidth = 0;
    int frameHeight = 0;
    int x = 0;
    int y = 0;

    int columns() const {
        // Has to be at least 1, as height divides by it: shown is not empty, and even a frame 1280
        // wide fits once, 1572 / 1283.
        return std::min<int>(std::ssize(shown), (PAGE_WIDTH - 2 * GAP) / (frameWidth + FRAME_GAP));
    }
    int width() const {
        const auto letters = static_cast<double>(std::max(name.size(), size.size()));
        return std::max(columns() * (frameWidth + FRAME_GAP), static_cast<int>(letters * LETTER_WIDTH));
    }
    int height() const {
        const int rows = (static_cast<int>(shown.size()) + columns() - 1) / columns();
        return LABEL_HEIGHT + rows * (frameHeight + FRAME_GAP);
    }
};

Cell cellOf(std::span<const Picture> frames, const Limits& limits) {
    const Picture& first = frames.front();
    const bool isClip = !first.clip.empty();
    const double longest = isClip ? limits.longestClipSide : limits.longestSide;
    // Shrinks to the longest side allowed but enlarges no further than limits.scale: in the
    // overview a still of 1000 by 600 gets 0.51 and becomes 510 by 306, while one of 100 by 50
    // keeps its size.
    const double scale = std::min(limits.scale, longest / std::max(first.box.width, first.box.height));
    Cell cell{.name = isClip ? first.clip : first.name,
              .size = toText(first.box.width) + "×" + toText(first.box.height),
              .frameWidth = static_cast<int>(std::ceil(first.box.width * scale)),
              .frameHeight = static_cast<int>(std::ceil(first.box.height * scale))};
    if (isClip) cell.size += ", " + std::to_string(frames.size()) + " frames";
    const std::size_t count = std::min(frames.size(), limits.frames);
    // Spreads the chosen frames over the clip: 4 out of 10 are 0, 2, 5 and 7. A clip within the
    // limit shows every frame.
    for (std::size_t i = 0; i < count; ++i) cell.shown.push_back(&frames[i * frames.size() / count]);
    return cell;
}

// Frames of one clip must stand side by side in the input, since only neighbours are joined. A
// still has an empty clip name, so it ends a run and gets a cell alone.
std::vector<Cell> cellsOf(const std::vector<Picture>& pictures, const Limits& limits) {
    std::vector<Cell> cells;
    for (auto first = pictures.begin(); first != pictures.end();) {
        const auto end = std::find_if(first + 1, pictures.end(), [&](const Picture& picture) {
            return picture.clip.empty() || picture.clip != first->clip;
        });
        cells.push_back(cellOf({first, end}, limits));
        first = end;
    }
    return cells;
}

/// Places cells in rows, as many as one page holds. Returns how many that is.
std::size_t layOut(std::span<Cell> cells) {
    int x = GAP, y = GAP, bottom = 0;
    for (std::size_t count = 0; count < cells.size(); ++count) {
        Cell& cell = cells[count];
        if (x + cell.width() > PAGE_WIDTH) {
            x = GAP;
            y = bottom + GAP;
        }
        // The first cell is taken even if it is too tall, so a page holds at least one and the
        // loop in drawContactSheet ends. The cell refused here gets its place on the next page.
        if (count > 0 && y + cell.height() > PAGE_HEIGHT) return count;
        cell.x = x;
        cell.y = y;
        x += cell.width() + GAP;
        bottom = std::max(bottom, y + cell.height());
    }
    return cells.size();
}

void setColour(cairo_t* canvas, const Colour& colour) {
    cairo_set_source_rgb(canvas, colour[0], colour[1], colour[2]);
}

void drawOnChecks(cairo_t* canvas, const Bitmap& frame, int x, int y) {
    for (int top = 0; top < frame.height(); top += CHECK_SIDE) {
        for (int left = 0; left < frame.width(); left += CHECK_SIDE) {
            // left and top are multiples of the side, so the colours alternate along rows and
            // columns alike.
            setColour(canvas, CHECKS[(left + top) / CHECK_SIDE % 2]);
            cairo_rectangle(canvas, x + left, y + top, std::min(CHECK_SIDE, frame.width() - left),
                            std::min(CHECK_SIDE, frame.height() - top));
            cairo_fill(canvas);
        }
    }
    cairo_set_source_surface(canvas, frame.surface(), x, y);
    cairo_paint(canvas);
}

void drawCell(cairo_t* canvas, const Cell& cell) {
    setColour(canvas, INK);
    cairo_move_to(canvas, cell.x, cell.y + LINE_HEIGHT);
    cairo_show_text(canvas, cell.name.c_str());
    cairo_move_to(canvas, cell.x, cell.y + 2 * LINE_HEIGHT);
    cairo_show_text(canvas, cell.size.c_str());
    for (int i = 0; i < std::ssize(cell.frames); ++i) {
        drawOnChecks(canvas, cell.frames[i], cell.x + i % cell.columns() * (cell.frameWidth + FRAME_GAP),
                     cell.y + LABEL_HEIGHT + i / cell.columns() * (cell.frameHeight + FRAME_GAP));
    }
}

Bitmap drawPage(std::span<const Cell> cells) {
    int bottom = 0;
    for (const Cell& cell : cells) bottom = std::max(bottom, cell.y + cell.height());
    // The page is cut just below its lowest cell, and grows past PAGE_HEIGHT for a single cell
    // that is taller.
    Bitmap page(PAGE_WIDTH, bottom + GAP);
    const Canvas canvas = page.canvas();
    setColour(canvas.get(), PAPER);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas.get(), FONT_SIZE);
    for (const Cell& cell : cells) drawCell(canvas.get(), cell);
    cairo_surface_flush(page.surface());
    return page;
}

}  // namespace

std::vector<Bitmap> drawContactSheet(const std::vector<Picture>& pictures, const Library& library,
                                     Detail detail) {
    auto cells = cellsOf(pictures, detail == Detail::close ? CLOSE : OVERVIEW);
    inParallel(cells.size(), [&](std::size_t index) {
        Cell& cell = cells[index];
        for (const Picture* picture : cell.shown) {
            // Each task writes to its own cell only. Every picture gets a new composer, as a
            // composer gathers the definitions and the posture of one.
            cell.frames.push_back(Composer(library).draw(*picture, cell.frameWidth, cell.frameHeight));
        }
    });

    std::vector<Bitmap> pages;
    for (std::span<Cell> left = cells; !left.empty();) {
        const std::size_t count = layOut(left);
        pages.push_back(drawPage(left.first(count)));
        left = left.subspan(count);
    }
    return pages;
}

}  // namespace velko::bake
