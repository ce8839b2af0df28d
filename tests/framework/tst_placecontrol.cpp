// Placement by kind on a 1024 x 768 screen: design pixels times 1.6.
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "framework/controls/ImageControl.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "framework/controls/PictureBox.h"
#include "framework/controls/ShapeRect.h"
#include "services/ScreenMetrics.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>

// Each test builds its own form with no parent.
class TestPlaceControl : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override { InitScreenMetrics(); }

private slots:
    void labelRightMargin_data();
    void labelRightMargin();
    void lineAndRectangleWidths_data();
    void lineAndRectangleWidths();
    void unscaledKinds();
    void flatButtonFont();
    void typedInputField();
    void placingAgainReconfigures();
    void missingArraysCreateNothing();
};

void TestPlaceControl::labelRightMargin_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("width");
    // Right alignment narrows the label by 4 pixels. Left and centre keep the scaled width of 160.
    QTest::newRow("right") << 1 << 156;
    QTest::newRow("left") << 0 << 160;
    QTest::newRow("centre") << 2 << 160;
}

void TestPlaceControl::labelRightMargin()
{
    QFETCH(int, alignment);
    QFETCH(int, width);
    TForm form(nullptr);
    PlaceControl(form, 1, "LABEL1", 10, 20, 100, 15, "Hello", 255, 0xC0C0C0, "ARIAL", 8, alignment, "1");
    auto* label = form.elementAs<Label>(ArrayId::Label1, 1);
    QVERIFY(label);
    // (10, 20, 100, 15) times 1.6 gives (16, 32, 160, 24).
    QCOMPARE(label->geometry(), QRect(16, 32, width, 24));
    QCOMPARE(label->text(), QString("Hello"));
    QCOMPARE(label->foreColor(), 255);
    QVERIFY(label->font().bold());
    // Font size 8 comes out as 10 points.
    QCOMPARE(label->font().pointSizeF(), 10.0);
    QVERIFY(!label->isHidden());
}

void TestPlaceControl::lineAndRectangleWidths_data()
{
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("lineWidth");
    // The font-size argument sets the stroke width: 2 and 3 are kept, while 10, 0 and -1 all give
    // 1.
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("3") << 3 << 3;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("-1") << -1 << 1;
}

void TestPlaceControl::lineAndRectangleWidths()
{
    QFETCH(int, fontSize);
    QFETCH(int, lineWidth);
    TForm form(nullptr);
    PlaceControl(form, 1, "LINE3", 10, 10, 110, 10, "", 0, 0xFF, "", fontSize, 0, "");
    auto* line = form.elementAs<LineControl>(ArrayId::Line3, 1);
    QCOMPARE(line->lineWidth(), lineWidth);
    QCOMPARE(line->start(), QPoint(16, 16));
    // For a line the third and fourth numbers are the end point: (110, 10) times 1.6 gives (176,
    // 16).
    QCOMPARE(line->end(), QPoint(176, 16));
    QCOMPARE(line->colour(), 0xFF);
    // Kind "RECT" goes into the Shape1 array, with its width and height scaled as a box.
    PlaceControl(form, 1, "RECT", 10, 10, 100, 50, "", 0, 0xFF00, "", fontSize, 0, "");
    auto* rect = form.elementAs<ShapeRect>(ArrayId::Shape1, 1);
    QCOMPARE(rect->borderWidth(), lineWidth);
    QCOMPARE(rect->borderColour(), 0xFF00);
    QCOMPARE(rect->geometry(), QRect(16, 16, 160, 80));
}

void TestPlaceControl::unscaledKinds()
{
    TForm form(nullptr);
    PlaceControl(form, 1, "CHECK1", 10, 10, 100, 13, "", 0, 0, "", 8, 0, "");
    auto* check = form.elementAs<QCheckBox>(ArrayId::Check1, 1);
    // Left and top are scaled. The check box keeps width 15 and height 13.
    QCOMPARE(check->geometry(), QRect(16, 16, 15, 13));
    QVERIFY(!check->isChecked());
    PlaceControl(form, 2, "IMAGE1", 10, 10, 32, 24, "", 0, 0, "", 8, 0, "");
    // IMAGE1 keeps its 32 x 24 design size.
    QCOMPARE(form.elementAs<ImageControl>(ArrayId::Image1, 2)->geometry(), QRect(16, 16, 32, 24));
    PlaceControl(form, 2, "PICTURE1", 10, 10, 32, 24, "ZOOM", 0, 0x00FF00, "", 8, 0, "");
    auto* picture = form.elementAs<PictureBox>(ArrayId::Picture1, 2);
    // PICTURE1 does scale: 32 x 24 becomes 51 x 38. Its caption "ZOOM" ends up in Tag.
    QCOMPARE(picture->geometry(), QRect(16, 16, 51, 38));
    QCOMPARE(picture->Tag, QString("ZOOM"));
}

void TestPlaceControl::flatButtonFont()
{
    TForm form(nullptr);
    PlaceControl(form, 1, "NGBUTPICTURE1", 0, 0, 20, 20, "Go", 0, 0, "ARIAL", 5, 0, "");
    // Size 5 gives 6 points and size 8 gives 10, on the same reused button.
    QCOMPARE(form.elementAs<PictureBox>(ArrayId::NGButPicture1, 1)->font().pointSizeF(), 6.0);
    PlaceControl(form, 1, "NGBUTPICTURE1", 0, 0, 20, 20, "Go", 0, 0, "ARIAL", 8, 0, "");
    QCOMPARE(form.elementAs<PictureBox>(ArrayId::NGButPicture1, 1)->font().pointSizeF(), 10.0);
}

void TestPlaceControl::typedInputField()
{
    TFormModal form(nullptr);
    PlaceControl(form, 1, "GITEXT1", 10, 10, 100, 50, "start", 0, 0xFFFFFF, "ARIAL", 8, 0, "");
    auto* field = form.elementAs<QLineEdit>(ArrayId::GIText1, 1);
    // The height argument of 50 becomes the maximum length, while the width scales to 160.
    QCOMPARE(field->maxLength(), 50);
    QCOMPARE(field->text(), QString("start"));
    QCOMPARE(field->width(), 160);
    // One line of its own font: far less than the 80 pixels that scaling 50 would give.
    QCOMPARE(field->height(), QFontMetrics(field->font()).height() + 2);
    // White on red, as a dialog asks for it, inside the thin border.
    PlaceControl(form, 2, "GITEXT1", 10, 40, 100, 10, "", 0xFFFFFF, 210, "ARIAL", 8, 0, "");
    const QImage drawn = form.elementAs<QLineEdit>(ArrayId::GIText1, 2)->grab().toImage();
    // Back colour 210 is drawn as RGB (210, 0, 0) just inside the right edge, with the grey border
    // at the corner.
    QCOMPARE(drawn.pixelColor(drawn.width() - 3, drawn.height() / 2), QColor(210, 0, 0));
    QCOMPARE(drawn.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
}

void TestPlaceControl::placingAgainReconfigures()
{
    TForm form(nullptr);
    PlaceControl(form, 3, "LABEL1", 0, 0, 50, 10, "one", 0, 0, "ARIAL", 8, 0, "");
    auto* first = form.elementAs<Label>(ArrayId::Label1, 3);
    PlaceControl(form, 3, "LABEL1", 100, 50, 60, 20, "two", 0xFF, 0xFF00, "ARIAL", 10, 2, "");
    // Placing the same kind and index again reuses the widget rather than adding one.
    QCOMPARE(form.elementAs<Label>(ArrayId::Label1, 3), first);
    QCOMPARE(first->text(), QString("two"));
    // (100, 50, 60, 20) times 1.6 gives (160, 80, 96, 32).
    QCOMPARE(first->geometry(), QRect(160, 80, 96, 32));
    QCOMPARE(first->backColor(), 0xFF00);
    QCOMPARE(form.loadedIndexes(ArrayId::Label1), QList<int>{3});
}

void TestPlaceControl::missingArraysCreateNothing()
{
    TFormModal modal(nullptr);
    PlaceControl(modal, 1, "LABEL3", 0, 0, 50, 10, "x", 0, 0, "ARIAL", 8, 0, "");
    PlaceControl(modal, 1, "NGBUTPICTURE1", 0, 0, 50, 10, "x", 0, 0, "ARIAL", 8, 0, "");
    // The modal form has no LABEL3 or NGBUTPICTURE1 arrays, and an unknown kind creates nothing.
    PlaceControl(modal, 1, "BOGUS", 0, 0, 50, 10, "x", 0, 0, "ARIAL", 8, 0, "");
    QVERIFY(!modal.element(ArrayId::Label3, 1));
    QVERIFY(!modal.element(ArrayId::NGButPicture1, 1));
    TForm form(nullptr);
    // The child form has no GITEXT1 array, which only the modal form provides.
    PlaceControl(form, 1, "GITEXT1", 0, 0, 50, 10, "x", 0, 0, "ARIAL", 8, 0, "");
    QVERIFY(!form.element(ArrayId::GIText1, 1));
}

PIXARO_TEST_MAIN(TestPlaceControl)
#include "tst_placecontrol.moc"
