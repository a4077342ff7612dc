/*
 * Sends unsynchronized plays, badges and the honey total to the cloud and fetches the games'
 * references, each by one request whose handler updates the local store on success. A failed reply
 * changes nothing here, so rows stay unsynchronized and a pending honey mark stays set. The
 * handlers hold references to the stores, so the stores must outlive the requests.
 */
#include "app/cloud/CloudSync.h"

#include "app/ResourceManager.h"
#include "app/cloud/Cloud.h"
#include "app/controller/SQLController.h"
#include "engine/Engine.h"

namespace velko {
namespace {

constexpr auto REFERENCE_LIFETIME = 24h;

}  // namespace

// Rows written while a request is on its way are not in it, so a reply marks only those that it carried.
void CloudSync::uploadGameData() {
    const auto plays = _records.Get_NotSynchronizedData();
    if (plays.empty()) return;
    const auto onReply = [&records = _records, plays](const CloudReply& reply) {
        if (reply.succeeded()) records.Put_DataToSynchronized(plays);
    };
    _cloud.appUpdateGameData(_requests, _resources.user().email, plays, onReply);
}

void CloudSync::uploadUnsynchronizedBadges() {
    const auto badges = _records.Get_NotSynchronizedBadges();
    if (badges.empty()) return;
    // Copied, so that the reply marks the badges under the account that sent them, even if another
    // user is current by then.
    const std::string email = _resources.user().email;
    _cloud.appPutBadges(_requests, email, badges,
                        [&records = _records, email, badges](const CloudReply& reply) {
                            if (reply.succeeded()) records.Put_BadgeDataToSynchronized(email, badges);
                        });
}

void CloudSync::saveHoney(int dotori) {
    _resources.editUser([dotori](User& user) {
        // The comparison must come before the new total is stored. The mark is only added here,
        // never taken away: saving 50 again after a failed upload of 50 leaves it set.
        user.dotoriPending |= user.dotori != dotori;
        user.dotori = dotori;
    });
    const std::string email = _resources.user().email;
    _cloud.updateHoney(_requests, email, dotori,
                       [&resources = _resources, email, dotori](const CloudReply& reply) {
                           const User& stored = resources.user();
                           // The reply may be for a total that is no longer the stored one. If 50
                           // is sent and 70 is saved before the answer, the reply for 50 finds 70
                           // and leaves the mark to the reply for 70.
                           if (reply.succeeded() && stored.dotoriPending && stored.email == email &&
                               stored.dotori == dotori) {
                               resources.editUser([](User& user) { user.dotoriPending = false; });
                           }
                       });
}

void CloudSync::updateBPIData() {
    SettingsStore& store = _resources.appSO();
    if (store->bpiData && wallTime() - store->bpiData->timestamp < REFERENCE_LIFETIME) return;
    _cloud.Get_BPIData(_requests, [&store](const CloudReply& reply) {
        if (!reply.succeeded()) return;
        store->bpiData = {reply.bpiData, wallTime()};
        store.flush();
    });
}

}  // namespace velko
