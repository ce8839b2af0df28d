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
    // A path that is no existing folder shows its nearest existing parent folder instead.
    void setPath(const QString& path);

    // path when it is an existing folder, else its nearest existing parent folder; the home
    // folder for an empty or relative path, which has none.
    static QString NearestExistingFolder(const QString& path);

private:
    QString m_path;
};
