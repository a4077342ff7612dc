#pragma once

#include "engine/Scope.h"

namespace velko {

class Cloud;
class ResourceManager;
class SQLController;

/// The exchanges with the cloud that run in the background. None is repeated: what did not arrive goes with
/// the next one of its kind.
class CloudSync {
public:
    /// The requests end with `owner`. The stores outlive the sync.
    CloudSync(Scope& owner, ResourceManager& resources, SQLController& records, const Cloud& cloud)
        : _resources(resources), _records(records), _cloud(cloud), _requests(&owner) {}

    void uploadGameData();
    void uploadUnsynchronizedBadges();
    /// Stores the user's honey total and sends it.
    void saveHoney(int dotori);
    /// Downloads the games' references, unless the stored ones are less than a day old.
    void updateBPIData();

private:
    ResourceManager& _resources;
    SQLController& _records;
    const Cloud& _cloud;
    Scope _requests;
};

}  // namespace velko
