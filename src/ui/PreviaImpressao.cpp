#include "PreviaImpressao.h"

#include "ExecucaoModal.h"

#include "output/Relatorio.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

// The content of one preview page, drawn over the preview's own (empty) page when the view paints it,
// in the page item's units: printer pixels from the paper's corner.
class PaginaDaPrevia : public QGraphicsItem {
public:
    PaginaDaPrevia(PreviaImpressao& previa, int pagina, const QSizeF& tamanho, double dpi,
                   QGraphicsItem* pagina_)
        : QGraphicsItem(pagina_), m_previa(previa), m_pagina(pagina), m_tamanho(tamanho), m_dpi(dpi) {
        // Scrolling back to a page shows the pixels already drawn.
        setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    }

    QRectF boundingRect() const override { return {QPointF(0, 0), m_tamanho}; }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        ++m_previa.m_pintadas;
        p->save();
        p->setClipRect(boundingRect());
        p->setRenderHint(QPainter::Antialiasing);
        p->setRenderHint(QPainter::TextAntialiasing);
        p->scale(m_dpi / 25.4, m_dpi / 25.4);
        m_previa.m_relatorio.PintaPagina(*p, m_pagina);
        p->restore();
    }

private:
    PreviaImpressao& m_previa;
    int m_pagina;
    QSizeF m_tamanho;
    double m_dpi;
};

PreviaImpressao::PreviaImpressao(const Relatorio& relatorio, QWidget* parent, std::function<void()> antes)
    : m_relatorio(relatorio), m_antes(std::move(antes)) {
    m_impressora = new QPrinter(QPrinter::HighResolution);
    m_impressora->setPageLayout(relatorio.Pagina());
    m_impressora->setFullPage(true);
    // While the preview records pages the printer paints through another engine; this tells the two apart.
    m_motorDeImpressao = m_impressora->paintEngine();
    m_dialogo = new QPrintPreviewDialog(m_impressora, parent);
    m_dialogo->setObjectName(QStringLiteral("Previa"));
    m_dialogo->setWindowTitle(QStringLiteral("Visualização da Impressão"));
    if (const QScreen* tela = m_dialogo->screen()) {
        const QRect area = tela->availableGeometry();
        m_dialogo->resize(qMin(900, area.width() * 9 / 10), area.height() * 9 / 10);
    }
    // Painting pages only as they are shown needs the preview's page items; without them every page
    // is painted up front.
    auto* widget = m_dialogo->findChild<QPrintPreviewWidget*>();
    m_preguicosa = widget && widget->findChild<QGraphicsView*>();
    connect(m_dialogo, &QPrintPreviewDialog::paintRequested, this, &PreviaImpressao::PaintRequested);
    if (widget) connect(widget, &QPrintPreviewWidget::previewChanged, this, &PreviaImpressao::CobrePaginas);
}

PreviaImpressao::~PreviaImpressao() {
    delete m_dialogo;
    delete m_impressora;
}

int PreviaImpressao::Executa() {
    return ExecucaoModal::Executa(*m_dialogo);
}

int PreviaImpressao::Mostra(const Relatorio& relatorio, QWidget* parent, std::function<void()> antes) {
    PreviaImpressao previa(relatorio, parent, std::move(antes));
    return previa.Executa();
}

void PreviaImpressao::PaintRequested(QPrinter* impressora) {
    if (m_antes) m_antes();
    QPainter p;
    if (!p.begin(impressora)) return;
    const bool previa = impressora->paintEngine() != m_motorDeImpressao;
    if (previa && m_preguicosa) {
        // Empty pages only: their content is drawn by PaginaDaPrevia when the view shows them.
        for (int i = 1; i < m_relatorio.Paginas(); ++i) impressora->newPage();
    } else if (!previa && impressora->fromPage() > 0) {
        m_relatorio.PintaPaginas(p, *impressora, impressora->fromPage() - 1, impressora->toPage() - 1);
    } else {
        m_relatorio.PintaPaginas(p, *impressora);
    }
    p.end();
}

void PreviaImpressao::CobrePaginas() {
    if (!m_preguicosa) return;
    auto* widget = m_dialogo->findChild<QPrintPreviewWidget*>();
    auto* view = widget->findChild<QGraphicsView*>();
    std::vector<QGraphicsItem*> paginas;
    if (view && view->scene())
        for (QGraphicsItem* item : view->scene()->items())
            if (!item->parentItem()) paginas.push_back(item);
    if (int(paginas.size()) != m_relatorio.Paginas()) {
        // Not the layout this was made for: paint every page the ordinary way rather than show blanks.
        m_preguicosa = false;
        widget->updatePreview();
        return;
    }
    // The preview lays pages out left to right, top to bottom, in every view mode.
    std::sort(paginas.begin(), paginas.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
    });
    const double dpi = m_impressora->resolution();
    const QSizeF tamanho = m_impressora->pageLayout().fullRectPixels(int(dpi)).size();
    for (size_t i = 0; i < paginas.size(); ++i)
        if (paginas[i]->childItems().isEmpty()) new PaginaDaPrevia(*this, int(i), tamanho, dpi, paginas[i]);
}
