#pragma once

#include <vector>

#include "app/model/Workday.h"
#include "engine/display/Node.h"

namespace velko {

class ResourceManager;

/// A day of the programme bar: its date, and a star for each of its games that has one.
class DayCard : public Node {
public:
    static constexpr Size SIZE{196, 96};

    /// The month's name is of the texts in `resources`.
    DayCard(const ResourceManager& resources, Date cardDate) : _resources(resources), _cardDate(cardDate) {}

    void update(const Workday& workday);

protected:
    void build() override;

private:
    void addDate();

    const ResourceManager& _resources;
    Date _cardDate;
    std::vector<Ptr<Node>> _stars;
};

}  // namespace velko
