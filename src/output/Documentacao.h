#pragma once

#include "core/Cartao.h"
#include "core/Configuracoes.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

class Jogo;

// The HTML record of a game: two pages written beside the game file (G.htm with the grid,
// restrictions and keys, G_cartoes.htm with every card), plus the images and pages they use, copied
// from the program folder. Both pages are Windows-1252 with CR LF line ends and are saved whole or
// not at all.
class Documentacao {
public:
    // What one run wrote.
    struct Resultado {
        QString paginaPrincipal; // D/G.htm, the page to open in the browser
        QString paginaCartoes;   // D/G_cartoes.htm
        QStringList copiados;    // the assets copied into D by this run (those already there stay)
    };

    // A game that has no file yet has neither a name nor a folder for its pages.
    static QString ErroSemArquivo(); // "Salve o jogo antes de gerar a documentação."
    // True when the game's pages can be written; otherwise *erro holds ErroSemArquivo().
    static bool PodeGerar(const QString& arquivoJogo, QString* erro = nullptr);

    // G: the game file's name without folder and extension. D: its folder.
    static QString NomeJogo(const QString& arquivoJogo);
    static QString PastaJogo(const QString& arquivoJogo);

    // Writes both pages for the game saved as `arquivoJogo`, then copies the assets missing beside
    // it from `pastaPrograma`. False with a Portuguese *erro when the game has no file or a page
    // could not be saved; nothing more is written or copied then. Opening the page is the caller's.
    static bool GeraDocumentacao(const QString& arquivoJogo, const Jogo& jogo,
                                 const std::vector<Cartao>& cartoes, const ConfigDocumentacao& cores,
                                 Resultado* resultado = nullptr, QString* erro = nullptr,
                                 const QString& pastaPrograma = Configuracoes::PastaPrograma());

    // The images and static pages the documentation uses, in the order they are copied.
    static QStringList Arquivos();
    // Copies every asset from `pastaPrograma` to `destino` unless `destino` already has a file of
    // that name; a copy that fails (a missing asset) is skipped. Returns the names copied.
    static QStringList
    CopiaArquivosDocumentacao(const QString& destino,
                              const QString& pastaPrograma = Configuracoes::PastaPrograma());

    // The image of a grid cell: its key letter (in the case of the shipped files), else marked or not.
    static QString ImagemCelula(bool marcada, QChar letra);
    // The image of a grid cell on a key's grid: an unmarked grid cell stays empty; a marked one shows
    // the weight the key's marks put on it (match `jogo` 1..14, column value 4, 2 or 1), the last
    // token naming the cell winning. Tokens that do not read as match_value=weight are passed over.
    static QString ImagemCelulaChave(bool marcada, int jogo, int valor, const QString& marcas);

    // The card list page, as bytes ready to save.
    static QByteArray PaginaCartoes(const QString& nomeJogo, const QString& concurso,
                                    const std::vector<Cartao>& cartoes);
    // A card as the card page writes it: 4 -> 1, 2 -> X, 1 -> 2; doubles and triples unchanged.
    static QString CartaoLegivel(Cartao cartao);

    // Text of the game inserted into a page, with the characters that would open markup written as
    // entities, so a team name can neither break the page nor run a script in it.
    static QString Escapa(const QString& texto);
    // A file name used as a link beside the page.
    static QString Endereco(const QString& arquivo);
    // The opening font element of every text on the pages. Verdana first, as the pages were drawn
    // for it; the others stand in where it is not installed.
    static QString AbreFonte(const QString& cor);
};
