/*
 * Checks layoutcheck::faults against one small page. Each case builds a fresh Page, applies one
 * change, and expects either no faults or exactly one line that matches its pattern. A second test
 * shows that an overlap is accepted only when its own pair is listed.
 */
#include "layout_check.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A page with a group box "GroupBox8" and its first row "Label79" at its designed place; each case
// moves or adds one control.
struct Page {
    // The page and box keep their designed sizes, and the first label is moved from its
    // construction point to its designed place. adjustSize then fits the label to its text, so a
    // label that is not moved raises no caption or overlap line.
    Page()
    {
        page.resize(337, 537);
        group->setGeometry(8, 272, 313, 217);
        first->move(24, 16);
        first->adjustSize();
        page.show();
    }
    QLabel *label(const QString &name, const QString &text, QPoint at, QWidget *parent)
    {
        auto *added = new QLabel(text, parent);
        added->setObjectName(name);
        added->move(at);
        added->adjustSize();
        added->show();
        return added;
    }

    QWidget page;
    // Members are initialised in declaration order, so page already exists when the box is given
    // it as a parent, and the box exists before first is made inside it.
    QGroupBox *group = [this] {
        auto *box = new QGroupBox(u"Материалы"_s, &page);
        box->setObjectName(u"GroupBox8"_s);
        return box;
    }();
    QLabel *first = label(u"Label79"_s, u"Песок, куб. метр"_s, {}, group);
};

struct Case {
    const char *what;
    std::function<void(Page &)> change;
    // Patterns are matched against each fault line. The sizes are left as \d+ because they depend
    // on the font.
    const char *fault; // a pattern of the fault expected (sizes in the test's font); empty: none
};

const Case Cases[] = {
    {"the designed page", [](Page &) {}, ""},
    {"a child moved onto the frame's top line", [](Page &p) { p.first->move(24, 2); },
     R"(^Label79: \(24,2 \d+x\d+\) crosses the frame line, outside GroupBox8's contents)"},
    {"a child moved onto the frame's right line", [](Page &p) { p.first->move(230, 16); },
     R"(^Label79: \(230,16 \d+x\d+\) crosses the frame line)"},
    {"a result running into its neighbour",
     [](Page &p) {
         p.label("Label90", u"-1,2345E-4932"_s, {60, 16}, p.group);
     },
     R"(^Label79 \(24,16 \d+x\d+\) overlaps Label90 \(60,16 )"},
    {"a caption cut by its width",
     [](Page &p) {
         auto *box = new QCheckBox(u"Не изменять исходные данные расчета"_s, &p.page);
         box->setObjectName(u"CheckBox1"_s);
         box->setGeometry(64, 120, 150, 17);
         box->show();
     },
     R"(^CheckBox1: its caption "Не изменять исходные данные расчета" needs \d+x\d+ and has 150x17)"},
    {"a caption cut by its parent's edge",
     [](Page &p) {
         p.label("Label16", u"Сборка 3.1"_s, {300, 3}, &p.page);
     },
     R"(^Label16: \(300,3 \d+x\d+\) is cut by its parent's edge)"},
    {"a group box's title wider than the box", [](Page &p) { p.group->setFixedWidth(40); },
     R"(^GroupBox8: its caption "Материалы" needs)"},
};

TEST(LayoutCheck, FindsEachFaultOnASmallPage)
{
    // A new Page for each case keeps one case's change from reaching the next.
    for (const Case &c : Cases) {
        Page page;
        c.change(page);
        const QStringList faults = layoutcheck::faults(&page.page);
        if (QString(c.fault).isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << c.what << ":\n" << faults.join(u'\n').toStdString();
        } else {
            // Other lines may appear, but exactly one must match, so the expected fault is neither
            // missing nor reported twice.
            EXPECT_EQ(faults.filter(QRegularExpression(QString::fromUtf8(c.fault))).size(), 1)
                << c.what << ":\n"
                << faults.join(u'\n').toStdString();
        }
    }
}

TEST(LayoutCheck, AcceptsAnOverlapThatIsListedWithItsReason)
{
    Page page;
    page.label("Label90", u"-1,2345E-4932"_s, {60, 16}, page.group);
    // Label90 overlaps Label79, so an entry naming Label80 covers nothing and the overlap is still
    // reported once.
    EXPECT_TRUE(layoutcheck::faults(&page.page, {{"Label90", {"Label79"}, "written over on purpose"}}).isEmpty());
    EXPECT_EQ(layoutcheck::faults(&page.page, {{"Label90", {"Label80"}, "another pair"}}).size(), 1);
}

} // namespace
