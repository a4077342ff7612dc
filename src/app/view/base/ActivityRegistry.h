#pragma once

#include <map>
#include <memory>
#include <string>

#include "app/model/GameData.h"

namespace velko {

class ActivityHost;
class BaseActivity;

/// What makes each game, by its full class path, such as "activity.attention.arrowswipe.ArrowSwipe".
using ActivityRegistry = std::map<std::string, std::shared_ptr<BaseActivity> (*)(GameData, ActivityHost&)>;

}  // namespace velko
