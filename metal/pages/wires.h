#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// The wire pages compute from the diameter in their size list's text (mm) and a density: masses in
// kilograms, lengths in thousands of metres.

// The cross-section in mm² of the diameter in a text, the circle with 3.14.
long double wireSection(const QString &diameter);
// The mass of L thousand metres (the diameter read before L), or the thousand metres of m kg (m read
// before the diameter).
long double wireFormula(int mode, const QString &diameter, const QString &input, long double density);

// abcPage40: brass wire by grade.
PageDescription brassWirePage(const UnitWords &units);
// abcPage47: constantan wire.
PageDescription constantanWirePage(const UnitWords &units);
// abcPage48: wire of thermocouple alloys by grade.
PageDescription alloyWirePage(const UnitWords &units);
// abcPage52, abcPage53, abcPage54: bronze wires (tin-zinc, silicon-manganese, beryllium), with
// their cross-section.
PageDescription tinZincBronzeWirePage(const UnitWords &units);
PageDescription siliconManganeseBronzeWirePage(const UnitWords &units);
PageDescription berylliumBronzeWirePage(const UnitWords &units);
// abcPage55: thermoelectrode wire of copper or copel by grade, with its cross-section; the status
// text names the grade list's text.
PageDescription thermocoupleWirePage(const UnitWords &units);
// abcPage56: nickel silver wire, with its cross-section; the mass by length in fewer digits.
PageDescription nickelSilverWirePage(const UnitWords &units);

} // namespace metal
