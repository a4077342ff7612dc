#pragma once

#include <vector>

#include "app/model/Workday.h"
#include "engine/display/Node.h"

namespace velko {

/// A day of the programme bar: its date, and a star for each of its games that has one.
class DayCard : public Node {
public:
    static constexpr Size SIZE{196, 96};

    explicit DayCard(Date cardDate) : _cardDate(cardDate) {}

    void update(const Workday& workday);

protected:
    void build() override;

private:
    void addDate();

    Date _cardDate;
    std::vector<Ptr<Node>> _stars;
};

}  // namespace velko
