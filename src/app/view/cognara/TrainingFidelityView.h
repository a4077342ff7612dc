#pragma once

#include "app/util/Dates.h"
#include "engine/display/Text.h"
#include "engine/ui/Picker.h"
#include "engine/ui/ScrollView.h"

namespace velko {

/// Shows, for a chosen range of programme weeks, what share of each weekday's games was played.
class TrainingFidelityView : public ScrollView {
public:
    explicit TrainingFidelityView(Size size);

private:
    void build() override;
    void createSearchSection(Node& sections);
    void createSummarySection(Node& sections);
    void onSearchTriggered();
    Date mondayOf(int week) const;

    int _period;  ///< the programme's current week
    Ptr<Picker> _startPicker;
    Ptr<Picker> _endPicker;
    Ptr<Node> _chartRow;
    Ptr<Text> _txtAverage;
};

}  // namespace velko
