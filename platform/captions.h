#pragma once

class QWidget;

namespace platform {

// Puts every one-line caption that stands on a field's row (beside an edit or a list, its middle
// within the field's height) on the field's text line: centred on the field, as the field centres
// its text. The layouts place such captions a few pixels lower, where the form library's fields
// drew their text. Goes through the group boxes inside `container` too.
void lineUpCaptions(QWidget *container);

} // namespace platform
