#pragma once

class QString;
class QWidget;

// The windows name faces that few systems have ("Mael", "MS Sans Serif", "Arial Black").
// installFontSubstitutes() records look-alikes that keep the labels bold, readable and in
// their boxes. Windows then ask for an installed family by name: asking the font system
// for a face it lacks costs a search for fallbacks at its first use, a good part of
// start-up.
void installFontSubstitutes();

// The named face if it is installed, else its first installed look-alike.
QString installedFace(const QString& named);

// Gives the window and each of its controls that names a face the installed one.
void useInstalledFaces(QWidget* window);

// Sets a point size that Designer cannot keep: it stores whole points only.
void setPointSize(QWidget* widget, double points);

// Gives a face, at a size Designer cannot keep, to a control that names none in its form.
void setFace(QWidget* widget, const QString& named, double points);

// The face and size the secondary windows were laid out for ("MS Sans Serif", 8.25 point),
// for every control of the window that names no face of its own.
void useLayoutFont(QWidget* window);
inline constexpr double layoutPointSize = 8.25;
