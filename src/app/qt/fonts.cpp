#include "app/qt/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ps {

namespace {

Face firstInstalled(const QStringList& metricCompatible, const QString& fallback) {
    // The installed families, not hasFamily(): that asks fontconfig to resolve
    // each name first, which costs a start-up as much as drawing a label.
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : metricCompatible) {
        if (installed.contains(family, Qt::CaseInsensitive)) return {family, true};
    }
    // DejaVu is on every Debian desktop; it runs wider than the designed faces.
    return {fallback, false};
}

}  // namespace

const Face& sansFace() {
    static const Face face = firstInstalled({"Liberation Sans", "Arimo", "Arial"}, "DejaVu Sans");
    return face;
}

const Face& serifFace() {
    static const Face face = firstInstalled({"Liberation Serif", "Tinos", "Times New Roman"}, "DejaVu Serif");
    return face;
}

}  // namespace ps
