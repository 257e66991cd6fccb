#pragma once

#include "calc_page.h"

namespace metal {

// Creates calculator page "abcPage<number>" with its controls, texts and tables;
// a page not built yet is an empty page that still shows its status text.
CalcPage *createPage(int number, const QString &statusText, PageHost &host);

} // namespace metal
