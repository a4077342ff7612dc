#pragma once

#include "bake/sound/Score.h"

namespace velko::bake {

/// The sounds that a text in the score notation holds. A fault is thrown as a NotationError.
std::vector<Score> parseScores(const std::string& text);

}  // namespace velko::bake
