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
        : resources(assets, storage, "en-US"), records(storage, [this] { return resources.user().email; }) {}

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

    /// For the user a@b.c, plays 1 to `plays` as `storePlays` writes them, of games 1 to 7 in turn, then
    /// `badges` badges, and the first `sent` plays marked as sent.
    void storePlaysAndBadges(int plays, int badges, int sent) {
        resources.storeUser({.email = "a@b.c"});
        storePlays(plays, [](int play) { return 1 + play % 7; });
        for (int badge = 0; badge < badges; ++badge) {
            records.Put_Badge(
                {.calendarDate = "20260302", .type = BadgeType::game, .games = "1", .animal = "02"});
        }
        const auto all = records.Get_NotSynchronizedData();
        records.Put_DataToSynchronized({all.begin(), all.begin() + sent});
    }
};

}  // namespace velko
