#include "platform/CursorPosition.h"

#include <QCursor>

namespace {

PointerSource* installedSource = nullptr;

} // namespace

QPoint CursorPosition()
{
    return installedSource ? installedSource->position() : QCursor::pos();
}

void SetPointerSource(PointerSource* source)
{
    installedSource = source;
}
