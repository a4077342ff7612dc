#pragma once

#include "engine/Scope.h"

namespace velko {

/// The exchanges with the cloud that run in the background. None is repeated: what did not arrive goes with
/// the next one of its kind.
class CloudSync {
public:
    explicit CloudSync(Scope& owner) : _requests(&owner) {}

    void uploadGameData();
    void uploadUnsynchronizedBadges();
    /// Stores the user's honey total and sends it.
    void saveHoney(int dotori);
    /// Downloads the games' references, unless the stored ones are less than a day old.
    void updateBPIData();

private:
    Scope _requests;
};

}  // namespace velko
