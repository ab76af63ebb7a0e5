/*
 * Makes a clicked draw-list item current by rewriting "DrawNumber" first, then reads that draw; a
 * failed write restores the list's selection.
 */
#include "draws/draw_pick.h"

namespace ps::draws {

std::optional<CurrentDraw> pickDraw(ListBox& list, const std::string& currentDrawNo, Dialogs& dialogs) {
    const std::string item = list.text();
    if (!writeDrawNumber(item)) {
        dialogs.message("The Draw Number could not be saved", drawNumberTitle, MsgStyle::OkExclamation);
        list.select(list.indexOf(currentDrawNo));
        return std::nullopt;
    }
    return readPickedDraw(item);
}

}  // namespace ps::draws
