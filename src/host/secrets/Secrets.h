#pragma once

#include <map>
#include <string>

namespace velko::host {

/// Secrets by item name.
using Secrets = std::map<std::string, std::string>;

/// As one text, which is not encrypted yet.
std::string pack(const Secrets& secrets);
/// Empty for a text that `pack` did not make.
Secrets unpack(const std::string& packed);

}  // namespace velko::host
