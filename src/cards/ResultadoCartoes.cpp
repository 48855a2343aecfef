#include "ResultadoCartoes.h"

void PreencheContadoresAgrupamento(const ResultadoCartoes& r, double valorAposta, Contadores& c) {
    Contadores::Preenche(c.ApostasAgrupamento, c.VolantesAgrupados, c.ValorAgrupamento, r.totais,
                         r.volantes(), valorAposta);
    c.copiaParaVolantes(c.ApostasAgrupamento, c.VolantesAgrupados, c.ValorAgrupamento);
}

void PreencheContadoresDesagrupamento(const ResultadoCartoes& r, double valorAposta, Contadores& c) {
    Contadores::Preenche(c.ApostasDepois, c.VolantesDepois, c.ValorDepois, r.totais, r.volantes(),
                         valorAposta);
    c.Desconto = TextoDeDesconto(c.ApostasAntes, r.totais.apostas);
    c.copiaParaVolantes(c.ApostasDepois, c.VolantesDepois, c.ValorDepois);
}
