#pragma once

#include <QString>

#include <memory>

class MDITForm;

// The main screen as start-up builds it, with every procedure registered, showing the folder
// and view the test chose instead of the saved ones.
class BrowserScreen
{
public:
    explicit BrowserScreen(const QString& folder, const QString& view = QStringLiteral("NONE"));
    ~BrowserScreen();

    MDITForm& frame() const { return *m_frame; }

private:
    std::unique_ptr<MDITForm> m_frame;
};

// The texts of the rows of the folder list, the file list's cells, the drive bar's cells.
QStringList FolderListRows();
QStringList FileListNames();
QString BottomLabel(int index);
