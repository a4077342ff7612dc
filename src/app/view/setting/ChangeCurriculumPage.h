#pragma once

#include <optional>
#include <vector>

#include "app/view/setting/BaseSettingPage.h"
#include "app/view/setting/CurriculumTiledRenderer.h"
#include "engine/ui/ListView.h"

namespace velko {

/// Lists the cloud's curricula with the games of the selected one, and restarts the programme on another.
class ChangeCurriculumPage : public BaseSettingPage {
public:
    using BaseSettingPage::BaseSettingPage;

    /// Loads the list again.
    void update() override;

private:
    void initContainer() override;
    void initInputs() override;
    void onSubmit() override;

    void onGetCurriculumsComplete(const CloudReply& reply);
    void select(std::optional<int> order);
    void showGames(const std::vector<std::string>& weeks);
    void change(const CurriculumRecord& curriculum);

    const Json _texts = _props["curriculum"];
    std::vector<CurriculumRecord> _records;
    std::optional<int> _selected;

    Ptr<Text> _txtCurrent;
    Ptr<ListView<CurriculumTiledRenderer>> _list;
    Ptr<Node> _spinner;
    Ptr<ScrollView> _games;
    Scope _question{this};
};

}  // namespace velko
