#pragma once

#include <functional>
#include <string>

namespace velko {

/// The system's speech engine.
class Speech {
public:
    /// The codes are "TTS_INIT_SUCCESS", "RESULT" and "ERROR"; the text says more.
    using StatusHandler = std::function<void(const std::string& code, const std::string& text)>;

    virtual ~Speech() = default;

    virtual void setStatusHandler(StatusHandler handler) = 0;
    virtual void initTTS() = 0;
    /// Cuts short whatever is being said.
    virtual void speak(const std::string& text, const std::string& locale) = 0;
    virtual void startListening() = 0;
};

}  // namespace velko
