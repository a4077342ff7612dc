/*
 * Builds the analysis page from an account's plays. `countPlays` tallies them by week and
 * category, and the render functions turn the tallies into nested templates, slices within weeks
 * within charts. The totals come from a query of their own over all the account's plays, so they
 * include plays of games that the catalogue lacks, which the charts leave out.
 */
#include "backend/Analysis.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "backend/Fields.h"

namespace velko::backend {
namespace {

using namespace std::chrono;

constexpr int WEEKS_SHOWN = 8;
// The position of a name here is its index in every `Tally`, and the name itself is matched
// against the catalogue and used to look up the displayed text.
constexpr std::array<std::string_view, 8> CATEGORIES = {
    "attention", "composition", "imagination", "memory", "observation", "reasoning", "space", "thinking"};

/// Numbers of plays, in the order of CATEGORIES.
using Tally = std::array<int, CATEGORIES.size()>;

struct Plays {
    std::map<sys_days, Tally> byMonday;
    Tally overall{};
};

int sum(const Tally& tally) {
    return std::reduce(tally.begin(), tally.end());
}

std::string percent(int part, int whole) {
    // A whole of 0, as in a week without plays, is taken as 1 and gives 0 percent instead of a
    // division by zero. 3 of 8 gives "37.500000".
    return std::to_string(part * 100.0 / std::max(whole, 1));
}

Plays countPlays(Database& database, const Catalogue& catalogue, const Account& account) {
    Plays plays;
    for (const Json& row :
         database.run("SELECT CalendarDate, GameNo FROM Plays WHERE account = ?", {account.id})) {
        const auto game = catalogue.find(row["GameNo"]);
        if (game == catalogue.end()) continue;
        const size_t category = std::ranges::find(CATEGORIES, game->second.category) - CATEGORIES.begin();
        // A category that is not listed yields the index one past the end, which must not reach
        // the tallies.
        if (category == CATEGORIES.size()) continue;
        const sys_days day = parseDate(row["CalendarDate"]).value();
        // Weekday differences run from 0 to 6 days, so a Sunday goes back 6 days to its Monday and
        // a Monday stays. A week seen for the first time starts with zeros.
        ++plays.byMonday[day - (weekday(day) - Monday)][category];
        ++plays.overall[category];
    }
    return plays;
}

/// One piece of `file` for each category, `whole` being the number of plays that fills it.
std::string renderCategories(Language language, const std::string& file, const Tally& tally, int whole) {
    std::string html;
    for (size_t i = 0; i < CATEGORIES.size(); ++i) {
        const std::string category(CATEGORIES[i]);
        html += render(language, file,
                       {{"category", category},
                        {"name", siteText(language, category)},
                        {"count", std::to_string(tally[i])},
                        {"percent", percent(tally[i], whole)}});
    }
    return html;
}

/// The columns end with the week of the latest play, so that a pause does not empty the chart.
std::string renderWeeks(Language language, std::map<sys_days, Tally> byMonday) {
    // Needs at least one week in the map, which `renderCharts` makes sure of. The map is a copy
    // because the lookups below insert the weeks without plays.
    const sys_days last = byMonday.rbegin()->first;
    const sys_days first = last - weeks(WEEKS_SHOWN - 1);
    int most = 0;
    for (sys_days monday = first; monday <= last; monday += weeks(1))
        most = std::max(most, sum(byMonday[monday]));

    std::string html;
    for (sys_days monday = first; monday <= last; monday += weeks(1)) {
        const Tally& tally = byMonday[monday];
        const year_month_day date(monday);
        // The column is measured against the busiest week shown, its slices against the week's own
        // sum: beside a week of 10 plays, one of 5 stands at 50 percent, while its slices add up
        // to 100.
        html += render(language, "analysis-week.html",
                       {{"month", std::to_string(unsigned(date.month()))},
                        {"day", std::to_string(unsigned(date.day()))},
                        {"count", std::to_string(sum(tally))},
                        {"percent", percent(sum(tally), most)},
                        {"slices", renderCategories(language, "analysis-slice.html", tally, sum(tally))}});
    }
    return html;
}

std::string renderCharts(Language language, const Plays& plays) {
    if (plays.byMonday.empty()) return render(language, "analysis-empty.html");
    const int most = std::ranges::max(plays.overall);
    return render(
        language, "analysis-charts.html",
        {{"weeks", renderWeeks(language, plays.byMonday)},
         {"categories", renderCategories(language, "analysis-category.html", plays.overall, most)}});
}

}  // namespace

std::string renderAnalysis(Database& database, const Catalogue& catalogue, const Account& account,
                           Language language) {
    const Json totals = database.run(
        "SELECT count(*) AS plays, count(DISTINCT CalendarDate) AS days, count(DISTINCT GameNo) AS games, "
        "(SELECT count(*) FROM Badges WHERE account = ?1) AS badges FROM Plays WHERE account = ?1",
        {account.id});
    Values values = {{"nickname", escapeHtml(account.nickname)},
                     {"charts", renderCharts(language, countPlays(database, catalogue, account))}};
    // The column aliases of the query become the template's value names, so the two must change
    // together. An aggregate without grouping gives one row even for an account without plays, so
    // row 0 exists.
    for (const auto& [name, count] : totals.at(0).items()) values[name] = count.dump();
    return render(language, "analysis.html", values);
}

}  // namespace velko::backend
