#pragma once

#include "app/view/setting/BaseSettingPage.h"

namespace velko {

/// The cloud has confirmed an administrator, and the page has left the screen.
inline constexpr Event<> MANAGER_VERIFIED{"complete"};

/// Checks an administrator's ID and PIN with the cloud.
class VerifyManagerPage : public BaseSettingPage {
public:
    using BaseSettingPage::BaseSettingPage;

    /// Empties both fields.
    void update() override;

private:
    void initInputs() override;
    void onSubmit() override;
    void onGetManagerComplete(const CloudReply& reply);

    const Json _texts = _props["manager"];
    Ptr<TextInput> _txtInput;
    Ptr<TextInput> _txtPassword;
};

}  // namespace velko
