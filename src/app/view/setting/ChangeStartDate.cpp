#include "app/view/setting/ChangeStartDate.h"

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
    if (!getDateFromString(date)) return forms::warn(_texts[4], _texts[1]);
    if (date == currentUser().startDate) return forms::warn(_texts[3], _texts[1]);

    const auto onReply = [this](const CloudReply& reply) { onUpdateUserComplete(reply); };
    Cloud::instance().updateStartDate(*this, currentUser(), date, forms::whileLoading(_texts[5], onReply));
}

void ChangeStartDate::onUpdateUserComplete(const CloudReply& reply) {
    if (!reply.succeeded()) return forms::warn(_texts[7], _texts[1]);
    ResourceManager::getInstance().storeUser(reply.user);
    emit(CHANGE);
    removeFromParent();
    forms::tell(_texts[6].text(), _texts[1]);
}

}  // namespace velko
