/*
 * Drives the construction calculator's main window the way a user would, for the tests built on
 * this fixture. The constructor makes a temporary directory current before it builds and shows the
 * window. The destructor destroys the window before it restores the previous directory. newHistory
 * reads the history memo and keeps in historySeen how many lines it has already handed out.
 */
#include "window_fixture.h"

#include <QDir>
#include <QRadioButton>

static void initResources() { Q_INIT_RESOURCE(construction); }

WindowFixture::WindowFixture() : previousDir(QDir::currentPath())
{
    // Once, as the program's start-up does.
    static const bool started = (initResources(), true);
    (void)started;
    QCoreApplication::setApplicationName(construction::ApplicationTitle);
    // The directory changes before the window exists, so anything the window writes by a relative
    // path lands in the temporary directory.
    QDir::setCurrent(temporary.path());
    window = std::make_unique<construction::TForm1>();
    window->show();
    QApplication::setActiveWindow(window.get());
}

WindowFixture::~WindowFixture()
{
    // The window goes while the temporary directory is still current and on disk; the directory
    // member itself is destroyed only after this body.
    window.reset();
    QDir::setCurrent(previousDir);
}

void WindowFixture::clickNode(int index)
{
    // A closed parent is opened by clicking it first, recursively up to the root, because the
    // node's rectangle is only on screen once its branch is open.
    QTreeWidgetItem *node = tree()->node(index);
    if (node->parent() && !node->parent()->isExpanded())
        clickNode(tree()->flatIndex(node->parent()));
    tree()->scrollToItem(node);
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, tree()->visualItemRect(node).center());
}

void WindowFixture::type(const QString &edit, const QString &text)
{
    auto *field = find<platform::Edit>(edit);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    testsupport::typeText(field, text);
}

void WindowFixture::retype(const QString &edit, const QString &text)
{
    auto *field = find<platform::Edit>(edit);
    // Tab-reason focus stands in for the click, and the Backspace removes the selected text before
    // typing.
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    testsupport::typeText(field, text);
}

void WindowFixture::choose(const QString &radioGroup, int item)
{
    // On the round mark: the button's click area ends with its text.
    QRadioButton *button = find<platform::RadioGroup>(radioGroup)->button(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QStringList WindowFixture::history() const { return find<QPlainTextEdit>("Memo2")->toPlainText().split(u'\n'); }

QStringList WindowFixture::newHistory()
{
    const QStringList lines = history();
    const QStringList added = lines.mid(historySeen);
    historySeen = int(lines.size());
    return added;
}
