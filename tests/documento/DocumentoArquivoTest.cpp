/*
 * Tests how Documento opens, saves and resets a game file together with its card file. The window
 * is replaced by InterlocutorDeTeste, which hands out queued file names and answers and records
 * the errors, warnings and questions it receives. Each test builds a Cenario in a temporary
 * folder, queues the replies a command will ask for, runs the command, and checks the files on
 * disk, the modified flag, the stored paths and the names signalled through arquivoJogoAlterado.
 * Each Cenario ends by checking the recorder's respondeuTudo().
 */
#include "InterlocutorDeTeste.h"

#include "../game/ArquivoJogoAuxiliar.h"
#include "cards/ArquivoCartoes.h"
#include "core/ProfileFile.h"
#include "documento/Documento.h"
#include "game/ArquivoJogo.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QString PerguntaSalvar = QStringLiteral("As modificações não foram salvas. Deseja salvar agora?");

// Both texts are dereferenced unchecked, so they must parse as cards.
const std::vector<Cartao> DoisCartoes{*Cartao::fromString(QStringLiteral("44444444444444")),
                                      *Cartao::fromString(QStringLiteral("77124444444421"))};

// A document driven by a recorder, with the names its game file took in turn ("" for a new game).
struct Cenario {
    QTemporaryDir pasta;
    Documento documento;
    // Members are built in declaration order, so documento exists before this reference binds to
    // its game.
    Jogo& jogo = documento.jogo();
    InterlocutorDeTeste janela;
    // Each arquivoJogoAlterado argument is appended here. An empty entry marks a reset, which is
    // what limpezas counts.
    QStringList titulos;

    Cenario() {
        // The recorder is attached before any command runs, so every dialog goes to it.
        documento.DefineInterlocutor(&janela);
        QObject::connect(&documento, &Documento::arquivoJogoAlterado,
                         [this](const QString& arquivo) { titulos << arquivo; });
    }
    ~Cenario() { EXPECT_TRUE(janela.respondeuTudo()); }
    QString caminho(const char* nome) const { return pasta.filePath(QLatin1String(nome)); }
    bool modificado() const { return documento.modificado(); }
    // How many times the game was reset.
    qsizetype limpezas() const { return titulos.count(QString()); }
    QByteArray conteudo(const char* nome) const {
        QFile f(caminho(nome));
        // A file that cannot be opened yields "<ausente>" instead of empty bytes, so it never
        // equals an expected content by accident.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
};

// The card-file form of DoisCartoes: one card per line, CRLF endings, in list order.
const QByteArray BytesDoisCartoes("44444444444444\r\n77124444444421\r\n");

using Resposta = Interlocutor::Resposta;

} // namespace

// "Salvar como" writes the .jgo and a .vol with the same base name, clears the modified flag and
// makes the chosen folder the games folder. The second half deletes both files, and SalvaJogo
// writes them again under the stored name without taking a queued file name.
TEST(DocumentoArquivo, SalvarComoDepoisSalvar) {
    Cenario c;
    PreencheJogoRico(c.jogo);
    c.documento.SubstituiVolantes(DoisCartoes);
    EXPECT_TRUE(c.modificado());
    EXPECT_TRUE(c.documento.arquivoJogo().isEmpty());
    const QString arquivo = c.caminho("Rodada.jgo");
    c.janela.arquivosSalvar << arquivo;
    c.documento.SalvaJogoComo();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(c.modificado());
    EXPECT_FALSE(c.documento.arquivoJogo().isEmpty());
    EXPECT_EQ(c.documento.arquivoJogo(), arquivo);
    EXPECT_EQ(c.documento.pastaJogos(), c.pasta.path());
    EXPECT_EQ(c.titulos, QStringList{arquivo});
    // The cards go beside the game, and that card file becomes the list's.
    EXPECT_EQ(c.conteudo("Rodada.vol"), BytesDoisCartoes);
    EXPECT_EQ(c.documento.arquivoVolantes(), c.caminho("Rodada.vol"));

    // "Salvar" writes to the same file without asking.
    QFile::remove(arquivo);
    QFile::remove(c.caminho("Rodada.vol"));
    c.documento.DefineModificado(true);
    c.documento.SalvaJogo();
    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_FALSE(c.modificado());
    EXPECT_EQ(c.conteudo("Rodada.vol"), BytesDoisCartoes);
}

// An empty name stands for a cancelled dialog: the flag and the empty name stay, and the folder
// remains empty.
TEST(DocumentoArquivo, SalvarComoCanceladoNaoEscreveNada) {
    Cenario c;
    c.documento.DefineModificado(true);
    c.janela.arquivosSalvar << QString();
    c.documento.SalvaJogoComo();
    EXPECT_TRUE(c.modificado());
    EXPECT_TRUE(c.documento.arquivoJogo().isEmpty());
    EXPECT_TRUE(QDir(c.pasta.path()).isEmpty());
}

TEST(DocumentoArquivo, FalhaAoGravarMantemNomeEModificado) {
    Cenario c;
    const QString bom = c.caminho("bom.jgo");
    c.janela.arquivosSalvar << bom;
    c.documento.SalvaJogoComo();
    ASSERT_EQ(c.documento.arquivoJogo(), bom);

    const QString ocupado = c.caminho("ocupado.jgo");
    // A folder at the target path makes the write fail. The error names the path with native
    // separators, the earlier name "bom.jgo" is kept, and no "ocupado.vol" appears.
    ASSERT_TRUE(QDir().mkpath(ocupado));
    c.documento.DefineModificado(true);
    c.janela.arquivosSalvar << ocupado;
    c.documento.SalvaJogoComo();
    EXPECT_EQ(c.janela.erros, QStringList{QStringLiteral("Erro ao tentar sobrescrever o Arquivo.\nArquivo "
                                                         "\"%1\": é uma pasta, não um arquivo.")
                                              .arg(QDir::toNativeSeparators(ocupado))});
    EXPECT_TRUE(c.modificado());
    EXPECT_EQ(c.documento.arquivoJogo(), bom);
    EXPECT_FALSE(QFile::exists(c.caminho("ocupado.vol")));
}

// The order of the cases matters, since each one starts from the state the one before left. A
// document that is not modified resets without a question. Cancelar changes nothing. Sim followed
// by a cancelled save keeps everything. Sim with a name saves first and then resets names, cards,
// counters and picks. Nao resets without saving.
TEST(DocumentoArquivo, NovoPerguntaAntesDePerderAlteracoes) {
    Cenario c;
    PreencheJogoRico(c.jogo);
    const QStringList rico = RetratoJogo(c.jogo);

    // Not modified: no question.
    c.documento.DefineModificado(false);
    c.documento.Novo();
    EXPECT_TRUE(c.janela.perguntas.isEmpty());
    // The reset emitted one empty name.
    EXPECT_EQ(c.limpezas(), 1);
    EXPECT_EQ(c.titulos.last(), QString());

    PreencheJogoRico(c.jogo);
    c.documento.SubstituiVolantes(DoisCartoes);
    c.documento.DefineModificado(true);
    // Cancel: nothing changes.
    c.janela.respostas << Resposta::Cancelar;
    c.documento.Novo();
    EXPECT_TRUE(c.modificado());
    EXPECT_EQ(c.limpezas(), 1);
    // Yes, but the save dialog is cancelled: the changes are kept.
    c.janela.respostas << Resposta::Sim;
    c.janela.arquivosSalvar << QString();
    c.documento.Novo();
    EXPECT_TRUE(c.modificado());
    EXPECT_EQ(c.limpezas(), 1);
    // Joined portraits give one readable diff when they differ.
    EXPECT_EQ(RetratoJogo(c.jogo).join(u'\n'), rico.join(u'\n'));
    EXPECT_EQ(c.documento.cartoes().cartoes(), DoisCartoes);
    // Yes and saved: the game is saved, then reset.
    c.janela.respostas << Resposta::Sim;
    c.janela.arquivosSalvar << c.caminho("antes.jgo");
    c.documento.Novo();
    EXPECT_TRUE(QFile::exists(c.caminho("antes.jgo")));
    EXPECT_FALSE(c.modificado());
    EXPECT_EQ(c.limpezas(), 2);
    EXPECT_TRUE(c.documento.arquivoJogo().isEmpty());
    EXPECT_TRUE(c.documento.arquivoVolantes().isEmpty());
    EXPECT_TRUE(c.documento.cartoes().vazia());
    EXPECT_EQ(c.documento.contadores(), Contadores{});
    EXPECT_EQ(c.jogo.grade().jogosComPalpite(), 0);
    // No: reset without saving.
    c.jogo.grade().MarcarTodos();
    c.documento.DefineModificado(true);
    c.janela.respostas << Resposta::Nao;
    c.documento.Novo();
    EXPECT_EQ(c.jogo.grade().jogosComPalpite(), 0);
    EXPECT_FALSE(c.modificado());
}

// Opening first answers the save question (Nao here) and resets once, then signals the file's
// name. It loads the sibling .vol, takes the counters from the game file, and sets
// QuantidadeVolantes from the opened cards.
TEST(DocumentoArquivo, AbrirCarregaOJogoEOsVolantes) {
    Cenario c;
    Jogo origem;
    PreencheJogoRico(origem);
    const QString arquivo = c.caminho("Salvo.jgo");
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, arquivo));
    ASSERT_TRUE(ArquivoCartoes::Grava(c.caminho("Salvo.vol"), DoisCartoes));

    c.jogo.grade().MarcarTodos();
    c.documento.DefineModificado(true);
    c.janela.respostas << Resposta::Nao;
    c.janela.arquivosAbrir << arquivo;
    c.documento.AbreJogo();
    EXPECT_EQ(RetratoJogo(c.jogo).join(u'\n'), RetratoJogo(origem).join(u'\n'));
    EXPECT_FALSE(c.modificado());
    EXPECT_EQ(c.limpezas(), 1);
    EXPECT_EQ(c.documento.cartoes().cartoes(), DoisCartoes);
    EXPECT_EQ(c.documento.arquivoVolantes(), c.caminho("Salvo.vol"));
    // The eleven counters are the file's; the card list's three count the cards it opened.
    EXPECT_EQ(c.documento.contadores().ApostasAntes.texto(), QStringLiteral("v0 R$ 1,50"));
    EXPECT_EQ(c.documento.contadores().QuantidadeVolantes.texto(), QStringLiteral("2"));
    EXPECT_EQ(c.titulos.last(), arquivo);
    EXPECT_EQ(c.documento.arquivoJogo(), arquivo);
    EXPECT_FALSE(c.documento.arquivoJogo().isEmpty());
    EXPECT_EQ(c.documento.pastaJogos(), c.pasta.path());

    // Cancelled dialog, and a file that cannot be read: the game stays.
    const QStringList antes = RetratoJogo(c.jogo);
    // Two calls: the empty name cancels, and the missing file reports exactly one error naming it.
    // Neither resets the game or replaces the stored name.
    c.janela.arquivosAbrir << QString() << c.caminho("sumiu.jgo");
    c.documento.AbreJogo();
    c.documento.AbreJogo();
    EXPECT_EQ(RetratoJogo(c.jogo), antes);
    EXPECT_EQ(c.janela.erros.size(), 1);
    EXPECT_TRUE(c.janela.erros.first().contains(QDir::toNativeSeparators(c.caminho("sumiu.jgo"))));
    EXPECT_EQ(c.limpezas(), 1);
    EXPECT_EQ(c.documento.arquivoJogo(), arquivo);
}

// The overload that takes a path reports success as a bool. A missing file gives false and an
// error, and a good file clears the modified flag.
TEST(DocumentoArquivo, CarregaJogoNaPartida) {
    Cenario c;
    EXPECT_FALSE(c.documento.AbreJogo(c.caminho("nenhum.jgo")));
    EXPECT_EQ(c.janela.erros.size(), 1);
    EXPECT_TRUE(c.documento.arquivoJogo().isEmpty());
    Jogo origem;
    PreencheJogoRico(origem);
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, c.caminho("inicial.jgo")));
    c.documento.DefineModificado(true);
    EXPECT_TRUE(c.documento.AbreJogo(c.caminho("inicial.jgo")));
    EXPECT_FALSE(c.modificado());
    EXPECT_FALSE(c.documento.arquivoJogo().isEmpty());
    EXPECT_EQ(c.jogo.times().Nome(1, 1), "São Paulo");
}

// The groups of a game file are read like those of a groups file: a count the sections do not bear out
// loads what is there and warns, naming the game file, on "Abrir..." and at start alike.
TEST(DocumentoArquivo, GruposQueNaoConferemAvisam) {
    Cenario c;
    Jogo origem;
    PreencheJogoRico(origem);
    const QString arquivo = c.caminho("grupos.jgo");
    ASSERT_TRUE(ArquivoJogo::GravaJogo(origem, arquivo));
    ASSERT_TRUE(c.documento.AbreJogo(arquivo));
    EXPECT_TRUE(c.janela.avisos.isEmpty());
    // Taken from a clean load, so the corrupted count can be compared against it.
    const size_t grupos = c.jogo.grupos().grupos().size();
    ASSERT_GT(grupos, 0u);

    ProfileFile p(arquivo);
    // The stored count is overwritten with a number the file's sections do not contain. The path
    // overload and "Abrir..." then each still load the real groups and add one warning, two in
    // all, with no errors.
    p.writeString(QStringLiteral("Grupos"), QStringLiteral("Quantidade"), QStringLiteral("2000000000"));
    ASSERT_TRUE(p.save());
    ASSERT_TRUE(c.documento.AbreJogo(arquivo));
    EXPECT_EQ(c.jogo.grupos().grupos().size(), grupos);
    c.janela.arquivosAbrir << arquivo;
    c.documento.AbreJogo();
    EXPECT_EQ(c.jogo.grupos().grupos().size(), grupos);
    ASSERT_EQ(c.janela.avisos.size(), 2);
    EXPECT_TRUE(c.janela.avisos[0].contains(QDir::toNativeSeparators(arquivo)))
        << c.janela.avisos[0].toStdString();
    EXPECT_TRUE(c.janela.erros.isEmpty());
}
