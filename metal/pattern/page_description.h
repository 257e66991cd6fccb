#pragma once

#include "page_texts.h"

#include <metal/calculation/calculation.h>

#include <QColor>
#include <QList>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

namespace metal {

class PatternPage;

// The roles of the pattern's components, the one list of them: a page's component numbers, its
// places and its tab order name them. Components beyond these roles are a page's extras.
enum class Role {
    ModeGroup,
    KindGroup,
    GradeCaption,
    GradeCombo,
    SizeCaption,
    SizeCombo,
    SubSizeCaption,
    SubSizeCombo,
    InputCaption,
    InputEdit,
    InputUnit,
    ResultBox,
    ResultCaption,
    ResultEdit,
    ResultUnit,
    CalcButton,
    ClearButton,
};
inline constexpr std::size_t RoleCount = std::size_t(Role::ClearButton) + 1;

// A value for each role, given as (role, value) pairs; a role not given has T's default.
template <typename T>
class PerRole {
public:
    PerRole(std::initializer_list<std::pair<Role, T>> values = {})
    {
        for (const auto &[role, value] : values)
            (*this)[role] = value;
    }
    T &operator[](Role role) { return values_[std::size_t(role)]; }
    const T &operator[](Role role) const { return values_[std::size_t(role)]; }

private:
    std::array<T, RoleCount> values_{};
};

// The serial numbers of the components' names: RadioGroup<ModeGroup>, Label<SizeCaption>,
// ComboBox<SizeCombo>, Edit<InputEdit>, GroupBox<ResultBox>, Button<CalcButton>, ... A zero is a
// component the page does not have.
using ComponentNumbers = PerRole<int>;

// A place in pixels on the page (the result controls: in the result box). A zero width or height
// is the control's natural one.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The places of the components: the special beam page's, on which the other pages are laid out
// alike, but for those a page gives.
struct Layout : PerRole<Place> {
    Layout(std::initializer_list<std::pair<Role, Place>> places = {});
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
// What the clear resets, in its order: a list's text (the clear's list text; the grade list's: its
// design text), a list's header item (position 0), the result (its design text), the input ("1").
// A step of the second list does nothing on a page without one.
enum class ClearStep { SizeText, SubSizeText, GradeText, SizeHeader, SubSizeHeader, Result, Input };
// The clear's steps and the text it writes into the lists.
struct Clear {
    QList<ClearStep> steps;
    QString listText;
};

// The handler of one event of a page. A page's own handler replaces the pattern's and may call the
// pattern's default (below) and the steps it is made of (in pattern_page.h).
using Handler = std::function<void(PatternPage &page)>;

namespace pattern {
void modeGroupClick(PatternPage &page);
void kindGroupClick(PatternPage &page);
void refillSubSizes(PatternPage &page);
void calcButtonClick(PatternPage &page);
void clearButtonClick(PatternPage &page);
} // namespace pattern

// The handlers of the page's events: the pattern's unless the page names its own; an empty one is
// an event the page does not handle. They are named by role and event rather than kept per role, as
// each kind of control raises events of its own and most roles raise none.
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
    Clear clear = {{ClearStep::SizeText, ClearStep::Result, ClearStep::Input}, SNoSelection};

    Slots on = {};
    // The status line's text while the mouse is over the page, where the page composes it; empty:
    // the kind's text on a page with kinds, else the edition's.
    std::function<QString(const PatternPage &page)> statusText = {};
    QList<Extra> extras = {};
    // The controls in the keyboard's tab order.
    QList<Role> tabOrder = {Role::SizeCombo,   Role::InputEdit,  Role::ResultEdit,
                            Role::ClearButton, Role::CalcButton, Role::ModeGroup};
};

} // namespace metal
