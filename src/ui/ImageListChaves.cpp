/*
 * Draws the four 16-pixel choice images on demand and keeps them on combo box items. Imagem paints
 * an index once, caches it in a function-local array and returns the cached icon after that.
 * DefineItem writes an item's caption, icon and image index (under Qt::UserRole), and ImagemDoItem
 * reads that index back. Sincroniza trims or grows a combo box to a count and rewrites only the
 * items whose remembered index differs from the wanted one.
 */
#include "ImageListChaves.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <array>

namespace {

constexpr int Lado = 16;

// A stack of three cards: a group holds keys.
void DesenhaGrupo(QPainter& p, const QColor& cor) {
    // Drawn from the back card (i = 2) to the front (i = 0) so each card covers the one behind;
    // each step moves 2 px right and 2 px up, and the back cards are lightened to 170 and 150
    // percent.
    for (int i = 2; i >= 0; --i) {
        const QRectF r(1.5 + i * 2, 1.5 + (2 - i) * 2, 10, 9);
        p.setBrush(i == 0 ? cor : cor.lighter(130 + 20 * i));
        p.drawRoundedRect(r, 1.5, 1.5);
    }
}

// A key: round bow, shank and two bits.
void DesenhaChave(QPainter& p, const QColor& cor) {
    p.setBrush(cor);
    QPainterPath forma;
    forma.addEllipse(QRectF(1.5, 4.5, 7, 7));
    forma.addRect(QRectF(8, 7, 7, 2));
    forma.addRect(QRectF(11, 9, 1.5, 3));
    forma.addRect(QRectF(13.5, 9, 1.5, 2.5));
    // Winding fill makes the overlapping bow, shank and bits one solid region, and simplified()
    // merges them into a single outline, so no inner seams get stroked.
    forma.setFillRule(Qt::WindingFill);
    p.drawPath(forma.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(3.5, 6.5, 3, 3));
}

// A small red cross in the lower right corner marks what is switched off.
void DesenhaDesabilitado(QPainter& p) {
    p.setPen(QPen(QColor(200, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    p.drawLine(QPointF(14.5, 10), QPointF(10, 14.5));
}

// Even indices are enabled and odd ones disabled; indices 0 and 1 are groups, 2 and 3 keys. For 3:
// not enabled, so a grey key with the red cross; both disabled kinds share the same grey.
QIcon Cria(int indice) {
    QPixmap pm(Lado, Lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    const bool habilitado = indice % 2 == 0;
    const QColor cor = habilitado ? QColor(40, 150, 60) : QColor(150, 150, 150);
    if (indice < 2)
        DesenhaGrupo(p, habilitado ? QColor(40, 100, 200) : cor);
    else
        DesenhaChave(p, habilitado ? QColor(220, 170, 30) : cor);
    if (!habilitado) DesenhaDesabilitado(p);
    p.end();
    return QIcon(pm);
}

} // namespace

QIcon ImageListChaves::Imagem(int indice) {
    // A null entry means that index has not been drawn yet; out-of-range indices get an empty icon
    // and touch nothing.
    static std::array<QIcon, 4> imagens;
    if (indice < 0 || indice >= int(imagens.size())) return {};
    QIcon& i = imagens[size_t(indice)];
    if (i.isNull()) i = Cria(indice);
    return i;
}

void ImageListChaves::DefineItem(QComboBox* combo, int item, const QString& texto, int imagem) {
    if (combo->itemText(item) != texto) combo->setItemText(item, texto);
    // Only the stored index is compared; an item without data reads -1, so any real index gives it
    // an icon the first time.
    if (ImagemDoItem(combo, item) != imagem) {
        combo->setItemIcon(item, Imagem(imagem));
        combo->setItemData(item, imagem, Qt::UserRole);
    }
}

int ImageListChaves::ImagemDoItem(const QComboBox* combo, int item) {
    const QVariant v = combo->itemData(item, Qt::UserRole);
    return v.isValid() ? v.toInt() : -1;
}

void ImageListChaves::Sincroniza(QComboBox* combo, std::vector<int>& imagens, int quantidade,
                                 const std::function<QString(int)>& legenda,
                                 const std::function<int(int)>& imagem) {
    // When the cache length differs from the item count, it is rebuilt from the indices stored on
    // the items, so items added elsewhere are read rather than assumed.
    if (imagens.size() != size_t(combo->count())) {
        imagens.assign(size_t(combo->count()), -1);
        for (int i = 0; i < combo->count(); ++i) imagens[size_t(i)] = ImagemDoItem(combo, i);
    }
    while (combo->count() > quantidade) combo->removeItem(combo->count() - 1);
    // Drops the entries of removed items, keeping the cache in step with the item count.
    imagens.resize(size_t(std::min(quantidade, int(imagens.size()))));
    // Captions go by position, so an item that stays keeps its caption; only images can change.
    while (combo->count() < quantidade) {
        const int i = combo->count();
        combo->addItem(legenda(i));
        // -1 marks a new item as having no image yet, so any real index from imagem sets it below.
        imagens.push_back(-1);
    }
    for (int i = 0; i < quantidade; ++i) {
        const int nova = imagem(i);
        if (imagens[size_t(i)] == nova) continue;
        DefineItem(combo, i, legenda(i), nova);
        imagens[size_t(i)] = nova;
    }
}
