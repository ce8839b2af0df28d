/*
 * Splits a typed find text into file-name patterns and matches names against them, with '*' and
 * '?' wildcards and letter case folded.
 */
#include "dialogs/FindPatterns.h"

QStringList ParseFindPatterns(const QString& text)
{
    // Each token goes into the last entry, and only a separator after a token appends a fresh one:
    // "jpg; *.png " gives {"*jpg*", "*.png", ""}, and "gif" gives {"*gif*"}.
    QStringList patterns{QString()};
    QString token;
    const auto store = [&patterns, &token](bool grow) {
        if (!token.isEmpty() && !token.contains(u'*') && !token.contains(u'.'))
            token = u'*' + token + u'*';
        patterns.last() = token;
        if (grow)
            patterns.append(QString());
        token.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u';' || c == u' ') {
            if (!token.isEmpty())
                store(true);
        } else {
            token += c;
        }
    }
    if (!token.isEmpty())
        store(false);
    return patterns;
}

bool MatchesFindPattern(const QString& name, const QString& pattern)
{
    return MatchesFoldedPattern(name.toCaseFolded(), pattern.toCaseFolded());
}

bool MatchesFoldedPattern(const QString& name, const QString& pattern)
{
    // An empty pattern, such as the empty last entry, matches no name.
    if (pattern.isEmpty())
        return false;
    // The classic two-pointer walk with one saved star: linear in practice, never exponential.
    qsizetype n = 0, p = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern.at(p) == u'*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern.at(p) == u'?' || pattern.at(p) == name.at(n))) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name.
    while (p < pattern.size() && pattern.at(p) == u'*')
        ++p;
    return p == pattern.size();
}
