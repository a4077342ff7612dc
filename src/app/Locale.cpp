/*
 * Reads the stage height and the device's language afresh at each call, so the engine and the
 * ResourceManager must exist.
 */
#include "app/Locale.h"

#include "app/Constants.h"
#include "app/ResourceManager.h"
#include "engine/Engine.h"

namespace velko {

int scaledHeight() {
    return static_cast<int>(engine().stageSize().height);
}

const std::string& language() {
    return ResourceManager::getInstance().language();
}

bool isKorean() {
    return language() == Constants::KO_KR;
}

}  // namespace velko
