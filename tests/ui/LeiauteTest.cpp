#include "JanelaTeste.h"

#include "engine/Contadores.h"
#include "ui/TabVolantes.h"

#include <QGroupBox>
#include <QLabel>

namespace {

// The font a label draws its text with: counters that shrink their text to fit tell it.
QFont Fonte(const QLabel* l) {
    const QVariant f = l->property("fonteAjustada");
    return f.isValid() ? f.value<QFont>() : l->font();
}

int LarguraDoTexto(const QLabel* l) {
    return QFontMetrics(Fonte(l)).horizontalAdvance(l->text());
}

// The largest values a card list gives: every distinct card string (7^14 of them, 12^14 bets) at the
// default price, and the longest time with its milliseconds.
Contadores ContadoresMaximos(double valorAposta) {
    const qint64 cartoes = 678223072849LL, apostas = 1283918464548864LL;
    Contadores c;
    for (auto [a, v, r] : {std::tuple{&c.ApostasAntes, &c.VolantesAntes, &c.ValorAntes},
                           std::tuple{&c.ApostasDepois, &c.VolantesDepois, &c.ValorDepois},
                           std::tuple{&c.ApostasAgrupamento, &c.VolantesAgrupados, &c.ValorAgrupamento},
                           std::tuple{&c.ApostasVolantes, &c.QuantidadeVolantes, &c.ValorVolantes}})
        Contadores::Preenche(*a, *v, *r, apostas, cartoes, valorAposta);
    c.Desconto = Contadores::Reducao(Contador::Quantidade(4782969), 0);
    c.Tempo = Contador::TempoComMilissegundos(86399999);
    return c;
}

} // namespace

// Every counter of the "Informações" box shows whole beside its caption and inside the box.
TEST_F(JanelaTeste, CountersShowWholeBesideTheirCaptions) {
    Abre();
    auto* grupo = Controle<QGroupBox>(QStringLiteral("GroupBoxInformacoes"));
    ASSERT_NE(grupo, nullptr);
    for (double preco : {0.5, 1.0}) {
        janela->documento()->DefineContadores(ContadoresMaximos(preco));
        int vistos = 0;
        for (const QLabel* valor : grupo->findChildren<QLabel*>()) {
            if (valor->objectName().isEmpty()) continue;
            ++vistos;
            const std::string nome = valor->objectName().toStdString() + " " + valor->text().toStdString();
            const QRect r = valor->geometry();
            const int largura = LarguraDoTexto(valor);
            EXPECT_LE(largura, valor->contentsRect().width()) << nome;
            EXPECT_LE(r.right(), grupo->contentsRect().right()) << nome;
            // Right-aligned: the text starts where its width leaves it.
            const int inicio = r.x() + valor->contentsRect().right() + 1 - largura;
            for (const QLabel* legenda : grupo->findChildren<QLabel*>()) {
                if (legenda->objectName().isEmpty() && legenda->y() == r.y()) {
                    EXPECT_LT(legenda->x() + QFontMetrics(legenda->font()).horizontalAdvance(legenda->text()),
                              inicio)
                        << nome << " runs under " << legenda->text().toStdString();
                }
            }
        }
        EXPECT_EQ(vistos, 11);
    }

    // The values of real runs stay near the box's font (the tests' default font is wider than the
    // program's): 64 full 3^14 cards, the time of a filter run.
    Contadores c;
    Contadores::Preenche(c.ApostasAntes, c.VolantesAntes, c.ValorAntes, 306110016, 4782969, 0.5);
    c.Tempo = Contador::TempoComMilissegundos(1110);
    c.Desconto = Contadores::Reducao(Contador::Quantidade(4782969), 1);
    janela->documento()->DefineContadores(c);
    for (const char* nome : {"ApostasAntes", "VolantesAntes", "ValorAntes", "Tempo", "Desconto"}) {
        const QLabel* l = Controle<QLabel>(QLatin1String(nome));
        EXPECT_GE(QFontInfo(Fonte(l)).pixelSize(), QFontInfo(l->font()).pixelSize() * 2 / 3)
            << nome << " " << l->text().toStdString();
    }
}

// The counter line under the grid and the percentage sums sit where the program's layout puts them,
// and what they show fits.
TEST_F(JanelaTeste, CounterLineAndPercentageSumsKeepTheirPlaces) {
    Abre();
    auto* sdt = Controle<QLabel>(QStringLiteral("LabelSDT"));
    ASSERT_NE(sdt, nullptr);
    EXPECT_EQ(sdt->x(), 8);
    EXPECT_EQ(sdt->y(), 383);
    EXPECT_EQ(sdt->width(), 173);
    EXPECT_TRUE(sdt->alignment() & Qt::AlignHCenter);
    for (int secos = 0; secos <= 14; ++secos)
        for (int duplos = 0; secos + duplos <= 14; ++duplos) {
            sdt->setText(QStringLiteral("Secos: %1      Duplos: %2      Triplos: %3")
                             .arg(secos)
                             .arg(duplos)
                             .arg(14 - secos - duplos));
            EXPECT_LE(LarguraDoTexto(sdt), sdt->contentsRect().width()) << sdt->text().toStdString();
        }

    auto* somas = Controle<QGroupBox>(QStringLiteral("GroupBoxPercentuais"));
    ASSERT_NE(somas, nullptr);
    EXPECT_EQ(somas->geometry(), QRect(4, 363, 278, 33));
    for (const char* nome : {"LabelPercentualMinimo", "LabelPercentualMaximo"}) {
        auto* l = Controle<QLabel>(QLatin1String(nome));
        l->setText(QStringLiteral("(1400)"));
        EXPECT_LE(LarguraDoTexto(l), l->width()) << nome;
    }
    const QList<QWidget*> filhos = somas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* a : filhos) {
        EXPECT_TRUE(somas->rect().contains(a->geometry())) << a->objectName().toStdString();
        for (const QWidget* b : filhos) {
            if (a != b && a->isVisible() && b->isVisible()) {
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " / " << b->objectName().toStdString();
            }
        }
    }
}
