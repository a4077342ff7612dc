#include "engine/display/Pixels.h"

#include <algorithm>

namespace velko {

Rgba premultiplied(Shade shade) {
    const double alpha = std::clamp(shade.alpha, 0.0, 1.0);
    const auto scaled = [alpha](Color channel) {
        // Never negative, so a half added rounds; a call to round each channel would cost more.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>((channel & 0xFF) * alpha + 0.5);
    };
    return {scaled(shade.color >> 16), scaled(shade.color >> 8), scaled(shade.color), scaled(0xFF)};
}

Shade shadeOf(Rgba pixel) {
    if (pixel.alpha == 0) return {BLACK, 0};
    const auto restored = [&](int channel) -> Color {
        return std::min(0xFF, (channel * 0xFF + pixel.alpha / 2) / pixel.alpha);
    };
    return {restored(pixel.red) << 16 | restored(pixel.green) << 8 | restored(pixel.blue),
            pixel.alpha / 255.0};
}

}  // namespace velko
