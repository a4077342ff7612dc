/*
 * Judges addresses by their text alone, without looking up a name.
 */
#include "host/net/Address.h"

#include <QHostAddress>
#include <QUrl>

namespace velko::host {
namespace {

bool isEncrypted(const QUrl& url) {
    return url.scheme() == "https";
}

}  // namespace

bool isLoopback(const QUrl& url) {
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool isSafe(const QUrl& url) {
    return url.isValid() && (isEncrypted(url) || (url.scheme() == "http" && isLoopback(url)));
}

// From https, even plain http to this machine is refused; from http on this machine, both are
// accepted.
bool isSafeRedirect(const QUrl& from, const QUrl& to) {
    return isSafe(to) && (isEncrypted(to) || !isEncrypted(from));
}

}  // namespace velko::host
