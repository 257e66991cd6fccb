#pragma once

#include <metal/pattern/calculation.h>

namespace metal {

// abcPage35: seamless steel pipes by outer diameter and wall. Under the lists a two-line note
// tells how the chosen diameter may be used; its lines show from the first diameter change on.
PageDescription seamlessPipePage(const UnitWords &units);

// The pieces an edition varies on the seamless page.
namespace seamless {

// The two lines of the note under the lists (objectNames Label233 and Label234).
struct SizeNote {
    QString first;
    QString second;
};
// The note for a diameter position (-1: none): the starred diameters and 168 are used in
// contracts of economic cooperation; every other position shows the note on bracketed sizes.
const SizeNote &sizeNote(int diameterPosition);

// The diameter change without showing the note's lines: writes the chosen diameter's note, empties
// the result and offers the diameter's walls.
void followDiameter(PatternPage &page);

// Every diameter's walls in list order with their kilograms per metre and metres per kilogram.
std::span<const PairRow> pipeRows();

} // namespace seamless

} // namespace metal
