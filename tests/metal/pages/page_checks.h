#pragma once

#include "metal/texts.h"
#include "page_controls.h"

#include <QPalette>
#include <cctype>
#include <ostream>
#include <string>
#include <utility>

// The steps and checks that the page tests share.

// A test name made of a case's name.
inline std::string caseName(const char *name)
{
    std::string out = name;
    for (char &c : out)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// One calculation on a formula page: the mode, the grade (-1: none picked), the size picked by its
// item or typed, the input; with what the page then shows.
struct FormulaCase {
    const char *name;
    int page;
    int mode;
    int grade;
    int item; // -1: the size is typed
    QString typed;
    QString input;
    QString result;
    QString section = {};
};

inline void PrintTo(const FormulaCase &c, std::ostream *out) { *out << c.name; }

// Makes the calculation of a case on the page as a user does: the mode first (its change clears the
// page), then the grade, the size and the input, then the calculate button.
inline void calculate(const PageDriver &p, const FormulaCase &c)
{
    const PageControls &names = controlsOf(c.page);
    p.choose(names.mode, c.mode);
    if (c.grade >= 0)
        p.pick(names.grade, c.grade);
    if (c.item >= 0)
        p.pick(names.size, c.item);
    else
        p.type(names.size, c.typed);
    p.type(names.input, c.input);
    p.click(names.calc);
}

// A calculation on a new page as a user makes it, and the result it gives: the mode, the positions of
// the size and of its second dimension (-1: none), the input; on a page with kinds, the kind.
struct Product {
    int page;
    int mode, size, subSize;
    QString input, result;
    int kind = 0;
};

inline void expectProduct(const Product &product)
{
    SCOPED_TRACE(QString("abcPage%1 %2").arg(product.page).arg(product.result).toStdString());
    const PageControls &c = controlsOf(product.page);
    PageDriver p(product.page);
    if (product.kind)
        p.choose(c.kind, product.kind);
    EXPECT_EQ(resultFor(p, c, product.mode, product.size, product.input, product.subSize), product.result);
    // The input keeps what was typed.
    EXPECT_EQ(p.text(c.input), product.input);
}

// The one box shown since the boxes were last emptied: an error box with the text. Empties them.
inline void expectErrorBox(const QString &text)
{
    const QList<testsupport::ShownBox> shown = std::exchange(testsupport::boxes().shown, {});
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].kind, testsupport::ShownBox::Error);
    EXPECT_EQ(shown[0].text, text);
}

// Makes the valid calculation on the failing case's page (its mode and grade, the size item
// `validItem`, the input 1), then the failing one: the error box shows the message, the result keeps
// the valid one, and so does the cross-section of a wire page unless the failure wrote `section` into
// it first.
inline void expectFormulaFailure(const FormulaCase &failing, int validItem, const QString &message,
                                 const QString &section = {})
{
    const PageControls &c = controlsOf(failing.page);
    PageDriver p(failing.page);
    calculate(p, {"", failing.page, failing.mode, failing.grade, validItem, "", "1", ""});
    const QString validResult = p.text(c.result);
    const QString validSection = c.section.isEmpty() ? QString() : p.text(c.section);
    ASSERT_FALSE(validResult.isEmpty());
    calculate(p, failing);
    EXPECT_EQ(p.text(c.result), validResult);
    if (!c.section.isEmpty()) {
        EXPECT_EQ(p.text(c.section), section.isEmpty() ? validSection : section);
    }
    expectErrorBox(message);
}

// A row of a factor table read through its page: the position of the size (and of its second
// dimension) with the item the list shows there, and the results of the input 1 in both modes; on a
// page with kinds, the kind whose sizes these are.
struct FactorRow {
    FactorRow(int page, int size, QString sizeItem, QString mass, QString reverse, int kind = 0)
        : page(page), size(size), sizeItem(std::move(sizeItem)), mass(std::move(mass)), reverse(std::move(reverse)),
          kind(kind)
    {}
    FactorRow(int page, int size, QString sizeItem, int subSize, QString subSizeItem, QString mass, QString reverse,
              int kind = 0)
        : page(page), size(size), sizeItem(std::move(sizeItem)), subSize(subSize), subSizeItem(std::move(subSizeItem)),
          mass(std::move(mass)), reverse(std::move(reverse)), kind(kind)
    {}

    int page;
    int size;
    QString sizeItem;
    int subSize = -1; // -1: a page with one list
    QString subSizeItem;
    QString mass;
    QString reverse;
    int kind = 0;
};

inline void PrintTo(const FactorRow &row, std::ostream *out)
{
    *out << "abcPage" << row.page << " " << row.sizeItem.toStdString();
    if (row.subSize >= 0)
        *out << " x " << row.subSizeItem.toStdString();
}

// What a page's mode change does to the positions of its lists: keeps them, or sends the lists to
// their header items, so that the sizes are chosen again.
enum class ModeChange { KeepsTheChoice, ResetsTheChoice };

// Chooses the row's sizes on a new page and calculates with the input 1 in the mass mode, then in
// the reverse mode after the mode change (which puts the input back to 1).
inline void expectFactorRow(const FactorRow &row, ModeChange modeChange = ModeChange::ResetsTheChoice)
{
    SCOPED_TRACE(testing::Message() << testing::PrintToString(row) << " of kind " << row.kind);
    const PageControls &c = controlsOf(row.page);
    PageDriver p(row.page);
    if (row.kind)
        p.choose(c.kind, row.kind);
    const QString lastList = row.subSize < 0 ? c.size : c.subSize;
    const QString lastItem = row.subSize < 0 ? row.sizeItem : row.subSizeItem;
    auto chooseSizes = [&] {
        p.pick(c.size, row.size);
        if (row.subSize >= 0)
            p.pick(c.subSize, row.subSize);
    };
    EXPECT_EQ(p.combo(c.size)->itemText(row.size), row.sizeItem);
    p.pick(c.size, row.size);
    if (row.subSize >= 0) {
        EXPECT_EQ(p.combo(c.subSize)->itemText(row.subSize), row.subSizeItem);
        p.pick(c.subSize, row.subSize);
    }
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), row.mass);
    EXPECT_EQ(p.text(lastList), lastItem);
    p.choose(c.mode, 1);
    EXPECT_EQ(p.text(c.input), "1");
    if (modeChange == ModeChange::ResetsTheChoice)
        chooseSizes();
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), row.reverse);
    EXPECT_EQ(p.host.warnings, 0);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

// A calculation with the input 1: the mode and the positions of the size and of its second dimension.
struct Calculation {
    int mode;
    int size;
    int subSize = -1;
};

// Makes the valid calculation, then calculates with an input that is no number instead, for each
// of a few such inputs, and with the overflowing input, when given: the error box shows the
// conversion or the overflow error, and the result keeps the valid result.
inline void expectBadInputsKeepTheResult(const PageDriver &p, const PageControls &c, const Calculation &valid,
                                         const QString &validResult, const QString &overflowing = {})
{
    QList<std::pair<QString, QString>> cases;
    for (const QString &input : QStringList{"abc", "2.5", "", "1e99999"})
        cases.append({input, expected::NotANumber.arg(input)});
    if (!overflowing.isEmpty())
        cases.append({overflowing, expected::Overflow});
    for (const auto &[input, message] : cases) {
        SCOPED_TRACE(input.toStdString());
        testsupport::boxes().shown.clear();
        EXPECT_EQ(resultFor(p, c, valid.mode, valid.size, "1", valid.subSize), validResult);
        p.type(c.input, input);
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), validResult);
        expectErrorBox(message);
    }
    EXPECT_EQ(p.host.warnings, 0);
}

// Records, by their names, the edits and lists whose texts are written, while it lives.
struct WrittenTexts {
    WrittenTexts(const PageDriver &p, const QStringList &names)
    {
        for (const QString &name : names) {
            auto *list = p.page->findChild<platform::ComboBox *>(name);
            QLineEdit *field = list ? list->lineEdit() : p.find<QLineEdit>(name);
            QObject::connect(field, &QLineEdit::textChanged, &listening, [this, name] { writes << name; });
        }
    }
    // The controls in the order of their writes, a control written several times in a row once (a
    // list that selects an item in code may rewrite its text several times).
    QStringList order() const
    {
        QStringList order;
        for (const QString &name : writes) {
            if (order.isEmpty() || order.last() != name)
                order << name;
        }
        return order;
    }

    QStringList writes; // every write, in order
    QObject listening;
};

// What a label showed when an edit's text was last written, while it lives: the caption at the
// moment a clear empties the result, say.
struct CaptionAtWrite {
    CaptionAtWrite(const PageDriver &p, const QString &edit, const QString &caption)
    {
        QObject::connect(p.find<QLineEdit>(edit), &QLineEdit::textChanged, &listening,
                         [this, &p, caption] { shown = p.text(caption); });
    }
    QString shown;
    QObject listening;
};

// The labels that a mode change writes; a page without unit labels has no names for them.
struct ModeLabels {
    QString input, inputUnit, result, resultUnit;
};

// The labels' texts; a label without a name reads empty.
inline QStringList textsOf(const PageDriver &p, const ModeLabels &labels)
{
    QStringList texts;
    for (const QString &label : {labels.input, labels.inputUnit, labels.result, labels.resultUnit})
        texts << (label.isEmpty() ? QString() : p.text(label));
    return texts;
}

// When a page's mode change clears the page: before its captions change, or after.
enum class Cleared { BeforeTheCaptions, AfterTheCaptions };

// After a calculation, changes to the reverse mode and back: the page is cleared before or after the
// captions change (the input caption shows the measure at the clear, or already the mass), the input
// is back at 1 and the result empty, and the captions swap the measure's words and the mass's, the
// units showing whole.
inline void expectModeChangeSwapsTheCaptions(const PageDriver &p, const PageControls &c, const ModeLabels &labels,
                                             const QString &measure, const QString &measureUnit, Cleared cleared)
{
    using namespace expected;
    CaptionAtWrite caption(p, c.result, labels.input);
    p.choose(c.mode, 1);
    EXPECT_EQ(caption.shown, cleared == Cleared::BeforeTheCaptions ? measure : MassCaption);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
    EXPECT_EQ(textsOf(p, labels), QStringList({MassCaption, KilogramsUnit, measure, measureUnit}));
    for (const QString &unit : {labels.inputUnit, labels.resultUnit})
        EXPECT_GE(p.find(unit)->width(), p.find(unit)->sizeHint().width()) << unit.toStdString();
    p.choose(c.mode, 0);
    EXPECT_EQ(textsOf(p, labels), QStringList({measure, measureUnit, MassCaption, KilogramsUnit}));
}

// After a calculation, an item picked in a list, and after another calculation a text typed over
// the list: each puts the input back to 1 and empties the result.
inline void expectListChangePutsTheInputBack(const PageDriver &p, const PageControls &c, const QString &list,
                                             int position, const QString &typed)
{
    p.pick(list, position);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
    p.type(c.input, "5");
    p.click(c.calc);
    p.type(list, typed);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
}

// Whether the size list's header item gives the no-choice text; on some pages it warns instead.
enum class HeaderItem { GivesTheNoChoiceText, Warns };

// Without a valid size (none chosen yet, the header item, a size typed over the list after a
// calculation) the result is the page's no-choice text in both modes, and the input is not read.
// `subSize` is the second dimension of the calculation in between.
inline void expectNoSizeGivesTheNoChoiceText(const PageDriver &p, const PageControls &c, const QString &noChoice,
                                             const QString &typedSize, int subSize = -1,
                                             HeaderItem header = HeaderItem::GivesTheNoChoiceText)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        p.choose(c.mode, mode);
        p.type(c.input, "abc");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), noChoice);
        if (header == HeaderItem::GivesTheNoChoiceText) {
            EXPECT_EQ(calculate(p, c, 0, "abc"), noChoice);
        }
        EXPECT_NE(calculate(p, c, 1, "1", subSize), noChoice);
        p.type(c.size, typedSize);
        p.type(c.input, "abc");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), noChoice);
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    EXPECT_EQ(p.host.warnings, 0);
}

// The clear of a page that selects its size list's header item, writing the list, the input and the
// result in the given order; a calculation after it gives the header's text without reading the
// input.
inline void expectClearSelectsTheHeaderItem(const PageDriver &p, const PageControls &c, const QStringList &order)
{
    using namespace expected;
    calculate(p, c, 2, "2");
    WrittenTexts written(p, order);
    p.click(c.clear);
    EXPECT_EQ(written.order(), order);
    EXPECT_EQ(p.combo(c.size)->itemIndex(), 0);
    EXPECT_EQ(p.text(c.size), NotSelected);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
    p.type(c.input, "abc");
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), NotSelected);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

inline bool underlined(const QWidget *widget) { return widget->font().underline(); }
inline QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }

// The next control the Tab key reaches from a control, past the control's own children.
inline QWidget *nextTabStop(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && (widget->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    return next;
}
