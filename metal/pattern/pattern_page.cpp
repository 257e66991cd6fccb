#include "pattern_page.h"

#include <platform/button.h>
#include <platform/clicklabel.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/radiogroup.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace metal {

namespace {

QString componentName(const char *kind, int number) { return QString::fromLatin1(kind) + QString::number(number); }

QString orDefault(const QString &text, const QString &fallback) { return text.isEmpty() ? fallback : text; }

void place(QWidget *widget, const Place &at)
{
    const QSize natural = widget->sizeHint();
    widget->setGeometry(at.left, at.top, at.width ? at.width : natural.width(),
                        at.height ? at.height : natural.height());
}

void bind(platform::Event &event, PatternPage *page, const Handler &handler)
{
    if (handler)
        event.bind([page, handler] { handler(*page); });
}

} // namespace

ModeWords lengthWords(const UnitWords &units) { return {SLengthCaption, units.metres, SMassCaption, units.kilograms}; }

ModeWords areaWords(const UnitWords &units)
{
    return {SAreaCaption, units.squareMetres, SMassCaption, units.kilograms};
}

ModeWords countWords(const UnitWords &units, const QString &pieces)
{
    return {SCountCaption, pieces, SMassCaption, units.kilograms};
}

PatternPage *createPage(const PageEntry &entry, const UnitWords &units, PageHost &host, QWidget *parent)
{
    return new PatternPage(entry, units, host, parent);
}

PatternPage::PatternPage(const PageEntry &entry, const UnitWords &units, PageHost &host, QWidget *parent)
    : CalcPage(entry.number, entry.statusText, host, parent), build_(entry.build), units_(units)
{}

const PageDescription &PatternPage::description() const
{
    if (!description_)
        description_ = build_(units_);
    return *description_;
}

QString PatternPage::statusText() const
{
    if (description().statusText)
        return description().statusText(*this);
    if (const auto *kinds = std::get_if<std::span<const Kind>>(&calculation().table))
        return (*kinds)[choice().kind].statusText.toString();
    return CalcPage::statusText();
}

Choice PatternPage::choice() const
{
    const PageControls &c = controls_;
    const int kind = c.kindGroup ? c.kindGroup->itemIndex() : 0;
    return {.mode = c.modeGroup ? c.modeGroup->itemIndex() : 0,
            .kind = kind >= 0 ? kind : 0,
            .size = c.sizeCombo ? c.sizeCombo->itemIndex() : -1,
            .subSize = c.subSizeCombo ? c.subSizeCombo->itemIndex() : -1,
            .grade = c.gradeCombo ? c.gradeCombo->itemIndex() : -1};
}

QLabel *PatternPage::label(int number, const QString &text, const Place &at, QWidget *parent)
{
    if (!number)
        return nullptr;
    auto *label = new QLabel(parent);
    label->setObjectName(componentName("Label", number));
    pattern::writeCaption(label, text);
    label->move(at.left, at.top);
    return label;
}

void PatternPage::buildContents()
{
    const PageDescription &d = description();
    const ComponentNumbers &n = d.names;
    const Layout &at = d.layout;
    PageControls &c = controls_;

    if (n.kindGroup) {
        QStringList items;
        for (const Kind &kind : std::get<std::span<const Kind>>(d.calculation.table))
            items << kind.item.toString();
        c.kindGroup =
            new platform::RadioGroup(componentName("RadioGroup", n.kindGroup), d.kindGroupCaption, items, 0, this);
        place(c.kindGroup, at.kindGroup);
    }
    if (n.modeGroup) {
        c.modeGroup = new platform::RadioGroup(componentName("RadioGroup", n.modeGroup), d.modeGroupCaption,
                                               d.modeItems, 0, this);
        place(c.modeGroup, at.modeGroup);
    }
    if (n.gradeCombo) {
        label(n.gradeCaption, d.gradeCaption, at.gradeCaption, this);
        c.gradeCombo = new platform::ComboBox(componentName("ComboBox", n.gradeCombo), this);
        c.gradeCombo->setItems(gradeItems(d.calculation));
        c.gradeCombo->setText(d.gradeText);
        place(c.gradeCombo, at.gradeCombo);
    }

    label(n.sizeCaption, d.sizeCaption, at.sizeCaption, this);
    c.sizeCombo = new platform::ComboBox(componentName("ComboBox", n.sizeCombo), this);
    c.sizeCombo->setItems(d.designSizeItems.isEmpty() ? sizeItems(d.calculation, 0) : d.designSizeItems);
    c.sizeCombo->setText(d.sizeText);
    place(c.sizeCombo, at.sizeCombo);

    if (n.subSizeCombo) {
        label(n.subSizeCaption, d.subSizeCaption, at.subSizeCaption, this);
        c.subSizeCombo = new platform::ComboBox(componentName("ComboBox", n.subSizeCombo), this);
        c.subSizeCombo->setItems(d.subSizeItems);
        c.subSizeCombo->setText(d.subSizeText);
        place(c.subSizeCombo, at.subSizeCombo);
    }

    const ModeWords &design = d.designWords;
    c.inputCaption = label(n.inputCaption, orDefault(design.measure, d.words.measure), at.inputCaption, this);
    c.inputEdit = new platform::Edit(componentName("Edit", n.inputEdit), SDefaultInput, this);
    place(c.inputEdit, at.inputEdit);
    c.inputUnit = label(n.inputUnit, orDefault(design.measureUnit, d.words.measureUnit), at.inputUnit, this);

    c.resultBox = new QGroupBox(d.resultBoxCaption, this);
    c.resultBox->setObjectName(componentName("GroupBox", n.resultBox));
    place(c.resultBox, at.resultBox);
    c.resultCaption = label(n.resultCaption, orDefault(design.mass, d.words.mass), at.resultCaption, c.resultBox);
    c.resultEdit = new platform::Edit(componentName("Edit", n.resultEdit), d.resultText, c.resultBox);
    c.resultEdit->setReadOnly(d.resultReadOnly);
    place(c.resultEdit, at.resultEdit);
    c.resultUnit = label(n.resultUnit, orDefault(design.massUnit, d.words.massUnit), at.resultUnit, c.resultBox);

    c.calcButton = new platform::Button(componentName("Button", n.calcButton), d.calcCaption, this);
    place(c.calcButton, at.calcButton);
    c.clearButton = new platform::Button(componentName("Button", n.clearButton), d.clearCaption, this);
    place(c.clearButton, at.clearButton);

    buildExtras();
    bindEvents();
    setTabOrder();
}

void PatternPage::buildExtras()
{
    for (const Extra &extra : description().extras) {
        QWidget *parent = extra.parent.isEmpty() ? static_cast<QWidget *>(this) : component<QGroupBox>(extra.parent);
        QWidget *widget = nullptr;
        switch (extra.kind) {
            case Extra::Label: {
                QLabel *label = extra.onClick ? new platform::ClickLabel(extra.name, parent) : new QLabel(parent);
                pattern::writeCaption(label, extra.text);
                if (auto *clickable = qobject_cast<platform::ClickLabel *>(label))
                    bind(clickable->onClick, this, extra.onClick);
                widget = label;
                break;
            }
            case Extra::Edit: {
                auto *edit = new platform::Edit(extra.name, extra.text, parent);
                edit->setReadOnly(extra.readOnly);
                bind(edit->onEnter, this, extra.onEnter);
                bind(edit->onClick, this, extra.onClick);
                widget = edit;
                break;
            }
            case Extra::Button: {
                auto *button = new platform::Button(extra.name, extra.text, parent);
                bind(button->onClick, this, extra.onClick);
                widget = button;
                break;
            }
            case Extra::ToolButton: {
                auto *button = new QToolButton(parent);
                button->setText(extra.text);
                if (extra.onClick)
                    platform::connectHandler(button, &QToolButton::clicked, this,
                                             [this, handler = extra.onClick] { handler(*this); });
                widget = button;
                break;
            }
            case Extra::CheckBox: {
                auto *box = new QCheckBox(extra.text, parent);
                if (extra.onClick)
                    platform::connectHandler(box, &QCheckBox::clicked, this,
                                             [this, handler = extra.onClick] { handler(*this); });
                widget = box;
                break;
            }
            case Extra::GroupBox: widget = new QGroupBox(extra.text, parent); break;
            case Extra::Bevel: {
                auto *frame = new QFrame(parent);
                frame->setFrameShape(QFrame::Box);
                frame->setFrameShadow(QFrame::Sunken);
                widget = frame;
                break;
            }
        }
        widget->setObjectName(extra.name);
        if (extra.kind == Extra::Label)
            widget->move(extra.at.left, extra.at.top);
        else
            place(widget, extra.at);
        if (extra.color.isValid()) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::WindowText, extra.color);
            palette.setColor(QPalette::ButtonText, extra.color);
            widget->setPalette(palette);
        }
        if (extra.underline || !extra.fontFamily.isEmpty()) {
            QFont font = widget->font();
            font.setUnderline(extra.underline);
            if (!extra.fontFamily.isEmpty())
                font.setFamily(extra.fontFamily);
            widget->setFont(font);
        }
        if (extra.cursor != Qt::ArrowCursor)
            widget->setCursor(extra.cursor);
        widget->setStatusTip(extra.statusHint);
        widget->setToolTip(extra.toolTip);
        if (!extra.visible)
            widget->hide();
    }
}

void PatternPage::bindEvents()
{
    const Slots &on = description().on;
    PageControls &c = controls_;
    if (c.modeGroup)
        bind(c.modeGroup->onClick, this, on.modeGroupClick);
    if (c.kindGroup)
        bind(c.kindGroup->onClick, this, on.kindGroupClick);
    bind(c.sizeCombo->onClick, this, on.sizeComboClick);
    bind(c.sizeCombo->onChange, this, on.sizeComboChange);
    if (c.subSizeCombo)
        bind(c.subSizeCombo->onChange, this, on.subSizeComboChange);
    bind(c.inputEdit->onEnter, this, on.inputEditEnter);
    bind(c.calcButton->onClick, this, on.calcButtonClick);
    bind(c.clearButton->onClick, this, on.clearButtonClick);
}

void PatternPage::setTabOrder()
{
    QWidget *previous = nullptr;
    for (Focus focus : description().tabOrder) {
        for (QWidget *widget : focusWidgets(focus)) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

QList<QWidget *> PatternPage::focusWidgets(Focus focus) const
{
    const PageControls &c = controls_;
    auto buttonsOf = [](platform::RadioGroup *group) {
        QList<QWidget *> buttons;
        for (int i = 0; group && i < group->count(); ++i)
            buttons << group->button(i);
        return buttons;
    };
    auto one = [](QWidget *widget) { return widget ? QList<QWidget *>{widget} : QList<QWidget *>{}; };
    switch (focus) {
        case Focus::ModeGroup: return buttonsOf(c.modeGroup);
        case Focus::KindGroup: return buttonsOf(c.kindGroup);
        case Focus::GradeCombo: return one(c.gradeCombo);
        case Focus::SizeCombo: return one(c.sizeCombo);
        case Focus::SubSizeCombo: return one(c.subSizeCombo);
        case Focus::InputEdit: return one(c.inputEdit);
        case Focus::ResultEdit: return one(c.resultEdit);
        case Focus::CalcButton: return one(c.calcButton);
        case Focus::ClearButton: return one(c.clearButton);
    }
    return {};
}

namespace pattern {

// Captions size themselves to their text, so that a longer one written later is not cut.
void writeCaption(QLabel *label, const QString &text)
{
    if (!label)
        return;
    label->setText(text);
    label->adjustSize();
}

void clickClear(PatternPage &page) { page.controls().clearButton->clickInCode(); }

void emptyResult(PatternPage &page) { page.controls().resultEdit->clear(); }

void resetInput(PatternPage &page)
{
    page.controls().inputEdit->setText(SDefaultInput);
    emptyResult(page);
}

void writeModeCaptions(PatternPage &page)
{
    const PageControls &c = page.controls();
    const ModeWords &words = page.description().words;
    const int mode = c.modeGroup->itemIndex();
    writeCaption(c.inputCaption, mode == 0 ? words.measure : words.mass);
    writeCaption(c.inputUnit, mode == 1 ? words.massUnit : words.measureUnit);
    writeCaption(c.resultCaption, mode == 0 ? words.mass : words.measure);
    writeCaption(c.resultUnit, mode == 1 ? words.measureUnit : words.massUnit);
}

void modeGroupClick(PatternPage &page)
{
    const ModeClear order = page.description().modeClear;
    if (order == ModeClear::BeforeCaptions)
        clickClear(page);
    writeModeCaptions(page);
    if (order == ModeClear::AfterCaptions)
        clickClear(page);
}

// Names the chosen kind in the status line and offers its sizes.
void kindGroupClick(PatternPage &page)
{
    page.host().setInfoText(page.statusText());
    page.controls().sizeCombo->setItems(sizeItems(page.calculation(), page.choice().kind));
    clickClear(page);
}

// Refills the second list with the chosen size's second dimensions; its shown text stays and no
// item is selected. Without a valid size it does nothing.
void refillSubSizes(PatternPage &page)
{
    const PageControls &c = page.controls();
    const Choice choice = page.choice();
    if (!c.subSizeCombo || sizeIndex(page.calculation(), choice.kind, choice.size) < 0)
        return;
    c.subSizeCombo->setItems(subSizeItems(page.calculation(), choice.kind, choice.size));
}

void refillSubSizesNotSelected(PatternPage &page)
{
    page.controls().subSizeCombo->setText(SNotSelected);
    refillSubSizes(page);
}

void refillSubSizesOrHeader(PatternPage &page)
{
    const PageControls &c = page.controls();
    if (c.sizeCombo->itemIndex() == 0)
        c.subSizeCombo->setItems({SNoSelection});
    else
        refillSubSizes(page);
}

bool answerSizeHeader(PatternPage &page, HeaderBy subSizeHeader)
{
    const PageControls &c = page.controls();
    if (c.sizeCombo->itemIndex() != 0)
        return false;
    if (subSizeHeader == HeaderBy::Text)
        c.subSizeCombo->setText(SNotSelected);
    else
        c.subSizeCombo->setItemIndex(0);
    c.resultEdit->setText(page.calculation().noChoiceText);
    return true;
}

void warnAtSizeHeader(PatternPage &page)
{
    if (answerSizeHeader(page))
        page.host().showNoDataWarning();
    else
        calcButtonClick(page);
}

// A formula page computes from its size list's text, the others from the positions.
void calcButtonClick(PatternPage &page)
{
    const Calculation &calculation = page.calculation();
    const PageControls &c = page.controls();
    c.resultEdit->setText(std::holds_alternative<SizeFormula>(calculation.table)
                              ? formulaResult(calculation, page.choice(), c.sizeCombo->text(), c.inputEdit->text())
                              : patternResult(calculation, page.choice(), c.inputEdit->text()));
}

// Sets texts and header items only: the lists keep their items and, but for a header step, their
// selected positions, so a calculation after the clear still uses the sizes chosen before.
void clearButtonClick(PatternPage &page)
{
    const PageDescription &d = page.description();
    const PageControls &c = page.controls();
    for (ClearStep step : d.clearSteps) {
        switch (step) {
            case ClearStep::SizeText: c.sizeCombo->setText(d.clearText); break;
            case ClearStep::SubSizeText: c.subSizeCombo->setText(d.clearText); break;
            case ClearStep::GradeText: c.gradeCombo->setText(d.gradeText); break;
            case ClearStep::SizeHeader: c.sizeCombo->setItemIndex(0); break;
            case ClearStep::SubSizeHeader: c.subSizeCombo->setItemIndex(0); break;
            case ClearStep::Result: c.resultEdit->setText(d.resultText); break;
            case ClearStep::Input: c.inputEdit->setText(SDefaultInput); break;
        }
    }
}

} // namespace pattern

} // namespace metal
