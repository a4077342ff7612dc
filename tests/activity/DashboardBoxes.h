#pragma once

#include <vector>

#include "app/view/base/BaseDashBoard.h"
#include "drive/Driver.h"
#include "engine/display/Shape.h"

namespace velko {

/// The plates of the dashboard that shows, on the stage: what a piece of play must keep clear of.
inline std::vector<Rect> dashboardBoxes(const Driver& driver) {
    std::vector<Rect> boxes;
    if (const BaseDashBoard* dashboard = driver.find<BaseDashBoard>()) {
        for (const auto& child : dashboard->children()) {
            if (dynamic_cast<const Shape*>(child.get())) boxes.push_back(child->stageBounds());
        }
    }
    return boxes;
}

/// Whether a rectangle on the stage lies wholly on it, clear of every plate of the dashboard.
inline bool clearOfTheDashboard(const Driver& driver, const Rect& bounds) {
    if (!stageRect().contains(bounds)) return false;
    for (const Rect& box : dashboardBoxes(driver)) {
        if (box.intersects(bounds)) return false;
    }
    return true;
}

}  // namespace velko
