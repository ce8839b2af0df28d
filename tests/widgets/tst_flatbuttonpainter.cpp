// The painted faces, captions and backgrounds, pixel for pixel.
#include "framework/MDITForm.h"
#include "framework/PlaceControl.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/PictureBox.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/Skins.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"
#include "widgets/FlatButtonPainter.h"

class TestFlatButtonPainter : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void raisedFaceRows_data();
    void raisedFaceRows();
    void outline();
    void oneRowFace();
    void raisedFaceFitsTheButton();
    void backgroundRows();
    void skinButtonFaceCacheAndPlus();
    void pressedFace();

private:
    MDITForm* m_frame = nullptr;
};

// Screen metrics come first, then the skin table, then the frame on which the tests place their
// forms.
void TestFlatButtonPainter::prepare()
{
    InitScreenMetrics();
    BuildSkinTable();
    m_frame = ShowTestFrame();
}

// Qt runs this slot after each test function. It deletes the frame that prepare showed.
void TestFlatButtonPainter::cleanup()
{
    delete m_frame;
}

void TestFlatButtonPainter::raisedFaceRows_data()
{
    // colour is an RGB value, and shadeRows is the count handed to RaisedFaceImage. firstLowerRow
    // is the first row of the lower band.
    QTest::addColumn<qint32>("colour");
    QTest::addColumn<int>("shadeRows");
    QTest::addColumn<int>("firstLowerRow");
    QTest::addColumn<QList<QRgb>>("upper"); // rows 1, 2, 3 at x = 5
    QTest::addColumn<QList<QRgb>>("lower"); // the first two lower rows, none without a band
    QTest::addColumn<QRgb>("lastInner");    // row 38, just above the bottom outline
    const QList<QRgb> blackUpper{qRgb(5, 5, 5), qRgb(10, 10, 10), qRgb(15, 15, 15)};
    const QList<QRgb> blackBandBy2{qRgb(5, 5, 5), qRgb(7, 7, 7)};
    const QList<QRgb> blackBandBy7{qRgb(5, 5, 5), qRgb(12, 12, 12)};
    // With 12 shade rows on a 40-row face, the band starts at 40 - 11 = 29 and fills rows 29 to
    // 39.
    QTest::newRow("white") << 16777215 << 12 << 29
                           << QList<QRgb>{qRgb(251, 251, 251), qRgb(251, 251, 251), qRgb(251, 251, 251)}
                           << QList<QRgb>{qRgb(215, 215, 215), qRgb(217, 217, 217)} << qRgb(233, 233, 233);
    QTest::newRow("black") << 0 << 12 << 29 << blackUpper << blackBandBy2 << qRgb(23, 23, 23);
    QTest::newRow("skin 0") << 11316476 << 12 << 29
                            << QList<QRgb>{qRgb(251, 177, 177), qRgb(251, 182, 182), qRgb(251, 187, 187)}
                            << QList<QRgb>{qRgb(212, 132, 132), qRgb(214, 134, 134)} << qRgb(230, 150, 150);
    // The other rows follow the same rule. 0 counts as 10 (40 - 9 = 31), 30 is cut to 22 (40 - 21
    // = 19), and 1 leaves a band of no rows (40 - 0 = 40).
    QTest::newRow("shade rows 0 as 10") << 0 << 0 << 31 << blackUpper << blackBandBy2 << qRgb(19, 19, 19);
    QTest::newRow("shade rows 30 as 22, steps of 7")
        << 0 << 30 << 19 << blackUpper << blackBandBy7 << qRgb(138, 138, 138);
    QTest::newRow("shade rows 1: a band of no rows")
        << 0 << 1 << 40 << blackUpper << QList<QRgb>{} << qRgb(190, 190, 190);
    // The step between band rows is 2 for 17 shade rows and 7 for 18, as the black band values 5,
    // 7 and 5, 12 show.
    QTest::newRow("shade rows 17, steps of 2") << 0 << 17 << 24 << blackUpper << blackBandBy2 << qRgb(33, 33, 33);
    QTest::newRow("shade rows 18, steps of 7") << 0 << 18 << 23 << blackUpper << blackBandBy7 << qRgb(110, 110, 110);
}

void TestFlatButtonPainter::raisedFaceRows()
{
    QFETCH(qint32, colour);
    QFETCH(int, shadeRows);
    QFETCH(int, firstLowerRow);
    QFETCH(QList<QRgb>, upper);
    QFETCH(QList<QRgb>, lower);
    QFETCH(QRgb, lastInner);
    // 40 rows: the band's last row lies under the bottom outline.
    const QImage face = RaisedFaceImage(QSize(320, 40), colour, shadeRows, "UP");
    for (int row = 1; row <= 3; ++row)
        QCOMPARE(face.pixel(5, row), upper[row - 1]);
    if (!lower.isEmpty())
        QVERIFY(face.pixel(5, firstLowerRow - 1) != lower[0] || colour == 0);
    for (int i = 0; i < lower.size(); ++i)
        QCOMPARE(face.pixel(5, firstLowerRow + i), lower[i]);
    // Row 38 is the band's second-to-last row; row 39 is covered by the bottom outline.
    QCOMPARE(face.pixel(5, 38), lastInner);
}

void TestFlatButtonPainter::outline()
{
    // The "UP" outline is dark (11) and any other state gets light 220. The four corner pixels
    // keep the face colour, so the outline stops one pixel short of each corner.
    for (const QString state : {"UP", "OTHER"}) {
        const QImage face = RaisedFaceImage(QSize(30, 20), 16777215, 12, state);
        const QRgb line = state == "UP" ? qRgb(11, 11, 11) : qRgb(220, 220, 220);
        QCOMPARE(face.pixel(0, 0), qRgb(251, 251, 251));
        QCOMPARE(face.pixel(29, 0), qRgb(251, 251, 251));
        for (const QPoint at : {QPoint(1, 0), QPoint(28, 0), QPoint(0, 1), QPoint(29, 10), QPoint(15, 19)})
            QCOMPARE(face.pixel(at), line);
        QCOMPARE(face.pixel(15, 5), qRgb(251, 251, 251));
    }
}

void TestFlatButtonPainter::oneRowFace()
{
    // With 12 shade rows the one row belongs to the band (215 for white); it is the top row, so
    // its corners keep that colour and only the pixels between them are outline.
    for (const int width : {30, 2, 1}) {
        const QImage face = RaisedFaceImage(QSize(width, 1), 16777215, 12, "UP");
        QCOMPARE(face.pixel(0, 0), qRgb(215, 215, 215));
        QCOMPARE(face.pixel(width - 1, 0), qRgb(215, 215, 215));
    }
    QCOMPARE(RaisedFaceImage(QSize(30, 1), 16777215, 12, "UP").pixel(15, 0), qRgb(11, 11, 11));
}

void TestFlatButtonPainter::raisedFaceFitsTheButton()
{
    // A button 20 design pixels high is 32 screen pixels high here; its face must end there.
    QCOMPARE(glScaleY, 1.6);
    glCurSkinNo = 0;
    TForm form(m_frame->clientArea());
    PlaceControl(form, 1, "NGBUTPICTURE1", 0, 0, 60, 20, "", 0, CurrentSkin().BackColor, "ARIAL", 10, 0, "1");
    auto* button = form.elementAs<PictureBox>(ArrayId::NGButPicture1, 1);
    QCOMPARE(button->height(), 32);
    // Clearing the cache picture's Tag makes the skin face get painted afresh for this button.
    glListBaseForm->SkinPicture1()->Tag.clear();
    PaintSkinButton(form, 1, "UP", "");
    // Skin 0 with 12 shade rows: gradient to row 20, the band of 11 rows from 21, the outline at 31.
    const QImage& face = button->canvas();
    QCOMPARE(face.pixel(5, 20), qRgb(251, 251, 251));
    QCOMPARE(face.pixel(5, 21), qRgb(212, 132, 132));
    QCOMPARE(face.pixel(5, 30), qRgb(230, 150, 150));
    QCOMPARE(face.pixel(5, 31), qRgb(11, 11, 11));
    // The cached face picture takes the button's screen height, 32.
    QCOMPARE(glListBaseForm->SkinPicture1()->canvas().height(), 32);
}

void TestFlatButtonPainter::backgroundRows()
{
    // Height 100: n = 4. Running values start 40 below the colour, odd columns one less.
    const QImage black = FormBackgroundImage(QSize(10, 100), 0);
    for (int row = 0; row < 10; ++row)
        QCOMPARE(black.pixel(0, row), qRgb(0, 0, 0));
    const QImage white = FormBackgroundImage(QSize(10, 100), 16777215);
    // White starts at 255 - 40 = 215 in even columns and at 214 in odd ones.
    QCOMPARE(white.pixel(0, 0), qRgb(215, 215, 215));
    QCOMPARE(white.pixel(1, 0), qRgb(214, 214, 214));
    // Row 0 even and a multiple of 4: +5 - 1; row 1 odd: -1; row 2: +5; row 3: -1; row 4 ends the group.
    const QList<int> expected{215, 219, 218, 223, 222, 222, 221, 226};
    for (int row = 0; row < expected.size(); ++row)
        QCOMPARE(qRed(white.pixel(0, row)), expected[row]);
}

void TestFlatButtonPainter::skinButtonFaceCacheAndPlus()
{
    glCurSkinNo = 4;
    const SkinEntry skin = CurrentSkin();
    TForm form(m_frame->clientArea());
    // Three buttons share array NGButPicture1 at indexes 14, 15 and 4.
    PlaceControl(form, 14, "NGBUTPICTURE1", 0, 0, 20, 20, "", 0, skin.BackColor, "ARIAL", 10, 0, "1");
    PlaceControl(form, 15, "NGBUTPICTURE1", 30, 0, 20, 20, "", 0, skin.BackColor, "ARIAL", 10, 0, "1");
    PlaceControl(form, 4, "NGBUTPICTURE1", 60, 0, 20, 20, "", 0, skin.BackColor, "ARIAL", 10, 0, "1");
    glListBaseForm->SkinPicture1()->Tag.clear();
    // "0414" lists the two-digit indexes 04 and 14, so button 14 gets the plus and button 15 does
    // not.
    PaintSkinButton(form, 14, "UP", "0414");
    PaintSkinButton(form, 15, "UP", "0414");
    // The list holds two-digit indexes: "14" names button 14, not button 4.
    PaintSkinButton(form, 4, "UP", "14");
    // After three paints the cache picture's Tag reads "1".
    QCOMPARE(glListBaseForm->SkinPicture1()->Tag, QString("1"));
    auto* plus = form.elementAs<PictureBox>(ArrayId::NGButPicture1, 14);
    auto* plain = form.elementAs<PictureBox>(ArrayId::NGButPicture1, 15);
    // The plus sign's bars cross at (x + 4..5, y + 4..5) from where the bitmap was drawn.
    const QPoint origin(RoundToInt(plus->width() / 2.0 - 5), RoundToInt(plus->height() / 2.0 - 6));
    const QRgb text = ColourToQColor(skin.TextColor).rgb();
    QCOMPARE(plus->canvas().pixel(origin + QPoint(4, 4)), text);
    QCOMPARE(plus->canvas().pixel(origin + QPoint(0, 5)), text);
    QVERIFY(plain->canvas().pixel(origin + QPoint(4, 4)) != text);
    auto* four = form.elementAs<PictureBox>(ArrayId::NGButPicture1, 4);
    QVERIFY(four->canvas().pixel(origin + QPoint(4, 4)) != text);
    // Both come from the one cached face.
    QCOMPARE(plain->canvas().pixel(10, 3), glListBaseForm->SkinPicture1()->canvas().pixel(10, 3));
}

void TestFlatButtonPainter::pressedFace()
{
    TForm form(m_frame->clientArea());
    PlaceControl(form, 1, "NGBUTPICTURE1", 0, 0, 20, 20, "Go", 0, 0, "ARIAL", 10, 0, "1");
    auto* button = form.elementAs<PictureBox>(ArrayId::NGButPicture1, 1);
    // The down state draws a mid-grey line just inside every edge: at x = 1, at y = 1, in the last
    // column and in the last row.
    PaintButtonFace(button, 16777215, "DOWN", 12, 0);
    const QRgb contrast = qRgb(128, 128, 128);
    QCOMPARE(button->canvas().pixel(1, 10), contrast);
    QCOMPARE(button->canvas().pixel(10, 1), contrast);
    QCOMPARE(button->canvas().pixel(button->width() - 1, 10), contrast);
    QCOMPARE(button->canvas().pixel(10, button->height() - 1), contrast);
    // The inside shows the current skin's back colour, not the white passed in.
    QCOMPARE(button->canvas().pixel(10, 10), ColourToQColor(CurrentSkin().BackColor).rgb());
}

PIXARO_TEST_MAIN(TestFlatButtonPainter)
#include "tst_flatbuttonpainter.moc"
