#pragma once

#include "app/view/base/BaseActivity.h"

namespace velko {

/// The level as the bar shows it in games whose countdown rewrites the bar each second: a level gained shows
/// from the next tick of the clock on, not at the moment of the result that gained it.
class ClockedLevel {
public:
    /// The level box of the bar. Both must outlive it, so keep this in the activity.
    DashBox box(const BaseActivity& activity) {
        return {.label = Label::level, .value = [this, &activity] {
                    if (activity.remainedTime() != _heldAt) _shown = activity.level();
                    return _shown;
                }};
    }
    /// At a result that raises the level: the bar keeps the number it shows until the clock next moves.
    void hold(const BaseActivity& activity) { _heldAt = activity.remainedTime(); }

private:
    int _shown = 1;
    int _heldAt = -1;
};

}  // namespace velko
