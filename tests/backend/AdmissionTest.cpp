/*
 * Drives the admission bookkeeping through tables of small scenarios, without sockets or threads,
 * so every outcome depends on the calls alone. A connection takes a ticket on arrival and gives it
 * up when its request is whole; a whole request then takes queue room by sender, credential and
 * bytes until it is answered. Descriptors bound the open connections separately. Most tests build
 * a fresh object per scenario, since tickets and counts carry over from one call to the next. The
 * last test covers the order in which queued work is handed out among senders.
 */
#include <gmock/gmock.h>

#include "backend/Admission.h"

namespace velko::backend {
namespace {

using testing::ElementsAreArray;

// The bounds are small enough to reach in a few steps, and spaced so that one can be reached
// before another. A credential's 2 lie below its sender's 3, so a third request with one
// credential is refused while its sender still has room.
constexpr Admission::Bounds BOUNDS{.waitingPerAddress = 2,
                                   .waitingInAll = 4,
                                   .queuedPerAddress = 3,
                                   .queuedPerCredential = 2,
                                   .queuedInAll = 5,
                                   .queuedBytesPerAddress = 100,
                                   .queuedBytesInAll = 150,
                                   .descriptorsKept = 10};

TEST(Admission, AConnectionEndsTheOldestWaitingOfItsSenderAndThenOfAll) {
    struct Step {
        const char* sender;
        // Tickets count up from 0 within a case, so a number here is the index of the step that
        // took it.
        std::vector<Admission::Ticket> ended;
        /// Whose requests come whole before the next one arrives.
        std::vector<Admission::Ticket> left = {};
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the first case the senders a, b, a, a take tickets 0 to 3: the third a ends 0, and one
    // more a ends 2, as b's ticket 1 is not its own. In the fourth, b's third connection ends b's
    // ticket 1 although a's 0 is older; that already makes room, so nothing else ends. In the
    // last, tickets 1 and 2 leave, 4 and 5 fill the room again, and 6 ends ticket 0.
    const std::vector<Case> cases = {
        {"a sender's third ends its first", {{"a", {}}, {"b", {}}, {"a", {}}, {"a", {0}}, {"a", {2}}}},
        {"the fifth of all ends the oldest of all",
         {{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}}, {"e", {0}}, {"f", {1}}}},
        {"a sender below its bound ends another's when all are full",
         {{"a", {}}, {"b", {}}, {"c", {}}, {"a", {}}, {"b", {0}}}},
        {"a sender at its bound with all full ends only its own",
         {{"a", {}}, {"b", {}}, {"b", {}}, {"c", {}}, {"b", {1}}}},
        {"one that is no longer waiting is neither counted nor ended",
         {{"a", {}}, {"a", {}, {0}}, {"a", {}}, {"a", {1}}}},
        {"room left by requests that came whole is taken again",
         {{"a", {}}, {"b", {}}, {"c", {}}, {"d", {}, {1, 2}}, {"e", {}}, {"f", {}}, {"g", {0}}}},
    };
    for (const Case& each : cases) {
        Admission admission(BOUNDS);
        for (size_t i = 0; i < each.steps.size(); ++i) {
            const Step& step = each.steps[i];
            const auto arrival = admission.arrive(step.sender);
            // Holds after some have ended or left as well, so a ticket number is not handed out
            // twice.
            EXPECT_EQ(arrival.ticket, i) << each.name;
            EXPECT_THAT(arrival.ended, ElementsAreArray(step.ended)) << each.name << ", arrival " << i;
            for (const auto ticket : step.left) admission.leave(ticket);
        }
        EXPECT_LE(admission.waiting(), BOUNDS.waitingInAll) << each.name;
    }
}

TEST(Admission, TheOldestWaitingIsTheFirstThatStillWaits) {
    Admission admission(BOUNDS);
    EXPECT_EQ(admission.oldestWaiting(), std::nullopt);
    for (const char* sender : {"a", "b", "c"}) admission.arrive(sender);
    admission.leave(0);
    // Leaving a second time must change nothing. If it were counted, three arrivals would meet
    // four departures, and the count checked at the end would not be 0.
    admission.leave(0);
    EXPECT_EQ(admission.oldestWaiting(), 1U);
    admission.leave(1);
    admission.leave(2);
    EXPECT_EQ(admission.oldestWaiting(), std::nullopt);
    EXPECT_EQ(admission.waiting(), 0U);
}

TEST(Admission, AWholeRequestIsQueuedOnlyWithinEveryBound) {
    struct Request {
        const char* sender;
        const char* credential;
        size_t bytes;
        bool queued;
    };
    struct Case {
        const char* name;
        std::vector<Request> requests;
    };
    // Nothing leaves the queue within a case, so the sizes add up. A bound itself may be reached
    // but not passed: 60 + 41 = 101 is over a sender's 100, while 60 + 40 = 100 fits; for all
    // senders 90 + 61 = 151 is over and 90 + 60 = 150 fits. The 1000 bytes pass only because the
    // queue is empty, and then leave no room for even one byte from another sender.
    const std::vector<Case> cases = {
        {"a sender's fourth is turned away, another sender's is not",
         {{"a", "", 1, true},
          {"a", "", 1, true},
          {"a", "", 1, true},
          {"a", "", 1, false},
          {"b", "", 1, true}}},
        {"the sixth of all is turned away",
         {{"a", "", 1, true},
          {"b", "", 1, true},
          {"c", "", 1, true},
          {"d", "", 1, true},
          {"e", "", 1, true},
          {"f", "", 1, false}}},
        {"a credential's third is turned away, the same sender's without it is not",
         {{"a", "s1", 1, true}, {"a", "s1", 1, true}, {"a", "s1", 1, false}, {"a", "s2", 1, true}}},
        {"the same credential from another sender counts apart",
         {{"a", "s1", 1, true}, {"a", "s1", 1, true}, {"b", "s1", 1, true}}},
        {"a sender's bytes: what would pass them is turned away",
         {{"a", "", 60, true}, {"a", "", 41, false}, {"a", "", 40, true}, {"a", "", 1, false}}},
        {"the bytes of all: what would pass them is turned away",
         {{"a", "", 90, true}, {"b", "", 61, false}, {"b", "", 60, true}}},
        {"a request larger than every bound goes where nothing is queued",
         {{"a", "", 1000, true}, {"a", "", 1, false}, {"b", "", 1, false}}},
        {"a large request of one sender does not go while another's is queued",
         {{"b", "", 1, true}, {"a", "", 1000, false}}},
    };
    for (const Case& each : cases) {
        Admission admission(BOUNDS);
        for (size_t i = 0; i < each.requests.size(); ++i) {
            const Request& request = each.requests[i];
            EXPECT_EQ(admission.joinQueue(request.sender, request.credential, request.bytes), request.queued)
                << each.name << ", request " << i;
        }
    }
}

TEST(Admission, AnAnswerGivesItsRoomBackWhollyAndATurnedAwayRequestTakesNone) {
    Admission admission(BOUNDS);
    // Turned away for the sender's bytes, three times: none of them may count.
    ASSERT_TRUE(admission.joinQueue("a", "s", 90));
    // 90 + 20 is over the sender's 100 bytes. Had these refusals been counted, they would have
    // used up the credential's 2 places and the sender's 3.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(admission.joinQueue("a", "s", 20));
    // Room is given back by naming the same sender, credential and size that took it.
    admission.leaveQueue("a", "s", 90);
    // All of the room is there again: as many as the sender's bound, and bytes up to the bound.
    EXPECT_TRUE(admission.joinQueue("a", "", 50));
    // With the next one this makes three requests and 50 + 25 + 25 = 100 bytes, so the sender's
    // count, its bytes and the two places of this credential are all used up.
    EXPECT_TRUE(admission.joinQueue("a", "s", 25));
    EXPECT_TRUE(admission.joinQueue("a", "s", 25));
    EXPECT_FALSE(admission.joinQueue("a", "t", 1));
    admission.leaveQueue("a", "s", 25);
    // Two requests and 75 bytes remain, so only the bytes can refuse this one: 75 + 26 = 101,
    // whereas 25 more makes exactly 100.
    EXPECT_FALSE(admission.joinQueue("a", "s", 26));
    EXPECT_TRUE(admission.joinQueue("a", "s", 25));
}

TEST(Admission, ConnectionsLeaveTheKeptDescriptorsButNeverFewerThanAFew) {
    struct Case {
        size_t left;
        size_t connections;
    };
    // Ten descriptors are kept back: 100 leaves 90 and 19 leaves 9. At 18 the difference is 8, the
    // same as the minimum, and below that the minimum holds, even where the unsigned subtraction
    // would wrap.
    const std::vector<Case> cases = {
        {100, 90}, {19, 9}, {18, Admission::FEWEST_CONNECTIONS}, {5, Admission::FEWEST_CONNECTIONS}, {0, 8}};
    for (const Case& each : cases) {
        Admission admission(BOUNDS);
        admission.setDescriptorsLeft(each.left);
        size_t opened = 0;
        // The cap ends the loop if room never runs out, so a wrong bound fails the comparison
        // instead of hanging the test.
        while (admission.hasRoom() && opened < 1000) {
            admission.opened();
            ++opened;
        }
        EXPECT_EQ(opened, each.connections) << each.left << " descriptors left";
    }
}

TEST(Admission, AcceptingGoesOnWhenAConnectionClosesOnlyIfItHadPaused) {
    Admission admission(BOUNDS);
    admission.setDescriptorsLeft(0);
    for (size_t i = 0; i < Admission::FEWEST_CONNECTIONS; ++i) admission.opened();
    EXPECT_FALSE(admission.hasRoom());
    // The server was full but had not paused, so this close asks for nothing to be resumed.
    EXPECT_FALSE(admission.closed());
    admission.opened();
    admission.pauseAccepting();
    EXPECT_TRUE(admission.closed());
    EXPECT_TRUE(admission.hasRoom());
    // The close before this one used up the pause, so accepting is resumed once and not at each
    // later close.
    EXPECT_FALSE(admission.closed());
}

TEST(Turns, TheWorkersTakeTheSendersInTurnAndEachSendersOldestFirst) {
    Turns turns;
    std::vector<std::string> answered;
    for (const char* request : {"a1", "a2", "a3", "b1", "c1", "b2"}) {
        // The first character names the sender. The request is captured by value because the work
        // runs after the loop variable is gone.
        turns.add(std::string(1, request[0]), [&answered, request] { answered.emplace_back(request); });
    }
    for (int i = 0; i < 3; ++i) turns.next()();
    // A sender that comes while others wait takes its turn after them.
    turns.add("d", [&answered] { answered.emplace_back("d1"); });
    while (const auto next = turns.next()) next();
    // The first three turns take a1, b1 and c1, which leaves a2, a3 and b2. The new sender d
    // queues behind a and b but is served before a's second remaining request.
    EXPECT_THAT(answered, ElementsAreArray({"a1", "b1", "c1", "a2", "b2", "d1", "a3"}));
}

}  // namespace
}  // namespace velko::backend
