#pragma once
// The program's pictures and icon, all drawn here at whatever size they are
// shown, so they stay sharp on any display: "logo", "mark", "banknotes",
// "coins", "powerball", "lotto", "strike", "maillink", "weblink", "icon".

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>

#include <cstddef>
#include <string>
#include <vector>

class QPainter;

namespace ps {

bool hasPicture(const std::string& name);
// Draws the named picture filling `r`; an unknown name draws nothing.
void drawPicture(QPainter& p, const std::string& name, const QRectF& r);
// The named picture at `size` (device-independent pixels), cached.
QPixmap picture(const std::string& name, QSize size, qreal devicePixelRatio = 1.0);
// An icon that draws itself at every size asked for ("icon").
QIcon pictureIcon(const std::string& name);
// The named picture drawn afresh at `size`, as picture() would first draw it.
QImage drawnPicture(const std::string& name, QSize size, qreal devicePixelRatio = 1.0);
// How many pictures this process has drawn so far; built ones are not drawn.
int picturesDrawn();

// Pictures drawn by this code when the program was built, at the sizes its
// screens show them (one device pixel a pixel), so that showing a screen only
// places them: premultiplied ARGB32 pixels, rows packed. Built programs
// register theirs before main(); picture() takes them from there.
struct BuiltPicture {
    const char* name;
    int width, height;
    const unsigned char* pixels;
};
void setBuiltPictures(const BuiltPicture* pictures, std::size_t count);

// Pictures a window is about to show. They are drawn on a worker thread,
// which first looks up the installed faces, while the window is being made;
// picture() then takes them from there instead of drawing them again.
struct PictureRequest {
    std::string name;
    QSize size;
    qreal devicePixelRatio = 1.0;
};
void preparePictures(const std::vector<PictureRequest>& requests);
// Waits for the worker; called before the application goes.
void stopPreparingPictures();

// Where the links of the information screen point.
inline constexpr const char* mailAddress = "prizesifter@example.org";
inline constexpr const char* webAddress = "www.example.org/prizesifter";

}  // namespace ps
