/*
 * Registers through SetPointerSource when built, and clears it with null when destroyed.
 */
#include "tests/support/FakeCursor.h"

FakeCursor::FakeCursor(QPoint at) : m_at(at)
{
    SetPointerSource(this);
}

FakeCursor::~FakeCursor()
{
    SetPointerSource(nullptr);
}
