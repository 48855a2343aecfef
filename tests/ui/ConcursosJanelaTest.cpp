/*
 * Tests the Concursos window, TConcursos, which lists the sections of a register file by number
 * and creates, edits and deletes them. Each test works on a register in its own temporary folder,
 * set as the default before any window is built and seeded with three sections. InputBox,
 * ExecucaoModal and MessageBox answer from queues filled before each action, and the Jogos dialog
 * is answered by a callback that fills in names. Teardown checks that every queued answer was used
 * and clears the update hook.
 */
#include "draws/Concursos.h"
#include "ui/ExecucaoModal.h"
#include "ui/InputBox.h"
#include "ui/MessageBox.h"
#include "ui/TConcursos.h"
#include "ui/TJogos.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ConcursosJanela : public ::testing::Test {
protected:
    void SetUp() override {
        Concursos::DefineArquivoPadrao(pasta.filePath(QStringLiteral("Concursos.dat")));
        LimpaFilas();
        // Written in the order 00099, 00613, 00612, so a sorted list differs from the write order.
        for (const char* secao : {"00099", "00613", "00612"})
            registro.GravaTimes(QString::fromLatin1(secao), QStringLiteral("Casa %1;Fora %1").arg(secao));
    }
    void TearDown() override {
        EXPECT_EQ(InputBox::pendingAnswers(), 0);
        EXPECT_EQ(ExecucaoModal::pendingAnswers(), 0);
        EXPECT_EQ(MessageBox::pendingAnswers(), 0);
        LimpaFilas();
        Concursos::DefineArquivoPadrao({});
        // Without a hook the update commands stay disabled, which is the state the next test
        // expects.
        TConcursos::DefineAtualizacao({});
    }
    static void LimpaFilas() {
        InputBox::clearNextAnswers();
        ExecucaoModal::clearNextAnswers();
        MessageBox::clearNextAnswers();
        MessageBox::clearHistory();
    }
    static void Clica(TConcursos& janela, const char* botao) {
        auto* b = janela.findChild<QPushButton*>(QString::fromLatin1(botao));
        ASSERT_NE(b, nullptr) << botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void Seleciona(TConcursos& janela, const QString& secao) {
        // Exactly one item must match, so a duplicated section in the list also fails here.
        const auto itens = janela.Lista()->findItems(secao, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        janela.Lista()->setCurrentItem(itens.first());
    }
    // Answers the next "Jogos" window: puts names in the first edits and closes it with OK.
    static void RespondeJogos(const QStringList& nomes, int resultado = QDialog::Accepted) {
        // The callback copies nomes and resultado because it runs after this function has
        // returned.
        ExecucaoModal::setNextAnswer([nomes, resultado](QDialog& d) {
            auto* jogos = qobject_cast<TJogos*>(&d);
            EXPECT_NE(jogos, nullptr);
            if (jogos) jogos->DefineNomes(nomes);
            return resultado;
        });
    }

    // pasta is declared before registro, so the folder exists when registro is built with a path
    // inside it. Swapping the two members would build registro from a folder not yet created.
    QTemporaryDir pasta;
    Concursos registro{pasta.filePath(QStringLiteral("Concursos.dat"))};
};

} // namespace

TEST_F(ConcursosJanela, ListaMaisNovoPrimeiro) {
    TConcursos janela;
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Concursos"));
    // Newest first: the sections come back sorted from 00613 down to 00099, not in their write
    // order.
    EXPECT_EQ(janela.Itens(),
              (QStringList{QStringLiteral("00613"), QStringLiteral("00612"), QStringLiteral("00099")}));
    auto* fechar = janela.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(fechar, nullptr);
    EXPECT_EQ(fechar->text(), QStringLiteral("&Fechar"));
}

TEST_F(ConcursosJanela, NovoGravaComCincoDigitos) {
    TConcursos janela;
    janela.show();
    InputBox::setNextAnswer(QStringLiteral("7"));
    RespondeJogos({QStringLiteral("São Paulo"), QStringLiteral("Grêmio")});
    Clica(janela, "BNovo");
    // Both entries saved here hold 28 fields. Two names and 26 more separators make 28, and one
    // name with 27 separators also makes 28.
    const QString esperado = QStringLiteral("São Paulo;Grêmio") + QString(26, QLatin1Char(';'));
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00007")), esperado);
    // 00007 is the smallest number, so it goes last, and it becomes the selected item.
    EXPECT_EQ(janela.Itens().last(), QStringLiteral("00007"));
    EXPECT_EQ(janela.Lista()->currentItem()->text(), QStringLiteral("00007"));

    // The same number again overwrites the names and keeps one item.
    InputBox::setNextAnswer(QStringLiteral("0007"));
    RespondeJogos({QStringLiteral("Avaí")});
    Clica(janela, "BNovo");
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00007")),
              QStringLiteral("Avaí") + QString(27, QLatin1Char(';')));
    EXPECT_EQ(janela.Itens().count(QStringLiteral("00007")), 1);
    EXPECT_EQ(janela.Itens().size(), 4);
}

TEST_F(ConcursosJanela, NovoQueNaoGravaNada) {
    // The bytes before any attempt; an unreadable file counts as empty.
    const QByteArray antes = [this] {
        QFile f(registro.Arquivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    TConcursos janela;
    // Cancel, 0, -4 and a rejected Jogos dialog must each end without writing and without any
    // message.
    InputBox::setNextCancel();
    janela.BNovoClick();
    for (const char* numero : {"0", "-4"}) {
        InputBox::setNextAnswer(QString::fromLatin1(numero));
        janela.BNovoClick();
    }
    InputBox::setNextAnswer(QStringLiteral("8"));
    RespondeJogos({QStringLiteral("X")}, QDialog::Rejected);
    janela.BNovoClick();
    EXPECT_TRUE(MessageBox::history().isEmpty());

    // Not a number: an error box in Portuguese instead of a crash or a stray section.
    InputBox::setNextAnswer(QStringLiteral("abc"));
    MessageBox::setNextAnswer(MessageBox::OK);
    janela.BNovoClick();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().startsWith(QStringLiteral("Erro|")))
        << MessageBox::history().first().toStdString();

    QFile f(registro.Arquivo());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes must be identical, and the list must still hold only the three seeded sections.
    EXPECT_EQ(f.readAll(), antes);
    EXPECT_EQ(janela.Itens().size(), 3);
}

TEST_F(ConcursosJanela, EditarLeEGravaOsNomes) {
    registro.GravaTimes(QStringLiteral("00612"), QStringLiteral("A;B;C"));
    TConcursos janela;
    janela.show();

    // Without a selection nothing opens.
    ExecucaoModal::setNextAnswer([](QDialog&) { return int(QDialog::Accepted); });
    janela.BEditarClick();
    EXPECT_EQ(ExecucaoModal::pendingAnswers(), 1);
    ExecucaoModal::clearNextAnswers();

    Seleciona(janela, QStringLiteral("00612"));
    // Names are read in pairs per game: A and B belong to game 1 and C is game 2's first. That
    // makes Nome(14, 2) the 28th and last field.
    ExecucaoModal::setNextAnswer([](QDialog& d) {
        auto& jogos = static_cast<TJogos&>(d);
        EXPECT_EQ(jogos.windowTitle(), QStringLiteral("Concurso 00612"));
        EXPECT_EQ(jogos.Nome(1, 1), QStringLiteral("A"));
        EXPECT_EQ(jogos.Nome(2, 1), QStringLiteral("C"));
        EXPECT_EQ(jogos.Nome(14, 2), QString());
        jogos.DefineNome(14, 2, QStringLiteral("Z"));
        return int(QDialog::Accepted);
    });
    Clica(janela, "BEditar");
    // Z in the last field gives A;B;C, then 25 more separators, then Z: 28 fields in all.
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00612")),
              QStringLiteral("A;B;C") + QString(25, QLatin1Char(';')) + 'Z');

    RespondeJogos({QStringLiteral("Nada")}, QDialog::Rejected);
    janela.BEditarClick();
    // A rejected dialog leaves the stored names as they were.
    EXPECT_TRUE(registro.LeTimes(QStringLiteral("00612")).endsWith(QLatin1Char('Z')));
}

TEST_F(ConcursosJanela, ApagarPerguntaAntes) {
    TConcursos janela;
    janela.show();
    Seleciona(janela, QStringLiteral("00612"));
    MessageBox::setNextAnswer(MessageBox::Nao);
    Clica(janela, "BApagar");
    EXPECT_TRUE(registro.Existe(QStringLiteral("00612")));
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_EQ(MessageBox::history().first(),
              QStringLiteral("Confirmação|Você tem certeza de que deseja excluir este concurso?"));

    MessageBox::setNextAnswer(MessageBox::Sim);
    Clica(janela, "BApagar");
    EXPECT_FALSE(registro.Existe(QStringLiteral("00612")));
    EXPECT_EQ(janela.Itens(), (QStringList{QStringLiteral("00613"), QStringLiteral("00099")}));
    // Only the chosen section goes; the others keep their names.
    EXPECT_EQ(registro.LeTimes(QStringLiteral("00613")), QStringLiteral("Casa 00613;Fora 00613"));
}

TEST_F(ConcursosJanela, ApagarOUnicoDeixaRegistroVazio) {
    // Leaves 00099 as the only section, so deleting it empties the register.
    for (const QString& secao : registro.Secoes())
        if (secao != QStringLiteral("00099")) registro.Apaga(secao);
    TConcursos janela;
    Seleciona(janela, QStringLiteral("00099"));
    MessageBox::setNextAnswer(MessageBox::Sim);
    janela.BApagarClick();
    EXPECT_TRUE(registro.Secoes().isEmpty());
    EXPECT_EQ(janela.Lista()->count(), 0);
}

TEST_F(ConcursosJanela, MenuHabilitaConformeSelecao) {
    TConcursos janela;
    auto* editar = janela.findChild<QAction*>(QStringLiteral("Editar1"));
    auto* apagar = janela.findChild<QAction*>(QStringLiteral("Apagar1"));
    auto* novo = janela.findChild<QAction*>(QStringLiteral("Novo1"));
    ASSERT_TRUE(editar && apagar && novo);
    // The menu's enablement is worked out when it pops up, so it is triggered before each check.
    // With no selection, Editar and Apagar are off and Novo is on.
    janela.PopupMenu1Popup();
    EXPECT_FALSE(editar->isEnabled());
    EXPECT_FALSE(apagar->isEnabled());
    EXPECT_TRUE(novo->isEnabled());
    Seleciona(janela, QStringLiteral("00613"));
    janela.PopupMenu1Popup();
    EXPECT_TRUE(editar->isEnabled());
    EXPECT_TRUE(apagar->isEnabled());
}

TEST_F(ConcursosJanela, AtualizarSoComODownload) {
    {
        TConcursos janela;
        EXPECT_FALSE(janela.findChild<QPushButton*>(QStringLiteral("BAtualizar"))->isEnabled());
        EXPECT_FALSE(janela.findChild<QAction*>(QStringLiteral("AtualizarViaInternet1"))->isEnabled());
    }
    int chamadas = 0;
    // The hook counts its calls and writes a new section 00700 into the register.
    TConcursos::DefineAtualizacao([&](QWidget*) {
        ++chamadas;
        registro.GravaTimes(QStringLiteral("00700"), QStringLiteral("N;O"));
    });
    TConcursos janela;
    janela.show();
    Clica(janela, "BAtualizar");
    EXPECT_EQ(chamadas, 1);
    // The list is read again after the hook, and 00700, the highest number, comes first.
    EXPECT_EQ(janela.Itens().first(), QStringLiteral("00700"));
}

TEST_F(ConcursosJanela, FalhaAoGravarEhAvisada) {
    // The register path points into a folder that does not exist, so the save fails and the list
    // has no items to show.
    TConcursos janela(nullptr, pasta.filePath(QStringLiteral("sem-pasta/Concursos.dat")));
    InputBox::setNextAnswer(QStringLiteral("5"));
    RespondeJogos({QStringLiteral("A")});
    MessageBox::setNextAnswer(MessageBox::OK);
    janela.BNovoClick();
    ASSERT_EQ(MessageBox::history().size(), 1);
    EXPECT_TRUE(MessageBox::history().first().startsWith(QStringLiteral("Erro|Não foi possível gravar")));
    EXPECT_EQ(janela.Lista()->count(), 0);
}
