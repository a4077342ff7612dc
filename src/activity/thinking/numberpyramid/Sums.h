#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"

namespace velko::numberpyramid {

/// The largest size of a value that starts a floor.
inline constexpr int MAX_DRAW = 19;

/// A value that a floor starts with: 1 to 19 in size, of either sign, never 0.
int drawValue(Random& random);

/// The floor beneath `above`, one value longer: it starts with a drawn value, and each value of `above` is
/// the sum of the two beneath it.
std::vector<int> floorBeneath(const std::vector<int>& above, Random& random);

/// What a key of the pad makes of an entry, by the key's name; none where the key refuses, with a beep. An
/// entry is empty, a lone "-", or an optional minus sign followed by digits.
std::optional<std::string> typed(std::string_view entry, std::string_view key);

/// Whether an entry reads as the whole number `answer`. A lone "-", and a number too large for an `int`,
/// read as no number at all: typing on never wraps round to the answer.
bool reads(std::string_view entry, int answer);

}  // namespace velko::numberpyramid
