/*
 * Turns the speech engine's status codes into typed events that carry the report's text, and
 * passes commands straight on to the engine.
 */
#include "app/speech/VoiceANE.h"

#include "engine/ports/Speech.h"

namespace velko {

VoiceANE::VoiceANE(Speech& speech) : _speech(speech) {
    _speech.setStatusHandler([this](const std::string& code, const std::string& text) {
        if (code == "RESULT") emit(VoiceEvent::SPEECH_RESULT, text);
        if (code == "ERROR") emit(VoiceEvent::SPEECH_ERROR, text);
        if (code == "TTS_INIT_SUCCESS") emit(VoiceEvent::TTS_INIT, text);
    });
}

VoiceANE::~VoiceANE() {
    // The constructor's handler holds `this`; an empty one takes its place so that a late report
    // cannot reach a destroyed object.
    _speech.setStatusHandler([](const std::string&, const std::string&) {});
}

void VoiceANE::initTTS() {
    _speech.initTTS();
}

void VoiceANE::speak(const std::string& text, std::string_view locale) {
    _speech.speak(text, std::string(locale));
}

void VoiceANE::startListening() {
    _speech.startListening();
}

}  // namespace velko
