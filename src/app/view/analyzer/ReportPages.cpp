/*
 * Lays out the report pages and feeds their charts from the grouped training days. In each page
 * build draws the frame and creates the charts, and update only plots into them, so build has to
 * come first. The two report pages wait for their data from outside, while StatThisWeek fetches
 * its own at the end of its build.
 */
#include "app/view/analyzer/ReportPages.h"

#include "app/Constants.h"
#include "app/SceneRoot.h"
#include "app/view/setting/IconButton.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "engine/display/Text.h"

namespace velko {
namespace {

constexpr Size HEADER{Constants::DEFAULT_WIDTH, ReportPage::HEADER_HEIGHT};
constexpr Color HEADER_COLOR = 0x01579B;
constexpr TextStyle TITLE{Font::label, 36, WHITE, HEADER};
constexpr Size SQUARE_CHART{500, 500};
constexpr Size WIDE_CHART{1000, 500};
// The two chart centres lie 640 apart, which leaves 140 between charts 500 wide.
constexpr double SIDE_BY_SIDE_OFFSET = 320;

/// The middle of the band between the header and a strip at the foot.
Placement inBand(double footerHeight, double offsetX = 0) {
    // Half the difference of the two strips moves the centre down: by 8 with a footer of 48, by 32
    // with none.
    return {.at = stageCenter() + Point{offsetX, (HEADER.height - footerHeight) / 2}, .anchor = CENTER};
}

/// "MM-DD" of a "YYYYMMDD".
std::string getMMYY(const std::string& date) {
    return date.substr(4, 2) + "-" + date.substr(6, 2);
}

// Makes one bar for each day in the given order, labelled with month and day. The count is a
// pointer to a method, so the same code serves completed and on-time games.
std::vector<BarChart::Bar> barsOf(const TrainingData& days, GameCount count) {
    std::vector<BarChart::Bar> bars;
    for (const CalendarDateRecordset& day : days) bars.push_back({getMMYY(day.calendarDate), (day.*count)()});
    return bars;
}

}  // namespace

// Has to run before the charts are added, because its background covers the whole stage and would
// hide what was added earlier.
void ReportPage::addFrame(const Json& title) {
    add<Quad>(engine().stageSize());
    add<Quad>(HEADER, HEADER_COLOR)->setFilter(Filter::dropShadow({0, 3}));
    add<Text>(title.text(), TITLE);
}

void OverallCompletePage::build() {
    addFrame(_titles[0]);
    _chart = add<PieChart>(inBand(FOOTER_HEIGHT), SQUARE_CHART, _titles[0].text());
}

void OverallCompletePage::update(const TrainingData& days) {
    _chart->plot(completionRate(days, &CalendarDateRecordset::getCompletedGames));
}

void DailyCompletePage::build() {
    addFrame(_titles[1]);
    _chart = add<BarChart>(inBand(FOOTER_HEIGHT), WIDE_CHART, Constants::GAMES_PER_DAY);
}

void DailyCompletePage::update(const TrainingData& days) {
    _chart->plot(barsOf(days, &CalendarDateRecordset::getCompletedGames));
}

StatThisWeek::StatThisWeek(SceneRoot& root) : ReportPage(root.resources()), _root(root) {}

void StatThisWeek::build() {
    addFrame(_titles[0]);
    _donut = add<PieChart>(inBand(0, -SIDE_BY_SIDE_OFFSET), SQUARE_CHART, _titles[0].text());
    _bars = add<BarChart>(inBand(0, SIDE_BY_SIDE_OFFSET), SQUARE_CHART, Constants::GAMES_PER_DAY);
    listen(*add<IconButton>("icon_quit"), TRIGGERED, [this] { removeFromParent(); });
    // Comes last because update plots into both charts made above.
    update(
        getTrainingData(_root.records(), _root.resources().user().startDate, Constants::WORKDAYS_PER_PERIOD));
}

void StatThisWeek::update(const TrainingData& days) {
    _donut->plot(completionRate(days, &CalendarDateRecordset::getRightTimeGames));
    _bars->plot(barsOf(days, &CalendarDateRecordset::getRightTimeGames));
}

}  // namespace velko
