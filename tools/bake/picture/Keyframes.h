#pragma once

#include <string>
#include <string_view>

namespace velko::bake {

enum class Ease { smooth, linear, step, in, out };

/// Reads the value of data-ease; the empty text is smooth. Throws std::invalid_argument.
Ease parseEase(std::string_view name);

/// The value at a time from 0 to 1 of evenly spaced keys such as "0 0; 0 -6; 0 0". Keys are colours, or texts
/// that differ only in their numbers; stepped keys may be anything. Throws std::invalid_argument.
std::string valueAt(std::string_view keys, double time, Ease ease);

}  // namespace velko::bake
