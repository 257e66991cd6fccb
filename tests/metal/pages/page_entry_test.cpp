#include "page_controls.h"
#include "texts.h"

#include <metal/pages/beams.h>

namespace {

const QList<int> filledPages = {1, 2, 3, 4, 5, 6, 13, 15, 16, 17, 18, 22, 23, 35};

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
        if (entry.number != 3) {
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
