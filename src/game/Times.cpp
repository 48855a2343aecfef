/*
 * Holds the 28 team names and the chosen draw. It tells views through timesAlterados and the game
 * through modificado whenever a stored value actually changes. Names sit in one array at 2 × (jogo
 * − 1) + (coluna − 1), so the away team of match 3 is slot 5, which is also its position in the
 * ";" list that SeparaLista and JuntaLista convert.
 */
#include "game/Times.h"

#include "core/StringLib.h"

Times::Times(QObject* parent) : QObject(parent) {}

QString Times::Nome(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Jogos || coluna < 1 || coluna > 2) return {};
    return m_nomes[2 * (jogo - 1) + (coluna - 1)];
}

void Times::DefineNome(int jogo, int coluna, const QString& nome) {
    if (jogo < 1 || jogo > Jogos || coluna < 1 || coluna > 2) return;
    QString& atual = m_nomes[2 * (jogo - 1) + (coluna - 1)];
    if (atual == nome) return;
    atual = nome;
    emit timesAlterados();
    emit modificado();
}

QStringList Times::Nomes() const {
    return QStringList(m_nomes.begin(), m_nomes.end());
}

// Compares slot by slot and signals once after the loop, so setting a whole list costs one
// repaint.
void Times::DefineNomes(const QStringList& nomes) {
    bool mudou = false;
    for (int i = 0; i < Quantidade; ++i) {
        const QString nome = i < nomes.size() ? nomes[i] : QString();
        if (m_nomes[i] != nome) {
            m_nomes[i] = nome;
            mudou = true;
        }
    }
    if (!mudou) return;
    emit timesAlterados();
    emit modificado();
}

QStringList Times::SeparaLista(const QString& lista) {
    const QString separador = QStringLiteral(";");
    QStringList nomes;
    // Always 28 entries, one for each field position requested from Token.
    for (int i = 1; i <= Quantidade; ++i) nomes.append(Token(lista, i, separador));
    return nomes;
}

QString Times::JuntaLista(const QStringList& nomes) {
    // Two names give a text with 27 ";", the last 26 fields empty.
    QStringList todos = nomes.mid(0, Quantidade);
    while (todos.size() < Quantidade) todos.append(QString());
    // A ";" inside a name would shift every later name to the wrong match.
    for (QString& nome : todos) nome.replace(QLatin1Char(';'), QLatin1Char(','));
    return todos.join(QLatin1Char(';'));
}

void Times::DefineConcurso(const QString& concurso) {
    if (m_concurso == concurso) return;
    m_concurso = concurso;
    emit concursoAlterado(m_concurso);
    emit modificado();
}

// Each call signals only when it changes something.
void Times::LimpaTimes() {
    DefineNomes({});
    DefineConcurso({});
}

void Times::CopiaTimes() {
    emit timesAlterados();
}
