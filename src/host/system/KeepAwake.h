#pragma once

namespace velko::host {

/// Asks the desktop not to dim or lock the screen until the process ends. Where no desktop offers that,
/// nothing happens.
void keepScreenAwake();

}  // namespace velko::host
