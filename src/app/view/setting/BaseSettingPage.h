#pragma once

#include <string>

#include "app/ResourceManager.h"
#include "app/view/setting/Forms.h"
#include "engine/ui/TextInput.h"

namespace velko {

class SceneRoot;

/// A sub-page has changed the account, and is about to leave the screen.
inline constexpr Event<> CHANGE{"change"};

/// The frame of the parent gate and of the pages that slide down over the settings menu: a dark veil, a
/// white panel with a column of controls, and a close button. Its opener keeps it between showings, so it
/// must never keep a user record itself.
class BaseSettingPage : public Node {
public:
    /// Its texts, its theme, its dialogs and the stored user are those of `root`.
    explicit BaseSettingPage(SceneRoot& root);

    /// Puts the page on top of `opener`, coming down from above the screen.
    void slideIn(Node& opener);
    /// Readies the page for a showing; the base focuses the first input.
    virtual void update();

protected:
    void build() override;
    /// The white panel and its empty column.
    virtual void initContainer();
    /// Fills the column from the top, or the page itself.
    virtual void initInputs() = 0;
    /// Runs on the submit button and on Enter.
    virtual void onSubmit() {}
    /// Runs on the close button; the base slides the page up and takes it off.
    virtual void onCloseWindow();

    const User& currentUser() const;
    TextInputStyle inputStyle(const std::string& hint = "") const;

    Node& column() { return *_container; }
    Ptr<TextInput> addInput(const TextInputStyle& style);
    Ptr<Button> makeSubmitButton(const Json& caption);
    void addHelpText(const std::string& text);

    SceneRoot& _root;
    const Json _props;
    Ptr<Quad> _veil;

private:
    Ptr<Node> _container;
    Ptr<TextInput> _firstInput;
};

}  // namespace velko
