// The text input dialog driven by real keys and clicks: which button ended it, the text it hands
// back, and its caption strip in both modes.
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
#include "widgets/UserTextDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace {

// Holds what AskUserText reads and writes back: the text it starts from and returns, the result
// word, and the title. result starts as "unset" so a call that never sets it can be seen.
struct Answer
{
    QString text;
    QString result = "unset";
    QString title;
};

// The dialog's text box.
QLineEdit* box(TFormModal& form)
{
    return form.elementAs<QLineEdit>(ArrayId::Text1, 1);
}

// Clicks the body of the button at index. The rows of ending_data use 1 for OK, 2 for Cancel, 3
// for Delete and 4 for Edit Album List.
void clickButton(TFormModal& form, int index)
{
    QTest::mouseClick(form.elementAs<QWidget>(ArrayId::ButLabel1, index), Qt::LeftButton, {}, QPoint(5, 5));
}

// Opens the dialog and works it from inside its own loop; whatever the steps leave open is
// closed by the window manager's way afterwards, so that a failed step cannot hang the test.
Answer Run(const QString& text, const QString& title, const QString& mode, const QString& albumType,
           const std::function<void(TFormModal&)>& steps)
{
    // A zero timer fires only once the dialog opened by AskUserText runs its loop, so the steps
    // act on the shown dialog. steps is copied into the lambda.
    QTimer::singleShot(0, [steps] {
        // A QPointer, because the steps may end and remove the dialog; the check below then skips
        // the close.
        const QPointer<TFormModal> form = ShownDialog("GETUSERTEXTTOPFORMPROC");
        if (!form) {
            QFAIL("the text dialog is not shown");
            return;
        }
        steps(*form);
        if (form && form->isVisible())
            form->close();
    });
    Answer answer{text, "unset", title};
    // Returns once the dialog has ended, with text, result and title written back into answer.
    AskUserText(answer.text, answer.result, answer.title, mode, albumType);
    return answer;
}

} // namespace

class TestUserTextDialog : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void editLayout();
    void linkLayout();
    void ending_data();
    void ending();
    void atMostFiftyCharacters();
    void keysBesideEnterAndEscapeEdit();
    void fastTypingKeepsItsOrder_data();
    void fastTypingKeepsItsOrder();
};

void TestUserTextDialog::prepare()
{
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    // Registered as a modal form type under the tag that Run looks for.
    FormRegistry::Register(FormType::TFormModal, {"GETUSERTEXTTOPFORMPROC"}, GETUSERTEXTTOPFORMPROC);
    ShowTestFrame();
}

void TestUserTextDialog::cleanup()
{
    // The frame made by ShowTestFrame is reached through glMainFrame, since prepare keeps no
    // member for it.
    delete glMainFrame;
}

void TestUserTextDialog::editLayout()
{
    // In EDIT mode the strip reads "<album type> Album " followed by the prompt, and four buttons
    // show. The title passed in is replaced by the strip's caption, and the typed "summer" comes
    // back as "Summer".
    const Answer answer = Run("Holiday", "ignored", "EDIT", "MP3", [](TFormModal& form) {
        QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 1)->text(), QString("MP3 Album "));
        QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 2)->text(), QString("Enter Album Name(Rename)"));
        QCOMPARE(form.frameGeometry().topLeft(), QPoint(112, 384));
        QCOMPARE(form.size(), QSize(800, 240));
        for (int index = 1; index <= 4; ++index)
            QVERIFY(form.elementAs<QWidget>(ArrayId::ButLabel1, index)->isVisible());
        QCOMPARE(form.elementAs<Label>(ArrayId::ButTextLabel1, 4)->text(), QString("Edit Album List"));
        // The old name is selected, ready to be typed over.
        QTRY_COMPARE(QApplication::focusWidget(), box(form));
        QCOMPARE(box(form)->selectedText(), QString("Holiday"));
        QTest::keyClicks(box(form), "summer");
        QTest::keyClick(box(form), Qt::Key_Return);
    });
    QCOMPARE(answer.title, QString("MP3 Album "));
    QCOMPARE(answer.result, QString("OK"));
    QCOMPARE(answer.text, QString("Summer"));
}

void TestUserTextDialog::linkLayout()
{
    // In LINK mode the caption is built from the title passed in, and buttons 3 and 4 are never
    // loaded.
    const Answer answer = Run("", "Holiday", "LINK", "MP3", [](TFormModal& form) {
        QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 1)->text(), QString("Add Link To Holiday"));
        QVERIFY(!form.element(ArrayId::ButLabel1, 3));
        QVERIFY(!form.element(ArrayId::ButLabel1, 4));
        clickButton(form, 2);
    });
    QCOMPARE(answer.title, QString("Add Link To Holiday"));
    QCOMPARE(answer.result, QString("CANCEL"));
}

// The OK rows show how the text is changed on OK. Each word starts upper case ("my trip" gives "My
// Trip", "a-b" gives "A-B"). Colon, question mark and slash are dropped ("x/y" gives "Xy"). The
// typed text replaces the starting "Old". The other endings only return their word, and their text
// is not checked.
void TestUserTextDialog::ending_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("text");
    QTest::newRow("Enter") << "my trip"
                           << "Enter"
                           << "OK"
                           << "My Trip";
    QTest::newRow("Enter of the keypad") << "a-b"
                                         << "keypad Enter"
                                         << "OK"
                                         << "A-B";
    QTest::newRow("colon and question mark") << "My:Trip?"
                                             << "Enter"
                                             << "OK"
                                             << "MyTrip";
    QTest::newRow("OK button") << "x/y"
                               << "button 1"
                               << "OK"
                               << "Xy";
    QTest::newRow("Escape") << "new"
                            << "Escape"
                            << "CANCEL"
                            << "";
    QTest::newRow("Cancel button") << "new"
                                   << "button 2"
                                   << "CANCEL"
                                   << "";
    QTest::newRow("Delete button") << "new"
                                   << "button 3"
                                   << "DELETE"
                                   << "";
    QTest::newRow("Edit Album List button") << "new"
                                            << "button 4"
                                            << "EDITALBUMLIST"
                                            << "";
    QTest::newRow("closed by the window manager") << "new"
                                                  << "close"
                                                  << "CANCEL"
                                                  << "";
}

void TestUserTextDialog::ending()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, result);
    QFETCH(QString, text);
    const Answer answer = Run("Old", "", "EDIT", "PHOTO", [typed, how](TFormModal& form) {
        QTest::keyClicks(box(form), typed);
        if (how == "Enter")
            QTest::keyClick(box(form), Qt::Key_Return);
        else if (how == "keypad Enter")
            QTest::keyClick(box(form), Qt::Key_Enter, Qt::KeypadModifier);
        else if (how == "Escape")
            QTest::keyClick(box(form), Qt::Key_Escape);
        else if (how.startsWith("button"))
            clickButton(form, how.back().digitValue());
        else
            form.close();
        // Ended by the dialog's own procedure, not by the helper's clean-up.
        if (how != "close")
            QVERIFY(!form.isVisible());
    });
    QCOMPARE(answer.result, result);
    // Text is compared only for OK, the one ending whose text these rows define.
    if (result == "OK")
        QCOMPARE(answer.text, text);
}

void TestUserTextDialog::atMostFiftyCharacters()
{
    // 60 letters are typed and 50 are kept, the first made upper case.
    const Answer answer = Run("", "", "EDIT", "MOVIE", [](TFormModal& form) {
        QTest::keyClicks(box(form), QString(60, u'a'));
        QTest::keyClick(box(form), Qt::Key_Return);
    });
    QCOMPARE(answer.text, "A" + QString(49, u'a'));
}

void TestUserTextDialog::keysBesideEnterAndEscapeEdit()
{
    // Home then Delete takes the "H" off, End then Left put the cursor before "y", and "s" gives
    // "olidasy", which comes back as "Olidasy".
    const Answer answer = Run("Holiday", "", "EDIT", "MP3", [](TFormModal& form) {
        // Home, Delete and the arrows edit the box and leave the dialog open.
        QTest::keyClick(box(form), Qt::Key_Home);
        QTest::keyClick(box(form), Qt::Key_Delete);
        QTest::keyClick(box(form), Qt::Key_End);
        QTest::keyClick(box(form), Qt::Key_Left);
        QTest::keyClicks(box(form), "s");
        QVERIFY(form.isVisible());
        QTest::keyClick(box(form), Qt::Key_Return);
    });
    QCOMPARE(answer.result, QString("OK"));
    QCOMPARE(answer.text, QString("Olidasy"));
}

void TestUserTextDialog::fastTypingKeepsItsOrder_data()
{
    // Rows run the same steps once with TypeText and once with QueueTypedText; in both, the box
    // must hold TypedSample exactly before Return.
    QTest::addColumn<bool>("queued");
    QTest::newRow("QTest key clicks") << false;
    QTest::newRow("keys waiting in the queue") << true;
}

void TestUserTextDialog::fastTypingKeepsItsOrder()
{
    QFETCH(bool, queued);
    QString typed;
    const Answer answer = Run("Holiday", "ignored", "EDIT", "MP3", [queued, &typed](TFormModal& form) {
        QTRY_COMPARE(QApplication::focusWidget(), box(form));
        (queued ? QueueTypedText : TypeText)(box(form), TypedSample);
        // Read before Return, so the check sees the text as typed and not as changed on OK.
        typed = box(form)->text();
        QTest::keyClick(box(form), Qt::Key_Return);
    });
    QCOMPARE(typed, TypedSample);
    QCOMPARE(answer.result, QString("OK"));
}

PIXARO_TEST_MAIN(TestUserTextDialog)
#include "tst_usertextdialog.moc"
