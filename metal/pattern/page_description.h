#pragma once

#include "page_texts.h"

#include <metal/calculation/calculation.h>

#include <QColor>
#include <QList>
#include <QStringList>
#include <functional>

namespace metal {

class PatternPage;

// The serial numbers of the components' names: RadioGroup<modeGroup>, Label<sizeCaption>,
// ComboBox<sizeCombo>, Edit<inputEdit>, GroupBox<resultBox>, Button<calcButton>, ... A zero is a
// component the page does not have.
struct ComponentNumbers {
    int modeGroup = 0;
    int kindGroup = 0;
    int gradeCaption = 0;
    int gradeCombo = 0;
    int sizeCaption = 0;
    int sizeCombo = 0;
    int subSizeCaption = 0;
    int subSizeCombo = 0;
    int inputCaption = 0;
    int inputEdit = 0;
    int inputUnit = 0;
    int resultBox = 0;
    int resultCaption = 0;
    int resultEdit = 0;
    int resultUnit = 0;
    int calcButton = 0;
    int clearButton = 0;
};

// A place in pixels on the page (the result controls: in the result box). A zero width or height
// is the control's natural one.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The places of the special beam page, on which the other pages are laid out alike.
struct Layout {
    Place modeGroup{24, 16, 305, 105};
    Place kindGroup{};
    Place gradeCaption{};
    Place gradeCombo{};
    Place sizeCaption{24, 144};
    Place sizeCombo{24, 168, 97};
    Place subSizeCaption{};
    Place subSizeCombo{};
    Place inputCaption{152, 144};
    Place inputEdit{152, 168, 65};
    Place inputUnit{224, 176};
    Place resultBox{24, 208, 313, 105};
    Place resultCaption{16, 32};
    Place resultEdit{16, 56, 121};
    Place resultUnit{152, 64};
    Place calcButton{152, 336, 75, 25};
    Place clearButton{240, 336, 75, 25};
};

// What the mode change writes into the four captions; the mass mode's words, from which the
// measure mode swaps them.
struct ModeWords {
    QString measure; // the input caption of the mass mode
    QString measureUnit;
    QString mass;
    QString massUnit;
};

// The words of a page that measures a length, an area or a count (in `pieces`) besides the mass.
ModeWords lengthWords(const UnitWords &units);
ModeWords areaWords(const UnitWords &units);
ModeWords countWords(const UnitWords &units, const QString &pieces);

// Whether the mode change clicks the clear button after writing its captions, or before.
enum class ModeClear { AfterCaptions, BeforeCaptions };
// What the clear resets, in its order: a list's text (the clear text; the grade list's: its design
// text), a list's header item (position 0), the result (its design text), the input ("1").
enum class ClearStep { SizeText, SubSizeText, GradeText, SizeHeader, SubSizeHeader, Result, Input };
// The controls in the keyboard's tab order.
enum class Focus {
    ModeGroup,
    KindGroup,
    GradeCombo,
    SizeCombo,
    SubSizeCombo,
    InputEdit,
    ResultEdit,
    CalcButton,
    ClearButton
};

// The handler of one event of a page. A page's own handler replaces the pattern's and may call the
// pattern's default (pattern::... in pattern_page.h).
using Handler = std::function<void(PatternPage &page)>;

namespace pattern {
void modeGroupClick(PatternPage &page);
void kindGroupClick(PatternPage &page);
void refillSubSizes(PatternPage &page);
void calcButtonClick(PatternPage &page);
void clearButtonClick(PatternPage &page);
} // namespace pattern

// The handlers of the page's events: the pattern's unless the page names its own; an empty one is
// an event the page does not handle.
struct Slots {
    Handler modeGroupClick = pattern::modeGroupClick;
    Handler kindGroupClick = pattern::kindGroupClick;
    Handler sizeComboClick;
    Handler sizeComboChange = pattern::refillSubSizes; // on a page with a second list
    Handler subSizeComboChange;
    Handler inputEditEnter; // the input receiving the focus
    Handler calcButtonClick = pattern::calcButtonClick;
    Handler clearButtonClick = pattern::clearButtonClick;
};

// A further component of a page beyond the pattern's roles: a caption, a note, a check box, a help
// field, a hidden button, a frame around a group of them.
struct Extra {
    enum Kind { Label, Edit, Button, ToolButton, CheckBox, GroupBox, Bevel };
    Kind kind;
    QString name; // its objectName
    QString text;
    Place at;
    QString parent = {}; // the group box holding it (its name); empty: the page
    bool visible = true;
    bool readOnly = false;
    QColor color = {}; // of the text; invalid: the page's
    bool underline = false;
    QString fontFamily = {}; // empty: the page's
    Qt::CursorShape cursor = Qt::ArrowCursor;
    QString statusHint = {}; // shown in the status line while the mouse is over it
    QString toolTip = {};
    Handler onClick = {};
    Handler onEnter = {}; // an edit receiving the focus
};

// A calculator page as data: what it computes, its components, texts and lists, and the ways in
// which it departs from the page pattern. The defaults are the pattern.
struct PageDescription {
    Calculation calculation = {};
    ComponentNumbers names = {};
    Layout layout = {};

    // Captions and the texts the controls start with.
    QString modeGroupCaption = SModeGroupCaption;
    QStringList modeItems = {SMassByLength, SLengthByMass};
    ModeWords words = {};
    ModeWords designWords = {}; // the captions at start where they differ from `words` (empty: as `words`)
    QString kindGroupCaption = {};
    QString gradeCaption = {};
    QString gradeText = {};
    QString sizeCaption = {};
    QString sizeText = SNotSelected;
    QStringList designSizeItems = {}; // the size list's items at start where they differ from its table's
    QString subSizeCaption = {};
    QString subSizeText = SNotSelected;
    QStringList subSizeItems = {SNotSelected}; // the second list's items until a size refills it
    QString resultBoxCaption = SResultBoxCaption;
    QString resultText = {}; // the result's text at start and after a clear
    bool resultReadOnly = false;
    QString calcCaption = SCalcButtonCaption;
    QString clearCaption = SClearButtonCaption;

    ModeClear modeClear = ModeClear::AfterCaptions;
    QList<ClearStep> clearSteps = {ClearStep::SizeText, ClearStep::Result, ClearStep::Input};
    QString clearText = SNoSelection; // what the clear writes into the lists

    Slots on = {};
    // The status line's text while the mouse is over the page, where the page composes it; empty:
    // the kind's text on a page with kinds, else the edition's.
    std::function<QString(const PatternPage &page)> statusText = {};
    QList<Extra> extras = {};
    QList<Focus> tabOrder = {Focus::SizeCombo,   Focus::InputEdit,  Focus::ResultEdit,
                             Focus::ClearButton, Focus::CalcButton, Focus::ModeGroup};
};

} // namespace metal
