#pragma once

#include <QString>
#include <QStringList>

// The file-name patterns of a find, with one entry after the last pattern: ';' and ' ' end a token,
// a token with neither '*' nor '.' is looked for anywhere in a name ("jpg" becomes "*jpg*"), and a
// text that ends in a separator leaves an empty last pattern, which matches nothing.
QStringList ParseFindPatterns(const QString& text);
// Whether a name matches a pattern: '*' any run of characters, '?' any one, everything else
// literally, letter case ignored.
bool MatchesFindPattern(const QString& name, const QString& pattern);
// The same for a name and a pattern both case-folded already (QString::toCaseFolded), so that a
// walk folds each name once, not once per pattern.
bool MatchesFoldedPattern(const QString& foldedName, const QString& foldedPattern);
