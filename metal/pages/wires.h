#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Brass wire by grade.
PageDescription brassWirePage(const UnitWords &units);
// Constantan wire.
PageDescription constantanWirePage(const UnitWords &units);
// Wire of thermocouple alloys by grade.
PageDescription alloyWirePage(const UnitWords &units);
// Bronze wires (tin-zinc, silicon-manganese, beryllium), with their cross-section.
PageDescription tinZincBronzeWirePage(const UnitWords &units);
PageDescription siliconManganeseBronzeWirePage(const UnitWords &units);
PageDescription berylliumBronzeWirePage(const UnitWords &units);
// Thermoelectrode wire of copper or copel by grade, with its cross-section; the status text names
// the grade list's text.
PageDescription thermocoupleWirePage(const UnitWords &units);
// Nickel silver wire, with its cross-section; the mass by length in fewer digits.
PageDescription nickelSilverWirePage(const UnitWords &units);

} // namespace metal
