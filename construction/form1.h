#pragma once

#include "history_log.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QStackedWidget;

namespace platform {
class TreeView;
} // namespace platform

namespace construction {

// The kinds of page that the nodes of the tree of works show.
enum class Work { Home, Section, Brickwork, Foundations, Gates, Painting, Underlayers, Tiles, Grass };

// The error boxes' caption.
inline const QString ApplicationTitle = u"Kladomer"_s;

// The main window: the tree of works, the page of the chosen work, the history pane and the clock.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1();

    // The current time and date as the user's long time and short date; the history saves use them.
    QString currentTimeText() const { return currentTimeText_; }
    QString currentDateText() const { return currentDateText_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *page(Work work);
    void buildToolBar(QWidget *client);
    void buildMenu();
    void buildTree(QWidget *client);

    void TreeView1Change();
    void TreeView1Click();
    void ToolButton1Click();
    void ToolButton8Click();
    void ToolButton9Click();
    void ToolButton16Click();
    void ToolButton5Click();
    void ToolButton4Click();
    void Timer1Timer();
    bool FormClose();

    // Shows the selected node's page and writes its name into the status bar; false with no node.
    bool showSelectedNode();
    void moveSelection(int step);
    void readClock();

    HistoryLog history_; // the pages append to it, the pane shows it, the saves write it
    platform::TreeView *tree_;
    QStackedWidget *pages_;
    std::array<QWidget *, std::size_t(Work::Grass) + 1> workPages_{}; // by Work, made on first showing
    QLabel *infoPanel_;
    QLabel *clockPanel_;
    QString currentTimeText_;
    QString currentDateText_;
};

} // namespace construction
