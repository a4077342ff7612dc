#pragma once

#include "app/view/setting/AccountPage.h"

namespace velko {

/// Asks the cloud to send a link that sets a new password. It changes nothing on the device.
class FindPasswordPage : public AccountPage {
public:
    FindPasswordPage();

private:
    void addControls() override;
    void submit() override;

    Ptr<TextInput> _txtEmail;
};

}  // namespace velko
