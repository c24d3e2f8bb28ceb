#pragma once

class QWidget;

// The secondary windows open modeless and without an owner, one of each at a time. Their
// form objects live for the whole run; the on-screen window is built anew at each opening
// and deleted when it closes.

// Shows a newly built window as the active window; closing it deletes it.
void showNewWindow(QWidget* window);

// Brings an open window to the front, as choosing its menu item again does.
void bringToFront(QWidget* window);
