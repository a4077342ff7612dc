#pragma once

#include <string>

namespace velko::host {

/// The user's first preferred language with its territory, such as "ko-KR"; "en-US" where none is set.
std::string deviceLanguage();

}  // namespace velko::host
