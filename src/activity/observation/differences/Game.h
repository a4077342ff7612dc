#pragma once

#include <optional>

#include "Goal.h"
#include "PictureBoard.h"
#include "SceneTable.h"
#include "app/view/base/BaseDashBoard.h"
#include "app/view/base/BaseGame.h"
#include "app/view/base/GameFolder.h"
#include "engine/Random.h"

namespace velko::differences {

/// The position tables, read once for the title, the tutorial and the play.
struct Scenes {
    SceneTables tables{dataXML()};
};

/// Two copies of a scene side by side, the right one with level + 3 pieces changed: the player taps each
/// difference, on either side. A find is reported as a step, but for the level's last, which completes the
/// level; a miss is reported as a failed step and stills the boards for a second.
class Game : public BaseGame {
public:
    static constexpr int DEFAULT_NO = 3;
    /// The dashboard's band above the boards, and the goal bar's below them.
    static constexpr double TOP = BaseDashBoard::BOARD_HEIGHT;
    static constexpr double GOAL_HEIGHT = 2 * Goal::BG_RADIUS;
    /// The width of the bar between the pictures.
    static constexpr double CENTER_LINE = 4;

    using BaseGame::BaseGame;

    /// Builds the level's boards on the next scene, above the screen.
    void prepare(int level) override;
    void clearGame() override;

    const std::string& scene() const { return _currAsset; }
    /// The scene that the next level will show.
    const std::string& upcomingScene() const { return _sourceList.front(); }
    int numCandidates() const { return _numCadidates; }
    const std::vector<int>& targets() const { return _targets; }
    int answers() const { return _answers; }
    const PictureBoard* sourceBoard() const { return _sourceBoard.get(); }
    const PictureBoard* targetBoard() const { return _targetBoard.get(); }
    /// The boards of the level before, while they leave.
    const PictureBoard* oldSourceBoard() const { return _oldSourceBoard.get(); }
    const Goal& goal() const { return *_goal; }
    /// Whether the boards stand in their places and a tap would be judged.
    bool isReady() const;
    /// The boards' scale, which fits the pictures into the height between the dashboard and the goal bar.
    double boardScale() const;

private:
    void build() override;
    void init(int level) override;
    void onSelect(const ItemSelect& item);
    void onCorrect(int piece);
    void onWrong(Point location);
    void dropOldBoards();

    static const SceneTables& tables() { return sharedByActivity<Scenes>().tables; }

    Ring<std::string> _sourceList;
    std::string _currAsset;
    int _numCadidates = 0;
    std::vector<int> _targets;
    int _answers = 0;
    Ptr<PictureBoard> _sourceBoard;
    Ptr<PictureBoard> _targetBoard;
    Ptr<PictureBoard> _oldSourceBoard;
    Ptr<PictureBoard> _oldTargetBoard;
    Ptr<Node> _itemLayer;
    Ptr<Goal> _goal;
    Ptr<Image> _wrongSign;
};

}  // namespace velko::differences
