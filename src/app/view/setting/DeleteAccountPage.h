#pragma once

#include "app/view/setting/BaseSettingPage.h"

namespace velko {

/// Asks for the password, then deletes the account in the cloud and all of it on the device. Sends `CHANGE`.
class DeleteAccountPage : public BaseSettingPage {
public:
    using BaseSettingPage::BaseSettingPage;

private:
    void initInputs() override;
    void onSubmit() override;
    void onDeleteAccountComplete(const CloudReply& reply, const std::string& email);

    const Json _texts = _props["account"];
    Ptr<TextInput> _txtInput;
};

}  // namespace velko
