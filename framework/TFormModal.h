#pragma once

#include "framework/GenericForm.h"

#include <QDialog>

// A modal dialog with a fixed border and a caption; its form procedure, not Qt, decides what
// Escape and Enter do.
class TFormModal : public QDialog, public GenericForm
{
    Q_OBJECT

public:
    explicit TFormModal(QWidget* parent);

    QWidget* formWidget() override { return this; }
    // Shows the form modally; returns when it is unloaded or hidden.
    void ShowModal();
    // Unloads the form; safe from inside one of its own events.
    void Unload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};
