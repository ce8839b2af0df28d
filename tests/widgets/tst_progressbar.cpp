// The progress dialog of long file operations: when it shows, what its bar says, Cancel, and the
// rest of the program taking no input while it lets events run.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/controls/Label.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/RecordingProcedure.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "widgets/ProgressBar.h"
#include "widgets/SkinnedButton.h"

#include <QLineEdit>
#include <QTimer>

// Runs the progress dialog through ShowProgressBar, with its real event processing. cleanup is a
// Qt Test slot, so it runs after each test function and leaves no dialog or frame for the next
// one.
class TestProgressBar : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void quietUpToTwentyFiveEntries();
    void barAndPercentage_data();
    void barAndPercentage();
    void closesAtTheTotal();
    void cancelStopsAndTheNextCallBuildsAgain();
    void onlyTheDialogTakesInput();

private:
    // Calls ShowProgressBar with a fixed caption, place, size and colours, changing only the count
    // done and the total. The tests read its result as 0 to go on and 1 after Cancel.
    static quint8 step(qint32 done, qint32 total)
    {
        return ShowProgressBar("Deleting Files", 170, 190, 300, Colour::PaleGrey, Colour::DarkBlue, 65535, Colour::Red,
                               1, done, total);
    }
    // Returns an element of the Label2 array on the shown dialog, so ProgBarForm must be set. The
    // tests find the caption at index 1, the percentage text and the growing bar width at index 2,
    // and a 480-pixel-wide element at index 3.
    static Label* label2(int index) { return ProgBarForm->elementAs<Label>(ArrayId::Label2, index); }
    // Clicks Cancel from inside the dialog's next round of events.
    static void clickCancelSoon()
    {
        // A zero timer fires only when an event loop runs, so the click lands while the next step
        // lets events run. The null check covers a dialog that is already gone by then.
        QTimer::singleShot(0, [] {
            if (ProgBarForm)
                QTest::mouseClick(ProgBarForm->elementAs<QWidget>(ArrayId::ButLabel1, 1), Qt::LeftButton, {},
                                  QPoint(5, 5));
        });
    }

    // Made in prepare and deleted in cleanup.
    MDITForm* m_frame = nullptr;
};

void TestProgressBar::prepare()
{
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    // Registers the dialog's procedure under the tag the dialog carries, which closesAtTheTotal
    // checks.
    FormRegistry::Register(FormType::TForm, {"PROGBARFORMPROC"}, PROGBARFORMPROC);
    m_frame = ShowTestFrame();
}

void TestProgressBar::cleanup()
{
    // Closes any dialog a test left up before its frame is deleted.
    CloseProgressBar();
    delete m_frame;
}

void TestProgressBar::quietUpToTwentyFiveEntries()
{
    // Also after an operation that the user stopped.
    ProgBarStopYN = 1;
    // Not even for a moment: no dialog after any step, not only at the end.
    for (qint32 done = 1; done <= 25; ++done) {
        // Each step returns 0, and neither ProgBarForm nor ProgBarShownYN is ever set.
        QCOMPARE(step(done, 25), quint8(0));
        QVERIFY(!ProgBarForm);
        QCOMPARE(ProgBarShownYN, quint8(0));
    }
}

// designWidth is done/total of 300 design pixels, rounded. 1 of 26 is 11.5, kept as 12, and its
// 3.8% shows as "4%". 27 of 26 is held at the full 300 and "100%". 0 of 30 is 0 wide and "0%".
void TestProgressBar::barAndPercentage_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("designWidth");
    QTest::addColumn<QString>("percent");
    QTest::newRow("first of 26") << 1 << 26 << 12 << "4%";
    QTest::newRow("half of 100") << 50 << 100 << 150 << "50%";
    QTest::newRow("past the total") << 27 << 26 << 300 << "100%";
    QTest::newRow("none yet") << 0 << 30 << 0 << "0%";
}

void TestProgressBar::barAndPercentage()
{
    QFETCH(int, done);
    QFETCH(int, total);
    QFETCH(int, designWidth);
    QFETCH(QString, percent);
    // A dialog still up from an earlier step shows the new one.
    step(1, 1000);
    QVERIFY(ProgBarForm);
    // Kept in a QPointer because a step at or past the total drops ProgBarForm (see
    // closesAtTheTotal). The percentage is then read through this pointer instead.
    const QPointer<TForm> dialog = ProgBarForm;
    QCOMPARE(step(done, total), quint8(0));
    if (done < total) {
        QCOMPARE(ProgBarForm, dialog);
        // The design width is multiplied by glScaleX and rounded, since the dialog is laid out in
        // screen pixels.
        QCOMPARE(label2(2)->width(), RoundToInt(designWidth * glScaleX));
    }
    QCOMPARE(dialog->elementAs<Label>(ArrayId::Label2, 2)->text(), percent);
}

// 26 entries is one over the quiet limit, so the first step shows the dialog. It stays through
// steps 2 to 25 and goes at step 26, with ProgBarShownYN back at 0.
void TestProgressBar::closesAtTheTotal()
{
    QCOMPARE(step(1, 26), quint8(0));
    QVERIFY(ProgBarForm);
    QVERIFY(ProgBarForm->isVisible());
    QCOMPARE(ProgBarShownYN, quint8(1));
    QCOMPARE(ProgBarForm->Tag, QString("PROGBARFORMPROC"));
    QCOMPARE(ProgBarForm->geometry(), QRect(272, 304, 520, 160));
    QCOMPARE(label2(1)->text(), QString("Deleting Files"));
    QCOMPARE(label2(3)->width(), 480);
    for (qint32 done = 2; done < 26; ++done)
        step(done, 26);
    QVERIFY(ProgBarForm);
    QCOMPARE(step(26, 26), quint8(0));
    QVERIFY(!ProgBarForm);
    QCOMPARE(ProgBarShownYN, quint8(0));
}

// Nine steps of 100 leave the dialog up. Cancel is queued so that it is clicked while step 10 lets
// events run; that step then returns 1 and closes the dialog. The next call builds a new dialog
// showing 11%.
void TestProgressBar::cancelStopsAndTheNextCallBuildsAgain()
{
    for (qint32 done = 1; done < 10; ++done)
        QCOMPARE(step(done, 100), quint8(0));
    clickCancelSoon();
    QCOMPARE(step(10, 100), quint8(1));
    QVERIFY(!ProgBarForm);
    QCOMPARE(ProgBarShownYN, quint8(0));
    // The caller chose to go on.
    QCOMPARE(step(11, 100), quint8(0));
    QVERIFY(ProgBarForm);
    QCOMPARE(label2(2)->text(), QString("11%"));
}

void TestProgressBar::onlyTheDialogTakesInput()
{
    // The second form's procedure records every event it gets. Clicks and keys sent to it while a
    // step lets events run must reach nothing.
    RecordingProcedure elsewhere;
    FormRegistry::Register(FormType::TForm, {"PixaroFORMTOPPROC"}, elsewhere.procedure());
    TForm other(m_frame->clientArea());
    other.Tag = "PixaroFORMTOPPROC";
    other.setGeometry(0, 0, 200, 200);
    other.show();
    auto* label = static_cast<Label*>(other.load(ArrayId::Label1, 1));
    label->setGeometry(10, 10, 50, 20);
    label->show();

    step(1, 100);
    // Capturing by reference holds because the timer fires inside the next step, while the locals
    // are still alive.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(other.keyboardSink(), Qt::Key_Delete);
    });
    step(2, 100);
    QCOMPARE(elsewhere.events.size(), 0);
    // Once the dialog is done the program takes input again.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    // The dialog is still up at step 2 of 100, yet between steps the label gets its press and
    // click. Input is held back only while a step lets events run.
    QCOMPARE(elsewhere.names(), QStringList({"Label1MouseDown", "Label1MouseClick"}));
}

PIXARO_TEST_MAIN(TestProgressBar)
#include "tst_progressbar.moc"
