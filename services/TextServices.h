#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Removes leading and trailing spaces only (not tabs or line breaks).
QString TrimSpaces(const QString& text);
QString TrimUpper(const QString& text);
// 0 for a text longer than 32767 characters.
int TrimmedLength(const QString& text);
QString CapitaliseWords(const QString& text);
QString CleanFileName(const QString& text);
QString RemoveChar(const QString& text, const QString& character);
int IsPlainText(const QString& text);
QString KeepPlainChars(const QString& text);

// The leading number of a text (0 when there is none), as the old Val reads it.
double LeadingNumber(const QString& text);
// The whole trimmed text as a number, in the C or the regional notation.
bool ParseNumber(const QString& text, double& value);

QString BlankIfZero(const QString& text);
qint32 NumberOrZero(const QString& text);
QString FormatNumberText(QString& text);
QString FormatFileSize(double bytes);
QString FormatDateTimeText(const QDateTime& value, int wantDate, int wantTime);

// The user's regional notation, with digit grouping on even where the locale omits it by default.
QLocale RegionalLocale();
