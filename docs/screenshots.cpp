// Draws the README's pictures: each program's window offscreen, as a user leaves it after a
// calculation. Run by scripts/screenshots; writes stalmera3.png, stalmera.png and kladomer3.png
// into the folder it is given.
#include <construction/form1.h>
#include <metal/editions/stalmera.h>
#include <metal/editions/stalmera3.h>
#include <metal/frame/tform5.h>
#include <platform/button.h>
#include <platform/buttonbar.h>
#include <platform/clock.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/gifbanner.h>
#include <platform/linklist.h>
#include <platform/pageframe.h>
#include <platform/style.h>
#include <platform/timetext.h>
#include <platform/treeview.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMovie>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// A calculation on a metal page: the size item picked, the length typed.
struct MetalCalculation {
    // The number of the abcPage to open.
    int page;
    // The combo box's objectName.
    const char *sizeList;
    // The item index picked in that combo box.
    int size;
    // The objectName of the edit for the length.
    const char *input;
    // The text typed into that edit.
    const char *length;
    // The objectName of the button clicked to calculate.
    const char *calculate;
};

template <typename T = QWidget>
T *find(const QWidget *window, const QString &name)
{
    // findChild searches all descendants by objectName. A missing widget stops the run with qFatal
    // rather than saving a wrong picture.
    T *found = window->findChild<T *>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}

// The clock shows a fixed time and the banner its first frame, so that a picture changes only when
// its window does.
void holdStill(const QWidget *window)
{
    // Both are optional: a window without a clock or a banner is left as it is.
    if (auto *clock = window->findChild<QLabel *>(u"ClockPanel"_s))
        clock->setText(platform::clockText(platform::longTimeText(QTime(12, 0))));
    if (auto *banner = window->findChild<platform::GifBanner *>(u"RxGIFAnimator2"_s)) {
        banner->setAnimate(false);
        banner->movie()->jumpToFrame(0);
    }
}

void save(QWidget &window, const QString &file)
{
    // grab() renders the window to a pixmap, and save picks PNG from the file's extension.
    if (!window.grab().save(file))
        qFatal("cannot write %s", qPrintable(file));
}

void type(platform::Edit *field, const char *text)
{
    // The edit takes focus as if tabbed into, and selecting all makes the typed keys replace the
    // old text instead of adding to it.
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
}

// Opens the page as the user does: its tab, its category, its link.
void openPage(const metal::TForm5 &form, const metal::Edition &edition, int number)
{
    // Searches every bar, category and row for the link to this page number and opens the first
    // match.
    for (int tab = 0; tab < edition.navigation.bars.size(); ++tab) {
        for (const metal::NavCategory &category : edition.navigation.bars[tab].categories) {
            for (int row = 0; row < category.items.size(); ++row) {
                if (category.items[row].page != number)
                    continue;
                // The tab is clicked only for editions whose navigation uses tabs.
                if (edition.navigation.tabs) {
                    QTabBar *tabs = find<QTabWidget>(&form, u"PageControl1"_s)->tabBar();
                    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
                }
                auto *categoryPage = find<platform::ButtonBarPage>(&form, u"abcButtonPage%1"_s.arg(category.number));
                auto *bar = qobject_cast<platform::ButtonBar *>(categoryPage->parentWidget());
                // The category's button is clicked only when that category is not already the open
                // one.
                if (bar->activePage() != categoryPage)
                    QTest::mouseClick(bar->button(categoryPage), Qt::LeftButton);
                platform::LinkList *list = categoryPage->list();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
                auto *frame = find<platform::PageFrame>(&form, u"abcAnimationFrame1"_s);
                // Polls every 20 ms until the page transition ends, so the grab does not catch a
                // half-drawn frame.
                while (frame->isAnimating())
                    QTest::qWait(20);
                return;
            }
        }
    }
    // Reached only when no category lists a link to the page.
    qFatal("no link to abcPage%d", number);
}

void saveMetal(const metal::Edition &edition, const MetalCalculation &calculation, const QString &file)
{
    QApplication::setApplicationName(edition.applicationName);
    metal::TForm5 form(edition);
    form.show();
    // Waits for the window to be exposed, so the clicks and the grab reach a drawn window.
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window does not show");
    openPage(form, edition, calculation.page);
    const auto *page = find(&form, u"abcPage%1"_s.arg(calculation.page));
    find<platform::ComboBox>(page, QString::fromLatin1(calculation.sizeList))->pick(calculation.size);
    type(find<platform::Edit>(page, QString::fromLatin1(calculation.input)), calculation.length);
    QTest::mouseClick(find<platform::Button>(page, QString::fromLatin1(calculation.calculate)), Qt::LeftButton);
    // The pointer over the page writes what it calculates into the status line.
    QTest::mouseMove(form.windowHandle(), page->mapTo(&form, QPoint(4, page->height() - 4)));
    // A second move, one pixel on, makes the pointer move over the page rather than only appear on
    // it.
    QTest::mouseMove(form.windowHandle(), page->mapTo(&form, QPoint(5, page->height() - 4)));
    holdStill(&form);
    save(form, file);
}

// kladomer3 on its brickwork page after one calculation, the history pane below.
void saveKladomer3(const QString &file)
{
    QApplication::setApplicationName(construction::ApplicationTitle);
    QTemporaryDir folder; // the window saves its history where it runs
    const QString previous = QDir::currentPath();
    // The form's history is written in the temporary folder. The inner block destroys the form
    // before the previous folder is restored, so anything written at destruction goes there too.
    QDir::setCurrent(folder.path());
    {
        construction::TForm1 form;
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window does not show");
        auto *tree = find<platform::TreeView>(&form, u"TreeView1"_s);
        QTreeWidgetItem *node = tree->node(2);
        // Clicks node 1 and then node 2 of the tree, as the user does to reach the page.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->node(1)).center());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
        const struct {
            const char *field;
            const char *text;
        } inputs[] = {{"Edit1", "36"},  {"Edit2", "3"}, {"Edit4", "6"},
                      {"Edit5", "1,5"}, {"Edit6", "1"}, {"Edit7", "2,1"}};
        // The decimals use a comma, matching the Russian locale that main sets as the default.
        for (const auto &input : inputs)
            type(find<platform::Edit>(&form, QString::fromLatin1(input.field)), input.text);
        QTest::mouseClick(find<platform::Button>(&form, u"BitBtn9"_s), Qt::LeftButton);
        holdStill(&form);
        save(form, file);
    }
    QDir::setCurrent(previous);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Exactly one argument, the output folder, is required.
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshots <folder>\n");
        return 2;
    }
    // As a Russian user's desktop shows them.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    platform::installStyle();
    Q_INIT_RESOURCE(stalmera3);
    Q_INIT_RESOURCE(stalmera);
    Q_INIT_RESOURCE(construction);
    // The path is made absolute here because saveKladomer3 changes the current folder, which would
    // break a relative path.
    const QDir folder(QDir(QString::fromLocal8Bit(argv[1])).absolutePath()); // kladomer3 runs elsewhere

    // stalmera3 opens page 2, picks item 5 of ComboBox1 and types 12 into Edit1.
    saveMetal(metal::stalmera3(), {2, "ComboBox1", 5, "Edit1", "12", "Button2"}, folder.filePath("stalmera3.png"));
    saveMetal(metal::stalmera(), {24, "ComboBox30", 20, "Edit45", "6", "Button47"}, folder.filePath("stalmera.png"));
    saveKladomer3(folder.filePath("kladomer3.png"));
    return 0;
}
