#include "page_checks.h"

#include <metal/pages/beams.h>

namespace {

const QList<int> filledPages = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 13, 15, 16, 17, 18, 22, 23,
                                24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
                                41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 52, 53, 54, 55, 56, 57};

TEST(Catalog, CreatesEveryPageCheaplyAndBuildsItOnDemand)
{
    RecordingHost host;
    const metal::Edition &edition = metal::stalmera3();
    for (const metal::PageEntry &entry : edition.pages) {
        SCOPED_TRACE(entry.number);
        const metal::PageEntry withText{entry.number, QString("status %1").arg(entry.number), entry.build};
        std::unique_ptr<metal::CalcPage> page(metal::createPage(withText, edition.units, host));
        EXPECT_EQ(page->objectName(), QString("abcPage%1").arg(entry.number));
        EXPECT_EQ(page->number(), entry.number);
        EXPECT_TRUE(page->children().isEmpty());
        page->ensureBuilt();
        EXPECT_EQ(!page->children().isEmpty(), filledPages.contains(entry.number));
        // The series beam, cast-iron pipe and thermocouple wire pages compose their texts from a choice.
        if (entry.number != 3 && entry.number != 38 && entry.number != 55) {
            EXPECT_EQ(page->statusText(), QString("status %1").arg(entry.number));
        }
    }
    EXPECT_TRUE(host.infoTexts.isEmpty());
}

TEST(Catalog, SeriesBeamPageComposesItsStatusText)
{
    RecordingHost host;
    std::unique_ptr<metal::CalcPage> page(
        metal::createPage({3, "status", metal::seriesBeamPage}, metal::stalmera3().units, host));
    EXPECT_EQ(page->statusText(), expected::SeriesStatus[0]);
}

} // namespace
