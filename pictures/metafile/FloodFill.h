#pragma once

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPoint>

// Fills, with the brush, the area around seed (a pixel of the painter's image) that a flood fill
// reaches: up to pixels of the colour (border), or across pixels of the colour (surface). The
// painter's clip still holds; its transform does not matter.
void FloodFill(QPainter& painter, QPoint seed, QColor colour, bool surface, const QBrush& brush);
