#include "app/view/setting/StartMenu.h"

#include "app/view/setting/EnrollPage.h"
#include "app/view/setting/FindPasswordPage.h"
#include "app/view/setting/StartPage.h"
#include "engine/Engine.h"

namespace velko {

StartMenu::StartMenu() : Navigator(engine().stageSize()) {}

void StartMenu::build() {
    Navigator::build();
    show(make<StartPage>());
    listen(ENROLL, [this] { slideTo(make<EnrollPage>(), Direction::left, TRANSITION_TIME); });
    listen(FIND_PASSWORD, [this] { slideTo(make<FindPasswordPage>(), Direction::left, TRANSITION_TIME); });
    listen(LOGIN, [this] { slideTo(make<StartPage>(), Direction::right, TRANSITION_TIME); });
}

}  // namespace velko
