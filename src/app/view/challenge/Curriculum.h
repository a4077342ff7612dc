#pragma once

#include <vector>

#include "app/model/Programme.h"
#include "engine/display/Node.h"

namespace velko {

class Button;
class ResourceManager;
class DayCard;

/// The day with this index was selected, perhaps once more.
inline constexpr Event<int> CHANGE_DATE{"change_date"};

/// The programme bar: a card for each workday, of which the open ones can be selected.
class Curriculum : public Node {
public:
    /// The dates' texts are of `resources`.
    Curriculum(const ResourceManager& resources, const Programme& programme)
        : _resources(resources), _programme(programme) {}

    /// Selects the programme's current day.
    void init() { select(_programme.currentDay()); }
    /// Shows the stars and the open days as they are now.
    void update();

    int selectedDay() const { return _selectedDay; }
    Rect getSelectedCardBound() const;

protected:
    void build() override;

private:
    void select(int day);

    const ResourceManager& _resources;
    const Programme& _programme;
    std::vector<Ptr<DayCard>> _dayCards;
    std::vector<Ptr<Button>> _dayButtons;
    int _selectedDay = 0;
};

}  // namespace velko
