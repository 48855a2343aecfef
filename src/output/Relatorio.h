#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include "core/Cartao.h"

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;

// A printed report: pages of bands laid out in millimetres. One routine paints a page onto any paint
// device, so the preview, a printer, a PDF file and the images of the tests all show the same page.
class Relatorio {
public:
    virtual ~Relatorio() = default;

    // The three fields printed above a card: its number padded to five digits, its bets and its price.
    struct Rotulos {
        QString Volante, Apostas, Valor;
        static Rotulos De(Cartao cartao, qint64 numero, double valorAposta);
    };

    // Paper size and orientation. The margins of the layout are zero: every report places its bands
    // from the paper's corner itself.
    virtual QPageLayout Pagina() const = 0;
    // At least one: a report with nothing to print still shows an empty page.
    virtual int Paginas() const = 0;
    // Paints page `pagina` (from 0) with the painter in millimetres from the paper's top-left corner.
    virtual void PintaPagina(QPainter& p, int pagina) const = 0;

    // Every page onto a device already begun by `p` whose origin is the paper's corner (a printer in
    // full-page mode, a PDF writer without margins); `primeira`..`ultima` from 0, all by default.
    void PintaPaginas(QPainter& p, QPagedPaintDevice& dispositivo, int primeira = 0, int ultima = -1) const;
    // Sets the device's page to Pagina() and paints every page; false when the device refused.
    bool Imprime(QPagedPaintDevice& dispositivo) const;
    // One page rendered on white at `dpi` dots per inch.
    QImage Imagem(int pagina, double dpi) const;
    // Told after each page is painted, with the pages painted and the total; false stops the painting.
    using Acompanhamento = std::function<bool(int pintadas, int total)>;
    // All pages as a PDF document in memory; none when the pages could not be made or were stopped.
    std::optional<QByteArray> Pdf(const Acompanhamento& acompanha = {}) const;
    // All pages as a PDF file, saved without harming an older file on failure; false with *erro.
    bool GravaPdf(const QString& arquivo, QString* erro = nullptr) const;
    // "Não foi possível gerar as páginas de ..." for the PDF file `arquivo`.
    static QString ErroPdf(const QString& arquivo);

    // Colours as the settings file keeps them: blue in the high byte, red in the low byte.
    static QColor Cor(int valor);
    static int Valor(const QColor& cor);

    // Puts the painter in millimetres from the origin of its device.
    static void EmMilimetros(QPainter& p, const QPaintDevice& dispositivo);

protected:
    // Painting helpers in millimetres. Text sizes are in points, so a font looks the same at any
    // resolution.
    static void Retangulo(QPainter& p, double x, double y, double largura, double altura, const QColor& cor);
    static void Moldura(QPainter& p, const QRectF& r, const QColor& preenchimento);
    static void Linha(QPainter& p, double x1, double y1, double x2, double y2, double espessura);
    static void Texto(QPainter& p, const QRectF& r, const QString& texto, const QFont& fonte, int alinhamento,
                      const QColor& cor = Qt::black);
    // A font by the size its glyphs take on a 96-dpi screen (13 gives 9.75 points).
    static QFont Fonte(const QString& familia, double pixelsA96, bool negrito = false);
    static QFont Courier(double pixelsA96) { return Fonte(QStringLiteral("Courier New"), pixelsA96); }
    static QFont Arial(double pixelsA96, bool negrito = false) {
        return Fonte(QStringLiteral("Arial"), pixelsA96, negrito);
    }
    // A custom paper size, portrait.
    static QPageLayout Papel(const QPageSize& tamanho);
};
