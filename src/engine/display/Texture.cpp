#include "engine/display/Texture.h"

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
    const Pixels& pixels = _bitmap->pixels();
    return pixels.contains(x, y) ? pixels.at(x, y).alpha / 255.0 : 0;
}

std::shared_ptr<Bitmap> bitmapFromFile(std::filesystem::path file, int width, int height) {
    return std::make_shared<Bitmap>(width, height, std::move(file));
}

}  // namespace velko
