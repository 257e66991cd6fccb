#include "page_checks.h"

#include <metal/pages/beams.h>

namespace {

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
        EXPECT_FALSE(page->children().isEmpty());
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
