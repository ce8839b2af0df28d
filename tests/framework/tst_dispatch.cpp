/*
 * Checks how DispatchFormEvent picks the procedure for a form: it looks up the form's Tag among
 * the names registered for that form's type, calls the first matching procedure and passes the
 * event name and its arguments on. Each case registers RecordingProcedure objects with
 * FormRegistry, dispatches one event, then reads what each recorded and what glCurFormProc was set
 * to. Names match only when they are exactly equal, case included, and ResetFrameworkState empties
 * the tables of both form types.
 */
#include "framework/FormProcedure.h"
#include "framework/FrameworkState.h"
#include "framework/TForm.h"
#include "framework/TFormModal.h"
#include "tests/support/PixaroTest.h"
#include "tests/support/RecordingProcedure.h"
#include "tests/support/TestMain.h"

class TestDispatch : public PixaroTest
{
    Q_OBJECT

private slots:
    void firstMatchInOrderWins();
    void frameworkResetEmptiesTheRegistry();
    void namesAreExactIncludingCase();
    void unknownOrEmptyTagOnlySetsCurrentProcedure();
    void tablesAreSeparatePerFormType();
};

void TestDispatch::firstMatchInOrderWins()
{
    RecordingProcedure first;
    RecordingProcedure second;
    // Both rows carry the tag; first was registered earlier, so only it receives the event.
    FormRegistry::Register(FormType::TForm, {"A", "PixaroMenuClass3PROC"}, first.procedure());
    FormRegistry::Register(FormType::TForm, {"PixaroMenuClass3PROC"}, second.procedure());
    TForm form(nullptr);
    form.Tag = "PixaroMenuClass3PROC";
    // The checks below read index 3, button 1, shift 2, x 15.5 and y 30 back from these arguments.
    DispatchFormEvent(form, "Label1MouseDown", 3, 1, 0, 2, 15.5, 30, 0, 0);
    QCOMPARE(first.events.size(), 1);
    QVERIFY(second.events.isEmpty());
    const RecordedEvent& event = first.events.first();
    QCOMPARE(event.name, QString("Label1MouseDown"));
    QCOMPARE(event.index, 3);
    QCOMPARE(event.button, 1);
    QCOMPARE(event.shift, 2);
    QCOMPARE(event.x, 15.5);
    QCOMPARE(event.y, 30.0);
    // glCurFormProc is set to the tag that was dispatched.
    QCOMPARE(glCurFormProc, QString("PixaroMenuClass3PROC"));
}

// A row left by an earlier test must never win over the rows of the next.
void TestDispatch::frameworkResetEmptiesTheRegistry()
{
    RecordingProcedure left;
    FormRegistry::Register(FormType::TForm, {"PixaroMENUCLASS1PROC"}, left.procedure());
    FormRegistry::Register(FormType::TFormModal, {"FINDIMAGEFORMPROC"}, left.procedure());
    ResetFrameworkState();
    QVERIFY(FormRegistry::Names(FormType::TForm).isEmpty());
    QVERIFY(FormRegistry::Names(FormType::TFormModal).isEmpty());
    TForm form(nullptr);
    form.Tag = "PixaroMENUCLASS1PROC";
    DispatchFormEvent(form, "Timer1Timer", 1, 0, 0, 0, 0, 0, 0, 0);
    QVERIFY(left.events.isEmpty());
}

void TestDispatch::namesAreExactIncludingCase()
{
    RecordingProcedure picker;
    FormRegistry::Register(FormType::TFormModal, {"DriveDirMSFORMPROC"}, picker.procedure());
    TFormModal form(nullptr);
    // Upper case, mixed case and a leading space each miss the registered name.
    for (const char* tag : {"DRIVEDIRMSFORMPROC", "DriveDirMSFormProc", " DriveDirMSFORMPROC"}) {
        form.Tag = tag;
        DispatchFormEvent(form, "Timer1Timer", 0, 0, 0, 0, 0, 0);
    }
    QVERIFY(picker.events.isEmpty());
    form.Tag = "DriveDirMSFORMPROC";
    DispatchFormEvent(form, "Timer1Timer", 0, 0, 0, 0, 0, 0);
    QCOMPARE(picker.names(), QStringList{"Timer1Timer"});
}

void TestDispatch::unknownOrEmptyTagOnlySetsCurrentProcedure()
{
    RecordingProcedure top;
    FormRegistry::Register(FormType::TForm, {"PixaroFORMTOPPROC"}, top.procedure());
    TForm form(nullptr);
    for (const QString tag : {"NOSUCHPROC", ""}) {
        glCurFormProc = "something else";
        form.Tag = tag;
        DispatchFormEvent(form, "Timer1Timer", 0, 0, 0, 0, 0, 0);
        // Even with no matching procedure, glCurFormProc becomes the tag, an empty one included.
        QCOMPARE(glCurFormProc, tag);
    }
    QVERIFY(top.events.isEmpty());
}

void TestDispatch::tablesAreSeparatePerFormType()
{
    RecordingProcedure modal;
    FormRegistry::Register(FormType::TFormModal, {"FINDIMAGEFORMPROC"}, modal.procedure());
    TForm child(nullptr);
    child.Tag = "FINDIMAGEFORMPROC";
    // A TForm whose tag is registered only for TFormModal reaches no procedure.
    DispatchFormEvent(child, "Timer1Timer", 0, 0, 0, 0, 0, 0);
    QVERIFY(modal.events.isEmpty());
}

PIXARO_TEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
