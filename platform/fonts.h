#pragma once

namespace platform {

// The layouts are drawn for Tahoma, Arial and MS Sans Serif; they are mapped onto a metric-compatible
// family that Linux has.
void installFontSubstitutes();

} // namespace platform
