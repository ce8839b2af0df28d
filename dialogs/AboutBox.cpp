#include "dialogs/AboutBox.h"

#include "dialogs/AboutPicture.h"
#include "framework/MDITForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/PictureBox.h"
#include "platform/Keys.h"
#include "services/ScreenMetrics.h"

#include <QPainter>
#include <QPointer>

namespace {

constexpr qint32 AboutBackColour = 10138823; // 0x9AB4C7
// The box's outer size in screen pixels, whatever the screen.
constexpr double BoxWidth = 600;
constexpr double BoxHeight = 455;

QPointer<TFormModal> aboutForm;

void UnloadAboutForm()
{
    if (aboutForm)
        aboutForm->Unload();
    aboutForm = nullptr;
}

} // namespace

void ShowAboutBox()
{
    auto* form = new TFormModal(glMainFrame);
    aboutForm = form;
    form->Tag = QStringLiteral("ABOUTPIXAROFORMPROC");
    form->setWindowTitle(QString());
    form->setBackColor(AboutBackColour);
    if (auto* picture = qobject_cast<PictureBox*>(form->load(ArrayId::Picture1, 0))) {
        picture->setGeometry(1, 1, 600, 450);
        picture->setBackColor(AboutBackColour);
        QPainter(&picture->canvas()).drawImage(0, 0, AboutPicture());
        picture->show();
    }
    const double width = BoxWidth / glScaleX;
    const double height = BoxHeight / glScaleY;
    const auto place = [&] { PlaceForm(form, 320 - width / 2, 240 - height / 2, width, height); };
    place();
    // Only a shown window knows its frame, and the size is the outer one: placed again once shown.
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    place();
    form->ShowModal();
    // Closed by the window manager: it goes as if Esc had been pressed.
    UnloadAboutForm();
}

void ABOUTPIXAROFORMPROC(const QString& EventName, int, int, int KeyCode, int, double, double, qint32, qint32)
{
    const bool closingKey =
        EventName == QLatin1String("Text1KeyDown") && (KeyCode == VirtualKey::Escape || KeyCode == VirtualKey::Enter);
    if (closingKey || EventName == QLatin1String("Picture1MouseDown"))
        UnloadAboutForm();
}
