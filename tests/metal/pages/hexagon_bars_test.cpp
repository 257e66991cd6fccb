/*
 * Checks the hexagon page 7: its start texts and control geometry, its clear on a mode change, and
 * its tab order. Each test builds its own PageDriver for page 7 and reads controls by name.
 */
#include "page_checks.h"

#include <QGroupBox>

// The hexagon page abcPage7: a one-list page whose size caption takes two lines and whose clear
// writes "Нет выбора" into the list.

using namespace expected;

namespace {

TEST(HexagonBarPage, StartsAsDesignedInItsPlaces)
{
    PageDriver p(7);
    auto *mode = p.find<platform::RadioGroup>("RadioGroup8");
    EXPECT_EQ(mode->title(), Calculate);
    EXPECT_EQ(mode->button(0)->text(), MassByLength);
    EXPECT_EQ(mode->button(1)->text(), LengthByMass);
    EXPECT_EQ(p.text("Label32"), "Диаметр вписанной ");
    EXPECT_EQ(p.text("Label51"), "окружности, мм.");
    EXPECT_EQ(p.text("Label33"), LengthCaption);
    EXPECT_EQ(p.text("Label34"), MetresUnit);
    EXPECT_EQ(p.text("Label35"), MassCaption);
    EXPECT_EQ(p.text("Label36"), KilogramsUnit);
    EXPECT_EQ(p.text("ComboBox7"), NotSelected);
    // 42 entries including the header text at item 0. No item is chosen at start.
    EXPECT_EQ(p.combo("ComboBox7")->count(), 42);
    EXPECT_EQ(p.combo("ComboBox7")->itemText(0), NotSelected);
    EXPECT_EQ(p.combo("ComboBox7")->itemIndex(), -1);
    EXPECT_EQ(p.text("Edit13"), "1");
    EXPECT_EQ(p.text("Edit14"), "");
    EXPECT_EQ(p.find<QGroupBox>("GroupBox7")->title(), ResultBoxCaptionWithoutColon);
    EXPECT_EQ(p.find<QPushButton>("Button14")->text(), ClearButton);
    EXPECT_EQ(p.find<QPushButton>("Button15")->text(), CalcButton);

    // Geometry is checked to the pixel: mode group, the two-line caption, list, input and result
    // box, then the buttons, calc to the left of clear.
    EXPECT_EQ(mode->geometry(), QRect(24, 16, 297, 105));
    EXPECT_EQ(p.find("Label32")->pos(), QPoint(24, 128));
    EXPECT_EQ(p.find("Label51")->pos(), QPoint(32, 144));
    EXPECT_EQ(p.find("ComboBox7")->geometry().topLeft(), QPoint(32, 160));
    EXPECT_EQ(p.find("Edit13")->geometry().topLeft(), QPoint(160, 160));
    EXPECT_EQ(p.find("GroupBox7")->geometry(), QRect(24, 200, 305, 105));
    EXPECT_EQ(p.find("Edit14")->parentWidget(), p.find("GroupBox7"));
    EXPECT_EQ(p.find("Button14")->geometry(), QRect(256, 328, 75, 25));
    EXPECT_EQ(p.find("Button15")->geometry(), QRect(168, 328, 75, 25));
}

// The clear writes the list's text only: the size chosen before still counts.
TEST(HexagonBarPage, ModeChangeClearsButKeepsTheSize)
{
    PageDriver p(7);
    p.pick("ComboBox7", 1);
    // Switching to mode 1 writes NoSelection into the list but keeps index 1.
    p.choose("RadioGroup8", 1);
    EXPECT_EQ(p.text("ComboBox7"), NoSelection);
    EXPECT_EQ(p.text("Edit13"), "1");
    EXPECT_EQ(p.text("Edit14"), "");
    // With mass 1, Edit14 shows the length for item 1. A number here, rather than the no-choice
    // text, shows that the kept index is still used.
    p.click("Button15");
    EXPECT_EQ(p.text("Edit14"), "2,29885");
}

TEST(HexagonBarPage, TabOrder)
{
    PageDriver p(7);
    // The order runs from the last radio button through list, input, result, then Button14 (clear)
    // before Button15 (calculate), even though calculate sits further left.
    EXPECT_EQ(nextTabStop(p.find<platform::RadioGroup>("RadioGroup8")->button(1)), p.find("ComboBox7"));
    EXPECT_EQ(nextTabStop(p.find("ComboBox7")), p.find("Edit13"));
    EXPECT_EQ(nextTabStop(p.find("Edit13")), p.find("Edit14"));
    EXPECT_EQ(nextTabStop(p.find("Edit14")), p.find("Button14"));
    EXPECT_EQ(nextTabStop(p.find("Button14")), p.find("Button15"));
}

} // namespace
