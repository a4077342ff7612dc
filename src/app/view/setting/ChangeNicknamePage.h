#pragma once

#include "app/view/setting/BaseSettingPage.h"

namespace velko {

/// Changes the account's display name, in the cloud and then on the device. Sends `CHANGE`.
class ChangeNicknamePage : public BaseSettingPage {
public:
    using BaseSettingPage::BaseSettingPage;

    /// Fills in the current nickname.
    void update() override;

private:
    void initInputs() override;
    void onSubmit() override;
    void onUpdateUserComplete(const CloudReply& reply, const std::string& nickname);

    Ptr<TextInput> _txtInput;
};

}  // namespace velko
