#pragma once

#include <string>

#include "app/Constants.h"
#include "engine/Event.h"

namespace velko {

class Speech;

/// What the speech engine reports; the payload is its text.
namespace VoiceEvent {
inline constexpr Event<std::string> SPEECH_RESULT{"speechResult"};
inline constexpr Event<std::string> SPEECH_ERROR{"speechError"};
inline constexpr Event<std::string> TTS_INIT{"ttsInit"};
}  // namespace VoiceEvent

/// The system's speech engine, with its status reports as events.
class VoiceANE : public EventSource {
public:
    explicit VoiceANE(Speech& speech);
    ~VoiceANE();

    void initTTS();
    void speak(const std::string& text, std::string_view locale = Constants::KO_KR);
    void startListening();

private:
    Speech& _speech;
};

}  // namespace velko
