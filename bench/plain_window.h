#pragma once
// The yardstick for showing a screen: a plain Qt window holding the same
// number and kinds of widgets at the same places, with the same texts, fonts
// and pictures, each drawn by Qt's own widget.

#include <QWidget>

#include "app/app.h"

namespace ps::bench {

// A screen's window as it opens in the current folder, read from the model
// (headless) and made ready to build: fonts and pictures are at hand, as the
// program has them when it shows the screen.
class PlainDesign {
public:
    explicit PlainDesign(ScreenId id);
    ~PlainDesign();
    PlainDesign(const PlainDesign&) = delete;
    PlainDesign& operator=(const PlainDesign&) = delete;

    // A new window with a Qt widget for every control, not yet shown.
    QWidget* build() const;

private:
    struct Control;
    std::vector<Control> controls_;
    QSize client_;
    QColor back_;
};

}  // namespace ps::bench
