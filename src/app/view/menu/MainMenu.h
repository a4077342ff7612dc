#pragma once

#include <vector>

#include "app/model/Programme.h"
#include "app/view/menu/HomeItem.h"
#include "engine/display/Node.h"

namespace velko {

class BadgeScreen;
class Curriculum;
class DailyChallenge;
class SceneRoot;

/// The home screen: the zoo, with the honey strip above it and the programme bar and menu button below.
class MainMenu : public Node {
public:
    /// The week is read from the root's stores.
    explicit MainMenu(SceneRoot& root);

    const Programme& programme() const { return _programme; }

    /// Enters a stored play of the day shown, and returns the badges it earns.
    std::vector<BadgeRecord> update(const PlayRecord& play);
    /// Stores and uploads the new total. Returns whether it has earned a gift.
    bool addHoney(int gain);

    /// In stage space.
    std::vector<Rect> getItemBouns(HomeItem item) const;

protected:
    void build() override;

private:
    void addProgrammeBar();
    void addMenuButton();

    SceneRoot& _root;
    Programme _programme;
    Ptr<DailyChallenge> _challenge;
    Ptr<BadgeScreen> _badgeScreen;
    Ptr<Curriculum> _curriculum;
    Ptr<Node> _btnMenu;
};

}  // namespace velko
