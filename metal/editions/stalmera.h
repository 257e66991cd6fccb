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

// The pages that behave otherwise in this edition, one file each.
PageDescription earlierEqualAnglePage(const UnitWords &units);

} // namespace metal
