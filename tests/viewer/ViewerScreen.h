#pragma once

#include "services/Sorting.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QStringList>

#include <memory>

class MDITForm;
class PictureBox;
class TForm;

// Registers the form procedures of the viewer's forms and dialogs, as the program does.
void RegisterViewerProcedures();

// The viewer as the browser opens it: on a shown main frame with the viewer's form procedures
// registered, over the files of the test's choosing, in full-screen mode.
class ViewerScreen
{
public:
    ViewerScreen(const QStringList& paths, const QString& open);
    ~ViewerScreen();

    MDITForm& frame() const { return *m_frame; }
    static TForm& picture();
    static TForm& topBar();
    static PictureBox* button(int index);
    // A key as the keyboard gives it, on the picture form's key box.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The mouse on the picture form, at form pixels.
    static void press(Qt::MouseButton button, QPoint at);
    static void release(Qt::MouseButton button, QPoint at);
    static void move(QPoint at, Qt::MouseButtons held = Qt::NoButton);
    // What the picture form shows.
    static QImage canvas();
    static QString fileNameBox();

private:
    std::unique_ptr<MDITForm> m_frame;
};

QList<FileEntry> EntriesOf(const QStringList& paths);
// A bitmap whose left half is red and right half blue, or top half red and bottom half blue.
QByteArray TwoColourBmp(int width, int height, Qt::Orientation split);
// A picture in four quarters: red top left, green top right, blue bottom left, white bottom right.
QImage QuarteredPicture(int width, int height);
// A picture as a bitmap file's bytes: its pixels come back exactly.
QByteArray BmpBytes(const QImage& image);
