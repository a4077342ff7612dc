#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "app/ResourceManager.h"
#include "app/controller/SQLController.h"
#include "engine/Engine.h"

namespace velko {

/// Both stores, without the rest of the application.
struct Stores {
    Stores(const std::filesystem::path& assets, const std::filesystem::path& storage)
        : resources(assets, storage, "en-US"), records(storage) {}

    Engine engine{
        {.wallClock =
             [] { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); },
         .seed = 1},
        {1280, 720}};
    ResourceManager resources;
    SQLController records;

    /// Plays 1 to `count` of the signed-in user on one day, a millisecond apart, written together: play n is
    /// of game `gameNo(n)`, or 1, and scores `score(n)`, or n.
    void storePlays(int count, const std::function<int(int)>& gameNo = {},
                    const std::function<int(int)>& score = {}) {
        records.together([&] {
            for (int play = 1; play <= count; ++play) {
                records.Put_GameData({.calendarDate = "20260302",
                                      .playTime = WallTime(play * 1ms),
                                      .gameNo = gameNo ? gameNo(play) : 1,
                                      .score = score ? score(play) : play});
            }
        });
    }
};

}  // namespace velko
