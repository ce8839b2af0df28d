/*
 * Reads and writes the caption of a bar's Label1 element by index. When the bar pointer is null or
 * that element is not a Label, reading gives an empty text and writing does nothing.
 */
#include "browser/MainScreenForms.h"

#include "framework/TForm.h"
#include "framework/controls/Label.h"

QString BarCaption(const TForm* bar, int index)
{
    const Label* label = bar ? bar->elementAs<Label>(ArrayId::Label1, index) : nullptr;
    return label ? label->text() : QString();
}

void SetBarCaption(TForm* bar, int index, const QString& caption)
{
    if (Label* label = bar ? bar->elementAs<Label>(ArrayId::Label1, index) : nullptr)
        label->setText(caption);
}
