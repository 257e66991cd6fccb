#pragma once

#include "page_texts.h"

namespace metal {

struct PageDescription;

// Describes a page in an edition's unit words.
using PageBuilder = PageDescription (*)(const UnitWords &units);

// A calculator page "abcPage<number>" of an edition: the text the status line shows while the mouse
// moves over it (none where the page composes it from a choice on the page), and how the page is
// built.
struct PageEntry {
    int number;
    QString statusText;
    PageBuilder build;
};

} // namespace metal
