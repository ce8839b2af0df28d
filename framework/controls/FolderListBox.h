#pragma once

#include <QListWidget>

// A folder list: the folders from the root down to the current one, then its sub-folders.
// A click on an entry makes it the current folder.
class FolderListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit FolderListBox(QWidget* parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString& path);

private:
    QString m_path;
};
