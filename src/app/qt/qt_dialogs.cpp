/*
 * Shows the model's message and input boxes as modal Qt dialogs over the host's most recently
 * opened window. Each box first brings every open window in step with the model, then holds a
 * BoxOpen guard while onOpen and exec run, so the host counts it as open. Without a host, boxes
 * open with no parent and nothing is synced.
 */
#include "app/qt/qt_dialogs.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "app/qt/look.h"
#include "app/qt/qt_host.h"

namespace ps {

namespace {

// The last window in the host's open list; nullptr with no host, and then the box opens with no
// parent.
QWidget* parentWindow(QtHost* host) { return host ? host->activeWindow() : nullptr; }

// Tells the host of a box for as long as it is open.
class BoxOpen {
public:
    explicit BoxOpen(QtHost* host) : host_(host) {
        if (host_) host_->boxOpened();
    }
    // Runs on every return path, the early cancel return included; when the count reaches zero the
    // host disposes of windows closed meanwhile.
    ~BoxOpen() {
        if (host_) host_->boxClosed();
    }
    BoxOpen(const BoxOpen&) = delete;
    BoxOpen& operator=(const BoxOpen&) = delete;

private:
    QtHost* host_;
};

}  // namespace

void QtDialogs::prepare(QDialog& box) {
    if (onOpen) onOpen(box);
}

Answer QtDialogs::message(const std::string& text, const std::string& title, MsgStyle style) {
    if (host_) host_->syncAll();
    QMessageBox box(parentWindow(host_));
    box.setWindowTitle(toQString(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQString(text));
    const bool exclamation = style == MsgStyle::OkExclamation || style == MsgStyle::YesNoExclamation;
    box.setIcon(exclamation ? QMessageBox::Warning : QMessageBox::NoIcon);
    const bool yesNo = style == MsgStyle::YesNo || style == MsgStyle::YesNoExclamation;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    const BoxOpen open(host_);
    prepare(box);
    box.exec();
    // Escape is also Ok here, so an Ok box answers Ok however it was closed.
    if (!yesNo) return Answer::Ok;
    // Escape presses No, so any answer other than Yes reads as No.
    return box.clickedButton() == box.button(QMessageBox::Yes) ? Answer::Yes : Answer::No;
}

std::string QtDialogs::input(const std::string& prompt, const std::string& title) {
    if (host_) host_->syncAll();
    QWidget* parent = parentWindow(host_);
    QInputDialog box(parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(toQString(title));
    box.setLabelText(toQString(prompt));
    box.setTextValue(QString());
    // Placed from the screen's corner, wherever the window lies.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    // Offsets are twips rounded to pixels (for example, 1500 twips gives 100 pixels).
    box.move(corner + QPoint(toPixels(inputBoxLeft), toPixels(inputBoxTop)));
    const BoxOpen open(host_);
    prepare(box);
    // A cancelled box returns the same empty string as accepted empty text.
    if (box.exec() != QDialog::Accepted) return {};
    return fromQString(box.textValue());
}

}  // namespace ps
