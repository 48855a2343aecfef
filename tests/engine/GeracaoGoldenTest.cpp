#include "GeracaoTexto.h"
#include "GradeDeTeste.h"

#include "engine/ChavesCondicionadas.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Four letters on triples and doubles, two letters in one match (10), a match without a miss digit (3).
EntradaGeracao Grade() {
    EntradaGeracao e = GradeDeTeste(
        {"A**", "*A.", ".A.", "B*B", "**B", "*.B", "C**", "*C*", "**C", "DC*", "***", "*.*", ".*.", "**."});
    e.min = {1, 0, 1, 0};
    e.max = {2, 2, 3, 0};
    e.minCC = 0;
    e.maxCC = 2;
    return e;
}

QByteArray Linhas(const std::vector<Cartao>& cartoes) {
    QByteArray b;
    for (Cartao c : cartoes) b += c.toString().toLatin1() + "\r\n";
    return b;
}

} // namespace

// The exact cards of a fixed setting live in a file: any change to the engine must leave them equal.
TEST(GeracaoGolden, TresLetras) {
    std::atomic<bool> interromper{false};
    const auto cartoes = MontaChavesCondicionadas(Grade(), interromper);
    ASSERT_TRUE(cartoes.has_value());
    QFile esperado(QStringLiteral(PALPITRON_TEST_DATA "/engine/geracao-tres-letras.vol"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    EXPECT_EQ(Linhas(*cartoes), esperado.readAll());

    QStringList texto = GeracaoTexto::Cartoes(Grade());
    texto.sort();
    EXPECT_EQ(QString::fromLatin1(Linhas(*cartoes)).split("\r\n", Qt::SkipEmptyParts), texto);
}
