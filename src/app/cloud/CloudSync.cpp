#include "app/cloud/CloudSync.h"

#include "app/ResourceManager.h"
#include "app/cloud/Cloud.h"
#include "app/controller/SQLController.h"
#include "engine/Engine.h"

namespace velko {
namespace {

constexpr auto REFERENCE_LIFETIME = 24h;

ResourceManager& resources() {
    return ResourceManager::getInstance();
}

}  // namespace

// Rows written while a request is on its way are not in it, so a reply marks only those that it carried.
void CloudSync::uploadGameData() {
    const auto plays = SQLController::instance().Get_NotSynchronizedData();
    if (plays.empty()) return;
    const auto onReply = [plays](const CloudReply& reply) {
        if (reply.succeeded()) SQLController::instance().Put_DataToSynchronized(plays);
    };
    Cloud::instance().appUpdateGameData(_requests, resources().user().email, plays, onReply);
}

void CloudSync::uploadUnsynchronizedBadges() {
    const auto badges = SQLController::instance().Get_NotSynchronizedBadges();
    if (badges.empty()) return;
    const std::string email = resources().user().email;
    Cloud::instance().appPutBadges(_requests, email, badges, [email, badges](const CloudReply& reply) {
        if (reply.succeeded()) SQLController::instance().Put_BadgeDataToSynchronized(email, badges);
    });
}

void CloudSync::saveHoney(int dotori) {
    resources().editUser([dotori](User& user) {
        user.dotoriPending |= user.dotori != dotori;
        user.dotori = dotori;
    });
    const std::string email = resources().user().email;
    Cloud::instance().updateHoney(_requests, email, dotori, [email, dotori](const CloudReply& reply) {
        const User& stored = resources().user();
        if (reply.succeeded() && stored.dotoriPending && stored.email == email && stored.dotori == dotori) {
            resources().editUser([](User& user) { user.dotoriPending = false; });
        }
    });
}

void CloudSync::updateBPIData() {
    SettingsStore& store = resources().appSO();
    if (store->bpiData && wallTime() - store->bpiData->timestamp < REFERENCE_LIFETIME) return;
    Cloud::instance().Get_BPIData(_requests, [&store](const CloudReply& reply) {
        if (!reply.succeeded()) return;
        store->bpiData = {reply.bpiData, wallTime()};
        store.flush();
    });
}

}  // namespace velko
