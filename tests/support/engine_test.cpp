/*
 * Gives each test an engine and sorts its log messages into errors and warnings, which are kept
 * across relaunches. ClaimError takes expected errors out of the list; those left when the fixture
 * goes become test failures.
 */
#include "support/engine_test.h"

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace qs {

EngineTest::EngineTest() { Relaunch(); }

EngineTest::~EngineTest() {
    // The engine goes before the errors are read, so one logged during its teardown still counts.
    engine_.reset();
    for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error: " << error;
}

void EngineTest::Relaunch() {
    // Assignment alone would build the new engine while the old one still lived.
    engine_.reset();
    engine_ = std::make_unique<Engine>();
    Random::Seed(1);
    Slot<LogSink>().observer = [this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) (level == LogLevel::Error ? errors_ : warnings_).emplace_back(message);
    };
}

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Frame(FrameSeconds);
}

// Rounding keeps a division that lands just under a whole number from losing a frame: 0.5 seconds
// are 30 frames.
void EngineTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

bool EngineTest::ClaimError(std::string_view text) {
    return std::erase_if(errors_, [&](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

bool EngineTest::HasWarning(std::string_view text) const {
    return std::ranges::any_of(warnings_,
                               [&](const std::string& warning) { return warning.find(text) != warning.npos; });
}

}  // namespace qs
