#include "page_checks.h"

#include <metal/editions/stalmera.h>
#include <metal/pages/beams.h>

#include <map>

namespace {

TEST(Catalog, CreatesEveryPageCheaplyAndBuildsItOnDemand)
{
    RecordingHost host;
    const metal::Edition &edition = metal::stalmera3();
    for (const metal::PageEntry &entry : edition.pages) {
        SCOPED_TRACE(entry.number);
        const metal::PageEntry withText{entry.number, QString("status %1").arg(entry.number), entry.build};
        std::unique_ptr<metal::PatternPage> page(metal::createPage(withText, edition.units, host));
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
    std::unique_ptr<metal::PatternPage> page(
        metal::createPage({3, "status", metal::seriesBeamPage}, metal::stalmera3().units, host));
    EXPECT_EQ(page->statusText(), expected::SeriesStatus[0]);
}

// The pages that compose their status text from a choice list none of their own and start with the
// text of the choice made at start; every other page has its own.
TEST(Catalog, EveryPageHasItsStatusTextFromTheStart)
{
    const std::map<int, QString> composed = {
        {3, expected::SeriesStatus[0]},
        {38, "Текущий расчет: Труба чугунная, С раструбным соединением"},
        {55, "Текущий расчет: Термоэлектродная проволока  Выбор марки материала"},
    };
    RecordingHost host;
    for (const metal::Edition *edition : {&metal::stalmera3(), &metal::stalmera()}) {
        for (const metal::PageEntry &entry : edition->pages) {
            SCOPED_TRACE(entry.number);
            std::unique_ptr<metal::PatternPage> page(metal::createPage(entry, edition->units, host));
            const auto composing = composed.find(entry.number);
            if (composing != composed.end()) {
                EXPECT_EQ(entry.statusText, "");
                EXPECT_EQ(page->statusText(), composing->second);
            } else {
                EXPECT_TRUE(entry.statusText.startsWith("Текущий расчет: "));
                EXPECT_EQ(page->statusText(), entry.statusText);
            }
        }
    }
}

} // namespace
