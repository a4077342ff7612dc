#pragma once

#include <string>

namespace velko {

/// The height of the design space, from 720 to 960 units; its width is always 1280.
int scaledHeight();

/// The device's first preferred language, such as "en-US". It may be one for which there are no texts.
const std::string& language();
bool isKorean();

}  // namespace velko
