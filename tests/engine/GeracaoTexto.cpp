/*
 * Builds the card list as text from the grid's per-match column marks and letters. VolantePadrao
 * turns the grid into "NN-d" tokens, JogosDaChave lists the matches each letter A..G owns, and the
 * combination routines expand letter and match choices into ';'-separated groups. ApostasDaChave
 * turns each group of one letter into partial bets. Cartoes multiplies those across letters, adds
 * the matches with no letter, and reads one digit per match into each card. Nothing is cached, so
 * each call rebuilds its texts from the EntradaGeracao it is given.
 */
#include "GeracaoTexto.h"

#include <QSet>

namespace GeracaoTexto {

namespace {

// Bit of each column: column 0 is 4, column 1 is 2 and column 2 is 1, the values a match's digit
// sums.
const int Valor[3] = {4, 2, 1};

QString Dois(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// A column counts as lettered only when it carries A..G and is also marked in the match's digit,
// so a letter on an unmarked column is ignored.
bool TemLetra(const EntradaGeracao& e, int j, int c) {
    return e.letra[j][c] >= 'A' && e.letra[j][c] <= 'G' && (e.digito[j] & Valor[c]);
}

QString SemPontoEVirgula(QString s) {
    if (s.endsWith(u';')) s.chop(1);
    return s;
}

// Counts the matches in which any lettered column carries the letter; unlike JogosDaChave, this
// looks past the first lettered column.
int Contagem(const EntradaGeracao& e, int letra) {
    int n = 0;
    for (int j = 0; j < 14; ++j) {
        bool tem = false;
        for (int c = 0; c < 3; ++c) tem = tem || (TemLetra(e, j, c) && e.letra[j][c] == 'A' + letra);
        if (tem) ++n;
    }
    return n;
}

// The token list split on blanks; empty tokens are dropped, the rest sorted as text, duplicates once.
QString SortTokens(const QString& lista) {
    QStringList t = lista.split(u' ', Qt::SkipEmptyParts);
    t.sort();
    t.removeDuplicates();
    return t.join(u' ');
}

// Takes the fourth character of each token, the digit after "NN-", so "03-4" gives '4'; tokens
// must already be in match order.
QString DigitosDoCartao(const QString& tokens) {
    QString s;
    const QStringList t = tokens.split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < t.size() && i < 14; ++i) s += t[i].mid(3, 1);
    return s;
}

QString TokenDe(const QString& volante, int jogo) {
    for (const QString& t : volante.split(u' ', Qt::SkipEmptyParts))
        if (t.left(2) == Dois(jogo)) return t;
    return {};
}

} // namespace

QString JogosDaChave(const EntradaGeracao& e, int letra) {
    QString s;
    for (int j = 0; j < 14; ++j)
        for (int c = 0; c < 3; ++c)
            if (TemLetra(e, j, c)) {
                if (e.letra[j][c] == 'A' + letra) s += Dois(j + 1) + u' ';
                // Only the first lettered column of a match decides its owner: with 'B' on column
                // 0 and 'A' on column 2, the match counts for B alone.
                break;
            }
    return s.trimmed();
}

QString VolantePadrao(const EntradaGeracao& e) {
    QString s;
    for (int j = 0; j < 14; ++j) {
        int comLetra = 0, tudo = 0;
        for (int c = 0; c < 3; ++c) {
            if (TemLetra(e, j, c)) comLetra += Valor[c];
            if (e.digito[j] & Valor[c]) tudo += Valor[c];
        }
        // Lettered columns win over the whole mark: columns 0 and 1 marked, with a letter only on
        // column 1, give comLetra 2 and tudo 6, so the token is "01-2". Unmarked matches produce
        // no token.
        const int d = comLetra ? comLetra : tudo;
        if (d) s += Dois(j + 1) + u'-' + QString::number(d) + u' ';
    }
    s.chop(1);
    return s;
}

QChar DigitoSemLetra(const EntradaGeracao& e, int jogo) {
    const int j = jogo - 1;
    bool algumaLetra = false;
    int soma = 0;
    for (int c = 0; c < 3; ++c) {
        if (TemLetra(e, j, c)) algumaLetra = true;
        if (e.digito[j] & Valor[c]) soma += Valor[c];
        // soma ends as the marked columns without a letter: marks 4 and 1 with the letter on 1
        // give 5 - 1 = 4, so the result is '4'.
        if (TemLetra(e, j, c)) soma -= Valor[c];
    }
    // Null both when the match has no letter and when every marked column is lettered.
    if (!algumaLetra || soma == 0) return QChar();
    return QChar(u'0' + soma);
}

QString Combinacoes(const QString& tokens, int k) {
    // An empty choice is written as "-" so that it still counts as one combination.
    if (k == 0) return QStringLiteral("-;");
    if (k < 0 || k > 14) return {};
    const QStringList t = tokens.split(u' ', Qt::SkipEmptyParts);
    const int n = int(t.size());
    if (k > n) return {};
    QString s;
    QList<int> pos;
    for (int i = 0; i < k; ++i) pos << i;
    // Positions are kept rising, and each pass emits one choice, so "01 02 03" with k 2 gives "01
    // 02;01 03;02 03;".
    for (;;) {
        QStringList escolha;
        for (int p : pos) escolha << t[p];
        s += escolha.join(u' ') + u';';
        int i = k - 1;
        while (i >= 0 && pos[i] == n - k + i) --i;
        if (i < 0) break;
        ++pos[i];
        for (int m = i + 1; m < k; ++m) pos[m] = pos[m - 1] + 1;
    }
    return s;
}

QString CombinacoesEntre(const QString& tokens, int minimo, int maximo) {
    QString s;
    // Larger choices come first; a minimo above maximo yields an empty text.
    for (int k = maximo; k >= minimo; --k) s += Combinacoes(tokens, k);
    return s;
}

QString Grupo(const EntradaGeracao& e, int letra) {
    return SemPontoEVirgula(CombinacoesEntre(JogosDaChave(e, letra), e.min[letra], e.max[letra]));
}

QString ChaveCC(const EntradaGeracao& e) {
    QStringList l;
    for (int i = 0; i < 7; ++i)
        if (Contagem(e, i) > 0) l << QString(QChar(u'A' + i));
    return l.join(u' ');
}

QString GrupoCC(const EntradaGeracao& e) {
    return SemPontoEVirgula(CombinacoesEntre(ChaveCC(e), e.minCC, e.maxCC));
}

QStringList ApostasDaChave(const EntradaGeracao& e, int letra) {
    const QString volante = VolantePadrao(e);
    const QString jogos = JogosDaChave(e, letra);
    QStringList lista;
    const QString grupo = Grupo(e, letra);
    if (grupo.isEmpty()) return lista;
    for (const QString& c : grupo.split(u';')) {
        QStringList parcial;
        bool possivel = true;
        for (const QString& token : volante.split(u' ')) {
            const QString numero = token.left(2);
            // Matches of the letter inside this choice keep their lettered digit. The letter's
            // other matches take the digit of their unlettered marked columns, and a match with
            // none makes the choice impossible. Matches of other letters are left out.
            if (c.contains(numero)) {
                parcial << token;
            } else if (jogos.contains(numero)) {
                const QChar falta = DigitoSemLetra(e, numero.toInt());
                if (falta.isNull()) possivel = false;
                parcial << numero + u'-' + falta;
            }
        }
        const QString texto = parcial.join(u' ');
        // Equal partial bets from different choices are kept once.
        if (possivel && !lista.contains(texto)) lista << texto;
    }
    lista.sort();
    return lista;
}

QStringList Cartoes(const EntradaGeracao& e) {
    QStringList cartoes;
    QSet<QString> vistos;
    const QString volante = VolantePadrao(e);
    // Cards are read one digit per match, so every match must be marked.
    if (volante.split(u' ', Qt::SkipEmptyParts).size() != 14) return cartoes;
    QStringList fixa;
    for (const QString& token : volante.split(u' ')) {
        bool comLetra = false;
        for (int l = 0; l < 7; ++l) comLetra = comLetra || JogosDaChave(e, l).contains(token.left(2));
        // fixa holds the matches owned by no letter; they appear unchanged in every card.
        if (!comLetra) fixa << token;
    }
    const QString f = fixa.join(u' ');
    const QString chaveCC = ChaveCC(e);
    QList<QStringList> listas;
    for (int l = 0; l < 7; ++l) listas << ApostasDaChave(e, l);

    const QString grupoCC = GrupoCC(e);
    if (grupoCC.isEmpty()) return cartoes;
    for (const QString& c : grupoCC.split(u';')) {
        QStringList h;
        // Letters inside the chosen letter combination contribute all their matches with their
        // lettered digits; "-" stands for choosing no letter.
        for (const QString& letra : c.split(u' ', Qt::SkipEmptyParts)) {
            if (letra == QLatin1String("-")) continue;
            for (const QString& jogo :
                 JogosDaChave(e, letra[0].unicode() - u'A').split(u' ', Qt::SkipEmptyParts))
                h << TokenDe(volante, jogo.toInt());
        }
        const QString hText = h.join(u' ');
        QList<QStringList> escolhas;
        for (int l = 0; l < 7; ++l) {
            const QString nome(QChar(u'A' + l));
            // Every used letter outside the combination must instead pick one of its partial bets.
            if (!c.contains(nome) && chaveCC.contains(nome)) escolhas << listas[l];
        }
        QStringList textos;
        if (escolhas.isEmpty()) {
            textos << hText + u' ' + f;
        } else {
            bool vazio = false;
            // An empty list for any such letter leaves this combination with no card.
            for (const auto& l : escolhas) vazio = vazio || l.isEmpty();
            if (!vazio) {
                QList<int> idx(escolhas.size(), 0);
                for (;;) {
                    QString t;
                    for (int i = 0; i < escolhas.size(); ++i) t += escolhas[i][idx[i]] + u' ';
                    if (!hText.isEmpty()) t += hText + u' ';
                    t += f;
                    textos << t;
                    int i = int(escolhas.size()) - 1;
                    while (i >= 0 && ++idx[i] == escolhas[i].size()) idx[i--] = 0;
                    if (i < 0) break;
                }
            }
        }
        for (const QString& t : textos) {
            // Sorting puts the "NN-" tokens in match order 01..14 before the digits are read.
            const QString cartao = DigitosDoCartao(SortTokens(t.trimmed()));
            // The set drops repeats while the list keeps first-seen order.
            if (!vistos.contains(cartao)) {
                vistos.insert(cartao);
                cartoes << cartao;
            }
        }
    }
    return cartoes;
}

} // namespace GeracaoTexto
