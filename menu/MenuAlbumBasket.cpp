// The checked files that go into the album basket.
#include "menu/AlbumBasketList.h"
#include "menu/MenuClass.h"
#include "services/TextServices.h"

#include <algorithm>

// Each path is compared with the basket as it grows, so a path repeated within one collection is
// added only once.
void MenuClass::AddToAlbumList()
{
    CutCopyChkBoxValues(QStringLiteral("PLAYLIST"));
    for (const QString& path : GetCutCopyEntries()) {
        const QString wanted = TrimUpper(path);
        const bool held = std::any_of(glAlbumBasketList.cbegin(), glAlbumBasketList.cend(),
                                      [&wanted](const QString& entry) { return TrimUpper(entry) == wanted; });
        if (held)
            continue;
        // The path fills the spare slot and a new empty spare is appended, which keeps one empty
        // entry last.
        glAlbumBasketList.last() = path;
        glAlbumBasketList.append(QString());
    }
    CutCopyList = QStringList{QString()};
}

QStringList MenuClass::GetCutCopyEntries() const
{
    return CutCopyList.mid(0, CutCopyList.size() - 1);
}
