#include "page_checks.h"

#include <QGroupBox>

// The round bar page abcPage24: lengths in running metres of bar; no size change handler.

using namespace expected;

namespace {

TEST(RoundBarPage, StartsAsDesignedInItsPlaces)
{
    PageDriver p(24);
    auto *mode = p.find<platform::RadioGroup>("RadioGroup24");
    EXPECT_EQ(mode->title(), CalculateMisspelt);
    EXPECT_EQ(p.text("Label124"), "Диаметр D, мм");
    EXPECT_EQ(p.text("Label129"), LengthCaption);
    EXPECT_EQ(p.text("Label126"), RoundMetreUnit);
    EXPECT_EQ(p.text("Label127"), MassCaption);
    EXPECT_EQ(p.text("Label128"), KilogramsPluralUnit);
    EXPECT_EQ(p.combo("ComboBox30")->count(), 101);
    EXPECT_EQ(p.combo("ComboBox30")->itemText(1), "5 ");
    EXPECT_EQ(p.combo("ComboBox30")->itemText(67), "85");
    EXPECT_EQ(p.text("ComboBox30"), NotSelected);
    EXPECT_EQ(p.find<QGroupBox>("GroupBox23")->title(), ResultBoxCaption);
    EXPECT_EQ(p.find<QPushButton>("Button47")->text(), CalcButton);
    EXPECT_EQ(p.find<QPushButton>("Button48")->text(), ClearButton);

    EXPECT_EQ(mode->geometry(), QRect(16, 16, 329, 105));
    EXPECT_EQ(p.find("ComboBox30")->geometry().topLeft(), QPoint(56, 160));
    EXPECT_EQ(p.find("Edit45")->geometry().topLeft(), QPoint(176, 160));
    EXPECT_EQ(p.find("Label126")->pos(), QPoint(256, 165)); // on the field's text line
    EXPECT_EQ(p.find("GroupBox23")->geometry(), QRect(16, 208, 329, 113));
    EXPECT_EQ(p.find("Button47")->geometry(), QRect(176, 336, 75, 25));
    EXPECT_EQ(p.find("Button48")->geometry(), QRect(264, 336, 75, 25));
    // The tab order begins at the list.
    EXPECT_EQ(nextTabStop(p.find("ComboBox30")), p.find<platform::RadioGroup>("RadioGroup24")->button(0));
}

// "килограммы" shows until the first mode change and does not return.
TEST(RoundBarPage, ModeCaptionsKeepTheRoundMetreUnit)
{
    PageDriver p(24);
    p.choose("RadioGroup24", 1);
    EXPECT_EQ(p.text("Label126"), KilogramsUnit);
    EXPECT_EQ(p.text("Label128"), RoundMetreUnit);
    p.choose("RadioGroup24", 0);
    EXPECT_EQ(p.text("Label126"), RoundMetreUnit);
    EXPECT_EQ(p.text("Label128"), KilogramsUnit);
}

TEST(RoundBarPage, AnotherDiameterChangesNothingButTheList)
{
    PageDriver p(24);
    EXPECT_EQ(calculate(p, controlsOf(24), 57, "2"), "48,94");
    p.pick("ComboBox30", 3);
    EXPECT_EQ(p.text("Edit45"), "2");
    EXPECT_EQ(p.text("Edit46"), "48,94");
    // The clear keeps the position: the next calculation uses the new diameter.
    p.click("Button48");
    EXPECT_EQ(p.text("ComboBox30"), NotSelected);
    p.click("Button47");
    EXPECT_EQ(p.text("Edit46"), "0,222");
}

} // namespace
