#pragma once

#include "calc_page.h"

namespace metal {

// Creates calculator page "abcPage<number>" of Stalmera3, cheaply: its controls, texts and tables
// are built on its first showing. A page not filled yet is an empty page that still shows its
// status text.
CalcPage *createPage(int number, const QString &statusText, PageHost &host);

} // namespace metal
