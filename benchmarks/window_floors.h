#pragma once

#include <QWidget>

#include <memory>

namespace metal {
struct Edition;
}

namespace bench {

// The floors of the programs' main windows: each the bare window at the program's window's size and
// in its font, holding Qt's controls of the kinds that the window shows at its first paint, without
// pictures, colours or painting of their own.

// A metal calculator's window: its navigation bars as tabs on the left side where it has tabs (the
// program's tab widget, whose tight tabs all fit the column), the first bar's categories as a column
// of push buttons with a plain list of the open category's links, and its exit push button where it
// has one.
std::unique_ptr<QWidget> metalWindowFloor(const metal::Edition &edition);

// kladomer3's window: a tool bar of six tool buttons, a tree of nine top-level nodes of which seven
// have a folded branch, and a plain text edit for the history pane.
std::unique_ptr<QWidget> kladomer3WindowFloor();

} // namespace bench
