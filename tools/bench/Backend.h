#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace velko::bench {

/// How long a user of the back end waited beside what others did to it, against how long they may.
struct Wait {
    std::string beside;
    std::chrono::milliseconds waited;
    std::chrono::milliseconds budget;
};

/// Starts a back end of its own on the loopback interface and measures a log-in beside slow, idle, malformed
/// and many clients. Throws std::runtime_error where the back end does not answer as it should.
std::vector<Wait> measureBackend();

/// Starts a back end of its own and has `clients` clients, from addresses of their own, upload one play a
/// request, each as soon as the last was answered, for `time`. Returns the uploads answered as stored, a
/// second.
double uploadsASecond(int clients, std::chrono::seconds time);

}  // namespace velko::bench
