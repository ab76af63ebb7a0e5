#pragma once
// The faces this system has for the designed fonts. Looked up once, on
// whichever thread asks first (the picture worker usually does, while the
// window is still being made), so that later fonts name one installed family
// and never wait on a fallback search.

#include <QString>

namespace ps {

struct Face {
    QString family;
    // The face has the widths of Arial or Times, which the layout was made for.
    bool designWidths = false;
};

const Face& sansFace();
const Face& serifFace();

}  // namespace ps
