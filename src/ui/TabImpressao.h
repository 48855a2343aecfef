#pragma once

#include <QWidget>

class Configuracoes;
class Documento;

// Page of the main window's tabs: printing of card ranges.
class TabImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TabImpressao(Documento* documento, QWidget* parent = nullptr);

    // The printing keys of the settings file travel through this page's controls: shown at start,
    // collected at shutdown. Until the controls exist the values read pass through unchanged.
    void LeConfiguracoes(const Configuracoes& cfg);
    void GravaConfiguracoes(Configuracoes& cfg) const;

private:
    Documento* m_documento;
};
