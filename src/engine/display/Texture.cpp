#include "engine/display/Texture.h"

#include <map>

#include "engine/display/Bitmap.h"

namespace velko {

Matrix Texture::toPixels() const {
    if (Rect{{}, _size}.empty()) return {};
    return Matrix::translation(_pixels.origin()) *
           Matrix::scaling(_pixels.width / _size.width, _pixels.height / _size.height);
}

Texture Texture::sub(const Rect& area) const {
    const Rect inside = area.intersection({{}, _size});
    if (!_bitmap || inside.empty()) return {};
    return {_bitmap, toPixels().map(inside), inside.size(), _opaque};
}

double Texture::alphaAt(Point point) const {
    if (!_bitmap || !Rect{{}, _size}.contains(point)) return 0;
    if (_opaque) return 1;
    const Point pixel = toPixels().map(point);
    const int x = static_cast<int>(pixel.x);
    const int y = static_cast<int>(pixel.y);
    return _bitmap->opacityAt(x, y) / 255.0;
}

std::shared_ptr<Bitmap> bitmapFromFile(std::filesystem::path file, int width, int height,
                                       double pixelsPerUnit) {
    static std::map<std::filesystem::path, std::weak_ptr<Bitmap>> living;
    std::erase_if(living, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Bitmap>& known = living[file];
    if (const auto bitmap = known.lock(); bitmap && !bitmap->edited() && bitmap->width() == width &&
                                          bitmap->height() == height &&
                                          bitmap->pixelsPerUnit() == pixelsPerUnit)
        return bitmap;
    const auto bitmap = std::make_shared<Bitmap>(width, height, std::move(file), pixelsPerUnit);
    known = bitmap;
    return bitmap;
}

}  // namespace velko
