#pragma once

#include "app/util/Dates.h"
#include "engine/display/Text.h"
#include "engine/ui/Picker.h"
#include "engine/ui/ScrollView.h"

namespace velko {

class SceneRoot;

/// Shows, for a chosen range of programme weeks, what share of each weekday's games was played.
class TrainingFidelityView : public ScrollView {
public:
    /// Of the root's records and its signed-in user.
    TrainingFidelityView(SceneRoot& root, Size size);

private:
    void build() override;
    void createSearchSection(Node& sections);
    void createSummarySection(Node& sections);
    void onSearchTriggered();
    Date mondayOf(int week) const;

    SceneRoot& _root;
    int _period;  ///< the programme's current week
    Ptr<Picker> _startPicker;
    Ptr<Picker> _endPicker;
    Ptr<Node> _chartRow;
    Ptr<Text> _txtAverage;
};

}  // namespace velko
