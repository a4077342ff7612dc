#pragma once

#include <set>
#include <string>

#include "activity/Registry.h"
#include "app/view/base/ActivityHost.h"
#include "app/view/base/BaseActivity.h"

namespace velko {

/// Stands between a game and the application's host: it passes everything through, but lends a language and
/// sound switches of its own.
class LentHost : public ActivityHost {
public:
    std::string lang = "ko-KR";
    std::set<SoundType> switchedOff;

    /// The one that the games of `lendingRegistry` are given.
    static LentHost& instance() {
        static LentHost host;
        return host;
    }

    /// Every game of the build, each launched with the lent host standing in front of the application's.
    static ActivityRegistry lendingRegistry() {
        ActivityRegistry lending = registry();
        for (auto& [name, factory] : lending) {
            factory = [](GameData data, ActivityHost& host) {
                const auto own = registry().at(data.className);
                return own(std::move(data), instance().before(host));
            };
        }
        return lending;
    }

    /// Stands in front of `host` from now on.
    ActivityHost& before(ActivityHost& host) {
        _through = &host;
        return *this;
    }

    const AssetManager& appAssets() const override { return through().appAssets(); }
    std::filesystem::path gameFolder(const GameData& game) const override {
        return through().gameFolder(game);
    }
    Json screenTexts(std::string_view set) const override { return through().screenTexts(set); }
    const Catalogue::TitleTexts& titleTexts() const override { return through().titleTexts(); }
    const Catalogue::GraphTexts& graphTexts() const override { return through().graphTexts(); }
    const ThemeProps& theme() const override { return through().theme(); }
    const std::string& language() const override { return lang; }
    bool isSwitchedOn(SoundType type) const override { return !switchedOff.contains(type); }
    std::vector<PlayRecord> recentPlays(int gameNo, int quantity) const override {
        return through().recentPlays(gameNo, quantity);
    }
    std::vector<PlayRecord> highScores(int gameNo) const override { return through().highScores(gameNo); }
    int bpi(int gameNo, int score) const override { return through().bpi(gameNo, score); }
    std::optional<Reference> reference(int gameNo) const override { return through().reference(gameNo); }
    int topPercent(double z) const override { return through().topPercent(z); }
    PlayRecord keepPlay(const GameData& game, int score, int fullscore) override {
        return through().keepPlay(game, score, fullscore);
    }
    bool isStored(const PlayRecord& record) const override { return through().isStored(record); }
    bool keepsWhatWaits() const override { return through().keepsWhatWaits(); }
    void updateScore(const PlayRecord& record) override { through().updateScore(record); }
    void uploadBestScore(const PlayRecord& record) override { through().uploadBestScore(record); }
    int nextAlternative(int gameNo, int level, int count) const override {
        return through().nextAlternative(gameNo, level, count);
    }

private:
    ActivityHost& through() const { return *_through; }

    ActivityHost* _through = nullptr;
};

}  // namespace velko
