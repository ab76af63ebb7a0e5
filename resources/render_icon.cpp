// Renders the program's icon, drawn by its own picture code, as a PNG for
// the desktop's icon theme:  ps_render_icon SIZE FILE

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

#include "resources/pictures.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE FILE\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int size = std::atoi(argv[1]);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        ps::drawPicture(p, "icon", QRectF(0, 0, size, size));
    }
    ps::stopPreparingPictures();
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
