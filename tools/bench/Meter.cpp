#include "bench/Meter.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace velko::bench {
namespace {

/// About one a second; a prime, so that it does not keep time with an animation.
constexpr std::size_t FRAMES_PER_SAMPLE = 29;

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double millisecondsFor(const Action& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return millisecondsSince(start);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) throw DriveError("too few frames to measure");
    const auto place = values.begin() + std::lround(share * (values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

double median(const std::vector<double>& values) {
    return percentile(values, 0.5);
}

// At the driver's default size, a design unit is a pixel.
host::PixelSize stagePixels() {
    return {static_cast<int>(stageRect().width), static_cast<int>(stageRect().height)};
}

}  // namespace

Meter::Meter() : _camera(stagePixels()) {
    _hooked = _driver.aroundEachFrame([this](const Action& logic) { runFrame(logic); });
    _driver.step();
}

void Meter::launch(const Action& open) {
    _samples = {};
    _launchBegan = Clock::now();
    open();
    if (_launchBegan) _driver.step();
}

void Meter::watch(Clock::duration time) {
    const auto frame = std::chrono::duration_cast<Clock::duration>(FRAME_TIME);
    for (auto next = Clock::now(), end = next + time; next < end; next += frame) {
        _driver.step();
        std::this_thread::sleep_until(next + frame);
    }
}

void Meter::runFrame(const Action& logic) {
    if (_launchBegan) {
        logic();
        _camera.render();
        _launchMs = millisecondsSince(*std::exchange(_launchBegan, std::nullopt));
        return;
    }
    _samples.logicMs.push_back(millisecondsFor(logic));
    // Every frame is drawn, as in a window: what a frame starts, such as the picture of a filter that has
    // just come in or a page to upload, is then done in that frame, and not in the next one that is timed.
    if (_samples.logicMs.size() % FRAMES_PER_SAMPLE == 1) {
        sampleRendering();
    } else {
        _camera.render();
    }
}

// The reference scene goes first, so that the frame after it is drawn whole.
void Meter::sampleRendering() {
    if (!_reference) _camera.renderOther([this] { _reference.emplace(engine().stageSize()).draw(); });
    _samples.referenceMs.push_back(
        millisecondsFor([this] { _camera.renderOther([this] { _reference->draw(); }); }));
    _samples.renderMs.push_back(millisecondsFor([this] { _samples.drawCalls.push_back(_camera.render()); }));
}

Figures Meter::figures() const {
    return {.logicP99Ms = percentile(_samples.logicMs, 0.99),
            .renderMs = median(_samples.renderMs),
            .renderRatio = median(_samples.renderMs) / median(_samples.referenceMs),
            .drawCalls = median(_samples.drawCalls),
            .launchMs = _launchMs,
            .peakRssMb = memoryMb("VmHWM")};
}

double memoryMb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw DriveError("the system does not tell " + field);
}

}  // namespace velko::bench
