#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "app/start_screen.h"
#include "draws/main_menu.h"
#include "test_screens.h"

using namespace ps;
using namespace ps::test;

namespace {

// The main menu reads the current draw as it opens: give it one.
class InDataFolder {
public:
    InDataFolder() : old_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        write("DrawNumber", "725\r\n");
        write("725", "725\r\nX0309172230381104\r\nZ17033822\r\n");
    }
    ~InDataFolder() { QDir::setCurrent(old_); }

private:
    static void write(const QString& name, const QByteArray& text) {
        QFile f(name);
        if (f.open(QIODevice::WriteOnly)) f.write(text);
    }
    QTemporaryDir dir_;
    QString old_;
};

}  // namespace

using StartScreenQtTest = QtFixture;

TEST_F(StartScreenQtTest, AltEOnTheStartScreenOpensTheMainMenu) {
    InDataFolder data;
    app.start<StartScreen>();
    QPointer<QWidget> start = host.window(*app.screen<StartScreen>().form());
    ASSERT_TRUE(start);
    EXPECT_EQ(start->size(), QSize(794, 575));
    QTest::keyClick(start, Qt::Key_E, Qt::AltModifier);
    EXPECT_FALSE(app.screen<StartScreen>().isOpen());
    ASSERT_TRUE(app.screen<MainMenu>().isOpen());
    settle();
    EXPECT_FALSE(start);
    QWidget* menu = host.window(*app.screen<MainMenu>().form());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
}
