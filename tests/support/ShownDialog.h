#pragma once

#include <QString>

class TFormModal;

// The modal form shown now whose form procedure is tag; nullptr when none is.
TFormModal* ShownDialog(const QString& tag);
