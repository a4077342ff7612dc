/*
 * Reads and writes colours, and builds the functions that alter them. colourChange picks a maker
 * by attribute; the maker parses the value once and captures the result, so that the function it
 * returns can run on many colours without parsing again. Channels stand in the order red, green,
 * blue and run from 0 to 1.
 */
#include "bake/picture/Colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bake/Text.h"

namespace velko::bake {
namespace {

/// White, black, and the names that the clip art uses because they are shorter than their codes.
const std::map<std::string_view, std::string_view> NAMED_COLOURS = {
    {"white", "#fff"},     {"black", "#000"},    {"red", "#f00"},       {"green", "#008000"},
    {"gray", "#808080"},   {"gold", "#ffd700"},  {"silver", "#c0c0c0"}, {"orange", "#ffa500"},
    {"maroon", "#800000"}, {"navy", "#000080"},  {"purple", "#800080"}, {"teal", "#008080"},
    {"pink", "#ffc0cb"},   {"olive", "#808000"}, {"tan", "#d2b48c"},    {"ivory", "#fffff0"}};

Colour requireColour(std::string_view text) {
    if (const auto colour = parseColour(text)) return *colour;
    throw std::invalid_argument(inQuotes(text) + " is not a colour");
}

Colour grey(double level) {
    return {level, level, level};
}

// The weights add up to 1, so a grey has its own level as brightness.
double brightness(const Colour& colour) {
    return 0.299 * colour[0] + 0.587 * colour[1] + 0.114 * colour[2];
}

// A share of 0 keeps the colour and 1 gives the other. A share above 1 goes past the other, as a
// raised data-saturation does, so the result is clamped.
Colour mixed(Colour colour, const Colour& other, double share) {
    for (std::size_t i = 0; i < colour.size(); ++i) {
        colour[i] = std::clamp(std::lerp(colour[i], other[i], share), 0.0, 1.0);
    }
    return colour;
}

/// Turns the colour wheel; the lightest and darkest channels keep their values.
Colour turned(const Colour& colour, double degrees) {
    const auto [red, green, blue] = colour;
    const auto [low, high] = std::ranges::minmax(colour);
    const double range = high - low;
    // A grey has no place on the wheel, and would divide by zero below.
    if (range == 0) return colour;
    // The place on the wheel in sixths of a turn: red at 0, green at 2, blue at 4. It may be
    // negative, which the remainder below allows for.
    const double sixths = high == red     ? (green - blue) / range
                          : high == green ? (blue - red) / range + 2
                                          : (red - green) / range + 4;
    // A channel is at its highest within one sixth of its own place and at its lowest from two
    // sixths on. Red turned by 120 degrees stands at 2: green is 0 away and high, red and blue are
    // 2 away and low.
    const auto channel = [=](double place) {
        const double distance = std::abs(std::remainder(sixths + degrees / 60 - place, 6));
        return high - range * std::clamp(distance - 1, 0.0, 1.0);
    };
    return {channel(0), channel(2), channel(4)};
}

ColourChange replacing(std::string_view pairs) {
    std::map<std::string, Colour> replacements;
    for (const auto& pair : split(pairs, " ")) {
        const auto sides = split(pair, ":");
        if (sides.size() != 2) throw std::invalid_argument(inQuotes(pair) + " is not of the form #old:#new");
        // Keys are hex codes, so that white, #fff and #ffffff are the same colour and no fractions
        // are compared. Of two pairs with the same old colour, the later wins.
        replacements[toHex(requireColour(sides[0]))] = requireColour(sides[1]);
    }
    return [replacements](const Colour& colour) {
        const auto found = replacements.find(toHex(colour));
        return found == replacements.end() ? colour : found->second;
    };
}

// Takes "flat", which makes everything white, or a code starting with #, whose brightness becomes
// white; any other mode lifts the greys.
ColourChange whitening(std::string_view mode) {
    if (mode == "flat") return [](const Colour&) { return grey(1); };
    if (!mode.starts_with('#')) {
        constexpr double LIFT = 3;
        // Black and white stay as they are, and a brightness of 0.5 rises to 1 - 0.125 = 0.875.
        return [](const Colour& colour) { return grey(1 - std::pow(1 - brightness(colour), LIFT)); };
    }
    // Keeps a black reference colour from dividing by zero.
    constexpr double DARKEST_WHITE = 0.01;
    const double white = std::max(brightness(requireColour(mode)), DARKEST_WHITE);
    return [white](const Colour& colour) { return grey(std::min(1.0, brightness(colour) / white)); };
}

ColourChange mixing(std::string_view value) {
    const auto parts = split(value, " ");
    if (parts.size() != 2) throw std::invalid_argument(R"(expected a colour and a share, as in "#fff 0.4")");
    return [other = requireColour(parts[0]), share = toNumber(parts[1])](const Colour& colour) {
        return mixed(colour, other, share);
    };
}

}  // namespace

std::optional<Colour> parseColour(std::string_view text) {
    if (const auto named = NAMED_COLOURS.find(text); named != NAMED_COLOURS.end()) text = named->second;
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) return std::nullopt;
    // Integer division: 4 characters give 1 digit to a channel, 7 give 2.
    const std::size_t digits = text.size() / 3;
    Colour colour{};
    const char* from = text.data() + 1;
    for (double& channel : colour) {
        unsigned level = 0;
        // Stopping short of the last digit means that a character was not hexadecimal.
        if (std::from_chars(from, from + digits, level, 16).ptr != from + digits) return std::nullopt;
        // Dividing by 15 equals doubling the digit: 8 / 15 is 136 / 255, which is 88 in
        // hexadecimal.
        channel = level / (digits == 1 ? 15.0 : 255.0);
        from += digits;
    }
    return colour;
}

// Writes the long form throughout, so #f80 comes back as #ff8800; replacing relies on this single
// spelling.
std::string toHex(const Colour& colour) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text = "#";
    for (const double channel : colour) {
        const long level = std::lround(std::clamp(channel, 0.0, 1.0) * 255);
        text += {DIGITS[level / 16], DIGITS[level % 16]};
    }
    return text;
}

ColourChange colourChange(std::string_view attribute, std::string_view value) {
    if (attribute == "data-recolor") return replacing(value);
    if (attribute == "data-white") return whitening(value);
    if (attribute == "data-mix") return mixing(value);
    if (attribute == "data-hue") {
        return [degrees = toNumber(value)](const Colour& colour) { return turned(colour, degrees); };
    }
    if (attribute == "data-saturation") {
        // A share of 0 gives the grey of equal brightness, 1 the colour itself, and more a
        // stronger one.
        return [share = toNumber(value)](const Colour& colour) {
            return mixed(grey(brightness(colour)), colour, share);
        };
    }
    // Any other attribute gets a default ColourChange and no exception.
    return {};
}

}  // namespace velko::bake
