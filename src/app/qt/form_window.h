#pragma once
// The top-level window of one open form. It keeps the keyboard focus for
// itself and hands every key to the model, which knows which control has it,
// and tells assistive technology when that control changes.

#include <QWidget>

#include <vector>

#include "app/form.h"

namespace ps {

class QtHost;
class ControlWidget;

// Lets assistive technology see the windows and their controls as the model
// has them; the host calls it once before it opens a window.
void installAccessibility();

class FormWindow : public QWidget {
public:
    FormWindow(QtHost& host, Form& form, QWidget* near = nullptr);

    // Reads the model: the window's own properties and every control.
    void sync();
    ControlWidget* widgetFor(const Control& c) const;
    // The widget of the control holding the model's focus at the last sync, or nullptr.
    ControlWidget* focusedControl() const { return focus_; }
    // The controls as assistive technology reads them: in screen order, without decorations.
    const std::vector<ControlWidget*>& readingOrder() const { return reading_; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void announceFocus();
    void updateReadingOrder();

    QtHost& host_;
    Form* form_;  // used only through the host, which checks it is still open
    std::vector<ControlWidget*> widgets_;
    std::vector<ControlWidget*> reading_;
    QColor back_;
    ControlWidget* focus_ = nullptr;
};

}  // namespace ps
