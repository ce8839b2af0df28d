// Real Qt mouse and key events on the controls of both generic forms, as they reach the form
// procedure.
#include "framework/GenericForm.h"
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/Label.h"
#include "services/ScreenMetrics.h"
#include "services/WindowServices.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/RecordingProcedure.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

// prepare gives each test fresh recorders and a new frame from ShowTestFrame, and cleanup deletes
// that frame. Forms are parented to the frame or its client area.
class TestFormEvents : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();

    void label1ClickTestAndDoubleClick();
    void label2AndLabel3TakeTheLeftButtonOnly();
    void moveFilterSharesOnePosition();
    void imagesAndPictures();
    void childFormKeys_data();
    void childFormKeys();
    void controlKeyReleasesOnly();
    void modalFormKeys();
    void typedInputFieldReportsKeyAndCharacter();
    void heldFlagAroundButtons();
    void skinnedButtonPartsReportTheSet();
    void checkBoxGivesFocusBack();
    void checkBoxOnModalTicksThenGivesFocusBack();
    void timerTicks();
    void listBoxOnModal();
    void unloadingFromInsideOwnEvent();
    void lightweightStaysBeneathWindowed();

private:
    TForm* placeChildForm();
    TFormModal* placeModalForm();
    // Places a control of the given kind with caption "cap", a white back colour and Arial 8. It
    // returns elementAs for that array and index, which the caller uses without a null check.
    template <class T>
    T* place(GenericForm& form, ArrayId id, const QString& kind, int index, double left, double top, double width,
             double height)
    {
        PlaceControl(form, index, kind, left, top, width, height, "cap", 0, 0xFFFFFF, "ARIAL", 8, 0, "");
        return form.elementAs<T>(id, index);
    }

    MDITForm* m_frame = nullptr;
    RecordingProcedure m_child;
    RecordingProcedure m_modal;
};

void TestFormEvents::prepare()
{
    InitScreenMetrics();
    // Reset before registering, so the procedures handed to FormRegistry come from the fresh
    // recorders, with no events, skipped names or onEvent left over.
    m_child = RecordingProcedure();
    m_modal = RecordingProcedure();
    FormRegistry::Register(FormType::TForm, {"TESTFORMPROC"}, m_child.procedure());
    FormRegistry::Register(FormType::TFormModal, {"TESTMODALPROC"}, m_modal.procedure());
    m_frame = ShowTestFrame();
}

void TestFormEvents::cleanup()
{
    delete m_frame;
    m_frame = nullptr;
}

TForm* TestFormEvents::placeChildForm()
{
    auto* form = new TForm(m_frame->clientArea());
    form->Tag = "TESTFORMPROC";
    // A 400 x 300 design placed at the client area's origin. Its Tag routes its events to m_child.
    PlaceForm(form, 0, 0, 400, 300);
    form->show();
    return form;
}

TFormModal* TestFormEvents::placeModalForm()
{
    auto* form = new TFormModal(m_frame);
    form->Tag = "TESTMODALPROC";
    PlaceForm(form, 100, 100, 300, 200);
    form->show();
    QApplication::setActiveWindow(form);
    // A failed activation only warns. Tests that rely on focus then fail at their own checks.
    if (!QTest::qWaitForWindowActive(form))
        qWarning("the modal form did not become active");
    return form;
}

void TestFormEvents::label1ClickTestAndDoubleClick()
{
    TForm* form = placeChildForm();
    auto* label = place<Label>(*form, ArrayId::Label1, "LABEL1", 3, 10, 10, 50, 20);
    // Design size 50 x 20 becomes 80 x 32 at the 1.6 scale.
    QCOMPARE(label->size(), QSize(80, 32));

    // Pixel offsets are reported in twips: (4, 5) gives x 60 and y 75. The release at (80, 32), on
    // the label's far edge, still counts as inside, so the pair ends with MouseClick.
    QTest::mousePress(label, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(80, 32));
    QCOMPARE(m_child.names(), QStringList({"Label1MouseDown", "Label1MouseClick"}));
    const RecordedEvent down = m_child.events.first();
    QCOMPARE(down.index, 3);
    QCOMPARE(down.button, 1);
    QCOMPARE(down.shift, 1);
    QCOMPARE(down.x, 60.0);
    QCOMPARE(down.y, 75.0);

    m_child.events.clear();
    QTest::mousePress(label, Qt::RightButton, {}, QPoint(4, 5));
    // A right-button release one pixel past the 80-pixel edge is reported as MouseUp with button
    // 2, not as a click.
    QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(81, 5));
    QCOMPARE(m_child.names(), QStringList({"Label1MouseDown", "Label1MouseUp"}));
    QCOMPARE(m_child.events.last().button, 2);

    // Qt sends press, release, double click, release: the second press is only the double click.
    m_child.events.clear();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(4, 5));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(4, 5));
    QCOMPARE(m_child.named("Label1MouseDown").size(), 1);
    QCOMPARE(m_child.named("Label1DblClick").size(), 1);
    // The double click reports x as 0 rather than the press position in twips.
    QCOMPARE(m_child.named("Label1DblClick").first().x, 0.0);
}

void TestFormEvents::label2AndLabel3TakeTheLeftButtonOnly()
{
    TForm* form = placeChildForm();
    auto* label2 = place<Label>(*form, ArrayId::Label2, "LABEL2", 1, 10, 10, 50, 20);
    auto* label3 = place<Label>(*form, ArrayId::Label3, "LABEL3", 1, 10, 40, 50, 20);
    for (Label* label : {label2, label3}) {
        QTest::mousePress(label, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mouseRelease(label, Qt::RightButton, {}, QPoint(2, 2));
    }
    // Right-button presses on LABEL2 and LABEL3 reach the procedure as nothing at all.
    QVERIFY2(m_child.events.isEmpty(), qPrintable(m_child.names().join(',')));
    for (Label* label : {label2, label3}) {
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(2, 2));
    }
    // The left button gives MouseDown and MouseUp but never MouseClick on these two labels. x is 2
    // pixels times 15.
    QCOMPARE(m_child.names(), QStringList({"Label2MouseDown", "Label2MouseUp", "Label3MouseDown", "Label3MouseUp"}));
    QCOMPARE(m_child.events.first().x, 30.0);
}

void TestFormEvents::moveFilterSharesOnePosition()
{
    TForm* form = placeChildForm();
    auto* label = place<Label>(*form, ArrayId::Label1, "LABEL1", 1, 100, 100, 50, 20);
    auto* label3 = place<Label>(*form, ArrayId::Label3, "LABEL3", 1, 10, 100, 50, 20);

    // lastMove starts at (0, 0), so a form move at the origin counts as a repeat and is dropped.
    QCOMPARE(form->lastMove, QPointF(0, 0));
    QMouseEvent atOrigin(QEvent::MouseMove, QPointF(0, 0), form->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(form, &atOrigin);
    QVERIFY(m_child.named("FormMouseMove").isEmpty());
    QTest::mouseMove(label, QPoint(1, 1));
    QCOMPARE(m_child.named("Label1MouseMove").size(), 1);
    // The form reports pixels, the label twips: (15, 15) on the form equals the label's last move.
    QTest::mouseMove(form, QPoint(15, 15));
    QVERIFY(m_child.named("FormMouseMove").isEmpty());
    QTest::mouseMove(form, QPoint(16, 15));
    QCOMPARE(m_child.named("FormMouseMove").size(), 1);
    // Qt itself drops a repeated move to the same screen position, so send the two directly.
    for (int i = 0; i < 2; ++i) {
        QMouseEvent same(QEvent::MouseMove, QPointF(2, 2), label3->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label3, &same);
    }
    // LABEL3 reports both identical moves, so the shared-position filter does not apply to it.
    QCOMPARE(m_child.named("Label3MouseMove").size(), 2);
}

void TestFormEvents::imagesAndPictures()
{
    TForm* form = placeChildForm();
    auto* image1 = place<QWidget>(*form, ArrayId::Image1, "IMAGE1", 2, 10, 10, 40, 40);
    auto* image3 = place<QWidget>(*form, ArrayId::Image3, "IMAGE3", 4, 10, 60, 16, 16);
    auto* picture = place<QWidget>(*form, ArrayId::Picture1, "PICTURE1", 1, 100, 10, 50, 50);
    // IMAGE1 keeps its 40 x 40 design size, unscaled.
    QCOMPARE(image1->size(), QSize(40, 40));

    QTest::mousePress(image1, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(image1, Qt::LeftButton, {}, QPoint(41, 3));
    QTest::mousePress(image3, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(image3, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(7, 9));
    // The release at 41 on the 40-wide image and the one at (50, 50) on IMAGE3 are both reported
    // as MouseUp. PICTURE1 reports its press.
    QCOMPARE(m_child.names(), QStringList({"Image1MouseDown", "Image1MouseUp", "Image3MouseDown", "Image3MouseUp",
                                           "Picture1MouseDown"}));
    QCOMPARE(m_child.events.first().index, 2);
    // PICTURE1 on the child form reports x in pixels: 7, not 105.
    QCOMPARE(m_child.events.last().x, 7.0);

    TFormModal* modal = placeModalForm();
    auto* modalPicture = place<QWidget>(*modal, ArrayId::Picture1, "PICTURE1", 1, 10, 10, 50, 50);
    auto* modalImage = place<QWidget>(*modal, ArrayId::Image1, "IMAGE1", 1, 100, 10, 40, 40);
    auto* modalImage2 = place<QWidget>(*modal, ArrayId::Image2, "IMAGE2", 1, 150, 10, 40, 40);
    // On the modal form, IMAGE2 presses and moves reach the procedure as nothing.
    QTest::mousePress(modalImage2, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseMove(modalImage2, QPoint(5, 5));
    QTest::mousePress(modalPicture, Qt::LeftButton, {}, QPoint(7, 9));
    QTest::mousePress(modalImage, Qt::LeftButton, {}, QPoint(1, 1));
    QTest::mouseRelease(modalImage, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(m_modal.names(), QStringList({"Picture1MouseDown", "Image1MouseDown", "Image1MouseUp"}));
    // On the modal form the same PICTURE1 press reports twips: 7 times 15 gives 105.
    QCOMPARE(m_modal.events.first().x, 105.0);
    QVERIFY(form->element(ArrayId::Image3, 4));
    // The modal form has no Image3 array, so load returns null there, while the child form holds
    // index 4.
    QVERIFY(!modal->load(ArrayId::Image3, 1));
    delete modal;
}

void TestFormEvents::childFormKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << MappedKey::Delete;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << MappedKey::Insert;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << MappedKey::F(1);
    QTest::newRow("F12") << int(Qt::Key_F12) << 0 << MappedKey::F(12);
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << MappedKey::PageDown;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0 << MappedKey::Home;
    QTest::newRow("letter") << int(Qt::Key_A) << 0 << 65;
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << 55;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << int(Qt::KeypadModifier) << 107;
    QTest::newRow("equals") << int(Qt::Key_Equal) << 0 << 187;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 0 << 189;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
    // A code of 0 means the key must produce no Text1KeyDown at all.
    QTest::newRow("semicolon dropped") << int(Qt::Key_Semicolon) << 0 << 0;
    QTest::newRow("comma dropped") << int(Qt::Key_Comma) << 0 << 0;
    QTest::newRow("Tab dropped") << int(Qt::Key_Tab) << 0 << 0;
}

void TestFormEvents::childFormKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    TForm* form = placeChildForm();
    QLineEdit* sink = form->keyboardSink();
    form->focusKeyboardSink();
    QTest::keyClick(sink, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QList<RecordedEvent> downs = m_child.named("Text1KeyDown");
    if (code == 0) {
        QVERIFY(downs.isEmpty());
    } else {
        QCOMPARE(downs.size(), 1);
        QCOMPARE(downs.first().keyCode, code);
        // Key events from the sink carry index 0, and button is expected to be 1.
        QCOMPARE(downs.first().index, 0);
        QCOMPARE(downs.first().button, 1);
    }
    // No Text1KeyUp for any of these keys, and focus stays on the sink.
    QVERIFY(m_child.named("Text1KeyUp").isEmpty());
    QVERIFY(sink->hasFocus());
}

void TestFormEvents::controlKeyReleasesOnly()
{
    TForm* form = placeChildForm();
    QLineEdit* sink = form->keyboardSink();
    // Sent directly with the Control modifier set, as a real Control press would arrive.
    QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::sendEvent(sink, &control);
    QTest::keyRelease(sink, Qt::Key_Control, {});
    QTest::keyClick(sink, Qt::Key_B);
    // An auto-repeated Control release is expected to produce nothing.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(sink, &repeat);
    // Only Control reports KeyUp, with code 17 both ways. B gives just KeyDown and KeyChange.
    QCOMPARE(m_child.names(), QStringList({"Text1KeyDown", "Text1KeyUp", "Text1KeyDown", "Text1KeyChange"}));
    QCOMPARE(m_child.events[0].keyCode, 17);
    QCOMPARE(m_child.events[1].keyCode, 17);
}

void TestFormEvents::modalFormKeys()
{
    TFormModal* form = placeModalForm();
    QLineEdit* sink = form->keyboardSink();
    QTest::keyClick(sink, Qt::Key_A, {}, 0);
    QCOMPARE(m_modal.names(), QStringList({"Text1KeyDown", "Text1KeyChange"}));
    // On the modal form an unshifted A is reported as 97, unlike the child form's 65.
    QCOMPARE(m_modal.events.first().keyCode, 97);
    QCOMPARE(m_modal.events.first().shift, 0);

    // Names in skipped are not recorded, so only KeyDown events are counted from here.
    m_modal.skipped.append("Text1KeyChange");
    m_modal.events.clear();
    sink->clear();
    QTest::keyClick(sink, Qt::Key_F1);
    QTest::keyClick(sink, Qt::Key_Delete);
    QTest::keyClick(sink, Qt::Key_Semicolon);
    QCOMPARE(m_modal.names(), QStringList({"Text1KeyDown", "Text1KeyDown", "Text1KeyDown"}));
    QCOMPARE(m_modal.events[0].keyCode, MappedKey::F(1));
    QCOMPARE(m_modal.events[1].keyCode, MappedKey::Delete);
    // Semicolon, which the child form drops, reaches the modal procedure as 59.
    QCOMPARE(m_modal.events[2].keyCode, 59);

    m_modal.events.clear();
    sink->clear();
    glButtonHeldYN = 1;
    QTest::keyClick(sink, Qt::Key_Escape);
    QTest::keyClick(sink, Qt::Key_Return);
    // Escape clears the held flag.
    QCOMPARE(glButtonHeldYN, quint8(0));
    QCOMPARE(m_modal.names(), QStringList({"Text1KeyDown", "Text1KeyDown"}));
    QCOMPARE(m_modal.events[0].keyCode, 27);
    QCOMPARE(m_modal.events[1].keyCode, 13);
    // Neither Escape nor Return closes the modal form or types into the sink.
    QVERIFY(form->isVisible());
    QVERIFY(sink->text().isEmpty());
    delete form;
}

void TestFormEvents::typedInputFieldReportsKeyAndCharacter()
{
    TFormModal* form = placeModalForm();
    PlaceControl(*form, 1, "GITEXT1", 10, 10, 100, 5, "", 0, 0xFFFFFF, "ARIAL", 8, 0, "");
    auto* field = form->elementAs<QLineEdit>(ArrayId::GIText1, 1);
    // The height argument, 5 here, becomes the field's maximum length.
    QCOMPARE(field->maxLength(), 5);
    m_modal.events.clear();
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::keyClick(field, Qt::Key_A, {}, 0);
    QStringList expected{"GIText1MouseDown", "GIText1KeyDown", "GIText1KeyDown", "GIText1KeyChange"};
    QStringList names = m_modal.names();
    // GotFocus is removed before the order check and counted separately below.
    names.removeAll("GIText1GotFocus");
    QCOMPARE(names, expected);
    const QList<RecordedEvent> keys = m_modal.named("GIText1KeyDown");
    QCOMPARE(keys[0].keyCode, 65);
    // One A key gives two KeyDowns, 65 and then 97, followed by KeyChange.
    QCOMPARE(keys[1].keyCode, 97);
    QCOMPARE(field->text(), QString("a"));
    QCOMPARE(m_modal.named("GIText1GotFocus").size(), 1);
    delete form;
}

void TestFormEvents::heldFlagAroundButtons()
{
    TForm* form = placeChildForm();
    auto* flat = place<QWidget>(*form, ArrayId::NGButPicture1, "NGBUTPICTURE1", 5, 10, 10, 30, 20);
    // Loaded straight into Button2 without PlaceControl, so its geometry and visibility are set by
    // hand.
    auto* command = static_cast<QPushButton*>(form->load(ArrayId::Button2, 1));
    command->setGeometry(200, 10, 60, 20);
    command->show();

    // glButtonHeldYN must read 1 inside every MouseDown and 0 inside every other event.
    m_child.onEvent = [](const RecordedEvent& event) {
        if (event.name.endsWith("MouseDown"))
            QCOMPARE(glButtonHeldYN, quint8(1));
        else
            QCOMPARE(glButtonHeldYN, quint8(0));
    };
    QTest::mousePress(flat, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mouseRelease(flat, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mousePress(command, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(command, Qt::LeftButton, {}, QPoint(100, 3));
    // The right-button release on the flat button still counts as a click. The release at 100 on
    // the 60-wide command button gives MouseUp only.
    QCOMPARE(m_child.names(), QStringList({"NGBUTPICTURE1MouseDown", "NGBUTPICTURE1MouseUp", "NGBUTPICTURE1MouseClick",
                                           "Button2MouseDown", "Button2MouseUp"}));
    QCOMPARE(m_child.events[0].button, 2);
    // The flat button's MouseDown reports button 2, its MouseUp button 1, and its x as 0.
    QCOMPARE(m_child.events[1].button, 1);
    QCOMPARE(m_child.events[0].x, 0.0);
}

void TestFormEvents::skinnedButtonPartsReportTheSet()
{
    TForm* form = placeChildForm();
    // Body, image and caption all belong to set 3, index 2, and report as Button3.
    auto* body = static_cast<QWidget*>(form->load(ArrayId::ButLabel3, 2));
    auto* image = static_cast<QWidget*>(form->load(ArrayId::ButImage3, 2));
    auto* caption = static_cast<QWidget*>(form->load(ArrayId::ButTextLabel3, 2));
    body->setGeometry(10, 10, 60, 20);
    image->setGeometry(12, 12, 16, 16);
    caption->setGeometry(30, 12, 30, 16);
    for (QWidget* part : {body, image, caption})
        part->show();
    QStringList looks;
    // The static painter records family/index/state strings. It is reset at the end because it
    // captures the local list.
    GenericForm::SetButtonLookPainter([&looks](GenericForm&, int family, int index, const QString& state) {
        looks.append(QString("%1/%2/%3").arg(family).arg(index).arg(state));
    });

    // The image is 16 wide but the click test uses the body's 60: a release at 50 is a click.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(glButtonHeldYN, quint8(1));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(50, 2));
    QTest::mousePress(body, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(61, 2));
    QCOMPARE(m_child.names(),
             QStringList({"Button3MouseDown", "Button3MouseClick", "Button3MouseDown", "Button3MouseUp"}));
    QCOMPARE(m_child.events[0].index, 2);
    // Each press paints DOWN and each release UP, for both parts.
    QCOMPARE(looks, QStringList({"3/2/DOWN", "3/2/UP", "3/2/DOWN", "3/2/UP"}));
    QCOMPARE(glButtonHeldYN, quint8(0));

    m_child.events.clear();
    // With the body disabled, presses on the caption reach the procedure as nothing.
    body->setEnabled(false);
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(m_child.events.isEmpty());
    GenericForm::SetButtonLookPainter(nullptr);
}

void TestFormEvents::checkBoxGivesFocusBack()
{
    TForm* form = placeChildForm();
    auto* check = place<QCheckBox>(*form, ArrayId::Check1, "CHECK1", 1, 10, 10, 50, 14);
    // The check box keeps a fixed width of 15 whatever width is placed. Height 14 stays unscaled.
    QCOMPARE(check->size(), QSize(15, 14));
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_child.names(), QStringList({"Check1MouseDown", "Check1MouseUp"}));
    QCOMPARE(m_child.events[0].x, 0.0);
    // MouseDown reports x 0. MouseUp reports the 5-pixel offset as 75 twips.
    QCOMPARE(m_child.events[1].x, 75.0);
    QVERIFY(check->isChecked());
    // After the click, focus goes back to the form's keyboard sink.
    QVERIFY(form->keyboardSink()->hasFocus());
}

void TestFormEvents::checkBoxOnModalTicksThenGivesFocusBack()
{
    TFormModal* form = placeModalForm();
    auto* check = place<QCheckBox>(*form, ArrayId::Check1, "CHECK1", 1, 10, 10, 50, 14);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_modal.names(), QStringList({"Check1MouseDown", "Check1MouseUp"}));
    QVERIFY(check->isChecked());
    QVERIFY(form->keyboardSink()->hasFocus());
    delete form;
}

void TestFormEvents::timerTicks()
{
    TForm* form = placeChildForm();
    PlaceControl(*form, 7, "TIMER1", 0, 0, 0, 0, "", 0, 0, "", 0, 0, "");
    auto* timer = form->elementAs<QTimer>(ArrayId::Timer1, 7);
    QVERIFY(timer);
    // Placement leaves the timer stopped with interval 0. Only starting it makes it tick.
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 0);
    timer->start(5);
    QTRY_VERIFY(!m_child.named("Timer1Timer").isEmpty());
    // Ticks carry the placed index, 7.
    QCOMPARE(m_child.named("Timer1Timer").first().index, 7);
}

void TestFormEvents::listBoxOnModal()
{
    TFormModal* form = placeModalForm();
    auto* list = static_cast<QListWidget*>(form->load(ArrayId::List1, 0));
    list->addItems({"one", "two"});
    list->setGeometry(10, 10, 100, 80);
    list->show();
    const QRect second = list->visualItemRect(list->item(1));
    // A click on the second item gives a single List1Click and no mouse events.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(m_modal.names(), QStringList{"List1Click"});
    delete form;
}

void TestFormEvents::unloadingFromInsideOwnEvent()
{
    QPointer<TForm> form = placeChildForm();
    auto* label = place<Label>(*form, ArrayId::Label1, "LABEL1", 1, 10, 10, 50, 20);
    m_child.onEvent = [&form](const RecordedEvent& event) {
        if (event.name == "Label1MouseDown") {
            // Unloading the element and then the whole form from inside the label's own MouseDown.
            form->unload(ArrayId::Label1, 1);
            form->Unload();
        }
    };
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    // The form still exists right after the press, with the label gone. Its deletion only shows
    // later, through the QPointer.
    QVERIFY(form);
    QVERIFY(!form->element(ArrayId::Label1, 1));
    QTRY_VERIFY(!form);

    QPointer<TFormModal> modal = placeModalForm();
    m_modal.onEvent = [&modal](const RecordedEvent&) { modal->Unload(); };
    // Queued before ShowModal so the Escape is delivered from within it. The KeyDown it produces
    // calls Unload on the modal form.
    QTimer::singleShot(0, modal, [&modal] { QTest::keyClick(modal->keyboardSink(), Qt::Key_Escape); });
    modal->ShowModal();
    QTRY_VERIFY(!modal);
}

void TestFormEvents::lightweightStaysBeneathWindowed()
{
    TForm* form = placeChildForm();
    auto* check = place<QCheckBox>(*form, ArrayId::Check1, "CHECK1", 1, 10, 10, 50, 14);
    auto* label = place<Label>(*form, ArrayId::Label1, "LABEL1", 1, 5, 5, 50, 20);
    form->bringToFront(label);
    // Bringing the label to the front leaves the check box on top at its centre.
    QCOMPARE(form->childAt(check->geometry().center()), check);
    auto* line = place<QWidget>(*form, ArrayId::Line2, "LINE2", 1, 0, 12, 100, 12);
    form->bringToFront(line);
    QCOMPARE(form->childAt(check->geometry().center()), check);
    // A line brought to the front stays below the check box but remains visible.
    QVERIFY(line->isVisible());
}

PIXARO_TEST_MAIN(TestFormEvents)
#include "tst_formevents.moc"
