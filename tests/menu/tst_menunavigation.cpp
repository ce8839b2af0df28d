// Keys, type-ahead, making a record current, the mouse on cells, counter strips and the thumb,
// through the handlers a list's form procedure calls and through real Qt events.
#include "framework/KeyCodes.h"
#include "framework/MDITForm.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "framework/controls/Label.h"
#include "services/ScreenMetrics.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestFrame.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

// Each test shows a list on the one shared m_menu under the frame from prepare. Qt runs cleanup
// after every test function and every data row, so each row unloads its list and deletes the
// frame.
class TestMenuNavigation : public PixaroTest
{
    Q_OBJECT

protected:
    void prepare() override;

private slots:
    void cleanup();

    void keys_data();
    void keys();
    void typeAheadStartsAfterTheCurrentRecordAndWraps();
    void failedSearchKeepsTheInput();
    void spaceCompletesTheWord();
    void hotKeys();
    void defaultSearchAtBuild();
    void showRecordOnFound_data();
    void showRecordOnFound();
    void clickOnCellIsAChoice();
    void escapeUnloads();
    void hoverMovesThePrompt();
    void counterStripClickAndHold();
    void thumbDragAndTrackPress();
    void dataEntryBoxFollowsThePrompt();

private:
    // Label2 element i of the list form. The tests read index 1 as the strip above the page and
    // index 2 as the strip below it. For example, " 9 ..Up" means nine records lie above the first
    // row shown, and " 4 ..Down" means four lie below the last.
    Label* strip(int i) const { return m_menu.GetMenuForm()->elementAs<Label>(ArrayId::Label2, i); }
    // The input box sits on its own form beside the list's.
    QLineEdit* inputBox() const
    {
        // The box is found as the one form under the frame's client area that is not the list's
        // own form but carries the same Tag as the test list's procedure.
        for (TForm* form : m_frame->clientArea()->findChildren<TForm*>()) {
            if (form != m_menu.GetMenuForm() && form->Tag == TestListProc)
                return form->elementAs<QLineEdit>(ArrayId::Text1, 1);
        }
        // Null when the list was shown without options.inputBox.
        return nullptr;
    }
    // Releases the button over label on the first pass of the event loop where done() holds, so
    // that a press is a click or a hold by what the list did, not by how fast the machine is.
    static void releaseWhen(
        Label* label, std::function<bool()> done = [] { return true; })
    {
        // A zero delay runs the lambda on the next pass of the event loop, and the label as
        // context drops it if the label is destroyed. When done() is false it schedules itself
        // again, so the release comes on the first pass where done() holds. This has to be
        // scheduled before QTest::mousePress, which only returns once the list's wait for the
        // release ends.
        QTimer::singleShot(0, label, [label, done = std::move(done)] {
            if (done())
                QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
            else
                releaseWhen(label, done);
        });
    }
    // Sends the keys in order to the keyboard handler the list's form procedure calls, with 0 as
    // the first and third arguments, and with no Qt key events.
    void press(const QList<int>& keys)
    {
        for (int key : keys)
            m_menu.GetMenu_KeyDown(0, key, 0);
    }

    // Made in prepare and deleted in cleanup; inputBox searches its client area.
    MDITForm* m_frame = nullptr;
    // One list object serves every test; cleanup unloads it, and some tests call ShowTestList on
    // it twice.
    MenuClass m_menu;
};

void TestMenuNavigation::prepare()
{
    InitScreenMetrics();
    m_frame = ShowTestFrame();
    // Routes the list's form events to m_menu's handlers, so that real Qt events such as
    // QTest::mouseClick and QTest::keyClick reach it as well as direct calls do.
    RouteListEvents(m_menu);
}

void TestMenuNavigation::cleanup()
{
    // Unloaded before the frame is deleted, because the list's forms are children of the frame's
    // client area.
    m_menu.UnLoadMenuClass();
    delete m_frame;
}

// Every row uses a 10-row page. The columns are the record count, the keys pressed, the expected
// 0-based current record, the text of the upper strip and the 1-based row of the prompt.
void TestMenuNavigation::keys_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("ci");
    QTest::addColumn<QString>("above");
    QTest::addColumn<int>("cell");
    // The first PageDown moves the prompt to the page's last row, which is record 9 on row 10,
    // without scrolling.
    QTest::newRow("page down") << 50 << QList<int>{MappedKey::PageDown} << 9 << "" << 10;
    // The second PageDown scrolls by nine rows, not ten. The page then starts at record 9, the
    // prompt is on record 18 at row 10, and nine records lie above.
    QTest::newRow("page down twice overlaps one")
        << 50 << QList<int>{MappedKey::PageDown, MappedKey::PageDown} << 18 << " 9 ..Up" << 10;
    // Each further PageDown adds nine: 9, 18, 27, 36, 45, then 54, which is clamped to 49. The
    // page shows records 40 to 49.
    QTest::newRow("page down to the end")
        << 50 << QList<int>{MappedKey::PageDown, MappedKey::PageDown, MappedKey::PageDown, MappedKey::PageDown,
                            MappedKey::PageDown, MappedKey::PageDown, MappedKey::PageDown}
        << 49 << " 40 ..Up" << 10;
    // End shows records 40 to 49 with the prompt on 49. PageUp then takes the prompt to the top
    // row, record 40.
    QTest::newRow("page up from the end")
        << 50 << QList<int>{MappedKey::End, MappedKey::PageUp} << 40 << " 40 ..Up" << 1;
    // Down from record 9 on the last row scrolls by one record. The page starts at 1 and the
    // prompt stays on row 10.
    QTest::newRow("down past the page scrolls one")
        << 50 << QList<int>{MappedKey::PageDown, MappedKey::Down} << 10 << " 1 ..Up" << 10;
    QTest::newRow("up on the first does nothing") << 50 << QList<int>{MappedKey::Up} << 0 << "" << 1;
    // After PageDown, PageDown the page starts at record 9. PageUp puts the prompt on record 9 at
    // row 1, and Up scrolls the page to start at 8.
    QTest::newRow("up from the top row scrolls")
        << 50 << QList<int>{MappedKey::PageDown, MappedKey::PageDown, MappedKey::PageUp, MappedKey::Up} << 8
        << " 8 ..Up" << 1;
    QTest::newRow("down on the last does nothing")
        << 50 << QList<int>{MappedKey::End, MappedKey::Down} << 49 << " 40 ..Up" << 10;
    QTest::newRow("end then home") << 50 << QList<int>{MappedKey::End, MappedKey::Home} << 0 << "" << 1;
    // Key 13 changes neither the record nor the page in this list.
    QTest::newRow("letters of another mode do nothing") << 50 << QList<int>{13} << 0 << "" << 1;
    // Without records every key leaves record 0 current on the first cell, with no prompt text.
    QTest::newRow("empty list") << 0 << QList<int>{MappedKey::Down,  MappedKey::PageDown, MappedKey::End,
                                                   MappedKey::Up,    MappedKey::PageUp,   MappedKey::Home,
                                                   MappedKey::Right, MappedKey::Left,     'A'}
                                << 0 << "" << 1;
}

// HeightForRows(10) sizes the list for exactly ten rows, which the row numbers in the data rely
// on.
void TestMenuNavigation::keys()
{
    QFETCH(int, records);
    QFETCH(QList<int>, keys);
    QFETCH(int, ci);
    QFETCH(QString, above);
    QFETCH(int, cell);
    ListOptions options;
    options.height = HeightForRows(10, options);
    const QStringList items = NumberedItems(records);
    ShowTestList(m_menu, items, options);
    press(keys);
    QCOMPARE(m_menu.GetMenuLastCi(), ci);
    QCOMPARE(strip(1)->text(), above);
    QCOMPARE(m_menu.GetCurIndexOfLabel1(), qint16(cell));
    // QList::value returns an empty string past the end, so the empty-list row expects an empty
    // prompt for record 0.
    QCOMPARE(m_menu.GetMenuLastPrompt(), items.value(ci));
}

void TestMenuNavigation::typeAheadStartsAfterTheCurrentRecordAndWraps()
{
    ShowTestList(m_menu, {"Apple", "Banana", "Berry"}, ListOptions{});
    // Reset so that the last check shows that typed letters leave MenuLastKey as it is.
    m_menu.MenuLastKey = 0;
    press({MappedKey::Down});
    QCOMPARE(m_menu.GetMenuLastCi(), 1);
    // The search starts after the current record Banana, so 'B' finds Berry.
    press({'B'});
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Berry"));
    // From Berry the search wraps past the end and past Apple, to Banana.
    press({'B'});
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Banana"));
    // 'Z' matches nothing, so the prompt stays where it was.
    press({'Z'});
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Banana"));
    QCOMPARE(m_menu.MenuLastKey, qint16(0));
}

void TestMenuNavigation::failedSearchKeepsTheInput()
{
    ListOptions options;
    options.inputBox = 1;
    ShowTestList(m_menu, {"Apple", "Banana", "Berry"}, options);
    auto* box = inputBox();
    QVERIFY(box->isVisible());
    // The box accepts at most 40 characters.
    QCOMPARE(box->maxLength(), 40);
    QTest::keyClicks(box, "ba");
    // Typed letters are shown in upper case, and "BA" finds Banana.
    QCOMPARE(box->text(), QString("BA"));
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Banana"));
    // "BAX" would match no record, so the letter is dropped and the box keeps "BA".
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->text(), QString("BA"));
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Banana"));
    // A navigation key empties the box.
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), QString());
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Berry"));
}

void TestMenuNavigation::spaceCompletesTheWord()
{
    ListOptions options;
    options.inputBox = 1;
    ShowTestList(m_menu, {"Apple", "Hello World"}, options);
    auto* box = inputBox();
    QTest::keyClicks(box, "hel");
    QCOMPARE(box->text(), QString("HEL"));
    // The list's handler gets the space first, with 1 as the first argument. The box's own insert
    // follows, as a real keystroke would add the character after the handler ran.
    m_menu.GetMenu_KeyDown(1, 32, 0);
    box->insert(" ");
    // The upper-case "HEL" is replaced by the matched record's text up to its first space, in the
    // record's own case, and the space follows.
    QCOMPARE(box->text(), QString("Hello "));
    QCOMPARE(m_menu.GetMenuLastCi(), 1);
    // Without a further space the whole text and one space.
    m_menu.GetMenu_KeyDown(1, 32, 0);
    box->insert(" ");
    QCOMPARE(box->text(), QString("Hello World "));
    QCOMPARE(m_menu.GetMenuLastCi(), 1);
}

void TestMenuNavigation::hotKeys()
{
    ListOptions options;
    // With WITHHOTKEY a letter matches only the character after '&', in either case. "Only" has no
    // '&' and so is never found by 'O'.
    options.findAs = "WITHHOTKEY";
    ShowTestList(m_menu, {"&File", "&Open", "E&xit", "Only"}, options);
    press({'O'});
    QCOMPARE(m_menu.GetMenuLastCi(), 1);
    press({'O'});
    // A second 'O' stays on &Open because no other record has O as its hot key.
    QCOMPARE(m_menu.GetMenuLastCi(), 1);
    press({'X'});
    QCOMPARE(m_menu.GetMenuLastCi(), 2);
    press({'Q'});
    QCOMPARE(m_menu.GetMenuLastCi(), 2);

    // With DONOTFIND typed letters move nothing; 'B' leaves record 0 current although Banana
    // matches.
    options.findAs = "DONOTFIND";
    ShowTestList(m_menu, {"Apple", "Banana"}, options);
    press({'B'});
    QCOMPARE(m_menu.GetMenuLastCi(), 0);
}

void TestMenuNavigation::defaultSearchAtBuild()
{
    ListOptions options;
    // A lower-case default search is matched when the list is built, as a typed "be" would be.
    options.defaultSearch = "be";
    ShowTestList(m_menu, {"Apple", "Banana", "Berry"}, options);
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Berry"));
}

void TestMenuNavigation::showRecordOnFound_data()
{
    QTest::addColumn<int>("record");
    // The page shown: the records above and below it.
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("below");
    QTest::addColumn<int>("row");
    // The strips count records outside the page, with 100 records and 10 rows. For 95 the page is
    // 86 to 95, so 86 lie above and 100 - 96 = 4 lie below.
    QTest::newRow("95: bottom row, records 86 to 95") << 95 << " 86 ..Up"
                                                      << " 4 ..Down" << 10;
    QTest::newRow("40: top row") << 40 << " 40 ..Up"
                                 << " 50 ..Down" << 1;
    // Record 3 is on the first page already, so it stays on row 3 + 1 = 4 and the page does not
    // move. No strip text is shown above, and 90 records lie below.
    QTest::newRow("3: its natural row") << 3 << ""
                                        << " 90 ..Down" << 4;
    // 500 is clamped to the last record, 99, which is shown on the last page, 90 to 99.
    QTest::newRow("beyond the end: the last") << 500 << " 90 ..Up"
                                              << "" << 10;
    // 90 = TRec - RowsPerPage is still shown on top; any later record on the bottom row, even
    // where that page is not the last.
    QTest::newRow("90: top row of the last page") << 90 << " 90 ..Up"
                                                  << "" << 1;
    QTest::newRow("91: bottom row of records 82 to 91") << 91 << " 82 ..Up"
                                                        << " 8 ..Down" << 10;
}

// Shows 100 numbered records on a 10-row page and calls ShowMenuPopuRecordOnFound with each row's
// record.
void TestMenuNavigation::showRecordOnFound()
{
    QFETCH(int, record);
    QFETCH(QString, above);
    QFETCH(QString, below);
    QFETCH(int, row);
    ListOptions options;
    options.height = HeightForRows(10, options);
    ShowTestList(m_menu, NumberedItems(100), options);
    m_menu.ShowMenuPopuRecordOnFound(record);
    // Records past the end count as the last, 99.
    QCOMPARE(m_menu.GetMenuLastCi(), qMin(record, 99));
    QCOMPARE(strip(1)->text(), above);
    QCOMPARE(strip(2)->text(), below);
    QCOMPARE(m_menu.GetCurIndexOfLabel1(), qint16(row));
    // Moving on from there keeps page and prompt consistent.
    press({MappedKey::Down});
    QCOMPARE(m_menu.GetMenuLastCi(), qMin(record + 1, 99));
}

void TestMenuNavigation::clickOnCellIsAChoice()
{
    ListOptions options;
    options.height = HeightForRows(10, options);
    ShowTestList(m_menu, NumberedItems(30), options);
    // With 30 records two PageDowns leave the page starting at record 9 with the prompt on 18.
    // Cell 3 of Label1 then shows record 11.
    press({MappedKey::PageDown, MappedKey::PageDown});
    auto* label = m_menu.GetMenuForm()->elementAs<Label>(ArrayId::Label1, 3);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_menu.GetMenuLastCi(), 11);
    // A click both makes the record current and reports it as a choice, with MenuLastKey set to
    // 13.
    QCOMPARE(m_menu.MenuLastKey, qint16(13));
    QCOMPARE(m_menu.GetMenuLastPrompt(), QString("Item 000011"));
    // The prompt cell is covered by the overlay, yet a press on it reaches the cell.
    m_menu.MenuLastKey = 0;
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_menu.MenuLastKey, qint16(13));
}

void TestMenuNavigation::escapeUnloads()
{
    ShowTestList(m_menu, {"Apple"}, ListOptions{});
    QPointer<TForm> form = m_menu.GetMenuForm();
    // The Escape key goes through the form's keyboard sink as a real key event.
    QTest::keyClick(form->keyboardSink(), Qt::Key_Escape);
    QCOMPARE(m_menu.MenuLastKey, qint16(27));
    QCOMPARE(m_menu.MenuIsLoadedYN, quint8(0));
    // The list gives up its form at once.
    QVERIFY(!m_menu.GetMenuForm());
    // The form object itself goes away only on a later pass of the event loop, so the guarded
    // pointer is polled.
    QTRY_VERIFY(!form);
}

void TestMenuNavigation::hoverMovesThePrompt()
{
    ListOptions options;
    options.hover = 1;
    ShowTestList(m_menu, NumberedItems(5), options);
    // With hover on, the first move over cell 3 leaves record 0 current, and a second move makes
    // record 2 current.
    m_menu.GetMenuProc_Label1_MouseMove(3, 0, 0, 10, 10);
    QCOMPARE(m_menu.GetMenuLastCi(), 0);
    m_menu.GetMenuProc_Label1_MouseMove(3, 0, 0, 10, 10);
    QCOMPARE(m_menu.GetMenuLastCi(), 2);
    // The press then only reports the choice.
    m_menu.GetMenuProc_Label1_MouseDown(3, 1, 0, 10, 10);
    QCOMPARE(m_menu.GetMenuLastCi(), 2);
    QCOMPARE(m_menu.MenuLastKey, qint16(13));
}

void TestMenuNavigation::counterStripClickAndHold()
{
    ListOptions options;
    options.height = HeightForRows(10, options);
    ShowTestList(m_menu, NumberedItems(50), options);
    // Up on the first pass of the event loop, which is the list's wait for the release: a click.
    Label* down = strip(2);
    releaseWhen(down);
    QTest::mousePress(down, Qt::LeftButton, {}, QPoint(5, 5));
    // Released on the first pass, the press is a single step, from 0 to 1.
    QCOMPARE(m_menu.GetMenuLastCi(), 1);

    // Held: the step repeats until the button comes up.
    releaseWhen(down, [this] { return m_menu.GetMenuLastCi() >= 3; });
    QTest::mousePress(down, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_menu.GetMenuLastCi(), 3);
    Label* up = strip(1);
    releaseWhen(up);
    QTest::mousePress(up, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(m_menu.GetMenuLastCi(), 2);
}

void TestMenuNavigation::thumbDragAndTrackPress()
{
    ListOptions options;
    options.height = HeightForRows(10, options);
    ShowTestList(m_menu, NumberedItems(30), options);
    // Label3 element 2 is the thumb that is dragged; element 1 is the track that is pressed below.
    auto* thumb = m_menu.GetMenuForm()->elementAs<QWidget>(ArrayId::Label3, 2);
    const int startTop = thumb->y();
    // Down, move and up are called directly on the thumb's handlers. The move's y of 5000 * 15
    // lies far past the track, so the drag ends at the bottom.
    m_menu.GetMenuProc_LABEL3_MouseDown(2, 1, 0, 0, 0);
    m_menu.GetMenuProc_LABEL3_MouseMove(2, 1, 0, 0, 5000 * 15);
    m_menu.GetMenuProc_LABEL3_MouseUp(2, 1, 0, 0, 0);
    // Dragged to the bottom: the last page, the prompt on its last row.
    QCOMPARE(m_menu.GetMenuLastCi(), 29);
    // The last page of 30 records starts at 20, and the prompt is on 29.
    QCOMPARE(strip(1)->text(), QString(" 20 ..Up"));
    QVERIFY(thumb->y() > startTop);
    // A move without a press drags nothing.
    m_menu.GetMenuProc_LABEL3_MouseMove(2, 1, 0, 0, -5000 * 15);
    QCOMPARE(m_menu.GetMenuLastCi(), 29);

    press({MappedKey::Home});
    QCOMPARE(thumb->y(), startTop);
    auto* track = m_menu.GetMenuForm()->elementAs<QWidget>(ArrayId::Label3, 1);
    // Aims the press 40 pixels above the track's bottom, scaled by the same factor of 15 that the
    // test uses for handler positions.
    const double pressY = (track->y() + track->height() - 40) * 15.0;
    m_menu.GetMenuProc_LABEL3_MouseDown(1, 1, 0, 0, pressY);
    m_menu.GetMenuProc_LABEL3_MouseUp(1, 1, 0, 0, pressY);
    // A press on the track below the thumb moves past the first page, records 0 to 9.
    QVERIFY(m_menu.GetMenuLastCi() > 9);
}

void TestMenuNavigation::dataEntryBoxFollowsThePrompt()
{
    ListOptions options;
    options.fields = 3;
    options.width = 320;
    options.dataEntry = 1;
    options.promptOnCell = 1;
    // With three fields each record is a row of three cells: a1 b1 c1 is record 0 and a2 b2 c2 is
    // record 1.
    ShowTestList(m_menu, {"a1", "b1", "c1", "a2", "b2", "c2"}, options);
    TForm* form = m_menu.GetMenuForm();
    auto* box = form->elementAs<QLineEdit>(ArrayId::Text1, 1);
    QVERIFY(box && box->isVisible());
    QCOMPARE(m_menu.GetTextOfDataEntryInput(), QString("a1"));
    // The two records fit on the page, so no Label3 elements are loaded.
    QVERIFY(form->loadedIndexes(ArrayId::Label3).isEmpty());
    // Field numbers are 0-based, so field 2 is the third cell, c1. The box moves to that cell's x.
    m_menu.MoveToSpecifyFldNoForDataEntryInput(2);
    QCOMPARE(m_menu.GetTextOfDataEntryInput(), QString("c1"));
    QCOMPARE(box->x(), form->elementAs<QWidget>(ArrayId::Label1, 3)->x());
    // Cells are numbered row by row from 1, so cell 5 is record 1, field 1, and the box then holds
    // b2.
    m_menu.SetCurFldNoOnLabel1MouseDown(5, 1, 0, 0, 0, "");
    QCOMPARE(m_menu.GetMenuLastCi(), 1);
    QCOMPARE(m_menu.GetMenuLastFldNo(), qint16(1));
    QCOMPARE(m_menu.GetTextOfDataEntryInput(), QString("b2"));
    // Turning the prompt off hides the data-entry box, and turning it on shows it again.
    m_menu.SetMenuPromptOnOrOff(0);
    QVERIFY(!box->isVisible());
    m_menu.SetMenuPromptOnOrOff(1);
    QVERIFY(box->isVisible());
}

PIXARO_TEST_MAIN(TestMenuNavigation)
#include "tst_menunavigation.moc"
