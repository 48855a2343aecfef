/*
 * Implements the card dialog as a hand-placed grid of CelulaMarca cells, built in Cria and shared
 * by both constructors. A card is a string of digits, one per match, in which bits 4, 2 and 1
 * stand for columns 1, X and 2. MostraCartao spreads such a string onto the cells, and
 * CartaoDasMarcas reads it back through CardString::DigitFromMarks. Each cell click toggles that
 * cell and runs ValidaCartao, which decides whether OK is enabled. In card mode MostraLinha loads
 * a row of the model, and keyPressEvent steps through the rows with Page Up and Page Down.
 */
#include "TVolante.h"

#include "CelulaMarca.h"
#include "LinhasDoCartao.h"

#include "cards/ModeloCartoes.h"
#include "core/CardString.h"
#include "core/StringLib.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int Jogos = CardString::Jogos;
constexpr int XNumero = 8, LNumero = 18;
constexpr int XCelula[3] = {32, 60, 88};
constexpr int LCelula = 24, ACelula = 17;
constexpr int YCabecalho = 8;
constexpr int YPrimeiraLinha = 26;
// Rows are 20 pixels apart, so the 14th match sits at y 26 + 13 × 20 = 286.
constexpr int Passo = 20;
constexpr int Largura = 122;

} // namespace

TVolante::TVolante(QWidget* parent) : QDialog(parent), m_apostaSimples(true) {
    Cria();
    // ValidaCartao does not run here, so OK starts disabled. It is enabled once clicks give one
    // mark per match.
    m_ok->setEnabled(false);
}

TVolante::TVolante(const QAbstractItemModel* cartoes, int linha, QWidget* parent)
    : QDialog(parent), m_lista(cartoes) {
    Cria();
    MostraLinha(linha);
    // MostraLinha already validates, but it returns early on an empty list. This call still
    // disables OK over the blank grid, since card mode needs at least one mark per match.
    ValidaCartao();
}

void TVolante::Cria() {
    setObjectName(QStringLiteral("TVolante"));
    // A fixed border and no system buttons: the dialog ends through OK or Cancela.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    LinhasDoCartao::CabecalhoColunas(this, XCelula, LCelula, YCabecalho);
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        const int y = YPrimeiraLinha + (jogo - 1) * Passo;
        LinhasDoCartao::Numero(this, jogo, QRect(XNumero, y, LNumero, ACelula));
        for (int c = 0; c < 3; ++c) {
            const QString nome =
                QStringLiteral("C") + LinhasDoCartao::SufixoColuna(c) + u'_' + QString::number(jogo);
            auto* celula = new CelulaMarca(nome, jogo, c, QSize(LCelula, ACelula), this);
            celula->move(XCelula[c], y);
            connect(celula, &CelulaMarca::Clicada, this, &TVolante::C1_1Click);
            m_celulas[jogo - 1][c] = celula;
        }
    }
    // The buttons sit 6 pixels under the last row. With 14 matches that is y 26 + 280 + 6 = 312,
    // and the dialog's height adds their 25 pixels and an 8-pixel margin.
    const int yBotoes = YPrimeiraLinha + Jogos * Passo + 6;
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_ok->setGeometry(6, yBotoes, 52, 25);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("Button2"));
    cancela->setGeometry(64, yBotoes, 52, 25);
    connect(m_ok, &QPushButton::clicked, this, &TVolante::OKClick);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(Largura, yBotoes + 25 + 8);
}

CelulaMarca* TVolante::Celula(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Jogos || coluna < 0 || coluna > 2) return nullptr;
    return m_celulas[jogo - 1][coluna];
}

void TVolante::MostraCartao() {
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        // A match past the card's end, or with a digit outside 1..7, leaves its whole row blank.
        // For example, '5' is 4 + 1 and marks columns 0 and 2, while '7' marks all three.
        const int digito = jogo <= m_cartao.size() ? m_cartao[jogo - 1].unicode() - '0' : 0;
        const bool valido = digito >= 1 && digito <= 7;
        for (int c = 0; c < 3; ++c) m_celulas[jogo - 1][c]->DefineMarcada(valido && (digito & (4 >> c)));
    }
    // In single-bet mode the caption the caller set is left alone.
    if (m_apostaSimples) return;
    const int apostas = CardString::BetCount(m_cartao);
    setWindowTitle(apostas == 1 ? m_hint + QStringLiteral(" - 1 Aposta")
                                : m_hint + QStringLiteral(" - ") + QString::number(apostas) +
                                      QStringLiteral(" Apostas"));
}

void TVolante::ValidaCartao() {
    bool valido = true;
    for (int jogo = 1; jogo <= Jogos && valido; ++jogo) {
        int marcas = 0;
        for (int c = 0; c < 3; ++c) marcas += m_celulas[jogo - 1][c]->Marcada();
        // A card needs a column on every match; a bet exactly one.
        valido = m_apostaSimples ? marcas == 1 : marcas >= 1;
    }
    m_ok->setEnabled(valido);
    // OK is the default button, so moving the focus to it once a bet is complete lets Enter
    // confirm the bet.
    if (valido && m_apostaSimples) m_ok->setFocus();
}

void TVolante::C1_1Click(int jogo, int coluna) {
    CelulaMarca* celula = Celula(jogo, coluna);
    if (!celula) return;
    celula->DefineMarcada(!celula->Marcada());
    ValidaCartao();
}

QString TVolante::CartaoDasMarcas() const {
    QString cartao;
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        const auto& linha = m_celulas[jogo - 1];
        const QChar digito =
            CardString::DigitFromMarks(linha[0]->Marcada(), linha[1]->Marcada(), linha[2]->Marcada());
        // A match with no mark gives '0' and is left out, which would shorten the card. OK is
        // enabled only when every match has a mark.
        if (digito != u'0') cartao += digito;
    }
    return cartao;
}

void TVolante::OKClick() {
    // OKClick is a public slot and can be called directly, so it repeats the check that the
    // enabled button already implies.
    if (!m_ok->isEnabled()) return;
    m_cartao = CartaoDasMarcas();
    accept();
}

void TVolante::MostraLinha(int linha) {
    const int linhas = m_lista->rowCount();
    if (linhas <= 0) return;
    // Out-of-range rows are clamped, so at either end of the list the same row is loaded again.
    m_linha = std::clamp(linha, 0, linhas - 1);
    // The card is cut to the match count. The hint is the 1-based row padded to six digits, e.g.
    // "000012" for row 11.
    m_cartao = m_lista->index(m_linha, 0).data(ModeloCartoes::CartaoRole).toString().left(Jogos);
    m_hint = ZeroPad(QString::number(m_linha + 1), 6);
    MostraCartao();
    ValidaCartao();
}

void TVolante::keyPressEvent(QKeyEvent* event) {
    if (m_lista && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int antes = m_linha;
        // Marks changed on the card shown are dropped; at either end the same card is shown again.
        MostraLinha(m_linha + (event->key() == Qt::Key_PageUp ? -1 : 1));
        // The signal goes out only when the row really changed, not when clamping reloaded the
        // same row.
        if (m_linha != antes) emit LinhaAlterada(m_linha);
        return;
    }
    // Other keys, such as Esc, keep the dialog's usual handling.
    QDialog::keyPressEvent(event);
}
