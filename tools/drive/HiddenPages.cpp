/*
 * Ties a page's class name to a function that brings the page up through whatever scene manager it
 * is handed, so a caller looks a name up and calls what it finds.
 */
#include "drive/HiddenPages.h"

#include "app/SceneManager.h"
#include "app/view/analyzer/ReportPages.h"
#include "app/view/cognara/Cognara.h"
#include "app/view/setting/AppGuidePage.h"
#include "app/view/setting/SettingsPage.h"

namespace velko {

const std::map<std::string, void (*)(SceneManager&)>& hiddenPages() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // later callers. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    static const std::map<std::string, void (*)(SceneManager&)> PAGES = {
        {"ChangeStartDate", [](SceneManager& scene) { scene.showSettingPage().openStartDatePage(); }},
        {"VerifyManagerPage", [](SceneManager& scene) { scene.showSettingPage().openManagerPage(); }},
        {"ChangeCurriculumPage", [](SceneManager& scene) { scene.showSettingPage().openCurriculumPage(); }},
        {"AppGuidePage",
         [](SceneManager& scene) { make<AppGuidePage>(scene)->slideIn(scene.showSettingPage()); }},
        {"Analyzer", [](SceneManager& scene) { scene.showAnalyzer(); }},
        {"StatThisWeek", [](SceneManager& scene) { scene.showScreen(make<StatThisWeek>(scene)); }},
        {"Cognara", [](SceneManager& scene) { scene.showScreen(make<Cognara>(scene)); }},
    };
    return PAGES;
}

}  // namespace velko
