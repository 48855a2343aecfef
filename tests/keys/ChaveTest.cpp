/*
 * Checks Chave, one key of a group. It covers the nine-field record read by position and written
 * back, the marks string turned into a weight table per match and column, and the score and
 * acceptance of a bet against the hit and margin bounds. It also covers the description and legend
 * helpers. Marks take the form "match_digit=weight", where match runs from 1 to 14 and digits 4, 2
 * and 1 name columns 0, 1 and 2 of peso(). A randomized test at the end compares the table against
 * a direct reading of the marks.
 */
#include "keys/Chave.h"
#include "Auxiliar.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <random>

namespace {

const QString NovaChaveRegistro = QStringLiteral(
    "Ativa=S;MinimoAcertos=0;MaximoAcertos=0;MinimoMargem=0;MaximoMargem=0;UtilizarMargem=N;Tipo=Positiva;"
    "Descricao=;Marcas=");

TEST(Chave, NovaChaveTemOsPadroes) {
    EXPECT_EQ(Chave().Registro(), NovaChaveRegistro);
    // With no marks, every match's best weight is 0, so the highest reachable score is 0.
    EXPECT_EQ(Chave().pontuacaoMaxima(), 0);
}

TEST(Chave, RegistrosValidosVoltamIguais) {
    const QString registros[] = {
        NovaChaveRegistro,
        QStringLiteral(
            "Ativa=N;MinimoAcertos=3;MaximoAcertos=7;MinimoMargem=1;MaximoMargem=9;UtilizarMargem=S;"
            "Tipo=Negativa;Descricao=Favoritos da rodada;Marcas=1_4=1 5_2=3 14_1=10"),
        QStringLiteral(
            "Ativa=S;MinimoAcertos=12;MaximoAcertos=140;MinimoMargem=0;MaximoMargem=140;"
            "UtilizarMargem=N;Tipo=Positiva;Descricao=Ação, Jogo 1 - São Paulo;Marcas=1_4=10 1_2=10 "
            "1_1=10 2_4=2"),
        // The editor writes marks in match and column order; other orders from files are kept as read.
        QStringLiteral(
            "Ativa=S;MinimoAcertos=1;MaximoAcertos=4;MinimoMargem=0;MaximoMargem=4;UtilizarMargem=N;"
            "Tipo=Positiva;Descricao=x;Marcas=5_2=3 1_4=1"),
    };
    // Records in writer form must survive a read and a write unchanged, including marks in an
    // order the editor would not produce.
    for (const QString& r : registros) EXPECT_EQ(Chave::DoRegistro(r).Registro(), r);
}

TEST(Chave, CamposSaoLidosPelaPosicao) {
    struct Caso {
        const char* registro;
        const char* esperado;
    } casos[] = {
        // Missing fields read as empty: a disabled positive key with bounds 0 and no marks.
        {"", "Ativa=N;MinimoAcertos=0;MaximoAcertos=0;MinimoMargem=0;MaximoMargem=0;UtilizarMargem=N;"
             "Tipo=Positiva;Descricao=;Marcas="},
        // Names are not looked at, only positions.
        {"A=S;B=2;C=5;D=1;E=6;F=S;G=Negativa;H=d;Marcas=2_2=1",
         "Ativa=S;MinimoAcertos=2;MaximoAcertos=5;MinimoMargem=1;MaximoMargem=6;UtilizarMargem=S;"
         "Tipo=Negativa;Descricao=d;Marcas=2_2=1"},
        // A value ends at the next "="; non-decimal bounds are 0; odd flags and types are N and positive.
        {"Ativa=s;MinimoAcertos=x1;MaximoAcertos=7=8;MinimoMargem=1.5;MaximoMargem=;UtilizarMargem=Sim;"
         "Tipo=negativa;Descricao=a=b;Marcas=1_4=2",
         "Ativa=N;MinimoAcertos=0;MaximoAcertos=7;MinimoMargem=0;MaximoMargem=0;UtilizarMargem=N;"
         "Tipo=Positiva;Descricao=a;Marcas=1_4=2"},
        // A ";" inside a description shifts every later field: "b" stands where the marks belong.
        {"Ativa=S;MinimoAcertos=0;MaximoAcertos=2;MinimoMargem=0;MaximoMargem=2;UtilizarMargem=N;"
         "Tipo=Positiva;Descricao=a;b;Marcas=1_4=2",
         "Ativa=S;MinimoAcertos=0;MaximoAcertos=2;MinimoMargem=0;MaximoMargem=2;UtilizarMargem=N;"
         "Tipo=Positiva;Descricao=a;Marcas=b"},
        // Fields after the ninth are ignored.
        {"Ativa=S;MinimoAcertos=1;MaximoAcertos=1;MinimoMargem=0;MaximoMargem=1;UtilizarMargem=N;"
         "Tipo=Positiva;Descricao=;Marcas=3_1=1;Extra=1",
         "Ativa=S;MinimoAcertos=1;MaximoAcertos=1;MinimoMargem=0;MaximoMargem=1;UtilizarMargem=N;"
         "Tipo=Positiva;Descricao=;Marcas=3_1=1"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Chave::DoRegistro(QString::fromUtf8(c.registro)).Registro(), QString::fromUtf8(c.esperado))
            << c.registro;
}

TEST(Chave, MarcasViramTabelaDePesos) {
    struct Caso {
        const char* marcas;
        // jogo and coluna are 0-based. For example, "12_2" lands on match index 11, column 1,
        // because digit 2 is the second column.
        int jogo, coluna, peso;
    } casos[] = {
        {"1_4=1", 0, 0, 1},
        {"12_2=3", 11, 1, 3},
        {"14_1=10", 13, 2, 10},
        {"5_4=1  5_1=7", 4, 2, 7}, // extra blanks are harmless
        {"1_4=2 1_4=3", 0, 0, 5},  // a cell named twice scores twice
        {"1_4=12", 0, 0, 12},      // a weight outside 1 … 10 is kept as stored
        {"1_4=-3", 0, 0, -3},
        {"0_4=1 15_4=1 1_3=1 1_4=a 1_4 _4=1 1_=1", 0, 0, 0}, // malformed tokens weigh nothing
        {"1_4=2000000", 0, 0, 0},                            // beyond any sensible weight
    };
    for (const Caso& c : casos) {
        Chave k;
        k.setMarcas(QString::fromLatin1(c.marcas));
        EXPECT_EQ(k.peso(c.jogo, c.coluna), c.peso) << c.marcas;
        // The marks text is kept exactly, with blanks and bad tokens included; only the weight
        // table ignores them.
        EXPECT_EQ(k.marcas(), QString::fromLatin1(c.marcas)) << "kept as read";
    }
}

TEST(Chave, MarcasComQuebraDeRegistroSaoReescritas) {
    Chave k;
    // Marks that contain the field separator ";" or a line break are not kept as read. They are
    // rewritten in editor order with single blanks, so the record carries no line break.
    k.setMarcas(QStringLiteral("2_2=3;1_4=1\n3_1=2"));
    EXPECT_EQ(k.marcas(), QStringLiteral("1_4=1 2_2=3 3_1=2"));
    EXPECT_FALSE(k.Registro().contains(u'\n'));
}

TEST(Chave, SetPesoReescreveMarcasNaOrdemDoEditor) {
    Chave k;
    k.setPeso(4, 2, 7);
    k.setPeso(0, 1, 2);
    k.setPeso(4, 0, 1);
    k.setPeso(13, 1, 10);
    // setPeso takes a 0-based match and column and keeps the marks sorted by match, then by column
    // 4, 2, 1. So (4, 2, 7) becomes "5_1=7" and lands after "5_4=1", even though it was set first.
    EXPECT_EQ(k.marcas(), QStringLiteral("1_2=2 5_4=1 5_1=7 14_2=10"));
    // A weight of 0 removes the cell's token instead of writing "=0".
    k.setPeso(4, 2, 0);
    EXPECT_EQ(k.marcas(), QStringLiteral("1_2=2 5_4=1 14_2=10"));
}

TEST(Chave, PontuacaoMaximaTomaOMaiorPesoDeCadaJogo) {
    struct Caso {
        const char* marcas;
        // Trace: "1_4=3 1_1=5 2_2=1 14_4=10" gives 5 for match 1, 1 for match 2 and 10 for match
        // 14, a total of 16. When every column of a match is negative, the best pick there is the
        // smallest loss, -1.
        int maximo;
    } casos[] = {
        {"", 0},
        {"1_4=3 1_1=5", 5},
        {"1_4=3 1_1=5 2_2=1 14_4=10", 16},
        {"1_4=-3", 0}, // the bet can take an empty column of that match
        {"1_4=-3 1_2=-1 1_1=-2", -1},
    };
    for (const Caso& c : casos) {
        Chave k;
        k.setMarcas(QString::fromLatin1(c.marcas));
        EXPECT_EQ(k.pontuacaoMaxima(), c.maximo) << c.marcas;
    }
}

TEST(Chave, PontuacaoEAceitacao) {
    // Weights 1, 2, 4, 8 on column 1 of matches 1 … 4: any score 0 … 15 is one bet.
    const char* marcas = "1_4=1 2_4=2 3_4=4 4_4=8";
    struct Caso {
        bool ativa;
        int minA, maxA, minM, maxM;
        bool margem;
        const char* tipo;
        const char* aposta;
        int pontos;
        // Each row gives the expected score, the pass result and whether the key counted the bet
        // in its margin zone.
        bool passa, usaMargem;
    } casos[] = {
        // Plain range 4 … 6.
        {true, 4, 6, 0, 0, false, "Positiva", "11411111111111", 4, true, false},
        {true, 4, 6, 0, 0, false, "Positiva", "44411111111111", 7, false, false},
        {true, 4, 6, 0, 0, false, "Positiva", "14111111111111", 2, false, false},
        {true, 4, 6, 0, 0, false, "Negativa", "41411111111111", 5, false, false},
        {true, 4, 6, 0, 0, false, "Negativa", "44411111111111", 7, true, false},
        {true, 4, 6, 0, 0, false, "Outra", "41411111111111", 5, true, false}, // any other type is positive
        // Range 5 … 6 with margin 3 … 8.
        {true, 5, 6, 3, 8, true, "Positiva", "14111111111111", 2, false, false},
        {true, 5, 6, 3, 8, true, "Positiva", "44111111111111", 3, true, true},
        {true, 5, 6, 3, 8, true, "Positiva", "11411111111111", 4, true, true},
        {true, 5, 6, 3, 8, true, "Positiva", "41411111111111", 5, true, false},
        {true, 5, 6, 3, 8, true, "Positiva", "14411111111111", 6, true, false},
        {true, 5, 6, 3, 8, true, "Positiva", "44411111111111", 7, true, true},
        {true, 5, 6, 3, 8, true, "Positiva", "11141111111111", 8, true, true},
        {true, 5, 6, 3, 8, true, "Positiva", "41141111111111", 9, false, false},
        {true, 5, 6, 3, 8, true, "Negativa", "11411111111111", 4, false, true},
        {true, 5, 6, 3, 8, true, "Negativa", "41141111111111", 9, true, false},
        // The same bounds with the margin switched off: no margin zone.
        {true, 5, 6, 3, 8, false, "Positiva", "11411111111111", 4, false, false},
        // A disabled key passes everything and counts no margin.
        {false, 5, 6, 3, 8, true, "Positiva", "11411111111111", 4, true, false},
        {false, 5, 6, 3, 8, true, "Negativa", "41411111111111", 5, true, false},
        // A card with a double agrees with no column at that match.
        {true, 0, 0, 0, 0, false, "Positiva", "61111111111111", 0, true, false},
        {true, 0, 15, 0, 15, false, "Positiva", "44444111111111", 15, true, false},
    };
    // Across the rows, a score inside MinimoAcertos … MaximoAcertos passes with no margin. With
    // the switch on, a score outside that range but inside MinimoMargem … MaximoMargem passes and
    // sets margem. Negativa flips passa and leaves margem as for Positiva: score 4 gives true/true
    // when positive and false/true when negative.
    for (const Caso& c : casos) {
        const Chave k =
            Chave::DoRegistro(RegistroDe(c.ativa, c.minA, c.maxA, c.minM, c.maxM, c.margem, c.tipo, marcas));
        const Chave::Avaliacao a = k.avalia(Aposta_(c.aposta));
        EXPECT_EQ(a.pontos, c.pontos) << c.aposta;
        EXPECT_EQ(a.passa, c.passa) << c.aposta << " " << c.tipo << " " << c.minA << ".." << c.maxA;
        EXPECT_EQ(a.margem, c.usaMargem) << c.aposta << " " << c.tipo;
    }
}

TEST(Chave, PesosDoisETresSomamCinco) {
    const Chave k = Chave::DoRegistro(RegistroDe(true, 4, 6, 0, 0, false, "Positiva", "3_2=2 9_1=3 9_4=7"));
    // With marks 3_2=2 9_1=3 9_4=7, this bet takes digit 2 at match 3 (weight 2) and digit 2 at
    // match 9, which has no weight, so it scores 2. The next bet takes digit 1 at match 9 and adds
    // 3, for 5.
    EXPECT_EQ(k.pontos(Aposta_("11211111211111")), 2);
    EXPECT_EQ(k.pontos(Aposta_("11211111111111")), 5);
}

TEST(Chave, DescricaoNaoAceitaSeparadores) {
    // SanitizaDescricao drops ";", "=", CR and LF: the field separator, the value terminator and
    // line breaks. setDescricao applies it, as the record built below shows.
    EXPECT_EQ(Chave::SanitizaDescricao(QStringLiteral("a;b=c\r\nd")), QStringLiteral("abcd"));
    EXPECT_TRUE(Chave::DescricaoValida(QStringLiteral("Zebras, jogo 3 (ótimo)")));
    EXPECT_FALSE(Chave::DescricaoValida(QStringLiteral("x=1")));
    EXPECT_FALSE(Chave::DescricaoValida(QStringLiteral("x;y")));
    Chave k;
    k.setDescricao(QStringLiteral("a;b=c"));
    EXPECT_EQ(
        k.Registro(),
        QString(NovaChaveRegistro).replace(QStringLiteral("Descricao=;"), QStringLiteral("Descricao=abc;")));
}

TEST(Chave, LegendasECaracteres) {
    EXPECT_EQ(Chave::Legenda(1), QStringLiteral("Chave 001"));
    EXPECT_EQ(Chave::Legenda(42), QStringLiteral("Chave 042"));
    // Legend numbers are padded to three digits and grow beyond that, so 1000 keeps all four.
    EXPECT_EQ(Chave::Legenda(1000), QStringLiteral("Chave 1000"));
    EXPECT_EQ(Chave::CaractereDoPeso(1), QStringLiteral("u"));
    EXPECT_EQ(Chave::CaractereDoPeso(10), QStringLiteral("~"));
    // Weights outside 1 … 10 have no character.
    EXPECT_EQ(Chave::CaractereDoPeso(0), QString());
    EXPECT_EQ(Chave::CaractereDoPeso(11), QString());
    // For each trinary value 0 … 2, the column it maps to gives back the same digit as Aposta's
    // own mapping, so the two tables agree.
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(Chave::DigitoDaColuna(Chave::ColunaDoTrinario(t)), Aposta::ValorDoTrinario(t));
}

} // namespace

namespace {

// The score rule word for word: walk the mark tokens and add each weight whose column the bet takes.
int PontosPelasMarcas(const QString& marcas, const QString& aposta) {
    int total = 0;
    // Tokens are separated by blanks, and SkipEmptyParts makes runs of blanks harmless. For
    // "5_2=3", jogo is 5 and digito is "2", and 3 is added when character index 4 of the bet is
    // "2".
    for (const QString& token : marcas.split(u' ', Qt::SkipEmptyParts)) {
        const int jogo = token.section(u'_', 0, 0).toInt();
        const QString digito = token.section(u'_', 1).section(u'=', 0, 0);
        if (aposta.mid(jogo - 1, 1) == digito) total += token.section(u'=', 1).toInt();
    }
    return total;
}

TEST(Chave, TabelaDePesosPontuaComoAsMarcas) {
    // The fixed seed keeps all 300 rounds the same on every run, so a failure can be reproduced.
    std::mt19937 gerador(20261212);
    auto sorteio = [&](int n) { return int(gerador() % unsigned(n)); };
    const char colunas[] = {'4', '2', '1'};
    for (int rodada = 0; rodada < 300; ++rodada) {
        QStringList tokens;
        const int n = sorteio(30);
        for (int i = 0; i < n; ++i) // repeated cells and any order, as a file may hold them
            tokens << QStringLiteral("%1_%2=%3")
                          .arg(1 + sorteio(14))
                          .arg(colunas[sorteio(3)])
                          .arg(1 + sorteio(10));
        Chave k;
        k.setMarcas(tokens.join(u' '));
        QString aposta;
        for (int j = 0; j < 14; ++j) aposta += QChar(colunas[sorteio(3)]);
        // The reference reads the key's stored marks text, so both sides score the same marks.
        EXPECT_EQ(k.pontos(Aposta_(aposta.toLatin1().constData())), PontosPelasMarcas(k.marcas(), aposta))
            << k.marcas().toStdString() << " / " << aposta.toStdString();
    }
}

} // namespace
