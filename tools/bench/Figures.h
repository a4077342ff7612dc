#pragma once

#include <string>
#include <vector>

namespace velko::bench {

struct Figures {
    double logicP99Ms = 0;
    double renderMs = 0;     ///< the median, to completion
    double renderRatio = 0;  ///< to the reference scene's
    double drawCalls = 0;    ///< the median
    double launchMs = 0;     ///< from asking for the screen to the end of its first frame
    double peakRssMb = 0;
};

struct Row {
    std::string name;
    Figures figures;
};

std::string tableHeader();
std::string tableLine(const Row& row);
std::string toJson(const std::vector<Row>& rows);

}  // namespace velko::bench
