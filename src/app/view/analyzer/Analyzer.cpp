/*
 * Shows a report of the stored training that can be viewed over several periods and on two pages.
 * Choosing a period collects the data again and updates the page on show. Turning the page makes a
 * new one and fills it from the data already collected, so the chosen period carries over.
 * `_pageIndex` decides which kind of page is made and which dot is marked.
 */
#include "app/view/analyzer/Analyzer.h"

#include <array>

#include "app/Constants.h"
#include "app/SceneRoot.h"
#include "app/view/setting/IconButton.h"
#include "engine/Engine.h"
#include "engine/assets/AssetManager.h"
#include "engine/input/Swipe.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RadioGroup.h"

namespace velko {
namespace {

// A radio button's index is also the index here: labels and lookups both follow this order.
constexpr std::array PERIOD_WEEKS{1, 4, 12};
constexpr int PAGE_COUNT = 2;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr double COLUMN_INSET = 8;
/// Small enough for the longest label to end before the bar chart begins.
constexpr TextStyle PERIOD_LABEL{Font::label, 22};
constexpr Color PAGE_SELECTED_COLOR = 0x90CAF9;
constexpr Color PAGE_UNSELECTED_COLOR = 0xE3F2FD;

}  // namespace

void Analyzer::build() {
    _navigator = add<Navigator>(engine().stageSize());
    addPeriodColumn();
    _indicator = add<PageIndicator>(PAGE_COUNT,
                                    PageIndicatorStyle{texture("page_selected"), texture("page_unselected"),
                                                       PAGE_SELECTED_COLOR, PAGE_UNSELECTED_COLOR});
    alignIn(*_indicator, stageRect().inflated(-ReportPage::FOOTER_HEIGHT / 2), BOTTOM_CENTER);
    listen(*add<IconButton>("icon_quit"), TRIGGERED, [this] {
        removeFromParent();
        _root.showSettingPage();
    });

    _page = makePage();
    _navigator->show(_page);
    // Needs `_page`, which it updates. Index 0 is the one-week period.
    collect(0);
    onSwipe(*this, [this](const Swipe& swipe) {
        // Vertical swipes do nothing.
        if (isHorizontal(swipe.direction)) turnPage(swipe.direction);
    });
}

void Analyzer::addPeriodColumn() {
    std::vector<std::string> labels;
    for (const int weeks : PERIOD_WEEKS) labels.push_back(std::to_string(weeks) + " Week");
    const auto periods =
        add<RadioGroup>(labels, RadioStyle{texture("radio_on"), texture("radio_off"), PERIOD_LABEL});
    const double height = scaledHeight() - ReportPage::HEADER_HEIGHT - ReportPage::FOOTER_HEIGHT;
    // The box has no width and spans the space between header and footer, so the column starts at
    // the inset and is centred in height.
    alignIn(*periods, {COLUMN_INSET, ReportPage::HEADER_HEIGHT, 0, height}, CENTER_LEFT);
    listen(*periods, SELECTION_CHANGED, [this](int period) { collect(period); });
}

void Analyzer::collect(int period) {
    _recordsetByCalendarDate = getTrainingData(_root.records(), _root.resources().user().startDate,
                                               PERIOD_WEEKS.at(period) * Constants::WORKDAYS_PER_PERIOD);
    _page->update(_recordsetByCalendarDate);
}

void Analyzer::turnPage(Direction direction) {
    // Both directions step forward; with two pages the next is also the previous, and the
    // direction only steers the slide.
    _pageIndex = (_pageIndex + 1) % PAGE_COUNT;
    // Made after the index has changed, since `makePage` reads it, and filled before it slides in.
    _page = makePage();
    _page->update(_recordsetByCalendarDate);
    _navigator->slideTo(_page, direction, SLIDE_TIME);
    _indicator->setPage(_pageIndex);
}

Ptr<ReportPage> Analyzer::makePage() const {
    if (_pageIndex == 0) return make<OverallCompletePage>(_root.resources());
    return make<DailyCompletePage>(_root.resources());
}

}  // namespace velko
