#pragma once

#include "app/view/analyzer/ReportPages.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/PageIndicator.h"

namespace velko {

class SceneRoot;

/// The training report: how completely the child trained in the last 1, 4 or 12 weeks, by the records on
/// this device. Swipes turn its two pages, and closing it brings the settings back.
class Analyzer : public Node {
public:
    /// Of the root's records and its signed-in user.
    explicit Analyzer(SceneRoot& root) : _root(root) {}

private:
    void build() override;
    void addPeriodColumn();
    void collect(int period);
    void turnPage(Direction direction);
    Ptr<ReportPage> makePage() const;

    SceneRoot& _root;
    TrainingData _recordsetByCalendarDate;
    int _pageIndex = 0;
    Ptr<Navigator> _navigator;
    Ptr<ReportPage> _page;
    Ptr<PageIndicator> _indicator;
};

}  // namespace velko
