/*
 * Tests the statistics window over a temporary results file. Each test starts from ten known
 * draws, opens a TEstatisticas on the fixture's Resultados, and reads labels, list rows and
 * highlights by object name. Modal dialogs never wait for a user: answers for InputBox, MessageBox
 * and the card viewer run through ExecucaoModal are queued before the action that opens them.
 * TearDown then requires every queued answer to have been used. Clicking table cells selects
 * ranges, and the performance figure follows those selections, over all draws or only the newest
 * ones.
 */
#include "core/ProfileFile.h"
#include "draws/Resultados.h"
#include "game/Restricoes.h"
#include "ui/ExecucaoModal.h"
#include "ui/GradeResultado.h"
#include "ui/InputBox.h"
#include "ui/MessageBox.h"
#include "ui/TEstatisticas.h"
#include "ui/TVolante.h"
#include "ui/TabelaEstatisticas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Builds one results-file line: the draw number padded to three digits, then each character of the
// result after a semicolon, so Linha(10, "12x") gives "010;1;2;x". Padding never truncates, so a
// draw of 1000 keeps all four digits.
QString Linha(int numero, const char* resultado) {
    QString l = QString::number(numero).rightJustified(3, QLatin1Char('0'));
    for (const char* c = resultado; *c; ++c) l += QStringLiteral(";") + QLatin1Char(*c);
    return l;
}

// Ten results, newest first. Column 1 wins: 5, 5, 5, 3, 2, 14, 0, 1, 4, 7; interruptions: 1, 0, 1,
// 0, 2, 0, 0, 2, 0, 1.
QStringList DezResultados() {
    return {Linha(10, "111112xxxxxxxx"), Linha(9, "11111xxxxxxxxx"), Linha(8, "1111x12xxxxxx2"),
            Linha(7, "111xxxxxxxxxxx"),  Linha(6, "12xxxxxxxxxx12"), Linha(5, "11111111111111"),
            Linha(4, "xxxxxxxxxxxxxx"),  Linha(3, "212xxxxxxxxxxx"), Linha(2, "1111xxxxxxxxxx"),
            Linha(1, "1111111xxxxx21")};
}

class EstatisticasJanela : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        // The answer queues and the history are static and shared by all tests, so they are
        // emptied before the ten-draw file is written.
        LimpaFilas();
        EscreveResultados(DezResultados());
    }
    void TearDown() override {
        janela.reset();
        // Every answer a test queues must have been taken by a dialog; a leftover means a dialog
        // the test expected never opened.
        EXPECT_EQ(InputBox::pendingAnswers(), 0);
        EXPECT_EQ(MessageBox::pendingAnswers(), 0);
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        LimpaFilas();
        // Removes the update hook that AtualizarLeDeNovoOArquivo installs, which would otherwise
        // stay set for later tests.
        TEstatisticas::DefineAtualizacao({});
    }
    static void LimpaFilas() {
        InputBox::clearNextAnswers();
        MessageBox::clearNextAnswers();
        MessageBox::clearHistory();
        ExecucaoModal::clearNextAnswers();
    }
    // Answers the next card viewer: marks the bet (digits 4, 2, 1) and presses OK; an empty bet
    // cancels it. The viewer's caption goes to *titulos.
    static void RespondeVolante(const QString& aposta, QStringList* titulos = nullptr) {
        // The queued function receives the dialog that is about to run, and its return value is
        // used as that dialog's result code.
        ExecucaoModal::setNextAnswer([aposta, titulos](QDialog& d) {
            auto* v = qobject_cast<TVolante*>(&d);
            EXPECT_NE(v, nullptr);
            // Rejecting a dialog that is not a TVolante lets the test carry on after the failed
            // check.
            if (!v) return int(QDialog::Rejected);
            EXPECT_TRUE(v->ApostaSimples());
            if (titulos) *titulos << v->windowTitle();
            if (aposta.isEmpty()) return int(QDialog::Rejected);
            for (int j = 0; j < 14; ++j) {
                // Each of the first 14 characters marks one column of match j+1: '4' marks column
                // 0 (1), '2' marks column 1 (X), and anything else marks column 2 (2). For
                // example, "44444444444412" gives twelve 1s, then a 2, then an X.
                const QChar c = aposta.at(j);
                v->C1_1Click(j + 1, c == QLatin1Char('4') ? 0 : c == QLatin1Char('2') ? 1 : 2);
            }
            v->OKClick();
            // Returns whatever result OKClick left on the viewer, instead of assuming Accepted.
            return v->result();
        });
    }
    QString ArquivoResultados() const { return pasta.filePath(QStringLiteral("Resultados.dat")); }
    QString ArquivoConfig() const { return pasta.filePath(QStringLiteral("palpitron.dat")); }
    void EscreveResultados(const QStringList& linhas) {
        QFile f(ArquivoResultados());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Lines are written in Latin-1 with CRLF endings, the byte layout that LeResultados
        // results are later compared against.
        for (const QString& l : linhas) f.write(l.toLatin1() + "\r\n");
    }
    QByteArray LeResultados() const {
        QFile f(ArquivoResultados());
        // A missing or unreadable file reads as an empty byte array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TEstatisticas& Abre(const Restricoes* r = nullptr) {
        // Replacing janela destroys any window from an earlier Abre call. The new window gets the
        // fixture's Resultados, the optional Restricoes (null for none) and the config path inside
        // the temporary folder.
        janela = std::make_unique<TEstatisticas>(&resultados, r, ArquivoConfig());
        janela->show();
        return *janela;
    }
    template <class T> T* Controle(const char* nome) const {
        T* c = janela->findChild<T*>(QString::fromLatin1(nome));
        // The control name goes into the failure message. Callers then receive null and must check
        // it, as Texto, Destacada and Clica do.
        EXPECT_NE(c, nullptr) << nome;
        return c;
    }
    QString Texto(const char* nome) const {
        auto* l = Controle<QLabel>(nome);
        return l ? l->text() : QString();
    }
    bool Destacada(const char* nome) const {
        auto* l = Controle<QLabel>(nome);
        // A cell counts as highlighted when its Window palette colour equals the table's selection
        // colour.
        return l && l->palette().color(QPalette::Window) == TabelaEstatisticas::CorSelecionada();
    }
    void Clica(const char* celula) {
        auto* l = Controle<QLabel>(celula);
        ASSERT_NE(l, nullptr);
        QTest::mouseClick(l, Qt::LeftButton);
    }
    // The nine per-result labels, read in a fixed order so a whole row can be compared as one
    // list.
    QStringList Medidas() const {
        QStringList r;
        for (const char* nome : {"Total1", "TotalX", "Total2", "Seguidas1", "SeguidasX", "Seguidas2",
                                 "Interrupcoes", "Trocas", "Diagonais"})
            r << Texto(nome);
        return r;
    }

    // Declared before resultados, because members are built in declaration order and resultados
    // takes its path from pasta.
    QTemporaryDir pasta;
    Resultados resultados{pasta.filePath(QStringLiteral("Resultados.dat"))};
    // Declared last, so it is destroyed first, while the Resultados it points to still exists.
    std::unique_ptr<TEstatisticas> janela;
};

} // namespace

TEST_F(EstatisticasJanela, AbreComOsResultadosTabulados) {
    TEstatisticas& j = Abre();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Estatísticas"));
    EXPECT_FALSE(j.isModal());
    // One row per draw, newest first; draw 10 leads, with its number widened to five digits.
    ASSERT_EQ(j.Lista()->count(), 10);
    EXPECT_EQ(j.Lista()->item(0)->text(),
              QStringLiteral("00010) 1-1 2-1 3-1 4-1 5-1 6-2 7-x 8-x 9-x 10-x 11-x 12-x 13-x 14-x"));
    // Three of the ten draws (10, 9 and 8) have five column-1 wins, so the cell shows 30,00 and
    // its tooltip shows the raw count.
    EXPECT_EQ(Texto("Col1_5"), QStringLiteral("30,00"));
    EXPECT_EQ(Controle<QLabel>("Col1_5")->toolTip(), QStringLiteral("3"));
    EXPECT_EQ(Texto("Col1_6"), QStringLiteral("0,00"));
    // Draws 9, 7, 5, 4 and 2 have no interruption, which is 5 of 10.
    EXPECT_EQ(Texto("Interrup_0"), QStringLiteral("50,00"));
    EXPECT_EQ(Texto("Col1_14S"), QStringLiteral("10,00"));
    EXPECT_EQ(Texto("LabelQuantidade1"), QStringLiteral("0,00"));
    EXPECT_FALSE(Destacada("Col1_5"));
    // With no cell selected, performance is 100 %; with no row selected, every measure reads 00.
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("100,0 %"));
    EXPECT_EQ(Medidas(), QStringList(9, QStringLiteral("00")));
    // The spin box cannot ask for more recent draws than the file holds.
    EXPECT_EQ(Controle<QSpinBox>("QuantidadeUltimosConcursos")->maximum(), 10);
    EXPECT_TRUE(Texto("LabelLinhasInvalidas").isEmpty());
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

TEST_F(EstatisticasJanela, SemArquivoFicaVazia) {
    QFile::remove(ArquivoResultados());
    Abre();
    EXPECT_EQ(janela->Lista()->count(), 0);
    // With no draws, the cells show "00,0" instead of a computed "0,00", while LabelDiagonais
    // still shows 0,00.
    EXPECT_EQ(Texto("Col1_5"), QStringLiteral("00,0"));
    EXPECT_EQ(Texto("Diagonal_14"), QStringLiteral("00,0"));
    EXPECT_EQ(Texto("LabelDiagonais"), QStringLiteral("0,00"));
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("0,0 %"));
    EXPECT_TRUE(MessageBox::history().isEmpty());
}

TEST_F(EstatisticasJanela, SelecionarUmResultadoMostraGradeEMedidas) {
    TEstatisticas& j = Abre();
    j.Lista()->setCurrentRow(0); // 111112xxxxxxxx
    // For 111112xxxxxxxx there are five 1s, eight Xs and one 2; the streak labels match the
    // longest runs (5, 8 and 1); and there are two changes of sign (1 to 2, then 2 to X).
    EXPECT_EQ(Medidas(), (QStringList{"05", "08", "01", "05", "08", "01", "1", "2", "0"}));
    EXPECT_TRUE(j.Grade()->Marcada(1, 0));
    EXPECT_FALSE(j.Grade()->Marcada(1, 1));
    EXPECT_TRUE(j.Grade()->Marcada(6, 2));
    EXPECT_TRUE(j.Grade()->Marcada(14, 1));
    // Counts the marked cells of all 14 matches; there must be exactly one per match.
    int pretas = 0;
    for (int jogo = 1; jogo <= 14; ++jogo)
        for (int c = 0; c < 3; ++c) pretas += j.Grade()->Marcada(jogo, c);
    EXPECT_EQ(pretas, 14);
    EXPECT_NE(j.findChild<QFrame*>(QStringLiteral("AX_14")), nullptr);

    // A click with the mouse on another line shows that one.
    QListWidget* lista = j.Lista();
    // Clicked through the viewport at the item's centre, so the selection goes through the list's
    // own mouse handling rather than setCurrentRow.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(3)).center());
    EXPECT_EQ(lista->currentRow(), 3);
    // Row 3 is draw 7.
    EXPECT_EQ(Texto("Total1"), QStringLiteral("03")); // 111xxxxxxxxxxx
    EXPECT_TRUE(j.Grade()->Marcada(4, 1));
}

TEST_F(EstatisticasJanela, PreSelecaoDasRestricoesEmUso) {
    Restricoes r;
    r.UsarQuantidadeClick(QStringLiteral("UsarInterrupcoes"), true);
    r.Altera(QStringLiteral("IntMax"), 0);
    r.Altera(QStringLiteral("A1"), 9); // UsarQuantidade is off: no range for column 1
    Abre(&r);
    // IntMax 0 preselects only the zero-interruption cell, and the sum label and the performance
    // take its 5 of 10.
    EXPECT_TRUE(Destacada("Interrup_0"));
    EXPECT_FALSE(Destacada("Interrup_1"));
    EXPECT_FALSE(Destacada("Col1_0"));
    EXPECT_EQ(Texto("LabelInterrupcoes"), QStringLiteral("50,00"));
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("50,0 %"));
}

TEST_F(EstatisticasJanela, CliquesFormamUmaFaixa) {
    Abre();
    Clica("Col1_3");
    // One cell alone: only draw 7 has three column-1 wins, so the figure is 1 of 10.
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("10,0 %"));
    // A second click in the same column highlights every cell between the two clicked cells.
    Clica("Col1_6");
    for (const char* c : {"Col1_3", "Col1_4", "Col1_5", "Col1_6"}) EXPECT_TRUE(Destacada(c)) << c;
    EXPECT_FALSE(Destacada("Col1_2"));
    EXPECT_FALSE(Destacada("Col1_7"));
    // 10 + 10 + 30 + 0 of the four cells; five results have 3 to 6 column-1 wins.
    EXPECT_EQ(Texto("LabelQuantidade1"), QStringLiteral("50,00"));
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("50,0 %"));
    Clica("Col1_4"); // inside the range: stays
    EXPECT_TRUE(Destacada("Col1_4"));
    // Clicking an end of the range drops that cell, leaving 4 to 6: 10 + 30 + 0 = 40.
    Clica("Col1_3");
    EXPECT_FALSE(Destacada("Col1_3"));
    EXPECT_EQ(Texto("LabelQuantidade1"), QStringLiteral("40,00"));
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("40,0 %"));
}

TEST_F(EstatisticasJanela, UltimosConcursos) {
    Abre();
    Clica("Interrup_0");
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("50,0 %"));
    auto* spin = Controle<QSpinBox>("QuantidadeUltimosConcursos");
    // Changing the count alone has no effect until the last-draws option is the checked one.
    spin->setValue(3);
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("50,0 %")); // "Todos os Concursos" still checked
    QTest::mouseClick(Controle<QRadioButton>("RadioUltimosConcursos"), Qt::LeftButton);
    EXPECT_TRUE(Controle<QRadioButton>("RadioUltimosConcursos")->isChecked());
    // The newest three draws (10, 9 and 8) have 1, 0 and 1 interruptions, so one of three, 33,3 %,
    // has none.
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("33,3 %"));
    // Adding draw 7, which has no interruption, gives 2 of 4.
    spin->setValue(4);
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("50,0 %"));
    // Values above the range are clamped to the ten draws available.
    spin->setValue(500);
    EXPECT_EQ(spin->value(), 10);
    QTest::mouseClick(Controle<QRadioButton>("RadioTodosConcursos"), Qt::LeftButton);
    // Back on all draws, the figure returns to 5 of 10.
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("50,0 %"));
}

TEST_F(EstatisticasJanela, ExcluirORecenteRecalculaTudo) {
    TEstatisticas& j = Abre();
    Clica("Col1_5");
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("30,0 %"));
    j.Lista()->setCurrentRow(0);
    // Called directly instead of opening the menu, so that it sets which actions are enabled for
    // the current row.
    j.PopupMenu3Popup();
    EXPECT_TRUE(Controle<QAction>("ExcluirResultado1")->isEnabled());

    // A Nao answer leaves both the list and the file untouched.
    MessageBox::setNextAnswer(MessageBox::Nao);
    j.ExcluirResultado1Click();
    EXPECT_EQ(j.Lista()->count(), 10);

    MessageBox::setNextAnswer(MessageBox::Sim);
    // The confirmation is recorded as caption|text.
    j.ExcluirResultado1Click();
    EXPECT_EQ(MessageBox::history().last(),
              QStringLiteral("Confirmação|Você tem certeza de que deseja excluir este resultado?"));
    EXPECT_EQ(j.Lista()->count(), 9);
    // The newest line, draw 10, is gone from the file as well as from the list.
    EXPECT_FALSE(LeResultados().startsWith("010;"));
    EXPECT_TRUE(LeResultados().startsWith("009;"));
    // No line stays selected; the table, the sums and the performance follow the nine results left.
    EXPECT_TRUE(j.Lista()->selectedItems().isEmpty());
    EXPECT_EQ(Medidas(), QStringList(9, QStringLiteral("00")));
    // Draws 9 and 8 still have five column-1 wins, which is 2 of 9, and the Col1_5 highlight
    // survives the reload.
    EXPECT_EQ(Texto("Col1_5"), QStringLiteral("22,20"));
    EXPECT_EQ(Controle<QLabel>("Col1_5")->toolTip(), QStringLiteral("2"));
    EXPECT_TRUE(Destacada("Col1_5"));
    EXPECT_EQ(Texto("LabelQuantidade1"), QStringLiteral("22,20"));
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("22,2 %"));
    EXPECT_EQ(Controle<QSpinBox>("QuantidadeUltimosConcursos")->maximum(), 9);
    // With no row selected, deletion is disabled.
    j.PopupMenu3Popup();
    EXPECT_FALSE(Controle<QAction>("ExcluirResultado1")->isEnabled());
}

TEST_F(EstatisticasJanela, ExcluirSelecionaALinhaDeCima) {
    TEstatisticas& j = Abre();
    j.Lista()->setCurrentRow(2);
    MessageBox::setNextAnswer(MessageBox::Sim);
    j.ExcluirResultado1Click();
    // Deleting row 2 (draw 8) moves the selection to the row above, now draw 9, whose measures are
    // then shown.
    EXPECT_EQ(j.Lista()->currentRow(), 1);
    EXPECT_TRUE(j.Lista()->currentItem()->isSelected());
    EXPECT_EQ(Texto("Total1"), QStringLiteral("05")); // the line of draw 9
}

TEST_F(EstatisticasJanela, IncluirPeloVisorDeApostas) {
    QStringList titulos;
    TEstatisticas& j = Abre();
    j.PopupMenu3Popup();
    EXPECT_TRUE(Controle<QAction>("IncluirResultado1")->isEnabled());
    // Disabled here because no update hook is set; AtualizarLeDeNovoOArquivo sets one and shows it
    // enabled.
    EXPECT_FALSE(Controle<QAction>("AtualizarViaInternet1")->isEnabled());

    RespondeVolante(QStringLiteral("44444444444412"), &titulos);
    // The input box supplies the new draw's number; the viewer then opens with that number,
    // padded, in its caption.
    InputBox::setNextAnswer(QStringLiteral("11"));
    j.IncluirResultado1Click();
    EXPECT_EQ(titulos, QStringList{QStringLiteral("Concurso 011")});
    // The new draw is written at the top, with the 4/2/1 digits turned into 1, 2 and x.
    EXPECT_TRUE(LeResultados().startsWith("011;1;1;1;1;1;1;1;1;1;1;1;1;2;x\r\n010;"));
    ASSERT_EQ(j.Lista()->count(), 11);
    EXPECT_EQ(j.Lista()->currentRow(), 0);
    EXPECT_EQ(Texto("Total1"), QStringLiteral("12"));
    // Only the new draw has twelve column-1 wins, which is 1 of 11.
    EXPECT_EQ(Texto("Col1_12"), QStringLiteral("9,09"));
    EXPECT_EQ(Controle<QSpinBox>("QuantidadeUltimosConcursos")->maximum(), 11);

    // Cancelled, not a number, not above 0, or the viewer cancelled: nothing is written.
    const QByteArray antes = LeResultados();
    InputBox::setNextCancel();
    j.IncluirResultado1Click();
    InputBox::setNextAnswer(QStringLiteral("0"));
    j.IncluirResultado1Click();
    // A non-numeric answer ends in an error box, which takes the OK queued next.
    InputBox::setNextAnswer(QStringLiteral("abc"));
    MessageBox::setNextAnswer(MessageBox::OK);
    j.IncluirResultado1Click();
    EXPECT_TRUE(MessageBox::history().last().startsWith(QStringLiteral("Erro|")));
    RespondeVolante(QString(), &titulos);
    InputBox::setNextAnswer(QStringLiteral("12"));
    j.IncluirResultado1Click();
    // Two captions in all: the viewer ran for the first inclusion and for draw 12, and rejecting
    // it there wrote nothing.
    EXPECT_EQ(titulos.size(), 2);
    EXPECT_EQ(LeResultados(), antes);
    EXPECT_EQ(j.Lista()->count(), 11);
}

TEST_F(EstatisticasJanela, GravacaoQueFalhaAvisaENaoMudaALista) {
    // A results file in a folder that does not exist cannot be written.
    Resultados semPasta(pasta.filePath(QStringLiteral("nao/existe/Resultados.dat")));
    RespondeVolante(QStringLiteral("44444444444444"));
    // Built directly and never shown; only the failing write is exercised.
    TEstatisticas j(&semPasta, nullptr, ArquivoConfig());
    InputBox::setNextAnswer(QStringLiteral("5"));
    MessageBox::setNextAnswer(MessageBox::OK);
    j.IncluirResultado1Click();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first(),
              QStringLiteral("Erro|Não foi possível gravar o arquivo \"%1\": a pasta não existe.")
                  .arg(QDir::toNativeSeparators(semPasta.Arquivo())));
    // The draw that could not be written is not added to the list.
    EXPECT_EQ(j.Lista()->count(), 0);
}

TEST_F(EstatisticasJanela, LinhasQueNaoSaoResultados) {
    QStringList linhas = DezResultados();
    linhas.insert(1, QStringLiteral("lixo;1;x"));
    linhas.insert(4, QString());
    EscreveResultados(linhas);
    TEstatisticas& j = Abre();
    ASSERT_EQ(j.Lista()->count(), 12);
    // Bad lines keep their place in the list, labelled with their 1-based file line number.
    EXPECT_EQ(j.Lista()->item(1)->text(), QStringLiteral("Linha 2: lixo;1;x"));
    EXPECT_EQ(j.Lista()->item(4)->text(), QStringLiteral("Linha 5: (vazia)"));
    EXPECT_EQ(j.Lista()->item(1)->foreground().color(), QColor(128, 128, 128));
    EXPECT_EQ(Texto("LabelLinhasInvalidas"),
              QStringLiteral("2 linhas do arquivo não são resultados (em cinza) e não entram nas contas."));
    // The counts still cover only the ten real draws.
    EXPECT_EQ(Texto("Col1_5"), QStringLiteral("30,00"));
    EXPECT_EQ(Controle<QSpinBox>("QuantidadeUltimosConcursos")->maximum(), 10);
    j.Lista()->setCurrentRow(1);
    // Selecting a bad line leaves every measure at 00.
    EXPECT_EQ(Medidas(), QStringList(9, QStringLiteral("00")));

    // A bad line can be deleted like any other.
    MessageBox::setNextAnswer(MessageBox::Sim);
    // Row 1 is the bad line; deleting it removes it from the file, and the notice turns singular.
    j.ExcluirResultado1Click();
    EXPECT_EQ(Texto("LabelLinhasInvalidas"),
              QStringLiteral("1 linha do arquivo não é um resultado (em cinza) e não entra nas contas."));
    EXPECT_FALSE(LeResultados().contains("lixo"));
}

TEST_F(EstatisticasJanela, ConfiguracoesLidasEGravadas) {
    {
        // Scoped so the profile is saved and closed before the window reads it. The Configuracao
        // value is not one the window uses, and it must survive the window's own save.
        ProfileFile ini;
        ini.load(ArquivoConfig());
        ini.writeString(QStringLiteral("Configuracao"), QStringLiteral("Valor Aposta"),
                        QStringLiteral("1,00"));
        ini.writeBool(QStringLiteral("Estatisticas"), QStringLiteral("UltimosConcursos"), true);
        ini.writeInteger(QStringLiteral("Estatisticas"), QStringLiteral("QuantidadeUltimosConcursos"), 3);
        ini.writeBool(QStringLiteral("Estatisticas"), QStringLiteral("TodosConcursos"), false);
        ASSERT_TRUE(ini.save());
    }
    Restricoes r;
    r.UsarQuantidadeClick(QStringLiteral("UsarInterrupcoes"), true);
    r.Altera(QStringLiteral("IntMax"), 0);
    TEstatisticas& j = Abre(&r);
    EXPECT_TRUE(Controle<QRadioButton>("RadioUltimosConcursos")->isChecked());
    EXPECT_EQ(Controle<QSpinBox>("QuantidadeUltimosConcursos")->value(), 3);
    // The zero-interruption cell comes preselected from the restrictions and is applied over the
    // last three draws: 1 of 3.
    EXPECT_EQ(Texto("Desempenho"), QStringLiteral("33,3 %"));

    Controle<QSpinBox>("QuantidadeUltimosConcursos")->setValue(7);
    // OK hides the window and writes its settings to the profile.
    QTest::mouseClick(Controle<QPushButton>("OK"), Qt::LeftButton);
    EXPECT_FALSE(j.isVisible());
    const ProfileFile ini(ArquivoConfig());
    EXPECT_TRUE(ini.readBool(QStringLiteral("Estatisticas"), QStringLiteral("UltimosConcursos"), false));
    EXPECT_EQ(
        ini.readInteger(QStringLiteral("Estatisticas"), QStringLiteral("QuantidadeUltimosConcursos"), 0), 7);
    EXPECT_FALSE(ini.readBool(QStringLiteral("Estatisticas"), QStringLiteral("TodosConcursos"), true));
    // The other section's value is kept through the window's save.
    EXPECT_EQ(ini.readString(QStringLiteral("Configuracao"), QStringLiteral("Valor Aposta")),
              QStringLiteral("1,00"));
}

TEST_F(EstatisticasJanela, SemConfiguracoesUsaOsPadroes) {
    Abre();
    EXPECT_TRUE(Controle<QRadioButton>("RadioTodosConcursos")->isChecked());
    EXPECT_EQ(Controle<QSpinBox>("QuantidadeUltimosConcursos")->value(), 1);
}

// Two windows open at once show one file: a change in one reaches the other, and neither writes back
// an older copy of the file.
TEST_F(EstatisticasJanela, DuasJanelasAbertas) {
    TEstatisticas primeira(&resultados, nullptr, ArquivoConfig());
    // Both windows are given the same Resultados object.
    TEstatisticas segunda(&resultados, nullptr, ArquivoConfig());
    InputBox::setNextAnswer(QStringLiteral("11"));
    RespondeVolante(QStringLiteral("22222222222222"));
    primeira.IncluirResultado1Click();
    EXPECT_EQ(segunda.Lista()->count(), 11);
    // The second window sees the draw added through the first; draws 4 and 11 are the only all-X
    // results, so ColX_14 counts 2 of 11.
    EXPECT_EQ(segunda.findChild<QLabel*>(QStringLiteral("ColX_14"))->text(), QStringLiteral("18,20"));

    // Row 10 is the oldest draw, draw 1.
    segunda.Lista()->setCurrentRow(10);
    MessageBox::setNextAnswer(MessageBox::Sim);
    segunda.ExcluirResultado1Click();
    EXPECT_EQ(primeira.Lista()->count(), 10);
    const QByteArray bytes = LeResultados();
    // The file still starts with draw 11, so the second window wrote from the current data and not
    // from the ten draws it opened with.
    EXPECT_TRUE(bytes.startsWith("011;x;x;x;x;x;x;x;x;x;x;x;x;x;x\r\n"));
    EXPECT_FALSE(bytes.contains("001;"));
}

TEST_F(EstatisticasJanela, AtualizarLeDeNovoOArquivo) {
    int chamadas = 0;
    // The hook only counts its calls and overwrites the file with a single all-X draw 20.
    TEstatisticas::DefineAtualizacao([&](QWidget*) {
        ++chamadas;
        EscreveResultados({Linha(20, "xxxxxxxxxxxxxx")});
    });
    TEstatisticas& j = Abre();
    j.PopupMenu3Popup();
    // Enabled now that a hook is set.
    EXPECT_TRUE(Controle<QAction>("AtualizarViaInternet1")->isEnabled());
    j.AtualizarViaInternet1Click();
    EXPECT_EQ(chamadas, 1);
    // The window reloads the file after the hook returns: one draw, all X.
    EXPECT_EQ(j.Lista()->count(), 1);
    EXPECT_EQ(Texto("ColX_14"), QStringLiteral("100,00"));
}
