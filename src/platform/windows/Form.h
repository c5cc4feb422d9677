#pragma once

#include <QDialog>

#include <typeindex>

class QLabel;
class QPushButton;

namespace platform {

// The base of every window: loaded on first use (Form_Load runs once), shown
// modally through showModal(), hidden (which ends a modal show and keeps the
// entries) or unloaded (destroyed; the next use loads it afresh). Dialogs
// centre themselves, have a fixed border and no control box, and cannot be
// minimised or maximised.
class Form : public QDialog
{
    Q_OBJECT
public:
    explicit Form(QWidget *parent = nullptr);

    // What the window does when it is loaded; runs once per loading.
    virtual void Form_Load() { }

    // The label across the top, where the window has one; help viewers give
    // it its colour back when they close.
    QLabel *lblTitle = nullptr;

    // Destroys the window (later, so a handler of its own may call it); the
    // next form<T>() loads a new one.
    void unload();
    bool isUnloaded() const { return m_unloaded; }

    // Fixed client size in twips, and the middle of the screen.
    void setClientSizeTwips(int width, int height);
    void centreOnScreen();

    // A window without a caption has no title bar. The window manager is
    // asked for no decorations at all (no window manager draws a border
    // alone), so the window draws its fixed border itself, around a client
    // area of the designed size that holds its controls.
    void removeTitleBar();
    bool hasDrawnBorder() const { return m_client != nullptr; }
    // Where the controls stand: inside the drawn border, or the window.
    QWidget *clientArea() const;
    // The client area's height in pixels; the window grows or shrinks with it.
    void setClientHeight(int pixels);

    // Esc clicks the cancel button and Enter the default button, only where
    // the window has them. Closing the window by its frame clicks the cancel
    // button too; a window whose Cancel answers no Esc, or one that only shows
    // something (its OK or Close), names that button apart.
    void setCancelButton(QPushButton *button) { m_cancelButton = button; }
    void setFrameCloseButton(QPushButton *button) { m_frameCloseButton = button; }
    void setDefaultButton(QPushButton *button);

    // Runs Form_Load once; form<T>() calls it.
    void load();

    // A dialog stays off the task bar, transient for the window it is shown
    // over; this one shows on it, as a window of its own.
    void showOnTaskBar();

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // A window with a close box (the main window) lets the frame close it;
    // any other ignores the close but for clicking its Cancel.
    void setClosableByFrame(bool closable) { m_closableByFrame = closable; }

private:
    void setFrameFlags(Qt::WindowType type);
    void applyClientSize();

    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_frameCloseButton = nullptr; // where it is not the cancel button
    QPushButton *m_defaultButton = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_closableByFrame = false;
    bool m_onTaskBar = false;
    QWidget *m_client = nullptr; // only where the window draws its border
    QSize m_clientSize;
};

namespace detail {
Form *findForm(std::type_index type);
void registerForm(std::type_index type, Form *form);
void forgetForm(Form *form);
}

// The loaded instance of window T, loading it first when it is not loaded.
template <class T> T &form()
{
    if (Form *existing = detail::findForm(typeid(T)))
        return static_cast<T &>(*existing);
    T *created = new T();
    detail::registerForm(typeid(T), created);
    created->load();
    return *created;
}

template <class T> bool isLoaded() { return detail::findForm(typeid(T)) != nullptr; }

template <class T> void unload()
{
    if (Form *existing = detail::findForm(typeid(T)))
        existing->unload();
}

// Destroys every loaded window at once (tests, and the end of the program).
void unloadAllForms();

}
