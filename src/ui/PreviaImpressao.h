#pragma once

#include <QObject>

#include <functional>

class QPrintPreviewDialog;
class QPrinter;
class QWidget;
class Relatorio;

// The print preview of a report, from which the user prints to any printer of the system or to a PDF
// file. Pages are painted as they come into view, so the first page of a long range shows at once;
// printing paints every page (or the range the print dialog asks for).
class PreviaImpressao : public QObject {
    Q_OBJECT
public:
    // `antes` runs before every run of the report: the preview and each print started from it.
    PreviaImpressao(const Relatorio& relatorio, QWidget* parent, std::function<void()> antes = {});
    ~PreviaImpressao() override;

    QPrintPreviewDialog& Dialogo() const { return *m_dialogo; }
    QPrinter& Impressora() const { return *m_impressora; }
    // Pages painted into the preview so far (tests).
    int PaginasPintadas() const { return m_pintadas; }

    // Shows the preview modally (or hands it to a test's answer); QDialog's result.
    int Executa();
    // The usual way: build, show, forget.
    static int Mostra(const Relatorio& relatorio, QWidget* parent, std::function<void()> antes = {});

private:
    void PaintRequested(QPrinter* impressora);
    void CobrePaginas();
    friend class PaginaDaPrevia;

    const Relatorio& m_relatorio;
    std::function<void()> m_antes;
    QPrinter* m_impressora;
    QPrintPreviewDialog* m_dialogo;
    const void* m_motorDeImpressao;
    bool m_preguicosa = false;
    int m_pintadas = 0;
};
