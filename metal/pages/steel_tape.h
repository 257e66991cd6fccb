#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Hot-rolled steel tape by width and thickness. A click on the example designation
// shows its sizes and locks the calculation until the page is cleared; the input empties itself
// whenever it receives the focus.
PageDescription steelTapePage(const UnitWords &units);

} // namespace metal
