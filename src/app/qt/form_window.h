#pragma once
// The top-level window of one open form. It keeps the keyboard focus for
// itself and hands every key to the model, which knows which control has it.

#include <QWidget>

#include <vector>

#include "app/form.h"

namespace ps {

class QtHost;
class ControlWidget;

class FormWindow : public QWidget {
public:
    FormWindow(QtHost& host, Form& form, QWidget* near = nullptr);

    // Reads the model: the window's own properties and every control.
    void sync();
    ControlWidget* widgetFor(const Control& c) const;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QtHost& host_;
    Form* form_;  // used only through the host, which checks it is still open
    std::vector<ControlWidget*> widgets_;
    QColor back_;
};

}  // namespace ps
