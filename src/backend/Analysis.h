#pragma once

#include <string>

#include "backend/Accounts.h"
#include "backend/Catalogue.h"

namespace velko::backend {

/// The content of the analysis page: an account's totals, and its plays by category and week.
std::string renderAnalysis(Database& database, const Catalogue& catalogue, const Account& account,
                           Language language);

}  // namespace velko::backend
