#pragma once

#include <metal/pattern/page_entry.h>

#include <QList>
#include <initializer_list>

namespace metal {

// Every calculator page in the frame's order, each with its number, its status text and its builder.
QList<PageEntry> calculatorPages();
// The calculator pages from the first through the one that `last` builds.
QList<PageEntry> calculatorPagesThrough(PageBuilder last);

// A page that an edition builds otherwise: the page's builder and the edition's.
struct Variant {
    PageBuilder page;
    PageBuilder variant;
};
// `pages` with each variant's builder in place of its page's.
QList<PageEntry> withVariants(QList<PageEntry> pages, std::initializer_list<Variant> variants);

} // namespace metal
