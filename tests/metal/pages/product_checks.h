#pragma once

#include "page_controls.h"
#include "texts.h"

// Steps and checks that the tests of the rebar, rail, sheet, tin plate, nails and nut pages share.

// The result of a calculation in a mode, for a size (and a second dimension, when given) and an
// input, chosen as a user chooses them.
inline QString resultFor(const PageDriver &p, const PageControls &c, int mode, int size, const QString &input,
                         int subSize = -1)
{
    p.choose(c.mode, mode);
    return calculate(p, c, size, input, subSize);
}

// A factor row read through the page: the list item at its position, and the results of the input
// 1 in both modes.
struct FactorRow {
    int page;
    int size;
    int subSize; // -1: a page with one list
    QString item;
    QString mass;
    QString reverse;
};

inline void expectFactorRow(const PageControls &c, const FactorRow &row)
{
    PageDriver p(row.page);
    const QString list = row.subSize < 0 ? c.size : c.subSize;
    if (row.subSize >= 0)
        p.pick(c.size, row.size);
    EXPECT_EQ(p.combo(list)->itemText(row.subSize < 0 ? row.size : row.subSize), row.item);
    EXPECT_EQ(resultFor(p, c, 0, row.size, "1", row.subSize), row.mass);
    EXPECT_EQ(resultFor(p, c, 1, row.size, "1", row.subSize), row.reverse);
}

// Calculates with each input that is no number or that overflows: the error box shows the
// conversion or the overflow error, and the result keeps the text it had.
inline void expectErrorsKeepTheResult(const PageDriver &p, const PageControls &c, const QString &overflowing)
{
    const QString before = p.text(c.result);
    const struct {
        QString input;
        QString message;
    } cases[] = {
        {"abc", "'abc' is not a valid floating point value."},
        {"2.5", "'2.5' is not a valid floating point value."},
        {"", "'' is not a valid floating point value."},
        {overflowing, "Floating point overflow."},
    };
    for (const auto &bad : cases) {
        SCOPED_TRACE(bad.input.toStdString());
        testsupport::boxes().shown.clear();
        p.type(c.input, bad.input);
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), before);
        ASSERT_EQ(testsupport::boxes().shown.size(), 1);
        EXPECT_EQ(testsupport::boxes().shown[0].kind, testsupport::ShownBox::Error);
        EXPECT_EQ(testsupport::boxes().shown[0].text, bad.message);
    }
}

// The edits and lists whose texts a handler writes, in the order it writes them (a list that
// selects an item in code may rewrite its text several times: it counts once). It listens while
// it lives.
struct WrittenTexts {
    WrittenTexts(const PageDriver &p, const QStringList &names)
    {
        for (const QString &name : names) {
            auto *list = p.page->findChild<platform::ComboBox *>(name);
            QLineEdit *field = list ? list->lineEdit() : p.find<QLineEdit>(name);
            QObject::connect(field, &QLineEdit::textChanged, &listening, [this, name] {
                if (order.isEmpty() || order.last() != name)
                    order << name;
            });
        }
    }
    QStringList order;
    QObject listening;
};

// What a caption showed at the moment the result was emptied, while it lives.
struct CaptionWhenCleared {
    CaptionWhenCleared(const PageDriver &p, const PageControls &c, const QString &caption)
    {
        QObject::connect(p.find<QLineEdit>(c.result), &QLineEdit::textChanged, &listening,
                         [this, &p, caption](const QString &text) {
                             if (text.isEmpty())
                                 shown = p.text(caption);
                         });
    }
    QString shown;
    QObject listening;
};

// The labels that a mode change writes.
struct ModeLabels {
    QString input, inputUnit, result, resultUnit;
};

inline QStringList textsOf(const PageDriver &p, const ModeLabels &labels)
{
    return {p.text(labels.input), p.text(labels.inputUnit), p.text(labels.result), p.text(labels.resultUnit)};
}

// After a calculation, changes to the measure mode and back: the page is cleared before the
// captions change (the result is emptied while the input caption still names the measure), and
// the captions swap the measure's words and the mass's.
inline void expectModeChangeClearsBeforeItsCaptions(const PageDriver &p, const PageControls &c,
                                                    const ModeLabels &labels, const QString &measure,
                                                    const QString &measureUnit)
{
    using namespace expected;
    CaptionWhenCleared caption(p, c, labels.input);
    p.choose(c.mode, 1);
    EXPECT_EQ(caption.shown, measure);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
    EXPECT_EQ(textsOf(p, labels), QStringList({MassCaption, KilogramsUnit, measure, measureUnit}));
    p.choose(c.mode, 0);
    EXPECT_EQ(textsOf(p, labels), QStringList({measure, measureUnit, MassCaption, KilogramsUnit}));
}

// Without a valid size (none chosen yet, the header item, a size typed over the list after a
// calculation) the result is the page's no-choice text in both modes, and the input is not read.
// `subSize` is the second dimension of the calculation in between.
inline void expectNoSizeGivesTheNoChoiceText(const PageDriver &p, const PageControls &c, const QString &noChoice,
                                             const QString &typedSize, int subSize = -1)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        p.choose(c.mode, mode);
        p.type(c.input, "abc");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), noChoice);
        EXPECT_EQ(calculate(p, c, 0, "abc"), noChoice);
        EXPECT_NE(calculate(p, c, 1, "1", subSize), noChoice);
        p.type(c.size, typedSize);
        p.type(c.input, "abc");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), noChoice);
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

// The clear of a page that selects its size list's header item: the list's position, then the
// input, then the result; a calculation after it gives the header's text.
inline void expectClearSelectsTheHeaderItem(const PageDriver &p, const PageControls &c)
{
    using namespace expected;
    calculate(p, c, 2, "2");
    WrittenTexts written(p, {c.size, c.input, c.result});
    p.click(c.clear);
    EXPECT_EQ(written.order, QStringList({c.size, c.input, c.result}));
    EXPECT_EQ(p.combo(c.size)->itemIndex(), 0);
    EXPECT_EQ(p.text(c.size), NotSelected);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), NotSelected);
}
