/*
 * Shows a folder tree as a flat, indented list: each ancestor from the root down to the current
 * folder, then the current folder's sub-folders one level deeper, each item carrying its full path
 * in Qt::UserRole. Clicking any item calls setPath with that path, rebuilding the whole list
 * around it.
 */
#include "framework/controls/FolderListBox.h"

#include "platform/FileSystem.h"

#include <QCollator>
#include <QDir>

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

QString FolderListBox::NearestExistingFolder(const QString& path)
{
    if (QDir::isRelativePath(path))
        return QDir::homePath();
    QString folder = QDir::cleanPath(path);
    // Walks up one level at a time until an existing folder or the root, e.g. /home/a/missing/x
    // becomes /home/a when that is the nearest existing one.
    while (!FileSystem::IsDirectory(folder) && folder != QLatin1String("/"))
        folder = QDir::cleanPath(folder + QStringLiteral("/.."));
    return folder;
}

void FolderListBox::setPath(const QString& path)
{
    const QString clean = NearestExistingFolder(path);
    m_path = clean;
    clear();
    QStringList ancestors;
    for (QDir dir(clean);;) {
        ancestors.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& folder : ancestors) {
        const QString name = folder == "/" ? folder : QDir(folder).dirName();
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + name, this);
        item->setData(Qt::UserRole, folder);
        ++depth;
    }
    // The last ancestor row is the current folder itself, so it is selected.
    setCurrentRow(count() - 1);
    QStringList children;
    for (const QFileInfo& entry : FileSystem::ListEntries(clean)) {
        // Links to folders too, as the browser's folder list shows them.
        if (entry.isDir())
            children.append(entry.fileName());
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorted case-insensitively, so sub-folders "b" and "A" list as A then b.
    std::sort(children.begin(), children.end(), collator);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + child, this);
        item->setData(Qt::UserRole, QDir(clean).filePath(child));
    }
}
