#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"

namespace velko {

/// The pictures inside `within` that draw `name`, in the order the driver finds them, leaving out those
/// inside `leavingOut` (a tutorial's demo, say) when it is given.
inline std::vector<const Image*> picturesIn(Driver& driver, const Node& within, std::string_view name,
                                            const Node* leavingOut = nullptr) {
    const Texture wanted = texture(name);
    std::vector<const Image*> found;
    for (const Image* image : driver.findAll<Image>()) {
        if (image->texture() == wanted && within.contains(*image) &&
            (leavingOut == nullptr || !leavingOut->contains(*image)))
            found.push_back(image);
    }
    return found;
}

/// The one picture of them, or nullptr. A test that looks for one picture means that one, so a second fails
/// the test rather than being picked at random.
inline const Image* pictureIn(Driver& driver, const Node& within, std::string_view name,
                              const Node* leavingOut = nullptr) {
    const std::vector<const Image*> found = picturesIn(driver, within, name, leavingOut);
    EXPECT_LE(found.size(), 1U) << name << " is drawn " << found.size() << " times";
    return found.empty() ? nullptr : found.front();
}

}  // namespace velko
