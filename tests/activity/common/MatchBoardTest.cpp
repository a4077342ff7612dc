/*
 * Checks how a match board gathers turned cards into one attempt, and when it counts as cleared.
 * Each test starts from a fresh board with its cards concealed, and reaches them through the
 * places collected per kind, so that no test relies on where a kind lies.
 */
#include "MatchPlayer.h"
#include "engine/EngineFixture.h"

namespace velko {
namespace {

using enum MatchBoard::Outcome;

/// Two kinds in sets of three, face down.
class MatchBoardTest : public EngineFixture {
protected:
    MatchBoardTest() {
        for (int card = 0; card < board.size(); ++card) board.conceal(card);
    }

    MatchBoard board{2, 3};
    // Both lists scan `board`, so it has to be declared, and thereby built, before them.
    std::vector<int> apples = cardsOfType(board, 0);
    std::vector<int> pears = cardsOfType(board, 1);
};

TEST_F(MatchBoardTest, AWrongKindEndsTheWholeAttemptAndTheNextCardBeginsAnother) {
    EXPECT_EQ(board.turnUp(apples[0]).outcome, picked);
    // The repeated card does not join the attempt: the list below holds it once.
    EXPECT_EQ(board.turnUp(apples[0]).outcome, ignored);
    EXPECT_EQ(board.turnUp(apples[1]).outcome, picked);
    const MatchBoard::Move move = board.turnUp(pears[0]);
    EXPECT_EQ(move.outcome, wrong);
    EXPECT_THAT(move.attempt, testing::ElementsAre(apples[0], apples[1], pears[0]));
    EXPECT_EQ(board.turnUp(apples[2]).outcome, picked);
}

TEST_F(MatchBoardTest, IsClearedByOneSetOfEachKind) {
    for (const auto& set : {pears, apples}) {
        EXPECT_FALSE(board.isCleared());
        board.turnUp(set.at(0));
        board.turnUp(set.at(1));
        EXPECT_EQ(board.turnUp(set.at(2)).outcome, matched);
    }
    EXPECT_TRUE(board.isCleared());
}

}  // namespace
}  // namespace velko
