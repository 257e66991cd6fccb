#include "form_fixture.h"

#include <metal/editions/stalmera.h>

#include <QSet>

// Each edition lists its pages once; its navigation names them by number. These tests hold the
// two together, so that no link leads nowhere and no page is out of reach.

namespace frametest {
namespace {

constexpr int StartPage = 10;

struct EditionCase {
    const char *name;
    const metal::Edition &(*edition)();
};

void PrintTo(const EditionCase &edition, std::ostream *out) { *out << edition.name; }

const EditionCase editions[] = {
    {"Stalmera3", metal::stalmera3},
    {"Stalmera", metal::stalmera},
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

TEST_P(Registry, EveryPageHasItsBuilder)
{
    for (const metal::PageEntry &entry : edition.pages) {
        SCOPED_TRACE(entry.number);
        EXPECT_NE(entry.build, nullptr);
    }
}

// The earlier edition has the pages up to the steel tape page, the later one goes on from there.
TEST(Registry, TheEarlierEditionHasTheFirstPages)
{
    const QList<int> first = {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 13, 15, 16, 17, 18, 22, 23,
                              24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    EXPECT_EQ(listedPages(metal::stalmera()), first);
    EXPECT_EQ(listedPages(metal::stalmera3()).mid(0, first.size()), first);
    EXPECT_EQ(listedPages(metal::stalmera3()).size(), 50);
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, Registry, testing::ValuesIn(editions),
                         [](const testing::TestParamInfo<EditionCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace frametest
