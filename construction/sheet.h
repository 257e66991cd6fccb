#pragma once

#include <platform/button.h>
#include <platform/edit.h>
#include <platform/radiogroup.h>

#include <QGroupBox>
#include <QLabel>
#include <QList>

// Building blocks of the work pages: controls at fixed pixel places, as the pages are drawn.
namespace construction {

class HistoryLog;

// A label at (x, y), sized to its caption.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y);
// Writes a label's caption and sizes the label to it again.
void setCaption(QLabel *label, const QString &caption);
void makeBold(QLabel *label);

QGroupBox *addGroup(QWidget *parent, const QString &name, const QString &caption, const QRect &place);
// A borderless edit, 22 pixels high.
platform::Edit *addEdit(QWidget *parent, const QString &name, const QString &text, int x, int y, int width);
// The edit empties itself on every mouse click in it, so that the user types a new value.
void emptyOnClick(platform::Edit *edit);
// A button, with a glyph when one is given (":/construction/clear.png", ...).
platform::Button *addButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                            const QString &glyph = {});
platform::Button *addClearButton(QWidget *parent, const QString &name, const QRect &place);
platform::Button *addCalculateButton(QWidget *parent, const QString &name, const QRect &place);
// A radio group with no item chosen.
platform::RadioGroup *addRadioGroup(QWidget *parent, const QString &name, const QString &caption,
                                    const QStringList &items, const QRect &place);
// One text of every row of a table, in order: the items of a radio group drawn from the table.
template <typename Rows, typename Row>
QStringList columnTexts(const Rows &rows, const char16_t *Row::*text)
{
    QStringList texts;
    for (const Row &row : rows)
        texts << QString::fromUtf16(row.*text);
    return texts;
}

// A material (or result) row: a caption label and a value label on one line.
struct ResultRow {
    QLabel *caption;
    QLabel *value;
    // "<caption>: <value>", as the history logs a result.
    QString historyLine() const;
};

struct RowText {
    const char *captionName;
    QString caption;
    const char *valueName;
};

ResultRow addRow(QWidget *parent, const RowText &text, QPoint captionAt, QPoint valueAt, const QString &valueCaption,
                 bool visible);
// Rows one below the other, `step` pixels apart from `top`.
QList<ResultRow> addRows(QWidget *parent, const QList<RowText> &texts, int captionX, int valueX, int top, int step,
                         const QString &valueCaption, bool visible);
void setValuesVisible(const QList<ResultRow> &rows, bool visible);
// Writes the texts into the value labels, row by row.
void setValues(const QList<ResultRow> &rows, const QStringList &texts);

// Logs the rows, one line each.
void appendResults(HistoryLog &history, const QList<ResultRow> &rows);
// What the calculation of a work logs: the work's name, the conditions with the one input, then
// the materials row by row.
void appendCalculation(HistoryLog &history, const QString &work, const QString &condition,
                       const QList<ResultRow> &rows);

} // namespace construction
