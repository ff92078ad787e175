// The Qt window of a dialog: controls from the template, keys, close box, size and paint.
#include "platform/DialogWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <algorithm>
#include <limits>

#include "platform/CDialog.h"
#include "platform/ListViews.h"

namespace {

// du * base / divisor, rounded half away from zero.
int ScaleUnits(int units, int base, int divisor) {
    // Integer division truncates towards zero, so a negative product is negated, rounded and
    // negated back. With base 7 and divisor 4, 2 units give 14, then (14 + 2) / 4 = 4 for the
    // exact 3.5, and -2 units give -4.
    const int product = units * base;
    return product >= 0 ? (product + divisor / 2) / divisor : -((-product + divisor / 2) / divisor);
}

QKeySequence AcceleratorKeys(const AcceleratorTemplate& accelerator) {
    int key = accelerator.key;
    // Letters need no translation, since Qt's codes for A to Z are the upper-case characters
    // themselves. Function keys are moved by their distance from F1: VK_F5 is 4 above VK_F1 and
    // becomes Qt::Key_F1 + 4.
    if (key >= VK_F1 && key < VK_F1 + 24) {
        key = Qt::Key_F1 + (key - VK_F1);
    }
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (accelerator.modifiers & FSHIFT) != 0);
    modifiers.setFlag(Qt::ControlModifier, (accelerator.modifiers & FCONTROL) != 0);
    modifiers.setFlag(Qt::AltModifier, (accelerator.modifiers & FALT) != 0);
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace

QPixmap IconResource(int id, int size) {
    // Loading through QIcon draws the SVG at the size asked for, while a bitmap resource comes at
    // its own size.
    return QIcon(QString(":/tarnwick/icons/%1.svg").arg(id)).pixmap(size, size);
}

QPixmap BitmapResource(int id) {
    return QPixmap(QString(":/tarnwick/bitmaps/%1.xpm").arg(id));
}

DialogWidget::DialogWidget(CDialog& owner, QWidget* pParent) : QDialog(pParent), m_owner(owner) {
    const DialogTemplate& tmpl = owner.Template();
    // The template's font stands for the desktop's own dialog font; dialog units follow its
    // average character width and its height.
    const QFontMetrics metrics(QApplication::font());
    // The string holds 52 letters, so a 26th of its width is twice the average letter, and adding
    // 1 before halving rounds up. A width of 390 pixels gives 15, then (15 + 1) / 2 = 8.
    const int alphabet =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_nBaseX = (alphabet / 26 + 1) / 2;
    m_nBaseY = metrics.height();

    setWindowTitle(QString::fromStdString(tmpl.caption));
    Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // On a window this bit is the minimize box; in a control's style the same value is WS_GROUP.
    // The maximize box shares its bit with WS_TABSTOP in the same way.
    if (tmpl.style & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (tmpl.style & WS_MAXIMIZEBOX) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    if (!pParent) {
        flags = (flags & ~Qt::Dialog) | Qt::Window;  // a main window of its own in the task bar
    }
    setWindowFlags(flags);
    setSizeGripEnabled(false);

    const QSize client(UnitsToPixelsX(tmpl.cx), UnitsToPixelsY(tmpl.cy));
    if (tmpl.style & WS_THICKFRAME) {
        resize(client);
    } else {
        // This sets the minimum and maximum size to the same value, by which FitToText later
        // recognizes a window that cannot be resized freely.
        setFixedSize(client);
    }
    for (const ControlTemplate& control : tmpl.controls) {
        QWidget* widget = CreateControl(control);
        widget->setGeometry(UnitsToPixelsX(control.x), UnitsToPixelsY(control.y),
                            UnitsToPixelsX(control.cx), UnitsToPixelsY(control.cy));
        widget->setFocusPolicy((control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::NoFocus);
        widget->setVisible((control.style & WS_VISIBLE) != 0);
        // A control with id -1 cannot be looked up, but it still joins m_tabOrder, so it is fitted
        // to its text and counts as a neighbour there. When an id occurs twice, the later control
        // takes the map entry.
        if (control.id != -1) {
            m_controls[control.id] = widget;
        }
        m_tabOrder.push_back(widget);
    }
    // Fitting waits until all controls are placed, because each one is measured against the
    // neighbours to its right.
    for (QWidget* widget : m_tabOrder) {
        FitToText(widget);
    }
    // Accelerators come after the controls, since each looks up its command's button to write the
    // tool tip.
    for (const AcceleratorTemplate& accelerator : tmpl.accelerators) {
        CreateAccelerator(accelerator);
    }
}

// Runs for each control at construction and again when SetControlText changes a label or button.
// It only ever widens: a shorter text set later leaves the width as it is.
void DialogWidget::FitToText(QWidget* widget) {
    const auto* label = qobject_cast<QLabel*>(widget);
    if (!(label && !label->wordWrap() && label->pixmap().isNull()) &&
        !qobject_cast<QCheckBox*>(widget)) {
        return;
    }
    // The size hint measures the text in the widget's font, and for a check box the style's
    // own indicator and spacing.
    const int needed = widget->sizeHint().width();
    if (needed <= widget->width()) {
        return;
    }
    const QRect place = widget->geometry();
    int limit = std::numeric_limits<int>::max();
    // Only visible controls that share some height with this one and start at or beyond its right
    // edge limit the growth. Group boxes are passed over because they surround other controls.
    // isHidden also answers properly before the window is shown, when isVisible would still be
    // false for every child.
    for (const QWidget* other : m_tabOrder) {
        const QRect span = other->geometry();
        if (other != widget && !other->isHidden() && !qobject_cast<const QGroupBox*>(other) &&
            span.left() >= place.right() && span.top() <= place.bottom() &&
            span.bottom() >= place.top()) {
            limit = std::min(limit, span.left());
        }
    }
    // A label at 10, 40 wide, that needs 70 with a neighbour at 60 gets min(70, 60 - 10) = 50.
    // Without a neighbour it gets the full 70. The outer max keeps it from shrinking when the
    // neighbour is closer than its present edge.
    widget->resize(std::max(place.width(), std::min(needed, limit - place.left())), place.height());
    // A text past the window's edge widens the window, which moves nothing in it.
    if (const int right = widget->geometry().left() + widget->width(); right > width()) {
        // A plain resize would be held to the fixed size, so the fixed width itself is raised.
        if (minimumWidth() == maximumWidth()) {
            setFixedWidth(right);
        } else {
            resize(right, height());
        }
    }
}

// The key works anywhere in the window; the command's button names it in its tool tip.
void DialogWidget::CreateAccelerator(const AcceleratorTemplate& accelerator) {
    const QKeySequence keys = AcceleratorKeys(accelerator);
    auto* shortcut = new QShortcut(keys, this);
    // Holding the key down sends the command once, not repeatedly.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this,
            [this, id = accelerator.command] { m_owner.SendCommand(id); });
    // A command without a push button still works by key; it just has no tool tip to carry the
    // key's name.
    if (auto* button = qobject_cast<QPushButton*>(Control(accelerator.command))) {
        button->setToolTip(button->text() + " (" + keys.toString(QKeySequence::NativeText) + ")");
    }
}

DialogWidget::~DialogWidget() {
    m_views.clear();  // detaches the control objects before the widgets go
}

QWidget* DialogWidget::CreateControl(const ControlTemplate& control) {
    const QString text = QString::fromStdString(control.text);
    switch (control.kind) {
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(this);
            // eventFilter sees the edit's keys before the edit does, and drops the Alt+letter
            // ones.
            edit->installEventFilter(this);
            return edit;
        }
        case ControlKind::Static: {
            auto* label = new QLabel(text, this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap((control.style & SS_WORDWRAP) != 0);
            // Plain text keeps Qt from reading markup in a text that happens to look like HTML.
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, this);
            // Enter is routed by the dialog itself, never to a Qt default button.
            button->setAutoDefault(false);
            button->setDefault(control.kind == ControlKind::DefPushButton);
            connect(button, &QPushButton::clicked, this,
                    [this, id = control.id] { m_owner.SendCommand(id); });
            return button;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(text, this);
            // Qt emits clicked for the user's clicks but not for setChecked, so SetControlCheck
            // does not send the command.
            connect(box, &QCheckBox::clicked, this,
                    [this, id = control.id] { m_owner.SendCommand(id); });
            return box;
        }
        case ControlKind::GroupBox:
            return new QGroupBox(text, this);
        case ControlKind::ListBox:
            return new QListWidget(this);
        case ControlKind::ListView:
            return new QTableWidget(this);
        case ControlKind::Icon: {
            auto* icon = new QLabel(this);
            // For an icon the template's text is a number, so "128" loads icon 128 at 32 by 32
            // pixels.
            icon->setPixmap(IconResource(text.toInt(), 32));
            return icon;
        }
    }
    // A kind outside the enumeration gets an empty widget, so the constructor can place the result
    // without testing for null.
    return new QWidget(this);
}

void DialogWidget::SendCreationSize() {
    // Recorded before the call, so that the resize event Qt delivers when the window is shown,
    // with the same size, does not reach OnSize a second time.
    m_lastSize = size();
    m_owner.OnSize(SIZE_RESTORED, width(), height());
}

void DialogWidget::FocusFirstTabStop() {
    for (QWidget* widget : m_tabOrder) {
        // Controls without WS_TABSTOP were given NoFocus at construction, so this test follows the
        // template's styles. If nothing qualifies, the focus stays where it was.
        if (widget->focusPolicy() != Qt::NoFocus && !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* DialogWidget::Control(int id) const {
    auto it = m_controls.find(id);
    // An unknown id gives null, which qobject_cast passes on as null, so the setters below do
    // nothing for it and the getters return false.
    return it == m_controls.end() ? nullptr : it->second;
}

void DialogWidget::SetControlText(int id, const std::string& text) {
    const QString value = QString::fromStdString(text);
    QWidget* widget = Control(id);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Like the platform's edits, a longer text set by the program is shown whole; the
        // limit only stops typing.
        const int limit = m_owner.GetItemTextLimit(id);
        // The length has to be raised before the text is set, because QLineEdit cuts a text at its
        // maximum. With a limit of 5, a text of 8 characters sets the maximum to 8. A limit of 0
        // or less means none, which becomes QLineEdit's own default of 32767.
        edit->setMaxLength(limit > 0 ? std::max<int>(limit, value.size()) : 32767);
        edit->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(value);
        FitToText(label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // Push buttons and check boxes both arrive here, but FitToText returns at once for a push
        // button, so only a check box widens.
        button->setText(value);
        FitToText(button);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    }
}

bool DialogWidget::ControlText(int id, std::string& text) const {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
        text = edit->text().toStdString();
        return true;
    }
    // When the id is not an edit, the caller's text is left untouched.
    return false;
}

void DialogWidget::SetControlLimit(int id, int maxChars) {
    if (auto* edit = qobject_cast<QLineEdit*>(Control(id))) {
        edit->setMaxLength(maxChars > 0 ? std::max<int>(maxChars, edit->text().size()) : 32767);
        // textEdited fires for the user's changes only, not for setText. With a limit of 5 and 8
        // characters present, the maximum stays at 8 until the user has deleted down to 5, and
        // from then on it is 5.
        connect(edit, &QLineEdit::textEdited, edit, [edit, maxChars] {
            if (maxChars > 0 && edit->text().size() <= maxChars) {
                edit->setMaxLength(maxChars);  // back to the limit once the text fits it
            }
        });
    }
}

void DialogWidget::SetControlCheck(int id, int checked) {
    if (auto* box = qobject_cast<QCheckBox*>(Control(id))) {
        box->setChecked(checked != 0);
    }
}

bool DialogWidget::ControlCheck(int id, int& checked) const {
    if (auto* box = qobject_cast<QCheckBox*>(Control(id))) {
        checked = box->isChecked() ? 1 : 0;
        return true;
    }
    return false;
}

// Attaching the same control object twice keeps the first view. The window owns the view but not
// the control, and the view's destructor still calls the control, so the control has to live until
// the window is gone.
void DialogWidget::AttachListBox(int id, CListBox& control) {
    auto* widget = qobject_cast<QListWidget*>(Control(id));
    if (widget && std::find(m_attachedListBoxes.begin(), m_attachedListBoxes.end(), &control) ==
                      m_attachedListBoxes.end()) {
        m_attachedListBoxes.push_back(&control);
        m_views.push_back(std::make_unique<ListBoxView>(control, *widget));
    }
}

void DialogWidget::AttachListCtrl(int id, CListCtrl& control) {
    auto* widget = qobject_cast<QTableWidget*>(Control(id));
    if (widget && std::find(m_attachedListCtrls.begin(), m_attachedListCtrls.end(), &control) ==
                      m_attachedListCtrls.end()) {
        m_attachedListCtrls.push_back(&control);
        m_views.push_back(std::make_unique<ListCtrlView>(control, *widget));
        // A header click re-orders the rows (the view's own handler runs first), and what the
        // dialog draws from them is drawn anew.
        connect(widget->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this] { m_owner.InvalidateRect(nullptr, true); });
    }
}

int DialogWidget::UnitsToPixelsX(int units) const {
    // Four horizontal units make one average character width, and eight vertical units one text
    // height. With a base of 7, 50 units across are 350 / 4, rounded to 88 pixels.
    return ScaleUnits(units, m_nBaseX, 4);
}

int DialogWidget::UnitsToPixelsY(int units) const {
    return ScaleUnits(units, m_nBaseY, 8);
}

// Enter presses a focused push button and otherwise means OK; Escape means Cancel; the help
// key asks for help.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            } else {
                m_owner.SendCommand(IDOK);
            }
            return;
        case Qt::Key_Escape:
            m_owner.SendCommand(IDCANCEL);
            return;
        case Qt::Key_F1:
            m_owner.SendCommand(IDHELP);
            return;
        default:
            // This goes past QDialog to QWidget, so that QDialog's own handling of keys such as
            // Escape does not close the window behind the owner's back.
            QWidget::keyPressEvent(event);
    }
}

// An Alt+letter that no accelerator took types nothing into an edit.
bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is masked out, so Alt+Shift+A is dropped like Alt+A. The comparison is exact
        // otherwise: Ctrl+Alt+letter, which some keyboards use to type characters, still reaches
        // the edit.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::ShiftModifier;
        if (modifiers == Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::End(int result) {
    // While done runs, closeEvent lets a close through to Qt; without the flag it would turn the
    // close into another IDCANCEL.
    m_bEnding = true;
    done(result);
    m_bEnding = false;
}

// The close box asks the dialog, which ends itself (or not) through End.
void DialogWidget::closeEvent(QCloseEvent* event) {
    if (m_bEnding) {
        QDialog::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the window open if the owner's cancel handler decides not to end
    // the dialog.
    event->ignore();
    m_owner.SendCommand(IDCANCEL);
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Skips a size the owner already knows, such as the one from SendCreationSize. A minimized
    // window is left to changeEvent, which reports it as 0 by 0.
    if (size() != m_lastSize && !isMinimized()) {
        m_lastSize = size();
        m_owner.OnSize(isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED, width(), height());
    }
}

void DialogWidget::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if (isMinimized()) {
        // The zero size marks the window as reported minimized. Coming back then counts as a
        // change even at the old size, and if resizeEvent has already reported the return, the
        // mark is gone and the branch below does not repeat it.
        m_lastSize = QSize(0, 0);
        m_owner.OnSize(SIZE_MINIMIZED, 0, 0);
    } else if (m_lastSize == QSize(0, 0)) {
        m_lastSize = size();
        m_owner.OnSize(isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED, width(), height());
    }
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    // The window's background comes first, so the owner's drawing lies over it; the child controls
    // are painted afterwards, on top of both.
    QDialog::paintEvent(event);
    m_owner.OnPaint();
}
