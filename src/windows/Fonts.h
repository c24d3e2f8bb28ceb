#pragma once

// The windows name faces that few systems have ("Mael", "MS Sans Serif", "Arial Black").
// Where one is missing, these look-alikes keep the labels bold, readable and in their boxes.
void installFontSubstitutes();

class QWidget;

// Sets a point size that Designer cannot keep: it stores whole points only.
void setPointSize(QWidget* widget, double points);

// The face and size the secondary windows were laid out for ("MS Sans Serif", 8.25 point),
// for every control of the window that names no font of its own.
void useLayoutFont(QWidget* window);
