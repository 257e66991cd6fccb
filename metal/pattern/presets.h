#pragma once

#include "page_description.h"

// Groups of settings that pages of several families share, named, so that a page's builder shows
// only where the page differs from them.

namespace metal {

// The clear of most pages: `text` into the size list and the second list, "1" into the input, then
// no result.
Clear clearingLists(const QString &text);
// The clear that selects the lists' header items, puts "1" into the input and empties the result.
Clear clearingToHeaders();

// Moves the input's caption and field to `left`, their unit beside them.
void moveInput(Layout &layout, int left);

// The tab order as the controls read: the mode group, the lists, the input, the result, then the
// calculate and the clear button.
QList<Role> readingOrder();

// A page whose mode change clears it before writing the new mode's captions, measured in `words`:
// its result's unit reads "килограммы" until the first change, and its clear writes "Не выбрано"
// into the lists.
PageDescription clearFirstPage(const Calculation &calculation, const ModeWords &words);

// A formula page: its size list's text is read as the size; the buttons' captions without
// accelerators; the lists' design and clear text "Выбор", the clear of the lists (the grade list's
// design text first, on a page with grades), the input and the result; a page with grades shows its
// grade list between a lower mode group and the size list. `sizeUnit`, when not 0, is the number of
// the label with the size's unit beside the size list.
PageDescription formulaPage(const ComponentNumbers &names, const Calculation &calculation, int sizeUnit = 0,
                            const QString &sizeUnitText = {});

} // namespace metal
