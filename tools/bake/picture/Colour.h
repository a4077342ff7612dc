#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velko::bake {

/// Red, green and blue from 0 to 1.
using Colour = std::array<double, 3>;

/// Reads "#rgb", "#rrggbb" or one of the common colour names.
std::optional<Colour> parseColour(std::string_view text);

std::string toHex(const Colour& colour);

using ColourChange = std::function<Colour(const Colour&)>;

/// The change that an attribute such as data-hue="120" asks for; none if it is not such an attribute.
/// Throws std::invalid_argument on a bad value.
ColourChange colourChange(std::string_view attribute, std::string_view value);

}  // namespace velko::bake
