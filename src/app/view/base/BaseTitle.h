#pragma once

#include "app/model/GameData.h"
#include "app/view/base/ActivityHost.h"
#include "app/view/base/Backdrop.h"
#include "app/view/base/BaseScreen.h"

namespace velko {

/// The first screen of a game: its name, the player's best score and recent progress, Instructions and Play.
class BaseTitle : public BaseScreen {
public:
    BaseTitle(const ActivityHost& host, GameData gameData, Paper paper)
        : _host(host), _gameData(std::move(gameData)), _paper(std::move(paper)) {}

    /// The application's pictures that every title shows, for reading ahead.
    static std::vector<Texture> appPictures(const AssetManager& appAssets);

    /// The layer that the game fills with its pieces. They take touches where they lie clear of the veils,
    /// unless the game makes them untouchable.
    Node& picture() const { return *_screenshot; }
    /// Lets the picture show clearly all over the screen, right behind the texts and buttons.
    void removeVeils() { _veils->removeChildren(); }
    /// Whether the band and the panel veil the picture, which then shows clearly only above them.
    bool veiled() const { return !_veils->children().empty(); }

protected:
    void build() override;

private:
    void addNames(const Rect& band);
    void addProgressChart(const Rect& area);
    void addBestScore(const Rect& box);
    void addButtons(double centerY);

    const ActivityHost& _host;
    GameData _gameData;
    Paper _paper;
    Ptr<Node> _screenshot;
    Ptr<Node> _veils;
};

}  // namespace velko
