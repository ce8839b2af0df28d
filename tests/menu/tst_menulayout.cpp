// Describing a list and the screen GetMenu builds from it: rows per page, widths, scroll bar,
// counters, check boxes and the display text of cells.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/Label.h"
#include "framework/controls/LineControl.h"
#include "services/Numbers.h"
#include "services/ScreenMetrics.h"
#include "services/TextMeasure.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QtTest>

class TestMenuLayout : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();

    void definitionStoresWhatTheCallsAllow();
    void toDbl_data();
    void toDbl();
    void popupListsHoldNoCells();
    void rowsPerPageAndThumbLength();
    void horizontalThumbLength_data();
    void horizontalThumbLength();
    void shortListHasNoBarsAndWidensLastField();
    void withoutTitlesTheHeightIsKept();
    void emptyList();
    void doubleCells_data();
    void doubleCells();
    void countersAfterAMiddlePage();
    void checkBoxGridHidesEmptyCells();
    void cutCopyListSurvivesRebuildAndUnload();

private:
    Label* cell(int k) const { return m_menu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, k); }
    Label* strip(int i) const { return m_menu.GetMenuForm()->elementAs<Label>(ArrayId::Label2, i); }
    // One line of Arial 8 plus 3, the title row height these checks assume.
    int titleHeight() const { return RoundToInt(MeasureLineHeight(nullptr, "ARIAL", 8, "1") + 3); }
    int rowHeight() const { return RoundToInt(MeasureLineHeight(nullptr, "ARIAL", 8, "1")); }

    MDITForm* m_frame = nullptr;
    MenuClass m_menu;
};

void TestMenuLayout::prepare()
{
    InitScreenMetrics();
    m_frame = ShowTestFrame();
    RouteListEvents(m_menu);
}

void TestMenuLayout::cleanup()
{
    m_menu.UnLoadMenuClass();
    delete m_frame;
}

// Flat items fill the fields three at a time: a, b, c is row 0 and d, e, f row 1, and spare starts
// no row 2. Field 3 still stores a title and a cell of its own, while field 4 stores neither.
void TestMenuLayout::definitionStoresWhatTheCallsAllow()
{
    MenuClass menu;
    menu.SetMenuCommonData("MENU", 3, 2, 1, 0, 0, 0, 0, 0, 0, "ARIAL", 8, "ARIAL", 8, "", "", 0, "TYPED");
    menu.SetMenuFldData(3, 10, "Hidden", 0, "STRING", "", 0, 0);
    menu.SetMenuFldData(4, 10, "Beyond", 0, "STRING", "", 0, 0);
    QCOMPARE(menu.GetMenuFldTitle(3), QString("Hidden"));
    QCOMPARE(menu.GetMenuFldTitle(4), QString());

    menu.SetMenuFldRowData({"a", "b", "c", "d", "e", "f", "spare"});
    QCOMPARE(menu.GetDataOfRowWithGivenFldNo(2, 0), QString("c"));
    QCOMPARE(menu.GetDataOfRowWithGivenFldNo(0, 1), QString("d"));
    QCOMPARE(menu.GetDataOfRowWithGivenFldNo(2, 1), QString("f"));
    QCOMPARE(menu.GetDataOfRowWithGivenFldNo(0, 2), QString());
    // Out of range: a read gives empty, a write does nothing.
    menu.SetDataOfRowWithGivenRowAndFldNo(9, 0, "x");
    menu.SetDataOfRowWithGivenRowAndFldNo(0, 9, "x");
    QCOMPARE(menu.GetDataOfRowWithGivenFldNo(9, 0), QString());
    menu.SetDataOfRowWithGivenRowAndFldNo(3, 1, "hidden cell");
    QCOMPARE(menu.GetDataOfRowWithGivenFldNo(3, 1), QString("hidden cell"));

    // Setting 5 records drops the stored cells, so row 1 reads empty; the last prompt is empty
    // too.
    menu.RedimMenuRows(5);
    QCOMPARE(menu.GetTotRecord(), 5);
    QCOMPARE(menu.GetDataOfRowWithGivenFldNo(0, 1), QString());
    QCOMPARE(menu.GetMenuLastPrompt(), QString());
}

void TestMenuLayout::toDbl_data()
{
    // ToDbl gives the size of the number, so -12.5 gives 12.5; it skips surrounding blanks and
    // gives 0 for text that is not a number.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("negative") << "-12.5" << 12.5;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("spaces") << "   " << 0.0;
    QTest::newRow("padded") << " 7 " << 7.0;
}

void TestMenuLayout::toDbl()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(MenuClass::ToDbl(text), value);
}

// A POPU list keeps no cell data: the write is ignored and the read gives empty, yet GetMenu still
// loads three labels, which show no text.
void TestMenuLayout::popupListsHoldNoCells()
{
    m_menu.UnLoadMenuClass();
    m_menu.SetMenuCommonData("POPU", 1, 3, 0, 0, 12632256, 0, 0, 0, 0, "ARIAL", 8, "ARIAL", 8, "", "", 0, "TYPED");
    m_menu.SetMenuFldData(0, 100, "T", 0, "STRING", "", 0, 0);
    m_menu.SetMenuFldRowData({"a", "b", "c", ""});
    m_menu.SetDataOfRowWithGivenRowAndFldNo(0, 0, "x");
    QCOMPARE(m_menu.GetDataOfRowWithGivenFldNo(0, 0), QString());
    m_menu.GetMenu(TestListProc, 0, 0, 100, 150, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, "", 0, 0, "", 0,
                   "", 0, 0, "NONE", 0, 0, glListBaseForm);
    QCOMPARE(m_menu.GetMenuForm()->loadedIndexes(ArrayId::Label1).size(), 3);
    QCOMPARE(cell(2)->text(), QString());
}

void TestMenuLayout::rowsPerPageAndThumbLength()
{
    ListOptions options;
    ShowTestList(m_menu, NumberedItems(100), options);
    // The height 150 less the title row and 30, over a row plus the gap of 3; the Down counter
    // then shows the 100 - rows records below the page.
    const int rows = (150 - titleHeight() - 30) / (rowHeight() + 3);
    QCOMPARE(m_menu.GetMenuForm()->loadedIndexes(ArrayId::Label1).size(), rows);
    QCOMPARE(strip(2)->text(), QStringLiteral(" %1 ..Down").arg(100 - rows));
    QVERIFY(strip(1)->text().isEmpty());
    // 5 pixels shorter per record off the page, but never below 20 design pixels.
    auto* thumb = m_menu.GetMenuForm()->elementAs<QWidget>(ArrayId::Label3, 2);
    QVERIFY(thumb);
    // At 5 pixels per record off the page, 100 records would make the thumb far shorter than 20,
    // so it stops at 20 design pixels, scaled.
    QCOMPARE(thumb->height(), RoundToInt(20 * glScaleY));

    ShowTestList(m_menu, NumberedItems(rows + 2), options);
    thumb = m_menu.GetMenuForm()->elementAs<QWidget>(ArrayId::Label3, 2);
    // The track runs from title + 15 to 150 - 15, less 5 for each of the two records off the page:
    // with a title of 16 that is |31 - 135| - 10 = 94.
    const double expected = qAbs(titleHeight() + 15 - (150 - 15)) - 2 * 5;
    QCOMPARE(thumb->height(), RoundToInt(expected * glScaleY));
    // The thumb starts on the upper line of the track.
    auto* line1 = m_menu.GetMenuForm()->elementAs<LineControl>(ArrayId::Line3, 1);
    QCOMPARE(thumb->y(), line1->start().y());
}

void TestMenuLayout::horizontalThumbLength_data()
{
    QTest::addColumn<int>("fields");
    // Design pixels left between the thumb's right end and "LINE3" 4.
    QTest::addColumn<int>("gap");
    // From x 15, e = x of line 4 - (fields x 5 + 5): the thumb stops fields x 5 - 10 short of it.
    QTest::newRow("2 fields: up to the line") << 2 << 0;
    QTest::newRow("4 fields: 10 short") << 4 << 10;
}

// Fields of 150 each are wider than the 200 menu, so a horizontal thumb exists and starts at 15
// design pixels.
void TestMenuLayout::horizontalThumbLength()
{
    QFETCH(int, fields);
    QFETCH(int, gap);
    ListOptions options;
    options.fields = fields;
    options.fieldWidth = 150;
    ShowTestList(m_menu, NumberedItems(fields * 3), options);
    auto* thumb = m_menu.GetMenuForm()->elementAs<QWidget>(ArrayId::Label3, 4);
    auto* line4 = m_menu.GetMenuForm()->elementAs<LineControl>(ArrayId::Line3, 4);
    QVERIFY(thumb && line4);
    QCOMPARE(thumb->x(), RoundToInt(15 * glScaleX));
    QCOMPARE(thumb->x() + thumb->width(), line4->start().x() - RoundToInt(gap * glScaleX));
}

void TestMenuLayout::shortListHasNoBarsAndWidensLastField()
{
    ListOptions options;
    options.fields = 2;
    options.width = 300;
    // 6 items in 2 fields are 3 records, all on a 10-row page, so neither thumbs nor counters are
    // shown; each field gets (300 - 20) / 2 = 140.
    options.height = HeightForRows(10, options);
    ShowTestList(m_menu, NumberedItems(6), options);
    TForm* form = m_menu.GetMenuForm();
    QCOMPARE(form->loadedIndexes(ArrayId::Label1).size(), 6);
    QVERIFY(form->loadedIndexes(ArrayId::Label3).isEmpty());
    QVERIFY(!strip(1)->isVisible());
    QVERIFY(!strip(2)->isVisible());
    // Field 1 was described 140 wide and now reaches the right edge.
    auto* title2 = form->elementAs<QWidget>(ButLabelOf(1), 2);
    QCOMPARE(title2->x() + title2->width(), RoundToInt(300 * glScaleX));
    QCOMPARE(form->width(), RoundToInt(300 * glScaleX));
    // Size 8 is placed as 10 on this screen, which placing scales once more.
    QCOMPARE(cell(1)->font().pointSizeF(), 12.5);
}

// Without titles and with gap 0, the height of 19 is kept as given and holds 19 / rowHeight rows,
// e.g. 1 for a row of 14.
void TestMenuLayout::withoutTitlesTheHeightIsKept()
{
    ListOptions options;
    options.showTitles = 0;
    options.height = 19;
    options.gap = 0;
    ShowTestList(m_menu, NumberedItems(5), options);
    QCOMPARE(m_menu.GetMenuForm()->height(), RoundToInt(19 * glScaleY));
    QCOMPARE(m_menu.GetMenuForm()->loadedIndexes(ArrayId::Label1).size(), 19 / rowHeight());
}

// With no items the form, its first title, Shape1 and a single Line2 still show, but there are no
// cells, thumbs or counters and no last prompt.
void TestMenuLayout::emptyList()
{
    ListOptions options;
    ShowTestList(m_menu, {}, options);
    TForm* form = m_menu.GetMenuForm();
    QVERIFY(form->isVisible());
    QVERIFY(form->elementAs<QWidget>(ButLabelOf(1), 1)->isVisible());
    QVERIFY(form->element(ArrayId::Shape1, 1));
    QCOMPARE(form->loadedIndexes(ArrayId::Line2), QList<int>{1});
    QVERIFY(form->loadedIndexes(ArrayId::Label1).isEmpty());
    QVERIFY(form->loadedIndexes(ArrayId::Label3).isEmpty());
    QVERIFY(!strip(1)->isVisible() && !strip(2)->isVisible());
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString());
}

void TestMenuLayout::doubleCells_data()
{
    // DOUBLE cells show the size with two decimals, thousands grouped and a trailing blank; zero
    // and text that is not a number show a single blank.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("grouped") << "1234.5"
                             << "1,234.50 ";
    QTest::newRow("negative shows its size") << "-3"
                                             << "3.00 ";
    QTest::newRow("zero") << "0"
                          << " ";
    QTest::newRow("not a number") << "abc"
                                  << " ";
}

void TestMenuLayout::doubleCells()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ListOptions options;
    options.dataType = "DOUBLE";
    ShowTestList(m_menu, {"1", stored}, options);
    // Row 2 is not the prompt, so its label keeps its caption.
    QCOMPARE(cell(2)->text(), shown);
}

// Of 50 records, 10 are on the page, so the two counters add up to 40 around the found record.
void TestMenuLayout::countersAfterAMiddlePage()
{
    ListOptions options;
    options.height = HeightForRows(10, options);
    ShowTestList(m_menu, NumberedItems(50), options);
    QCOMPARE(m_menu.GetMenuForm()->loadedIndexes(ArrayId::Label1).size(), 10);
    m_menu.ShowMenuPopuRecordOnFound(20);
    QCOMPARE(strip(1)->text(), QString(" 20 ..Up"));
    QCOMPARE(strip(2)->text(), QString(" 20 ..Down"));
    QCOMPARE(cell(2)->text(), QString("Item 000021 "));
}

// 7 items in 5 fields fill record 0 and cells 6 and 7 of record 1; boxes and labels 8 to 10, the
// rest of record 1, are hidden.
void TestMenuLayout::checkBoxGridHidesEmptyCells()
{
    ListOptions options;
    options.fields = 5;
    options.width = 500;
    options.iconType = "CHECKBOX";
    options.promptOnCell = 1;
    ShowTestList(m_menu, NumberedItems(7), options);
    TForm* form = m_menu.GetMenuForm();
    QCOMPARE(ChkBoxValues.size(), size_t(3));
    QCOMPARE(ChkBoxValues[0].size(), size_t(5));
    for (int k = 6; k <= 7; ++k) {
        QVERIFY(form->elementAs<QCheckBox>(ArrayId::Check1, k)->isVisible());
        QVERIFY(cell(k)->isVisible());
        QVERIFY(cell(k)->text().startsWith("    Item"));
    }
    for (int k = 8; k <= 10; ++k) {
        QVERIFY(!form->elementAs<QCheckBox>(ArrayId::Check1, k)->isVisible());
        QVERIFY(!cell(k)->isVisible());
    }
    // The boxes mirror the shared values when a row is drawn.
    ChkBoxValues[1][1] = 1;
    m_menu.RefreshCurrentMenuPage();
    QVERIFY(form->elementAs<QCheckBox>(ArrayId::Check1, 7)->isChecked());
    QCOMPARE(m_menu.GetMenuCheckBoxValue(7), quint8(1));
    QCOMPARE(m_menu.GetMenuCheckBoxValue(6), quint8(0));
}

// Unloading sets MenuLastKey to 27 and MenuIsLoadedYN to 0 but keeps the collected paths; showing
// a new list keeps them as well.
void TestMenuLayout::cutCopyListSurvivesRebuildAndUnload()
{
    ListOptions options;
    options.iconType = "CHECKBOX";
    ShowTestList(m_menu, {"/a.jpg", "/b.jpg", "/c.jpg"}, options);
    ChkBoxValues[0][0] = 1;
    ChkBoxValues[2][0] = 1;
    m_menu.CutCopyChkBoxValues("COPY");
    QCOMPARE(m_menu.GetNoOfFilesToCutCopy(), QString("(2)"));
    m_menu.UnLoadMenuClass();
    QCOMPARE(m_menu.MenuLastKey, qint16(27));
    QCOMPARE(m_menu.MenuIsLoadedYN, quint8(0));
    QCOMPARE(m_menu.GetNoOfFilesToCutCopy(), QString("(2)"));
    ShowTestList(m_menu, {"/d.jpg"}, options);
    QCOMPARE(m_menu.GetNoOfFilesToCutCopy(), QString("(2)"));
    // The new check-box list starts with fresh values.
    QCOMPARE(ChkBoxValues.size(), size_t(2));
    QCOMPARE(ChkBoxValues[0][0], quint8(0));
}

PIXARO_TEST_MAIN(TestMenuLayout)
#include "tst_menulayout.moc"
