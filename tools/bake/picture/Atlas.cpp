#include "bake/picture/Atlas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <string>
#include <utility>

#include "bake/Parallel.h"
#include "bake/Text.h"
#include "bake/XmlFile.h"

namespace velko::bake {
namespace {

constexpr int PAGE_SIDE = 2048;
/// Regions start on this grid and have a border this wide, so that two levels of mipmaps do not bleed.
constexpr int GRID = 4;
/// A picture of more pixels has a page to itself, which is loaded only if that picture is shown.
constexpr int LARGEST_SHARED_AREA = PAGE_SIDE * PAGE_SIDE / 4;

/// Wide enough that its middle stays white on a page sent to the screen at a twelfth of its size.
constexpr int WHITE_SIDE = 64;
/// A picture's inked parts are found on a grid of this many pixels...
constexpr int INK_CELL = 8;
/// ...and hold every pixel this near to ink, so that no sampling of the picture that the screen does reaches
/// past them: a smooth one from the smallest of its mipmaps reads 6 pixels round a point, and one of a page
/// that was read at half its pixels twice as far, with one more for the reading.
constexpr int INK_REACH = 16;
/// A picture drawn with no more than 1.5 of its pixels to one of the screen's, each way, reads none further
/// than 6 from a point: its page, sent at no less than half its pixels, has at most 1.5 texels to a screen
/// pixel, so the mipmaps' bias keeps the reading at the base level, whose smooth reading covers 1.5 texels
/// round the point (3 pixels), except on a page sent at more than 0.71 of its pixels, where it may take in
/// the level below: 2 texels, and 1.5 of the base level that each of those gathers, where a page whose size
/// is odd gathers half a texel more (under 4.9 pixels); with one more for the reading. Two more are kept in
/// hand.
constexpr int NEAR_REACH = 8;
/// The directions, evenly round, of the sides of the outline that holds every pixel so near to ink.
constexpr int NEAR_SIDES = 16;
/// Beyond what reaches the ink, against the rounding of the outline's corners to text.
constexpr double NEAR_SLACK = 1.0 / 16;
/// That outline is told where it leaves out this share of the picture more than what is drawn without it.
constexpr double LEAST_NEAR_SAVING = 0.05;
/// ...and each of its sides this many pixels.
constexpr double LEAST_NEAR_SIDE_SAVING = 64;
/// A picture's opaque middle, which holds no pixel as near as that to one that is not opaque, is told where
/// it is at least this many pixels each way.
constexpr int LEAST_SOLID_SIDE = 32;
/// Parts of a picture are worth drawing in place of the whole where they leave this share of it out...
constexpr double LEAST_SAVING = 0.25;
/// ...and each box of them, which takes two triangles, leaves out this many pixels on average. Where a convex
/// outline, a few triangles, leaves out as much, it is drawn instead.
constexpr double LEAST_SAVING_A_BOX = 1024;

/// Pixels to a unit that differ by less than this are the same.
constexpr double SAME_DENSITY = 1e-6;

double densityOf(const Texture& texture) {
    if (texture.pixelsPerUnit > 0) return texture.pixelsPerUnit;
    if (texture.unitsWide <= 0 || texture.unitsHigh <= 0) return 0;
    return std::min(texture.pixels.width() / texture.unitsWide, texture.pixels.height() / texture.unitsHigh);
}

/// The pictures that may share a page.
struct Kind {
    std::string page;
    double density;

    bool operator==(const Kind& other) const {
        return page == other.page && std::abs(density - other.density) < SAME_DENSITY;
    }
};

/// A picture that is drawn by itself, as an opaque background or a frame of a clip is, goes on pages of the
/// pictures of its density; any other goes with those of the most pixels to a unit, among which it may well
/// be drawn, since pictures of two pages take two calls to draw.
Kind kindOf(const Texture& texture, double most) {
    return {texture.page, texture.isFrame || texture.pixels.isOpaque() ? densityOf(texture) : most};
}

Bitmap white() {
    Bitmap block(WHITE_SIDE, WHITE_SIDE);
    const Canvas canvas = block.canvas();
    cairo_set_source_rgba(canvas.get(), 1, 1, 1, 1);
    cairo_paint(canvas.get());
    return block;
}

/// The corners of the smallest convex outline round the boxes, in turn.
std::vector<std::pair<double, double>> outlineOf(const std::vector<Box>& boxes) {
    using Corner = std::pair<double, double>;
    std::vector<Corner> corners;
    for (const Box& box : boxes) {
        corners.insert(corners.end(), {{box.x, box.y},
                                       {box.x + box.width, box.y},
                                       {box.x, box.y + box.height},
                                       {box.x + box.width, box.y + box.height}});
    }
    std::ranges::sort(corners);
    const auto [end, last] = std::ranges::unique(corners);
    corners.erase(end, last);
    if (corners.size() < 3) return {};
    const auto turn = [](Corner a, Corner b, Corner c) {
        return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
    };
    // The lower half from the leftmost corner to the rightmost, then the upper half back.
    std::vector<Corner> outline;
    const auto add = [&](Corner corner, std::size_t keep) {
        while (outline.size() >= keep + 2 && turn(outline[outline.size() - 2], outline.back(), corner) <= 0)
            outline.pop_back();
        outline.push_back(corner);
    };
    for (const Corner& corner : corners) add(corner, 0);
    const std::size_t lower = outline.size() - 1;
    for (auto corner = corners.rbegin() + 1; corner != corners.rend(); ++corner) add(*corner, lower);
    outline.pop_back();
    return outline;
}

double areaOf(const std::vector<std::pair<double, double>>& outline) {
    double area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const auto a = outline[i], b = outline[(i + 1) % outline.size()];
        area += a.first * b.second - b.first * a.second;
    }
    return std::abs(area) / 2;
}

using Corner = std::pair<double, double>;

/// A side of an outline: what lies within is at most `farthest` along its direction.
struct Side {
    double across;
    double down;
    double farthest;
};

/// The picture's box cut by those sides; corners on the box's edges lie on them exactly.
std::vector<Corner> cutBox(int width, int height, const std::vector<Side>& sides) {
    std::vector<Corner> outline{{0, 0}, {width, 0}, {width, height}, {0, height}};
    for (const Side& side : sides) {
        const auto inside = [&](Corner corner) {
            return side.farthest - (corner.first * side.across + corner.second * side.down);
        };
        std::vector<Corner> kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Corner a = outline[i], b = outline[(i + 1) % outline.size()];
            const double inA = inside(a), inB = inside(b);
            if (inA >= 0) kept.push_back(a);
            if ((inA >= 0) == (inB >= 0)) continue;
            const double share = inA / (inA - inB);
            // Along an edge of the box one coordinate stays as it is.
            kept.push_back({a.first == b.first ? a.first : a.first + share * (b.first - a.first),
                            a.second == b.second ? a.second : a.second + share * (b.second - a.second)});
        }
        outline = std::move(kept);
    }
    // Corners that rounding would make one.
    std::vector<Corner> apart;
    for (const Corner& corner : outline) {
        const auto same = [&](Corner other) {
            return std::abs(other.first - corner.first) < 1e-3 &&
                   std::abs(other.second - corner.second) < 1e-3;
        };
        if (apart.empty() || (!same(apart.back()) && !same(apart.front()))) apart.push_back(corner);
    }
    if (apart.size() < 3) return {};
    return apart;
}

/// An outline with sides in `NEAR_SIDES` directions round every pixel within `reach` of ink, each way, cut to
/// the picture's box; of those sides, none that leaves out less than `LEAST_NEAR_SIDE_SAVING`.
std::vector<Corner> nearOutlineOf(const Bitmap& pixels, int reach) {
    // Of each row of pixels, the corners of its first and last inked pixels; the ink lies within their hull.
    std::vector<Corner> corners;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto row = pixels.row(y);
        const auto first = std::ranges::find_if(row, [](std::uint32_t pixel) { return pixel != 0; });
        if (first == row.end()) continue;
        const auto last =
            std::ranges::find_if(row | std::views::reverse, [](std::uint32_t pixel) { return pixel != 0; });
        const double left = static_cast<double>(first - row.begin());
        const double right = static_cast<double>(row.rend() - last);
        corners.insert(corners.end(), {{left, y}, {left, y + 1}, {right, y}, {right, y + 1}});
    }
    if (corners.empty()) return {};
    std::vector<Side> sides;
    for (int each = 0; each < NEAR_SIDES; ++each) {
        const double angle = 2 * M_PI * each / NEAR_SIDES;
        Side side{std::cos(angle), std::sin(angle), -INFINITY};
        for (const Corner& corner : corners)
            side.farthest = std::max(side.farthest, corner.first * side.across + corner.second * side.down);
        // A square of that reach round a point reaches this much further each way.
        side.farthest += reach * (std::abs(side.across) + std::abs(side.down)) + NEAR_SLACK;
        sides.push_back(side);
    }
    // Each side cuts the triangles that it crosses: one that leaves out little is let go, which only widens
    // the outline.
    std::vector<Corner> outline = cutBox(pixels.width(), pixels.height(), sides);
    for (bool dropped = true; dropped && outline.size() >= 3;) {
        dropped = false;
        const double area = areaOf(outline);
        for (std::size_t i = 0; i < sides.size(); ++i) {
            std::vector<Side> fewer = sides;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
            std::vector<Corner> wider = cutBox(pixels.width(), pixels.height(), fewer);
            if (wider.size() >= 3 && areaOf(wider) - area < LEAST_NEAR_SIDE_SAVING) {
                sides = std::move(fewer);
                outline = std::move(wider);
                dropped = true;
                break;
            }
        }
    }
    return outline;
}

std::string cornersText(const std::vector<std::pair<double, double>>& outline) {
    std::string text;
    for (const auto& [x, y] : outline) {
        if (!text.empty()) text += ", ";
        text += toText(x) + ' ' + toText(y);
    }
    return text;
}

/// Where a picture is transparent far enough from its ink, the region tells a convex outline round the ink
/// ("outline", as "x y" of each corner in turn, separated by commas) or, where that leaves out much less,
/// boxes round it ("inked", as "x y width height" each), in which an upright picture is drawn alone; and a
/// closer outline ("near") for a picture read as closely as `NEAR_REACH` allows, where that leaves out more.
/// Where it is opaque far enough in from every pixel that is not, "solid" tells the largest upright box of
/// that ("x y width height"); what lies under it there is hidden.
void describeInk(pugi::xml_node region, const Bitmap& pixels) {
    if (pixels.isOpaque()) return;
    if (const Box solid = pixels.opaqueMiddle(INK_REACH);
        solid.width >= LEAST_SOLID_SIDE && solid.height >= LEAST_SOLID_SIDE) {
        region.append_attribute("solid") =
            (toText(solid.x) + ' ' + toText(solid.y) + ' ' + toText(solid.width) + ' ' + toText(solid.height))
                .c_str();
    }
    const std::vector<Box> boxes = pixels.inkedCells(INK_CELL, INK_REACH);
    if (boxes.empty()) return;
    const double whole = static_cast<double>(pixels.width()) * pixels.height();
    const auto outline = outlineOf(boxes);
    const double outlined = outline.empty() ? whole : areaOf(outline);
    double boxed = 0;
    for (const Box& box : boxes) boxed += box.width * box.height;
    const auto worth = [&](double area, double triangles) {
        return area <= (1 - LEAST_SAVING) * whole && whole - area >= LEAST_SAVING_A_BOX * triangles / 2;
    };
    const double outlineTriangles = static_cast<double>(outline.size()) - 2;
    const bool boxesSaveMore = whole - boxed > (whole - outlined) / (1 - LEAST_SAVING);
    if (boxesSaveMore && worth(boxed, 2.0 * static_cast<double>(boxes.size()))) {
        std::string text;
        for (const Box& box : boxes) {
            if (!text.empty()) text += ", ";
            text += toText(box.x) + ' ' + toText(box.y) + ' ' + toText(box.width) + ' ' + toText(box.height);
        }
        region.append_attribute("inked") = text.c_str();
    }
    const bool outlineSaves = !outline.empty() && worth(outlined, outlineTriangles);
    if (outlineSaves) region.append_attribute("outline") = cornersText(outline).c_str();
    if (const auto near = nearOutlineOf(pixels, NEAR_REACH);
        !near.empty() && (outlineSaves ? outlined : whole) - areaOf(near) >= LEAST_NEAR_SAVING * whole) {
        region.append_attribute("near") = cornersText(near).c_str();
    }
}

int withBorder(int pixels) {
    return (pixels + GRID - 1) / GRID * GRID + 2 * GRID;
}

/// Rows of pictures, each row as high as its first. Pictures must come tallest first.
class Page {
public:
    /// Takes pictures of the kind `kind` only; see `kindOf`.
    explicit Page(Kind kind) : _kind(std::move(kind)) {}

    const Kind& kind() const { return _kind; }

    /// An empty page takes any picture.
    bool add(const Texture& texture) {
        if (shareRegion(texture)) {
            countDensity(texture);
            return true;
        }

        const int width = withBorder(texture.pixels.width());
        const int height = withBorder(texture.pixels.height());
        const bool large = width * height > LARGEST_SHARED_AREA || std::max(width, height) > PAGE_SIDE;
        if (_closed || (large && !_regions.empty())) return false;

        auto shelf =
            std::ranges::find_if(_shelves, [&](const Shelf& row) { return row.used + width <= PAGE_SIDE; });
        if (shelf == _shelves.end()) {
            if (!large && _height + height > PAGE_SIDE) return false;
            shelf = _shelves.insert(shelf, {.top = _height});
            _height += height;
        }
        _regions.push_back({&texture, shelf->used + GRID, shelf->top + GRID});
        countDensity(texture);
        shelf->used += width;
        _width = std::max(_width, shelf->used);
        _closed = large;
        return true;
    }

    /// Where a row of the pictures leaves room, a block of opaque white, from which plain colour can be drawn
    /// together with them. The page keeps its size, and so its pictures keep their places to the last bit.
    void addWhite() {
        // A page of opaque pictures holds backgrounds, each drawn by itself.
        if (std::ranges::all_of(_regions,
                                [](const Region& region) { return region.texture->pixels.isOpaque(); }))
            return;
        const int side = withBorder(WHITE_SIDE);
        for (auto shelf = _shelves.begin(); shelf != _shelves.end(); ++shelf) {
            const int bottom = std::next(shelf) == _shelves.end() ? _height : std::next(shelf)->top;
            if (shelf->used + side > _width || bottom - shelf->top < side) continue;
            _white = {shelf->used + GRID, shelf->top + GRID};
            shelf->used += side;
            return;
        }
    }

    void save(const fs::path& file) const {
        Bitmap pixels(_width, _height);
        for (const auto& [texture, x, y] : _regions) pixels.paste(texture->pixels, x, y, GRID);
        if (_white) pixels.paste(white(), _white->first, _white->second, GRID);
        pixels.savePng(file);
    }

    void describe(pugi::xml_node page, const std::string& file) const {
        page.append_attribute("file") = file.c_str();
        page.append_attribute("width") = _width;
        page.append_attribute("height") = _height;
        // Rounding to whole pixels leaves some regions a little under it.
        if (_density > 0) page.append_attribute("pixelsPerUnit") = toText(_density).c_str();
        for (const auto& [texture, x, y] : _regions) {
            auto region = page.append_child("region");
            region.append_attribute("name") = texture->name.c_str();
            region.append_attribute("x") = x;
            region.append_attribute("y") = y;
            region.append_attribute("width") = texture->pixels.width();
            region.append_attribute("height") = texture->pixels.height();
            region.append_attribute("unitsWide") = toText(texture->unitsWide).c_str();
            region.append_attribute("unitsHigh") = toText(texture->unitsHigh).c_str();
            if (texture->pixels.isOpaque()) region.append_attribute("opaque") = true;
            describeInk(region, texture->pixels);
        }
        if (!_white) return;
        auto white = page.append_child("white");
        white.append_attribute("x") = _white->first;
        white.append_attribute("y") = _white->second;
        white.append_attribute("width") = WHITE_SIDE;
        white.append_attribute("height") = WHITE_SIDE;
    }

private:
    struct Shelf {
        int top = 0;
        int used = 0;
    };
    struct Region {
        const Texture* texture;
        int x;
        int y;
    };

    void countDensity(const Texture& texture) {
        const double density = densityOf(texture);
        if (density > 0 && (_density == 0 || density < _density)) _density = density;
    }

    bool shareRegion(const Texture& texture) {
        const auto twin = std::ranges::find_if(_regions, [&](const Region& region) {
            return region.texture->pixels.hasSamePixels(texture.pixels);
        });
        if (twin == _regions.end()) return false;
        _regions.push_back({&texture, twin->x, twin->y});
        return true;
    }

    Kind _kind;
    /// The fewest pixels to a unit that any of its pictures has; 0 if unknown.
    double _density = 0;
    std::vector<Shelf> _shelves;
    std::vector<Region> _regions;
    /// The top left corner of the white block, within its border.
    std::optional<std::pair<int, int>> _white;
    int _width = 0;
    int _height = 0;
    bool _closed = false;
};

}  // namespace

std::vector<std::string> writeAtlas(std::vector<Texture> textures, const fs::path& folder,
                                    const std::string& name) {
    if (textures.empty()) return {};
    std::ranges::stable_sort(textures, std::greater(),
                             [](const Texture& each) { return each.pixels.height(); });
    const double most = std::ranges::max(textures | std::views::transform(densityOf));
    std::vector<Page> pages;
    for (const Texture& texture : textures) {
        const Kind kind = kindOf(texture, most);
        const bool placed =
            std::ranges::any_of(pages, [&](Page& page) { return page.kind() == kind && page.add(texture); });
        if (!placed) pages.emplace_back(kind).add(texture);
    }

    for (Page& page : pages) page.addWhite();

    std::vector<std::string> files;
    pugi::xml_document document;
    auto atlas = document.append_child("atlas");
    for (const Page& page : pages) {
        files.push_back(name + "-" + std::to_string(files.size()) + ".png");
        page.describe(atlas.append_child("page"), files.back());
    }
    inParallel(pages.size(), [&](std::size_t index) { pages[index].save(folder / files[index]); });
    files.push_back(name + ".atlas");
    writeFile(folder / files.back(), toXml(atlas, pugi::format_indent));
    return files;
}

}  // namespace velko::bake
