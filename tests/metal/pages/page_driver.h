#pragma once

#include "support/recorders.h"
#include "support/typing.h"

#include <metal/editions/stalmera3.h>
#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/fonts.h>
#include <platform/radiogroup.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::Literals::StringLiterals;

// Stands in for the main window: records what a page writes into the status line, how often it
// asks for the warning box and which dialogs it opens.
class RecordingHost : public metal::PageHost {
public:
    void setInfoText(const QString &text) override { infoTexts << text; }
    void showNoDataWarning() override { ++warnings; }
    // The pages created with this host, as the window holds them.
    metal::PatternPage *pageBuiltBy(metal::PageBuilder build) const override
    {
        for (metal::PatternPage *page : pages) {
            if (page->builder() == build)
                return page;
        }
        return nullptr;
    }
    void showDialog(metal::DialogMaker make) override { dialogs << make; }

    QStringList infoTexts;
    int warnings = 0;
    QList<metal::PatternPage *> pages;
    QList<metal::DialogMaker> dialogs;
};

// The entry of page "abcPage<number>" in an edition's list of pages.
inline const metal::PageEntry &pageEntry(int number, const metal::Edition &edition = metal::stalmera3())
{
    for (const metal::PageEntry &entry : edition.pages) {
        if (entry.number == number)
            return entry;
    }
    ADD_FAILURE() << "no abcPage" << number;
    return edition.pages.front();
}

// One calculator page of an edition, built and shown on its own and driven as a user drives it;
// its controls are found by their names.
class PageDriver {
public:
    explicit PageDriver(int number, const metal::Edition &edition = metal::stalmera3())
        : PageDriver(pageEntry(number, edition), edition.units)
    {}

    explicit PageDriver(const metal::PageEntry &entry, const metal::UnitWords &units = metal::stalmera3().units)
        : page(metal::createPage(entry, units, host))
    {
        host.pages << page.get();
        // The font that the main window's page frame gives its pages.
        page->setFont(platform::font(u"Arial"_s, 8));
        page->ensureBuilt();
        page->resize(369, 377);
        page->show();
    }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        T *widget = page->findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // The text of a label, an edit or a list.
    QString text(const QString &name) const
    {
        QWidget *widget = find(name);
        if (auto *combo = qobject_cast<platform::ComboBox *>(widget))
            return combo->text();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return edit->text();
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        ADD_FAILURE() << name.toStdString() << " has no text";
        return {};
    }

    platform::ComboBox *combo(const QString &name) const { return find<platform::ComboBox>(name); }
    void pick(const QString &combo, int index) const { find<platform::ComboBox>(combo)->pick(index); }

    // Selects the whole text of an edit or a list and types over it.
    void type(const QString &name, const QString &text) const
    {
        auto *list = page->findChild<platform::ComboBox *>(name);
        QLineEdit *field = list ? list->lineEdit() : find<QLineEdit>(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        testsupport::typeText(field, text);
    }

    void click(const QString &button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

    // Clicks an item of a radio group on its round mark.
    void choose(const QString &group, int item) const
    {
        QRadioButton *button = find<platform::RadioGroup>(group)->button(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    RecordingHost host;
    std::unique_ptr<metal::PatternPage> page;
};
