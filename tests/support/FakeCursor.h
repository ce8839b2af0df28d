#pragma once

#include "platform/CursorPosition.h"

// The pointer where a test puts it. Installed for its lifetime.
class FakeCursor : public PointerSource
{
public:
    explicit FakeCursor(QPoint at = QPoint());
    ~FakeCursor() override;
    FakeCursor(const FakeCursor&) = delete;
    FakeCursor& operator=(const FakeCursor&) = delete;

    QPoint position() const override { return m_at; }
    void moveTo(QPoint at) { m_at = at; }

private:
    QPoint m_at;
};
