/*
 * Converts between UTF-8 bytes and code points, one character at a time, with U+FFFD in place of
 * anything invalid. Both directions measure length with `tailsOf`, so the decoder accepts just the
 * form that the encoder writes.
 */
#include "engine/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace velko {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr int BITS_PER_TAIL = 6;
/// The first code points that need 0, 1, 2 and 3 bytes after the leading one.
constexpr std::array<char32_t, 4> FIRST_WITH_TAILS{0, 0x80, 0x800, 0x10000};

bool isCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

// For U+20AC the first greater entry is 0x10000 at index 3, which gives 2 tails.
int tailsOf(char32_t character) {
    return static_cast<int>(std::ranges::upper_bound(FIRST_WITH_TAILS, character) -
                            FIRST_WITH_TAILS.begin()) -
           1;
}

char32_t takeCharacter(std::string_view& text) {
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    char32_t value = lead & (0x7F >> length);
    for (int tail = 1; tail < length; ++tail) {
        // The offending byte stays in the text and begins the next character: 0xC3 0x41 gives
        // U+FFFD, then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        value = value << BITS_PER_TAIL | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: 0xC0 0x80 yields 0, which needs no tail, though one was read.
    return isCharacter(value) && tailsOf(value) == length - 1 ? value : REPLACEMENT;
}

}  // namespace

std::u32string codePoints(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string utf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += utf8(character);
    return text;
}

std::string utf8(char32_t character) {
    if (!isCharacter(character)) character = REPLACEMENT;
    const int tails = tailsOf(character);
    // For 2 tails this is 0x3FE0, of which the cast to `char` keeps 0xE0, the mark of a three-byte
    // sequence.
    const int marker = tails == 0 ? 0 : 0xFF80 >> tails;
    std::string text(1, static_cast<char>(marker | character >> tails * BITS_PER_TAIL));
    for (int tail = tails - 1; tail >= 0; --tail) {
        text += static_cast<char>(0x80 | (character >> tail * BITS_PER_TAIL & 0x3F));
    }
    return text;
}

}  // namespace velko
