/*
 * Small conversions between text and values. Number parsing is strict and throws on bad input,
 * while splitting is lenient about blanks and empty parts.
 */
#include "bake/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace velko::bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view part = text.substr(start, end - start);
        // Parts are trimmed, and blank ones dropped: " a, ,b" split at "," gives "a" and "b".
        if (const auto first = part.find_first_not_of(WHITE_SPACE); first != part.npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(WHITE_SPACE) + 1 - first));
        }
        start = end + 1;
    }
    return parts;
}

double toNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be a number, so "12px" fails. from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw std::invalid_argument(inQuotes(text) + " is not a number");
    }
    return number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const auto& part : split(text, " ,")) numbers.push_back(toNumber(part));
    return numbers;
}

std::string toText(double number) {
    constexpr int DIGITS = 7;
    std::array<char, 32> text{};
    // Seven significant digits hide rounding noise: 0.1 + 0.2 gives "0.3". Larger numbers turn to
    // exponents, as 12345678 becomes "1.234568e+07".
    return {text.begin(),
            std::to_chars(text.begin(), text.end(), number, std::chars_format::general, DIGITS).ptr};
}

std::string toLower(std::string text) {
    // Taking the letter as unsigned char matters: tolower is undefined for negative values, which
    // bytes above 127 can be.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

int lineAt(std::string_view text, std::size_t offset) {
    // Lines count from 1, and an offset beyond the end gives the last line.
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace velko::bake
