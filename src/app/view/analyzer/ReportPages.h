#pragma once

#include "app/ResourceManager.h"
#include "app/view/analyzer/BarChart.h"
#include "app/view/analyzer/PieChart.h"
#include "app/view/analyzer/Recordsets.h"

namespace velko {

class SceneRoot;

/// A white page of the training report, under a blue title bar.
class ReportPage : public Node {
public:
    static constexpr double HEADER_HEIGHT = 64;
    /// The strip at the foot in which the report shows its page dots.
    static constexpr double FOOTER_HEIGHT = 48;

    /// Its titles are of the texts in `resources`.
    explicit ReportPage(const ResourceManager& resources)
        : _titles(resources.textSet("analyzer")["complete"]) {}

    /// Draws the page's charts anew.
    virtual void update(const TrainingData& days) = 0;

protected:
    void addFrame(const Json& title);

    const Json _titles;
};

/// The share of the games that were completed, as a donut.
class OverallCompletePage : public ReportPage {
public:
    using ReportPage::ReportPage;

    void update(const TrainingData& days) override;

private:
    void build() override;

    Ptr<PieChart> _chart;
};

/// The completed games of each day, as bars.
class DailyCompletePage : public ReportPage {
public:
    using ReportPage::ReportPage;

    void update(const TrainingData& days) override;

private:
    void build() override;

    Ptr<BarChart> _chart;
};

/// Both charts for the games of the last five workdays that were played on time. It stands by itself, with a
/// close button of its own.
class StatThisWeek : public ReportPage {
public:
    /// Of the root's records and its signed-in user.
    explicit StatThisWeek(SceneRoot& root);

    void update(const TrainingData& days) override;

private:
    void build() override;

    SceneRoot& _root;
    Ptr<PieChart> _donut;
    Ptr<BarChart> _bars;
};

}  // namespace velko
