#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/assets/XmlNode.h"

namespace velko::tilemaster {

/// One level of the data file.
struct LevelEntry {
    int types = 0;
    /// Parasols of each kind: whole triples.
    int umbrellas = 0;
    /// Colours that make up a kind.
    int colors = 0;

    /// Throws a `DataError` at a level that cannot be dealt.
    static std::vector<LevelEntry> readAll(XmlNode data);
};

/// Every choice of k of the items, keeping their order, in lexicographic order of the positions chosen.
std::vector<std::vector<Color>> combinations(const std::vector<Color>& items, int k);

/// How many ways there are to choose k of n.
long long choose(int n, int k);

}  // namespace velko::tilemaster
