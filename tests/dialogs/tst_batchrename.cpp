// The batch rename dialog driven by real keys and clicks: the preview while typing, what accepting
// and cancelling hand back.
#include "dialogs/BatchRename.h"
#include "framework/MDITForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "services/ScreenMetrics.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/ShownDialog.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "tests/support/Typing.h"
#include "widgets/SkinnedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// Each field starts at a value the dialog is not expected to hand back, so a test can see whether
// OpenBatchRename wrote it: cancelling expects number 0 and an empty prefix, not -1 and "unset".
struct Answer
{
    QString prefix = "unset";
    qint32 number = -1;
    QString suffix = "unset";
    // 9 is neither of the 0 and 1 the accepting tests expect, so a useOld left untouched fails
    // them.
    quint8 useOld = 9;
};

// Index 1 is the prefix, 2 the starting number and 3 the suffix, as the Tab order in layout and
// the previews in previewWhileTyping show.
QLineEdit* box(TFormModal& form, int index)
{
    return form.elementAs<QLineEdit>(ArrayId::GIText1, index);
}

// Label 7 holds the new name: prefix, number, the old base name when Use Old is ticked, suffix,
// then the old extension, as in Trip7holiday_a.jpg.
QString preview(TFormModal& form)
{
    return form.elementAs<Label>(ArrayId::Label1, 7)->text();
}

void clickButton(TFormModal& form, int index)
{
    // In these tests button 1 accepts and button 2 cancels; the click lands at (5, 5) inside the
    // widget, not at its centre.
    QTest::mouseClick(form.elementAs<QWidget>(ArrayId::ButLabel1, index), Qt::LeftButton, {}, QPoint(5, 5));
}

void clickUseOld(TFormModal& form)
{
    // Each click toggles the box, so previewWhileTyping clicks three times to leave it ticked.
    QTest::mouseClick(form.elementAs<QCheckBox>(ArrayId::Check1, 1), Qt::LeftButton, {}, QPoint(5, 5));
}

// Opens the dialog for oldName and works it from inside its own loop; whatever the steps leave
// open is closed afterwards, so that a failed step cannot hang the test.
Answer Run(const QString& oldName, const std::function<void(TFormModal&)>& steps)
{
    // The zero timer is armed before OpenBatchRename, which blocks in the dialog's loop; the timer
    // fires from inside that loop, so the steps run while the dialog is open.
    QTimer::singleShot(0, [steps] {
        // QPointer turns null if the form is deleted during the steps, so the checks after steps
        // never touch a destroyed dialog.
        const QPointer<TFormModal> form = ShownDialog("BATCHRENAMEFORMPROC");
        if (!form) {
            QFAIL("the batch rename dialog is not shown");
            return;
        }
        steps(*form);
        // A failing QCOMPARE returns from the steps lambda early and leaves the form shown;
        // closing it here lets OpenBatchRename return and the test go on.
        if (form && form->isVisible())
            form->Unload();
    });
    Answer answer;
    // The dialog's results come back in answer's fields, which are read only after OpenBatchRename
    // returns.
    OpenBatchRename(oldName, answer.prefix, answer.number, answer.suffix, answer.useOld);
    return answer;
}

} // namespace

// QtTest runs each private slot as a test function and calls cleanup after every one of them.
class TestBatchRename : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void layout();
    void previewWhileTyping();
    void fastTypingKeepsItsOrder_data();
    void fastTypingKeepsItsOrder();
    void startingNumber_data();
    void startingNumber();
    void acceptingCleansTheName();
    void enterOnlyRefreshes();
    void cancelling_data();
    void cancelling();
    void nameWithoutDot();

private:
    // The frame from ShowTestFrame, owned here and deleted in cleanup.
    MDITForm* m_frame = nullptr;
};

void TestBatchRename::prepare()
{
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    // The registered name must equal the tag ShownDialog looks for, since dispatch matches tags
    // exactly.
    FormRegistry::Register(FormType::TFormModal, {"BATCHRENAMEFORMPROC"}, BATCHRENAMEFORMPROC);
    m_frame = ShowTestFrame();
}

void TestBatchRename::cleanup()
{
    delete m_frame;
}

void TestBatchRename::layout()
{
    Run("holiday.jpg", [](TFormModal& form) {
        QCOMPARE(form.windowTitle(), QString("ReName Files"));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(214, 256));
        QCOMPARE(form.size(), QSize(640, 304));
        // Label 6 shows the old name as it was passed in.
        QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 6)->text(), QString("holiday.jpg"));
        QCOMPARE(box(form, 1)->maxLength(), 10);
        QCOMPARE(box(form, 2)->maxLength(), 9);
        QCOMPARE(box(form, 3)->maxLength(), 10);
        QCOMPARE(form.elementAs<QCheckBox>(ArrayId::Check1, 1)->text(), QString("Use Old File Name"));
        // The user types into the prefix at once, and Tab goes on to the number and the suffix.
        QTRY_COMPARE(QApplication::focusWidget(), box(form, 1));
        QTest::keyClick(box(form, 1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(form, 2));
        QTest::keyClick(box(form, 2), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box(form, 3));
    });
}

void TestBatchRename::previewWhileTyping()
{
    const Answer answer = Run("holiday.jpg", [](TFormModal& form) {
        QTest::keyClicks(box(form, 1), "Trip");
        QCOMPARE(preview(form), QString("Trip.jpg"));
        QTest::keyClick(box(form, 2), Qt::Key_7);
        // At once, without waiting for other events.
        QCOMPARE(preview(form), QString("Trip7.jpg"));
        QTest::keyClicks(box(form, 3), "_a");
        QCOMPARE(preview(form), QString("Trip7_a.jpg"));
        // Ticked, the old base name without its extension goes between the number and the suffix.
        clickUseOld(form);
        QCOMPARE(preview(form), QString("Trip7holiday_a.jpg"));
        clickUseOld(form);
        QCOMPARE(preview(form), QString("Trip7_a.jpg"));
        // Backspace removes the last character of the suffix, the a of _a.
        QTest::keyClick(box(form, 3), Qt::Key_Backspace);
        QCOMPARE(preview(form), QString("Trip7_.jpg"));
        // The third click ticks the box again, which answer.useOld reports as 1.
        clickUseOld(form);
        clickButton(form, 1);
    });
    QCOMPARE(answer.prefix, QString("Trip"));
    QCOMPARE(answer.number, 7);
    QCOMPARE(answer.suffix, QString("_"));
    QCOMPARE(answer.useOld, quint8(1));
}

void TestBatchRename::fastTypingKeepsItsOrder_data()
{
    QTest::addColumn<bool>("queued");
    QTest::newRow("QTest key clicks") << false;
    QTest::newRow("keys waiting in the queue") << true;
}

void TestBatchRename::fastTypingKeepsItsOrder()
{
    QFETCH(bool, queued);
    // The row picks how the keys arrive: as QTest key clicks, or left waiting in the event queue;
    // either way the boxes and the preview must end up in typed order.
    const auto type = queued ? QueueTypedText : TypeText;
    const Answer answer = Run("holiday.jpg", [type](TFormModal& form) {
        type(box(form, 1), "Trip");
        QCOMPARE(box(form, 1)->text(), QString("Trip"));
        QCOMPARE(preview(form), QString("Trip.jpg"));
        type(box(form, 2), "17");
        QCOMPARE(preview(form), QString("Trip17.jpg"));
        type(box(form, 3), TypedSample);
        QCOMPARE(box(form, 3)->text(), TypedSample);
        QCOMPARE(preview(form), "Trip17" + TypedSample + ".jpg");
        clickButton(form, 1);
    });
    QCOMPARE(answer.prefix, QString("Trip"));
    QCOMPARE(answer.number, 17);
    QCOMPARE(answer.suffix, TypedSample);
}

void TestBatchRename::startingNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("number");
    // The rows trace the number box into the preview and the answer: the minus is dropped (-3
    // gives 3), halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), and zero, empty or
    // non-numeric text gives 0, which the preview shows as no digits at all.
    QTest::newRow("whole") << "12"
                           << "x12.jpg" << 12;
    QTest::newRow("negative") << "-3"
                              << "x3.jpg" << 3;
    QTest::newRow("half down to even") << "2.5"
                                       << "x2.jpg" << 2;
    QTest::newRow("half up to even") << "3.5"
                                     << "x4.jpg" << 4;
    QTest::newRow("zero") << "0"
                          << "x.jpg" << 0;
    QTest::newRow("empty") << ""
                           << "x.jpg" << 0;
    QTest::newRow("not a number") << "7a"
                                  << "x.jpg" << 0;
}

void TestBatchRename::startingNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, number);
    // The old name b.jpg makes the preview simply x, the number, then .jpg.
    const Answer answer = Run("b.jpg", [typed, shown](TFormModal& form) {
        QTest::keyClicks(box(form, 1), "x");
        QTest::keyClicks(box(form, 2), typed);
        QCOMPARE(preview(form), shown);
        clickButton(form, 1);
    });
    QCOMPARE(answer.number, number);
}

void TestBatchRename::acceptingCleansTheName()
{
    const Answer answer = Run("holiday.jpg", [](TFormModal& form) {
        // A leading space and a colon in the prefix; quotes, angle brackets and a trailing space
        // in the suffix.
        QTest::keyClicks(box(form, 1), " a:b");
        QTest::keyClicks(box(form, 2), "1");
        QTest::keyClicks(box(form, 3), "<\"c\"> ");
        // The preview shows what was typed.
        QCOMPARE(preview(form), QString("a:b1<\"c\">.jpg"));
        clickButton(form, 1);
    });
    // Accepting drops the spaces and the characters the preview kept: " a:b" becomes ab and <"c">
    // becomes c.
    QCOMPARE(answer.prefix, QString("ab"));
    QCOMPARE(answer.suffix, QString("c"));
    // The Use Old box was never clicked, so 0 comes back.
    QCOMPARE(answer.useOld, quint8(0));
}

void TestBatchRename::enterOnlyRefreshes()
{
    const Answer answer = Run("a.jpg", [](TFormModal& form) {
        QTest::keyClicks(box(form, 2), "5");
        // Return in the number box must not act as the accept button; it only brings the preview
        // up to date.
        QTest::keyClick(box(form, 2), Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(preview(form), QString("5.jpg"));
        clickButton(form, 1);
    });
    QCOMPARE(answer.number, 5);
}

void TestBatchRename::cancelling_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape in a box") << "escape";
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("the window's close button") << "close";
}

void TestBatchRename::cancelling()
{
    QFETCH(QString, how);
    // An earlier rename was accepted.
    Run("a.jpg", [](TFormModal& form) {
        QTest::keyClicks(box(form, 2), "4");
        clickButton(form, 1);
    });
    // The second run types into prefix and number, then leaves one of three ways; each must hand
    // back 0 and an empty prefix, neither the 4 accepted earlier nor the typed p.
    const Answer answer = Run("a.jpg", [how](TFormModal& form) {
        QTest::keyClicks(box(form, 1), "p");
        QTest::keyClicks(box(form, 2), "4");
        if (how == "escape")
            QTest::keyClick(box(form, 1), Qt::Key_Escape);
        else if (how == "cancel")
            clickButton(form, 2);
        else
            form.close();
        // Every way of leaving hides the form, so Run has nothing left to close.
        QVERIFY(!form.isVisible());
    });
    QCOMPARE(answer.number, 0);
    QCOMPARE(answer.prefix, QString());
}

void TestBatchRename::nameWithoutDot()
{
    Run("README", [](TFormModal& form) {
        QTest::keyClicks(box(form, 1), "x");
        QTest::keyClicks(box(form, 2), "1");
        // With no dot in the old name, the whole name is taken as the extension: x, 1, then
        // .README.
        QCOMPARE(preview(form), QString("x1.README"));
        clickUseOld(form);
        // Ticking Use Old adds nothing here, as the old name leaves no base part; nothing is
        // accepted, so Run closes the dialog afterwards.
        QCOMPARE(preview(form), QString("x1.README"));
    });
}

PIXARO_TEST_MAIN(TestBatchRename)
#include "tst_batchrename.moc"
