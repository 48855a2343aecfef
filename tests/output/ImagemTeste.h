#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>

#include <vector>

// Reading a rendered page back in millimetres.
constexpr double Dpi = 254; // ten dots per millimetre

inline QPoint Pixel(double xmm, double ymm) {
    return {int(xmm * Dpi / 25.4), int(ymm * Dpi / 25.4)};
}

inline QColor CorEm(const QImage& imagem, double xmm, double ymm) {
    return imagem.pixelColor(Pixel(xmm, ymm));
}

// The box, in millimetres, of the patch of one colour that covers the point; empty when the point has
// another colour.
inline QRectF Mancha(const QImage& imagem, double xmm, double ymm, const QColor& cor) {
    const QPoint inicio = Pixel(xmm, ymm);
    if (!imagem.rect().contains(inicio) || imagem.pixelColor(inicio) != cor) return {};
    std::vector<bool> visto(size_t(imagem.width()) * size_t(imagem.height()));
    std::vector<QPoint> pilha{inicio};
    int x0 = inicio.x(), x1 = inicio.x(), y0 = inicio.y(), y1 = inicio.y();
    const QRgb alvo = cor.rgb();
    while (!pilha.empty()) {
        const QPoint p = pilha.back();
        pilha.pop_back();
        if (!imagem.rect().contains(p)) continue;
        const size_t i = size_t(p.y()) * size_t(imagem.width()) + size_t(p.x());
        if (visto[i] || imagem.pixel(p) != alvo) continue;
        visto[i] = true;
        x0 = qMin(x0, p.x()), x1 = qMax(x1, p.x()), y0 = qMin(y0, p.y()), y1 = qMax(y1, p.y());
        pilha.insert(pilha.end(),
                     {{p.x() + 1, p.y()}, {p.x() - 1, p.y()}, {p.x(), p.y() + 1}, {p.x(), p.y() - 1}});
    }
    const double mm = 25.4 / Dpi;
    return {x0 * mm, y0 * mm, (x1 - x0 + 1) * mm, (y1 - y0 + 1) * mm};
}

// True when the patch lies where it should, to within a fifth of a millimetre on every edge.
inline bool MesmaPosicao(const QRectF& achado, const QRectF& esperado) {
    constexpr double tolerancia = 0.2;
    return qAbs(achado.left() - esperado.left()) <= tolerancia &&
           qAbs(achado.top() - esperado.top()) <= tolerancia &&
           qAbs(achado.right() - esperado.right()) <= tolerancia &&
           qAbs(achado.bottom() - esperado.bottom()) <= tolerancia;
}

// Pixels of a region (millimetres) that are not white.
inline int Pintados(const QImage& imagem, const QRectF& mm) {
    const QPoint a = Pixel(mm.left(), mm.top()), b = Pixel(mm.right(), mm.bottom());
    int n = 0;
    for (int y = qMax(0, a.y()); y < qMin(imagem.height(), b.y()); ++y)
        for (int x = qMax(0, a.x()); x < qMin(imagem.width(), b.x()); ++x)
            if (imagem.pixel(x, y) != qRgb(255, 255, 255)) ++n;
    return n;
}
