/*
 * Tests the later edition's about box, built by FormFixture beside the main window and joined to
 * it with setAboutBox. One test checks its fixed layout and texts. Others open it through the N6
 * action, whose modal loop blocks the call, so their checks run from zero-delay timers inside that
 * loop. The last test builds a bare window and shows that the menu itself makes a single box on
 * its first use.
 */
#include "form_fixture.h"

#include <platform/rotatedlabel.h>
#include <platform/scrolltext.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace frametest {
namespace {

// The expected text of the scrolling list, line by line. Trailing spaces, empty lines and the one
// line holding a single space are all part of what is compared.
const QStringList aboutLines = {
    "Данная программа осуществляет расчёт массы ",
    "металлоизделий по заданной длине или ",
    "расчёт длины по массе. ",
    "",
    "Для расчёта искомых величин ",
    "используются следующие ГОСТы:",
    "",
    "ГОСТы черных металлов:",
    "ГОСТ 5781-82, ГОСТ 8239-89, ",
    "ГОСТ 26020-83, ГОСТ 19425-74,",
    "ГОСТ 8568-77, ГОСТ 103-76, ",
    "ГОСТ 2591-88, ГОСТ 2590-88, ",
    "ГОСТ 8240-89, ГОСТ 19425-74, ",
    "ГОСТ 5267.1-90, ГОСТ 3262-75, ",
    "ГОСТ 8696-74, ГОСТ 10704-91, ",
    "ГОСТ 8509-86, ГОСТ 19771-93, ",
    "ГОСТ 8732-78, ГОСТ 7524, ",
    "ГОСТ 2879-88, ГОСТ 4121-76,",
    "ГОСТ 24182-80, ГОСТ 2590-88 ",
    "ТУ 14-3-1247-83, ГОСТ 6009-74.",
    " ",
    "ГОСТы цветных металлов:",
    "ГОСТ 493-79, ГОСТ 5017-74",
    "(СТ СЭВ 376-76), ГОСТ 1018-77, ",
    "ГОСТ 4442-72, ГОСТ 2208-91, ",
    "ГОСТ 1173-93, ГОСТ 931-90,",
    "ГОСТ 495-92, ГОСТ 15834-77,",
    "ГОСТ 5222-72, ГОСТ 22666-77,",
    "ГОСТ 5221-77, ГОСТ 5221-77,",
    "ГОСТ 5307-77, ГОСТ 1066-90, ",
    "ГОСТ 12920-67, ГОСТ 5529-75, ",
    "ГОСТ 5220-78, ГОСТ 13073-77",
    "(СТ СЭВ 4821-84), ГОСТ 2060-90,  ",
    "ГОСТ 1535-91, ГОСТ 1761-92.",
};

// Looks up the about box's parts by object name. Each lookup records a test failure and returns
// null when the part is missing.
struct AboutBox : FormFixture {
    template <class T = QWidget>
    T *part(const char *name) const
    {
        T *found = about.findChild<T *>(name);
        if (!found)
            ADD_FAILURE() << "no " << name;
        return found;
    }
    platform::ScrollText *text() const { return part<platform::ScrollText>("BUScrollText1"); }

    // Shows the box as the menu does and runs `whileShown` inside its modal loop.
    void showFromMenu(const std::function<void()> &whileShown)
    {
        // trigger below does not return until the box closes, so this timer fires inside the box's
        // modal loop. That is the only point where the box can be seen shown and closed again.
        QTimer::singleShot(0, &about, [&] {
            EXPECT_TRUE(about.isVisible());
            EXPECT_TRUE(about.isModal());
            whileShown();
        });
        QTimer::singleShot(3000, &about, &QDialog::reject); // never hang on a failure
        // Returns after the box is closed, either by whileShown or by the 3000 ms reject.
        action("N6")->trigger();
    }
};

TEST_F(AboutBox, HoldsItsLinesCaptionAndControls)
{
    EXPECT_EQ(about.objectName(), "AboutBox");
    EXPECT_EQ(about.windowTitle(), "О программе");
    EXPECT_EQ(about.size(), QSize(363, 459));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(text()->lines(), aboutLines);
    EXPECT_EQ(text()->geometry(), QRect(8, 8, 297, 345));
    EXPECT_EQ(part<platform::RotatedLabel>("abcRotLabel1")->text(), "Стальмера 3.0");
    EXPECT_EQ(part("abcRotLabel1")->geometry(), QRect(318, 5, 35, 417));
    EXPECT_EQ(part<QLabel>("abcURLLabel1")->text(), "Интернет-страница автора программы");
    EXPECT_EQ(part("abcURLLabel1")->pos(), QPoint(80, 400));
    EXPECT_EQ(part<QPushButton>("OKButton")->text(), "OK");
    EXPECT_EQ(part("OKButton")->geometry(), QRect(151, 428, 75, 25));
    EXPECT_TRUE(part<QPushButton>("OKButton")->isDefault());
}

TEST_F(AboutBox, TheMenuShowsItModallyAndOKClosesIt)
{
    // N5 first puts the main window on top, so the check below covers the box staying above a
    // window that stays on top.
    action("N5")->trigger();
    showFromMenu([&] {
        // Above the main window, even while that stays on top.
        EXPECT_EQ(about.windowHandle()->transientParent(), form.windowHandle());
        QTest::mouseClick(part<QPushButton>("OKButton"), Qt::LeftButton);
    });
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutBox, EnterClosesItAndEscapeDoesNot)
{
    showFromMenu([&] {
        // Escape leaves the box open, and Return closes it as accepted through the default OK
        // button.
        QTest::keyClick(&about, Qt::Key_Escape);
        EXPECT_TRUE(about.isVisible());
        QTest::keyClick(&about, Qt::Key_Return);
        EXPECT_FALSE(about.isVisible());
    });
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutBox, EachShowingStartsTheTextAtTheBottomEdgeAgain)
{
    showFromMenu([&] {
        // Each showing starts the text block exactly at the widget's bottom edge. The QTRY_VERIFY
        // then waits until it has scrolled at least 3 pixels upward.
        EXPECT_EQ(text()->blockTop(), text()->height());
        EXPECT_TRUE(text()->isActive());
        QTRY_VERIFY(text()->blockTop() < text()->height() - 2);
        about.accept();
    });
    // The scroll position is not reset on closing; it is reset only when the box is shown again.
    EXPECT_LT(text()->blockTop(), text()->height());
    showFromMenu([&] {
        EXPECT_EQ(text()->blockTop(), text()->height());
        about.accept();
    });
}

TEST_F(AboutBox, TheAuthorsLinkOpensTheAuthorsPage)
{
    // The box is shown without a modal loop so the click can reach the link label. The desktop
    // recorder captures the URL instead of opening it.
    about.show();
    QTest::mouseClick(part("abcURLLabel1"), Qt::LeftButton);
    about.hide();
    EXPECT_EQ(testsupport::desktop().opened, QList<QUrl>({QUrl("https://author.example.org/")}));
}

// The program gives its window no box: the menu makes the edition's box on its first use, and the
// same box each time after.
TEST(AboutBoxOfTheProgram, IsMadeOnTheMenusFirstUse)
{
    // Loads the resources, as the fixture does, since this test builds its window without
    // FormFixture.
    startUp();
    metal::TForm5 form(metal::stalmera3());
    form.show();
    // Finds about boxes among all top-level widgets by object name, whether or not they are shown.
    const auto aboutBoxes = [] {
        QList<QWidget *> boxes;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "AboutBox")
                boxes << widget;
        return boxes;
    };
    EXPECT_TRUE(aboutBoxes().isEmpty());
    QList<QWidget *> shown;
    // The box is opened twice so the two showings can be compared.
    for (int time = 0; time < 2; ++time) {
        QTimer::singleShot(0, &form, [&] {
            // The box is found through the active modal widget, since the test holds no pointer to
            // it.
            QWidget *box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            shown << box;
            EXPECT_EQ(box->objectName(), "AboutBox");
            EXPECT_EQ(box->windowTitle(), "О программе");
            EXPECT_EQ(box->findChild<platform::ScrollText *>("BUScrollText1")->lines(), aboutLines);
            EXPECT_EQ(box->windowHandle()->transientParent(), form.windowHandle());
            qobject_cast<QDialog *>(box)->accept();
        });
        QTimer::singleShot(3000, &form, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                box->close(); // never hang on a failure
        });
        form.findChild<QAction *>("N6")->trigger();
    }
    ASSERT_EQ(shown.size(), 2);
    // Both showings used the same box, and only one such box exists afterwards.
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(aboutBoxes().size(), 1);
}

} // namespace
} // namespace frametest
