#pragma once

#include <metal/frame/edition.h>

namespace metal {

// Stalmera, the earlier edition of the metal calculator: thirty-three pages behind one navigation
// bar, an exit button, a status line of one text, and the tolerances dialog of seamless pipes.
const Edition &stalmera();

// Its parts, one file each.
QList<PageEntry> stalmeraPages();
Navigation stalmeraNavigation();
AboutContent stalmeraAbout();

// The equal-angle page, whose handlers differ in this edition; the pages that differ only in their
// settings stand with the page list.
PageDescription earlierEqualAnglePage(const UnitWords &units);

} // namespace metal
