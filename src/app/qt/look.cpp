#include "app/qt/look.h"

#include <QKeyEvent>

#include <cmath>

#include "app/dialogs.h"
#include "app/qt/fonts.h"

namespace ps {

int toPixels(int twips) { return static_cast<int>(std::lround(twips / static_cast<double>(twipsPerPixel))); }

QRect pixelRect(int left, int top, int width, int height) {
    const int x0 = toPixels(left), y0 = toPixels(top);
    const int x1 = toPixels(left + width), y1 = toPixels(top + height);
    return QRect(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

QRect pixelRect(const Control& c) { return pixelRect(c.left, c.top, c.width, c.height); }

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

QString toQString(const std::string& s) {
    QString q = QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
    q.replace(QChar(beyondLatin1), QChar::ReplacementCharacter);
    return q;
}

std::string fromQString(const QString& s) {
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.unicode() <= 0xff) {
            out += static_cast<char>(c.unicode());
            continue;
        }
        // One character, also when it takes two UTF-16 units.
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ++i;
        out += beyondLatin1;
    }
    return out;
}

QString withoutAccessKeys(const QString& caption) { return toQString(readCaption(fromQString(caption)).shown); }

QFont toQFont(const Font& f, qreal logicalDpi) {
    const bool serif = f.name == "Times New Roman" || f.name == "MS Serif";
    const Face& face = serif ? serifFace() : sansFace();
    QFont q(face.family);
    q.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    const qreal dpi = logicalDpi > 0 ? logicalDpi : 96.0;
    q.setPointSizeF(f.size * 96.0 / dpi);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    // The layout's boxes were sized for the designed faces: MS Sans Serif
    // runs a little narrower than Arial, and a wider face such as DejaVu is
    // drawn narrower so that the designed texts still fit their boxes.
    int stretch = 100;
    if (f.name == "MS Sans Serif") {
        stretch = face.designWidths ? 95 : 84;
    } else if (!face.designWidths) {
        stretch = serif ? 85 : 90;
    }
    if (stretch != 100) q.setStretch(stretch);
    return q;
}

std::optional<KeyEvent> toKeyEvent(const QKeyEvent& e) {
    const Qt::KeyboardModifiers mods = e.modifiers();
    KeyEvent k;
    k.shift = mods.testFlag(Qt::ShiftModifier);
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: k.code = KeyCode::Enter; return k;
        case Qt::Key_Tab: k.code = KeyCode::Tab; return k;
        case Qt::Key_Backtab:
            k.code = KeyCode::Tab;
            k.shift = true;
            return k;
        case Qt::Key_Backspace: k.code = KeyCode::Backspace; return k;
        case Qt::Key_Delete: k.code = KeyCode::Delete; return k;
        case Qt::Key_Left: k.code = KeyCode::Left; return k;
        case Qt::Key_Right: k.code = KeyCode::Right; return k;
        case Qt::Key_Home: k.code = KeyCode::Home; return k;
        case Qt::Key_End: k.code = KeyCode::End; return k;
        case Qt::Key_Escape: k.code = KeyCode::Escape; return k;
        default: break;
    }
    k.code = KeyCode::Character;
    // Alt with a letter: the letter comes from the key, since the text of an
    // Alt combination differs between platforms. Ctrl+Alt is AltGr on some
    // keyboards and types a character instead.
    if (mods.testFlag(Qt::AltModifier) && !mods.testFlag(Qt::ControlModifier)) {
        k.alt = true;
        const int key = e.key();
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            k.ch = static_cast<char>('A' + (key - Qt::Key_A));
            return k;
        }
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            k.ch = static_cast<char>('0' + (key - Qt::Key_0));
            return k;
        }
    }
    const QString text = e.text();
    if (text.isEmpty()) return std::nullopt;
    const char16_t u = text.at(0).unicode();
    if (u < 0x20 || u == 0x7f || u > 0xff) return std::nullopt;
    k.ch = static_cast<char>(u);
    return k;
}

}  // namespace ps
