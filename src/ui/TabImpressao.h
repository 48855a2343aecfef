#pragma once

#include <QColor>
#include <QWidget>

class Configuracoes;
class Documento;
class QCheckBox;
class QComboBox;
class QFrame;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Page of the main window's tabs: three printers of card ranges side by side (dot-matrix on continuous
// forms, Caixa's play forms, A4), each with its range, its totals and its print button. It reads the
// document's cards (card n is entry n - 1) and bet price, and changes nothing of the game.
class TabImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TabImpressao(const Documento* documento, QWidget* parent = nullptr);

    // The printing keys of the settings file travel through this page's controls: shown at start,
    // collected at shutdown.
    void LeConfiguracoes(const Configuracoes& cfg);
    void GravaConfiguracoes(Configuracoes& cfg) const;

    QColor CorDaMarcaVolanteCaixa() const;
    QColor CorDaMarcaA4() const;

public slots:
    void BImprimirMatricialClick();
    void BTotalizarMClick();
    void BImprimirVClick();
    void BTotalizarVClick();
    void ConfigurarPosicoesVClick();
    void BCorMarcaVolanteCaixaClick();
    void BImprimirWClick();
    void BTotalizarWClick();
    void BCorMarcaA4Click();

private:
    void CriaMatricial();
    void CriaVolanteCaixa();
    void CriaA4();
    void EscolheCor(QFrame* amostra);

    const Documento* m_documento;

    QCheckBox *m_cabNegrito, *m_cabPassadaDupla, *m_liNegrito, *m_liPassadaDupla, *m_marcasNegrito,
        *m_marcasPassadaDupla, *m_imprimirResumo;
    QRadioButton *m_umaColuna, *m_duasColunas;
    QSpinBox *m_inicioMatricial, *m_fimMatricial;
    QComboBox *m_porta, *m_impressora;

    QCheckBox* m_cabecalho;
    QSpinBox *m_inicioVolanteCaixa, *m_fimVolanteCaixa, *m_margemSuperior, *m_margemEsquerda;
    QFrame* m_corVolanteCaixa;

    QCheckBox* m_marcadoresCorte;
    QSpinBox *m_inicioA4, *m_fimA4;
    QFrame* m_corA4;
};
