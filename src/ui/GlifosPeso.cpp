/*
 * Draws the weight marks with QPainter and caches one pixmap per weight. Desenha builds a shape
 * path chosen by weight, fills it with the given colour and writes the numeral in black or white.
 * Prepara renders weights 0 to PesoMaximo at TamanhoCelula scaled by escala, slot 0 holding the
 * dashed "?" mark; Pixmap prepares the cache itself when nothing did and sends any weight outside
 * 1..10 to slot 0. The character helpers map a weight to its position in the character list and
 * back.
 */
#include "GlifosPeso.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <array>

namespace {

const QString& Caracteres() {
    static const QString caracteres = QStringLiteral("uvwxyz{|}~");
    return caracteres;
}

struct Preparo {
    // PesoMaximo + 1 slots, so weight w sits at index w.
    std::array<QPixmap, GlifosPeso::PesoMaximo + 1> pixmaps; // [0] is the "?" glyph
    bool pronto = false;
};

Preparo& Cache() {
    static Preparo cache;
    return cache;
}

// A regular polygon of `lados` sides inscribed in the circle of radius `raio`, first vertex at `giro`.
QPolygonF Poligono(const QPointF& centro, qreal raio, int lados, qreal giro) {
    QPolygonF poly;
    for (int i = 0; i < lados; ++i) {
        // Vertex i lies i/lados of a turn after giro; with lados 4 and giro -π/2 the vertices fall
        // at top, right, bottom and left, a diamond, since y grows downward.
        const qreal a = giro + 2 * M_PI * i / lados;
        poly << centro + QPointF(raio * std::cos(a), raio * std::sin(a));
    }
    return poly;
}

QPolygonF Estrela(const QPointF& centro, qreal raio, int pontas) {
    QPolygonF poly;
    for (int i = 0; i < 2 * pontas; ++i) {
        // 2 × pontas vertices, outer on even i and inner on odd, starting at the top; five points
        // give ten vertices 36° apart.
        const qreal a = -M_PI / 2 + M_PI * i / pontas;
        const qreal r = (i % 2 == 0) ? raio : raio * 0.72; // a plump star leaves the numeral room
        poly << centro + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return poly;
}

// Black or white, whichever reads better on the fill.
QColor Tinta(const QColor& fundo) {
    // lightnessF runs 0..1; the default fill (240, 240, 240) is light, so its numerals are black.
    return fundo.lightnessF() > 0.55 ? Qt::black : Qt::white;
}

} // namespace

void GlifosPeso::Desenha(QPainter& p, const QRectF& r, int peso, const QColor& cor) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // One pixel less than the shorter side keeps the 1-px outline inside r; for the 24 × 17 cell,
    // lado is 16 and raio is 8.
    const qreal lado = std::min(r.width(), r.height()) - 1;
    const QPointF c = r.center();
    const qreal raio = lado / 2;
    const QRectF quadro(c.x() - raio, c.y() - raio, lado, lado);
    const QColor tinta = Tinta(cor);

    QPainterPath forma;
    switch (peso) {
    case 1:
        forma.addEllipse(quadro);
        break;
    case 2:
        forma.addRect(quadro.adjusted(1, 1, -1, -1));
        break;
    case 3:
        // The polygons are drawn slightly larger than the circle they are inscribed in; each
        // triangle is moved 1.5 px away from its apex, down for the one pointing up and up for the
        // one pointing down.
        forma.addPolygon(Poligono(c, raio + 0.5, 4, -M_PI / 2));
        break; // diamond
    case 4:
        forma.addPolygon(Poligono(c + QPointF(0, 1.5), raio + 1.5, 3, -M_PI / 2));
        break; // triangle
    case 5:
        forma.addPolygon(Poligono(c, raio + 0.3, 5, -M_PI / 2));
        break; // pentagon
    case 6:
        forma.addPolygon(Poligono(c, raio + 0.3, 6, 0));
        break; // hexagon
    case 7:
        forma.addPolygon(Poligono(c - QPointF(0, 1.5), raio + 1.5, 3, M_PI / 2));
        break; // turned triangle
    case 8:
        forma.addPolygon(Poligono(c, raio + 0.3, 8, M_PI / 8));
        break; // octagon
    case 9:
        forma.addPolygon(Estrela(c, raio + 1.5, 5));
        break;
    case 10: {
        // A wide rounded tag, so the two digits fit.
        const QRectF largo(c.x() - raio * 1.25, c.y() - raio * 0.8, raio * 2.5, raio * 1.6);
        forma.addRoundedRect(largo, raio * 0.5, raio * 0.5);
        break;
    }
    // Weight 0 and any other unlisted weight get a slightly smaller circle.
    default:
        forma.addEllipse(quadro.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    }
    forma.closeSubpath();

    // An out-of-range weight gets a dashed outline, no fill, and a "?" in cor instead of the
    // contrasting ink.
    const bool valido = peso >= PesoMinimo && peso <= PesoMaximo;
    QPen contorno(tinta, 1.0);
    if (!valido) contorno.setStyle(Qt::DashLine);
    p.setPen(contorno);
    p.setBrush(valido ? QBrush(cor) : QBrush(Qt::NoBrush));
    p.drawPath(forma);

    QFont fonte(QStringLiteral("Arial"));
    fonte.setBold(true);
    // For lado 16: 16 × 0.7 = 11.2 gives 11 px, and weights 9 and 10 get 16 × 0.62 = 9.92, so 9
    // px; never under 6 px.
    fonte.setPixelSize(qMax(6, int(lado * (peso == 10 || peso == 9 ? 0.62 : 0.7))));
    p.setFont(fonte);
    p.setPen(valido ? tinta : cor);
    const QString texto = valido ? QString::number(peso) : QStringLiteral("?");
    // Triangles put their numeral where the shape is widest.
    QRectF caixa = r;
    if (peso == 4) caixa.translate(0, lado * 0.12);
    if (peso == 7) caixa.translate(0, -lado * 0.12);
    p.drawText(caixa, Qt::AlignCenter, texto);
    p.restore();
}

void GlifosPeso::Prepara(const QColor& cor, qreal escala) {
    Preparo& cache = Cache();
    const QSize tamanho = TamanhoCelula();
    for (int peso = 0; peso <= PesoMaximo; ++peso) {
        // The device pixel ratio keeps painting in the cell's logical 24 × 17 coordinates; escala
        // 2 gives a 48 × 34 pixmap.
        QPixmap pm(tamanho * escala);
        pm.setDevicePixelRatio(escala);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        Desenha(p, QRectF(QPointF(0, 0), QSizeF(tamanho)), peso, cor);
        p.end();
        cache.pixmaps[size_t(peso)] = pm;
    }
    cache.pronto = true;
}

bool GlifosPeso::Preparados() {
    return Cache().pronto;
}

QPixmap GlifosPeso::Pixmap(int peso) {
    if (!Cache().pronto) Prepara(QColor(240, 240, 240));
    if (peso < PesoMinimo || peso > PesoMaximo) peso = 0;
    return Cache().pixmaps[size_t(peso)];
}

QString GlifosPeso::Caractere(int peso) {
    if (peso < PesoMinimo || peso > PesoMaximo) return {};
    // Weight 1 is position 0 of the list.
    return Caracteres().mid(peso - 1, 1);
}

int GlifosPeso::PesoDoCaractere(QChar c) {
    const qsizetype i = Caracteres().indexOf(c);
    // indexOf gives -1 for a character not in the list, which becomes weight 0.
    return i < 0 ? 0 : int(i) + 1;
}
