#include "form_fixture.h"

#include <QSet>

// Each edition lists its pages once; its navigation names them by number. These tests hold the
// two together, so that no link leads nowhere and no page is out of reach.

namespace frametest {
namespace {

constexpr int StartPage = 10;

struct EditionCase {
    const char *name;
    const metal::Edition &(*edition)();
    QList<int> pagesToCome; // listed, but not filled yet
};

void PrintTo(const EditionCase &edition, std::ostream *out) { *out << edition.name; }

const EditionCase editions[] = {
    {"Stalmera3", metal::stalmera3, {}},
};

QList<int> linkedPages(const metal::Edition &edition)
{
    QList<int> pages;
    for (const metal::NavBar &bar : edition.navigation.bars)
        for (const metal::NavCategory &category : bar.categories)
            for (const metal::NavItem &item : category.items)
                pages << item.page;
    return pages;
}

QList<int> listedPages(const metal::Edition &edition)
{
    QList<int> pages;
    for (const metal::PageEntry &entry : edition.pages)
        pages << entry.number;
    return pages;
}

struct Registry : testing::TestWithParam<EditionCase> {
    const metal::Edition &edition = GetParam().edition();
};

TEST_P(Registry, ListsEachPageOnce)
{
    const QList<int> pages = listedPages(edition);
    EXPECT_EQ(QSet<int>(pages.begin(), pages.end()).size(), pages.size());
    EXPECT_FALSE(pages.contains(StartPage));
}

TEST_P(Registry, EveryLinkFindsItsPage)
{
    const QList<int> pages = listedPages(edition);
    for (int linked : linkedPages(edition)) {
        SCOPED_TRACE(linked);
        EXPECT_TRUE(linked == StartPage || pages.contains(linked));
    }
}

TEST_P(Registry, EveryPageIsReachable)
{
    const QList<int> linked = linkedPages(edition);
    for (int page : listedPages(edition)) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(linked.contains(page));
    }
}

TEST_P(Registry, EveryPageHasItsBuilderButThoseStillToCome)
{
    QList<int> withoutBuilder;
    for (const metal::PageEntry &entry : edition.pages) {
        if (!entry.build)
            withoutBuilder << entry.number;
    }
    EXPECT_EQ(withoutBuilder, GetParam().pagesToCome);
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, Registry, testing::ValuesIn(editions),
                         [](const testing::TestParamInfo<EditionCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace frametest
