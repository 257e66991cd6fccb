#pragma once

#include "calculation.h"

namespace metal {

// What the seamless pipe page computes: the mass of a length of pipe and the length of a mass, by
// outer diameter and wall.
Calculation seamlessPipeCalculation();

namespace seamless {

// The two lines of the note under the page's lists.
struct SizeNote {
    QString first;
    QString second;
};
// The note for a diameter position (-1: none): the starred diameters and 168 are used in
// contracts of economic cooperation; every other position shows the note on bracketed sizes.
const SizeNote &sizeNote(int diameterPosition);

} // namespace seamless

} // namespace metal
