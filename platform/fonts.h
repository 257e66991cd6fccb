#pragma once

namespace platform {

// The layouts are drawn for Tahoma, Arial and MS Sans Serif; they are mapped onto a metric-compatible
// family that Linux has. Call it once, after the application object is made and before any text.
void installFontSubstitutes();

} // namespace platform
