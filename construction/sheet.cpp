/*
 * Holds the helpers that the work pages build with: child widgets at absolute pixel places, labels
 * that resize to their captions, and result rows that pair a caption label with a value label. The
 * row helpers show, fill and log those rows by index or in order. appendCalculation writes a whole
 * calculation to the history in a fixed sequence of heading, conditions and rows.
 */
#include "sheet.h"

#include "history_log.h"

#include <platform/pictures.h>

using namespace Qt::Literals::StringLiterals;

namespace construction {

QLabel *addLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->move(x, y);
    // With no layout to size it, the label would otherwise keep a default size and could clip its
    // caption.
    label->adjustSize();
    return label;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    // A new caption can be longer than the old one, so the label is resized to fit it.
    label->adjustSize();
}

void makeBold(QLabel *label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    // Bold text is wider, so the label is resized after the font changes.
    label->adjustSize();
}

QGroupBox *addGroup(QWidget *parent, const QString &name, const QString &caption, const QRect &place)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(name);
    group->setGeometry(place);
    return group;
}

platform::Edit *addEdit(QWidget *parent, const QString &name, const QString &text, int x, int y, int width)
{
    auto *edit = new platform::Edit(name, text, parent);
    edit->setFrame(false);
    edit->setGeometry(x, y, width, 22);
    return edit;
}

void emptyOnClick(platform::Edit *edit)
{
    // The lambda captures the edit pointer, and each click empties whatever was typed.
    edit->onClick.bind([edit] { edit->clear(); });
}

platform::Button *addButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                            const QString &glyph)
{
    auto *button = new platform::Button(name, caption, parent);
    button->setGeometry(place);
    // With an empty glyph path, the button has no icon.
    if (!glyph.isEmpty())
        button->setIcon(platform::icon(glyph));
    return button;
}

platform::Button *addClearButton(QWidget *parent, const QString &name, const QRect &place)
{
    return addButton(parent, name, u"&Очистить"_s, place, u":/construction/clear.png"_s);
}

platform::Button *addCalculateButton(QWidget *parent, const QString &name, const QRect &place)
{
    return addButton(parent, name, u"&Расчет"_s, place, u":/construction/calculate.png"_s);
}

platform::RadioGroup *addRadioGroup(QWidget *parent, const QString &name, const QString &caption,
                                    const QStringList &items, const QRect &place)
{
    // The item index -1 means nothing is chosen, so callers check itemIndex() < 0 before using a
    // choice.
    auto *group = new platform::RadioGroup(name, caption, items, -1, parent);
    group->setGeometry(place);
    return group;
}

// For a caption "Олифа, кг" and a value "28", this gives "Олифа, кг: 28".
QString ResultRow::historyLine() const { return caption->text() + u": "_s + value->text(); }

ResultRow addRow(QWidget *parent, const RowText &text, QPoint captionAt, QPoint valueAt, const QString &valueCaption,
                 bool visible)
{
    // The object names are Latin-1 C strings and are converted to set each label's objectName.
    ResultRow row{addLabel(parent, QString::fromLatin1(text.captionName), text.caption, captionAt.x(), captionAt.y()),
                  addLabel(parent, QString::fromLatin1(text.valueName), valueCaption, valueAt.x(), valueAt.y())};
    row.value->setVisible(visible);
    return row;
}

QList<ResultRow> addRows(QWidget *parent, const QList<RowText> &texts, int captionX, int valueX, int top, int step,
                         const QString &valueCaption, bool visible)
{
    QList<ResultRow> rows;
    // With top 16 and step 16, the rows sit at y 16, 32, 48, and so on; caption and value share
    // each y.
    int y = top;
    for (const RowText &text : texts) {
        rows << addRow(parent, text, {captionX, y}, {valueX, y}, valueCaption, visible);
        y += step;
    }
    return rows;
}

void setValuesVisible(const QList<ResultRow> &rows, bool visible)
{
    for (const ResultRow &row : rows)
        row.value->setVisible(visible);
}

void setValues(const QList<ResultRow> &rows, const QStringList &texts)
{
    // texts must hold at least rows.size() entries, because each row reads texts at its own index.
    for (int i = 0; i < rows.size(); ++i)
        setCaption(rows[i].value, texts[i]);
}

void appendResults(HistoryLog &history, const QList<ResultRow> &rows)
{
    for (const ResultRow &row : rows)
        history.append(row.historyLine());
}

// Logs a heading with the work's name, the conditions heading, the single condition line, the
// results heading, then every row.
void appendCalculation(HistoryLog &history, const QString &work, const QString &condition, const QList<ResultRow> &rows)
{
    history.append(u"Произведен расчет: "_s + work);
    history.append(u"Условия расчета:"_s);
    history.append(condition);
    history.append(u"Итоги расчета: необходимо материалов:"_s);
    appendResults(history, rows);
}

} // namespace construction
