/*
 * Builds one top-level window from its layout and answers the runtime's calls on it by control
 * name. The constructor makes the outer widget, puts the menu bar above a client area of the
 * layout's size, and builds each control inside the client or inside its frame, recording it in
 * controls_ and chaining the tab order. Text, list and enabled calls look the control up and pick
 * their action by the widget's class. Greying a control stores the focused widget in two guarded
 * pointers, and enabling a control again later uses them to hand the focus back.
 */
#include "forms/qt/qt_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

#include "forms/qt/control_builders.h"
#include "forms/qt/list_box.h"
#include "forms/qt/menu_bar.h"
#include "forms/qt/multi_line_box.h"
#include "forms/qt/pictures.h"
#include "forms/qt/program_font.h"
#include "forms/qt/text.h"
#include "forms/qt/twips.h"

namespace forms::qt {

namespace {

// Converts each of the four twip values on its own, so a width is not derived from converted
// edges.
QRect toPixels(const Rect& r) {
    return QRect(px(r.x), px(r.y), px(r.width), px(r.height));
}

// A window of pictures alone (the splash) draws no text, so it need not wait for the font.
bool drawsText(const WindowLayout& layout) {
    return !layout.menus.empty() ||
           std::any_of(layout.controls.cbegin(), layout.controls.cend(),
                       [](const ControlDecl& decl) { return decl.kind != Kind::Image; });
}

}  // namespace

QtWindow::QtWindow(const WindowLayout& layout, EventSink& sink, Desktop& desktop)
    : layout_(&layout) {
    // The callbacks capture a copy of the window's name and a pointer to the sink, not the layout
    // or locals of this constructor.
    const std::string name = layout.name;
    EventSink* events = &sink;
    top_ = new FormWidget(desktop, [events, name] { events->closeRequested(name); });
    top_->setObjectName(qs(name));
    // Fitting comes before holding, so the font the window holds is the fitted one; a window of
    // pictures alone skips the wait.
    if (drawsText(layout)) {
        fitPendingProgramFont();
    }
    holdProgramFont(top_);
    // Closing only hides the widget; the destructor is what deletes it.
    top_->setAttribute(Qt::WA_DeleteOnClose, false);
    if (layout.borderless) {
        top_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    } else {
        top_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint);
        top_->setWindowTitle(qs(layout.caption));
    }
    if (!layout.icon.empty()) {
        top_->setWindowIcon(pictureIcon(layout.icon));
    }

    // Items report clicks under their own names, as controls do.
    MenuBar bar =
        buildMenuBar(top_, layout.menus, px(layout.width),
                     [events, name](const std::string& item) { events->clicked(name, item); });
    menus_ = std::move(bar.menus);
    actions_ = std::move(bar.actions);
    client_ = new QWidget(top_);
    // The client starts below the bar: a 20-pixel bar and a 300-pixel layout height give a
    // 320-pixel window with the client at y 20.
    client_->setGeometry(0, bar.height, px(layout.width), px(layout.height));
    top_->setFixedSize(px(layout.width), px(layout.height) + bar.height);

    QWidget* previous = nullptr;
    for (const auto& decl : layout.controls) {
        const std::string control = decl.name;
        // parentFor throws unless a control's frame was declared before it.
        QWidget* w = buildControl(decl, parentFor(decl),
                                  [events, name, control] { events->clicked(name, control); });
        w->setObjectName(qs(decl.name));
        w->setGeometry(toPixels(decl.rect));
        if (auto* box = qobject_cast<MultiLineBox*>(w); box != nullptr && !decl.caption.empty()) {
            fitLinesOfLayoutText(box, qs(decl.caption));
        }
        if (!decl.accessibleName.empty()) {
            w->setAccessibleName(qs(decl.accessibleName));
        }
        // emplace keeps the first of several controls sharing a name, so a lookup of such a name
        // finds only that one.
        controls_.emplace(decl.name, w);
        // Tab order follows declaration order among the controls that take focus.
        if (takesFocus(decl.kind)) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, w);
            }
            previous = w;
        }
    }
}

// top_ may be deleted only after the events already queued for it are handled, hence deleteLater.
QtWindow::~QtWindow() {
    if (top_ != nullptr) {
        top_->dismiss();
        top_->deleteLater();
    }
}

QWidget* QtWindow::control(const std::string& name) const {
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// A control of any other class reads as an empty string.
std::string QtWindow::text(const std::string& control) const {
    QWidget* w = widget(control);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        return utf8(line->text());
    }
    if (auto* box = qobject_cast<MultiLineBox*>(w)) {
        // A multi-line box gives its lines joined by CR LF.
        return utf8(box->crlfText());
    }
    if (auto* lbl = qobject_cast<QLabel*>(w)) {
        return utf8(lbl->text());
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        return utf8(group->title());
    }
    if (auto* btn = qobject_cast<QAbstractButton*>(w)) {
        return utf8(btn->text());
    }
    return {};
}

void QtWindow::setText(const std::string& control, const std::string& text) {
    QWidget* w = widget(control);
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(qs(text));
    } else if (auto* box = qobject_cast<MultiLineBox*>(w)) {
        box->setCrlfText(qs(text));
    } else if (auto* lbl = qobject_cast<QLabel*>(w)) {
        lbl->setText(qs(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(qs(text));
    } else if (auto* btn = qobject_cast<QAbstractButton*>(w)) {
        btn->setText(qs(text));
    }
}

int QtWindow::listIndex(const std::string& control) const {
    auto* list = qobject_cast<ListBox*>(widget(control));
    // Anything that is not a list box reads as -1.
    return list != nullptr ? list->selectedRow() : -1;
}

void QtWindow::setListIndex(const std::string& control, int index) {
    auto* list = qobject_cast<ListBox*>(widget(control));
    if (list == nullptr) {
        return;
    }
    // Any index out of range, -1 included, leaves the list with no choice.
    if (index >= 0 && index < list->count()) {
        list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    } else {
        list->clearChoice();
    }
}

bool QtWindow::enabled(const std::string& control) const {
    if (auto it = menus_.find(control); it != menus_.end()) {
        return it->second->menuAction()->isEnabled();
    }
    if (auto it = actions_.find(control); it != actions_.end()) {
        // An item reports its own setting, not whether its greyed title also greys it.
        return !greyedItems_.contains(it->second);
    }
    // The control's own setting, whatever its frame's is.
    return !widget(control)->testAttribute(Qt::WA_ForceDisabled);
}

void QtWindow::setEnabled(const std::string& control, bool enabled) {
    // An item is greyed also while its menu title is, though it keeps its own setting:
    // assistive tools read the items, not the title, and would offer them as available.
    if (auto it = menus_.find(control); it != menus_.end()) {
        it->second->menuAction()->setEnabled(enabled);
        for (QAction* item : it->second->actions()) {
            item->setEnabled(enabled && !greyedItems_.contains(item));
        }
        return;
    }
    if (auto it = actions_.find(control); it != actions_.end()) {
        QAction* item = it->second;
        if (enabled) {
            greyedItems_.erase(item);
        } else {
            greyedItems_.insert(item);
        }
        const auto* menu = qobject_cast<const QMenu*>(item->parent());
        // An item shows enabled only while both its own setting and its title allow it.
        item->setEnabled(enabled && (menu == nullptr || menu->menuAction()->isEnabled()));
        return;
    }
    QWidget* w = widget(control);
    if (!enabled) {
        rememberFocusBeforeGreying(w);
    }
    w->setEnabled(enabled);
    if (enabled) {
        restoreFocusAfterGreying();
    } else if (focusBeforeGreying_) {
        // What Qt moved the focus to is kept, so restoring can tell whether the user moved it
        // since.
        focusWhileGreyed_ = top_->focusWidget();
    }
}

void QtWindow::show() {
    if (!shownOnce_) {
        shownOnce_ = true;
        // The first showing centres the window and focuses the first enabled control, in
        // declaration order, that takes focus.
        top_->showCentred();
        for (const auto& decl : layout_->controls) {
            QWidget* w = control(decl.name);
            if (takesFocus(decl.kind) && w->isEnabled()) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    } else {
        top_->showActive();
    }
}

bool QtWindow::visible() const {
    return top_->isVisible();
}

std::string QtWindow::focusedControl() const {
    QWidget* focus = top_->focusWidget();
    // Only the controls registered in controls_ are found, so a shared name gives the first of its
    // controls.
    for (const auto& [name, w] : controls_) {
        if (w == focus) {
            return name;
        }
    }
    return {};
}

std::uintptr_t QtWindow::handle() const {
    return static_cast<std::uintptr_t>(top_->winId());
}

QWidget* QtWindow::widget(const std::string& control) const {
    QWidget* w = this->control(control);
    if (w == nullptr) {
        // Unlike control, an unknown name is an error here.
        throw std::out_of_range("window " + layout_->name + " has no control " + control);
    }
    return w;
}

// Qt moves the focus off a control that is disabled, and a window that comes back with
// no focused control gives the focus to its first one. A greyed window should come back
// with the control that had the focus, as it does when it is simply activated again.
void QtWindow::rememberFocusBeforeGreying(QWidget* w) {
    QWidget* focus = top_->focusWidget();
    // Only the first greying is remembered until a restore clears it; greying a frame counts the
    // focus on any control inside it.
    if (!focusBeforeGreying_ && focus != nullptr && (focus == w || w->isAncestorOf(focus))) {
        focusBeforeGreying_ = focus;
    }
}

void QtWindow::restoreFocusAfterGreying() {
    // The guarded pointer reads null once its widget is gone.
    if (!focusBeforeGreying_ || !focusBeforeGreying_->isEnabled()) {
        return;
    }
    // Unless the user has since put the focus elsewhere.
    QWidget* focus = top_->focusWidget();
    if (focus == nullptr || focus == focusWhileGreyed_) {
        focusBeforeGreying_->setFocus(Qt::OtherFocusReason);
    }
    focusBeforeGreying_ = nullptr;
    focusWhileGreyed_ = nullptr;
}

QWidget* QtWindow::parentFor(const ControlDecl& decl) const {
    if (decl.parent.empty()) {
        return client_;
    }
    QWidget* frame = control(decl.parent);
    if (frame == nullptr) {
        throw std::logic_error("frame " + decl.parent + " must be declared before " + decl.name);
    }
    return frame;
}

}  // namespace forms::qt
