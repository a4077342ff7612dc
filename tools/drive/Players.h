#pragma once

#include <map>
#include <memory>
#include <string>

namespace velko {

class Driver;
class ScriptedPlayer;

/// What makes each game's scripted player, by class path. The build writes its definition from the test
/// folders.
std::map<std::string, std::unique_ptr<ScriptedPlayer> (*)(Driver&)> players();

}  // namespace velko
