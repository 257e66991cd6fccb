#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage13: channels with sloped inner flange faces.
PageDescription slopedChannelPage(const UnitWords &units);
// abcPage15: channels with parallel flange faces.
PageDescription parallelChannelPage(const UnitWords &units);
// abcPage16: special channels for automotive building.
PageDescription automotiveChannelPage(const UnitWords &units);
// abcPage17: special channels for wagon building.
PageDescription wagonChannelPage(const UnitWords &units);

} // namespace metal
