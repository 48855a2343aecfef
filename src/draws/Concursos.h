#pragma once

#include <QString>
#include <QStringList>

// The draw register "Concursos.dat": one section per draw, named by the draw number padded to five
// digits, whose key "Times" holds the 28 team names joined by ";". The register keeps nothing in
// memory: every call reads the file and every change writes it back at once, so the main window and
// the register window always see the same data.
class Concursos {
public:
    // The register beside the executable, unless tests or the command-line tool point elsewhere.
    Concursos();
    explicit Concursos(const QString& arquivo);

    static QString ArquivoPadrao();
    // Replaces the default file for every register built afterwards; an empty path restores it.
    static void DefineArquivoPadrao(const QString& arquivo);

    QString Arquivo() const { return m_arquivo; }
    // The message of the last failed write, empty after a successful one.
    QString Erro() const { return m_erro; }

    // Section name of a draw number: at least five digits, zero-padded ("7" -> "00007").
    static QString NomeSecao(int numero);
    // Reads a typed draw number: an integer (spaces around it allowed) greater than 0. False when the
    // text is not an integer; `numero` then stays untouched.
    static bool LeNumero(const QString& texto, int* numero);

    // Section names in file order.
    QStringList Secoes() const;
    // The order the register window shows: descending, comparing as text without regard to case (the
    // leading zeros put the newest draw first). Negative when `a` comes before `b`.
    static int ListCompare(const QString& a, const QString& b);
    static void OrdenaLista(QStringList& nomes);
    // The items of the main window's draw choice: section names sorted by text, highest first,
    // followed by one empty item.
    QStringList ItensEscolha() const;

    bool Existe(const QString& secao) const;
    // The "Times" value of a draw, empty when the draw or the key is missing.
    QString LeTimes(const QString& secao) const;
    // Writes the "Times" value, creating the section when it is new. False when the file cannot be
    // written (see Erro()); the file then stays as it was.
    bool GravaTimes(const QString& secao, const QString& times);
    // Erases the whole section. False when the file cannot be written.
    bool Apaga(const QString& secao);

private:
    QString m_arquivo;
    QString m_erro;
};
