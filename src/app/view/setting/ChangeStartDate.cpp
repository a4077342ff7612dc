/*
 * Checks a typed date, asks the cloud to move the start to it, and on success stores the user that
 * comes back before it announces the change.
 */
#include "app/view/setting/ChangeStartDate.h"

#include "app/SceneRoot.h"

namespace velko {

void ChangeStartDate::initInputs() {
    TextInputStyle style = inputStyle("YYYYMMDD");
    style.limits.digitsOnly = true;
    _txtInput = addInput(style);
    column().addChild(makeSubmitButton(_texts[1]));
    addHelpText(_texts[2].text());
}

void ChangeStartDate::onSubmit() {
    const std::string date = _txtInput->text();
    if (!getDateFromString(date)) return forms::warn(_root, _texts[4], _texts[1]);
    // This compares text, not days, so the stored date has to be in the same YYYYMMDD form.
    if (date == currentUser().startDate) return forms::warn(_root, _texts[3], _texts[1]);

    const auto onReply = [this](const CloudReply& reply) { onUpdateUserComplete(reply); };
    _root.cloud().updateStartDate(*this, currentUser(), date, forms::whileLoading(_root, _texts[5], onReply));
}

void ChangeStartDate::onUpdateUserComplete(const CloudReply& reply) {
    if (!reply.succeeded()) return forms::warn(_root, _texts[7], _texts[1]);
    // The reply's user replaces the whole stored one, where the nickname page edits a single
    // field.
    _root.resources().storeUser(reply.user);
    emit(CHANGE);
    removeFromParent();
    forms::tell(_root, _texts[6].text(), _texts[1]);
}

}  // namespace velko
