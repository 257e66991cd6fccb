#pragma once

#include "calc_page.h"
#include "page_description.h"
#include "page_entry.h"

#include <optional>

class QGroupBox;
class QLabel;

namespace platform {
class Button;
class ComboBox;
class Edit;
class RadioGroup;
} // namespace platform

namespace metal {

// The pattern's controls of a built page by their types, for the handlers; a role the page does not
// have is null. Not a PerRole: each role's control has a type of its own, and the captions that
// nothing rewrites are not kept.
struct PageControls {
    platform::RadioGroup *modeGroup = nullptr;
    platform::RadioGroup *kindGroup = nullptr;
    platform::ComboBox *gradeCombo = nullptr;
    platform::ComboBox *sizeCombo = nullptr;
    platform::ComboBox *subSizeCombo = nullptr;
    QLabel *inputCaption = nullptr;
    platform::Edit *inputEdit = nullptr;
    QLabel *inputUnit = nullptr;
    QGroupBox *resultBox = nullptr;
    QLabel *resultCaption = nullptr;
    platform::Edit *resultEdit = nullptr;
    QLabel *resultUnit = nullptr;
    platform::Button *calcButton = nullptr;
    platform::Button *clearButton = nullptr;
};

// A calculator page built from its description on its first showing. Its events run the handlers
// of the description's slots: the pattern's, or the page's own.
class PatternPage : public CalcPage {
public:
    PatternPage(const PageEntry &entry, const UnitWords &units, PageHost &host, QWidget *parent = nullptr);

    QString statusText() const override;
    PageBuilder builder() const { return build_; }

    // Described on the first request.
    const PageDescription &description() const;
    const Calculation &calculation() const { return description().calculation; }
    // The controls, once built.
    const PageControls &controls() const { return controls_; }
    // The positions the calculation reads.
    Choice choice() const;
    // A further component of the page, by its name.
    template <typename T = QWidget>
    T *component(const QString &name) const
    {
        T *found = findChild<T *>(name);
        Q_ASSERT_X(found, "PatternPage::component", qPrintable(name));
        return found;
    }

protected:
    void buildContents() override;

private:
    // The name of a role's component: its kind ("Label", "ComboBox", ...) and its number.
    QString name(const QString &kind, Role role) const;
    // A role's caption where the page has one, or null.
    QLabel *label(Role role, const QString &text, QWidget *parent);
    // Puts a role's control, built, into its place.
    void placeControl(Role role, QWidget *control);
    void buildExtras();
    void bindEvents();
    void setTabOrder();
    QList<QWidget *> focusWidgets(Role role) const;

    PageBuilder build_;
    UnitWords units_;
    mutable std::optional<PageDescription> description_;
    PageControls controls_;
    PerRole<QWidget *> widgets_; // the controls by role, for the tab order
};

// Creates the page cheaply, in `parent`: its description, controls and tables are built on its first
// showing.
PatternPage *createPage(const PageEntry &entry, const UnitWords &units, PageHost &host, QWidget *parent = nullptr);

// The pattern's handlers and the steps they are made of, on which a page's own handlers build.
namespace pattern {
// Writes the four captions for the chosen mode.
void writeModeCaptions(PatternPage &page);
// Runs the clear button's handler, as a click in code.
void clickClear(PatternPage &page);
void emptyResult(PatternPage &page);
// Puts the default input back, then empties the result: the reset of a page whose list change
// starts a new calculation.
void resetInput(PatternPage &page);
void writeCaption(QLabel *label, const QString &text);
// Writes "Не выбрано" into the second list, then refills it as refillSubSizes does.
void refillSubSizesNotSelected(PatternPage &page);
// Refills the second list as refillSubSizes does, but the size list's header item leaves the second
// list its header item alone.
void refillSubSizesOrHeader(PatternPage &page);

// How the second list returns to its header item: selected, or by the header's text alone where
// the list may have been emptied.
enum class HeaderBy { Position, Text };
// What the pages whose calculation stops at the size list's header item write there: the second
// list back at its header item and the no-choice text in the result. Returns whether the size list
// stands at its header item; elsewhere it writes nothing.
bool answerSizeHeader(PatternPage &page, HeaderBy subSizeHeader = HeaderBy::Position);
// The calculation of a page that warns at the size list's header item: that answer and the warning
// box there, the pattern's calculation elsewhere.
void warnAtSizeHeader(PatternPage &page);
} // namespace pattern

} // namespace metal
