#pragma once

#include <optional>
#include <vector>

#include "app/model/BadgeRecord.h"
#include "app/model/PlayRecord.h"
#include "engine/display/Node.h"

namespace velko {

class BadgePage;
class Ending;
class MainMenu;
class SceneRoot;
struct GameSlot;

/// The home screen with all that comes and goes on top of it. It leads a programme play from the launch,
/// through the finale, to the new badges and the gift; and it opens the badge album and the coach marks.
class HomeScene : public Node {
public:
    /// Over the stored user's programme, in the root's stores.
    explicit HomeScene(SceneRoot& root) : _root(root) {}
    ~HomeScene() override;

    /// Opens the coach marks, unless they have been closed often enough.
    void showUserManualIfNeeded();

protected:
    void build() override;

private:
    /// What the plays of one launch have earned.
    struct Rewards {
        std::vector<BadgeRecord> badges;
        std::optional<int> flowerScore;  ///< of the latest play, if there was one
        bool isNewGift = false;
    };

    void onLaunchActivity(const GameSlot& slot);
    void updateScore(const PlayRecord& play);
    void onActivityComplete(const std::string& calendarDate, int gameNo);
    void onFinishEnding(int flowers);
    void celebrate();
    void animateGiftIfEarned();

    void showBadgePage();
    void closeBadgePage();
    /// The hedgehog's centre, where the album, new badges and the gift fly.
    Point badgeMenuPoint() const;

    SceneRoot& _root;
    Ptr<MainMenu> _mainMenu;
    Ptr<Ending> _ending;
    Ptr<BadgePage> _badgePage;
    Ptr<Node> _userManual;
    Rewards _rewards;
};

}  // namespace velko
