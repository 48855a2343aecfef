#include "../testmain/DiscoPequeno.h"
#include "cards/ArquivoCartoes.h"
#include "core/Configuracoes.h"
#include "core/SaveFile.h"
#include "draws/Concursos.h"
#include "draws/Resultados.h"
#include "game/ArquivoJogo.h"
#include "game/Jogo.h"
#include "keys/ArquivoDeChaves.h"
#include "output/Relatorio.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include <functional>

#include <unistd.h>

// Every writer of the program below the window, each on the saves that must fail cleanly: a full disk,
// a folder that takes no new file (where the file is rewritten in place), and a folder in the file's
// place. Each failure leaves the old file whole, no temporary beside it, and one message that names
// the file and says why.

namespace {

enum class Forma {
    Inteira,      // "Não foi possível gravar o arquivo "x": motivo. ..."
    Detalhe,      // "Arquivo "x": motivo. ...", after a sentence of the caller's own
    Sobrescrever, // "Erro ao tentar sobrescrever o Arquivo." and the detail on the next line
};

QString Esperada(Forma forma, const QString& alvo, const QString& motivo, const QString& anterior) {
    const QString nome = QDir::toNativeSeparators(alvo);
    QString m;
    switch (forma) {
    case Forma::Inteira:
        m = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.").arg(nome, motivo);
        break;
    case Forma::Detalhe:
        m = QStringLiteral("Arquivo \"%1\": %2.").arg(nome, motivo);
        break;
    case Forma::Sobrescrever:
        m = QStringLiteral("Erro ao tentar sobrescrever o Arquivo.\nArquivo \"%1\": %2.").arg(nome, motivo);
        break;
    }
    return anterior.isEmpty() ? m : m + u' ' + anterior;
}

class PaginaVazia : public Relatorio {
public:
    QPageLayout Pagina() const override {
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    }
    int Paginas() const override { return 1; }
    void PintaPagina(QPainter&, int) const override {}
};

struct Gravador {
    const char* nome;
    Forma forma;
    std::function<bool(const QString& alvo, QString* erro)> grava;
    bool leAntes = false; // keeps what the file holds, so it reads the file first
};

std::vector<Gravador> Gravadores() {
    const std::vector<Cartao> cartoes = {*Cartao::fromString(u"44444444444444"),
                                         *Cartao::fromString(u"12471247124712")};
    return {
        {"configurações", Forma::Detalhe,
         [](const QString& alvo, QString* erro) { return Configuracoes().Grava(alvo, erro); }, true},
        {"jogo", Forma::Sobrescrever,
         [](const QString& alvo, QString* erro) { return ArquivoJogo::GravaJogo(Jogo(), alvo, erro); }},
        {"grupos", Forma::Sobrescrever,
         [](const QString& alvo, QString* erro) { return SalvaGrupos(alvo, {Grupo()}, erro); }},
        {"chaves", Forma::Sobrescrever,
         [](const QString& alvo, QString* erro) { return SalvaChaves(alvo, Grupo(), erro); }},
        {"concursos", Forma::Inteira,
         [](const QString& alvo, QString* erro) {
             Concursos registro(alvo);
             const bool ok = registro.GravaTimes(QStringLiteral("00007"), QStringLiteral("Avaí;Bahia"));
             *erro = registro.Erro();
             return ok;
         },
         true},
        {"resultados", Forma::Inteira,
         [](const QString& alvo, QString* erro) {
             Resultados resultados(alvo);
             const bool ok = resultados.Inclui(7, *Cartao::fromString(u"42142142142142"));
             *erro = resultados.Erro();
             return ok;
         }},
        {"volantes", Forma::Inteira,
         [cartoes](const QString& alvo, QString* erro) {
             return ArquivoCartoes::Grava(alvo, cartoes, erro);
         }},
        {"texto 1X2", Forma::Inteira,
         [cartoes](const QString& alvo, QString* erro) {
             return ArquivoCartoes::GravaTexto1X2(alvo, cartoes, erro);
         }},
        {"impressão em PDF", Forma::Inteira,
         [](const QString& alvo, QString* erro) { return PaginaVazia().GravaPdf(alvo, erro); }},
    };
}

QByteArray Conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void Escreve(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Shorter than anything a writer saves, so a save in place has to grow the file.
const QByteArray Velho = "v\r\n";
const QString DiscoCheio = QStringLiteral("não há espaço livre no disco");
const QString NaoAlterado = QStringLiteral("O arquivo anterior não foi alterado.");
const QString Restaurado = QStringLiteral("O conteúdo anterior do arquivo foi restaurado.");

struct Cenario {
    const char* nome;
    SaveFile::Simulacao simulacao;
    bool grava;
    QString anterior;
};

const Cenario Cenarios[] = {
    {"disco cheio", {.espacoLivre = 0}, false, NaoAlterado},
    {"pasta sem arquivos novos", {.pastaRecusaArquivos = true}, true, {}},
    {"pasta sem arquivos novos, disco cheio",
     {.espacoLivre = 0, .pastaRecusaArquivos = true},
     false,
     Restaurado},
    {"renomeação recusada, disco cheio", {.espacoLivre = 10, .renomeacaoFalha = true}, false, NaoAlterado},
};

class GravacaoFalhas : public ::testing::Test {
protected:
    void TearDown() override { SaveFile::Simula({}); }

    // The folder holds "alvo.dat" with the old contents (and the filler of a full disk).
    static void Confere(const Gravador& g, const Cenario& c, const QString& pasta) {
        const QString alvo = QDir(pasta).filePath(QStringLiteral("alvo.dat"));
        SaveFile::Simula(c.simulacao);
        QString erro;
        const bool gravou = g.grava(alvo, &erro);
        SaveFile::Simula({});
        EXPECT_EQ(gravou, c.grava) << g.nome << ", " << c.nome;
        if (c.grava) {
            EXPECT_NE(Conteudo(alvo), Velho) << g.nome << ", " << c.nome;
        } else {
            EXPECT_EQ(erro, Esperada(g.forma, alvo, DiscoCheio, c.anterior)) << g.nome << ", " << c.nome;
            EXPECT_EQ(Conteudo(alvo), Velho) << g.nome << ", " << c.nome;
        }
        EXPECT_EQ(
            QDir(pasta).entryList(QDir::Files | QDir::Hidden),
            QDir(pasta).entryList({QStringLiteral("alvo.dat"), QStringLiteral("enchimento")}, QDir::Files))
            << g.nome << ", " << c.nome;
    }
};

} // namespace

TEST_F(GravacaoFalhas, EveryWriterOnAFullDiskAndAFolderThatTakesNoNewFile) {
    for (const Gravador& g : Gravadores())
        for (const Cenario& c : Cenarios) {
            QTemporaryDir pasta;
            Escreve(pasta.filePath(QStringLiteral("alvo.dat")), Velho);
            Confere(g, c, pasta.path());
        }
}

// A real small file system, filled up, where the test may mount one.
TEST_F(GravacaoFalhas, EveryWriterOnARealFullDisk) {
    DiscoPequeno disco;
    if (!disco.ok()) GTEST_SKIP() << "mounting a small file system needs the administrator's rights";
    for (const Gravador& g : Gravadores()) {
        Escreve(disco.filePath(QStringLiteral("alvo.dat")), Velho);
        disco.enche();
        Confere(g, {"disco real cheio", {}, false, NaoAlterado}, disco.pasta());
        disco.esvazia();
    }
}

TEST_F(GravacaoFalhas, EveryWriterOnAFolderInTheFilesPlace) {
    for (const Gravador& g : Gravadores()) {
        QTemporaryDir pasta;
        const QString alvo = pasta.filePath(QStringLiteral("alvo.dat"));
        ASSERT_TRUE(QDir().mkpath(alvo));
        Escreve(alvo + QStringLiteral("/dentro"), "dentro");
        QString erro;
        EXPECT_FALSE(g.grava(alvo, &erro)) << g.nome;
        QString esperada = Esperada(g.forma, alvo, QStringLiteral("é uma pasta, não um arquivo"), {});
        // A writer that keeps the file's contents fails already at reading it.
        if (g.leAntes) esperada.replace(QStringLiteral("gravar"), QStringLiteral("ler"));
        EXPECT_EQ(erro, esperada) << g.nome;
        EXPECT_EQ(Conteudo(alvo + QStringLiteral("/dentro")), "dentro") << g.nome;
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("alvo.dat")})
            << g.nome;
    }
}

// A real folder without write permission; permissions do not bind root, where the simulated folder
// above stands in for it.
TEST_F(GravacaoFalhas, EveryWriterInARealReadOnlyFolder) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    for (const Gravador& g : Gravadores()) {
        QTemporaryDir base;
        const QString pasta = base.filePath(QStringLiteral("ro"));
        ASSERT_TRUE(QDir().mkpath(pasta));
        const QString alvo = QDir(pasta).filePath(QStringLiteral("alvo.dat"));
        Escreve(alvo, Velho);
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::ExeOwner);
        QString erro;
        EXPECT_TRUE(g.grava(alvo, &erro)) << g.nome << erro.toStdString();
        EXPECT_NE(Conteudo(alvo), Velho) << g.nome;
        Escreve(alvo, Velho);
        SaveFile::Simula({.espacoLivre = 0});
        EXPECT_FALSE(g.grava(alvo, &erro)) << g.nome;
        SaveFile::Simula({});
        EXPECT_EQ(erro, Esperada(g.forma, alvo, DiscoCheio, Restaurado)) << g.nome;
        EXPECT_EQ(Conteudo(alvo), Velho) << g.nome;
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}
