// Skinned buttons and titled fields on a 1024 x 768 screen (design pixels times 1.6).
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "platform/StockPictures.h"
#include "services/ScreenMetrics.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/RecordingProcedure.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "widgets/SkinnedButton.h"
#include "widgets/TitledField.h"

// Places skinned buttons and a titled field on a 640 by 480 design form inside the test frame,
// then checks their sizes, looks and events. prepare registers a recording procedure under the
// form's tag, so button events on m_form arrive as named records.
class TestSkinnedButton : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void bodyAndCaption_data();
    void bodyAndCaption();
    void pictures();
    void bevelLooks();
    void pressDragOffAndRelease();
    void showHideCaptionAndUnload();
    void modalFormHasOnlyTheFirstFamily();
    void titledField();

private:
    TForm* placeForm();
    // Label of the given array and index on m_form.
    Label* part(ArrayId id, int index) const { return m_form->elementAs<Label>(id, index); }
    QList<qint32> bevelColours(int family, int index) const;

    MDITForm* m_frame = nullptr;
    TForm* m_form = nullptr;
    // A new one is made in prepare, so events from an earlier test do not stay in it.
    RecordingProcedure m_procedure;
};

void TestSkinnedButton::prepare()
{
    InitScreenMetrics();
    InstallSkinnedButtonLook();
    m_procedure = RecordingProcedure();
    FormRegistry::Register(FormType::TForm, {"PixaroFORMTOPPROC"}, m_procedure.procedure());
    m_frame = ShowTestFrame();
    m_form = new TForm(m_frame->clientArea());
    m_form->Tag = "PixaroFORMTOPPROC";
    // 640 by 480 design pixels at 1.6 covers the whole 1024 by 768 screen.
    PlaceForm(m_form, 0, 0, 640, 480);
    m_form->show();
}

void TestSkinnedButton::cleanup()
{
    delete m_frame;
}

QList<qint32> TestSkinnedButton::bevelColours(int family, int index) const
{
    QList<qint32> colours;
    for (int element = 4 * index - 3; element <= 4 * index; ++element) {
        const auto* line = m_form->elementAs<LineControl>(ButLineOf(family), element);
        colours.append(line ? line->colour() : -1);
    }
    return colours;
}

// Design sizes are multiplied by 1.6 and rounded, so 60 by 20 becomes 96 by 32 and the place 10,
// 20 becomes 16, 32. A width of 2 is drawn 3 wide and a height of 0 as 3, and each of these gives
// 4.8, so 5. Alignment 0 pads the caption on the right and 1 pads it on the left; 2 leaves it as
// it is. A blank caption keeps its text but gets no width.
void TestSkinnedButton::bodyAndCaption_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QSize>("bodySize");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("captionWidth");
    QTest::newRow("centred") << 60.0 << 20.0 << "OK" << 2 << QSize(96, 32) << "OK" << 91;
    QTest::newRow("left gets a trailing space") << 60.0 << 20.0 << "OK" << 0 << QSize(96, 32) << "OK " << 91;
    QTest::newRow("right gets a leading space") << 60.0 << 20.0 << "OK" << 1 << QSize(96, 32) << " OK" << 91;
    QTest::newRow("width 2 drawn 3 wide, height 0 as 3") << 2.0 << 0.0 << "x" << 2 << QSize(5, 5) << "x" << 0;
    QTest::newRow("blank caption has no width") << 60.0 << 20.0 << "  " << 2 << QSize(96, 32) << "  " << 0;
}

void TestSkinnedButton::bodyAndCaption()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(QString, caption);
    QFETCH(int, alignment);
    QFETCH(QSize, bodySize);
    QFETCH(QString, shown);
    QFETCH(int, captionWidth);
    // Index 2 of family 1. With 0 in the picture place (100 and 104 in pictures()), the image
    // stays hidden.
    PlaceButton(*m_form, 2, "BUTTON1", 10, 20, width, height, caption, 0, 0xC0C0C0, "ARIAL", 10, alignment, "1", 0, 0,
                0, 0, 0);
    Label* body = part(ArrayId::ButLabel1, 2);
    Label* text = part(ArrayId::ButTextLabel1, 2);
    QCOMPARE(body->geometry(), QRect(QPoint(16, 32), bodySize));
    QCOMPARE(body->backColor(), 0xC0C0C0);
    // The body only paints the colour; the caption is a separate bold label laid over it.
    QVERIFY(body->text().isEmpty());
    QCOMPARE(text->text(), shown);
    QCOMPARE(text->x(), 18);
    QCOMPARE(text->width(), captionWidth);
    QVERIFY(text->font().bold());
    // Centred on the body, never above it.
    QVERIFY(text->y() >= body->y());
    // Allows one pixel of rounding, or a caption taller than the body that is held at the body's
    // top.
    QVERIFY(qAbs((text->y() + text->height() / 2.0) - (body->y() + body->height() / 2.0)) <= 1 ||
            text->y() == body->y());
    QVERIFY(!m_form->elementAs<QWidget>(ArrayId::ButImage1, 2)->isVisible());
}

void TestSkinnedButton::pictures()
{
    // Picture number 100 loads the image but leaves it hidden; 104 shows the stock down arrow at
    // 16 by 16.
    PlaceButton(*m_form, 1, "BUTTON3", 10, 20, 20, 20, "", 0, 0xC0C0C0, "ARIAL", 8, 2, "", 100, 0, 0, 16, 16);
    QVERIFY(!m_form->elementAs<QWidget>(ArrayId::ButImage3, 1)->isVisible());
    PlaceButton(*m_form, 1, "BUTTON3", 10, 20, 20, 20, "", 0, 0xC0C0C0, "ARIAL", 8, 2, "", 104, 0, 0, 16, 16);
    // The body is 32 by 32 at 16, 32, so the image goes to 16 + 16 − 5 = 27 and 32 + 16 − 4 = 44.
    auto* image = m_form->elementAs<ImageControl>(ArrayId::ButImage3, 1);
    QVERIFY(image->isVisible());
    QCOMPARE(image->size(), QSize(16, 16));
    QCOMPARE(image->picture().image(), StockIcon(StockIconNo::ArrowDown));
    // Left: body left + body width / 2 - 16 / 2 / 1.6; top: body top + body height / 2 - 16 / 4.
    QCOMPARE(image->pos(), QPoint(27, 44));
}

void TestSkinnedButton::bevelLooks()
{
    PlaceButton(*m_form, 1, "BUTTON4", 10, 20, 60, 20, "Go", 0, 0xC0C0C0, "ARIAL", 8, 2, "", 0, 0, 0, 0, 0);
    QCOMPARE(bevelColours(4, 1), QList<qint32>({16777215, 16777215, 0, 0}));
    auto* left = m_form->elementAs<LineControl>(ArrayId::ButLine4, 1);
    auto* right = m_form->elementAs<LineControl>(ArrayId::ButLine4, 3);
    QCOMPARE(left->start(), QPoint(17, 33));
    QCOMPARE(left->end(), QPoint(17, 64));
    QCOMPARE(right->start(), QPoint(16 + 96 - 1, 32));
    QCOMPARE(right->end(), QPoint(16 + 96 - 1, 64));
    // Repaints the same four lines from the body's screen rectangle.
    DrawButtonState(*m_form, part(ArrayId::ButLabel4, 1), 1, "BUTTON4", "DOWN", 16, 32, 96, 32);
    QCOMPARE(bevelColours(4, 1), QList<qint32>({0, 0, 16777215, 16777215}));
}

// A press on the body or on the caption shows the pressed look and sends MouseDown. A release off
// the button sends only MouseUp, a release on it sends MouseClick, and the raised look comes back
// either way.
void TestSkinnedButton::pressDragOffAndRelease()
{
    PlaceButton(*m_form, 1, "BUTTON1", 10, 20, 60, 20, "OK", 0, 0xC0C0C0, "ARIAL", 8, 2, "", 0, 0, 0, 0, 0);
    Label* body = part(ArrayId::ButLabel1, 1);
    QList<QList<qint32>> looksSeen;
    // Takes the bevel colours as each event reaches the procedure, so the look is checked at the
    // moment of each event.
    m_procedure.onEvent = [&](const RecordedEvent&) { looksSeen.append(bevelColours(1, 1)); };

    QTest::mousePress(body, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(200, 10));
    QTest::mousePress(part(ArrayId::ButTextLabel1, 1), Qt::LeftButton, {}, QPoint(3, 3));
    // Released at the body's width and height, one past its last pixel, yet this still counts as a
    // release on the button.
    QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(body->width(), body->height()));
    QCOMPARE(m_procedure.names(),
             QStringList({"Button1MouseDown", "Button1MouseUp", "Button1MouseDown", "Button1MouseClick"}));
    const QList<qint32> down{0, 0, 16777215, 16777215};
    const QList<qint32> up{16777215, 16777215, 0, 0};
    QCOMPARE(looksSeen, QList<QList<qint32>>({down, up, down, up}));

    m_procedure.events.clear();
    // Disabling the body also silences presses on the caption, and the button keeps the raised
    // look.
    body->setEnabled(false);
    QTest::mousePress(part(ArrayId::ButTextLabel1, 1), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseRelease(part(ArrayId::ButTextLabel1, 1), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(m_procedure.events.isEmpty());
    QCOMPARE(bevelColours(1, 1), up);
}

void TestSkinnedButton::showHideCaptionAndUnload()
{
    PlaceButton(*m_form, 2, "BUTTON1", 10, 20, 60, 20, "OK", 0, 0xC0C0C0, "ARIAL", 8, 0, "", 105, 0, 0, 16, 16);
    SetButtonVisible(*m_form, 2, "BUTTON1", 0);
    for (ArrayId id : {ArrayId::ButLabel1, ArrayId::ButTextLabel1, ArrayId::ButImage1, ArrayId::ButShape1})
        QVERIFY(!m_form->elementAs<QWidget>(id, 2)->isVisible());
    for (int element = 5; element <= 8; ++element)
        QVERIFY(!m_form->elementAs<QWidget>(ArrayId::ButLine1, element)->isVisible());
    // -1 shows the button again.
    SetButtonVisible(*m_form, 2, "BUTTON1", -1);
    QVERIFY(part(ArrayId::ButLabel1, 2)->isVisible());
    QVERIFY(m_form->elementAs<QWidget>(ArrayId::ButLine1, 5)->isVisible());

    SetButtonCaption(*m_form, 2, "BUTTON1", "Cancel", 0);
    QCOMPARE(part(ArrayId::ButTextLabel1, 2)->text(), QString("Cancel"));
    // A kind that names no family changes no button.
    for (const char* kind : {"BUTTON2", "", "button1"})
        SetButtonCaption(*m_form, 2, kind, "Wrong", 0);
    QCOMPARE(part(ArrayId::ButTextLabel1, 2)->text(), QString("Cancel"));

    // UNLOAD of button 2 leaves no ButLine1 element loaded, since button 2 is the only button
    // placed here.
    ButtonLines(*m_form, "BUTTON1", 2, "UNLOAD", 0);
    QCOMPARE(m_form->loadedIndexes(ArrayId::ButLine1), QList<int>());
}

void TestSkinnedButton::modalFormHasOnlyTheFirstFamily()
{
    TFormModal dialog(m_frame);
    PlaceButton(dialog, 1, "BUTTON3", 10, 20, 60, 20, "x", 0, 0, "ARIAL", 8, 0, "", 0, 0, 0, 0, 0);
    QVERIFY(!dialog.element(ArrayId::ButLabel3, 1));
    PlaceButton(dialog, 1, "BUTTON1", 10, 20, 60, 20, "x", 0, 0, "ARIAL", 8, 0, "", 0, 0, 0, 0, 0);
    QVERIFY(dialog.element(ArrayId::ButLabel1, 1));
    QCOMPARE(dialog.loadedIndexes(ArrayId::ButLine1), QList<int>({1, 2, 3, 4}));
}

// Design 0, 21 and 524 wide become 0, 34 and 838. The outline covers the field and the text box
// sits 3 pixels inside it. The bold title fills 10 to 34 above it, and a 32-pixel button ends at
// the outline's right edge, 806 + 32.
void TestSkinnedButton::titledField()
{
    PlaceTitledField(*m_form, 3, "/home/u/Pictures", 0, 21, 524, 20, "Path", 0, 0xFFFFFF, 0xFF, 0, "ARIAL", 8, 0, "", 0,
                     0, 0, 0, 0);
    QCOMPARE(part(ArrayId::Label1, 3)->geometry(), QRect(3, 35, 803, 29));
    QCOMPARE(m_form->elementAs<QWidget>(ArrayId::Shape1, 3)->geometry(), QRect(0, 34, 838, 32));
    Label* title = part(ArrayId::Label1, 4);
    QCOMPARE(title->geometry(), QRect(0, 10, 838, 24));
    QVERIFY(title->font().bold());
    QVERIFY(title->isVisible());
    QCOMPARE(part(ArrayId::ButLabel1, 3)->geometry(), QRect(806, 34, 32, 30));

    // A title of one space hides the title label instead of showing it blank.
    PlaceTitledField(*m_form, 3, "x", 0, 21, 524, 20, " ", 0, 0xFFFFFF, 0xFF, 0, "ARIAL", 8, 0, "", 0, 0, 0, 0, 0);
    QVERIFY(!title->isVisible());
}

PIXARO_TEST_MAIN(TestSkinnedButton)
#include "tst_skinnedbutton.moc"
