/*
 * Keeps pointers to the running test's recorders and installs a gtest listener that, before each
 * test, hands the platform a new RecordingBoxes and RecordingDesktop.
 */
#include "recorders.h"

namespace testsupport {

namespace {

// Both stay null until the first test starts.
RecordingBoxes *currentBoxes = nullptr;
RecordingDesktop *currentDesktop = nullptr;

// Gives each test a fresh recorder.
class FreshRecorders : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        auto boxes = std::make_unique<RecordingBoxes>();
        currentBoxes = boxes.get();
        platform::setMessageBoxes(std::move(boxes));
        auto desktop = std::make_unique<RecordingDesktop>();
        currentDesktop = desktop.get();
        platform::setDesktop(std::move(desktop));
    }
};

} // namespace

RecordingBoxes &boxes() { return *currentBoxes; }

RecordingDesktop &desktop() { return *currentDesktop; }

// gtest's listener list owns the appended listener.
void installRecorders() { testing::UnitTest::GetInstance()->listeners().Append(new FreshRecorders); }

} // namespace testsupport
