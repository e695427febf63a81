#pragma once
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>

// Qt draws glyphs larger than 64 device pixels from their outlines every time,
// a hundred times slower than from its glyph cache: the large font on a
// high-density screen. Such texts are drawn from images kept from the last
// time the same text was drawn the same way. Returns false for text that Qt
// draws fast itself; the caller then draws it.
bool DrawLargeText(QPainter& painter, const QFont& font, const QString& text, const QColor& color);
