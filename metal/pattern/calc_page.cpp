#include "calc_page.h"

namespace metal {

CalcPage::CalcPage(int number, const QString &statusText, PageHost &host, QWidget *parent)
    : platform::Page(QStringLiteral("abcPage%1").arg(number), parent), number_(number), statusText_(statusText),
      host_(host)
{}

} // namespace metal
