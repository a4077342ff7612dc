#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/ports/Desktop.h"
#include "engine/ports/Mixer.h"
#include "engine/ports/Speech.h"
#include "engine/ports/WebView.h"

// The ports that the driver puts in place of devices. Each keeps what it was told, to be looked at.

namespace velko {

struct RecordingMixer final : Mixer {
    std::optional<Channel> play(const Sound& sound, int, Seconds, double) override {
        played.push_back(sound.name);
        return std::nullopt;
    }
    void stop(Channel) override {}
    void stopAll() override {}
    void setVolume(double) override {}

    std::vector<std::string> played;
};

struct RecordingSpeech final : Speech {
    void setStatusHandler(StatusHandler) override {}
    void initTTS() override {}
    void speak(const std::string& text, const std::string& locale) override {
        spoken.push_back(text);
        spokenLocale = locale;
    }
    void startListening() override {}

    std::vector<std::string> spoken;
    std::string spokenLocale;
};

struct PrivateDesktop final : Desktop {
    std::string clipboard() const override { return copied; }
    void setClipboard(const std::string& text) override { copied = text; }
    void setTextEntry(const std::optional<TextEntry>&) override {}

    std::string copied;
};

/// A web view that knows its address and loads nothing.
class BlankWebView final : public WebView {
public:
    void open(const std::string& url, NavigationFilter mayNavigate) override {
        _url = url;
        _mayNavigate = std::move(mayNavigate);
    }
    void confineTo(const Rect&) override {}
    void close() override { _url.clear(); }
    bool isOpen() const override { return !_url.empty(); }

    const std::string& url() const { return _url; }
    /// As a link on the page would.
    void navigate(const std::string& url) {
        if (isOpen() && _mayNavigate(url)) _url = url;
    }

private:
    std::string _url;
    NavigationFilter _mayNavigate;
};

}  // namespace velko
