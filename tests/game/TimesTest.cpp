/*
 * Tests Times, which splits a semicolon-separated list of team names by position into
 * Times::Quantidade slots and joins them back with one separator fewer than the slots. Match j's
 * names sit at slots 2j-1 and 2j for columns 1 and 2, and calls outside those ranges are ignored.
 * The model emits timesAlterados and concursoAlterado so views repaint, and repeating an unchanged
 * list emits nothing.
 */
#include "game/Times.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

TEST(TimesLista, SeparaPorPosicao) {
    const struct {
        const char* lista;
        int vazios; // names left empty from the end
    } casos[] = {{"", 28}, {"A", 27}, {"A;B;C", 25}};
    // Short lists are padded with empty names up to Quantidade, so "A;B;C" leaves the last 25
    // empty.
    for (const auto& c : casos) {
        const QStringList nomes = Times::SeparaLista(QString::fromUtf8(c.lista));
        ASSERT_EQ(nomes.size(), Times::Quantidade) << c.lista;
        for (int i = Times::Quantidade - c.vazios; i < Times::Quantidade; ++i)
            EXPECT_TRUE(nomes[i].isEmpty());
    }
    QStringList muitos;
    for (int i = 1; i <= 30; ++i) muitos.append(QString::number(i));
    // Of 30 names only the first 28 are kept, and an empty field between separators stays an empty
    // name in its slot.
    const QStringList nomes = Times::SeparaLista(muitos.join(QLatin1Char(';')));
    EXPECT_EQ(nomes.first(), QStringLiteral("1"));
    EXPECT_EQ(nomes.last(), QStringLiteral("28"));
    EXPECT_EQ(Times::SeparaLista(QStringLiteral("A;;C")).mid(0, 3),
              (QStringList{QStringLiteral("A"), QString(), QStringLiteral("C")}));
}

TEST(TimesLista, JuntaSemSeparadorNoFim) {
    // With 28 slots the join holds 27 separators and none after the last name, even when every
    // name is empty.
    EXPECT_EQ(Times::JuntaLista({}), QString(27, QLatin1Char(';')));
    const QString lista = Times::JuntaLista({QStringLiteral("São Paulo"), QStringLiteral("Grêmio")});
    EXPECT_TRUE(lista.startsWith(QStringLiteral("São Paulo;Grêmio;;")));
    EXPECT_EQ(lista.count(QLatin1Char(';')), 27);
    EXPECT_EQ(Times::SeparaLista(lista).mid(0, 2),
              (QStringList{QStringLiteral("São Paulo"), QStringLiteral("Grêmio")}));
}

TEST(TimesModelo, NomesPorJogoEColuna) {
    Times times;
    times.DefineLista(QStringLiteral("Flamengo;Vasco;Santos"));
    // Match 1 takes the first two names and match 2 the third; match 0, match 15 and column 3 give
    // an empty name.
    EXPECT_EQ(times.Nome(1, 1), QStringLiteral("Flamengo"));
    EXPECT_EQ(times.Nome(1, 2), QStringLiteral("Vasco"));
    EXPECT_EQ(times.Nome(2, 1), QStringLiteral("Santos"));
    EXPECT_EQ(times.Nome(2, 2), QString());
    EXPECT_EQ(times.Nome(0, 1), QString());
    EXPECT_EQ(times.Nome(15, 1), QString());
    EXPECT_EQ(times.Nome(1, 3), QString());
    times.DefineNome(14, 2, QStringLiteral("Avaí"));
    // A name for match 15 is dropped, so the list still ends with the last slot set for match 14.
    times.DefineNome(15, 1, QStringLiteral("fora"));
    EXPECT_EQ(times.Nomes().last(), QStringLiteral("Avaí"));
    EXPECT_TRUE(times.Lista().startsWith(QStringLiteral("Flamengo;Vasco;Santos;")));
    EXPECT_TRUE(times.Lista().endsWith(QStringLiteral(";Avaí")));
}

TEST(TimesModelo, AvisaAsVistas) {
    Times times;
    QSignalSpy alterados(&times, &Times::timesAlterados);
    QSignalSpy concurso(&times, &Times::concursoAlterado);

    times.DefineLista(QStringLiteral("A;B"));
    times.DefineLista(QStringLiteral("A;B")); // no change, no repaint
    EXPECT_EQ(alterados.count(), 1);
    // CopiaTimes emits timesAlterados even though the list is unchanged.
    times.CopiaTimes();
    EXPECT_EQ(alterados.count(), 2);

    times.DefineConcurso(QStringLiteral("00612"));
    ASSERT_EQ(concurso.count(), 1);
    EXPECT_EQ(times.Concurso(), QStringLiteral("00612"));

    // LimpaTimes emits both signals, sending an empty contest, and leaves only the 27 separators
    // in the list.
    times.LimpaTimes();
    EXPECT_EQ(alterados.count(), 3);
    ASSERT_EQ(concurso.count(), 2);
    EXPECT_EQ(concurso.last().first().toString(), QString());
    EXPECT_EQ(times.Lista(), QString(27, QLatin1Char(';')));
    EXPECT_TRUE(times.Concurso().isEmpty());
}
