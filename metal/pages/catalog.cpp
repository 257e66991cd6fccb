#include "catalog.h"

namespace metal {

CalcPage *createPage(int number, const QString &statusText, PageHost &host)
{
    return new CalcPage(number, statusText, host);
}

} // namespace metal
