#pragma once

#include <memory>

#include "engine/ports/Speech.h"

class QTextToSpeech;

namespace velko::host {

/// Speech through Qt TextToSpeech. It says nothing in a language for which the system has no voice, and it
/// cannot listen; both are reported as errors.
class SystemSpeech final : public Speech {
public:
    /// Whether a speech engine is installed.
    static bool isPresent();

    SystemSpeech();
    ~SystemSpeech() override;

    void setStatusHandler(StatusHandler handler) override { _onStatus = std::move(handler); }
    void initTTS() override;
    void speak(const std::string& text, const std::string& locale) override;
    void startListening() override;

private:
    void report(const std::string& code, const std::string& text) const;

    StatusHandler _onStatus;
    std::unique_ptr<QTextToSpeech> _voice;
};

}  // namespace velko::host
