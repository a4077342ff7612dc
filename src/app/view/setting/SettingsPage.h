#pragma once

#include <functional>
#include <vector>

#include "app/ResourceManager.h"
#include "app/view/setting/BaseSettingPage.h"
#include "app/view/setting/MetroButton.h"

namespace velko {

class SceneRoot;

/// The parent area's menu: large tiles over a slowly breathing picture. Its sub-pages are made at their first
/// opening, and kept.
class SettingsPage : public Node {
public:
    /// Its texts, the stored user, the cloud's pages and the pages it leads to are those of `root`.
    explicit SettingsPage(SceneRoot& root);

    /// Brings the tiles up to date with the stored user and the volume.
    void update();

    // The pages that no tile of the grid opens.

    void openStartDatePage();
    /// It leads on to the curriculum page.
    void openManagerPage();
    void openCurriculumPage();

private:
    struct Tile {
        Ptr<MetroButton> button;
        std::function<MetroButton::Content()> content;
    };

    void build() override;
    void addBackground();
    void addServiceTiles();
    void addAccountTiles();
    const User& user() const;
    void showAnalysis();
    /// In the colour of the grid's next place, but not yet in it.
    Ptr<MetroButton> createMetroButton(std::function<MetroButton::Content()> content, Action onPress);
    void addTile(std::function<MetroButton::Content()> content, Action onPress);
    std::string text(std::string_view entry, int index) const { return _props[entry][index].text(); }

    template <class Page>
    void open(Ptr<BaseSettingPage>& page, const Event<>& outcome = CHANGE, Action onOutcome = {});
    void showAllGames();
    void toggleSound();
    void logout();

    SceneRoot& _root;
    const Json _props;
    Node* _grid = nullptr;
    std::vector<Tile> _tiles;
    Ptr<BaseSettingPage> _nicknamePage;
    Ptr<BaseSettingPage> _deletionPage;
    Ptr<BaseSettingPage> _startDatePage;
    Ptr<BaseSettingPage> _managerPage;
    Ptr<BaseSettingPage> _curriculumPage;
};

}  // namespace velko
