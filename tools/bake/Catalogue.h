#pragma once

#include "bake/Job.h"

namespace velko::bake {

inline constexpr auto CATALOGUE_FILE = "policy.xml";
inline constexpr auto ENTRY_FILE = "entry.xml";

/// The catalogue of main/, completed with the entry that each game keeps in its own folder.
struct Catalogue {
    std::string xml;
    std::map<int, Folder> games;  ///< By game number.
};

/// A game folder that has no entry is left out.
Catalogue assembleCatalogue(const Folder& main, const std::vector<Folder>& games);

}  // namespace velko::bake
