/*
 * Parses short scores and checks the notes or the fault that results. For the notes, notesOf()
 * writes a voice as one line of text, so that a single comparison covers pitch, start, length and
 * slide. For the faults, both the line number and part of the message must match.
 */
#include "bake/sound/ScoreParser.h"

#include <gmock/gmock.h>

#include <sstream>

#include "bake/sound/Word.h"

namespace velko::bake {
namespace {

using testing::HasSubstr;

/// The notes of a sound's first voice as "key@start+length", at a beat a second.
std::string notesOf(const std::string& lines) {
    // At tempo 60 a beat lasts a second, so the expected times can be read as beats. The header
    // takes up two lines of the score.
    const std::vector<Score> scores = parseScores("effect test\ntempo 60\n" + lines);
    std::ostringstream text;
    for (const Note& note : scores.at(0).voices.at(0).notes) {
        text << ' ' << note.key << '@' << note.start << '+' << note.length;
        if (note.slide != 0) text << '>' << note.slide;
    }
    // Drops the leading space. A voice without notes leaves no text, and substr() then throws.
    return text.str().substr(1);
}

TEST(ScoreParser, TimesAndPitchesNotes) {
    // In the second case brackets divide one beat: c4 gets half, d4 and e4 a quarter each, and `p`
    // no time. The next bracket's first `-` holds e4 for another quarter, hence 0.75+0.5. In the
    // fourth, bar 3 of three beats starts at 6, and 60 - 12 is 48.
    const std::pair<std::string, std::string> cases[] = {
        {"harp gate=1: c4 - . f#5 | bb3+b3  # the end", "60@0+2 78@3+1 58@4+1 59@4+1"},
        {"harp gate=1: [c4 p [d4 e4]] [- . - f4]", "60@0+0.5 62@0.5+0.25 64@0.75+0.5 65@1.75+0.25"},
        {"let up = c4 d4\nharp gate=1: ($up (.)x2)x2\n| e4", "60@0+1 62@1+1 60@4+1 62@5+1 64@8+1"},
        {"meter 3\nharp bar=3 transpose=-12 gate=0.5: c4", "48@6+0.5"},
        {"harp gate=1: f4..c4 c4>g4", "65@0+0.25 64@0.25+0.25 62@0.5+0.25 60@0.75+0.25 60@1+1>7"},
        {"meter 2\nchords: Am [C G7]\nbass gate=1 octave=3: 1 10 | 7 7", "45@0+1 60@1+1 60@2+1 53@3+1"},
        {"chords: Bb\nharp gate=1: *", "58@0+1 62@0+1 53@0+1"},
        {"drums gate=1: kick+hat snare", "36@0+1 42@0+1 38@1+1"},
    };
    for (const auto& [lines, notes] : cases) EXPECT_EQ(notesOf(lines), notes) << lines;
}

TEST(ScoreParser, NamesTheLineAndTheFault) {
    struct Case {
        std::string text;
        int line;
        std::string complaint;
    };
    const Case cases[] = {
        {"harp: c4", 1, "stands before any"},
        {"effect", 1, "is written"},
        {"effect ../up\nharp: c4", 1, "is not a name"},
        {"effect a\n\neffect b\nharp: c4", 1, "has nothing to play"},
        {"speech a fr \"oui\"", 1, "is not one of: en ko"},
        {"effect a\nkazoo: c4", 2, "is no instrument"},
        {"effect a\nharp: c4 d4 e4 f4\n# note\n| h4", 4, "\"h4\" is not a note"},
        {"effect a\nharp: c4 - - - | d4 e4 f4 |", 2, "after beat 3 of bar 2"},
        {"effect a\nharp: [c4 d4", 2, "is never closed"},
        {"effect a\nharp: (c4)", 2, "needs a count"},
        {"effect a\nharp: $tune", 2, "has no `let`"},
        {"effect a\nchords: C\nharp: 1 3 5 3 | 1", 3, "bar 2 has none"},
        {"effect a\nchords: Cx\nharp: 1", 2, "is not a chord"},
        {"effect a\nsine 200>0", 2, "is not a number from 20"},
        {"effect a\nsine 200 loud=1", 2, "is not an option"},
        {"effect a\nsine 200 pass=low", 2, "is not an option"},
        {"effect a\nnoise 200 pass=wide", 2, "is not one of: band high low"},
        {"effect a\nnoise 200 shape=thud", 2, "is not one of: hit hold pluck swell"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        try {
            parseScores(each.text);
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const NotationError& error) {
            EXPECT_EQ(error.line, each.line);
            EXPECT_THAT(error.what(), HasSubstr(each.complaint));
        }
    }
}

}  // namespace
}  // namespace velko::bake
