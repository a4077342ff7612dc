#pragma once

#include <string>

#include "app/view/setting/AccountPage.h"

namespace velko {

/// Asks the cloud to send a link that sets a new password. It changes nothing on the device.
class FindPasswordPage : public AccountPage {
public:
    explicit FindPasswordPage(SceneRoot& root);

private:
    void addControls() override;
    void submit() override;
    /// The notice that the link has gone, with where it waits when no mail is sent.
    std::string sentMessage(const std::string& sent) const;

    Ptr<TextInput> _txtEmail;
};

}  // namespace velko
