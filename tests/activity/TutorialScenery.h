#pragma once

#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "activity/GameFixture.h"
#include "activity/Pictures.h"
#include "activity/SceneryCover.h"
#include "activity/common/Areas.h"
#include "app/view/base/BaseInstruction.h"
#include "drive/Driver.h"
#include "engine/ui/Button.h"

namespace velko {

/// A place that the tutorial's scenery must leave bare, and what lies or comes there.
struct Bare {
    std::string what;
    Rect box;
};

/// Takes the game's tutorial to each of `scenes` at each design height in turn, and hands `check` the driver,
/// the tutorial, the scene and the height.
inline void inEachTutorialScene(
    const std::string& name, std::initializer_list<int> scenes,
    const std::function<void(Driver&, const BaseInstruction&, int, double)>& check) {
    for (const int scene : scenes) {
        SCOPED_TRACE(testing::Message() << "scene " << scene);
        inTutorialAtEachHeight(name, scene,
                               [&](Driver& driver, const BaseInstruction& tutorial, double height) {
                                   check(driver, tutorial, scene, height);
                               });
    }
}

/// The same, handing `check` the tutorial's demo as the game's own `Demo` too.
template <class Demo>
void inEachTutorialScene(
    const std::string& name, std::initializer_list<int> scenes,
    const std::function<void(Driver&, const BaseInstruction&, const Demo&, int, double)>& check) {
    inEachTutorialScene(
        name, scenes, [&](Driver& driver, const BaseInstruction& tutorial, int scene, double height) {
            check(driver, tutorial, dynamic_cast<const Demo&>(tutorial.demo()), scene, height);
        });
}

/// Where the round quit icon stands over every scene.
inline constexpr Rect QUIT_ICON{0, 0, 96, 96};

/// Whether `picture` lies under the tutorial's demo: in a layer below the demo's container, or in that
/// container below the demo.
inline bool liesBehindTheDemo(const BaseInstruction& tutorial, const Node& picture) {
    const Node& container = tutorial.gameContainer();
    if (container.contains(picture)) return layerIn(container, picture) < layerIn(container, tutorial.demo());
    return layerIn(tutorial, picture) < layerIn(tutorial, container);
}

/// The tutorial's own picture `name`, not one of the demo's, or none if the scene does not show it. Scenery
/// lies behind the demo and takes no touch, and a failure says so where it does not.
inline const Image* sceneryNamed(Driver& driver, const BaseInstruction& tutorial, std::string_view name) {
    for (const Image* image : picturesIn(driver, tutorial, name, &tutorial.demo())) {
        EXPECT_FALSE(image->takesTouches()) << name << " takes touches";
        EXPECT_TRUE(liesBehindTheDemo(tutorial, *image)) << name << " lies over the demo";
        return image;
    }
    return nullptr;
}

/// The controls of the tutorial itself that every scene may show: the arrow on, the Play button and the quit
/// icon. The arrow is held where it shows, at the middle of the right edge, from the scene's start, while it
/// is still hidden.
inline std::vector<Bare> tutorialControls(const BaseInstruction& tutorial) {
    const Rect stage = stageRect();
    EXPECT_EQ(tutorial.nextArrow().stageBounds(), Rect(stage.width - 64, stage.height / 2 - 64, 64, 128))
        << "the Next arrow is not yet where it shows";
    return {{"the Next arrow", tutorial.nextArrow().stageBounds()},
            {"the Play button", tutorial.playButton().stageBounds()},
            {"the quit icon", QUIT_ICON}};
}

/// Where the band of messages lies across the top or the foot of the screen, if the scene shows it: the one
/// plain quad of the tutorial's own, outside its demo's container, that spans the screen's width from its top
/// or to its bottom edge.
inline std::optional<Rect> messageBand(Driver& driver, const BaseInstruction& tutorial) {
    for (const Quad* quad : driver.findAll<Quad>()) {
        const Rect bounds = quad->stageBounds();
        if (dynamic_cast<const Image*>(quad) == nullptr && tutorial.contains(*quad) &&
            !tutorial.gameContainer().contains(*quad) &&
            (bounds.y == 0 || bounds.bottom() == stageRect().height) && bounds.width == stageRect().width)
            return bounds;
    }
    return std::nullopt;
}

/// Expects none of the ink of `scenery` over any of the places `bare`, each widened by `room`.
inline void expectBare(std::span<const Image* const> scenery, std::span<const Bare> bare, double room = 0) {
    for (const Image* picture : scenery) {
        for (const auto& [what, box] : bare) {
            EXPECT_EQ(inkOver(*picture, box.inflated(room)), 0)
                << what << " at " << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
        }
    }
}

inline void expectBare(const Image& scenery, std::span<const Bare> bare, double room = 0) {
    const Image* const one[] = {&scenery};
    expectBare(one, bare, room);
}

/// Each of `boxes` as a place to leave bare, named `what`.
inline void addBare(std::vector<Bare>& bare, const std::string& what, std::span<const Rect> boxes) {
    for (const Rect& box : boxes) bare.push_back({what, box});
}

/// The pictures of the tutorial's own drawn for each design height: the one shown below the tall height and
/// the one shown from it on; an empty name where that height shows none.
struct SceneryByHeight {
    std::string_view low;
    std::string_view tall;
};

/// Takes the game's tutorial to each of `scenes` at each design height, and expects the picture of its own
/// that `drawn` names for that height to show there, behind the demo and taking no touch (and neither to show
/// where it names none), and to lay none of its ink, widened by `room`, over the tutorial's controls or the
/// places that `bare` finds in the scene, with the picture at hand.
template <class Demo>
void expectTheSceneryBare(
    const std::string& name, std::initializer_list<int> scenes, SceneryByHeight drawn,
    const std::function<std::vector<Bare>(Driver&, const Image&, const Demo&, double)>& bare,
    double room = 0) {
    inEachTutorialScene<Demo>(
        name, scenes,
        [&](Driver& driver, const BaseInstruction& tutorial, const Demo& demo, int, double height) {
            const std::string_view wanted = height < TALL_HEIGHT ? drawn.low : drawn.tall;
            if (wanted.empty()) {
                for (const std::string_view other : {drawn.low, drawn.tall}) {
                    if (!other.empty()) {
                        EXPECT_EQ(sceneryNamed(driver, tutorial, other), nullptr) << other;
                    }
                }
                return;
            }
            const Image* picture = sceneryNamed(driver, tutorial, wanted);
            ASSERT_NE(picture, nullptr) << wanted;
            std::vector<Bare> places = tutorialControls(tutorial);
            std::ranges::move(bare(driver, *picture, demo, height), std::back_inserter(places));
            expectBare(*picture, places, room);
        });
}

}  // namespace velko
