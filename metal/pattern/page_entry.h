#pragma once

#include "calc_page.h"
#include "page_texts.h"

namespace metal {

struct PageDescription;

// Describes a page in an edition's unit words.
using PageBuilder = PageDescription (*)(const UnitWords &units);

// A calculator page "abcPage<number>" of an edition: the text the status line shows while the mouse
// moves over it, and how the page is built.
struct PageEntry {
    int number;
    QString statusText;
    PageBuilder build;
};

// Creates the page cheaply, in `parent`: its description, controls and tables are built on its first
// showing.
CalcPage *createPage(const PageEntry &entry, const UnitWords &units, PageHost &host, QWidget *parent = nullptr);

} // namespace metal
