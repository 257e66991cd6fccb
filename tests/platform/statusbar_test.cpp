/*
 * Checks StatusBar panels and hints. Panels are named labels with the widths and alignment given
 * to addPanel, and showHintsOf makes the first panel show the status tip of the widget under the
 * mouse or of the highlighted menu action. A hint is written only when it changes: entering a
 * widget with a tip writes the tip, moving to one without writes an empty text, and moves that
 * keep the same hint leave other text in the panel alone.
 */
#include "support/recorders.h"

#include <platform/statusbar.h>

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Moves the mouse through the window, as the pointer does, so that widgets see it come and go.
void moveMouse(QWidget *widget, QPoint at)
{
    // The event is sent to the top-level window in its coordinates, so Qt works out which widget
    // the pointer enters.
    QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), at));
}

struct HintFixture : testing::Test {
    HintFixture()
    {
        auto *status = new StatusBar("StatusBar1");
        info = status->addPanel("InfoPanel", 451);
        clock = status->addPanel("ClockPanel", 140, Qt::AlignHCenter);
        info->setText("Здравствуйте");
        window.setStatusBar(status);
        status->showHintsOf(&window);

        auto *client = new QWidget;
        client->setFixedSize(400, 200);
        hinted = new QPushButton("Расчет площади", client);
        hinted->setGeometry(10, 10, 120, 25);
        hinted->setStatusTip("Расчет площади");
        plain = new QPushButton("Очистить", client);
        plain->setGeometry(10, 100, 120, 25);
        window.setCentralWidget(client);

        menu = window.menuBar()->addMenu("Действия");
        first = menu->addAction("Ярлык на рабочий стол");
        first->setStatusTip("Установка иконки программы на рабочий стол");
        second = menu->addAction("Без подсказки");
        window.show();
        // Mouse events reach the widgets only once the window is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QMainWindow window;
    QLabel *info, *clock;
    QPushButton *hinted, *plain;
    QMenu *menu;
    QAction *first, *second;
};

TEST_F(HintFixture, PanelsHaveTheirNamesAndWidths)
{
    EXPECT_EQ(window.findChild<QLabel *>("InfoPanel"), info);
    EXPECT_EQ(info->width(), 451);
    EXPECT_EQ(clock->width(), 140);
    EXPECT_TRUE(clock->alignment() & Qt::AlignHCenter);
}

TEST_F(HintFixture, AControlsHintIsWrittenWhenItComesAndTheEmptyTextWhenItGoes)
{
    moveMouse(plain, QPoint(5, 5));
    // Starting over a widget without a tip changes no hint, so the greeting stays.
    EXPECT_EQ(info->text(), "Здравствуйте");
    moveMouse(hinted, QPoint(5, 5));
    EXPECT_EQ(info->text(), "Расчет площади");
    // Another writer's text stays while the hint does not change.
    info->setText("Текущий расчет: Жесть");
    moveMouse(hinted, QPoint(8, 6));
    EXPECT_EQ(info->text(), "Текущий расчет: Жесть");
    moveMouse(plain, QPoint(5, 5));
    // Leaving the hinted button for plain changes the hint to empty, which overwrites the text.
    EXPECT_EQ(info->text(), "");
    info->setText("Текущий расчет: Жесть");
    moveMouse(plain, QPoint(9, 9));
    // Moving within plain keeps the empty hint, so the text written meanwhile stays.
    EXPECT_EQ(info->text(), "Текущий расчет: Жесть");
}

TEST_F(HintFixture, TheHighlightedMenuItemsHintIsShownUntilTheMenuCloses)
{
    QTest::mouseClick(window.menuBar(), Qt::LeftButton, {},
                      window.menuBar()->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    menu->setActiveAction(first);
    EXPECT_EQ(info->text(), "Установка иконки программы на рабочий стол");
    menu->setActiveAction(second);
    // An action without a tip writes the empty text.
    EXPECT_EQ(info->text(), "");
    menu->setActiveAction(first);
    menu->hide();
    // Closing the menu clears the panel.
    EXPECT_EQ(info->text(), "");
}

} // namespace
