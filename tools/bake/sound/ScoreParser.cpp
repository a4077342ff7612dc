/*
 * Reads score notation in three stages: linesOf makes joined lines of words, parseScores cuts them
 * where a heading begins a sound, and a new SoundParser turns each piece into a Score. Because the
 * parser is new, tempo, meter, chords and patterns do not pass from one sound to the next. Within
 * a sound the lines take effect from top to bottom, so these settings must stand above the voices
 * that use them. Faults are reported through the word at fault.
 */
#include "bake/sound/ScoreParser.h"

#include <algorithm>
#include <sstream>

#include "bake/sound/Instruments.h"
#include "bake/sound/VoiceWriter.h"

namespace velko::bake {
namespace {

constexpr double LONGEST_SECONDS = 600;
constexpr double LOWEST_HERTZ = 20;
constexpr double HIGHEST_HERTZ = 16000;
constexpr double EFFECT_REVERB = 0.15;
constexpr double MUSIC_REVERB = 0.4;
/// The sharpness of an edge of noise that neither rings nor sags.
constexpr double FLAT_EDGE = 0.7;
constexpr std::string_view NAME_LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

const std::map<std::string, Sweep::Wave> WAVES = {{"sine", Sweep::Wave::sine},
                                                  {"triangle", Sweep::Wave::triangle},
                                                  {"square", Sweep::Wave::square},
                                                  {"noise", Sweep::Wave::noise}};
const std::map<std::string, Sweep::Envelope> ENVELOPES = {{"pluck", Sweep::Envelope::pluck},
                                                          {"hit", Sweep::Envelope::hit},
                                                          {"swell", Sweep::Envelope::swell},
                                                          {"hold", Sweep::Envelope::hold}};
const std::map<std::string, Sweep::Band> BANDS = {
    {"band", Sweep::Band::band}, {"low", Sweep::Band::low}, {"high", Sweep::Band::high}};
const std::map<std::string, Speech::Language> LANGUAGES = {{"en", Speech::Language::english},
                                                           {"ko", Speech::Language::korean}};

// The message lists the choices in the map's order, which is alphabetical: a bad band ends in
// "band high low".
template <typename Value>
Value choice(const Word& word, const std::map<std::string, Value>& choices) {
    if (choices.contains(word.text)) return choices.at(word.text);
    std::string names;
    for (const auto& [name, value] : choices) names += ' ' + name;
    word.reject("is not one of:" + names);
}

void expectForm(bool holds, const Words& line, const std::string& form) {
    if (!holds) line.front().reject("is written: " + form);
}

// Checks the word count before reading the number, so a missing or extra word is answered with the
// expected form.
double valueOf(const Words& line, double lowest, double highest) {
    expectForm(line.size() == 2, line, line.front().text + " NUMBER");
    return line.back().number(lowest, highest);
}

/// The lines that have words; one that begins with a bar line goes on from the line before it.
std::vector<Words> linesOf(const std::string& text) {
    std::vector<Words> lines;
    std::istringstream stream(text);
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Blank lines are counted before they are skipped, so words keep their true line numbers.
        // They do not break a continuation either.
        const Words words = wordsOf(line, ++number);
        if (words.empty()) continue;
        // A bar line at the very start has no line to go on from and opens one itself. No stored
        // line is ever empty, which the calls of front() below rely on.
        if (lines.empty() || words.front().text != "|") lines.emplace_back();
        lines.back().insert(lines.back().end(), words.begin(), words.end());
    }
    return lines;
}

bool beginsSound(const Words& line) {
    const std::string& keyword = line.front().text;
    return keyword == "effect" || keyword == "music" || keyword == "speech";
}

std::vector<double> frequenciesOf(const Word& path) {
    std::vector<double> hertz;
    for (const Word& stop : path.split(">")) {
        // A key is tried first, and what is not a key must be a number. The limits in hertz apply
        // only to such numbers. `200>800` gives two stops, a lone `440` gives one.
        const std::optional<int> key = keyOf(stop.text);
        hertz.push_back(key ? hertzOf(*key) : stop.number(LOWEST_HERTZ, HIGHEST_HERTZ));
    }
    return hertz;
}

/// Reads the lines of one sound.
class SoundParser {
public:
    Score parse(std::span<const Words> lines) {
        // The heading comes first because it sets the default reverb, which a `reverb` line below
        // may replace.
        readHeading(lines.front());
        for (const Words& line : lines.subspan(1)) readLine(line);
        for (const Words& line : lines) {
            // Holds the words of all lines, heading included, but no line numbers, so moving a
            // sound within its file leaves this text as it was.
            for (const Word& word : line) _score.source += word.text + ' ';
        }

        // Indexing is possible here because readHeading has already refused a heading without a
        // name.
        const Word& name = lines.front()[1];
        if (_score.voices.empty() && _score.sweeps.empty() && !_score.speech)
            name.reject("has nothing to play");
        // Without a `length` line, a loop lasts until the latest end among its voices and sweeps.
        // Must follow the reading of all lines, which raise _end.
        if (_score.loop && !_score.length) _score.length = _end;
        return _score;
    }

private:
    void readHeading(const Words& line) {
        if (!beginsSound(line)) line.front().reject("stands before any effect, music or speech");
        // Both branches check the number of words, so they must run before line[1] is touched.
        line.front().text == "speech" ? readSpeech(line) : readKind(line);
        // The name later becomes the name of an Ogg file, hence the narrow set of letters.
        if (line[1].text.find_first_not_of(NAME_LETTERS) != std::string::npos)
            line[1].reject("is not a name");
        _score.name = line[1].text;
        _score.line = line[1].line;
    }

    void readKind(const Words& line) {
        // A third word other than `loop` leaves this false, and the form check then refuses the
        // line.
        _score.loop = line.size() == 3 && line.back().text == "loop";
        expectForm(line.size() == 2 || _score.loop, line, line.front().text + " NAME [loop]");
        const bool music = line.front().text == "music";
        _score.kind = music ? Score::Kind::music : Score::Kind::effect;
        _score.reverb = music ? MUSIC_REVERB : EFFECT_REVERB;
    }

    void readSpeech(const Words& line) {
        const std::string& text = line.back().text;
        // The two quotes count towards the size, so a text of nothing but `""` is refused. The
        // quotes are cut off before the text is stored.
        const bool quoted = text.size() > 2 && text.starts_with('"') && text.ends_with('"');
        expectForm(line.size() == 4 && quoted, line, "speech NAME en|ko \"TEXT\"");
        _score.speech = Speech{choice(line[2], LANGUAGES), text.substr(1, text.size() - 2)};
    }

    void readLine(const Words& line) {
        const std::string& keyword = line.front().text;
        if (keyword == "tempo") {
            _lead.tempo = valueOf(line, 20, 6000);
        } else if (keyword == "meter") {
            _lead.meter = static_cast<int>(valueOf(line, 1, 16));
        } else if (keyword == "length") {
            _score.length = valueOf(line, 0.02, LONGEST_SECONDS);
        } else if (keyword == "reverb") {
            _score.reverb = valueOf(line, 0, 1);
        } else if (keyword == "softer") {
            _score.softer = valueOf(line, 0, 30);
        } else if (keyword == "let") {
            expectForm(line.size() > 3 && line[2].text == "=", line, "let NAME = NOTES");
            // Expanded now, not when used, so a pattern can build on those above it but not on
            // later ones. Defining a name again changes the lines below; patterns already built
            // from the old words keep them.
            _patterns[line[1].text] = expand(std::span(line).subspan(3), _patterns);
        } else if (keyword == "chords") {
            readChords(line);
        } else if (WAVES.contains(keyword)) {
            readSweep(line);
        } else {
            // What is no setting or wave is taken for an instrument, and readVoice rejects it if
            // there is none by that name.
            readVoice(line);
        }
    }

    void readChords(const Words& line) {
        expectForm(line.size() > 2 && line[1].text == ":", line, "chords: CHORDS");
        // With one step to a bar, a bar line may follow any whole number of steps, so `|` is free
        // to stand between any two chords here.
        _lead.chords = rhythmOf(expand(std::span(line).subspan(2), _patterns), 1);
    }

    // Words between the instrument and the first colon are options, and those after it are notes.
    // The voice is written with the tempo, meter and chords read so far, and one that comes out
    // with no notes, such as a line of rests, is refused.
    void readVoice(const Words& line) {
        const std::optional<Instrument> instrument = instrumentNamed(line.front().text);
        if (!instrument) line.front().reject("is no instrument, wave or setting");
        const auto colon = std::ranges::find(line, ":", &Word::text);
        expectForm(colon != line.end(), line, line.front().text + " [OPTIONS]: NOTES");

        VoiceWriter writer(*instrument, Options({line.begin() + 1, colon}), _lead);
        writer.write(expand({colon + 1, line.end()}, _patterns));
        if (writer.voice().notes.empty()) line.front().reject("has no notes");
        _score.voices.push_back(writer.voice());
        _end = std::max(_end, writer.end());
    }

    void readSweep(const Words& line) {
        expectForm(line.size() > 1, line, line.front().text + " HERTZ>HERTZ [OPTIONS]");
        Options options({line.begin() + 2, line.end()});
        const std::optional<Word> shape = options.take("shape");
        const Sweep::Wave wave = WAVES.at(line.front().text);
        // Taken for noise alone, so that `pass` on a tone stays among the options and is refused
        // by rejectTheRest.
        const std::optional<Word> band = wave == Sweep::Wave::noise ? options.take("pass") : std::nullopt;
        Sweep sweep{
            .wave = wave,
            .envelope = shape ? choice(*shape, ENVELOPES) : Sweep::Envelope::pluck,
            .band = band ? choice(*band, BANDS) : Sweep::Band::band,
            .hertz = frequenciesOf(line[1]),
            .start = options.number("at", {.highest = LONGEST_SECONDS}),
            .length = options.number("for", {.usual = 0.2, .lowest = 0.005, .highest = LONGEST_SECONDS}),
            .volume = options.number("volume", {.usual = 1, .highest = 4}),
            .sharpness = options.number(
                "sharp",
                {.usual = band && band->text != "band" ? FLAT_EDGE : 1, .lowest = 0.3, .highest = 50}),
            .vibrato = options.number("vibrato", {.highest = 24}),
            .tremolo = options.number("tremolo", {.highest = 1}),
            .rate = options.number("rate", {.usual = 8, .highest = 200})};
        const double times = options.number("times", {.usual = 1, .lowest = 1, .highest = 999});
        // Without `every`, the copies follow each other with no gap.
        const double every = options.number("every", {.usual = sweep.length, .highest = LONGEST_SECONDS});
        options.rejectTheRest();

        // `at=1 times=3 every=0.5` gives starts of 1, 1.5 and 2 and leaves sweep.start at 2.5.
        // That value goes into _end, so a loop whose length comes from this sweep keeps the same
        // interval across its seam.
        for (int time = 0; time < times; ++time) {
            _score.sweeps.push_back(sweep);
            sweep.start += every;
        }
        _end = std::max(_end, sweep.start);
    }

    Score _score;
    // Filled by the `tempo`, `meter` and `chords` lines and handed to each voice below them.
    Lead _lead;
    Patterns _patterns;
    double _end = 0;  ///< seconds
};

}  // namespace

std::vector<Score> parseScores(const std::string& text) {
    const std::vector<Words> lines = linesOf(text);
    std::vector<Score> scores;
    for (auto first = lines.begin(); first != lines.end();) {
        // The search begins after the first line, so each round uses up at least one. Lines before
        // the first heading also form a piece, which readHeading rejects; a text without words
        // gives no scores.
        const auto next = std::find_if(first + 1, lines.end(), beginsSound);
        scores.push_back(SoundParser().parse({first, next}));
        first = next;
    }
    return scores;
}

}  // namespace velko::bake
