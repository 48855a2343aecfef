/*
 * Reads each match of the generation input as column bits (4, 2, 1) plus an optional letter per
 * cell. From this it derives the per-letter match lists, the standard card and its token text.
 * Every letter read goes through LetraDaCelula, which accepts a letter only on a marked cell, so a
 * letter on an unmarked cell affects nothing here.
 */
#include "VolantePadrao.h"

#include <QStringList>

#include <bit>

int LetraDaCelula(const EntradaGeracao& e, int jogo0, int coluna) {
    const char c = e.letra[jogo0][coluna];
    // Only 'A' to 'G' are letters, giving indices 0 to 6.
    if (c < 'A' || c > 'G') return -1;
    if (!(e.digito[jogo0] & ValorDaColuna[coluna])) return -1;
    return c - 'A';
}

int LetraDoJogo(const EntradaGeracao& e, int jogo0) {
    for (int coluna = 0; coluna < 3; ++coluna) {
        const int l = LetraDaCelula(e, jogo0, coluna);
        if (l >= 0) return l;
    }
    return -1;
}

int BitsComLetra(const EntradaGeracao& e, int jogo0) {
    int bits = 0;
    for (int coluna = 0; coluna < 3; ++coluna)
        if (LetraDaCelula(e, jogo0, coluna) >= 0) bits |= ValorDaColuna[coluna];
    return bits;
}

int DigitoDaLetra(const EntradaGeracao& e, int jogo) {
    if (jogo < 1 || jogo > Cartao::Jogos) return 0;
    return BitsComLetra(e, jogo - 1);
}

int DigitoSemLetra(const EntradaGeracao& e, int jogo) {
    if (jogo < 1 || jogo > Cartao::Jogos) return 0;
    const int comLetra = BitsComLetra(e, jogo - 1);
    if (comLetra == 0) return 0;
    // Bits above the low three are dropped: all three columns marked (7) with a letter on X (2)
    // give 5.
    return (e.digito[jogo - 1] & 7) & ~comLetra;
}

std::array<std::vector<int>, QuantidadeDeLetras> JogosDasChaves(const EntradaGeracao& e) {
    std::array<std::vector<int>, QuantidadeDeLetras> jogos;
    for (int j = 0; j < Cartao::Jogos; ++j) {
        const int l = LetraDoJogo(e, j);
        // A match goes only to its first letter found; ContagemDasLetras instead counts a match
        // for every letter it carries.
        if (l >= 0) jogos[l].push_back(j);
    }
    return jogos;
}

std::array<QString, QuantidadeDeLetras> MontaJogosDasChaves(const EntradaGeracao& e) {
    std::array<QString, QuantidadeDeLetras> textos;
    const auto jogos = JogosDasChaves(e);
    for (int l = 0; l < QuantidadeDeLetras; ++l) {
        QStringList numeros;
        for (int j : jogos[l]) numeros << QString::number(j + 1).rightJustified(2, u'0');
        textos[l] = numeros.join(u' ');
    }
    return textos;
}

std::array<int, QuantidadeDeLetras> ContagemDasLetras(const EntradaGeracao& e) {
    std::array<int, QuantidadeDeLetras> contagem{};
    for (int j = 0; j < Cartao::Jogos; ++j) {
        unsigned vistas = 0;
        for (int coluna = 0; coluna < 3; ++coluna) {
            const int l = LetraDaCelula(e, j, coluna);
            // The bitmask makes a letter that sits on two cells of one match count once for that
            // match.
            if (l >= 0) vistas |= 1u << l;
        }
        for (int l = 0; l < QuantidadeDeLetras; ++l)
            if (vistas & (1u << l)) ++contagem[l];
    }
    return contagem;
}

Cartao VolantePadrao(const EntradaGeracao& e) {
    Cartao c;
    for (int j = 0; j < Cartao::Jogos; ++j) {
        const int comLetra = BitsComLetra(e, j);
        // A lettered match keeps only its lettered columns: marks 6 with a letter on X give 2.
        c.setDigito(j, comLetra ? comLetra : (e.digito[j] & 7));
    }
    return c;
}

QString TokenDoJogo(int jogo0, int digito) {
    QString t = QString::number(jogo0 + 1).rightJustified(2, u'0');
    t += u'-';
    // The digit is written as the single character '0' + digito, so only 0 to 9 print as digits;
    // jogo0 4 with digit 6 gives "05-6".
    t += QChar(u'0' + digito);
    return t;
}

QString MontaVolantePadrao(const EntradaGeracao& e) {
    const Cartao padrao = VolantePadrao(e);
    QStringList tokens;
    for (int j = 0; j < Cartao::Jogos; ++j)
        if (padrao.digito(j)) tokens << TokenDoJogo(j, padrao.digito(j));
    return tokens.join(u' ');
}

int JogosMarcados(const EntradaGeracao& e) {
    int n = 0;
    for (int j = 0; j < Cartao::Jogos; ++j)
        if (e.digito[j] & 7) ++n;
    return n;
}

QString DigitosDoCartao(const QString& tokens) {
    QString digitos;
    const QStringList lista = tokens.split(u' ', Qt::SkipEmptyParts);
    // i counts list entries, so a token without a dash, or ending in one, gives no digit but still
    // counts toward the 14: "01-4 xx 02-6" gives "46".
    for (int i = 0; i < lista.size() && i < Cartao::Jogos; ++i) {
        const QString& t = lista[i];
        const qsizetype traco = t.indexOf(u'-');
        if (traco >= 0 && traco + 1 < t.size()) digitos += t[traco + 1];
    }
    return digitos;
}
