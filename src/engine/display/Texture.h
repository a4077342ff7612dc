#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/Geometry.h"

namespace velko {

class Bitmap;

/// A rectangle of a bitmap, with a size in design units. Cheap to copy; an empty one draws nothing.
class Texture {
public:
    Texture() = default;
    Texture(std::shared_ptr<Bitmap> bitmap, Rect pixels, Size size, bool opaque = false)
        : _bitmap(std::move(bitmap)), _pixels(pixels), _size(size), _opaque(opaque) {}

    explicit operator bool() const { return _bitmap != nullptr; }
    Size size() const { return _size; }
    double width() const { return _size.width; }
    double height() const { return _size.height; }

    /// The same picture, all of whose ink lies within boxes of its pixels that lie apart, and within a convex
    /// outline round them: beyond them it is transparent, and so far from its ink that no sampling of it
    /// reaches any. Either may be empty, for a picture that it would not save drawing.
    /// `solid`, where it is given, is a box of its pixels within which it is opaque, so far in that no
    /// sampling of it reaches a pixel that is not. `near`, where it is given, is a closer convex outline, far
    /// enough from its ink for a picture drawn with at most 1.5 of its bitmap's pixels to one of the
    /// screen's.
    Texture withInk(const std::vector<Rect>& parts, const std::vector<Point>& outline, const Rect& solid = {},
                    const std::vector<Point>& near = {}) const;
    /// Those boxes and that outline, in its design units; none where it was not told them, or where its
    /// bitmap is read at so few of its pixels that a sampling reaches past them.
    std::span<const Rect> inkedParts() const;
    std::span<const Point> inkedOutline() const;
    std::span<const Point> nearOutline() const;
    /// That box, in its design units, as `inkedParts` tells them; empty where it has none.
    Rect solidMiddle() const;

    /// A part of this texture, given in its design units.
    Texture sub(const Rect& area) const;
    /// The opacity, 0 to 1, at a point in design units; 0 outside.
    double alphaAt(Point point) const;

    const std::shared_ptr<Bitmap>& bitmap() const { return _bitmap; }
    const Rect& pixels() const { return _pixels; }
    /// From the texture's design units to the bitmap's pixels.
    Matrix toPixels() const;
    bool opaque() const { return _opaque; }

    bool operator==(const Texture& other) const;

private:
    std::shared_ptr<Bitmap> _bitmap;
    Rect _pixels;
    Size _size;
    bool _opaque = false;
    struct Ink {
        std::vector<Rect> parts;
        std::vector<Point> outline;
        Rect solid;
        std::vector<Point> near;

        bool operator==(const Ink&) const = default;
    };

    /// Whether its ink can be told apart.
    bool inkShows() const;

    std::shared_ptr<const Ink> _ink;
};

/// A bitmap that is read from a picture file when it is first needed. While one for the file lives unedited,
/// it is shared, with what it may already have read. `pixelsPerUnit` is as `Bitmap` takes it.
std::shared_ptr<Bitmap> bitmapFromFile(std::filesystem::path file, int width, int height,
                                       double pixelsPerUnit = 0);

}  // namespace velko
