#include "recorders.h"

namespace testsupport {

namespace {

RecordingBoxes *current = nullptr;

// Gives each test a fresh recorder.
class FreshRecorders : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo &) override
    {
        auto boxes = std::make_unique<RecordingBoxes>();
        current = boxes.get();
        platform::setMessageBoxes(std::move(boxes));
    }
};

} // namespace

RecordingBoxes &boxes() { return *current; }

void installRecorders()
{
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRecorders);
}

} // namespace testsupport
