/*
 * Fills a fresh MBIBFormModal's public variables from the arguments, runs it modally and returns
 * the answer from the global results. loadedBox tracks one box; opening another first closes the
 * tracked one with Escape. Without a QApplication no window can be shown, so both calls return the
 * cancelled answer at once.
 */
#include "widgets/MessageBox.h"

#include "widgets/MBIBFormModal.h"

#include <QApplication>
#include <QPointer>

namespace {

QPointer<MBIBFormModal>& loadedBox()
{
    // The QPointer clears itself when the box is deleted, so a box already gone is never closed.
    static QPointer<MBIBFormModal> box;
    return box;
}

bool canShowWindows()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Only one box exists at a time: a call made while one is open closes that one first.
MBIBFormModal* freshBox()
{
    if (loadedBox())
        loadedBox()->CloseWith(27);
    // In front of the active window, but never a box or a dialog on its way out: the box would
    // go with it.
    QWidget* parent = QApplication::activeWindow();
    // Walks up past boxes and hidden windows; the result may be nullptr, giving a top-level box.
    while (parent && (qobject_cast<MBIBFormModal*>(parent) || !parent->isVisible()))
        parent = parent->parentWidget();
    loadedBox() = new MBIBFormModal(parent);
    return loadedBox();
}

void showAndRelease(MBIBFormModal* box)
{
    // If the box is deleted during ShowModal, the guard is null and the delete does nothing.
    const QPointer<MBIBFormModal> guard(box);
    box->ShowModal();
    delete guard.data();
}

} // namespace

qint16 ShowMessageBox(const QString& glTitle, double glTop, double glWidth, const QString& glMsgStr,
                      qint16 glButtonStyle, qint16 glDefButton, qint32 glForeColor, qint32 glBackColor,
                      const QString& glFontName, qint16 glFontSize, const QString& glTextJusti, const QString& glBUI)
{
    if (!canShowWindows()) {
        glMsgBoxResult = 0;
        return 0;
    }
    MBIBFormModal* box = freshBox();
    box->glTitle = glTitle;
    box->glTop = glTop;
    box->glWidth = glWidth;
    box->glMsgStr = glMsgStr;
    box->glButtonStyle = glButtonStyle;
    box->glDefButton = glDefButton;
    box->glForeColor = glForeColor;
    box->glBackColor = glBackColor;
    box->glFontName = glFontName;
    box->glFontSize = glFontSize;
    box->glTextJusti = glTextJusti;
    box->glBUI = glBUI;
    box->glOpenFormAs = "MESSAGEBOX";
    showAndRelease(box);
    // Read from the global that CloseWith set, since the box is already deleted.
    return glMsgBoxResult;
}

QString ShowInputBox(const QString& glIBTitle, double glLeft, double glTop, double glIBWidth, double glIBHeight,
                     double glIBGIWidth, const QString& glMsgStr, const QString& glIBDefStr, qint16 glIBMaxLen,
                     qint32 glForeColor, qint32 glBackColor, qint32 glIBForeColor, qint32 glIBBackColor,
                     const QString& glFontName, qint16 glFontSize, const QString& glBUI)
{
    if (!canShowWindows()) {
        // Clears the global too, so it agrees with the empty answer.
        glInputBoxText.clear();
        return QString();
    }
    MBIBFormModal* box = freshBox();
    box->glIBTitle = glIBTitle;
    box->glLeft = glLeft;
    box->glTop = glTop;
    box->glIBWidth = glIBWidth;
    box->glIBHeight = glIBHeight;
    box->glIBGIWidth = glIBGIWidth;
    box->glMsgStr = glMsgStr;
    box->glIBDefStr = glIBDefStr;
    box->glIBMaxLen = glIBMaxLen;
    box->glForeColor = glForeColor;
    box->glBackColor = glBackColor;
    box->glIBForeColor = glIBForeColor;
    box->glIBBackColor = glIBBackColor;
    box->glFontName = glFontName;
    box->glFontSize = glFontSize;
    box->glBUI = glBUI;
    box->glOpenFormAs = "INPUTBOX";
    showAndRelease(box);
    return glInputBoxText;
}
