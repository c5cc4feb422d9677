#include "platform/windows/Form.h"

#include "platform/windows/AccessKeys.h"
#include "platform/windows/DesktopSize.h"
#include "platform/windows/KeepOnScreen.h"
#include "platform/windows/Twips.h"
#include "platform/windows/WindowOwner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <qdrawutil.h>

#include <unordered_map>

namespace platform {

namespace {
std::unordered_map<std::type_index, Form *> &registry()
{
    static std::unordered_map<std::type_index, Form *> forms;
    return forms;
}
}

namespace detail {
Form *findForm(std::type_index type)
{
    auto it = registry().find(type);
    return it == registry().end() ? nullptr : it->second;
}

void registerForm(std::type_index type, Form *form) { registry()[type] = form; }

void forgetForm(Form *form)
{
    for (auto it = registry().begin(); it != registry().end(); ++it) {
        if (it->second == form) {
            registry().erase(it);
            return;
        }
    }
}
}

namespace {
// A fixed border with a title and no minimise, maximise or help button. The
// close hint is the only way in Qt's flags to name the frame's functions:
// without any, the window manager is told that all are allowed. Closing by
// the frame acts as the window's Cancel (closeEvent).
constexpr Qt::WindowFlags DialogFrame
    = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
// No decorations. Qt gives a close hint a title bar back; without one the
// window manager is told that all its functions are allowed, so Alt+F4 still
// reaches the window (closeEvent).
constexpr Qt::WindowFlags NoTitleBar = Qt::FramelessWindowHint;

// A fixed dialog border as the window draws it: a raised two-pixel edge and
// one pixel of the button face inside it.
constexpr int DrawnBorderPixels = 3;
}

Form::Form(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | DialogFrame);
    setFont(dialogFont());
    keepOnScreen(*this);
    installAccessKeys();
}

void Form::setFrameFlags(Qt::WindowType type)
{
    setWindowFlags(type | (m_client ? NoTitleBar : DialogFrame));
}

void Form::showOnTaskBar()
{
    m_onTaskBar = true;
    setFrameFlags(Qt::Window);
}

void Form::removeTitleBar()
{
    if (m_client)
        return;
    m_client = new QWidget(this);
    setFrameFlags(windowType());
    applyClientSize();
}

QWidget *Form::clientArea() const { return m_client ? m_client : const_cast<Form *>(this); }

void Form::setClientHeight(int pixels)
{
    m_clientSize.setHeight(pixels);
    applyClientSize();
}

void Form::applyClientSize()
{
    if (!m_clientSize.isValid())
        return;
    if (!m_client) {
        setFixedSize(m_clientSize);
        return;
    }
    m_client->setGeometry(QRect(QPoint(DrawnBorderPixels, DrawnBorderPixels), m_clientSize));
    setFixedSize(m_clientSize + QSize(2 * DrawnBorderPixels, 2 * DrawnBorderPixels));
}

void Form::paintEvent(QPaintEvent *event)
{
    if (!m_client) {
        QDialog::paintEvent(event);
        return;
    }
    // in the colours of a dialog, also around a window painted white inside
    const QPalette dialog = QApplication::palette();
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), dialog, false);
    painter.setPen(dialog.color(QPalette::Button));
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Form::setVisible(bool visible)
{
    if (visible && !m_onTaskBar && windowType() == Qt::Dialog)
        keepOffTaskBar(*this);
    QDialog::setVisible(visible);
    // The button that the program gives the focus shows its focus mark at
    // once, not only after the first Tab; showing clears the mark's flag.
    if (visible)
        setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    // The controls were made on the window; they move inside its border with
    // their places kept.
    if (m_client) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child != m_client && !child->isWindow())
                child->setParent(m_client);
        }
    }
    Form_Load();
}

void Form::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    detail::forgetForm(this);
    hide(); // ends a modal show
    deleteLater();
}

void Form::setClientSizeTwips(int width, int height)
{
    m_clientSize = QSize(twips(width), twips(height));
    applyClientSize();
}

void Form::centreOnScreen()
{
    const QSize screen = desktopSizePixels();
    if (!screen.isValid())
        return;
    // the primary screen need not start at the desktop's origin
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QPoint origin = primary ? primary->geometry().topLeft() : QPoint();
    move(origin + QPoint((screen.width() - width()) / 2, (screen.height() - height()) / 2));
}

void Form::setDefaultButton(QPushButton *button)
{
    m_defaultButton = button;
    if (button)
        button->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        if (m_cancelButton && m_cancelButton->isEnabled())
            m_cancelButton->click();
        return; // no cancel button: Esc does nothing
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        auto *focused = qobject_cast<QPushButton *>(focusWidget());
        if (focused && focused->isEnabled())
            focused->click();
        else if (m_defaultButton && m_defaultButton->isEnabled())
            m_defaultButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (m_closableByFrame) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    QPushButton *cancel = m_frameCloseButton ? m_frameCloseButton : m_cancelButton;
    if (cancel && cancel->isEnabled())
        cancel->click();
}

void unloadAllForms()
{
    std::vector<Form *> forms;
    for (auto &[type, form] : registry())
        forms.push_back(form);
    registry().clear();
    for (Form *form : forms)
        form->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}
