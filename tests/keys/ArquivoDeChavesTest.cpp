/*
 * Checks how key groups are written to and read from a ProfileFile, both in memory and on disk.
 * SalvaGrupos writes a "Grupos" count section, then one "Grupo NNN" section per group, each
 * followed by its "Grupo NNN Chave NNN" key sections. SalvaChaves writes the keys of a single
 * group as "Chaves" and "Chave NNN". AbreGrupos and AbreChaves read these sections back into a
 * GruposDeChaves and append to what it already holds. The tests cover round trips, defaults for
 * missing or non-numeric entries, counts that disagree with the sections present and how that is
 * reported through the optional warning string, and the error text when a file cannot be written.
 */
#include "keys/ArquivoDeChaves.h"
#include "Auxiliar.h"
#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds a profile directly from raw bracketed-section text, so a test can hand the readers exact
// bytes, malformed values included.
ProfileFile PerfilDe(const char* texto) {
    ProfileFile p;
    p.fromBytes(QByteArray(texto));
    return p;
}

// Two groups with two and zero keys.
void PreencheExemplo(GruposDeChaves& g) {
    g.NovoGrupo(true, 0, 1, QStringLiteral("Favoritos"));
    g.NovaChave(true, 1, 4, 0, 4, false, Chave::Tipo::Positiva, QStringLiteral("Casa"),
                QStringLiteral("1_4=1 5_2=3"));
    // This key has an empty description and the margin switch on. The first test reads it back as
    // "Grupo 001 Chave 002" with UtilizarMargem=S and Tipo=Negativa.
    g.NovaChave(false, 2, 3, 1, 5, true, Chave::Tipo::Negativa, QString(), QStringLiteral("14_1=5"));
    // This group is empty and disabled. The writer must still give it its own section with Ativo=N
    // and QuantidadeChaves=0.
    g.NovoGrupo(false, 0, 0, QString());
}

TEST(ArquivoDeChaves, SalvaGruposEscreveAsSecoesEmOrdem) {
    GruposDeChaves g;
    PreencheExemplo(g);
    ProfileFile p;
    // Sections come out in write order: the count section first, then each group followed at once
    // by its own keys. A group's keys therefore sit between it and the next group.
    SalvaGrupos(p, g.grupos());
    EXPECT_EQ(p.sections(), (QStringList{"Grupos", "Grupo 001", "Grupo 001 Chave 001", "Grupo 001 Chave 002",
                                         "Grupo 002"}));
    EXPECT_EQ(p.readString("Grupos", "Quantidade"), "2");
    // QuantidadeChaves follows the four fields that also make up the group record.
    EXPECT_EQ(p.keys("Grupo 001"),
              (QStringList{"Ativo", "MinimoMargens", "MaximoMargens", "Descricao", "QuantidadeChaves"}));
    EXPECT_EQ(p.readString("Grupo 001", "QuantidadeChaves"), "2");
    EXPECT_EQ(p.readString("Grupo 002", "QuantidadeChaves"), "0");
    EXPECT_EQ(p.readString("Grupo 002", "Ativo"), "N");
    // A key section holds the nine record fields in record order, and switches are written as S or
    // N.
    EXPECT_EQ(p.keys("Grupo 001 Chave 002"),
              (QStringList{"Ativa", "MinimoAcertos", "MaximoAcertos", "MinimoMargem", "MaximoMargem",
                           "UtilizarMargem", "Tipo", "Descricao", "Marcas"}));
    EXPECT_EQ(p.readString("Grupo 001 Chave 001", "Marcas"), "1_4=1 5_2=3");
    EXPECT_EQ(p.readString("Grupo 001 Chave 002", "Tipo"), "Negativa");
    EXPECT_EQ(p.readString("Grupo 001 Chave 002", "UtilizarMargem"), "S");
}

TEST(ArquivoDeChaves, GruposIdaEVolta) {
    GruposDeChaves origem;
    PreencheExemplo(origem);
    ProfileFile p;
    SalvaGrupos(p, origem.grupos());
    GruposDeChaves destino;
    AbreGrupos(p, destino);
    // Reading back what was written must give equal groups, with the selection on the first group
    // and the first key.
    EXPECT_EQ(destino.grupos(), origem.grupos());
    EXPECT_EQ(destino.grupoSelecionado(), 0);
    EXPECT_EQ(destino.chaveSelecionada(), 0);
    // Opening the same file again appends a second copy.
    AbreGrupos(p, destino);
    // The second read appends both groups again, giving four. The selection stays on group 0 and
    // does not move to the new copies.
    ASSERT_EQ(destino.grupos().size(), 4u);
    EXPECT_EQ(destino.grupos()[2], origem.grupos()[0]);
    EXPECT_EQ(destino.grupoSelecionado(), 0);
}

TEST(ArquivoDeChaves, GruposNoArquivoDoJogoVemDepoisDasSecoesDoJogo) {
    GruposDeChaves g;
    PreencheExemplo(g);
    ProfileFile p;
    p.writeString("Concurso", "Numero", "700");
    // Writing groups into a profile that already has sections keeps those sections first and adds
    // the group sections after them.
    SalvaGrupos(p, g.grupos());
    EXPECT_EQ(p.sections().first(), "Concurso");
    EXPECT_EQ(p.sections()[1], "Grupos");
}

TEST(ArquivoDeChaves, PadroesDoArquivoDeGrupos) {
    // No "Grupos" section: one group read from "Grupo 001", which is missing too: a disabled group.
    GruposDeChaves g;
    AbreGrupos(PerfilDe("[Outra]\r\nX=1\r\n"), g);
    ASSERT_EQ(g.grupos().size(), 1u);
    EXPECT_EQ(g.grupos()[0].Registro(), QStringLiteral("Ativo=N;MinimoMargens=0;MaximoMargens=0;Descricao="));
    EXPECT_TRUE(g.grupos()[0].chaves.empty());

    // A key section without any value; the bounds that are not decimal integers read as 0.
    GruposDeChaves h;
    AbreGrupos(
        PerfilDe("[Grupos]\r\nQuantidade=1\r\n[Grupo 001]\r\nAtivo=S\r\nMinimoMargens=x\r\n"
                 "QuantidadeChaves=2\r\nDescricao=a=b;c\r\n[Grupo 001 Chave 001]\r\n"
                 "[Grupo 001 Chave 002]\r\nMinimoAcertos=1.5\r\nMaximoAcertos=abc\r\nMinimoMargem=7x\r\n"
                 "MaximoMargem= 4 \r\nTipo=Negativa\r\nAtiva=N\r\nMarcas=1_4=12 2_2=0 3_1=-3\r\n"),
        h);
    ASSERT_EQ(h.grupos().size(), 1u);
    const Grupo& grupo = h.grupos()[0];
    // "Descricao=a=b;c" keeps only "a", because a value stops at the next "=". MinimoMargens=x is
    // not a decimal integer, so it reads as 0.
    EXPECT_EQ(grupo.Registro(), QStringLiteral("Ativo=S;MinimoMargens=0;MaximoMargens=0;Descricao=a"));
    ASSERT_EQ(grupo.chaves.size(), 2u);
    // The first key is shown, which leaves the default key as it is.
    EXPECT_EQ(grupo.chaves[0].Registro(), Chave().Registro());
    // Of the bounds, only " 4 " reads as a number, so blanks around a value are accepted. Trace of
    // the score on 41111111111111: match 1 takes digit 4 and adds 12, match 2 takes 1 so 2_2
    // misses, and match 3 takes 1 so 3_1 adds -3.
    EXPECT_EQ(grupo.chaves[1].Registro(),
              QStringLiteral("Ativa=N;MinimoAcertos=0;MaximoAcertos=0;MinimoMargem=0;MaximoMargem=4;"
                             "UtilizarMargem=N;Tipo=Negativa;Descricao=;Marcas=1_4=12 2_2=0 3_1=-3"));
    // Weights outside 1 … 10 are evaluated as stored.
    EXPECT_EQ(grupo.chaves[1].pontos(Aposta_("41111111111111")), 12 - 3);
}

TEST(ArquivoDeChaves, ChaveSemTipoEPositiva) {
    GruposDeChaves g;
    AbreGrupos(PerfilDe("[Grupos]\r\nQuantidade=1\r\n[Grupo 001]\r\nAtivo=S\r\nQuantidadeChaves=1\r\n"
                        "[Grupo 001 Chave 001]\r\nMaximoAcertos=0\r\nMarcas=1_4=1\r\n"),
               g);
    // A key section read from a file defaults to active and positive. An empty key record, by
    // contrast, reads as disabled.
    EXPECT_FALSE(g.grupos()[0].chaves[0].negativa());
    EXPECT_TRUE(g.grupos()[0].chaves[0].ativa());
}

// Files the editor writes with more than a thousand groups, or a thousand keys in a group, read back
// whole.
TEST(ArquivoDeChaves, MilharesDeGruposEChavesVoltamInteiros) {
    GruposDeChaves origem;
    // 1200 groups go past three-digit numbering. They alternate enabled and disabled, and each
    // gets one key whose mark cycles through matches 1 … 14.
    for (int i = 0; i < 1200; ++i) {
        origem.NovoGrupo(i % 2 == 0, 0, 1, QStringLiteral("g%1").arg(i + 1));
        origem.NovaChave(true, 0, 1, 0, 0, false, Chave::Tipo::Positiva, QString(),
                         QStringLiteral("%1_4=1").arg(i % 14 + 1));
    }
    // Group 0 becomes current again. It already holds its one key from the loop, so 1500 more make
    // the 1501 checked below, and key numbering also goes past three digits.
    origem.SelecionaGrupo(0);
    for (int j = 0; j < 1500; ++j)
        origem.NovaChave(true, 0, j % 3, 0, 0, false, Chave::Tipo::Negativa, QStringLiteral("k%1").arg(j),
                         {});
    ProfileFile p;
    SalvaGrupos(p, origem.grupos());
    GruposDeChaves destino;
    // The warning starts non-empty, so the empty check below proves the reader clears it when
    // every count matches.
    QString aviso = QStringLiteral("x");
    AbreGrupos(p, destino, &aviso);
    ASSERT_EQ(destino.grupos().size(), origem.grupos().size());
    EXPECT_TRUE(destino.grupos() == origem.grupos());
    EXPECT_TRUE(aviso.isEmpty());

    ProfileFile chaves;
    // SalvaChaves writes only the given group's keys, so reading them back fills a single group.
    SalvaChaves(chaves, origem.grupos()[0]);
    GruposDeChaves outras;
    AbreChaves(chaves, outras, &aviso);
    ASSERT_EQ(outras.grupos()[0].chaves.size(), 1501u);
    EXPECT_TRUE(outras.grupos()[0].chaves == origem.grupos()[0].chaves);
    EXPECT_TRUE(aviso.isEmpty());
}

// Counts that disagree with the sections present: what the sections hold is read, up to the count,
// and the caller gets a message naming the file.
TEST(ArquivoDeChaves, QuantidadesQueNaoConferemComAsSecoes) {
    const QByteArray chave = "Marcas=1_4=1\r\n";
    // Builds the text of one group: a zero-padded header, QuantidadeChaves set to the real key
    // count unless quantidade overrides it, then that many key sections with one mark each. For
    // example, grupo(3, 2, "4") declares four keys but provides only two sections.
    auto grupo = [&](int g, int chaves, const char* quantidade = nullptr) {
        QByteArray t = QStringLiteral("[Grupo %1]\r\nAtivo=S\r\n").arg(g, 3, 10, QLatin1Char('0')).toLatin1();
        t +=
            "QuantidadeChaves=" + (quantidade ? QByteArray(quantidade) : QByteArray::number(chaves)) + "\r\n";
        for (int j = 1; j <= chaves; ++j)
            t += QStringLiteral("[Grupo %1 Chave %2]\r\n")
                     .arg(g, 3, 10, QLatin1Char('0'))
                     .arg(j, 3, 10, QLatin1Char('0'))
                     .toLatin1() +
                 chave;
        return t;
    };
    // Each case gives the file text, the key count expected in each group read (its length is the
    // number of groups) and whether a warning is expected.
    struct Caso {
        QByteArray texto;
        std::vector<size_t> chavesPorGrupo;
        bool aviso;
    };
    // Trace: Quantidade=3 with sections for groups 1 and 3 yields [1, 2]. Group 2 is skipped, and
    // group 3's count of 4 is cut down to its two sections. A negative count reads nothing and
    // warns only when group sections exist.
    const Caso casos[] = {
        {"[Grupos]\r\nQuantidade=2\r\n" + grupo(1, 2) + grupo(2, 0), {2, 0}, false},
        // A damaged huge count reads what is there, at once.
        {"[Grupos]\r\nQuantidade=2000000000\r\n" + grupo(1, 1) + grupo(2, 3), {1, 3}, true},
        {"[Grupos]\r\nQuantidade=99999999999\r\n" + grupo(1, 1), {1}, true},
        {"[Grupos]\r\nQuantidade=1\r\n" + grupo(1, 3, "2000000000"), {3}, true},
        {"[Grupos]\r\nQuantidade=1\r\n" + grupo(1, 0, "2000000000"), {0}, true},
        // Fewer sections than counted: the missing groups and keys are not made up.
        {"[Grupos]\r\nQuantidade=3\r\n" + grupo(1, 1) + grupo(3, 2, "4"), {1, 2}, true},
        // More sections than counted: the count holds.
        {"[Grupos]\r\nQuantidade=1\r\n" + grupo(1, 2, "1") + grupo(2, 1), {1}, true},
        {"[Grupos]\r\nQuantidade=-3\r\n", {}, false},
        {"[Grupos]\r\nQuantidade=-3\r\n" + grupo(1, 1), {}, true},
        // No count: one group read from the section of group 1, present or not.
        {"[Outra]\r\nX=1\r\n", {0}, false},
        {grupo(1, 2), {2}, false},
        {grupo(1, 1) + grupo(2, 1), {1}, true},
    };
    // Each case starts from a fresh GruposDeChaves, so no groups carry over between rows.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        ProfileFile p;
        p.fromBytes(c.texto);
        GruposDeChaves g;
        QString aviso;
        AbreGrupos(p, g, &aviso);
        ASSERT_EQ(g.grupos().size(), c.chavesPorGrupo.size());
        for (size_t i = 0; i < c.chavesPorGrupo.size(); ++i)
            EXPECT_EQ(g.grupos()[i].chaves.size(), c.chavesPorGrupo[i]) << i;
        EXPECT_EQ(!aviso.isEmpty(), c.aviso) << aviso.toStdString();
    }

    struct CasoChaves {
        QByteArray texto;
        size_t chaves;
        bool aviso;
    };
    // A keys file follows the same rules. With no "Chaves" section there are no keys, and a lone
    // "Chave 001" section is reported rather than read.
    const CasoChaves casosChaves[] = {
        {"[Chaves]\r\nQuantidade=2\r\n[Chave 001]\r\n" + chave + "[Chave 002]\r\n" + chave, 2, false},
        {"[Chaves]\r\nQuantidade=2000000000\r\n[Chave 001]\r\n" + chave + "[Chave 002]\r\n" + chave, 2, true},
        {"[Chaves]\r\nQuantidade=3\r\n[Chave 001]\r\n" + chave + "[Chave 003]\r\n" + chave, 2, true},
        {"[Chaves]\r\nQuantidade=1\r\n[Chave 001]\r\n" + chave + "[Chave 002]\r\n" + chave, 1, true},
        {"", 0, false},
        {"[Chave 001]\r\n" + chave, 0, true},
    };
    for (const CasoChaves& c : casosChaves) {
        SCOPED_TRACE(c.texto.toStdString());
        ProfileFile p;
        p.fromBytes(c.texto);
        GruposDeChaves g;
        QString aviso;
        AbreChaves(p, g, &aviso);
        // Group 0 is indexed in every row, including rows that read nothing. AbreChaves is
        // therefore expected to leave a group in place even when the file has no keys.
        EXPECT_EQ(g.grupos()[0].chaves.size(), c.chaves);
        EXPECT_EQ(!aviso.isEmpty(), c.aviso) << aviso.toStdString();
    }
}

TEST(ArquivoDeChaves, ChavesIdaEVolta) {
    GruposDeChaves origem;
    PreencheExemplo(origem);
    origem.SelecionaGrupo(0);
    ProfileFile p;
    // Saving keys takes a Grupo, here the selected one, and numbers its keys from 001 with no
    // group prefix.
    SalvaChaves(p, *origem.grupoAtual());
    EXPECT_EQ(p.sections(), (QStringList{"Chaves", "Chave 001", "Chave 002"}));
    EXPECT_EQ(p.readString("Chaves", "Quantidade"), "2");
    EXPECT_EQ(p.readString("Chave 001", "Marcas"), "1_4=1 5_2=3");

    // No group chosen: a new one takes the keys, and the first key is chosen.
    GruposDeChaves destino;
    AbreChaves(p, destino);
    ASSERT_EQ(destino.grupos().size(), 1u);
    EXPECT_EQ(destino.grupos()[0].chaves, origem.grupos()[0].chaves);
    EXPECT_EQ(destino.chaveSelecionada(), 0);
}

TEST(ArquivoDeChaves, AbrirChavesSelecionaAProximaDaLembrada) {
    GruposDeChaves g;
    // Five default keys are created and the third is chosen. The two keys read are appended at
    // indices 5 and 6, while the selection moves only one place, from 2 to 3.
    for (int i = 0; i < 5; ++i) g.InsereChave();
    g.SelecionaChave(2);
    AbreChaves(PerfilDe("[Chaves]\r\nQuantidade=2\r\n[Chave 001]\r\nDescricao=x\r\n[Chave 002]\r\n"), g);
    EXPECT_EQ(g.grupoAtual()->chaves.size(), 7u);
    EXPECT_EQ(g.chaveSelecionada(), 3);
    EXPECT_EQ(g.grupoAtual()->chaves[5].descricao(), "x");
    // The keys file's defaults: no count means no keys; the last key stays chosen.
    g.SelecionaChave(6);
    AbreChaves(PerfilDe(""), g);
    EXPECT_EQ(g.grupoAtual()->chaves.size(), 7u);
    EXPECT_EQ(g.chaveSelecionada(), 6);
}

TEST(ArquivoDeChaves, ArquivosEmDisco) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    GruposDeChaves origem;
    PreencheExemplo(origem);
    const QString grc = dir.filePath("jogo.grc");
    // An old file with an unrelated section is put in place first. The file overload must
    // overwrite it, unlike the in-memory SalvaGrupos, which keeps existing sections.
    QFile velho(grc);
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.write("[Antigo]\r\nX=1\r\n");
    velho.close();
    QString erro;
    ASSERT_TRUE(SalvaGrupos(grc, origem.grupos(), &erro)) << erro.toStdString();
    QFile lido(grc);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    const QByteArray bytes = lido.readAll();
    EXPECT_FALSE(bytes.contains("Antigo")); // the old file is replaced, not added to
    // The file uses CRLF line ends, and the group count and the first group's fields come first.
    EXPECT_TRUE(bytes.startsWith("[Grupos]\r\nQuantidade=2\r\n[Grupo 001]\r\nAtivo=S\r\n"));
    GruposDeChaves destino;
    ASSERT_TRUE(AbreGrupos(grc, destino, &erro));
    EXPECT_EQ(destino.grupos(), origem.grupos());

    const QString chv = dir.filePath("chaves.chv");
    origem.SelecionaGrupo(0);
    ASSERT_TRUE(SalvaChaves(chv, *origem.grupoAtual(), &erro));
    GruposDeChaves outras;
    ASSERT_TRUE(AbreChaves(chv, outras, &erro));
    EXPECT_EQ(outras.grupos()[0].chaves, origem.grupos()[0].chaves);

    // A count the sections do not bear out: everything present is read, and the message names the file.
    const QString danificado = dir.filePath("danificado.grc");
    QFile d(danificado);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("[Grupos]\r\nQuantidade=5000\r\n[Grupo 001]\r\nAtivo=S\r\nQuantidadeChaves=1\r\n"
            "[Grupo 001 Chave 001]\r\nMarcas=1_4=1\r\n");
    d.close();
    GruposDeChaves lidos;
    QString aviso;
    // A count of 5000 against one group section still opens successfully. The problem is reported
    // only in the separate warning, not in the error.
    ASSERT_TRUE(AbreGrupos(danificado, lidos, &erro, &aviso));
    EXPECT_EQ(lidos.grupos().size(), 1u);
    EXPECT_TRUE(aviso.contains(danificado)) << aviso.toStdString();

    // A folder that does not exist cannot take the file: the program's message with the file and the
    // reason, nothing written.
    EXPECT_FALSE(SalvaGrupos(dir.filePath("nao/existe.grc"), origem.grupos(), &erro));
    // The path in the message uses the platform's native separators, so the expected text converts
    // it the same way.
    EXPECT_EQ(erro,
              QStringLiteral("Erro ao tentar sobrescrever o Arquivo.\nArquivo \"%1\": a pasta não existe.")
                  .arg(QDir::toNativeSeparators(dir.filePath("nao/existe.grc"))));
}

} // namespace
