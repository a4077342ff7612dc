#pragma once

#include "app/view/setting/BaseSettingPage.h"

namespace velko {

/// The parent gate: a multiplication that keeps small children out of the settings.
class CheckParentPage : public BaseSettingPage {
public:
    using BaseSettingPage::BaseSettingPage;

    /// Sets a new question.
    void update() override;

private:
    void initInputs() override;
    void onSubmit() override;
    void onCloseWindow() override { removeFromParent(); }
    void restoreGuide();

    Ptr<Text> _txtQuiz;
    Ptr<TextInput> _txtInput;
    int _answer = 0;
};

}  // namespace velko
