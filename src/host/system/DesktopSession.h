#pragma once

#include <string>

namespace velko::host {

/// Gives the desktop the application's name and icon, and asks it to keep the screen awake until the process
/// ends. What a desktop does not offer is left out. Needs a `QtRuntime`.
void joinDesktopSession();

/// Tells the desktop, as a notification, why the application could not start, for someone who started it from
/// a menu and so never sees standard error. Does nothing where standard error is a terminal or no desktop
/// answers within a second.
void notifyFailureToStart(const std::string& reason);

}  // namespace velko::host
