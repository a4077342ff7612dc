#pragma once

class QUrl;

namespace velko::host {

/// Whether the address names this machine.
bool isLoopback(const QUrl& url);

/// Whether a password may travel there: by https, or by plain http that never leaves this machine.
bool isSafe(const QUrl& url);

/// Whether going on from one address to the other gives up no safety.
bool isSafeRedirect(const QUrl& from, const QUrl& to);

}  // namespace velko::host
