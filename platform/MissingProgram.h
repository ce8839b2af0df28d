#pragma once

#include <QString>

// Why a desktop program cannot run, for a message to the user: empty when the program is on the
// PATH, otherwise that it is not installed and, for the programs we call, the Debian package that
// brings it.
QString MissingProgramText(const QString& program);
