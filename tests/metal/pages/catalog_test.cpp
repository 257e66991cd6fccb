/*
 * Creates each page number from 1 to 57 and checks that it has no children until ensureBuilt, and
 * that only the numbers in filledPages gain widgets then. Every page other than page 3 keeps the
 * status text it was given, and creating and building the pages sends no info text to the host.
 */
#include "page_controls.h"
#include "texts.h"

namespace {

// Page numbers whose build adds widgets. The others stay empty after ensureBuilt.
const QList<int> filledPages = {1, 2, 3, 4, 5, 6, 13, 15, 16, 17, 18, 22, 23};

TEST(Catalog, CreatesEveryPageCheaplyAndBuildsItOnDemand)
{
    RecordingHost host;
    for (int number = 1; number <= 57; ++number) {
        SCOPED_TRACE(number);
        std::unique_ptr<metal::CalcPage> page(metal::createPage(number, QString("status %1").arg(number), host));
        EXPECT_EQ(page->objectName(), QString("abcPage%1").arg(number));
        EXPECT_EQ(page->number(), number);
        EXPECT_TRUE(page->children().isEmpty());
        page->ensureBuilt();
        EXPECT_EQ(!page->children().isEmpty(), filledPages.contains(number));
        if (number != 3) {
            EXPECT_EQ(page->statusText(), QString("status %1").arg(number));
        }
    }
    EXPECT_TRUE(host.infoTexts.isEmpty());
}

TEST(Catalog, SeriesBeamPageComposesItsStatusText)
{
    RecordingHost host;
    std::unique_ptr<metal::CalcPage> page(metal::createPage(3, "status", host));
    EXPECT_EQ(page->statusText(), expected::SeriesStatus[0]);
}

} // namespace
