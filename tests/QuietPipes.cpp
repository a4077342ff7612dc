#include <csignal>

// The application lets a write to a pipe or socket whose reader has gone fail with an error, rather than end
// the process (`failWritesWithErrors`, at its start). Its tests run under the same rule, so that a peer that
// hangs up on a test (the display, the message bus) shows as the failure of the one who wrote, with what it
// says, and not as a silent SIGPIPE. The file-size signal is left alone: a test proves its own handling.
namespace {

const bool writesFailWithErrors = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

}  // namespace
