#pragma once

#include <map>
#include <string>

namespace velko {

class SceneManager;

/// The pages of the parent area to which no control leads: by class name, what shows each one.
const std::map<std::string, void (*)(SceneManager&)>& hiddenPages();

}  // namespace velko
