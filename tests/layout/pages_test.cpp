#include "layout_check.h"

#include <construction/form1.h>
#include <construction/sheet.h>
#include <metal/editions/stalmera.h>
#include <metal/editions/stalmera3.h>
#include <metal/frame/tform5.h>
#include <platform/edit.h>
#include <platform/pageframe.h>
#include <platform/radiogroup.h>
#include <platform/treeview.h>

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// What the programs' mains do before they make their windows (the test support's main installs the
// style), once.
static bool initResources()
{
    Q_INIT_RESOURCE(stalmera3);
    Q_INIT_RESOURCE(stalmera);
    Q_INIT_RESOURCE(construction);
    return true;
}
static void startPrograms() { [[maybe_unused]] static const bool started = initResources(); }

namespace {

using layoutcheck::IntendedOverlap;

void note(QStringList &all, const QString &state, const QStringList &faults)
{
    for (const QString &fault : faults)
        all << state + u": "_s + fault;
}

const QList<IntendedOverlap> MetalOverlaps = {
    {u"Image1"_s, {u"Image2"_s, u"Image4"_s}, u"the start page's pictures are laid over one another"_s},
    {u"Image5"_s, {u"Image2"_s}, u"the start page's pictures are laid over one another"_s},
    {u"RadioGroup34"_s,
     {u"Button77"_s},
     u"Stalmera's seamless page has its tolerances button in the mode group's empty right half"_s},
    {u"Bevel1"_s,
     {u"Label268"_s, u"Edit82"_s, u"Label269"_s, u"Label270"_s, u"Edit87"_s, u"Label271"_s, u"SpeedButton1"_s},
     u"a bevel frames the area row of the non-ferrous sheet page"_s},
};

// A result of 15 significant digits with a sign and an exponent: a metal page's longest result but
// for the rare exponent of three or four digits. The fields scroll; it shows that nothing moves.
const QString LongResult = u"-9,58024682735797E-15"_s;

QStringList metalFaults(const metal::Edition &edition)
{
    metal::TForm5 form(edition);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *frame = form.findChild<platform::PageFrame *>(u"abcAnimationFrame1"_s);
    QStringList faults;
    for (platform::Page *page : frame->pages()) {
        frame->setStartPage(page);
        note(faults, page->objectName(), layoutcheck::faults(form.centralWidget(), MetalOverlaps));
        // Each item of each radio group (the mode's captions, a kind's lists), with the longest results.
        for (platform::RadioGroup *group : page->findChildren<platform::RadioGroup *>()) {
            for (int item = 0; item < group->count(); ++item) {
                QTest::mouseClick(group->button(item), Qt::LeftButton);
                for (platform::Edit *field : page->findChildren<platform::Edit *>())
                    field->setText(LongResult);
                note(faults,
                     u"%1, %2 item %3, longest results"_s.arg(page->objectName(), group->objectName()).arg(item),
                     layoutcheck::faults(form.centralWidget(), MetalOverlaps));
            }
        }
    }
    return faults;
}

const QList<IntendedOverlap> ConstructionOverlaps = {
    {u"Image8"_s, {u"Label16"_s, u"Memo1"_s}, u"the home page's build number and notes are written on its picture"_s},
    {u"Image4"_s, {u"Image6"_s, u"Image2"_s}, u"a section page's pictures are laid over one another"_s},
    {u"Image6"_s, {u"Image2"_s, u"Image3"_s}, u"a section page's pictures are laid over one another"_s},
    {u"Image2"_s, {u"Image3"_s, u"Image5"_s}, u"a section page's pictures are laid over one another"_s},
    {u"Image3"_s, {u"Image5"_s, u"Image7"_s}, u"a section page's pictures are laid over one another"_s},
    {u"Image5"_s, {u"Image7"_s}, u"a section page's pictures are laid over one another"_s},
};

// The longest text each of kladomer3's result labels can be written: the longest number of its
// format (a sign, every significant digit, the exponent of most digits of the value's type), and
// 20 characters where the pages' reader may meet a long number.
struct LongestText {
    QStringList labels;
    QString text;
};
const QString Longest20 = u"-1,2345678901234E-15"_s;
const QList<LongestText> ConstructionResults = {
    {{u"Label23"_s, u"Label18"_s, u"Label19"_s, u"Label104"_s, u"Label69"_s, u"Label70"_s, u"Label71"_s, u"Label72"_s,
      u"Label73"_s, u"Label74"_s},
     u"-1,234E-308"_s},                       // 4 digits of a double
    {{u"Label17"_s}, u"-1,234567891E-308"_s}, // 10 digits of a double
    {{u"Label90"_s, u"Label91"_s, u"Label92"_s, u"Label93"_s, u"Label94"_s, u"Label95"_s, u"Label96"_s, u"Label97"_s,
      u"Label98"_s, u"Label99"_s, u"Label100"_s, u"Label102"_s, u"Label125"_s, u"Label126"_s, u"Label127"_s,
      u"Label128"_s, u"Label129"_s, u"Label130"_s, u"Label131"_s},
     u"-1,2345E-4932"_s}, // 5 digits of a long double
    {{u"Label35"_s}, Longest20},
    {{u"Label110"_s}, u"Итого плитки: "_s + Longest20 + u" шт. на площади "_s + Longest20 + u" кв. метров"_s},
};

void writeLongestResults(QWidget *page)
{
    for (const LongestText &longest : ConstructionResults)
        for (const QString &name : longest.labels)
            if (auto *label = page->findChild<QLabel *>(name)) {
                construction::setCaption(label, longest.text);
                label->show();
            }
}

} // namespace

TEST(Layout, Stalmera3)
{
    startPrograms();
    const QStringList faults = metalFaults(metal::stalmera3());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(Layout, Stalmera)
{
    startPrograms();
    const QStringList faults = metalFaults(metal::stalmera());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(Layout, Kladomer3)
{
    startPrograms();
    QTemporaryDir folder; // the window saves its history where it runs
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    QStringList faults;
    {
        construction::TForm1 form;
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        auto *tree = form.findChild<platform::TreeView *>(u"TreeView1"_s);
        auto *pages = form.findChild<QStackedWidget *>(u"PageControl1"_s);
        for (int node = 0; node < tree->nodeCount(); ++node) {
            tree->select(node);
            const QString page = pages->currentWidget()->objectName() + u" of node "_s + QString::number(node);
            note(faults, page, layoutcheck::faults(form.centralWidget(), ConstructionOverlaps));
            writeLongestResults(pages->currentWidget());
            note(faults, page + u", longest results"_s,
                 layoutcheck::faults(form.centralWidget(), ConstructionOverlaps));
        }
    }
    QDir::setCurrent(previous);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
