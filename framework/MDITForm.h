#pragma once

#include <QMainWindow>
#include <QPointer>

// The main frame: a maximised top-level window whose client area carries the borderless forms
// at absolute pixel positions.
class MDITForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit MDITForm(QWidget* parent = nullptr);

    QWidget* clientArea() const { return m_client; }
    void setBackColor(qint32 colour);
    // Maximised, and covering the screen's available area even without a window manager.
    void showMaximisedOnScreen();
    // Full screen without caption, covering the whole screen even without a window manager; the
    // next showMaximisedOnScreen() leaves it.
    void showFullScreenOnScreen();

signals:
    // The frame is about to close, by any route: the window's close button, a signal, quit.
    void closing();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void sizeForStateWithoutWindowManager(bool fullScreen);

    QWidget* m_client;
    // While full screen is wanted a passing normal state is no restore to undo.
    bool m_fullScreenWanted = false;
};

// The frame every screen is built on; set when the frame loads.
inline QPointer<MDITForm> glMainFrame;
