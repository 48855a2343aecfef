#pragma once

#include "core/Cartao.h"
#include "core/Loteca.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The results file "Resultados.dat": one line per past draw, newest first, each the draw number and
// the 14 outcomes "1", "x" (or "X") and "2", separated by ";" ("00612;1;x;2;…"). Lines of any other
// shape are kept as they are, so rewriting the file never loses them, but they are no result: they
// count nowhere. Every change rewrites the whole file at once (safely); the measures of each result
// are computed once, when its line is read.
//
// Several statistics windows may show the file at once; they share one object of this class, so a
// change made in one is seen by all and no window writes back an older copy of the file.
class Resultados : public QObject {
    Q_OBJECT

public:
    static constexpr int Jogos = Loteca::Jogos;

    struct Linha {
        QString texto;        // as in the file
        bool valida = false;  // a draw number followed by 14 outcomes
        Cartao aposta;        // valid lines: the result as a bet (digits 4, 2, 1)
        uint64_t medidas = 0; // valid lines: the MedidasMetades word of the bet (counts, runs, …)
    };

    // The file beside the executable, unless another is given.
    explicit Resultados(QObject* parent = nullptr);
    explicit Resultados(const QString& arquivo, QObject* parent = nullptr);
    ~Resultados() override;

    static QString ArquivoPadrao();
    // Replaces the default file for every object built afterwards; an empty path restores it.
    static void DefineArquivoPadrao(const QString& arquivo);

    // The file was replaced from outside (a download): every object on it reads it again, so every
    // window showing the results shows the new ones.
    static void ArquivoSubstituido(const QString& arquivo);

    QString Arquivo() const { return m_arquivo; }
    // The message of the last failed read or write, empty after a successful one.
    QString Erro() const { return m_erro; }

    // Reads the whole file. A missing file is an empty list (true); a file that exists but cannot be
    // read gives false (see Erro()) and leaves the lines as they were.
    bool Carrega();
    // The lines of a file already in memory (the command-line tool, tests).
    void DefineLinhas(const QStringList& textos);

    int Quantidade() const { return int(m_linhas.size()); } // lines of the file
    const Linha& linha(int indice) const { return m_linhas[size_t(indice)]; }
    QStringList Textos() const;
    // The results proper, newest first: the measures of the valid lines in file order.
    const std::vector<uint64_t>& Medidas() const { return m_medidas; }
    int Validos() const { return int(m_medidas.size()); }
    int Invalidas() const { return Quantidade() - Validos(); }

    // "Incluir Resultado...": the line of the draw at the top of the file. False (see Erro()) when the
    // file cannot be written; the list and the file then stay as they were.
    bool Inclui(int numero, Cartao aposta);
    // "Excluir Resultado...": the line at `indice` (from 0) leaves the file. False as above.
    bool Exclui(int indice);

    // Reads one line; a valid line has its bet and measures filled.
    static Linha LeLinha(const QString& texto);
    // The line the program writes: the number zero-padded to three digits, then the 14 outcomes.
    static QString TextoLinha(int numero, Cartao aposta);
    // How the list of results shows a valid line: "00612) 1-1 2-x 3-2 … 14-1"; empty for other lines.
    static QString TextoLista(const QString& texto);
    // The measures word of a bet (lanes Col1 … Diagonais of MedidasMetades).
    static uint64_t MedidasDaAposta(Cartao aposta);

signals:
    // The lines changed (read again, a result included or deleted).
    void alterado();

private:
    void Define(std::vector<Linha> linhas);
    bool Grava(std::vector<Linha> linhas);

    QString m_arquivo;
    QString m_erro;
    std::vector<Linha> m_linhas;
    std::vector<uint64_t> m_medidas;
};
