#pragma once

namespace platform {

// Makes the application's style draw what the layouts were designed for, over the platform's own
// look: a group box's frame line runs through the middle of its caption, so that its children,
// placed just below the caption, lie inside the frame; a scroll bar shows a handle however short
// it is. Call it after the application object is made.
void installStyle();

} // namespace platform
