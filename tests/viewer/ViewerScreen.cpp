/*
 * Opens the image viewer on a shown test frame and drives it as a user would. Keys go to the
 * picture form's keyboard sink, and mouse events go to the picture form. What the form shows is
 * read back from its background picture and the file-name text. The constructor registers the
 * procedures and sets up metrics and skins before it opens the viewer. The destructor releases the
 * viewer and flushes deferred deletions before the owned frame is deleted. Free helpers build file
 * entry lists and exact bitmap bytes for test pictures.
 */
#include "tests/viewer/ViewerScreen.h"

#include "framework/FormProcedure.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "framework/controls/PictureBox.h"
#include "platform/FileSystem.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "tests/support/TestFrame.h"
#include "viewer/ImageViewer.h"
#include "viewer/SlideShowDialog.h"
#include "viewer/ViewerFileList.h"
#include "viewer/ViewerForms.h"
#include "viewer/ViewerProcedures.h"
#include "viewer/ViewerState.h"
#include "widgets/ProgressBar.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

void RegisterViewerProcedures()
{
    FormRegistry::Register(FormType::TForm, {"VIEWIMAGEFORMTOPPROC"}, VIEWIMAGEFORMTOPPROC);
    FormRegistry::Register(FormType::TForm, {"VIEWIMAGEFORMBOTPROC"}, VIEWIMAGEFORMBOTPROC);
    FormRegistry::Register(FormType::TForm, {"VIEWIMAGEFILELISTLOCALMENUCLASSPROC"},
                           VIEWIMAGEFILELISTLOCALMENUCLASSPROC);
    FormRegistry::Register(FormType::TForm, {"PROGBARFORMPROC"}, PROGBARFORMPROC);
    FormRegistry::Register(FormType::TFormModal, {"SLIDESHOWFORMPROC"}, SLIDESHOWFORMPROC);
}

ViewerScreen::ViewerScreen(const QStringList& paths, const QString& open) : m_frame(ShowTestFrame())
{
    RegisterViewerProcedures();
    InitScreenMetrics();
    BuildSkinTable();
    InstallSkinnedButtonLook();
    // The folder is the first path up to and including its last slash: "/t/pics/a.bmp" gives
    // "/t/pics/". A path without a slash gives left(0), which is empty.
    const QString folder = paths.isEmpty() ? QString() : paths.first().left(paths.first().lastIndexOf('/') + 1);
    OpenImageViewer(EntriesOf(paths), folder, open);
    if (!IsViewerOpen())
        QTest::qFail("the viewer did not open", __FILE__, __LINE__);
}

ViewerScreen::~ViewerScreen()
{
    ReleaseViewer();
    // Runs the deleteLater requests that releasing queued, so those objects go before the
    // unique_ptr deletes the frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TForm& ViewerScreen::picture()
{
    // Reads the global form the viewer sets when it opens; ViewerScreen keeps no pointer of its
    // own.
    return *glViewPictureForm;
}

TForm& ViewerScreen::topBar()
{
    return *glViewTopForm;
}

PictureBox* ViewerScreen::button(int index)
{
    return glViewTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, index);
}

void ViewerScreen::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(glViewPictureForm->keyboardSink(), key, modifiers);
}

void ViewerScreen::press(Qt::MouseButton button, QPoint at)
{
    QTest::mousePress(glViewPictureForm, button, {}, at);
}

void ViewerScreen::release(Qt::MouseButton button, QPoint at)
{
    QTest::mouseRelease(glViewPictureForm, button, {}, at);
}

void ViewerScreen::move(QPoint at, Qt::MouseButtons held)
{
    // Built by hand so the held buttons travel as the move's button state, with no button of its
    // own, as a drag reports it.
    QMouseEvent event(QEvent::MouseMove, at, glViewPictureForm->mapToGlobal(at), Qt::NoButton, held, {});
    QApplication::sendEvent(glViewPictureForm, &event);
}

QImage ViewerScreen::canvas()
{
    return glViewPictureForm->backgroundPicture();
}

QString ViewerScreen::fileNameBox()
{
    return ViewerFileNameText();
}

QList<FileEntry> EntriesOf(const QStringList& paths)
{
    QList<FileEntry> entries;
    for (const QString& path : paths) {
        // Cut falls just after the last separator. "/a/b.png" gives the entry "b.png" then "/a/";
        // with no separator, cut is 0 and the folder part is empty.
        const qsizetype cut = path.lastIndexOf(FileSystem::Separator) + 1;
        entries.append({path.mid(cut), path.left(cut)});
    }
    // A default entry always ends the list, even when paths is empty.
    entries.append(FileEntry{});
    return entries;
}

QByteArray TwoColourBmp(int width, int height, Qt::Orientation split)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Integer halving gives odd sizes the extra column or row in blue: width 5 gives 2 red columns
    // and 3 blue.
    QPainter(&image).fillRect(split == Qt::Horizontal ? QRect(0, 0, width / 2, height) : QRect(0, 0, width, height / 2),
                              Qt::red);
    return BmpBytes(image);
}

QImage QuarteredPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, width / 2, height / 2, Qt::red);
    // Right and bottom quarters take size - size / 2, so odd sizes leave nothing unpainted: 5 wide
    // splits into 2 and 3.
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return image;
}

QByteArray BmpBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // BMP keeps RGB32 pixels without loss, which lets tests compare pixels exactly.
    image.save(&buffer, "BMP");
    return bytes;
}
