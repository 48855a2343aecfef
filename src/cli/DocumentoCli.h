#pragma once

#include "Cli.h"
#include "InterlocutorCli.h"

#include "documento/Documento.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class Relatorio;

// A document driven from the command line: the commands open their files into it and run its
// methods, as the window does, and the document's messages come out on standard error.
class DocumentoCli {
public:
    // `informacoes` receives the document's notices (standard error when null).
    explicit DocumentoCli(QTextStream* informacoes = nullptr);

    Documento& documento() { return m_documento; }
    const InterlocutorCli& interlocutor() const { return m_interlocutor; }

    // The bet price and minimum bets per card (the settings file with the command's overrides).
    void DefineAjustes(const Cli::Ajustes& ajustes);

    // Opens a game file with the card file beside it, as the window does. Cli::Ok, or Cli::ErroEntrada
    // after the message naming the game or its card file.
    int AbreJogo(const QString& arquivo);
    // The card list becomes the cards of a card file (see VolantesCli::Abre) and is counted. Cli::Ok, or
    // Cli::ErroEntrada after the message naming the file.
    int AbreVolantes(const QString& arquivo, bool ordenada);

    // How a document command ended: Cli::Ok when it reported nothing, Cli::ErroEntrada after an error
    // (a file), Cli::Recusado after a refusal by the program's rules.
    int Status() const;
    // The range rule for the command line: an empty card list has no card to print either.
    int ExigeCartoes();

    // Writes bytes to --saida / --pdf (standard output for "" or "-"): Cli::Ok, Cli::Interrompido
    // after Ctrl+C, or Cli::ErroEntrada after the message naming the file.
    static int Escreve(const QString& saida, const QByteArray& bytes);
    // A report's pages as PDF to --pdf (standard output for "-"), with a progress bar on a terminal and
    // "Paginas: N" after; Ctrl+C stops the painting and writes nothing. Statuses as Escreve.
    static int EscrevePdf(const Relatorio& relatorio, const QString& pdf);

private:
    InterlocutorCli m_interlocutor;
    Documento m_documento;
};

// The arguments shared by the commands over a range of cards: the card file with --nao-ordenada,
// --inicio and --fim (both required) and the bet settings.
struct IntervaloCli {
    QString arquivo;
    bool ordenada = true;
    qint64 inicio = 0;
    qint64 fim = 0;
    Cli::Ajustes ajustes;

    // Takes them out of args once the command took its own options; anything left but the card file
    // is wrong usage. Cli::Ok, or the status to end with after the usage message.
    int Le(const QString& comando, QStringList& args);
};
