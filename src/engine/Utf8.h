#pragma once

#include <string>
#include <string_view>

namespace velko {

/// Text as code points, to count or index its characters. A malformed sequence becomes U+FFFD.
std::u32string codePoints(std::string_view text);

std::string utf8(std::u32string_view characters);
std::string utf8(char32_t character);

}  // namespace velko
