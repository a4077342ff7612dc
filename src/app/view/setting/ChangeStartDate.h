#pragma once

#include "app/view/setting/BaseSettingPage.h"

namespace velko {

/// Moves the first day of the programme, with effect from the next start. Sends `CHANGE`.
class ChangeStartDate : public BaseSettingPage {
public:
    using BaseSettingPage::BaseSettingPage;

private:
    void initInputs() override;
    void onSubmit() override;
    void onUpdateUserComplete(const CloudReply& reply);

    const Json _texts = _props["startDate"];
    Ptr<TextInput> _txtInput;
};

}  // namespace velko
