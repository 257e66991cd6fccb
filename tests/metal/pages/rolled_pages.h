#pragma once

#include "page_controls.h"

#include <QPalette>

// The rolled metal pages: bars, squares, bar stock, strip and tape. Their controls, and the texts
// they write when no valid size is chosen.

struct RolledPage {
    PageControls c;
    QString noChoice;
};

inline const QList<RolledPage> &rolledPages()
{
    static const QList<RolledPage> pages = {
        {{7, "RadioGroup8", "ComboBox7", "", "Edit13", "Edit14", "Button15", "Button14"}, "Нет выбора"},
        {{8, "RadioGroup9", "ComboBox8", "ComboBox9", "Edit15", "Edit16", "Button17", "Button16"}, "Нет выбора"},
        {{24, "RadioGroup24", "ComboBox30", "", "Edit45", "Edit46", "Button47", "Button48"}, "Не выбрано"},
        {{25, "RadioGroup25", "ComboBox31", "", "Edit47", "Edit48", "Button49", "Button50"}, "Не выбрано"},
        {{26, "RadioGroup26", "ComboBox34", "", "Edit53", "Edit52", "Button54", "Button55"}, "Не выбрано"},
        {{30, "RadioGroup29", "ComboBox38", "", "Edit58", "Edit59", "Button59", "Button60"}, "Не выбрано"},
        {{31, "RadioGroup30", "ComboBox39", "", "Edit60", "Edit61", "Button61", "Button62"}, "Не выбрано"},
        {{39, "RadioGroup39", "ComboBox52", "ComboBox53", "Edit77", "Edit76", "Button78", "Button5"}, "Нет выбора"},
    };
    return pages;
}

inline const RolledPage &rolledPage(int number)
{
    const auto &pages = rolledPages();
    return *std::find_if(pages.begin(), pages.end(), [number](const RolledPage &p) { return p.c.number == number; });
}

// Records, in order, the names of the lists and edits whose texts change (a control written in
// several steps once).
struct TextChanges {
    TextChanges(const PageDriver &p, const QStringList &names)
    {
        for (const QString &name : names) {
            auto *list = p.page->findChild<platform::ComboBox *>(name);
            QLineEdit *field = list ? list->lineEdit() : p.find<QLineEdit>(name);
            QObject::connect(field, &QLineEdit::textChanged, [this, name] {
                if (order.isEmpty() || order.last() != name)
                    order << name;
            });
        }
    }
    QStringList order;
};

inline bool underlined(const QWidget *widget) { return widget->font().underline(); }
inline QColor textColour(const QWidget *widget) { return widget->palette().color(QPalette::WindowText); }

// The next control the Tab key reaches from a control.
inline QWidget *nextTabStop(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && (widget->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
        next = next->nextInFocusChain();
    return next;
}
