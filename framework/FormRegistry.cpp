/*
 * Holds the form procedures registered at start-up in one table shared by every call, and delivers
 * events to them. Rows keep their registration order. Find returns the first row of the form type
 * that carries the name, and DispatchFormEvent uses the form's Tag as that name after recording it
 * in glCurFormProc.
 */
#include "framework/FormProcedure.h"
#include "framework/GenericForm.h"

#include <vector>

namespace {

struct Entry
{
    FormType type;
    QStringList names;
    FormProcedure procedure;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> table;
    return table;
}

} // namespace

void FormRegistry::Register(FormType type, const QStringList& names, FormProcedure procedure)
{
    entries().push_back({type, names, std::move(procedure)});
}

const FormProcedure* FormRegistry::Find(FormType type, const QString& name)
{
    for (const Entry& entry : entries()) {
        if (entry.type == type && entry.names.contains(name, Qt::CaseSensitive))
            return entry.procedure ? &entry.procedure : nullptr;
    }
    return nullptr;
}

QStringList FormRegistry::Names(FormType type)
{
    QStringList names;
    for (const Entry& entry : entries()) {
        if (entry.type == type)
            names += entry.names;
    }
    return names;
}

void FormRegistry::Clear()
{
    entries().clear();
}

void DispatchFormEvent(GenericForm& form, const QString& EventName, int Index, int Button, int KeyCode, int Shift,
                       double X, double Y, qint32 Reserved1, qint32 Reserved2)
{
    // Recorded even when no procedure is found.
    glCurFormProc = form.Tag;
    if (const FormProcedure* procedure = FormRegistry::Find(form.formType(), form.Tag)) {
        // A copy: the procedure may register or clear entries while it runs.
        const FormProcedure call = *procedure;
        call(EventName, Index, Button, KeyCode, Shift, X, Y, Reserved1, Reserved2);
    }
}
