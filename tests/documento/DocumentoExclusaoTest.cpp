#include "DocumentoTeste.h"

#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"
#include "game/Grade.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QString Dados(const char* nome) {
    return QStringLiteral(PALPITRON_TEST_DATA "/cards/") + QLatin1String(nome);
}

class DocumentoExclusao : public DocumentoTeste {
protected:
    QStringList Linhas() const { return DocumentoTeste::Linhas(documento.modeloExclusao()); }
    // "Apostas:", "Valor:" and the header's hint of the exclusion list.
    QStringList Contadores() const {
        const ListaExclusao& l = documento.listaExclusao();
        return {l.ApostasExclusao(), l.ValorExclusao(documento.valorAposta()), l.nomeArquivo()};
    }
    void Abre(const QString& arquivo) {
        janela.arquivosAbrir << arquivo;
        documento.AbreExclusao();
        documento.AguardaComando();
    }
    void Adiciona() {
        documento.AdicionaExclusao();
        documento.AguardaComando();
    }
};

QString Dinheiro(double reais) {
    return Contador::Dinheiro(reais).texto();
}

} // namespace

TEST_F(DocumentoExclusao, OpensSingleBetsAndRefusesDoublesAndTriples) {
    QSignalSpy alterada(&documento, &Documento::listaExclusaoAlterada);
    Abre(Dados("exclusao-simples.vol"));
    EXPECT_EQ(janela.dialogos.last().titulo, "Abrir Volantes (Lista de Exclusão)");
    EXPECT_EQ(janela.dialogos.last().filtro, "Volantes (*.vol)");
    // Ascending, repeats kept, every bet red under the minimum of 2.
    EXPECT_EQ(Linhas(), (QStringList{"00001-11111111111111", "00002-11111111111111", "00003-21111111111111",
                                     "00004-44444444444444"}));
    const ModeloCartoes* m = documento.modeloExclusao();
    EXPECT_TRUE(m->data(m->index(3), ModeloCartoes::AbaixoDoMinimoRole).toBool());
    EXPECT_EQ(Contadores(), (QStringList{"4", Dinheiro(2), "exclusao-simples.vol"}));
    EXPECT_EQ(alterada.count(), 1);
    EXPECT_TRUE(documento.ExistemRestricoes());
    EXPECT_FALSE(documento.modificado()) << "the exclusion list is no part of the game";

    // A line that is not a card: refused with its line, the list as it was.
    Abre(Arquivo("ruim.vol", "44444444444444\r\n4444444444444X\r\n"));
    ASSERT_EQ(janela.erros.size(), 1);
    EXPECT_TRUE(janela.erros[0].contains("ruim.vol") && janela.erros[0].contains("linha 2"))
        << janela.erros[0].toStdString();
    EXPECT_EQ(Linhas().size(), 4);

    // A double among single bets: the notice, and the list is emptied as "Limpar" does.
    Abre(Dados("exclusao-com-duplo.vol"));
    EXPECT_EQ(janela.informacoes,
              QStringList{"Somente podem ser abertos volantes com apenas Apostas Simples."});
    EXPECT_EQ(Linhas(), QStringList());
    EXPECT_EQ(Contadores(), (QStringList{"", "", ""}));
    EXPECT_FALSE(documento.ExistemRestricoes());

    // A cancelled dialog changes nothing.
    janela.arquivosAbrir << QString();
    documento.AbreExclusao();
    EXPECT_FALSE(documento.executando());
}

TEST_F(DocumentoExclusao, TakesTheCardListOnlyWhenEveryCardIsOneBet) {
    // Nothing happens with an empty card list.
    documento.AdicionaExclusao();
    EXPECT_FALSE(documento.executando());

    documento.SubstituiVolantes(Cs({"11111111111111", "11111111111112"}));
    Adiciona();
    Adiciona();
    // Each bet twice, the pairs side by side.
    EXPECT_EQ(Linhas(), (QStringList{"00001-11111111111111", "00002-11111111111111", "00003-11111111111112",
                                     "00004-11111111111112"}));
    EXPECT_EQ(Contadores(), (QStringList{"4", Dinheiro(2), ""}));

    // Grouped, the list holds a double: the notice and nothing added.
    documento.Agrupar();
    documento.AguardaComando();
    ASSERT_EQ(documento.cartoes().cartoes(), Cs({"11111111111113"}));
    Adiciona();
    EXPECT_EQ(janela.informacoes,
              QStringList{"Somente podem ser adicionados cartões com apenas 1 aposta cada "
                          "(sem duplos ou triplos)."});
    EXPECT_EQ(Linhas().size(), 4);
    // Ungrouped again, it is taken.
    documento.Desagrupar();
    documento.AguardaComando();
    Adiciona();
    EXPECT_EQ(Linhas().size(), 6);
}

TEST_F(DocumentoExclusao, DeletingAnEntryRecountsItAndClearingEmptiesEverything) {
    Abre(Dados("exclusao-simples.vol"));
    EXPECT_FALSE(documento.ExcluiExclusao(4));
    EXPECT_TRUE(documento.ExcluiExclusao(1));
    EXPECT_EQ(Linhas(),
              (QStringList{"00001-11111111111111", "00002-21111111111111", "00003-44444444444444"}));
    EXPECT_EQ(Contadores(), (QStringList{"3", Dinheiro(1.5), "exclusao-simples.vol"}));

    // "Salvar Como..." writes the entries in list order and takes the file's name.
    janela.arquivosSalvar << pasta.filePath("lista.vol");
    documento.SalvaExclusaoComo();
    EXPECT_EQ(janela.dialogos.last().titulo, "Salvar Volantes (Lista de Exclusão)");
    EXPECT_EQ(janela.dialogos.last().extensao, "vol");
    EXPECT_EQ(Conteudo("lista.vol"), QByteArray("11111111111111\r\n21111111111111\r\n44444444444444\r\n"));
    EXPECT_EQ(Contadores().last(), "lista.vol");
    // A folder in the way: the error, and the name stays.
    QDir(pasta.path()).mkdir("pasta.vol");
    janela.arquivosSalvar << pasta.filePath("pasta.vol");
    documento.SalvaExclusaoComo();
    EXPECT_EQ(janela.erros.size(), 1);
    EXPECT_EQ(Contadores().last(), "lista.vol");

    documento.LimpaExclusao();
    EXPECT_EQ(Linhas(), QStringList());
    EXPECT_EQ(Contadores(), (QStringList{"", "", ""}));
    // An empty list has nothing to save: no dialog.
    documento.SalvaExclusaoComo();
}

// The exclusion list survives a new game, and alone makes generation and "Aplicar Restrições" run the
// filter, which drops every bet in it.
TEST_F(DocumentoExclusao, TheFilterDropsTheExcludedBets) {
    Abre(Arquivo("exclusao.vol", "24444444444444\r\n44444444444441\r\n"));
    documento.LimpaJogo();
    EXPECT_EQ(Linhas().size(), 2);

    Marca("74444444444447");
    documento.GeraVolantes();
    documento.AguardaComando();
    std::vector<Cartao> esperado;
    for (const char* a : {"1", "2", "4"})
        for (const char* b : {"1", "2", "4"}) {
            const std::string t = std::string(a) + "444444444444" + b;
            if (t != "24444444444444" && t != "44444444444441") esperado.push_back(C(t.c_str()));
        }
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(documento.cartoes().cartoes(), esperado);
    EXPECT_EQ(documento.contadores().ApostasAntes.texto(), "9");
    EXPECT_EQ(documento.contadores().ApostasDepois.texto(), "7");

    // "Aplicar Restrições" over a list that holds an excluded bet again.
    documento.SubstituiVolantes(Cs({"24444444444444", "44444444444444"}));
    documento.AplicaRestricoes();
    documento.AguardaComando();
    EXPECT_EQ(documento.cartoes().cartoes(), Cs({"44444444444444"}));
}
