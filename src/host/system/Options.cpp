/*
 * Reads the command line in one pass from left to right, filling options that start from their
 * defaults. An option that needs a value takes the argument after it, and a window size is checked
 * as it is read. The first argument that cannot be used ends the pass with an exception, so a
 * result means that all of them were accepted.
 */
#include "host/system/Options.h"

#include <charconv>
#include <optional>
#include <stdexcept>

namespace velko::host {
namespace {

constexpr int SHORTEST_SIDE = 200;
constexpr int LONGEST_SIDE = 8192;

std::optional<int> parseSide(std::string_view text) {
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    // `from_chars` stops at the first character that is not a digit, so "720p" would pass as 720
    // without the test for the end. A number too large for an int comes back as an error.
    if (error != std::errc() || end != text.end() || pixels < SHORTEST_SIDE || pixels > LONGEST_SIDE)
        return {};
    return pixels;
}

}  // namespace

const std::string_view Options::USAGE = R"(Usage: velkoqz [OPTION...]

  --storage DIR  keep settings and records in DIR (default: $XDG_DATA_HOME/velkoqz, else
                 ~/.local/share/velkoqz)
  --size WxH     open a window of that many pixels, such as 1280x720
  --fullscreen   fill the screen
  --help         show this and leave
)";

Options Options::parse(std::span<const std::string> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        // Moves the loop's own iterator, so that a value is not read again as an option name. An
        // empty argument counts as missing.
        const auto value = [&] {
            if (next == arguments.end() || next->empty())
                throw std::invalid_argument(name + " needs a value");
            return *next++;
        };
        if (name == "--storage") {
            options.storage = value();
        } else if (name == "--size") {
            options.windowSize = parseWindowSize(value());
        } else if (name == "--fullscreen") {
            options.fullScreen = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option " + name + " (try --help)");
        }
    }
    return options;
}

PixelSize parseWindowSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = parseSide(text.substr(0, cross));
        // Splits at the first cross only: in "1280x720x2" the height is "720x2", which `parseSide`
        // refuses.
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument("--size needs a size such as 1280x720, each side from " +
                                std::to_string(SHORTEST_SIDE) + " to " + std::to_string(LONGEST_SIDE) +
                                ", not \"" + std::string(text) + '"');
}

}  // namespace velko::host
