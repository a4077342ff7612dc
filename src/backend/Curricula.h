#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/Catalogue.h"

namespace velko::backend {

/// The curriculum of a new account: the one in which every game comes up.
inline constexpr std::string_view DEFAULT_CURRICULUM = "n01";

struct Curriculum {
    std::string id;                  ///< Begins with the target group's letter: d, m, s or n.
    std::vector<std::string> weeks;  ///< Each holds game numbers joined by commas.
};

/// The four curricula. A week has eight different games from as many categories as there are; it is shorter
/// when the catalogue holds fewer than eight, and an empty catalogue gives no weeks.
std::vector<Curriculum> planCurricula(const Catalogue& catalogue);

}  // namespace velko::backend
