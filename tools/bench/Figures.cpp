/*
 * Lays out measured rows as a text table and as JSON. One list of columns drives the header, the
 * table lines and the JSON, so keys and their order agree in all three.
 */
#include "bench/Figures.h"

#include <array>
#include <cmath>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

namespace velko::bench {
namespace {

struct Column {
    std::string_view key;
    // Points to a member rather than holding a value, so one constant list can read the figure
    // from any row.
    double Figures::*figure;
    int decimals;
};

constexpr std::array<Column, 6> COLUMNS{{{"logic_p99_ms", &Figures::logicP99Ms, 3},
                                         {"render_ms", &Figures::renderMs, 2},
                                         {"render_ratio", &Figures::renderRatio, 2},
                                         {"draw_calls", &Figures::drawCalls, 0},
                                         {"launch_ms", &Figures::launchMs, 0},
                                         {"peak_rss_mb", &Figures::peakRssMb, 0}}};
constexpr int NAME_WIDTH = 20;
constexpr int COLUMN_WIDTH = 14;

}  // namespace

std::string tableHeader() {
    std::ostringstream line;
    line << std::left << std::setw(NAME_WIDTH) << "name" << std::right;
    for (const Column& column : COLUMNS) line << std::setw(COLUMN_WIDTH) << column.key;
    return line.str();
}

std::string tableLine(const Row& row) {
    std::ostringstream line;
    line << std::left << std::setw(NAME_WIDTH) << row.name << std::right << std::fixed;
    for (const Column& column : COLUMNS) {
        // The width holds for one output only, so it is set anew for each column. With std::fixed,
        // the precision counts decimals and not significant digits.
        line << std::setw(COLUMN_WIDTH) << std::setprecision(column.decimals) << row.figures.*column.figure;
    }
    return line.str();
}

std::string toJson(const std::vector<Row>& rows) {
    auto list = nlohmann::ordered_json::array();
    for (const Row& row : rows) {
        nlohmann::ordered_json object{{"name", row.name}};
        for (const Column& column : COLUMNS) {
            // Rounds to the same number of decimals as the table: at 3 the scale is 1000, and
            // 1.23456 becomes 1235 / 1000 = 1.235.
            const double scale = std::pow(10, column.decimals);
            object[std::string(column.key)] = std::round(row.figures.*column.figure * scale) / scale;
        }
        list.push_back(object);
    }
    return list.dump(2);
}

}  // namespace velko::bench
