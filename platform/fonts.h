#pragma once

namespace platform {

// The layouts are drawn for Tahoma, Arial and MS Sans Serif; these names are mapped onto a
// metric-compatible family that Linux has. Call it after the application object is made.
void installFontSubstitutes();

} // namespace platform
