#include "tests/support/TempTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace {

// A fixture that cannot lay out its files would let a test pass or fail for the wrong reason.
[[noreturn]] void cannot(const char* what, const QString& path, const QString& reason)
{
    qFatal("TempTree: cannot %s %s: %s", what, qPrintable(path), qPrintable(reason));
}

void makeFolder(const QString& full)
{
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(full).constData(), error);
    if (error)
        cannot("create the folder", full, QString::fromStdString(error.message()));
}

} // namespace

TempTree::TempTree() : m_dir(QDir::homePath() + "/tree-XXXXXX")
{
    if (!m_dir.isValid())
        cannot("create the temporary folder in", QDir::homePath(), m_dir.errorString());
}

QString TempTree::file(const QString& relative, const QByteArray& bytes)
{
    const QString full = path(relative);
    makeFolder(QFileInfo(full).path());
    QFile out(full);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() || !out.flush())
        cannot("write the file", full, out.errorString());
    return full;
}

QString TempTree::folder(const QString& relative)
{
    const QString full = path(relative);
    makeFolder(full);
    return full;
}

void TempTree::setDate(const QString& relative, const QDateTime& modified)
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
        cannot("set the date of", file.fileName(), file.errorString());
}

QByteArray TempTree::read(const QString& relative) const
{
    QFile in(path(relative));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
