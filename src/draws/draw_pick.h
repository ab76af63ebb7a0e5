#pragma once
// A click in a draw list, the same on the main menu and the checking screens.

#include <optional>
#include <string>

#include "app/dialogs.h"
#include "app/form.h"
#include "draws/draw_file.h"

namespace ps::draws {

// The title of the messages and prompts about a draw number.
inline constexpr const char* drawNumberTitle = "Draw Number";

// Makes the draw chosen in `list` current and reads it. Every screen loads the
// draw named in "DrawNumber": when that cannot be rewritten, the picked draw
// is not current, so the user is told, the list goes back to `currentDrawNo`
// and nothing is returned.
std::optional<CurrentDraw> pickDraw(ListBox& list, const std::string& currentDrawNo, Dialogs& dialogs);

}  // namespace ps::draws
