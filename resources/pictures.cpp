/*
 * Draws the program's pictures with QPainter from fills, paths and text outlines, the text always
 * coming from one bold sans face at 100 pixels and scaled to fit its box. picture() looks first in
 * QPixmapCache, then in the table of built pixels given to setBuiltPictures, then in the Prepared
 * store that a worker thread fills after preparePictures, and only then draws on the calling
 * thread; whatever it finds goes into the cache under a key made of name, size and ratio. Prepared
 * shares its slots between the worker and picture() under one mutex, and a condition variable
 * signals each slot as it becomes ready. stopPreparingPictures waits for and deletes the workers,
 * so it has to run while Qt is still up. Each call to render adds one to the drawn count.
 */
#include "resources/pictures.h"

#include <QFontMetricsF>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

#include "app/qt/fonts.h"

namespace ps {

namespace {

// Bold faces only: sans for the upright texts, sans italic for the names.
QFont pictureFont(bool italic) {
    QFont f(sansFace().family);
    f.setStyleHint(QFont::SansSerif);
    f.setBold(true);
    f.setItalic(italic);
    // Every outline is made at this one pixel size and then scaled by fitScale; drawLogo's shadow
    // offset of 100 * scale / 16 assumes it stays 100.
    f.setPixelSize(100);
    return f;
}

// Text as an outline, scaled to fit: each face is loaded at one size only,
// however many sizes the pictures draw it at.
struct Outline {
    QPainterPath path;
    qreal advance = 0, ascent = 0, descent = 0, underlinePos = 0, lineWidth = 0;
};

Outline outline(const QString& text, const QFont& f) {
    Outline o;
    // addText puts the baseline at y = 0, so the path runs from about -ascent to +descent, which
    // is why drawOutline translates to the baseline and not to the top.
    o.path.addText(0, 0, f, text);
    const QFontMetricsF fm(f);
    // Clamped to at least 1 so that fitScale never divides by zero on an empty text.
    o.advance = std::max<qreal>(1, fm.horizontalAdvance(text));
    o.ascent = fm.ascent();
    o.descent = fm.descent();
    o.underlinePos = fm.underlinePos();
    o.lineWidth = fm.lineWidth();
    return o;
}

qreal fitScale(const Outline& o, const QSizeF& room) {
    // The smaller ratio keeps the text inside both sides of the room: advance 500, ascent +
    // descent 120 and room 200 x 60 give min(0.4, 0.5) = 0.4.
    return std::min(room.width() / o.advance, room.height() / std::max<qreal>(1, o.ascent + o.descent));
}

// Draws `o` at `scale`, centred in `box` (or from its left edge).
void drawOutline(QPainter& p, const Outline& o, const QRectF& box, qreal scale, const QColor& c, bool left = false,
                 bool underline = false) {
    const qreal x = left ? box.left() : box.center().x() - o.advance * scale / 2;
    // Centres the text's whole height in the box, then moves down by the scaled ascent to reach
    // the baseline: centre 50, ascent 90, descent 20, scale 0.5 gives 50 - 27.5 + 45 = 67.5.
    const qreal baseline = box.center().y() - (o.ascent + o.descent) * scale / 2 + o.ascent * scale;
    p.save();
    p.translate(x, baseline);
    p.scale(scale, scale);
    p.fillPath(o.path, c);
    // The underline is given in unscaled font units, and its height is at least 1 / scale, so once
    // scaled it is never thinner than one unit of the box.
    if (underline) p.fillRect(QRectF(0, o.underlinePos, o.advance, std::max(o.lineWidth, 1 / scale)), c);
    p.restore();
}

void centredText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c, qreal widthShare,
                 qreal heightShare) {
    const Outline o = outline(text, f);
    // The shares are the fractions of the box that the text may fill each way, which leaves a
    // margin around it.
    drawOutline(p, o, r, fitScale(o, QSizeF(r.width() * widthShare, r.height() * heightShare)), c);
}

// A game's name in italics on its colour.
void gameCard(QPainter& p, const QRectF& r, const QString& text, const QColor& back, const QColor& fore) {
    p.fillRect(r, back);
    centredText(p, r, text, pictureFont(true), fore, 0.86, 0.62);
}

void drawLogo(QPainter& p, const QRectF& r) {
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0, 0, 96));
    sky.setColorAt(1, QColor(0, 40, 200));
    p.fillRect(r, sky);
    // The gold band is at least 2 high, and the red stripe above it is a quarter of the band, at
    // least 1.
    const qreal band = std::max<qreal>(2, r.height() * 0.16);
    const QRectF gold(r.left(), r.bottom() - band, r.width(), band);
    p.fillRect(gold, QColor(255, 200, 0));
    p.fillRect(QRectF(r.left(), gold.top() - std::max<qreal>(1, band / 4), r.width(), std::max<qreal>(1, band / 4)),
               QColor(255, 0, 0));
    // The text area stops at the top of the red stripe, so the name never overlaps the bands.
    const QRectF textArea(r.left(), r.top(), r.width(), gold.top() - r.top() - band / 4);
    const Outline o = outline("Prizesifter", pictureFont(true));
    const qreal scale = fitScale(o, QSizeF(textArea.width() * 0.9, textArea.height() * 0.78));
    // The shadow is drawn first in gold, offset by a sixteenth of the scaled font size (at least
    // one unit), and the white text then covers all of it except the lower right edge.
    const qreal shadow = std::max<qreal>(1, 100 * scale / 16.0);
    drawOutline(p, o, textArea.translated(shadow, shadow), scale, QColor(255, 200, 0));
    drawOutline(p, o, textArea, scale, Qt::white);
}

void drawMark(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    const qreal d = std::min(r.width(), r.height()) * 0.9;
    const QRectF circle(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    QPen pen(Qt::black, std::max<qreal>(1, d / 11));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen width because the stroke is centred on the ellipse's path; without
    // this its outer half would fall outside the circle and could be clipped.
    p.drawEllipse(circle.adjusted(pen.widthF() / 2, pen.widthF() / 2, -pen.widthF() / 2, -pen.widthF() / 2));
    centredText(p, circle, "R", pictureFont(false), Qt::black, 0.6, 0.72);
}

void drawNote(QPainter& p, const QRectF& note, const QColor& ink, const QString& value) {
    const qreal h = note.height();
    const qreal round = h * 0.08;
    p.setPen(QPen(ink.darker(170), std::max<qreal>(1, h / 40)));
    p.setBrush(ink.lighter(165));
    p.drawRoundedRect(note, round, round);
    const QRectF inner = note.adjusted(h * 0.1, h * 0.1, -h * 0.1, -h * 0.1);
    p.setPen(QPen(ink, std::max<qreal>(1, h / 30)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
    // A medallion on the right, the value on the left.
    const qreal m = inner.height() * 0.7;
    // The medallion is m square, and its right edge sits 0.3 m inside the inner frame.
    const QRectF medal(inner.right() - m * 1.3, inner.center().y() - m / 2, m, m);
    QRadialGradient g(medal.center(), m / 2);
    g.setColorAt(0, ink.lighter(140));
    g.setColorAt(1, ink);
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(medal);
    const QRectF valueBox(inner.left() + inner.width() * 0.05, inner.top(), inner.width() * 0.45, inner.height());
    centredText(p, valueBox, value, pictureFont(false), ink.darker(150), 0.9, 0.7);
}

void drawBanknotes(QPainter& p, const QRectF& r) {
    // Each note is two thirds of the width and half of the height of r. They are placed at
    // fractions of r, rotated in degrees about their own centres and drawn in order, so the "100"
    // lies on top; the clip set by drawPicture cuts off any corner that turns out of r.
    const qreal w = r.width() * 0.66, h = r.height() * 0.5;
    struct NoteAt {
        qreal x, y, angle;
        QColor ink;
        const char* value;
    };
    const NoteAt notes[] = {
        {0.36, 0.38, -14, QColor(170, 90, 40), "20"},
        {0.52, 0.52, 6, QColor(40, 100, 170), "50"},
        {0.60, 0.64, -4, QColor(40, 130, 60), "100"},
    };
    for (const NoteAt& n : notes) {
        p.save();
        p.translate(r.left() + r.width() * n.x, r.top() + r.height() * n.y);
        p.rotate(n.angle);
        drawNote(p, QRectF(-w / 2, -h / 2, w, h), n.ink, n.value);
        p.restore();
    }
}

void drawCoin(QPainter& p, const QPointF& c, qreal radius, const QColor& metal) {
    QRadialGradient g(c - QPointF(radius / 3, radius / 3), radius * 1.3);
    g.setColorAt(0, metal.lighter(150));
    g.setColorAt(1, metal.darker(130));
    p.setBrush(g);
    p.setPen(QPen(metal.darker(180), std::max<qreal>(1, radius / 10)));
    p.drawEllipse(c, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metal.darker(140), std::max<qreal>(0.8, radius / 14)));
    p.drawEllipse(c, radius * 0.72, radius * 0.72);
}

void drawCoins(QPainter& p, const QRectF& r) {
    // s is chosen so the coins fit: together they span about 3.13 s across and reach 0.85 s above
    // the centre. The gold coin is drawn last, so it covers the other two.
    const qreal s = std::min(r.width() / 3.2, r.height() / 2.1);
    const QPointF o = r.center();
    drawCoin(p, o + QPointF(-s * 0.95, s * 0.3), s * 0.62, QColor(184, 115, 51));
    drawCoin(p, o + QPointF(s * 0.9, s * 0.35), s * 0.66, QColor(190, 190, 200));
    drawCoin(p, o + QPointF(0, -s * 0.05), s * 0.8, QColor(218, 165, 32));
}

void drawLink(QPainter& p, const QRectF& r, const QString& text) {
    p.fillRect(r, Qt::white);
    const Outline o = outline(text, pictureFont(false));
    const qreal scale = fitScale(o, QSizeF(r.width() * 0.96, r.height() * 0.7));
    // Drawn from the left edge after a 2% inset, blue and underlined.
    drawOutline(p, o, r.adjusted(r.width() * 0.02, 0, 0, 0), scale, QColor(0, 0, 255), true, true);
}

// A white lottery ball with a green tick on a blue tile; simpler strokes
// at the smallest size, where detail would only blur.
void drawIcon(QPainter& p, const QRectF& r) {
    const qreal s = std::min(r.width(), r.height());
    const QRectF tile(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 192));
    p.drawRoundedRect(tile, s * 0.19, s * 0.19);
    // k maps a 32-unit design grid onto the tile, so at 32 pixels k is 1 and at 16 pixels it is
    // 0.5.
    const qreal k = s / 32.0;
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(tile.left() + 16 * k, tile.top() + 16 * k), 11 * k, 11 * k);
    QPainterPath tick;
    tick.moveTo(tile.left() + 10 * k, tile.top() + 16.5 * k);
    tick.lineTo(tile.left() + 14.5 * k, tile.top() + 21 * k);
    tick.lineTo(tile.left() + 22.5 * k, tile.top() + 11.5 * k);
    // The floor of 1.5 only takes effect below about 14 pixels, where 3.5 k would fall under it.
    QPen pen(QColor(0, 128, 0), std::max<qreal>(1.5, 3.5 * k), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

enum class Which { None, Logo, Mark, Banknotes, Coins, PowerBall, Lotto, Strike, MailLink, WebLink, Icon };

Which which(const std::string& name) {
    static const std::pair<const char*, Which> names[] = {
        {"logo", Which::Logo},     {"mark", Which::Mark},           {"banknotes", Which::Banknotes},
        {"coins", Which::Coins},   {"powerball", Which::PowerBall}, {"lotto", Which::Lotto},
        {"strike", Which::Strike}, {"maillink", Which::MailLink},   {"weblink", Which::WebLink},
        {"icon", Which::Icon},
    };
    // Names are compared in lower case, so "Logo" and "LOGO" find the same picture.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [n, w] : names) {
        if (lower == n) return w;
    }
    return Which::None;
}

// A QIcon engine that paints straight into the painter QIcon hands it, and goes through the cached
// picture() when it is asked for a pixmap.
class DrawnIcon : public QIconEngine {
public:
    explicit DrawnIcon(std::string name) : name_(std::move(name)) {}
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        drawPicture(*p, name_, rect);
        p->restore();
    }
    // Mode and state are ignored, so disabled and selected icons come out the same as normal ones.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return picture(name_, size); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
    // QIcon calls clone when it copies the engine; only the name is carried over.
    QIconEngine* clone() const override { return new DrawnIcon(name_); }
    QString key() const override { return QStringLiteral("ps-drawn"); }

private:
    std::string name_;
};

}  // namespace

bool hasPicture(const std::string& name) { return which(name) != Which::None; }

void drawPicture(QPainter& p, const std::string& name, const QRectF& r) {
    // An empty rectangle returns before anything is saved or drawn.
    if (r.isEmpty()) return;
    p.save();
    // The clip keeps rotated notes and shadows inside r, and save/restore undoes both the clip and
    // the pens and brushes that the drawers leave set.
    p.setClipRect(r);
    switch (which(name)) {
        case Which::None: break;
        case Which::Logo: drawLogo(p, r); break;
        case Which::Mark: drawMark(p, r); break;
        case Which::Banknotes: drawBanknotes(p, r); break;
        case Which::Coins: drawCoins(p, r); break;
        case Which::PowerBall: gameCard(p, r, "PowerBall", QColor(0, 128, 0), Qt::white); break;
        case Which::Lotto: gameCard(p, r, "Lotto", QColor(0, 0, 255), Qt::white); break;
        case Which::Strike: gameCard(p, r, "Strike", QColor(255, 255, 0), QColor(255, 0, 0)); break;
        case Which::MailLink: drawLink(p, r, mailAddress); break;
        case Which::WebLink: drawLink(p, r, webAddress); break;
        case Which::Icon: drawIcon(p, r); break;
    }
    p.restore();
}

namespace {

// The ratio is part of the key, so the same picture at ratio 1 and at ratio 2 is cached twice, for
// example "ps:logo:120x40@2".
QString cacheKey(const std::string& name, QSize size, qreal dpr) {
    return QStringLiteral("ps:%1:%2x%3@%4")
        .arg(QString::fromStdString(name))
        .arg(size.width())
        .arg(size.height())
        .arg(dpr);
}

std::atomic<int> drawn{0};

// Constant-initialized, so built programs may register theirs before main().
const BuiltPicture* builtPictures = nullptr;
std::size_t builtCount = 0;

const BuiltPicture* built(const std::string& name, QSize size, qreal dpr) {
    // Built pixels are one device pixel per pixel, so only ratio 1 can match. Comparing through
    // which() makes the match ignore case, as the lookup by name does.
    if (dpr != 1.0) return nullptr;
    for (std::size_t i = 0; i < builtCount; ++i) {
        const BuiltPicture& b = builtPictures[i];
        if (b.width == size.width() && b.height == size.height() && which(b.name) == which(name)) return &b;
    }
    return nullptr;
}

QImage render(const std::string& name, QSize size, qreal dpr) {
    ++drawn;
    // The device size is rounded up: 15 x 15 at ratio 1.5 makes a 23 x 23 image, and the drawing
    // still uses device-independent coordinates through setDevicePixelRatio.
    QImage img(QSize(static_cast<int>(std::ceil(size.width() * dpr)), static_cast<int>(std::ceil(size.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    // The image starts transparent, so whatever a drawer leaves untouched, such as the corners of
    // the icon's rounded tile, stays see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPicture(p, name, QRectF(QPointF(0, 0), QSizeF(size)));
    return img;
}

// Pictures drawn ahead on worker threads, each taken once by picture().
class Prepared {
public:
    static Prepared& instance() {
        static Prepared p;
        return p;
    }

    void add(const std::vector<PictureRequest>& requests) {
        struct Job {
            QString key;
            PictureRequest request;
        };
        std::vector<Job> jobs;
        std::lock_guard lock(mutex_);
        for (const PictureRequest& r : requests) {
            if (r.size.isEmpty() || !hasPicture(r.name)) continue;
            // A ratio of zero or less becomes 1, as in picture(), so both make the same key.
            const qreal dpr = r.devicePixelRatio > 0 ? r.devicePixelRatio : 1.0;
            const QString key = cacheKey(r.name, r.size, dpr);
            // Built, or drawn already this run: never drawn again.
            QPixmap drawnAlready;
            if (slots_.count(key) || built(r.name, r.size, dpr) || QPixmapCache::find(key, &drawnAlready)) continue;
            // An empty slot that is not ready is made at once, under the lock, so a take()
            // arriving before the worker has finished waits for it instead of drawing the picture
            // a second time.
            slots_[key];
            jobs.push_back({key, {r.name, r.size, dpr}});
        }
        // Workers from earlier calls that have finished are joined and deleted here; wait() on a
        // finished thread returns at once.
        std::erase_if(threads_, [](QThread* t) {
            if (!t->isFinished()) return false;
            t->wait();
            delete t;
            return true;
        });
        // The first call starts a worker even with no jobs, so that the faces are still looked up
        // ahead of time.
        if (jobs.empty() && facesLookedUp_) return;
        facesLookedUp_ = true;
        // One worker: the faces first, then the pictures in the order they
        // will be painted. Font engines are made one at a time and kept per
        // thread, so more workers would only make the same engines again.
        start([this, jobs] {
            sansFace();
            serifFace();
            for (const Job& j : jobs) {
                QImage img = render(j.request.name, j.request.size, j.request.devicePixelRatio);
                std::lock_guard inner(mutex_);
                Slot& slot = slots_[j.key];
                slot.image = std::move(img);
                slot.ready = true;
                // notify_all wakes every take() that is waiting, and each one checks only its own
                // slot.
                ready_.notify_all();
            }
        });
    }

    // The prepared picture, waiting for it if it is still being drawn.
    std::optional<QImage> take(const QString& key) {
        std::unique_lock lock(mutex_);
        auto it = slots_.find(key);
        // No slot means the picture was never requested or has already been taken, and the caller
        // then draws it itself.
        if (it == slots_.end()) return std::nullopt;
        // Blocks until the worker marks this slot ready. The image is then moved out and the slot
        // erased, so each prepared picture is handed out once.
        ready_.wait(lock, [&] { return slots_.at(key).ready; });
        it = slots_.find(key);
        QImage img = std::move(it->second.image);
        slots_.erase(it);
        return img;
    }

    void stop() {
        std::vector<QThread*> threads;
        {
            std::lock_guard lock(mutex_);
            // The list is swapped out under the lock and the threads are waited for outside it,
            // because a worker needs the mutex to store each image and would never finish if it
            // were held here.
            threads.swap(threads_);
        }
        for (QThread* t : threads) {
            t->wait();
            delete t;
        }
    }

    // The singleton's destructor also joins any workers still running when static objects are
    // destroyed.
    ~Prepared() { stop(); }

private:
    struct Slot {
        bool ready = false;
        QImage image;
    };
    std::mutex mutex_;
    std::condition_variable ready_;
    std::map<QString, Slot> slots_;
    std::vector<QThread*> threads_;
    bool facesLookedUp_ = false;

    template <class F>
    void start(F&& work) {
        // QThread::create runs the callable on the new thread once it is started.
        QThread* t = QThread::create(std::forward<F>(work));
        t->start();
        threads_.push_back(t);
    }
};

}  // namespace

QPixmap picture(const std::string& name, QSize size, qreal devicePixelRatio) {
    if (size.isEmpty()) return {};
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QString key = cacheKey(name, size, dpr);
    QPixmap pm;
    if (QPixmapCache::find(key, &pm)) return pm;
    if (const BuiltPicture* b = built(name, size, dpr)) {
        // The built bytes are wrapped without copying, with a stride of width * 4 to match the
        // packed rows, and fromImage makes the pixmap from them.
        pm = QPixmap::fromImage(
            QImage(b->pixels, b->width, b->height, b->width * 4, QImage::Format_ARGB32_Premultiplied));
    } else {
        std::optional<QImage> img = Prepared::instance().take(key);
        // take() may block until the worker has drawn the picture; without a prepared slot, the
        // picture is drawn here on the calling thread.
        pm = QPixmap::fromImage(img ? std::move(*img) : render(name, size, dpr));
    }
    QPixmapCache::insert(key, pm);
    return pm;
}

QImage drawnPicture(const std::string& name, QSize size, qreal devicePixelRatio) {
    // Skips the cache, the built table and the prepared store, so every call draws and adds one to
    // the count.
    return render(name, size, devicePixelRatio > 0 ? devicePixelRatio : 1.0);
}

int picturesDrawn() { return drawn; }

void setBuiltPictures(const BuiltPicture* pictures, std::size_t count) {
    builtPictures = pictures;
    // Only the pointer and the count are kept, so the table has to outlive every use, and a later
    // call replaces the earlier table.
    builtCount = count;
}

void preparePictures(const std::vector<PictureRequest>& requests) { Prepared::instance().add(requests); }

void stopPreparingPictures() { Prepared::instance().stop(); }

QIcon pictureIcon(const std::string& name) { return QIcon(new DrawnIcon(name)); }

}  // namespace ps
