#pragma once

#include "activity/common/CascadePlayer.h"
#include "activity/composition/rovaridad2/Game.h"

namespace velko::rovaridad2 {

using Player = CascadePlayer<Game>;

}  // namespace velko::rovaridad2
