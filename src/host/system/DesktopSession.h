#pragma once

namespace velko::host {

/// Gives the desktop the application's name and icon, and asks it to keep the screen awake until the process
/// ends. What a desktop does not offer is left out. Needs a `QtRuntime`.
void joinDesktopSession();

}  // namespace velko::host
