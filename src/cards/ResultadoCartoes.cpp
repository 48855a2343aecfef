/*
 * Fills counter boxes from a command's result: the totals' bets, card count and bet price go to
 * Contadores::Preenche, then the box is copied to the cards box.
 */
#include "ResultadoCartoes.h"

void PreencheContadoresAgrupamento(const ResultadoCartoes& r, double valorAposta, Contadores& c) {
    Contadores::Preenche(c.ApostasAgrupamento, c.VolantesAgrupados, c.ValorAgrupamento, r.totais.apostas,
                         r.volantes(), valorAposta);
    c.CopiaParaVolantes(c.ApostasAgrupamento, c.VolantesAgrupados, c.ValorAgrupamento);
}

void PreencheContadoresDesagrupamento(const ResultadoCartoes& r, double valorAposta, Contadores& c) {
    Contadores::Preenche(c.ApostasDepois, c.VolantesDepois, c.ValorDepois, r.totais.apostas, r.volantes(),
                         valorAposta);
    // ApostasAntes must already hold the earlier count.
    c.Desconto = Contadores::Reducao(c.ApostasAntes, r.totais.apostas);
    c.CopiaParaVolantes(c.ApostasDepois, c.VolantesDepois, c.ValorDepois);
}
