/*
 * Decodes UTF-8 one character at a time and encodes it back, with U+FFFD in place of what is no
 * character. nextCodePoint does the decoding for the other readers here, and moves their index on
 * even past malformed bytes, so that their loops end. Both encoders come down to the one that
 * takes a single character.
 */
#include "text/Utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace velko::text {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

bool isControl(char32_t value) {
    return value < 0x20 || value == 0x7F;
}

}  // namespace

// Needs `at` to be below the text's size. For the bytes E2 82 41, the first call returns nothing
// and leaves `at` at 2, and the second returns the letter A.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
    // ICU counts in 32-bit offsets; no text of ours is longer.
    const auto length =
        static_cast<int32_t>(std::min<std::size_t>(text.size(), std::numeric_limits<int32_t>::max()));
    auto offset = static_cast<int32_t>(at);
    UChar32 point = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions)
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset, length, point);
    at = static_cast<std::size_t>(offset);
    if (point < 0) return std::nullopt;
    return static_cast<char32_t>(point);
}

std::u32string codePoints(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) characters += nextCodePoint(text, at).value_or(REPLACEMENT);
    return characters;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    // A character above U+FFFF takes a surrogate pair, so the letter a followed by U+1F600 counts
    // 3.
    for (const char32_t character : codePoints(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

std::string utf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += utf8(character);
    return text;
}

std::string utf8(char32_t character) {
    // The append macro below checks nothing, so surrogates and values out of range must be
    // replaced first.
    if (!isCharacter(character)) character = REPLACEMENT;
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, static_cast<UChar32>(character));
    return {bytes, static_cast<std::size_t>(length)};
}

std::string printable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const auto point = nextCodePoint(text, at);
        if (!point || isControl(*point)) {
            shown += utf8(REPLACEMENT);
        } else {
            // Copies the original bytes of the character, from where it started to where decoding
            // stopped.
            shown += text.substr(start, at - start);
        }
    }
    return shown;
}

}  // namespace velko::text
