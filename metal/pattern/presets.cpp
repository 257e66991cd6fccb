/*
 * Builds the shared presets that page builders start from: two clears that differ in their steps
 * and text, a shift of the input's three components, a tab order, and two starting PageDescription
 * values. formulaPage composes the others: it moves the input, takes clearingLists, and adds the
 * grade-only layout, clear step and tab stop only when the page numbers a grade list.
 */
#include "presets.h"

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

Clear clearingLists(const QString &text)
{
    // The four steps run in this order, and one text serves both lists' steps.
    return {{ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Input, ClearStep::Result}, text};
}

Clear clearingToHeaders()
{
    return {{ClearStep::SizeHeader, ClearStep::SubSizeHeader, ClearStep::Input, ClearStep::Result}, SNoSelection};
}

void moveInput(Layout &layout, int left)
{
    // Caption and field share one left edge, and the unit sits 72 further right, so a left of 168
    // puts it at 240. Only the left edges change; tops and sizes stay as the layout had them.
    layout[InputCaption].left = layout[InputEdit].left = left;
    layout[InputUnit].left = left + 72;
}

QList<Role> readingOrder()
{
    return {ModeGroup, SizeCombo, SubSizeCombo, InputEdit, ResultEdit, CalcButton, ClearButton};
}

PageDescription clearFirstPage(const Calculation &calculation, const ModeWords &words)
{
    PageDescription page{.calculation = calculation};
    page.words = words;
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clear = clearingLists(SNotSelected);
    return page;
}

PageDescription formulaPage(const ComponentNumbers &names, const Calculation &calculation, int sizeUnit,
                            const QString &sizeUnitText)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    // A component number of 0 means the page has no grade list; this one flag decides all three
    // grade-only changes below.
    const bool withGrades = names[GradeCombo] != 0;
    // The input stands further right, leaving room for the size's unit.
    moveInput(page.layout, 168);
    if (withGrades) {
        page.layout[ModeGroup] = {24, 8, 305, 81};
        page.layout[GradeCaption] = {24, 96};
        page.layout[GradeCombo] = {24, 112, 185};
    }
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.sizeText = SChoice;
    page.calcCaption = SCalcButtonCaptionPlain;
    page.clearCaption = SClearButtonCaptionPlain;
    page.clear = clearingLists(SChoice);
    if (withGrades)
        page.clear.steps.prepend(ClearStep::GradeText);
    // A sizeUnit of 0 adds no label; otherwise the label is named from the number, so 5 gives
    // "Label5", placed at 128, 176.
    if (sizeUnit)
        page.extras << Extra{Extra::Label, u"Label%1"_s.arg(sizeUnit), sizeUnitText, {128, 176}};
    if (withGrades)
        page.tabOrder.prepend(GradeCombo);
    return page;
}

} // namespace metal
