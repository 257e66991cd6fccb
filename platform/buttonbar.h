#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QVBoxLayout;

namespace platform {

class LinkList;

// One category of a ButtonBar: a caption on the bar's button and the link list shown while open.
// The list is made on the category's first showing, or by the first call of list(): a column of
// many categories starts with only the open one's list.
class ButtonBarPage : public QWidget {
    Q_OBJECT
public:
    ButtonBarPage(const QString &name, const QString &caption, std::function<LinkList *()> makeList);

    QString caption() const { return caption_; }
    LinkList *list();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString caption_;
    std::function<LinkList *()> makeList_;
    LinkList *list_ = nullptr;
};

// A column of category buttons of which one is open at a time and shows its list between the
// buttons above it and those below it. Clicking a category's button opens that category.
class ButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBar(const QString &name, QWidget *parent = nullptr);

    // Adds a category below the others; the first one added is open until another is opened.
    void addPage(ButtonBarPage *page);
    const QList<ButtonBarPage *> &pages() const { return pages_; }
    QAbstractButton *button(ButtonBarPage *page) const;

    void setActivePage(ButtonBarPage *page);
    ButtonBarPage *activePage() const { return active_; }

private:
    QVBoxLayout *layout_;
    QList<ButtonBarPage *> pages_;
    QList<QAbstractButton *> buttons_;
    ButtonBarPage *active_ = nullptr;
};

} // namespace platform
