// The about box behind the top bar's About button: its place on the screen and what closes it.
#include "browser/MainScreenForms.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/PictureBox.h"
#include "tests/browser/BrowserScreen.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TempTree.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// While it lives, runs act inside the about box's own loop as soon as the box shows.
class AboutBoxWatcher : public QObject
{
public:
    // Filters every object of the application, so it sees the about box's Show event wherever the
    // box is created. The destructor removes the filter, so no act runs after the test's captured
    // locals are gone.
    explicit AboutBoxWatcher(std::function<void(TFormModal&)> act) : m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }
    ~AboutBoxWatcher() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<TFormModal*>(watched);
        // Only the showing of a TFormModal tagged with the about box's procedure triggers the act;
        // every other event passes through untouched.
        if (!box || event->type() != QEvent::Show || box->Tag != QLatin1String("ABOUTPIXAROFORMPROC"))
            return false;
        // A zero timer runs the act after the show has finished, inside the box's own loop. The
        // QPointer skips the act if the box is destroyed first, and the box as context drops the
        // timer with it. Returning false lets the show go on as usual.
        QTimer::singleShot(0, box, [this, box = QPointer<TFormModal>(box)] {
            if (box)
                m_act(*box);
        });
        return false;
    }

private:
    std::function<void(TFormModal&)> m_act;
};

} // namespace

class TestAboutBox : public PixaroTest
{
    Q_OBJECT

private slots:
    void placedAndClosed_data();
    void placedAndClosed();
};

void TestAboutBox::placedAndClosed_data()
{
    QTest::addColumn<QString>("closing");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("left click on the picture") << "left";
    QTest::newRow("right click on the picture") << "right";
}

void TestAboutBox::placedAndClosed()
{
    QFETCH(QString, closing);
    TempTree tree;
    BrowserScreen screen(tree.folder("pics"));
    QRect boxGeometry;
    QRect pictureGeometry;
    bool openAfterOtherKeys = false;
    bool closed = false;
    QPointer<TFormModal> shown;
    // The act records both geometries, presses four unrelated keys that must leave the box open,
    // then closes it the data row's way. The guard tells whether that close also destroyed the
    // box.
    AboutBoxWatcher watcher([&](TFormModal& box) {
        shown = &box;
        boxGeometry = box.frameGeometry();
        auto* picture = box.elementAs<PictureBox>(ArrayId::Picture1, 0);
        if (!picture)
            return box.done(0);
        pictureGeometry = picture->geometry();
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_F1, Qt::Key_Space, Qt::Key_Delete})
            QTest::keyClick(box.keyboardSink(), key);
        openAfterOtherKeys = box.isVisible();
        QPointer<TFormModal> guard(&box);
        if (closing == "Escape")
            QTest::keyClick(box.keyboardSink(), Qt::Key_Escape);
        else if (closing == "Enter")
            QTest::keyClick(box.keyboardSink(), Qt::Key_Return);
        else
            QTest::mousePress(picture, closing == "left" ? Qt::LeftButton : Qt::RightButton, {}, QPoint(300, 200));
        closed = !guard || !guard->isVisible();
        // A box the action failed to close must not keep the test waiting.
        if (guard && guard->isVisible())
            guard->done(0);
    });
    // Top bar button 10 opens the box; the checks that follow rely on the watcher's act having run
    // during this click.
    QTest::mouseClick(glTopForm->elementAs<PictureBox>(ArrayId::NGButPicture1, 10), Qt::LeftButton);
    QVERIFY2(boxGeometry.isValid(), "the about box did not show");
    // 600 x 455 screen pixels on 1024 x 768, not scaled, centred.
    QCOMPARE(boxGeometry, QRect(212, 156, 600, 455));
    QCOMPARE(pictureGeometry, QRect(1, 1, 600, 450));
    QVERIFY(openAfterOtherKeys);
    QVERIFY(closed);
    // The box may be deleted after it closes, so this waits for the QPointer to clear.
    QTRY_VERIFY(!shown);
}

PIXARO_TEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
