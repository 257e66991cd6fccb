#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Seamless steel pipes by outer diameter and wall. Under the lists a two-line note tells how the
// chosen diameter may be used; its lines show from the first diameter change on.
PageDescription seamlessPipePage(const UnitWords &units);

// The pieces an edition varies on the seamless page.
namespace seamless {

// The diameter change without showing the note's lines: writes the chosen diameter's note, empties
// the result and offers the diameter's walls.
void followDiameter(PatternPage &page);

} // namespace seamless

} // namespace metal
