#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class GenericForm;

enum class FormType
{
    TForm,
    TFormModal
};

// The whole behaviour of a screen: every event of every control of its form, by event name.
// X and Y are pixels for forms and TForm's Picture1, twips for controls.
using FormProcedure = std::function<void(const QString& EventName, int Index, int Button, int KeyCode, int Shift,
                                         double X, double Y, qint32 Reserved1, qint32 Reserved2)>;

// The form procedure of the last dispatched event.
inline QString glCurFormProc;

// The two dispatch tables: names in the order of comparison, each leading to a procedure.
// app/ fills them at start-up; the framework knows no screen.
class FormRegistry
{
public:
    // One row of a table: its names and the procedure they lead to. A row whose screen is not
    // built yet has no procedure: its events are dropped.
    static void Register(FormType type, const QStringList& names, FormProcedure procedure = {});
    // The procedure of the first row, in registration order, carrying exactly this name; nullptr
    // when no row does or the row has no procedure.
    static const FormProcedure* Find(FormType type, const QString& name);
    // Every name of the table, in the order of comparison.
    static QStringList Names(FormType type);
    static void Clear();
};

void DispatchFormEvent(GenericForm& form, const QString& EventName, int Index, int Button, int KeyCode, int Shift,
                       double X, double Y, qint32 Reserved1 = 0, qint32 Reserved2 = 0);
