#include "sidetabs.h"

#include <QProxyStyle>
#include <QTabBar>

namespace platform {

namespace {

class TightTabsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TabBarTabHSpace)
            return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

SideTabs::SideTabs(const QString &name, QWidget *parent) : QTabWidget(parent)
{
    setObjectName(name);
    setTabPosition(QTabWidget::West);
    // Created after the tab bar, the style is destroyed after it too.
    auto *style = new TightTabsStyle;
    style->setParent(this);
    tabBar()->setStyle(style);
}

} // namespace platform
