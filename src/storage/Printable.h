#pragma once

#include <string>
#include <string_view>

namespace velko::storage {

/// Text fit for a log line whatever a damaged file put in it: each malformed UTF-8 sequence and each control
/// character becomes U+FFFD, so that a log stays valid UTF-8 on one line.
std::string printable(std::string_view text);

}  // namespace velko::storage
