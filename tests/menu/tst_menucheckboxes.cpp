// Checking cells by real clicks on their boxes: one by one, a Shift range, all at once.
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "services/ScreenMetrics.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>

using Values = QList<QList<int>>;

class TestMenuCheckBoxes : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();
    void plainClickFlipsOneCell();
    void shiftClickChecksARange_data();
    void shiftClickChecksARange();
    void selectAllThenClearAll();

private:
    // Cell k of the page is record (k - 1) / 3, field (k - 1) % 3.
    void clickBox(int k, Qt::KeyboardModifiers modifiers = {});
    QCheckBox* box(int k) const { return m_menu.GetMenuForm()->elementAs<QCheckBox>(ArrayId::Check1, k); }
    // Copies fields 0 to 2 of the first count records from ChkBoxValues, so whole records compare
    // at once.
    static Values firstRecords(int count);

    MDITForm* m_frame = nullptr;
    MenuClass m_menu;
};

// Three fields and 30 items make 10 records on a 10-row page, so every box from 1 to 30 is on
// screen and maps to one cell.
void TestMenuCheckBoxes::prepare()
{
    InitScreenMetrics();
    m_frame = ShowTestFrame();
    // Mouse-ups on any element other than Check1 are ignored; the last int argument s is passed on
    // unchanged.
    FormRegistry::Register(FormType::TForm, {TestListProc},
                           [this](const QString& e, int i, int, int, int s, double, double, qint32, qint32) {
                               // As the file list does: make the cell current, then check.
                               if (e != "Check1MouseUp")
                                   return;
                               m_menu.GetMenuProc_Label1_MouseDown(i, 1, 0, 0, 0);
                               m_menu.SetMenuCheckBoxValue("Check1", static_cast<qint16>(i), static_cast<qint16>(s),
                                                           "FLD1");
                           });
    ListOptions options;
    options.fields = 3;
    options.width = 450;
    options.iconType = "CHECKBOX";
    options.promptOnCell = 1;
    // Exactly 10 rows, so all 10 records fit one page.
    options.height = HeightForRows(10, options);
    ShowTestList(m_menu, NumberedItems(30), options);
    m_menu.GetMenuForm()->show();
}

void TestMenuCheckBoxes::cleanup()
{
    m_menu.UnLoadMenuClass();
    delete m_frame;
}

void TestMenuCheckBoxes::clickBox(int k, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(box(k), Qt::LeftButton, modifiers, QPoint(4, 4));
}

Values TestMenuCheckBoxes::firstRecords(int count)
{
    Values values;
    for (int r = 0; r < count; ++r)
        values.append({ChkBoxValues[r][0], ChkBoxValues[r][1], ChkBoxValues[r][2]});
    return values;
}

// Box 5 is record 1, field 1; a second plain click clears it again.
void TestMenuCheckBoxes::plainClickFlipsOneCell()
{
    clickBox(5);
    QCOMPARE(firstRecords(3), Values({{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}));
    QVERIFY(box(5)->isChecked());
    // After the click on record 1 GetMenuLastCi reads 1.
    QCOMPARE(m_menu.GetMenuLastCi(), 1);
    clickBox(5);
    QCOMPARE(firstRecords(2), Values({{0, 0, 0}, {0, 0, 0}}));
    QVERIFY(!box(5)->isChecked());
}

void TestMenuCheckBoxes::shiftClickChecksARange_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QList<int>>("ends"); // the cells Shift-clicked in turn
    QTest::addColumn<Values>("values");
    // Boxes 2 to 8 are record 0 fields 1 and 2, all of record 1 and record 2 fields 0 and 1,
    // whichever end is clicked first.
    const Values range{{0, 1, 1}, {1, 1, 1}, {1, 1, 0}, {0, 0, 0}};
    QTest::newRow("forwards") << 2 << QList<int>{8} << range;
    QTest::newRow("backwards") << 8 << QList<int>{2} << range;
    QTest::newRow("within a record") << 4 << QList<int>{6} << Values({{0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}});
    // From anchor 2, the second Shift-click to box 4 keeps only cells 2 to 4 checked and clears 5
    // and 6 from the first range.
    QTest::newRow("a shorter second range clears the rest of the first")
        << 2 << QList<int>{6, 4} << Values({{0, 1, 1}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}});
}

void TestMenuCheckBoxes::shiftClickChecksARange()
{
    QFETCH(int, anchor);
    QFETCH(QList<int>, ends);
    QFETCH(Values, values);
    clickBox(anchor);
    for (int end : ends)
        clickBox(end, Qt::ShiftModifier);
    QCOMPARE(firstRecords(4), values);
    // What shows is what is stored.
    for (int k = 1; k <= 12; ++k)
        QCOMPARE(box(k)->isChecked(), values[(k - 1) / 3][(k - 1) % 3] == 1);
}

// Selecting all checks every cell of all 30 records, sets moAllChkBoxesSelectedYN and empties the
// cut or copy collection; a second call clears every cell.
void TestMenuCheckBoxes::selectAllThenClearAll()
{
    clickBox(1);
    m_menu.CutCopyChkBoxValues("COPY");
    QCOMPARE(m_menu.GetNoOfFilesToCutCopy(), QString("(1)"));
    m_menu.SelectClearAllCheckBoxes();
    QCOMPARE(m_menu.moAllChkBoxesSelectedYN, quint8(1));
    QCOMPARE(firstRecords(10).count(QList<int>{1, 1, 1}), 10);
    QVERIFY(box(30)->isChecked());
    QVERIFY(m_menu.GetNoOfFilesToCutCopy().isEmpty());
    m_menu.SelectClearAllCheckBoxes();
    QCOMPARE(m_menu.moAllChkBoxesSelectedYN, quint8(0));
    QCOMPARE(firstRecords(10).count(QList<int>{0, 0, 0}), 10);
    QVERIFY(!box(1)->isChecked());
    // Cleared, the next Shift click only sets a new anchor.
    clickBox(4, Qt::ShiftModifier);
    QCOMPARE(firstRecords(2), Values({{0, 0, 0}, {0, 0, 0}}));
}

PIXARO_TEST_MAIN(TestMenuCheckBoxes)
#include "tst_menucheckboxes.moc"
