#pragma once

#include "app/view/base/ActivityRegistry.h"

namespace velko {

/// Every game of this build. The build writes its definition from the game folders.
ActivityRegistry registry();

}  // namespace velko
