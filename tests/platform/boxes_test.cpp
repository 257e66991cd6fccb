#include "support/recorders.h"

#include <platform/boxes.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

// The real boxes that ask, answered by a timer while they wait: only their Yes button is a Yes.

namespace {

struct RealBoxes : testing::Test {
    RealBoxes() { platform::setMessageBoxes(nullptr); }

    // Shows the box that asks for Yes or, with `question`, the box that asks Yes or No and, once it
    // is up, acts on it; returns the box's answer.
    bool answer(const std::function<void(QMessageBox *)> &act, bool question = false)
    {
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = {box->windowTitle(), box->text(), box->icon()};
            for (QAbstractButton *button : box->buttons()) {
                if (button->isVisible())
                    visibleButtons << button->text();
            }
            act(box);
        });
        if (question)
            return platform::messageBoxes().askYesNo("Kladomer", "Закрыть программу?");
        return platform::messageBoxes().showErrorYes("Error", "У Вас не сделан выбор!");
    }

    struct {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    } shown;
    QStringList visibleButtons;
};

TEST_F(RealBoxes, YesIsTheOnlyButtonAndAnswersYes)
{
    EXPECT_TRUE(answer([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }));
    EXPECT_EQ(shown.caption, "Error");
    EXPECT_EQ(shown.text, "У Вас не сделан выбор!");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(visibleButtons, QStringList({"&Yes"}));
}

TEST_F(RealBoxes, ClosingTheWindowOrEscapeIsNoYes)
{
    EXPECT_FALSE(answer([](QMessageBox *box) { box->close(); }));
    EXPECT_FALSE(answer([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }));
}

TEST_F(RealBoxes, AQuestionHasYesAndNoInRussianAndYesAnswersYes)
{
    EXPECT_TRUE(answer([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }, true));
    EXPECT_EQ(shown.caption, "Kladomer");
    EXPECT_EQ(shown.text, "Закрыть программу?");
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_EQ(visibleButtons, QStringList({"&Да", "&Нет"}));
}

// No is the default button: Enter, Escape and the window's close button all answer No.
TEST_F(RealBoxes, AQuestionIsAnsweredNoUnlessYesIsChosen)
{
    EXPECT_FALSE(answer([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }, true));
    EXPECT_FALSE(answer([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); }, true));
    EXPECT_FALSE(answer([](QMessageBox *box) { box->close(); }, true));
}

} // namespace
