#pragma once

#include "activity/common/CascadePlayer.h"
#include "activity/composition/rovaridad/Game.h"

namespace velko::rovaridad {

using Player = CascadePlayer<Game>;

}  // namespace velko::rovaridad
