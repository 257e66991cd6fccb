/*
 * Maps a calculator page number to its builder through a fixed table; a listed number gets its
 * page built, and any other gets a plain CalcPage.
 */
#include "catalog.h"

#include "angles.h"
#include "balls.h"
#include "beams.h"
#include "channels.h"

namespace metal {

namespace {

using Builder = CalcPage *(*)(const UnitWords &units, const QString &statusText, PageHost &host);

// Taking the describer as a template argument turns each entry into a plain function of the
// Builder type, so the table can be constexpr.
template <PageDescription (*describe)(const UnitWords &)>
CalcPage *patternPage(const UnitWords &units, const QString &statusText, PageHost &host)
{
    return new PatternPage(describe(units), statusText, host);
}

struct Entry {
    int number;
    Builder build;
};

constexpr Entry pages[] = {
    {1, patternPage<additionalSeriesBeamPage>},
    {2, patternPage<specialBeamPage>},
    {3, createSeriesBeamPage},
    {4, patternPage<hotRolledBeamPage>},
    {5, patternPage<parallelFlangeBeamPage>},
    {6, patternPage<ballsPage>},
    {13, patternPage<slopedChannelPage>},
    {15, patternPage<parallelChannelPage>},
    {16, patternPage<automotiveChannelPage>},
    {17, patternPage<wagonChannelPage>},
    {18, patternPage<equalAnglePage>},
    {22, patternPage<unequalAnglePage>},
    {23, patternPage<bentAnglePage>},
};

} // namespace

CalcPage *createPage(int number, const QString &statusText, PageHost &host)
{
    // A linear scan returns the first match; number 14, for example, has no entry and gets a plain
    // CalcPage(14, ...).
    for (const Entry &entry : pages) {
        if (entry.number == number)
            return entry.build(stalmera3Units, statusText, host);
    }
    return new CalcPage(number, statusText, host);
}

} // namespace metal
