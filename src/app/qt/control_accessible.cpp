// What assistive technology finds in a control widget: its role, its name,
// its states and, for a list, its rows; and the changes it is told of.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QWindow>

#include <map>

#include "app/qt/control_widget.h"
#include "app/qt/look.h"
#include "resources/pictures.h"

namespace ps {


void ControlWidget::announceChanges(const Look& before) const {
    auto* self = const_cast<ControlWidget*>(this);
    // A text box is named by its text, as a label or a button by its caption.
    if (look_.text != before.text && kind_ != Kind::ListBox) {
        QAccessibleEvent e(self, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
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
    static const std::map<std::string, QString> titles = {
        {"logo", "Prizesifter"},   {"icon", "Prizesifter"},    {"mark", "Registered"}, {"banknotes", "Banknotes"},
        {"coins", "Coins"},        {"powerball", "PowerBall"}, {"lotto", "Lotto"},     {"strike", "Strike"},
        {"maillink", mailAddress}, {"weblink", webAddress},
    };
    const auto it = titles.find(name);
    return it == titles.end() ? QString() : it->second;
}

}  // namespace

// One row of a list box.
class ListItemAccessible : public QAccessibleInterface {
public:
    ListItemAccessible(ControlWidget* list, int row) : list_(list), row_(row) {}

    bool isValid() const override { return list_ && row_ < static_cast<int>(list_->look_.items.size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? list_->look_.items[row_] : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QRect rect() const override {
        if (!isInView()) return {};
        const QRect area = list_->itemsRect();
        const int h = list_->rowHeight();
        const QRect line(area.left(), area.top() + (row_ - list_->look_.topIndex) * h, area.width(), h);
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
        st.focused = st.selected && look.focused;
        st.invisible = !list_->isVisible();
        st.offscreen = !isInView();
        return st;
    }

private:
    bool isInView() const {
        if (!isValid()) return false;
        const int top = list_->look_.topIndex;
        return row_ >= top && row_ < top + list_->visibleRows();
    }

    QPointer<ControlWidget> list_;
    int row_;
};

class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(ControlWidget* w) : QAccessibleWidget(w, roleOf(w->kind_)) {}
    ~ControlAccessible() override {
        for (const auto& [row, id] : items_) QAccessible::deleteAccessibleInterface(id);
    }
    ControlAccessible(const ControlAccessible&) = delete;
    ControlAccessible& operator=(const ControlAccessible&) = delete;

    QString text(QAccessible::Text t) const override {
        const ControlWidget& c = control();
        switch (t) {
            case QAccessible::Name: return name();
            case QAccessible::Description: return c.look_.tooltip == name() ? QString() : c.look_.tooltip;
            case QAccessible::Value:
                if (c.kind_ == Kind::TextBox) return c.look_.text;
                if (c.kind_ == Kind::ListBox && c.look_.listIndex >= 0 &&
                    c.look_.listIndex < static_cast<int>(c.look_.items.size())) {
                    return c.look_.items[c.look_.listIndex];
                }
                return {};
            case QAccessible::Accelerator:
                if (c.kind_ != Kind::Button) return {};
                return QKeySequence::mnemonic(c.look_.text).toString(QKeySequence::NativeText);
            default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        const ControlWidget& c = control();
        QAccessible::State st = QAccessibleWidget::state();
        // The model's focus and visibility, not Qt's: the window keeps the keyboard focus.
        st.invisible = st.invisible || !c.look_.visible;
        st.focusable =
            c.look_.visible && (c.kind_ == Kind::TextBox || c.kind_ == Kind::Button || c.kind_ == Kind::ListBox);
        st.focused = c.look_.focused;
        if (c.kind_ == Kind::TextBox) {
            st.readOnly = c.look_.locked;
            st.editable = !c.look_.locked;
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
            const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
            for (const auto& [row, mine] : items_) {
                if (mine == id) return row < itemCount() ? row : -1;
            }
            return -1;
        }
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : i + itemCount();
    }

private:
    static QAccessible::Role roleOf(Kind kind) {
        switch (kind) {
            case Kind::Button: return QAccessible::PushButton;
            case Kind::TextBox: return QAccessible::EditableText;
            case Kind::Label: return QAccessible::StaticText;
            case Kind::ListBox: return QAccessible::List;
            case Kind::Picture:
            case Kind::Document: break;
        }
        return QAccessible::Graphic;
    }

    const ControlWidget& control() const { return *static_cast<const ControlWidget*>(widget()); }

    QString name() const {
        const ControlWidget& c = control();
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
        auto it = items_.find(row);
        if (it == items_.end()) {
            auto* list = static_cast<ControlWidget*>(widget());
            it = items_.emplace(row, QAccessible::registerAccessibleInterface(new ListItemAccessible(list, row))).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    mutable std::map<int, QAccessible::Id> items_;
};

QAccessibleInterface* controlAccessible(QObject* object) {
    auto* w = dynamic_cast<ControlWidget*>(object);
    return w ? new ControlAccessible(w) : nullptr;
}

}  // namespace ps
