// What assistive technology finds in a control widget: its role, its name,
// its states, a text box's text, a button's press and, for a list, its rows;
// and the changes it is told of.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QWindow>

#include <map>

#include "app/qt/control_widget.h"
#include "app/qt/look.h"
#include "resources/pictures.h"

namespace ps {

namespace {

// Tells of a text box's change as the characters removed and inserted
// between what the two texts share at their start and at their end, so that
// a typed character is heard as itself.
void announceTyping(QObject* box, const QString& before, const QString& now) {
    // Counts the characters the two texts share at their start. Before "12" and now "132" give
    // start 1, since '1' matches and '2' differs from '3'.
    qsizetype start = 0;
    while (start < before.size() && start < now.size() && before[start] == now[start]) ++start;
    qsizetype end = 0;
    // The suffix is bounded by what is left after the prefix, so the two never overlap. Before
    // "11" and now "111" give start 2 and end 0, so nothing is removed and "1" is inserted at
    // offset 2. For "12" and "132", end comes out as 1, since the trailing '2' matches.
    while (end < before.size() - start && end < now.size() - start &&
           before[before.size() - 1 - end] == now[now.size() - 1 - end]) {
        ++end;
    }
    // For "12" and "132" the removed part is before.mid(1, 0), which is empty, and the inserted
    // part is now.mid(1, 1), which is "3". Only the typed character is told.
    const QString removed = before.mid(start, before.size() - start - end);
    const QString inserted = now.mid(start, now.size() - start - end);
    if (!removed.isEmpty()) {
        // A removal is told before an insertion at the same offset, so a replaced character is
        // heard as removed and then as inserted.
        QAccessibleTextRemoveEvent e(box, static_cast<int>(start), removed);
        QAccessible::updateAccessibility(&e);
    }
    if (!inserted.isEmpty()) {
        QAccessibleTextInsertEvent e(box, static_cast<int>(start), inserted);
        QAccessible::updateAccessibility(&e);
    }
}

}  // namespace

// Compares the earlier look with the current one and sends one accessibility event for each
// difference found. These cover the name, the description, typed text, the cursor, an announced
// control coming into sight, a locked box's states and a list's chosen row.
void ControlWidget::announceChanges(const Look& before) const {
    // Qt's event constructors take a non-const object, and this function is const.
    auto* self = const_cast<ControlWidget*>(this);
    // A control without a name of its own is named by its text or caption.
    if (look_.text != before.text && kind_ != Kind::ListBox && access_.name.empty()) {
        QAccessibleEvent e(self, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (look_.description != before.description) {
        QAccessibleEvent e(self, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
    if (kind_ == Kind::TextBox && look_.text != before.text) announceTyping(self, before.text, look_.text);
    // A cursor move is told only while the box holds the model's focus.
    if (kind_ == Kind::TextBox && look_.cursor != before.cursor && look_.focused) {
        QAccessibleTextCursorEvent e(self, look_.cursor);
        QAccessible::updateAccessibility(&e);
    }
    // The verdict is told as it comes into sight, or changes in sight.
    if (access_.announced && look_.visible && (!before.visible || look_.text != before.text)) {
        QAccessibleEvent e(self, QAccessible::Alert);
        QAccessible::updateAccessibility(&e);
    }
    // Locking a box flips both its read-only and its editable state, so both are flagged as
    // changed.
    if (kind_ == Kind::TextBox && look_.locked != before.locked) {
        QAccessible::State changed;
        changed.readOnly = true;
        changed.editable = true;
        QAccessibleStateChangeEvent e(self, changed);
        QAccessible::updateAccessibility(&e);
    }
    if (kind_ == Kind::ListBox && look_.listIndex != before.listIndex) {
        QAccessibleEvent e(self, QAccessible::Selection);
        e.setChild(look_.listIndex);
        QAccessible::updateAccessibility(&e);
    }
}

namespace {

// What a drawn picture shows, for a picture or a picture button without a caption.
QString pictureTitle(const std::string& name) {
    // The table is built once, on the first call. A name missing from it gives an empty title, and
    // name() then falls back to the tooltip.
    static const std::map<std::string, QString> titles = {
        {"logo", "Prizesifter"},   {"icon", "Prizesifter"},    {"mark", "Registered"}, {"banknotes", "Banknotes"},
        {"coins", "Coins"},        {"powerball", "PowerBall"}, {"lotto", "Lotto"},     {"strike", "Strike"},
        {"maillink", mailAddress}, {"weblink", webAddress},
    };
    const auto it = titles.find(name);
    return it == titles.end() ? QString() : it->second;
}

}  // namespace

// One row of a list box: a cell of a one-column table to assistive
// technology, which selects it or presses it as a click on it does.
class ListItemAccessible : public QAccessibleInterface,
                           public QAccessibleActionInterface,
                           public QAccessibleTableCellInterface {
public:
    // The cell stands for a row number, not an item. If the list's items change, the same cell
    // reads whatever item now sits at that row.
    ListItemAccessible(ControlWidget* list, int row) : list_(list), row_(row) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
        if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        // Offers no press while the list cannot be acted on, or once the row is past the list's
        // end.
        if (!isValid() || !list_->actionable()) return {};
        return {pressAction()};
    }
    void doAction(const QString& action) override {
        // A press is acted on only when it is offered at that moment, and it becomes a click on
        // this row through the list widget.
        if (actionNames().contains(action)) list_->clickItemLater(row_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    bool isSelected() const override { return isValid() && row_ == list_->look_.listIndex; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // The QPointer turns null when the list widget is destroyed, so a cell that outlives its list
    // reports itself invalid. A cell also goes invalid when the list shrinks below its row.
    bool isValid() const override { return list_ && row_ < static_cast<int>(list_->look_.items.size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        // Only the name carries text: the item as the list shows it.
        return t == QAccessible::Name && isValid() ? list_->look_.items[row_] : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QRect rect() const override {
        if (!isInView()) return {};
        const QRect area = list_->itemsRect();
        const int h = list_->rowHeight();
        // The row's band starts at the items area's top plus its distance from the first row in
        // view. With topIndex 3, row 5 and a row height of 16, it starts 32 pixels down.
        const QRect line(area.left(), area.top() + (row_ - list_->look_.topIndex) * h, area.width(), h);
        // Assistive technology expects screen coordinates, so the band is mapped out of the list
        // widget's own.
        return QRect(list_->mapToGlobal(line.topLeft()), line.size());
    }

    QAccessible::State state() const override {
        QAccessible::State st;
        if (!isValid()) {
            st.invalid = true;
            return st;
        }
        const auto& look = list_->look_;
        st.selectable = true;
        st.selected = row_ == look.listIndex;
        // Only the chosen row reports focus, and only while the list holds the model's focus.
        st.focused = st.selected && look.focused;
        st.invisible = !list_->inSight();
        st.offscreen = !isInView();
        return st;
    }

private:
    // A row is in view from topIndex up to topIndex plus visibleRows, exclusive. With a top of 3
    // and 5 visible rows, rows 3 to 7 are in view.
    bool isInView() const {
        if (!isValid()) return false;
        const int top = list_->look_.topIndex;
        return row_ >= top && row_ < top + list_->visibleRows();
    }

    QPointer<ControlWidget> list_;
    int row_;
};

// The accessible face of every control widget, read from its look_ and access_ rather than from
// Qt's own widget state. It also serves as a text interface for text boxes and as a one-column
// table for lists.
class ControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleTableInterface {
public:
    explicit ControlAccessible(ControlWidget* w) : QAccessibleWidget(w) {}
    // Row interfaces are registered with Qt by item(), so they are released here along with the
    // list's interface.
    ~ControlAccessible() override {
        for (const auto& [row, id] : items_) QAccessible::deleteAccessibleInterface(id);
    }
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    QString text(QAccessible::Text t) const override {
        const ControlWidget& c = control();
        switch (t) {
            case QAccessible::Name: return name();
            case QAccessible::Description:
                if (!c.look_.description.isEmpty()) return c.look_.description;
                // A tooltip becomes the description only when it differs from the name, so it is
                // not read twice.
                return c.look_.tooltip == name() ? QString() : c.look_.tooltip;
            case QAccessible::Value:
                if (c.kind_ == Kind::TextBox) return c.look_.text;
                // listIndex is checked against the item count, so -1 or a stale index gives no
                // value.
                if (c.kind_ == Kind::ListBox && c.look_.listIndex >= 0 &&
                    c.look_.listIndex < static_cast<int>(c.look_.items.size())) {
                    return c.look_.items[c.look_.listIndex];
                }
                return {};
            case QAccessible::Accelerator: return accessKey();
            default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::Role role() const override {
        const ControlWidget& c = control();
        switch (c.kind_) {
            case Kind::Button: return QAccessible::PushButton;
            // A box that only shows what the program puts in it reads as text, not as a field.
            case Kind::TextBox:
                // An entry box stays editable text even while locked, because the user types into
                // it.
                return c.look_.locked && !c.access_.entry ? QAccessible::StaticText : QAccessible::EditableText;
            // An announced label, such as a verdict or a status line, is a notification, so its
            // appearance can be told.
            case Kind::Label: return c.access_.announced ? QAccessible::Notification : QAccessible::StaticText;
            case Kind::ListBox: return QAccessible::List;
            case Kind::Picture:
            case Kind::Document: break;
        }
        // Pictures and documents fall through to here, and so does any other kind.
        return QAccessible::Graphic;
    }

    // A box is labelled by its row's letter; the letter labels every box that names it.
    // Each pair tells what the other control is to this one.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out = QAccessibleWidget::relations(match);
        const ControlWidget& c = control();
        // labelWidget_ names this control's row label.
        if ((match & QAccessible::Label) && c.labelWidget_) {
            out.append({QAccessible::queryAccessibleInterface(c.labelWidget_.data()), QAccessible::Label});
        }
        if ((match & QAccessible::Labelled) && c.parentWidget()) {
            // Only controls under the same parent are searched for ones labelled by this control.
            for (QObject* o : c.parentWidget()->children()) {
                auto* other = dynamic_cast<ControlWidget*>(o);
                if (other && other->labelWidget_ == &c) {
                    out.append({QAccessible::queryAccessibleInterface(other), QAccessible::Labelled});
                }
            }
        }
        return out;
    }

    // A button is pressed, with its access key; a control that can hold the
    // focus takes the model's (Qt's stays with the window).
    // None while a box blocks the window or the control is out of sight: a
    // click could not reach it either.
    QStringList actionNames() const override {
        QStringList names;
        if (!control().actionable()) return names;
        if (control().kind_ == Kind::Button) names.append(pressAction());
        // The focus action follows state(), so it is offered only to a text box, button or list
        // that is in sight.
        if (state().focusable) names.append(setFocusAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (!actionNames().contains(action)) return;
        auto* w = static_cast<ControlWidget*>(widget());
        if (action == pressAction()) w->pressLater();
        if (action == setFocusAction()) w->focusLater();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (control().kind_ != Kind::Button || action != pressAction()) {
            return QAccessibleWidget::keyBindingsForAction(action);
        }
        const QString key = accessKey();
        // For a caption such as "&Start" this is the native text of Alt+S; a caption without a
        // mark gives no binding.
        return key.isEmpty() ? QStringList{} : QStringList{key};
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        // The text interface is given only to text boxes and the table interface only to lists;
        // every other request goes to the base.
        if (t == QAccessible::TextInterface && control().kind_ == Kind::TextBox) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (t == QAccessible::TableInterface && control().kind_ == Kind::ListBox) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    // A text box's text as it shows; the model owns the cursor and there is no selection.
    QString text(int start, int end) const override { return control().look_.text.mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(control().look_.text.size()); }
    int cursorPosition() const override { return control().look_.cursor; }
    void setCursorPosition(int) override {}
    // Nothing is ever selected, so both ends of any selection are 0.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

    QAccessible::State state() const override {
        const ControlWidget& c = control();
        QAccessible::State st = QAccessibleWidget::state();
        // The model's focus and what is in sight, not Qt's: the window keeps the keyboard focus.
        st.invisible = st.invisible || !c.inSight();
        // Labels, pictures and documents are never focusable; text boxes, buttons and lists are
        // focusable only while in sight.
        st.focusable = c.inSight() && (c.kind_ == Kind::TextBox || c.kind_ == Kind::Button || c.kind_ == Kind::ListBox);
        st.focused = c.look_.focused;
        if (c.kind_ == Kind::TextBox) {
            st.readOnly = c.look_.locked;
            // A locked entry box keeps the editable-text role but loses the editable state until
            // it is unlocked.
            st.editable = c.inSight() && !c.look_.locked && role() == QAccessible::EditableText;
            st.multiLine = c.look_.multiLine;
        }
        return st;
    }

    // A list's items come first, then its scroll bar.
    int childCount() const override { return itemCount() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0) return nullptr;
        if (i < itemCount()) return item(i);
        return QAccessibleWidget::child(i - itemCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->role() == QAccessible::ListItem) {
            // Rows are matched by registered id. A row at or beyond the current item count is
            // reported as not a child.
            const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
            for (const auto& [row, mine] : items_) {
                if (mine == id) return row < itemCount() ? row : -1;
            }
            return -1;
        }
        const int i = QAccessibleWidget::indexOfChild(child);
        // The base's children sit after the items, so their indices move up by the item count.
        return i < 0 ? -1 : i + itemCount();
    }

    // A list as a table of one column: selecting a row is a click on its item.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Only column 0 holds cells, one for each item.
        return column == 0 && row >= 0 && row < itemCount() ? item(row) : nullptr;
    }
    int selectedCellCount() const override { return chosenRow() < 0 ? 0 : 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (chosenRow() < 0) return {};
        return {item(chosenRow())};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return selectedCellCount(); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return itemCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        if (chosenRow() < 0) return {};
        return {chosenRow()};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == chosenRow(); }
    bool selectRow(int row) override {
        // Refuses rows outside the list, and any row while the list cannot be acted on, as a click
        // could not reach it then.
        if (row < 0 || row >= itemCount() || !control().actionable()) return false;
        static_cast<ControlWidget*>(widget())->clickItemLater(row);
        return true;
    }
    // A click chooses one item and never none, nor a column.
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    int chosenRow() const {
        const int row = control().look_.listIndex;
        // An index outside the items counts as nothing chosen.
        return row >= 0 && row < itemCount() ? row : -1;
    }

    QString accessKey() const {
        const ControlWidget& c = control();
        if (c.kind_ != Kind::Button) return {};
        // QKeySequence::mnemonic reads the "&" mark of the caption and gives an empty sequence
        // when there is none.
        return QKeySequence::mnemonic(c.look_.text).toString(QKeySequence::NativeText);
    }

    const ControlWidget& control() const { return *static_cast<const ControlWidget*>(widget()); }

    QString name() const {
        const ControlWidget& c = control();
        // An own accessible name comes first. Text boxes and labels are then named by their text,
        // and buttons by their caption without its marks. Anything left is named by its picture's
        // title, then by its tooltip.
        if (!c.access_.name.empty()) return QString::fromStdString(c.access_.name);
        switch (c.kind_) {
            case Kind::TextBox:
            case Kind::Label: return c.look_.text;
            case Kind::Button:
                if (!c.look_.text.isEmpty()) return withoutAccessKeys(c.look_.text);
                break;
            default: break;
        }
        const QString shown = pictureTitle(c.look_.picture);
        return shown.isEmpty() ? c.look_.tooltip : shown;
    }

    int itemCount() const {
        return control().kind_ == Kind::ListBox ? static_cast<int>(control().look_.items.size()) : 0;
    }

    // Made when first asked for and kept for the list's life, as their ids must stay the same.
    QAccessibleInterface* item(int row) const {
        // items_ is mutable, so this const lookup can make and cache a row's interface on first
        // use.
        auto it = items_.find(row);
        if (it == items_.end()) {
            auto* list = static_cast<ControlWidget*>(widget());
            // Each row is registered once, which gives it an id that stays the same for the life
            // of the list, as assistive technology needs.
            it = items_.emplace(row, QAccessible::registerAccessibleInterface(new ListItemAccessible(list, row))).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    mutable std::map<int, QAccessible::Id> items_;
};

// Answers only for ControlWidget objects and gives null for any other object.
QAccessibleInterface* controlAccessible(QObject* object) {
    auto* w = dynamic_cast<ControlWidget*>(object);
    return w ? new ControlAccessible(w) : nullptr;
}

}  // namespace ps
