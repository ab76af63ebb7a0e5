// The pictures come drawn with the program, at the sizes its screens show
// them: a showing only places them, and they are what the picture code draws.

#include "resources/pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QThread>
#include <QWidget>

#include <string>
#include <tuple>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/qt/control_widget.h"
#include "app/qt/qt_host.h"
#include "support/temp_folder.h"

using namespace ps;
using namespace ps::test;

namespace {

// The picture as the code draws it on a thread of its own. A thread's first
// drawing of outlined text may come out a shade apart from a later one, so
// the built pictures, each drawn afresh, are compared with fresh drawings.
QImage drawnAfresh(const std::string& name, QSize size) {
    QImage out;
    QThread* t = QThread::create([&] { out = drawnPicture(name, size); });
    t->start();
    t->wait();
    delete t;
    return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

TEST(Pictures, ShowingAnyScreenDrawsNoPictureAndShowsWhatThePictureCodeDraws) {
    ScopedTempFolder folder;
    installDraw725();
    const std::pair<const char*, ScreenId> screens[] = {
        {"start", ScreenId::Start}, {"information", ScreenId::Info}, {"main menu", ScreenId::MainMenu},
        {"Lotto", ScreenId::Lotto}, {"Strike", ScreenId::Strike},    {"Powerball", ScreenId::Powerball},
    };
    for (const auto& [name, id] : screens) {
        SCOPED_TRACE(name);
        ScriptedDialogs dialogs;
        App app(dialogs);
        QtHost host(app);
        const int drawnBefore = picturesDrawn();
        app.start(id);
        const Form& form = *app.openScreen()->form();
        host.window(form)->grab();  // paints every control shown
        // Every picture of the design, shown later too (as the results' are).
        std::vector<std::tuple<std::string, QSize, QImage>> shown;
        for (const auto& c : form.controls()) {
            const ShownPicture pic = shownPicture(*c);
            if (!pic.name.empty()) shown.emplace_back(pic.name, pic.size, picture(pic.name, pic.size).toImage());
        }
        EXPECT_EQ(picturesDrawn(), drawnBefore);
        EXPECT_FALSE(shown.empty());
        for (const auto& [pic, size, image] : shown) {
            EXPECT_EQ(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawnAfresh(pic, size))
                << pic << " " << size.width() << "x" << size.height();
        }
    }
}

TEST(Pictures, APictureNoScreenShowsIsDrawnOnceWhateverAsksForIt) {
    const QSize odd(123, 47);
    const int before = picturesDrawn();
    const QPixmap first = picture("logo", odd);
    EXPECT_EQ(picturesDrawn(), before + 1);
    preparePictures({{"logo", odd}});  // as a window about to show it would
    stopPreparingPictures();
    const QPixmap again = picture("logo", odd);
    EXPECT_EQ(picturesDrawn(), before + 1);
    EXPECT_EQ(again.toImage(), first.toImage());
}
