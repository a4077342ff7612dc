/*
 * Shows what share of the training was played on each weekday over a range of weeks. build()
 * stacks a header, the search row, the chart's card and the summary, and keeps the pickers, the
 * chart row and the average's text as members. A press on the search button runs
 * onSearchTriggered(), which turns the chosen weeks into dates, counts the recorded games by
 * weekday, and replaces the bars and the average. Until the first search the chart is empty and
 * the average is a dash.
 */
#include "app/view/cognara/TrainingFidelityView.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "app/Constants.h"
#include "app/ResourceManager.h"
#include "app/SceneRoot.h"
#include "app/controller/SQLController.h"
#include "app/view/analyzer/Recordsets.h"
#include "app/view/cognara/CognaraAlert.h"
#include "app/view/cognara/CognaraStyle.h"
#include "engine/display/Image.h"
#include "engine/ui/Layout.h"

namespace velko {
namespace {

using namespace cognara;
using std::chrono::Monday;
using std::chrono::weekday;

// Monday to Friday. The position of a name is the index of its counter, and the length sets how
// many counters and bars there are.
constexpr std::array WEEKDAYS{"월", "화", "수", "목", "금"};
using GamesByWeekday = std::array<int, WEEKDAYS.size()>;

constexpr double SECTION_GAP = 30;
constexpr double LINE_GAP = 10;
constexpr double SEARCH_GAP = 20;
constexpr double SUMMARY_GAP = 50;
constexpr Size PICKER{150, 40};
constexpr Size SEARCH_BUTTON{100, 40};
constexpr Size CARD{CARD_WIDTH, 500};
constexpr double CARD_MARGIN = 50;
constexpr Size FULL_BAR{60, 300};
constexpr double BAR_GAP = 60;

constexpr TextStyle LABEL{Font::sans, 18, COLOR_TEXT_DARK};
constexpr TextStyle CAPTION{Font::sans, 18, COLOR_TEXT_LIGHT};
constexpr TextStyle DAY{Font::sans, 20, COLOR_TEXT_DARK};
constexpr TextStyle FIGURE{Font::sans, 28, COLOR_PRIMARY, {140, 0}};

std::string weekName(int week) {
    return std::to_string(week) + "주차";
}

PickerStyle pickerStyle() {
    ButtonStyle button = buttonStyle(PICKER, "", LABEL.size);
    button.color = 0xE0E0E0;
    button.labelColor = COLOR_TEXT_DARK;
    return {.button = button, .listColor = COLOR_PRIMARY, .selectedItemColor = COLOR_ACCENT};
}

/// Returns the item's figure.
Ptr<Text> addSummaryItem(Node& row, const std::string& caption) {
    const auto item = row.add<Node>();
    item->add<Text>(caption, CAPTION);
    auto figure = item->add<Text>("-", FIGURE);
    stackDown(*item, LINE_GAP / 2);
    return figure;
}

Ptr<Node> createBarItem(const std::string& day, int score) {
    auto item = make<Node>();
    item->add<Text>(std::to_string(score) + "%", CAPTION);
    // A score of 40 gives a bar 120 high, and one of 100 the full 300 in the accent colour.
    item->add<Quad>(Size{FULL_BAR.width, FULL_BAR.height * score / 100},
                    score >= 100 ? COLOR_ACCENT : COLOR_PRIMARY);
    item->add<Text>(day, DAY);
    stackDown(*item, LINE_GAP);
    return item;
}

// Adds up each weekday over the whole range: three Mondays with 4, 2 and 3 completed games give 9
// at index 0.
GamesByWeekday countGames(const SQLController& records, Date first, Date last) {
    const auto plays = records.cognaraGetTrainingData(getDateString(first), getDateString(last));
    GamesByWeekday games{};
    for (const CalendarDateRecordset& day : groupByDate(plays)) {
        const auto date = getDateFromString(day.calendarDate);
        // A date that can't be read is skipped. The workday test has to come before the index is
        // used: Saturday less Monday is 5, one past the last counter.
        if (date && isWorkday(*date)) games[(weekday(*date) - Monday).count()] += day.getCompletedGames();
    }
    return games;
}

int percentPlayed(int games, int days) {
    // `days` counts the days in the range whether played or not: with four games a day, 9 games in
    // 3 days are 9 of 12, or 75. It must not be 0, which holds because a search covers at least
    // one week.
    return static_cast<int>(std::lround(100.0 * games / (days * Constants::GAMES_PER_DAY)));
}

}  // namespace

TrainingFidelityView::TrainingFidelityView(SceneRoot& root, Size size)
    : ScrollView(size, MARGIN), _root(root), _period(root.resources().user().period) {}

void TrainingFidelityView::build() {
    // This override hides the base's build(), so it has to be called by name, and before the body
    // is filled.
    ScrollView::build();
    const auto sections = body().add<Node>();
    const auto header = sections->add<Node>();
    header->add<Text>("주간 훈련 충실도 분석", TITLE);
    header->add<Text>("현재 진행: " + weekName(_period), SUBTITLE);
    stackDown(*header, LINE_GAP);
    createSearchSection(*sections);
    // The card has a fixed size and the row starts empty, so the sections below keep their place
    // when bars are added later.
    _chartRow = sections->add<Quad>(CARD)->add<Node>();
    createSummarySection(*sections);
    // Stacked only when every section has its content, because the layout depends on their sizes;
    // the finished stack is then centred.
    stackDown(*sections, SECTION_GAP);
    alignIn(*sections, content()->inflated(-MARGIN), TOP_CENTER);
}

void TrainingFidelityView::createSearchSection(Node& sections) {
    std::vector<std::string> weeks;
    // Only weeks before the current one are offered, so period 6 lists 1 to 5. In period 1 the
    // list still holds week 1, so that the pickers are not empty.
    const int lastWeek = std::max(_period - 1, 1);
    for (int week = 1; week <= lastWeek; ++week) weeks.push_back(weekName(week));

    const auto row = sections.add<Node>();
    row->add<Text>("시작 주차 :", LABEL);
    _startPicker = row->add<Picker>(weeks, pickerStyle());
    row->add<Text>("종료 주차 :", LABEL);
    _endPicker = row->add<Picker>(weeks, pickerStyle());
    // Items count from 0, so week 5 is item 4. Preselecting the last week makes it the default end
    // of the range.
    _endPicker->select(lastWeek - 1);
    listen(*row->add<Button>(buttonStyle(SEARCH_BUTTON, "검색", LABEL.size)), TRIGGERED,
           [this] { onSearchTriggered(); });
    stackAcross(*row, SEARCH_GAP);
}

void TrainingFidelityView::createSummarySection(Node& sections) {
    // The records hold no durations and there is no scale of grades, so only the rate is ever filled in.
    const auto row = sections.add<Node>();
    addSummaryItem(*row, "총 수행 시간");
    _txtAverage = addSummaryItem(*row, "평균 달성률");
    addSummaryItem(*row, "훈련 등급");
    stackAcross(*row, SUMMARY_GAP);
}

void TrainingFidelityView::onSearchTriggered() {
    const int start = _startPicker->selected() + 1;
    const int end = _endPicker->selected() + 1;
    // A reversed range stops here, before the records are read, and leaves the former chart and
    // average as they were. Equal weeks pass and make a range of one.
    if (end < start) {
        return _root.showScreen(
            make<CognaraAlert>("종료 주차는 시작 주차보다\n크거나 같아야 합니다.", "기간 설정 오류"));
    }
    const int weeks = end - start + 1;
    // Runs from the Monday of the first week to the last workday of the end week, so both weeks
    // count in full.
    const GamesByWeekday games =
        countGames(_root.records(), mondayOf(start), getWorkdays(mondayOf(end)).back());

    // The row is used again for each search, so the former bars have to go first.
    _chartRow->removeChildren();
    for (std::size_t day = 0; day < games.size(); ++day) {
        // A weekday comes once a week, so the number of weeks is also the number of its days.
        _chartRow->addChild(createBarItem(WEEKDAYS[day], percentPlayed(games[day], weeks)));
    }
    stackAcross(*_chartRow, BAR_GAP, 1);
    // Follows the stacking, because centring the row needs its final width.
    alignIn(*_chartRow, Rect{{}, CARD}.inflated(-CARD_MARGIN), BOTTOM_CENTER);
    // Worked out from the total and not from the rounded bars: 45 games in three weeks of five
    // days are 45 of 60, or 75.
    const int average =
        percentPlayed(std::reduce(games.begin(), games.end()), weeks * Constants::WORKDAYS_PER_PERIOD);
    _txtAverage->setText(std::to_string(average) + "%");
}

Date TrainingFidelityView::mondayOf(int week) const {
    // The difference between weekdays runs from 0 to 6, so a Sunday goes back six days and not on
    // to the next Monday.
    const Date thisMonday = today() - (weekday(today()) - Monday);
    // The user's period stands for the present calendar week: in period 6, week 4 lies two weeks
    // back.
    return thisMonday - std::chrono::weeks(_period - week);
}

}  // namespace velko
