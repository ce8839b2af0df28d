#pragma once

#include <QString>

// File kinds by the last four characters of the trimmed, upper-cased name: 1 or 0.
int IsPictureFile(const QString& name);
int IsMovieFile(const QString& name);
int IsSoundFile(const QString& name);
int IsListableFile(const QString& name, const QString& unused = QString());
// The last four characters of the trimmed name, upper-cased.
QString KindSuffix(const QString& name);
