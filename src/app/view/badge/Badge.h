#pragma once

#include "app/model/BadgeRecord.h"
#include "engine/display/Node.h"

namespace velko {

class ResourceManager;

/// The face of a badge card: its picture, what it was earned for, the workday and the day of earning.
class Badge : public Node {
public:
    static constexpr Size SIZE{250, 280};

    /// Its texts are of `resources`.
    Badge(const ResourceManager& resources, BadgeRecord record)
        : _resources(resources), _record(std::move(record)) {}

    void removeGlow() { _picture->setFilter(std::nullopt); }

protected:
    void build() override;

private:
    std::string title() const;

    const ResourceManager& _resources;
    BadgeRecord _record;
    Ptr<Node> _picture;
};

}  // namespace velko
