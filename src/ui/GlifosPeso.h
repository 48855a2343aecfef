#pragma once

#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

// The ten weight marks of the keys grid, drawn by the program itself so they look the same on every
// machine: weight w is a numeral inside its own shape (circle, square, diamond, ...), ten shapes for
// ten weights, plus a dashed "?" for a weight outside 1..10. In the key records a weight travels as
// one character of "uvwxyz{|}~" (weight 1 is "u"); the helpers below convert both ways.
class GlifosPeso {
public:
    static constexpr int PesoMinimo = 1;
    static constexpr int PesoMaximo = 10;

    // Paints the glyph of `peso` centred in `r`, filled with `cor`; the numeral takes a contrasting ink.
    static void Desenha(QPainter& p, const QRectF& r, int peso, const QColor& cor);

    // Renders the glyphs once at the keys grid's cell size (InstalaFonte calls it at start); Pixmap()
    // prepares them itself when nobody did.
    static void Prepara(const QColor& cor, qreal escala = 1.0);
    static bool Preparados();
    // The prepared glyph of a weight (the "?" glyph outside 1..10).
    static QPixmap Pixmap(int peso);
    static QSize TamanhoCelula() { return {24, 17}; }

    // "u" .. "~" for weights 1 .. 10; an empty text outside that range.
    static QString Caractere(int peso);
    // 1 .. 10 for "u" .. "~"; 0 for any other character.
    static int PesoDoCaractere(QChar c);
};
