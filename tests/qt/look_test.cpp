/*
 * Checks the Qt look layer's conversions between Qt and the model: key presses into the model's
 * KeyEvent, QString to and from Latin-1 byte strings, captions to accessible names without
 * access-key marks, and designed fonts to installed faces at a given dpi. It also checks the drawn
 * pictures by sampling their pixels: game cards, named pictures, links and the window icon. The
 * tests share no state, and share is the one helper, measuring how much of an image is near a
 * colour.
 */
#include "app/qt/look.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QKeyEvent>
#include <QPainter>

#include <optional>
#include <string>
#include <utility>

#include "app/dialogs.h"
#include "resources/pictures.h"

using namespace ps;

// Table-driven: a want of nullopt means toKeyEvent drops the press, as for Ctrl+A (text 0x01), F1,
// and a euro sign that Latin-1 cannot hold; Alt letters keep their letter and set alt, and Backtab
// becomes Tab with shift.
TEST(Keys, QtKeysBecomeTheModelsKeys) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        std::optional<KeyEvent> want;
    };
    const Case cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5", KeyEvent{KeyCode::Character, '5'}},
        {Qt::Key_Space, Qt::NoModifier, " ", KeyEvent{KeyCode::Character, ' '}},
        {Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xe9)), KeyEvent{KeyCode::Character, '\xe9'}},
        {0, Qt::NoModifier, QString(QChar(0x20ac)), std::nullopt},  // not Latin-1
        {Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), std::nullopt},
        {Qt::Key_Return, Qt::NoModifier, "\r", KeyEvent{KeyCode::Enter}},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", KeyEvent{KeyCode::Enter}},
        {Qt::Key_Tab, Qt::NoModifier, "\t", KeyEvent{KeyCode::Tab}},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", KeyEvent{KeyCode::Tab, 0, false, true}},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", KeyEvent{KeyCode::Backspace}},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", KeyEvent{KeyCode::Delete}},
        {Qt::Key_Left, Qt::NoModifier, "", KeyEvent{KeyCode::Left}},
        {Qt::Key_Right, Qt::NoModifier, "", KeyEvent{KeyCode::Right}},
        {Qt::Key_Home, Qt::NoModifier, "", KeyEvent{KeyCode::Home}},
        {Qt::Key_End, Qt::NoModifier, "", KeyEvent{KeyCode::End}},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", KeyEvent{KeyCode::Escape}},
        {Qt::Key_E, Qt::AltModifier, "", KeyEvent{KeyCode::Character, 'E', true}},
        {Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X", KeyEvent{KeyCode::Character, 'X', true, true}},
        {Qt::Key_F1, Qt::NoModifier, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The text carries the character, which is why the euro case can use key 0 and still be
        // judged by its text alone.
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
        const std::optional<KeyEvent> got = toKeyEvent(e);
        // Asserted rather than expected, so the fields below are only read when both sides hold a
        // value.
        ASSERT_EQ(got.has_value(), c.want.has_value());
        if (!got) continue;
        EXPECT_EQ(got->code, c.want->code);
        EXPECT_EQ(got->ch, c.want->ch);
        EXPECT_EQ(got->alt, c.want->alt);
        EXPECT_EQ(got->shift, c.want->shift);
    }
}

// 0xe9 maps one-to-one to U+00E9, so a Latin-1 string comes back byte for byte.
TEST(Look, TextsAreLatin1BothWays) {
    const std::string bytes = "Caf\xe9 #5";
    // The emoji in the check below is two UTF-16 units in a QString yet yields one beyondLatin1,
    // so conversion goes by character, not by unit.
    EXPECT_EQ(toQString(bytes), QString("Caf") + QChar(0xe9) + " #5");
    EXPECT_EQ(fromQString(toQString(bytes)), bytes);
    // A character the model cannot hold stays one character, which every prompt
    // refuses; it is neither left out nor turned into a question mark.
    EXPECT_EQ(fromQString(QString("5") + QChar(0x20ac) + QString::fromUtf8("\xf0\x9f\x8e\xb2") + "7"),
              std::string("5") + beyondLatin1 + beyondLatin1 + "7");
    // The reverse way, a beyondLatin1 byte shows as U+FFFD.
    EXPECT_EQ(toQString(std::string("8") + beyondLatin1), QString("8") + QChar(QChar::ReplacementCharacter));
}

// A single & is removed, && gives a literal &, &&& gives & with the mark on the next letter
// dropped, a trailing & vanishes, and empty stays empty.
TEST(Look, CaptionsAreReadOutWithoutTheirAccessKeyMarks) {
    const std::pair<QString, QString> cases[] = {
        {"E&xit", "Exit"},    {"&Restart", "Restart"},   {"Fish && Chips", "Fish & Chips"},
        {"&&&Save", "&Save"}, {"Trailing&", "Trailing"}, {"", ""},
    };
    for (const auto& [caption, name] : cases) EXPECT_EQ(withoutAccessKeys(caption), name) << caption.toStdString();
}

// The designed fonts keep their size relative to the layout on any display dpi.
TEST(Look, DesignedFontsMapToInstalledFaces) {
    // The first flag after the size is bold, as the check below shows.
    const QFont sans = toQFont(Font{"MS Sans Serif", 8.25, true, false, false});
    const QFont serif = toQFont(Font{"Times New Roman", 36, true, false, false});
    EXPECT_DOUBLE_EQ(sans.pointSizeF(), 8.25);
    EXPECT_TRUE(sans.bold());
    // The sans and serif designs resolve to different installed families, and Arial and MS Serif
    // fall in with them.
    EXPECT_NE(QFontInfo(sans).family(), QFontInfo(serif).family());
    EXPECT_EQ(QFontInfo(toQFont(Font{"Arial", 12})).family(), QFontInfo(sans).family());
    EXPECT_EQ(QFontInfo(toQFont(Font{"MS Serif", 6.75})).family(), QFontInfo(serif).family());
    // A dpi of 120 scales the point size by 96/120, so 12 points become 9.6 and the text keeps its
    // size against a layout measured at 96 dpi.
    EXPECT_DOUBLE_EQ(toQFont(Font{"MS Sans Serif", 12}, 120).pointSizeF(), 12 * 96.0 / 120);
}

namespace {

// How much of an image is of a colour, as a share of its pixels.
double share(const QImage& img, const QColor& c, int tolerance = 40) {
    // Counts pixels that are nearly opaque (alpha above 200) and within tolerance on each of red,
    // green and blue.
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (p.alpha() > 200 && std::abs(p.red() - c.red()) <= tolerance &&
                std::abs(p.green() - c.green()) <= tolerance && std::abs(p.blue() - c.blue()) <= tolerance) {
                ++n;
            }
        }
    }
    // For example, 4817 matching pixels of a 169 by 57 card (9633 pixels) give just over 0.5.
    return static_cast<double>(n) / (img.width() * img.height());
}

}  // namespace

// Each card must be more than half background and at least 3% ink; the ink tolerance of 10 keeps
// blended edge pixels from counting.
TEST(Pictures, GameCardsAreTheirNameOnTheirColour) {
    struct Case {
        const char* name;
        QColor back, ink;
    };
    const Case cases[] = {
        {"powerball", QColor(0, 128, 0), Qt::white},
        {"lotto", QColor(0, 0, 255), Qt::white},
        {"strike", QColor(255, 255, 0), QColor(255, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = picture(c.name, QSize(169, 57)).toImage();
        EXPECT_GT(share(img, c.back), 0.5);
        EXPECT_GT(share(img, c.ink, 10), 0.03);
    }
}

// A picture counts as drawn if any pixel has nonzero alpha; the bool adds 0 or 1 per pixel.
TEST(Pictures, EveryNamedPictureDrawsSomethingAndUnknownNamesNothing) {
    for (const char* name : {"logo", "mark", "banknotes", "coins", "maillink", "weblink", "icon"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(hasPicture(name));
        const QImage img = picture(name, QSize(145, 45)).toImage();
        int painted = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) painted += img.pixelColor(x, y).alpha() > 0;
        }
        EXPECT_GT(painted, 0);
    }
    // An unknown name still yields a pixmap of the size asked, transparent at its centre.
    EXPECT_FALSE(hasPicture("nothing"));
    const QImage none = picture("nothing", QSize(20, 20)).toImage();
    EXPECT_EQ(none.pixelColor(10, 10).alpha(), 0);
    // Links are blue text on white.
    EXPECT_GT(share(picture("maillink", QSize(145, 21)).toImage(), QColor(0, 0, 255)), 0.02);
}

// The icon offers 16 and 32 among its sizes, yet a 256 request still comes back at 256, with the
// blue tile and white ball in proportion at each size.
TEST(Pictures, IconComesAtWindowIconSizesAndScales) {
    const QIcon icon = pictureIcon("icon");
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    for (int s : {16, 32, 256}) {
        const QImage img = icon.pixmap(QSize(s, s)).toImage();
        // Asserted because share divides by the image's own size.
        ASSERT_EQ(img.size(), QSize(s, s));
        EXPECT_GT(share(img, QColor(0, 0, 192), 30), 0.15);  // the blue tile
        EXPECT_GT(share(img, Qt::white, 30), 0.2);           // the ball
    }
}
