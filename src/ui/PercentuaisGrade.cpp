/*
 * Lays out one row per match of 3 percentage edits in framed cells between the two team names, at
 * the same columns as the match grid. Each edit passes its text to Restricoes on every change and
 * tells it when editing ends, by Return or by losing focus, through the panel's event filter.
 * Restricoes's percentualAlterado writes values back into the edits. Meanwhile, a text that is not
 * a whole number is shown in red, with its state kept in a dynamic property of the edit.
 */
#include "PercentuaisGrade.h"

#include "DefineSemEvento.h"
#include "LinhasDoCartao.h"

#include "game/Restricoes.h"
#include "game/Times.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

// The columns sit where they sit on the match grid, so the tabs read alike.
constexpr int XNumero = 3, LNumero = 20;
// Left edges of the three framed percentage cells, each 32 pixels wide and 22 high.
constexpr int XResultado[3] = {25, 138, 252};
constexpr int LResultado = 32, AResultado = 22;
constexpr int XTime[2] = {58, 171};
constexpr int LTime = 78;
constexpr int YCabecalho = 3;
constexpr int YPrimeiraLinha = 21;
// Row step: row y = 21 + (jogo - 1) × 24, the same as on the match grid.
constexpr int Passo = 24;

// Name of the dynamic property on each edit that records whether its text was last shown as
// invalid.
const char* const PropriedadeInvalido = "invalido";

} // namespace

// Builds every row, then hooks Restricoes; team names come from Times through
// LinhasDoCartao::MostraTimes.
PercentuaisGrade::PercentuaisGrade(Restricoes* restricoes, Times* times, QWidget* parent)
    : QFrame(parent), m_restricoes(restricoes), m_times(times) {
    setObjectName(QStringLiteral("PanelPercentuais"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);

    LinhasDoCartao::CabecalhoColunas(this, XResultado, LResultado, YCabecalho);

    for (int jogo = 1; jogo <= Restricoes::Jogos; ++jogo) {
        Linha& linha = m_linhas[jogo - 1];
        const int y = YPrimeiraLinha + (jogo - 1) * Passo;
        const QString n = QString::number(jogo);
        LinhasDoCartao::Numero(this, jogo, QRect(XNumero, y, LNumero, AResultado));

        for (int c = 0; c < 3; ++c) {
            auto* moldura =
                LinhasDoCartao::MolduraResultado(this, QStringLiteral("PResultadoPercentual"), jogo, c,
                                                 QRect(XResultado[c], y, LResultado, AResultado));
            linha.resultado[c] = moldura;

            auto* edit = new QLineEdit(moldura);
            edit->setObjectName(QStringLiteral("Percentual") + n + QLatin1Char('_') +
                                LinhasDoCartao::SufixoColuna(c));
            // Three characters are enough for values up to "100".
            edit->setMaxLength(3);
            edit->setAlignment(Qt::AlignCenter);
            // The edit sits 2 pixels inside its frame on each side: 28 × 18 in a 32 × 22 frame.
            edit->setGeometry(2, 2, LResultado - 4, AResultado - 4);
            edit->setTextMargins(0, 0, 0, 0);
            // The starting text is set before textChanged is connected, so it is not sent back to
            // Restricoes.
            edit->setText(restricoes->percentual(jogo, c));
            edit->installEventFilter(this);
            linha.percentual[c] = edit;
            connect(edit, &QLineEdit::textChanged, this,
                    [this, jogo, c](const QString& texto) { Percentual1_1Change(jogo, c, texto); });
            connect(edit, &QLineEdit::returnPressed, this, [this, jogo, c] { Percentual1_1Exit(jogo, c); });
        }
        for (int t = 0; t < 2; ++t)
            linha.time[t] = LinhasDoCartao::Time(this, QStringLiteral("TimePercentual"), jogo, t + 1,
                                                 QRect(XTime[t], y, LTime, AResultado));
    }

    connect(restricoes, &Restricoes::percentualAlterado, this, &PercentuaisGrade::MostraPercentual);
    LinhasDoCartao::MostraTimes(this, m_times,
                                [this](int jogo, int lado) { return m_linhas[jogo - 1].time[lado - 1]; });
}

// Converts a match from 1 and a column from 0 into the array slot; anything outside yields null.
QLineEdit* PercentuaisGrade::Percentual(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Restricoes::Jogos || coluna < 0 || coluna > 2) return nullptr;
    return m_linhas[jogo - 1].percentual[coluna];
}

QFrame* PercentuaisGrade::Resultado(int jogo, int coluna) const {
    if (jogo < 1 || jogo > Restricoes::Jogos || coluna < 0 || coluna > 2) return nullptr;
    return m_linhas[jogo - 1].resultado[coluna];
}

QLabel* PercentuaisGrade::Time(int jogo, int lado) const {
    if (jogo < 1 || jogo > Restricoes::Jogos || lado < 1 || lado > 2) return nullptr;
    return m_linhas[jogo - 1].time[lado - 1];
}

// Reads the stored state, not the text; a null edit counts as valid.
bool PercentuaisGrade::Invalido(const QLineEdit* edit) {
    return edit && edit->property(PropriedadeInvalido).toBool();
}

// The colour is updated before Restricoes sees the text.
void PercentuaisGrade::Percentual1_1Change(int jogo, int coluna, const QString& texto) {
    MarcaInvalido(Percentual(jogo, coluna));
    m_restricoes->Percentual1_1Change(jogo, coluna, texto);
}

void PercentuaisGrade::Percentual1_1Exit(int jogo, int coluna) {
    m_restricoes->Percentual1_1Exit(jogo, coluna);
}

// Ignores a match or column out of range, and rechecks the colour after any text change.
void PercentuaisGrade::MostraPercentual(int jogo, int coluna, const QString& texto) {
    QLineEdit* edit = Percentual(jogo, coluna);
    if (!edit) return;
    // The text the user is typing comes back unchanged; setting it again would move his cursor.
    if (edit->text() != texto) DefineSemEvento(edit, texto);
    MarcaInvalido(edit);
}

// While a text is not a whole number the sums stand still; the red text tells the user why, until
// leaving the edit corrects it.
void PercentuaisGrade::MarcaInvalido(QLineEdit* edit) {
    // Empty text counts as valid; any other text is invalid when Restricoes::LeInteiro rejects it.
    const QString texto = edit->text();
    const bool invalido = !texto.isEmpty() && !Restricoes::LeInteiro(texto, nullptr);
    // Nothing changes while the state stays the same, so the palette is reset only on a switch.
    if (invalido == Invalido(edit)) return;
    edit->setProperty(PropriedadeInvalido, invalido);
    // Starts from the panel's palette, so a text that becomes valid returns to the normal colour.
    QPalette p = palette();
    if (invalido) p.setColor(QPalette::Text, Qt::red);
    edit->setPalette(p);
}

// Losing focus on any of the percentage edits ends editing for that match and column, as Return
// does; the event still goes on to QFrame.
bool PercentuaisGrade::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusOut) {
        for (int jogo = 1; jogo <= Restricoes::Jogos; ++jogo)
            for (int c = 0; c < 3; ++c)
                if (objeto == m_linhas[jogo - 1].percentual[c]) Percentual1_1Exit(jogo, c);
    }
    return QFrame::eventFilter(objeto, evento);
}
