// The dispatch tables as the program fills them: names letter for letter, in order.
#include "app/FormProcedureTable.h"
#include "framework/FormProcedure.h"
#include "framework/TForm.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/TestMain.h"

class TestFormTable : public PixaroTest
{
    Q_OBJECT

private slots:
    void tablesInOrder();
    void rowWithoutProcedureDropsTheEvent();
};

void TestFormTable::tablesInOrder()
{
    RegisterFormProcedures();
    const QStringList child = FormRegistry::Names(FormType::TForm);
    // 18 rows, with fixed first and last names.
    QCOMPARE(child.size(), 18);
    QCOMPARE(child.first(), QString("PixaroFORMTOPPROC"));
    // Positions, not just membership, are checked for two rows in the middle.
    QCOMPARE(child.indexOf("PixaroMenuClass3PROC"), 6);
    QCOMPARE(child.indexOf("PIXAROChangeViewLOCALMENUCLASSPROC"), 9);
    QCOMPARE(child.last(), QString("PROGBARFORMPROC"));
    // Lookup goes by exact case: the upper-case spelling of row 6 is absent.
    QVERIFY(!child.contains("PIXAROMENUCLASS3PROC"));
    const QStringList modal = FormRegistry::Names(FormType::TFormModal);
    // The modal table is compared whole, order included.
    QCOMPARE(modal, QStringList({"FINDIMAGEFORMPROC", "SLIDESHOWFORMPROC", "ABOUTPIXAROFORMPROC", "BATCHRENAMEFORMPROC",
                                 "DriveDirMSFORMPROC", "GETUSERTEXTTOPFORMPROC"}));
}

void TestFormTable::rowWithoutProcedureDropsTheEvent()
{
    RegisterFormProcedures();
    // Rows at both ends, and from both tables, resolve to procedures.
    QVERIFY(FormRegistry::Find(FormType::TForm, "PixaroFORMTOPPROC"));
    QVERIFY(FormRegistry::Find(FormType::TForm, "PROGBARFORMPROC"));
    QVERIFY(FormRegistry::Find(FormType::TFormModal, "BATCHRENAMEFORMPROC"));
    QVERIFY(FormRegistry::Find(FormType::TForm, "AlbumBasketTOPFORMPROC"));
    QVERIFY(FormRegistry::Find(FormType::TFormModal, "GETUSERTEXTTOPFORMPROC"));
    // A screen not built yet: its row names no procedure.
    FormRegistry::Register(FormType::TForm, {"NOTBUILTYETPROC"});
    // A row registered with a name only has no procedure, so Find reports none.
    QVERIFY(!FormRegistry::Find(FormType::TForm, "NOTBUILTYETPROC"));
    TForm form(nullptr);
    form.Tag = "NOTBUILTYETPROC";
    // Cleared so that the comparison shows dispatch itself set the name.
    glCurFormProc.clear();
    // Dispatch still makes the form's Tag current, then drops the event without failing.
    DispatchFormEvent(form, "Timer1Timer", 1, 0, 0, 0, 0, 0);
    QCOMPARE(glCurFormProc, QString("NOTBUILTYETPROC"));
}

PIXARO_TEST_MAIN(TestFormTable)
#include "tst_formtable.moc"
