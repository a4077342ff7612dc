#pragma once

#include "app/view/setting/AccountPage.h"

namespace velko {

/// The log-in page: signs an account in through the cloud, or takes up the one stored on this device.
class StartPage : public AccountPage {
public:
    explicit StartPage(SceneRoot& root);

private:
    void build() override;
    void addControls() override;
    void submit() override;
    void onGetUserComplete(const CloudReply& reply, const std::string& password);
    void checkAutoLogin();

    Ptr<TextInput> _txtEmail;
    Ptr<TextInput> _txtPassword;
    Scope _question{this};
};

}  // namespace velko
