/*
 * Returns the first visible top-level modal form whose Tag equals tag, scanning in topLevelWidgets
 * order.
 */
#include "tests/support/ShownDialog.h"

#include "framework/TFormModal.h"

#include <QApplication>

TFormModal* ShownDialog(const QString& tag)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* modal = qobject_cast<TFormModal*>(window);
        if (modal && modal->isVisible() && modal->Tag == tag)
            return modal;
    }
    return nullptr;
}
