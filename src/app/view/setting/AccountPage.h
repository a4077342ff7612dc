#pragma once

#include <string>

#include "app/ResourceManager.h"
#include "app/view/setting/Forms.h"
#include "engine/ui/TextInput.h"

namespace velko {

class SceneRoot;

// An account page asks its navigator for another page with one of these.
inline constexpr Event<> LOGIN{"login"};
inline constexpr Event<> ENROLL{"enroll"};
inline constexpr Event<> FIND_PASSWORD{"find_password"};

/// The frame of the log-in, sign-up and password-reset pages: a column of controls against the sky.
class AccountPage : public Node {
protected:
    /// The column is centred on `columnX`, and the picture `crest` looks over the top of its card. Its texts,
    /// its theme, its dialogs, the cloud and the stored user are those of `root`.
    AccountPage(SceneRoot& root, double columnX, std::string_view crest = {});

    void build() override;
    /// Fills the column from the top.
    virtual void addControls() = 0;
    /// Runs on the submit button and on Enter.
    virtual void submit() = 0;

    TextInputStyle inputStyle(const Json& hint) const;
    /// The first input gets the focus.
    Ptr<TextInput> addInput(const TextInputStyle& style);
    Ptr<TextInput> addPasswordInput();
    void addSubmitButton(const Json& caption);
    void addButton(const ButtonStyle& style, Action action);
    /// A button that is only a caption.
    void addLink(const Json& caption, Action action);

    /// Warns of an address that is not well formed.
    bool checkEmail(const std::string& email) const;
    /// The user of a reply to a log-in or sign-up, with its session and the password typed.
    void storeAccount(const CloudReply& reply, const std::string& password) const;

    SceneRoot& _root;
    const Json _props;

private:
    void addCard(Node& backdrop) const;

    double _columnX;
    std::string _crest;
    Ptr<Node> _column;
};

}  // namespace velko
