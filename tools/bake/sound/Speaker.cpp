#include "bake/sound/Speaker.h"

#include <espeak-ng/speak_lib.h>

#include <limits>
#include <mutex>
#include <stdexcept>

#include "bake/sound/Filter.h"

namespace velko::bake {
namespace {

constexpr int ESPEAK_SAMPLE_RATE = 22050;
static_assert(SAMPLE_RATE == 2 * ESPEAK_SAMPLE_RATE);

// A woman's voice, without the echo and the breath noise that most of eSpeak's have.
constexpr char ENGLISH_VOICE[] = "en-us+linda";
constexpr char KOREAN_VOICE[] = "ko+linda";
constexpr int WORDS_A_MINUTE = 145;
constexpr int PITCH_RANGE = 65;
constexpr int VOLUME = 60;

/// Above this lie the voice's buzz and the mirror image that doubling its rate makes.
constexpr double BRIGHTEST_HERTZ = 7000;
constexpr int SMOOTHING_PASSES = 3;

int collect(short* samples, int count, espeak_EVENT* events) {
    Samples& spoken = *static_cast<Samples*>(events->user_data);
    for (int i = 0; i < count; ++i) {
        spoken.insert(spoken.end(), 2, static_cast<float>(samples[i]) / std::numeric_limits<short>::max());
    }
    return 0;
}

/// eSpeak keeps all its state in globals, so a process has one of these.
class Speaker {
public:
    Speaker() {
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate != ESPEAK_SAMPLE_RATE) throw std::runtime_error("cannot start eSpeak NG");
        espeak_SetSynthCallback(collect);
    }

    Samples say(const Speech& speech) {
        const std::lock_guard lock(_turn);
        const char* const voice = speech.language == Speech::Language::korean ? KOREAN_VOICE : ENGLISH_VOICE;
        if (espeak_SetVoiceByName(voice) != EE_OK) throw std::runtime_error(std::string("no voice ") + voice);
        espeak_SetParameter(espeakRATE, WORDS_A_MINUTE, 0);
        espeak_SetParameter(espeakRANGE, PITCH_RANGE, 0);
        espeak_SetParameter(espeakVOLUME, VOLUME, 0);

        Samples spoken;
        const espeak_ERROR result = espeak_Synth(speech.text.c_str(), speech.text.size() + 1, 0,
                                                 POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &spoken);
        if (result != EE_OK) throw std::runtime_error("eSpeak NG cannot say \"" + speech.text + '"');
        return spoken;
    }

private:
    std::mutex _turn;
};

}  // namespace

Samples speak(const Speech& speech) {
    static Speaker speaker;
    Samples spoken = speaker.say(speech);
    for (int pass = 0; pass < SMOOTHING_PASSES; ++pass)
        Filter(Filter::Pass::low, BRIGHTEST_HERTZ).apply(spoken);
    return spoken;
}

}  // namespace velko::bake
