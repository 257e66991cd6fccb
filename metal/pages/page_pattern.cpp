/*
 * Builds a calculator page from a PageDescription. buildContents creates the mode group, size
 * lists, input, result box and buttons, names each from a kind and a number, places them, and
 * binds the handlers and tab order. The page either keeps one size table or groups size and
 * sub-size pairs into one run per size, and chosenSize and chosenFactors map list positions back
 * onto those tables. The calculate button multiplies the parsed input by the choice's mass or
 * reverse factor.
 */
#include "page_pattern.h"

#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/numbers.h>
#include <platform/radiogroup.h>

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace metal {

namespace {

// Joins kind and number, so ComboBox with 35 gives ComboBox35.
QString componentName(const char *kind, int number) { return QString::fromLatin1(kind) + QString::number(number); }

// Captions size themselves to their text, so that a longer one written later is not cut.
void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

} // namespace

void place(QWidget *widget, const Place &at)
{
    // A zero width or height in the place falls back to the widget's own preferred size.
    const QSize natural = widget->sizeHint();
    widget->setGeometry(at.left, at.top, at.width ? at.width : natural.width(),
                        at.height ? at.height : natural.height());
}

ModeWords lengthWords(const UnitWords &units) { return {SLengthCaption, units.metres, SMassCaption, units.kilograms}; }

// The base is built before description_, so reading description.number there comes before the
// description is moved from.
PatternPage::PatternPage(PageDescription description, const QString &statusText, PageHost &host)
    : CalcPage(description.number, statusText, host), description_(std::move(description))
{}

QLabel *PatternPage::label(int number, const QString &text, const Place &at, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(componentName("Label", number));
    setCaption(label, text);
    label->move(at.left, at.top);
    return label;
}

QStringList PatternPage::sizeItems() const
{
    QStringList items;
    if (description_.sizeHeader)
        items << SNotSelected;
    if (description_.pairs.empty()) {
        for (const Row &row : sizes())
            items << row.item.toString();
    } else {
        // For paired tables each run of rows contributes the size of its first row, one item per
        // run.
        for (const auto &rows : subSizeRows_)
            items << rows.front().size.toString();
    }
    return items;
}

void PatternPage::buildContents()
{
    const PageDescription &d = description_;
    const ComponentNumbers &n = d.names;
    const Layout &at = d.layout;

    // Consecutive rows with the same size form one run, so sizes 4, 4, 5 give runs of two and one,
    // and a size that reappears after a different one starts a new run. This must come before
    // sizeItems below, which reads the runs.
    for (auto rest = d.pairs; !rest.empty();) {
        size_t count = 1;
        while (count < rest.size() && rest[count].size == rest.front().size)
            ++count;
        subSizeRows_ << rest.first(count);
        rest = rest.subspan(count);
    }

    modeGroup_ =
        new platform::RadioGroup(componentName("RadioGroup", n.modeGroup), d.modeGroupCaption, d.modeItems, 0, this);
    place(modeGroup_, at.modeGroup);

    label(n.sizeCaption, d.sizeCaption, at.sizeCaption, this);
    sizeCombo_ = new platform::ComboBox(componentName("ComboBox", n.sizeCombo), this);
    sizeCombo_->setItems(sizeItems());
    sizeCombo_->setText(d.sizeText);
    place(sizeCombo_, at.sizeCombo);

    // The sub-size list exists only when its component number is non-zero, and it starts with the
    // single SNotSelected item.
    if (n.subSizeCombo) {
        label(n.subSizeCaption, d.subSizeCaption, at.subSizeCaption, this);
        subSizeCombo_ = new platform::ComboBox(componentName("ComboBox", n.subSizeCombo), this);
        subSizeCombo_->setItems({SNotSelected});
        subSizeCombo_->setText(SNotSelected);
        place(subSizeCombo_, at.subSizeCombo);
    }

    inputCaption_ = label(n.inputCaption, d.words.measure, at.inputCaption, this);
    inputEdit_ = new platform::Edit(componentName("Edit", n.inputEdit), SDefaultInput, this);
    place(inputEdit_, at.inputEdit);
    inputUnit_ = label(n.inputUnit, d.words.measureUnit, at.inputUnit, this);

    resultBox_ = new QGroupBox(d.resultBoxCaption, this);
    resultBox_->setObjectName(componentName("GroupBox", n.resultBox));
    place(resultBox_, at.resultBox);
    resultCaption_ = label(n.resultCaption, d.words.mass, at.resultCaption, resultBox_);
    resultEdit_ = new platform::Edit(componentName("Edit", n.resultEdit), QString(), resultBox_);
    place(resultEdit_, at.resultEdit);
    resultUnit_ = label(n.resultUnit, d.startResultUnit.isEmpty() ? d.words.massUnit : d.startResultUnit, at.resultUnit,
                        resultBox_);

    calcButton_ = new platform::Button(componentName("Button", n.calcButton), d.calcCaption, this);
    place(calcButton_, at.calcButton);
    clearButton_ = new platform::Button(componentName("Button", n.clearButton), d.clearCaption, this);
    place(clearButton_, at.clearButton);

    modeGroup_->onClick.bind([this] { modeGroupClick(); });
    clearButton_->onClick.bind([this] { clearButtonClick(); });
    calcButton_->onClick.bind([this] { calcButtonClick(); });
    if (subSizeCombo_) {
        // The refill is bound only when there is a sub-size list. The description chooses the
        // click or the change event and may replace the refill with its own handler.
        platform::Event &refill = d.refillEvent == RefillEvent::OnClick ? sizeCombo_->onClick : sizeCombo_->onChange;
        if (d.sizeComboChange)
            refill.bind([this] { description_.sizeComboChange(*this); });
        else
            refill.bind([this] { sizeComboChange(); });
    }

    QWidget *previous = nullptr;
    for (Focus focus : d.tabOrder) {
        for (QWidget *widget : focusWidgets(focus)) {
            if (previous)
                setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

QList<QWidget *> PatternPage::focusWidgets(Focus focus) const
{
    switch (focus) {
        // The mode group contributes each of its radio buttons, so tab visits every mode.
        case Focus::ModeGroup: {
            QList<QWidget *> buttons;
            for (int i = 0; i < modeGroup_->count(); ++i)
                buttons << modeGroup_->button(i);
            return buttons;
        }
        case Focus::SizeCombo: return {sizeCombo_};
        case Focus::SubSizeCombo: return subSizeCombo_ ? QList<QWidget *>{subSizeCombo_} : QList<QWidget *>{};
        case Focus::InputEdit: return {inputEdit_};
        case Focus::ResultEdit: return {resultEdit_};
        case Focus::CalcButton: return {calcButton_};
        case Focus::ClearButton: return {clearButton_};
    }
    return {};
}

void PatternPage::modeGroupClick()
{
    const PageDescription &d = description_;
    // With BeforeCaptions the clear runs first, with AfterCaptions last, and otherwise not at all.
    if (d.modeClear == ModeClear::BeforeCaptions)
        clearButton_->clickInCode();
    // Mode 0 reads the measure and yields mass, and mode 1 does the reverse: in mode 1 the input
    // caption becomes the mass word with the mass unit.
    const int mode = modeGroup_->itemIndex();
    setCaption(inputCaption_, mode == 0 ? d.words.measure : d.words.mass);
    setCaption(inputUnit_, mode == 1 ? d.words.massUnit : d.words.measureUnit);
    setCaption(resultCaption_, mode == 0 ? d.words.mass : d.words.measure);
    setCaption(resultUnit_, mode == 1 ? d.words.measureUnit : d.words.massUnit);
    if (d.modeClear == ModeClear::AfterCaptions)
        clearButton_->clickInCode();
}

// Sets texts only: the lists keep their items and their selected positions, so a calculation
// after the clear still uses the sizes chosen before.
void PatternPage::clearButtonClick()
{
    for (ClearStep step : description_.clearSteps) {
        switch (step) {
            case ClearStep::SizeText: sizeCombo_->setText(description_.clearText); break;
            case ClearStep::SubSizeText: subSizeCombo_->setText(description_.clearText); break;
            case ClearStep::Result: resultEdit_->clear(); break;
            case ClearStep::Input: inputEdit_->setText(SDefaultInput); break;
        }
    }
}

void PatternPage::calcButtonClick()
{
    // Two tests of the mode, one per table.
    if (modeGroup_->itemIndex() == 0)
        writeProduct(&Factors::mass);
    // A mode index other than 0 or 1 writes nothing, and writeProduct does not change the mode, so
    // at most one branch runs.
    if (modeGroup_->itemIndex() == 1)
        writeProduct(&Factors::reverse);
}

void PatternPage::writeProduct(long double Factors::*factor)
{
    const std::optional<Factors> factors = chosenFactors();
    if (!factors) {
        // Without a valid choice the result shows the description's no-choice text.
        resultEdit_->setText(description_.noChoiceText);
        return;
    }
    // The input is read only for a valid choice: without one, a bad text does not matter.
    long double product = platform::fp::mul(platform::parseInput(inputEdit_->text()), (*factors).*factor);
    // With resultInDouble the product is brought to double precision before formatting; for
    // example, input 2 with factor 0.5 gives 1.
    if (description_.resultInDouble)
        product = platform::fp::toDouble(product);
    resultEdit_->setText(platform::formatGeneral(product, description_.precision));
}

int PatternPage::chosenSize() const
{
    // The header item is not a size: with sizeHeader, list position 3 is size 2 and position 0,
    // the header, becomes -1.
    const int index = sizeCombo_->itemIndex() - (description_.sizeHeader ? 1 : 0);
    const int count = description_.pairs.empty() ? int(sizes().size()) : int(subSizeRows_.size());
    // Any position outside the table's range comes out as -1, which callers treat as no choice.
    return index >= 0 && index < count ? index : -1;
}

std::optional<PatternPage::Factors> PatternPage::chosenFactors() const
{
    const int size = chosenSize();
    if (size < 0)
        return std::nullopt;
    if (description_.pairs.empty())
        return Factors{sizes()[size].mass, sizes()[size].reverse};
    const std::span<const PairRow> rows = subSizeRows_[size];
    // The sub-size position is shifted by its own header in the same way and checked against this
    // size's run only.
    const int index = subSizeCombo_->itemIndex() - (description_.subSizeHeader ? 1 : 0);
    if (index < 0 || index >= int(rows.size()))
        return std::nullopt;
    return Factors{rows[index].mass, rows[index].reverse};
}

void PatternPage::sizeComboChange()
{
    const int size = chosenSize();
    if (size < 0)
        return;
    QStringList items;
    // The rebuilt list starts with SNoSelection when the description has a sub-size header,
    // matching the header position that chosenFactors subtracts.
    if (description_.subSizeHeader)
        items << SNoSelection;
    for (const PairRow &row : subSizeRows_[size])
        items << row.subSize.toString();
    subSizeCombo_->setItems(items);
}

} // namespace metal
