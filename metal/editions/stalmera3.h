#pragma once

#include <metal/frame/edition.h>

namespace metal {

// Stalmera3, the metal calculator with fifty pages, a clock and a banner.
const Edition &stalmera3();

// Its parts, one file each.
Navigation stalmera3Navigation();
AboutContent stalmera3About();

} // namespace metal
