/*
 * Makes a card and a button for each workday, kept in two vectors that share the day as their
 * index. A press and init() both end in select(), which moves the glow, stores the day and emits
 * CHANGE_DATE. The other methods index into these vectors, so build() has to come before them.
 */
#include "app/view/challenge/Curriculum.h"

#include "app/Constants.h"
#include "app/view/challenge/DayCard.h"
#include "engine/ui/Button.h"

namespace velko {
namespace {

constexpr double CARD_GAP = 8;
constexpr Color CLOSED_TINT = 0xC4CDBE;
constexpr Filter SELECTION_GLOW = Filter::glow(Constants::HIGHLIGHT_COLOR, 8, 1, 8);

}  // namespace

void Curriculum::build() {
    for (int day = 0; day < Constants::WORKDAYS_PER_PERIOD; ++day) {
        _dayCards.push_back(make<DayCard>(_resources, _programme.workday(day).calendarDate));
        _dayButtons.push_back(
            add<Button>({.at = {day * (DayCard::SIZE.width + CARD_GAP), 0}}, _dayCards.back()));
        listen(*_dayButtons.back(), TRIGGERED, [this, day] { select(day); });
    }
    update();
}

void Curriculum::update() {
    for (int day = 0; day < Constants::WORKDAYS_PER_PERIOD; ++day) {
        _dayCards[day]->update(_programme.workday(day));
        _dayCards[day]->setTint(_programme.isOpen(day) ? WHITE : CLOSED_TINT);
        _dayButtons[day]->setTouchable(_programme.isOpen(day));
    }
}

Rect Curriculum::getSelectedCardBound() const {
    return _dayButtons[_selectedDay]->stageBounds();
}

void Curriculum::select(int day) {
    // Cleared before the new glow is set: if the same day is selected again, the other order would
    // leave it without a glow.
    _dayButtons[_selectedDay]->setFilter(std::nullopt);
    _dayButtons[day]->setFilter(SELECTION_GLOW);
    _selectedDay = day;
    emit(CHANGE_DATE, day);
}

}  // namespace velko
