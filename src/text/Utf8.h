#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The one reading and writing of UTF-8, for every layer: ICU's, which takes a malformed sequence as Unicode
/// recommends, its longest start that could begin a character at a time.
namespace velko::text {

/// The code point that starts at `at`, which then moves past it; nothing where the sequence is malformed.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at);

/// Text as code points, to count or index its characters. A malformed sequence becomes U+FFFD.
std::u32string codePoints(std::string_view text);

/// The length of a text in 16-bit units, in which the cloud counts characters; a malformed sequence counts
/// as U+FFFD.
std::size_t utf16Length(std::string_view text);

/// A surrogate, or a value beyond U+10FFFF, becomes U+FFFD.
std::string utf8(std::u32string_view characters);
std::string utf8(char32_t character);

/// Text fit for a log line whatever a damaged file put in it: each malformed sequence and each control
/// character of one byte becomes U+FFFD, so that a log stays valid UTF-8 on one line.
std::string printable(std::string_view text);

}  // namespace velko::text
