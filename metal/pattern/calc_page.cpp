/*
 * Gives a calculator page its object name "abcPage<number>" and keeps its number, status text and
 * host.
 */
#include "calc_page.h"

using namespace Qt::Literals::StringLiterals;

namespace metal {

CalcPage::CalcPage(int number, const QString &statusText, PageHost &host, QWidget *parent)
    : platform::Page(u"abcPage%1"_s.arg(number), parent), number_(number), statusText_(statusText), host_(host)
{}

} // namespace metal
