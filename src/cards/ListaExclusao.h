#pragma once

#include "ListaCartoes.h"
#include "engine/Contadores.h"

#include <QString>

#include <optional>
#include <vector>

// The exclusion list ("Lista de Exclusão"): single bets never to be generated again. It keeps its
// bets ascending and keeps repeated ones; it takes no card with a double or a triple. Its counters
// ("Apostas:", "Valor:") and the name of its file are empty until a file is opened or cards are
// added, and again after "Limpar". Generation hands cartoes() to the filter, which drops every bet
// equal to one of them.
class ListaExclusao {
public:
    static const QString MensagemAbrirSomenteSimples;
    static const QString MensagemAdicionarSomenteSimples;

    const std::vector<Cartao>& cartoes() const { return m_cartoes; }
    size_t tamanho() const { return m_cartoes.size(); }
    bool vazia() const { return m_cartoes.empty(); }

    // The counters: nothing when cleared.
    const std::optional<TotaisDeApostas>& totais() const { return m_totais; }
    QString ApostasExclusao() const;
    QString ValorExclusao(double valorAposta) const;
    // The hint of "Lista de Exclusão": the file last opened or saved, without its folder.
    const QString& nomeArquivo() const { return m_nome; }

    enum class Abertura {
        Aberta,
        Recusada,      // the file cannot be read; the list is as it was
        SomenteSimples // the file holds a double or a triple; the list is now empty, as after Limpar
    };
    // "Abrir...": the list becomes the file's bets. `mensagem` receives the text to show (caption
    // "Informação" for SomenteSimples, an error for Recusada).
    Abertura abre(const QString& caminho, QString* mensagem = nullptr);

    // "Adicionar à Lista de Exclusão": every card of the card list joins the list, when each is a single
    // bet; otherwise nothing changes and `mensagem` receives the text to show (caption "Informação").
    // An empty card list does nothing. False only when refused.
    bool adiciona(const std::vector<Cartao>& cartoes, QString* mensagem = nullptr);
    bool adiciona(const ListaCartoes& lista, QString* mensagem = nullptr) {
        return adiciona(lista.cartoes(), mensagem);
    }

    // "Salvar Como...": writes the bets in list order as a card file and takes its name.
    bool salva(const QString& caminho, QString* erro = nullptr);

    // "Limpar", "Limpar Lista": empty list, empty counters, no file name.
    void limpa();
    // "Excluir": removes the entry at a position (from 0) and recounts.
    bool exclui(size_t posicao);

private:
    void conta();

    std::vector<Cartao> m_cartoes;
    std::optional<TotaisDeApostas> m_totais;
    QString m_nome;
};
