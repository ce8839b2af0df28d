/*
 * Shows and steps a progress dialog for long operations. Each ShowProgressBar call builds the
 * dialog when needed and grows the bar to done/total. It closes the dialog once done reaches
 * total, then runs pending events while only the dialog takes input, and returns whether Cancel
 * was pressed. The dialog is the TForm in ProgBarForm, tagged with PROGBARFORMPROC, whose handler
 * sets ProgBarStopYN on Cancel and closes it.
 */
#include "widgets/ProgressBar.h"

#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "platform/Timing.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>

namespace {

// Operations of 25 entries or fewer never show the dialog.
constexpr qint32 MostEntriesWithoutDialog = 25;
constexpr int CaptionStrip = 1;
constexpr int Bar = 2;
constexpr int BarFrame = 3;
constexpr int CancelButton = 1;
const QString ProcName = QStringLiteral("PROGBARFORMPROC");

// Only these types count as input; paint, timer and other events still run while blocked.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: return true;
    default: return false;
    }
}

// While the dialog lets events run, input anywhere else would start work under the running
// operation (re-read the folder it works in, start a second one): only the dialog takes input.
class InputOutsideDialogBlocker : public QObject
{
public:
    explicit InputOutsideDialogBlocker(QWidget* dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~InputOutsideDialogBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Windows pass their input on to their widgets; the widgets decide.
        if (!isInput(event->type()) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Input on any widget outside the dialog is swallowed. With the dialog gone, the pointer
        // is null and all input is swallowed until the blocker ends.
        return !m_dialog || (widget != m_dialog && !m_dialog->isAncestorOf(widget));
    }

private:
    QPointer<QWidget> m_dialog;
};

void buildDialog(const QString& caption, double left, double top, double barWidth, qint32 captionForeColor,
                 qint32 captionBackColor, qint32 barColor, qint32 percentColor, quint8 wantCancelYN)
{
    if (!ProgBarForm)
        ProgBarForm = new TForm(glMainFrame ? glMainFrame->clientArea() : nullptr);
    TForm& form = *ProgBarForm;
    // The form procedure name is set again each time the dialog is built.
    glCurFormProc = ProcName;
    form.Tag = ProcName;
    form.setWindowTitle(QString());
    form.setBackColor(Colour::Silver);
    PlaceForm(&form, left, top, barWidth + 25, 100);
    ProgBarShownYN = 1;
    ProgBarStopYN = 0;

    PlaceControl(form, CaptionStrip, "LABEL2", 1, 1, barWidth + 25, 18, caption, captionForeColor, captionBackColor,
                 "ARIAL", 10, 2, "1");
    // The bar starts zero wide and moveBar grows it. The frame lies over the same spot,
    // transparent with a border, and is brought to front so its outline shows above the bar.
    PlaceControl(form, Bar, "LABEL2", 10, 40, 0, 20, "", percentColor, barColor, "ARIAL", 10, 1, "1");
    PlaceControl(form, BarFrame, "LABEL2", 10, 40, barWidth, 21, "", percentColor, barColor, "ARIAL", 10, 2, "1");
    if (auto* frame = form.elementAs<Label>(ArrayId::Label2, BarFrame)) {
        frame->setTransparent(true);
        frame->setBorder(true);
        form.bringToFront(frame);
    }
    PlaceControl(form, 1, "RECT", 0, 0, barWidth + 25, 100, "", Colour::DarkBlue, Colour::DarkBlue, "", 1, 0, "");
    if (wantCancelYN == 1)
        PlaceButton(form, CancelButton, "BUTTON1", (barWidth + 20) / 2 - 50, 70, 100, 20, "Cancel", Colour::Black,
                    Colour::Silver, "ARIAL", 8, 2, "1", 0, 0, 0, 0, 0);
    form.show();
    form.raise();
    form.repaint();
}

void moveBar(double barWidth, qint32 done, qint32 total)
{
    auto* bar = ProgBarForm ? ProgBarForm->elementAs<Label>(ArrayId::Label2, Bar) : nullptr;
    if (!bar)
        return;
    // Capped at barWidth in design pixels, then scaled. E.g. barWidth 200 with 30 of 120 done
    // gives 50, which is 75 screen pixels at glScaleX 1.5 and the text 25%.
    const int grown = qMin(RoundToInt(barWidth * done / total), RoundToInt(barWidth));
    bar->resize(qMax(0, RoundToInt(grown * glScaleX)), bar->height());
    const int percent = RoundToInt(done * 100.0 / total);
    bar->setText(QString::number(qMin(percent, 100)) + u'%');
    bar->repaint();
}

} // namespace

quint8 ShowProgressBar(const QString& caption, double left, double top, double barWidth, qint32 captionForeColor,
                       qint32 captionBackColor, qint32 barColor, qint32 percentColor, quint8 wantCancelYN, qint32 done,
                       qint32 total)
{
    if (total <= MostEntriesWithoutDialog)
        return 0;
    // Rebuilt whenever the form or its caption strip is missing, e.g. after CloseProgressBar
    // cleared ProgBarForm.
    if (!ProgBarForm || !ProgBarForm->element(ArrayId::Label2, CaptionStrip))
        buildDialog(caption, left, top, barWidth, captionForeColor, captionBackColor, barColor, percentColor,
                    wantCancelYN);
    moveBar(barWidth, done, total);
    // Closing comes before events run, so ProgBarForm is null in the blocker below and all input
    // is swallowed during that last pass.
    if (done >= total)
        CloseProgressBar();
    {
        const InputOutsideDialogBlocker blocker(ProgBarForm);
        ProcessPendingEvents();
    }
    // 1 once Cancel was clicked in this or an earlier pass; only building the dialog again resets
    // it.
    return ProgBarStopYN;
}

void CloseProgressBar()
{
    ProgBarShownYN = 0;
    if (ProgBarForm)
        ProgBarForm->Unload();
    // The pointer is cleared here whatever Unload does with the form.
    ProgBarForm = nullptr;
}

void PROGBARFORMPROC(const QString& EventName, int Index, int, int, int, double, double, qint32, qint32)
{
    // Only the Cancel button's click stops the operation; every other event is ignored.
    if (EventName == QLatin1String("Button1MouseClick") && Index == CancelButton) {
        ProgBarStopYN = 1;
        CloseProgressBar();
    }
}
