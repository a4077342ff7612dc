/*
 * Shows a newly made log-in page first, then answers ENROLL and FIND_PASSWORD, which that page
 * bubbles up, by sliding left to a new page, and LOGIN by sliding right to a new log-in page.
 */
#include "app/view/setting/StartMenu.h"

#include "app/view/setting/EnrollPage.h"
#include "app/view/setting/FindPasswordPage.h"
#include "app/view/setting/StartPage.h"
#include "engine/Engine.h"

namespace velko {

StartMenu::StartMenu(SceneRoot& root) : Navigator(engine().stageSize()), _root(root) {}

void StartMenu::build() {
    Navigator::build();
    show(make<StartPage>(_root));
    listen(ENROLL, [this] { slideTo(make<EnrollPage>(_root), Direction::left, TRANSITION_TIME); });
    listen(FIND_PASSWORD,
           [this] { slideTo(make<FindPasswordPage>(_root), Direction::left, TRANSITION_TIME); });
    listen(LOGIN, [this] { slideTo(make<StartPage>(_root), Direction::right, TRANSITION_TIME); });
}

}  // namespace velko
