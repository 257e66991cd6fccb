#include "style.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

// Where a group box's caption begins, and the blank that the frame line leaves on each side of it.
constexpr int CaptionLeft = 8;
constexpr int CaptionGap = 2;
// The frame's two lines (dark and light) around a group box's contents.
constexpr int FrameLines = 2;
// A toolbar's frame around its buttons.
constexpr int ToolBarFrame = 1;

class LayoutStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
            // The toolbars are drawn with their buttons next to the frame.
            case PM_ToolBarFrameWidth: return ToolBarFrame;
            case PM_ToolBarItemMargin: return 0;
            case PM_ScrollBarSliderMin: {
                // A short scroll bar keeps a handle: at most half of the room between its arrows.
                const int least = QProxyStyle::pixelMetric(metric, option, widget);
                const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
                if (!bar)
                    return least;
                const int length = bar->orientation == Qt::Horizontal ? bar->rect.width() : bar->rect.height();
                const int arrows = 2 * QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
                return std::clamp((length - arrows) / 2, 1, least);
            }
            default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // A group box as the layouts were drawn: the caption at the top, the frame line through its
    // middle, the contents below the caption inside the frame.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !group || part == SC_GroupBoxCheckBox)
            return QProxyStyle::subControlRect(control, option, part, widget);
        const QRect box = option->rect;
        // A box without a caption has its frame where it would be with one.
        const QSize caption =
            option->fontMetrics.size(Qt::TextShowMnemonic, group->text.isEmpty() ? u"0"_s : group->text);
        switch (part) {
            case SC_GroupBoxFrame: return box.adjusted(0, caption.height() / 2 - 1, 0, 0);
            case SC_GroupBoxContents:
                return box.adjusted(FrameLines, caption.height() + FrameLines, -FrameLines, -FrameLines);
            case SC_GroupBoxLabel:
                if (group->text.isEmpty())
                    return {};
                return {box.left() + CaptionLeft, box.top(), caption.width(), caption.height()};
            default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        const auto *group = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !group) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
        if (group->subControls & SC_GroupBoxFrame) {
            painter->save();
            QRegion around(option->rect);
            if (caption.isValid())
                around -= caption.adjusted(-CaptionGap, 0, CaptionGap, 0);
            painter->setClipRegion(around);
            // Etched: a dark line with a light one inside and below it.
            qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), option->palette, true, 1,
                           0);
            painter->restore();
        }
        if ((group->subControls & SC_GroupBoxLabel) && caption.isValid()) {
            int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
            if (!styleHint(SH_UnderlineShortcut, option, widget))
                flags |= Qt::TextHideMnemonic;
            drawItemText(painter, caption, flags, option->palette, option->state & State_Enabled, group->text,
                         QPalette::WindowText);
        }
    }
};

} // namespace

void installStyle() { QApplication::setStyle(new LayoutStyle); }

} // namespace platform
