/*
 * Writes the system's first interface language as a hyphenated tag.
 */
#include "host/system/Language.h"

#include <QLocale>

namespace velko::host {

std::string deviceLanguage() {
    // An empty list gives an empty name, which QLocale turns into the C locale tested below.
    const QLocale preferred(QLocale::system().uiLanguages().value(0));
    if (preferred.language() == QLocale::C) return "en-US";
    return preferred.name().replace('_', '-').toStdString();
}

}  // namespace velko::host
