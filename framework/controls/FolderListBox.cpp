#include "framework/controls/FolderListBox.h"

#include "platform/FileSystem.h"

#include <QCollator>
#include <QDir>

FolderListBox::FolderListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

void FolderListBox::setPath(const QString& path)
{
    const QString clean = QDir::cleanPath(path.isEmpty() ? QStringLiteral("/") : path);
    if (!FileSystem::IsDirectory(clean))
        return;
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
    setCurrentRow(count() - 1);
    QStringList children;
    for (const QFileInfo& entry : FileSystem::ListEntries(clean)) {
        if (entry.isDir() && !entry.isSymLink())
            children.append(entry.fileName());
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(children.begin(), children.end(), collator);
    for (const QString& child : children) {
        auto* item = new QListWidgetItem(QString(depth * 2, u' ') + child, this);
        item->setData(Qt::UserRole, QDir(clean).filePath(child));
    }
}
