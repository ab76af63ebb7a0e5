#pragma once
// Conversions between the form model and Qt: twips to pixels, colours, texts
// and fonts, and the keyboard's keys.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <string>

#include "app/form.h"

class QKeyEvent;

namespace ps {

inline constexpr int twipsPerPixel = 15;

// Edges are rounded, not sizes, so that controls that touch in twips touch on screen.
int toPixels(int twips);
QRect pixelRect(int left, int top, int width, int height);
QRect pixelRect(const Control& c);

QColor toQColor(Color c);

// The model keeps one byte per character, as typed: Latin-1.
QString toQString(const std::string& s);
// Characters beyond Latin-1 cannot be held by the model and are dropped.
std::string fromQString(const QString& s);
// A button's caption as read out: "&" marks the access key and goes, "&&" is one "&".
QString withoutAccessKeys(const QString& caption);

// The designed font on this system: the designed names map to faces Debian
// has, and the size follows the layout (designed for 96 dots per inch) rather
// than the display's own dpi, so text keeps its place in the twips layout.
// The first call looks the installed faces up and may take a while.
QFont toQFont(const Font& f, qreal logicalDpi = 96.0);

// The model's key for a Qt key press, or nothing when the model has none.
std::optional<KeyEvent> toKeyEvent(const QKeyEvent& e);

}  // namespace ps
