#pragma once

#include "app/view/setting/BaseSettingPage.h"

namespace velko {

/// The help page in a web view that leaves the frame's close button in sight.
class AppGuidePage : public BaseSettingPage {
public:
    using BaseSettingPage::BaseSettingPage;

    /// Loads the page.
    void update() override;

private:
    void initContainer() override { _veil->setAlpha(1); }
    void initInputs() override {}
    void onCloseWindow() override;

    Task _watching;
};

}  // namespace velko
