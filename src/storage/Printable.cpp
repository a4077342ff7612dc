/*
 * Copies text piece by piece: `sequenceAt` measures the UTF-8 sequence at the front, and
 * `printable` keeps it or puts the replacement character in its place.
 */
#include "storage/Printable.h"

#include <cstdint>

namespace velko::storage {
namespace {

constexpr std::string_view REPLACEMENT = "\xef\xbf\xbd";

/// The bytes of the well-formed UTF-8 sequence at the start of `text`, or 0.
std::size_t sequenceAt(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    char32_t point = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xe0) == 0xc0) {
        length = 2, least = 0x80, point = lead & 0x1f;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3, least = 0x800, point = lead & 0x0f;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4, least = 0x10000, point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        point = point << 6 | (byte(i) & 0x3f);
    }
    const bool surrogate = point >= 0xd800 && point <= 0xdfff;
    // Refuses a longer form than the value needs, such as 0xc0 0xaf, whose 0x2f lies under 0x80,
    // and surrogates such as 0xed 0xa0 0x80, which is 0xd800.
    return point < least || point > 0x10ffff || surrogate ? 0 : length;
}

}  // namespace

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceAt(text);
        const auto first = static_cast<std::uint8_t>(text.front());
        if (length == 0 || (length == 1 && (first < 0x20 || first == 0x7f))) {
            // Skipping one byte, not the whole failed sequence, keeps a good character that
            // follows: 0xe2 0x82 0x41 gives two replacements and then `A`.
            shown += REPLACEMENT;
            text.remove_prefix(1);
            continue;
        }
        shown += text.substr(0, length);
        text.remove_prefix(length);
    }
    return shown;
}

}  // namespace velko::storage
