#pragma once

#include "calculation.h"

namespace metal {

// The wire pages compute from the diameter in their size list's text (mm) and a density: masses in
// kilograms, lengths in thousands of metres.

// The cross-section in mm² of the diameter in a text, the circle with 3.14.
long double wireSection(const QString &diameter);
// The mass of L thousand metres (the diameter read before L), or the thousand metres of m kg (m read
// before the diameter).
long double wireFormula(int mode, const QString &diameter, const QString &input, long double density);

// What the wire pages compute, by the grade's density or the wire's own.
Calculation brassWireCalculation();
Calculation constantanWireCalculation();
Calculation alloyWireCalculation();
Calculation tinZincBronzeWireCalculation();
Calculation siliconManganeseBronzeWireCalculation();
Calculation berylliumBronzeWireCalculation();
Calculation thermocoupleWireCalculation();
Calculation nickelSilverWireCalculation();

} // namespace metal
