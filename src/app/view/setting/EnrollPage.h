/*
 * Declares the sign-up form on top of `AccountPage`: the overrides add the inputs and send them,
 * and a handler acts on the reply.
 */
#pragma once

#include "app/view/setting/AccountPage.h"

namespace velko {

/// The sign-up page.
class EnrollPage : public AccountPage {
public:
    explicit EnrollPage(SceneRoot& root);

private:
    void addControls() override;
    void submit() override;
    void onEnrollUserComplete(const CloudReply& reply, const std::string& password);

    Ptr<TextInput> _txtNickname;
    Ptr<TextInput> _txtEmail;
    Ptr<TextInput> _txtPassword;
};

}  // namespace velko
