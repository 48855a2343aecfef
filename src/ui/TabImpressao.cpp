#include "TabImpressao.h"

#include "core/Configuracoes.h"

TabImpressao::TabImpressao(Documento* documento, QWidget* parent) : QWidget(parent), m_documento(documento) {
    setObjectName(QStringLiteral("TabImpressao"));
}

void TabImpressao::LeConfiguracoes(const Configuracoes&) {}

void TabImpressao::GravaConfiguracoes(Configuracoes&) const {}
