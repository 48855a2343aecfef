#include "TabImpressao.h"

#include "TMain.h"

#include "core/Configuracoes.h"

TabImpressao::TabImpressao(TMain* main, QWidget* parent) : QWidget(parent), m_main(main) {
    setObjectName(QStringLiteral("TabImpressao"));
}

void TabImpressao::LeConfiguracoes(const Configuracoes&) {}

void TabImpressao::GravaConfiguracoes(Configuracoes&) const {}
