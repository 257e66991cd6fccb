/*
 * Builds a calculator page's widgets from its PageDescription, which the entry's builder makes on
 * first use and the page then keeps. buildContents creates the pattern's controls, places them and
 * records them by role. It then adds the page's extras, binds each event to its handler and chains
 * the tab order, in that order. Choice reads the control positions that the calculation functions
 * consume. The pattern namespace holds the default handlers and the steps that a page's own
 * handlers may combine: mode and kind changes, refilling the second list, the calculation and the
 * clear.
 */
#include "pattern_page.h"

#include <platform/button.h>
#include <platform/clicklabel.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/fonts.h>
#include <platform/radiogroup.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

namespace metal {

namespace {

// An empty text, as an unset design word, falls back to the other text.
QString orDefault(const QString &text, const QString &fallback) { return text.isEmpty() ? fallback : text; }

void place(QWidget *widget, const Place &at)
{
    // A zero width or height takes the widget's size hint. For example, the size list's default
    // {24, 168, 97} gets width 97 and its natural height.
    const QSize natural = widget->sizeHint();
    widget->setGeometry(at.left, at.top, at.width ? at.width : natural.width(),
                        at.height ? at.height : natural.height());
}

void bind(platform::Event &event, PatternPage *page, const Handler &handler)
{
    // An empty handler leaves the event unbound. The bound lambda holds the page pointer and its
    // own copy of the handler.
    if (handler)
        event.bind([page, handler] { handler(*page); });
}

} // namespace

// The defaults are the pattern's places. Each place a page gives replaces the whole Place of its
// role, so a page giving {24, 168} for the size list resets its width to 0, the natural width.
Layout::Layout(std::initializer_list<std::pair<Role, Place>> places)
    : PerRole<Place>({{Role::ModeGroup, {24, 16, 305, 105}},
                      {Role::SizeCaption, {24, 144}},
                      {Role::SizeCombo, {24, 168, 97}},
                      {Role::InputCaption, {152, 144}},
                      {Role::InputEdit, {152, 168, 65}},
                      {Role::InputUnit, {224, 176}},
                      {Role::ResultBox, {24, 208, 313, 105}},
                      {Role::ResultCaption, {16, 32}},
                      {Role::ResultEdit, {16, 56, 121}},
                      {Role::ResultUnit, {152, 64}},
                      {Role::CalcButton, {152, 336, 75, 25}},
                      {Role::ClearButton, {240, 336, 75, 25}}})
{
    for (const auto &[role, place] : places)
        (*this)[role] = place;
}

// The mass mode's words. For length, area and count alike, the mass side is the mass caption with
// the edition's kilograms.
ModeWords lengthWords(const UnitWords &units) { return {SLengthCaption, units.metres, SMassCaption, units.kilograms}; }

ModeWords areaWords(const UnitWords &units)
{
    return {SAreaCaption, units.squareMetres, SMassCaption, units.kilograms};
}

ModeWords countWords(const UnitWords &units, const QString &pieces)
{
    return {SCountCaption, pieces, SMassCaption, units.kilograms};
}

// The page's contents are not built here. Its constructor only keeps the entry's builder and
// units.
PatternPage *createPage(const PageEntry &entry, const UnitWords &units, PageHost &host, QWidget *parent)
{
    return new PatternPage(entry, units, host, parent);
}

PatternPage::PatternPage(const PageEntry &entry, const UnitWords &units, PageHost &host, QWidget *parent)
    : CalcPage(entry.number, entry.statusText, host, parent), build_(entry.build), units_(units)
{}

const PageDescription &PatternPage::description() const
{
    // The builder runs at most once per page. Later calls return the same cached description.
    if (!description_)
        description_ = build_(units_);
    return *description_;
}

QString PatternPage::statusText() const
{
    // Precedence: the page's own composer first, then the status text of the chosen kind on a kind
    // table, then the entry's text.
    if (description().statusText)
        return description().statusText(*this);
    if (const auto *kinds = std::get_if<std::span<const Kind>>(&calculation().table))
        return (*kinds)[choice().kind].statusText.toString();
    return CalcPage::statusText();
}

Choice PatternPage::choice() const
{
    const PageControls &c = controls_;
    // A kind group with no button checked reports a negative index, which counts as kind 0. A page
    // without a control reads that control's default from Choice.
    const int kind = c.kindGroup ? c.kindGroup->itemIndex() : 0;
    return {.mode = c.modeGroup ? c.modeGroup->itemIndex() : 0,
            .kind = kind >= 0 ? kind : 0,
            .size = c.sizeCombo ? c.sizeCombo->itemIndex() : -1,
            .subSize = c.subSizeCombo ? c.subSizeCombo->itemIndex() : -1,
            .grade = c.gradeCombo ? c.gradeCombo->itemIndex() : -1};
}

QString PatternPage::name(const QString &kind, Role role) const
{
    // For example, a size list numbered 3 gets the name "ComboBox3".
    return kind + QString::number(description().names[role]);
}

QLabel *PatternPage::label(Role role, const QString &text, QWidget *parent)
{
    // A role numbered zero gets no label and a null return. writeCaption and the callers' stored
    // null pointers tolerate that.
    if (!description().names[role])
        return nullptr;
    auto *label = new QLabel(parent);
    label->setObjectName(name(u"Label"_s, role));
    pattern::writeCaption(label, text);
    const Place &at = description().layout[role];
    // Labels are only moved. Their size comes from adjustSize in writeCaption.
    label->move(at.left, at.top);
    return label;
}

void PatternPage::placeControl(Role role, QWidget *control)
{
    place(control, description().layout[role]);
    // Recording the widget by role is what focusWidgets and setTabOrder read later.
    widgets_[role] = control;
}

void PatternPage::buildContents()
{
    using enum Role;
    const PageDescription &d = description();
    const ComponentNumbers &n = d.names;
    PageControls &c = controls_;

    // A page numbering a kind group must have a table of kinds. On any other table alternative,
    // std::get throws std::bad_variant_access.
    if (n[KindGroup]) {
        QStringList items;
        for (const Kind &kind : std::get<std::span<const Kind>>(d.calculation.table))
            items << kind.item.toString();
        c.kindGroup = new platform::RadioGroup(name(u"RadioGroup"_s, KindGroup), d.kindGroupCaption, items, 0, this);
        placeControl(KindGroup, c.kindGroup);
    }
    if (n[ModeGroup]) {
        c.modeGroup =
            new platform::RadioGroup(name(u"RadioGroup"_s, ModeGroup), d.modeGroupCaption, d.modeItems, 0, this);
        placeControl(ModeGroup, c.modeGroup);
    }
    if (n[GradeCombo]) {
        label(GradeCaption, d.gradeCaption, this);
        c.gradeCombo = new platform::ComboBox(name(u"ComboBox"_s, GradeCombo), this);
        c.gradeCombo->setItems(gradeItems(d.calculation));
        c.gradeCombo->setText(d.gradeText);
        placeControl(GradeCombo, c.gradeCombo);
    }

    // The size list, input edit, result box, result edit and both buttons are created on every
    // page. Only the groups, grade list, second list and captions depend on a nonzero number.
    label(SizeCaption, d.sizeCaption, this);
    c.sizeCombo = new platform::ComboBox(name(u"ComboBox"_s, SizeCombo), this);
    // Without design items the list starts with kind 0's sizes, which matches the kind group
    // starting on item 0.
    c.sizeCombo->setItems(d.designSizeItems.isEmpty() ? sizeItems(d.calculation, 0) : d.designSizeItems);
    c.sizeCombo->setText(d.sizeText);
    placeControl(SizeCombo, c.sizeCombo);

    if (n[SubSizeCombo]) {
        label(SubSizeCaption, d.subSizeCaption, this);
        c.subSizeCombo = new platform::ComboBox(name(u"ComboBox"_s, SubSizeCombo), this);
        c.subSizeCombo->setItems(d.subSizeItems);
        c.subSizeCombo->setText(d.subSizeText);
        placeControl(SubSizeCombo, c.subSizeCombo);
    }

    // The design words only set the captions at start. A mode change writes `words` from then on.
    const ModeWords &design = d.designWords;
    c.inputCaption = label(InputCaption, orDefault(design.measure, d.words.measure), this);
    c.inputEdit = new platform::Edit(name(u"Edit"_s, InputEdit), SDefaultInput, this);
    placeControl(InputEdit, c.inputEdit);
    c.inputUnit = label(InputUnit, orDefault(design.measureUnit, d.words.measureUnit), this);

    c.resultBox = new QGroupBox(d.resultBoxCaption, this);
    c.resultBox->setObjectName(name(u"GroupBox"_s, ResultBox));
    placeControl(ResultBox, c.resultBox);
    // The result caption, edit and unit are children of the result box, so their places are
    // relative to it.
    c.resultCaption = label(ResultCaption, orDefault(design.mass, d.words.mass), c.resultBox);
    c.resultEdit = new platform::Edit(name(u"Edit"_s, ResultEdit), d.resultText, c.resultBox);
    c.resultEdit->setReadOnly(d.resultReadOnly);
    placeControl(ResultEdit, c.resultEdit);
    c.resultUnit = label(ResultUnit, orDefault(design.massUnit, d.words.massUnit), c.resultBox);

    c.calcButton = new platform::Button(name(u"Button"_s, CalcButton), d.calcCaption, this);
    placeControl(CalcButton, c.calcButton);
    c.clearButton = new platform::Button(name(u"Button"_s, ClearButton), d.clearCaption, this);
    placeControl(ClearButton, c.clearButton);

    // Extras follow the pattern's controls. Events are bound once every control exists, and the
    // tab order comes last because it reads the widgets placeControl recorded.
    buildExtras();
    bindEvents();
    setTabOrder();
}

void PatternPage::buildExtras()
{
    for (const Extra &extra : description().extras) {
        // An extra with an empty parent sits on the page itself.
        QWidget *parent = extra.parent.isEmpty() ? static_cast<QWidget *>(this) : component<QGroupBox>(extra.parent);
        QWidget *widget = nullptr;
        switch (extra.kind) {
            case Extra::Label: {
                // Only a label with a click handler becomes a ClickLabel. The qobject_cast then
                // finds it and binds the handler.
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
                // Tool buttons and check boxes have no platform event, so their handler is
                // connected to Qt's clicked signal.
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
        // Labels keep the size writeCaption gave them. Other extras take their place, with the
        // natural size for any zero.
        if (extra.kind == Extra::Label)
            widget->move(extra.at.left, extra.at.top);
        else
            place(widget, extra.at);
        if (extra.color.isValid()) {
            QPalette palette = widget->palette();
            // Setting both roles lets one color serve labels and group box captions as well as
            // buttons and check boxes.
            palette.setColor(QPalette::WindowText, extra.color);
            palette.setColor(QPalette::ButtonText, extra.color);
            widget->setPalette(palette);
        }
        if (extra.underline || !extra.fontFamily.isEmpty()) {
            QFont font = widget->font();
            font.setUnderline(extra.underline);
            if (!extra.fontFamily.isEmpty())
                font.setFamily(platform::fontFamily(extra.fontFamily));
            widget->setFont(font);
        }
        // Only a cursor other than the arrow is set, leaving the rest with the inherited cursor.
        if (extra.cursor != Qt::ArrowCursor)
            widget->setCursor(extra.cursor);
        // Tips are set even when empty, which clears any tip the widget had.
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
    // The groups and the second list are bound only when the page has them. The size list, input
    // and buttons always exist after buildContents.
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
    // Roles without a recorded widget, such as captions or absent controls, are skipped, and the
    // chain continues across them. For the default order, the size list is followed by the input,
    // result, clear and calculate buttons, then each mode button in turn.
    for (Role role : description().tabOrder) {
        for (QWidget *widget : focusWidgets(role)) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

// A group takes the focus by its buttons.
QList<QWidget *> PatternPage::focusWidgets(Role role) const
{
    QWidget *widget = widgets_[role];
    // A radio group is replaced by its buttons in order, so each button gets its own place in the
    // chain.
    if (auto *group = qobject_cast<platform::RadioGroup *>(widget)) {
        QList<QWidget *> buttons;
        for (int i = 0; i < group->count(); ++i)
            buttons << group->button(i);
        return buttons;
    }
    return widget ? QList<QWidget *>{widget} : QList<QWidget *>{};
}

namespace pattern {

// Captions size themselves to their text, so that a longer one written later is not cut.
void writeCaption(QLabel *label, const QString &text)
{
    // Captions a page does not have arrive here as null and are ignored.
    if (!label)
        return;
    label->setText(text);
    label->adjustSize();
}

// Clicking in code runs whatever handler is bound to the clear button, the page's own or the
// pattern's.
void clickClear(PatternPage &page) { page.controls().clearButton->clickInCode(); }

void emptyResult(PatternPage &page) { page.controls().resultEdit->clear(); }

void resetInput(PatternPage &page)
{
    page.controls().inputEdit->setText(SDefaultInput);
    // Writing the default input also empties the result.
    emptyResult(page);
}

void writeModeCaptions(PatternPage &page)
{
    const PageControls &c = page.controls();
    const ModeWords &words = page.description().words;
    // Mode 0 puts the measure on the input and the mass on the result. Mode 1 swaps them; with
    // length words, for example, the input shows the mass caption with kilograms and the result
    // shows the length caption with metres. The page must have a mode group.
    const int mode = c.modeGroup->itemIndex();
    writeCaption(c.inputCaption, mode == 0 ? words.measure : words.mass);
    writeCaption(c.inputUnit, mode == 1 ? words.massUnit : words.measureUnit);
    writeCaption(c.resultCaption, mode == 0 ? words.mass : words.measure);
    writeCaption(c.resultUnit, mode == 1 ? words.measureUnit : words.massUnit);
}

void modeGroupClick(PatternPage &page)
{
    // The order matters for pages whose clear rewrites captions. BeforeCaptions lets the new
    // mode's captions stand last.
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
    // The status text is read after the click, so it names the newly chosen kind. The clear comes
    // after refilling the sizes.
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
    // A header position or an out-of-range position leaves the second list's items as they were.
    if (!c.subSizeCombo || sizeIndex(page.calculation(), choice.kind, choice.size) < 0)
        return;
    c.subSizeCombo->setItems(subSizeItems(page.calculation(), choice.kind, choice.size));
}

void refillSubSizesNotSelected(PatternPage &page)
{
    // The text is written first, because the refill keeps the list's shown text.
    page.controls().subSizeCombo->setText(SNotSelected);
    refillSubSizes(page);
}

void refillSubSizesOrHeader(PatternPage &page)
{
    const PageControls &c = page.controls();
    // At the header position the second list gets the single no-selection item instead of any
    // sizes.
    if (c.sizeCombo->itemIndex() == 0)
        c.subSizeCombo->setItems({SNoSelection});
    else
        refillSubSizes(page);
}

bool answerSizeHeader(PatternPage &page, HeaderBy subSizeHeader)
{
    const PageControls &c = page.controls();
    // Returns true only when the size list is at position 0. The result then shows the no-choice
    // text; the second list shows the not-selected text for HeaderBy::Text, and otherwise its
    // position 0 is selected.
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
    // At the header, the no-choice text is written before the warning box opens. Any other
    // position computes as the calculate button does.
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
    // A formula table reads the size list's shown text and the input. Any other table reads the
    // list positions.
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
    // Steps run in the page's order, so a header step after a text step overrides the text with
    // the header item. GradeText assumes the page has a grade list.
    for (ClearStep step : d.clear.steps) {
        switch (step) {
            case ClearStep::SizeText: c.sizeCombo->setText(d.clear.listText); break;
            case ClearStep::SubSizeText:
                if (c.subSizeCombo)
                    c.subSizeCombo->setText(d.clear.listText);
                break;
            case ClearStep::GradeText: c.gradeCombo->setText(d.gradeText); break;
            case ClearStep::SizeHeader: c.sizeCombo->setItemIndex(0); break;
            case ClearStep::SubSizeHeader:
                if (c.subSizeCombo)
                    c.subSizeCombo->setItemIndex(0);
                break;
            case ClearStep::Result: c.resultEdit->setText(d.resultText); break;
            case ClearStep::Input: c.inputEdit->setText(SDefaultInput); break;
        }
    }
}

} // namespace pattern

} // namespace metal
