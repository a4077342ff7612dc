#pragma once

class QKeyEvent;

namespace velko::host {

/// Hands a key to the current engine: as the back key, as an editing key or as typed text.
void forwardKey(const QKeyEvent& event);

}  // namespace velko::host
