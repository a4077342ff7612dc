#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velko::bake {

/// The parts of a text between any of the separators, without white space round them; no empty parts.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Reads a text that is one number. Throws std::invalid_argument otherwise.
double toNumber(std::string_view text);

/// Reads numbers set apart by spaces or commas.
std::vector<double> toNumbers(std::string_view text);

/// Writes a number without trailing zeros.
std::string toText(double number);

std::string toLower(std::string text);

/// The text in double quotes, for messages.
std::string inQuotes(std::string_view text);

/// The line, from 1, on which a byte of a text stands.
int lineAt(std::string_view text, std::size_t offset);

}  // namespace velko::bake
