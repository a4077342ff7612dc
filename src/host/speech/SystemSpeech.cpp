/*
 * Speaks through a Qt speech engine that is created with the first words and then kept. Each new
 * text cuts off the one before it, and is spoken only if the engine has a locale in the wanted
 * language. Problems go to the status handler as a code and a text, and are dropped when no
 * handler is set.
 */
#include "host/speech/SystemSpeech.h"

#include <QTextToSpeech>
#include <algorithm>

namespace velko::host {
namespace {

constexpr const char* INIT_SUCCESS = "TTS_INIT_SUCCESS";
constexpr const char* ERROR = "ERROR";

/// Qt's silent engine for tests.
constexpr const char* MOCK_ENGINE = "mock";

}  // namespace

bool SystemSpeech::isPresent() {
    return std::ranges::any_of(QTextToSpeech::availableEngines(),
                               [](const QString& engine) { return engine != MOCK_ENGINE; });
}

SystemSpeech::SystemSpeech() = default;

SystemSpeech::~SystemSpeech() = default;

// The engine itself is loaded with the first words: it is large, and most runs say nothing.
void SystemSpeech::initTTS() {
    isPresent() ? report(INIT_SUCCESS, "") : report(ERROR, "no speech engine is installed");
}

void SystemSpeech::speak(const std::string& text, const std::string& locale) {
    if (!_voice) _voice = std::make_unique<QTextToSpeech>();
    _voice->stop();
    // The constructor cannot return a failure, so an engine that did not start is noticed here by
    // its state.
    if (_voice->state() == QTextToSpeech::Error) return report(ERROR, _voice->errorString().toStdString());

    const QList<QLocale> spoken = _voice->availableLocales();
    const QLocale::Language language = QLocale(QString::fromStdString(locale)).language();
    // Only the language is compared and the first match is taken, so "en-GB" may be spoken with an
    // "en-US" voice.
    const auto match = std::ranges::find(spoken, language, &QLocale::language);
    if (match == spoken.end()) return report(ERROR, "no voice speaks " + locale);
    _voice->setLocale(*match);
    _voice->say(QString::fromStdString(text));
}

void SystemSpeech::startListening() {
    report(ERROR, "speech recognition is not available");
}

void SystemSpeech::report(const std::string& code, const std::string& text) const {
    if (_onStatus) _onStatus(code, text);
}

}  // namespace velko::host
