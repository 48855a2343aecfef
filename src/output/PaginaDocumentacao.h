#pragma once

#include "core/Configuracoes.h"

#include <QString>
#include <QStringList>

class Chave;
class Grupo;
class Jogo;

// The main page of a game's documentation, one text line per element: the title, the grid, the basic
// keys, the columns, the ranges, the percentages, every enabled key group with its enabled keys drawn
// on the grid, and the link to the card page.
class PaginaDocumentacao {
public:
    explicit PaginaDocumentacao(const ConfigDocumentacao& cores);

    QStringList Linhas(const QString& nomeJogo, const Jogo& jogo) const;

private:
    void Cabecalho(QStringList& l, const QString& nomeJogo, const Jogo& jogo) const;
    void TabelaGrade(QStringList& l, const Jogo& jogo) const;
    void TabelaChavesBasicas(QStringList& l, const Jogo& jogo) const;
    void TabelaColunas(QStringList& l, const Jogo& jogo) const;
    void TabelaFaixa(QStringList& l, const QString& titulo, int minimo, int maximo) const;
    void TabelaPercentuais(QStringList& l, const Jogo& jogo) const;
    void TabelasGrupos(QStringList& l, const Jogo& jogo) const;
    void TabelaGrupo(QStringList& l, int g, const Grupo& grupo) const;
    void TabelaChave(QStringList& l, int g, int k, const Chave& chave, const Jogo& jogo) const;
    void Rodape(QStringList& l, const QString& nomeJogo) const;

    // Pieces shared by the sections.
    QString Fonte(const QString& texto, const QString& cor) const;
    QString Titulo(const QString& texto) const;     // bold text in the heading colour
    QString Informacao(const QString& texto) const; // text in the information colour
    QString AbreTabelaGrade() const;
    QString AbreTabelaBorda() const;
    QString LinhaTitulo(const QString& texto, int colunas) const;
    void CabecalhoGrade(QStringList& l) const;
    QString CelulaJogo(int jogo) const;
    QString CelulaTime(const QString& nome, const QString& alinhamento) const;

    QString m_fundo;
    QString m_fundoTabela;
    QString m_titulo;
    QString m_fundoTitulo;
    QString m_informacao;
    QString m_fundoInformacao;
};
