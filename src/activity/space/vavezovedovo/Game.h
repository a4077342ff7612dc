#pragma once

#include "PlayGround.h"
#include "app/view/base/BaseGame.h"

namespace velko::vavezovedovo {

/// The play view: one field, laid out anew for each level, that moves only while the game is playing.
class Game : public BaseGame {
public:
    using BaseGame::BaseGame;

    /// Past the last level of the data file, the last is played again.
    void prepare(int level) override;
    void stop() override;
    void clearGame() override { _playground->clearGame(); }

    const PlayGround& playground() const { return *_playground; }
    /// The tutorial takes its first scene's sky away as the demo starts.
    void clearFirstSceneSky() { _playground->clearFirstSceneSky(); }
    const Level& params() const { return _params; }

private:
    void build() override;
    void init(int level) override;

    std::vector<Level> _levels = Level::readAll(dataXML());
    Level _params;
    Ptr<PlayGround> _playground;
};

}  // namespace velko::vavezovedovo
