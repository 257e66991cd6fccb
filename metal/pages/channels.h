#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Channels with sloped inner flange faces.
PageDescription slopedChannelPage(const UnitWords &units);
// Channels with parallel flange faces.
PageDescription parallelChannelPage(const UnitWords &units);
// Special channels for automotive building.
PageDescription automotiveChannelPage(const UnitWords &units);
// Special channels for wagon building.
PageDescription wagonChannelPage(const UnitWords &units);

} // namespace metal
