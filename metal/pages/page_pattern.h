#pragma once

#include "calc_page.h"
#include "page_texts.h"

#include <QList>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

class QGroupBox;
class QLabel;

namespace platform {
class Button;
class ComboBox;
class Edit;
class RadioGroup;
} // namespace platform

namespace metal {

// A size with its two factors exactly as tabulated: the mass per unit of the measure (kilograms
// per metre, per piece, ...) and the measure per kilogram.
struct Row {
    QStringView item;
    long double mass;
    long double reverse;
};

// A row of a two-level table: a size, one of its second dimensions (thickness, wall) and their
// factors. The rows of one size stand together, in list order.
struct PairRow {
    QStringView size;
    QStringView subSize;
    long double mass;
    long double reverse;
};

// The serial numbers of the components' names: RadioGroup<modeGroup>, Label<sizeCaption>,
// ComboBox<sizeCombo>, Edit<inputEdit>, GroupBox<resultBox>, Button<calcButton>, ...
struct ComponentNumbers {
    int modeGroup = 0;
    int sizeCaption = 0;
    int sizeCombo = 0;
    int subSizeCaption = 0; // 0 on pages with one list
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

void place(QWidget *widget, const Place &at);

// What the mode change writes into the four captions.
struct ModeWords {
    QString measure; // the input caption of the mass mode
    QString measureUnit;
    QString mass;
    QString massUnit;
};

ModeWords lengthWords(const UnitWords &units);

// Whether the mode change clicks the clear button after writing its captions, or before.
enum class ModeClear { AfterCaptions, BeforeCaptions };
// What the clear resets, in its order.
enum class ClearStep { SizeText, SubSizeText, Result, Input };
// The event of the size list that refills the second list.
enum class RefillEvent { OnChange, OnClick };
// The controls in the keyboard's tab order.
enum class Focus { ModeGroup, SizeCombo, SubSizeCombo, InputEdit, ResultEdit, CalcButton, ClearButton };

class PatternPage;

// A calculator page as data: its components, texts, lists and tables, and the ways in which it
// departs from the page pattern. The defaults are the pattern.
struct PageDescription {
    int number = 0;
    ComponentNumbers names;
    Layout layout;

    QString modeGroupCaption = SModeGroupCaption;
    QStringList modeItems = {SMassByLength, SLengthByMass};
    ModeWords words;
    QString startResultUnit; // shown until the first mode change; empty: the mass unit
    QString sizeCaption;
    QString sizeText = SNotSelected; // the size list's text at start
    QString subSizeCaption;
    QString resultBoxCaption = SResultBoxCaption;
    QString calcCaption = SCalcButtonCaption;
    QString clearCaption = SClearButtonCaption;

    // One list of sizes or, on a page with a second list, the rows of the size pairs.
    std::span<const Row> sizes;
    std::span<const PairRow> pairs;

    ModeClear modeClear = ModeClear::AfterCaptions;
    QList<ClearStep> clearSteps = {ClearStep::SizeText, ClearStep::Result, ClearStep::Input};
    QString clearText = SNoSelection;    // what the clear writes into the lists
    QString noChoiceText = SNoSelection; // the result when no valid size is chosen
    int precision = 15;                  // significant digits of the result
    bool resultInDouble = false;         // the product is kept in double precision
    bool sizeHeader = true;              // the size list begins with SNotSelected
    bool subSizeHeader = true;           // a refilled second list begins with SNoSelection
    RefillEvent refillEvent = RefillEvent::OnChange;
    // The page's own handler of the refill event, in place of the pattern's size change.
    void (*sizeComboChange)(PatternPage &page) = nullptr;
    QList<Focus> tabOrder = {Focus::SizeCombo,   Focus::InputEdit,  Focus::ResultEdit,
                             Focus::ClearButton, Focus::CalcButton, Focus::ModeGroup};
};

// A calculator page that follows the page pattern: the mode change writes the captions and
// clears, the clear resets the texts, the calculation multiplies the input by the factor that the
// mode and the chosen size select. Its controls are built on the first showing.
class PatternPage : public CalcPage {
public:
    PatternPage(PageDescription description, const QString &statusText, PageHost &host);

    // The pattern's handlers, on which a page's own handlers build.
    void modeGroupClick();
    void clearButtonClick();
    void calcButtonClick();
    // Refills the second list with the chosen size's second dimensions; its shown text stays
    // and no item is selected. Without a valid size it does nothing.
    void sizeComboChange();

    // The chosen size's index in the table; -1 when the list's position selects none.
    int chosenSize() const;

    platform::ComboBox *sizeCombo() const { return sizeCombo_; }
    platform::ComboBox *subSizeCombo() const { return subSizeCombo_; }
    platform::Edit *resultEdit() const { return resultEdit_; }
    platform::Button *clearButton() const { return clearButton_; }

protected:
    void buildContents() override;
    // The sizes that the list offers and the calculation reads.
    virtual std::span<const Row> sizes() const { return description_.sizes; }
    // The size list's items: the header, when the page has one, and the sizes.
    QStringList sizeItems() const;

private:
    struct Factors {
        long double mass;
        long double reverse;
    };
    std::optional<Factors> chosenFactors() const;
    void writeProduct(long double Factors::*factor);
    QLabel *label(int number, const QString &text, const Place &at, QWidget *parent);
    QList<QWidget *> focusWidgets(Focus focus) const;

    PageDescription description_;
    QList<std::span<const PairRow>> subSizeRows_; // per size, on a page with a second list
    platform::RadioGroup *modeGroup_ = nullptr;
    platform::ComboBox *sizeCombo_ = nullptr;
    platform::ComboBox *subSizeCombo_ = nullptr;
    QLabel *inputCaption_ = nullptr;
    platform::Edit *inputEdit_ = nullptr;
    QLabel *inputUnit_ = nullptr;
    QGroupBox *resultBox_ = nullptr;
    QLabel *resultCaption_ = nullptr;
    platform::Edit *resultEdit_ = nullptr;
    QLabel *resultUnit_ = nullptr;
    platform::Button *calcButton_ = nullptr;
    platform::Button *clearButton_ = nullptr;
};

} // namespace metal
