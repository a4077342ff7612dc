/*
 * Text helpers for lists, numbers and web encoding, which work byte by byte and ignore the locale.
 * The list functions build on `split`, `trimmed` and `parseInt`, so they share one idea of white
 * space and of what a number is.
 */
#include "app/util/Strings.h"

#include <algorithm>
#include <charconv>

namespace velko {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";
constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

bool isUnreserved(char c) {
    const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return alphanumeric || std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    // Starts with one piece and opens another at each separator, so "a,,b" gives "a", "" and "b",
    // and "a," ends in an empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(WHITE_SPACE);
    // With nothing but white space there is no first position, and `substr` would throw.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first));
}

std::string lowerCase(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return text;
}

std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return text;
}

std::optional<int> parseInt(std::string_view text, int base) {
    const std::string digits = trimmed(text);
    const char* const end = digits.data() + digits.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    // Text left over after the number, as in "12a", or a value too large for `int` gives an empty
    // result. A leading minus is accepted, a plus is not.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::vector<std::string> splitTrimmed(std::string_view list, char separator) {
    std::vector<std::string> items = split(list, separator);
    for (std::string& item : items) item = trimmed(item);
    return items;
}

std::vector<int> splitNumbers(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string& piece : split(list, ',')) {
        // Empty pieces drop out as well: "3,,x,7" gives 3 and 7.
        if (const auto number = parseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

std::string joinNumbers(std::span<const int> numbers) {
    std::string list;
    for (const int number : numbers) list += (list.empty() ? "" : ",") + std::to_string(number);
    return list;
}

std::string zeroPadded(int number, std::size_t digits) {
    const std::string text = std::to_string(number);
    // `min` keeps the unsigned subtraction from wrapping: 7 in 2 digits gives "07", while 123 in 2
    // digits stays "123".
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

std::string encodeUriComponent(std::string_view text) {
    std::string encoded;
    // Unsigned, because bytes above 127 would otherwise give negative indexes: 0xE9 is 233, so 14
    // and 9 pick "E" and "9" for "%E9".
    for (const unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            encoded += {'%', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
        }
    }
    return encoded;
}

std::string decodeFormValue(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the very end `substr` gives an empty text rather than throwing, so a lone "%" stays
        // as it is, as does "%zz".
        const auto escaped = text[i] == '%' ? parseInt(text.substr(i + 1, 2), 16) : std::nullopt;
        if (escaped) {
            decoded += static_cast<char>(*escaped);
            i += 2;
        } else {
            // Only a literal plus becomes a space; an escaped one was handled above, so "a%2Bb+c"
            // gives "a+b c".
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

}  // namespace velko
