#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velko {

/// Cuts at every separator; an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
/// Without white space at either end.
std::string trimmed(std::string_view text);
/// The items of a list such as "fox, owl,\n hare", each trimmed. An empty text gives one empty item.
std::vector<std::string> splitTrimmed(std::string_view list, char separator = ',');
/// Only ASCII letters change.
std::string lowerCase(std::string text);
std::string upperCase(std::string text);

/// Empty unless the text, white space aside, is one whole number.
std::optional<int> parseInt(std::string_view text, int base = 10);
/// The numbers of a list such as "3, 7,12". What is no number is left out.
std::vector<int> splitNumbers(std::string_view list);
/// As "3,7,12".
std::string joinNumbers(std::span<const int> numbers);
/// With leading zeros up to `digits`.
std::string zeroPadded(int number, std::size_t digits);

/// Percent-encodes all but the ASCII letters, the digits and - _ . ! ~ * ' ( ).
std::string encodeUriComponent(std::string_view text);
/// Undoes the form encoding of one name or value.
std::string decodeFormValue(std::string_view text);

}  // namespace velko
