#pragma once

#include "TextFile.h"

#include <QString>
#include <QStringList>

#include <vector>

// A profile (INI) file with the semantics of the Windows profile functions that the program's files
// were written with: names match regardless of case, the first of duplicate sections and keys wins,
// values are trimmed and read up to 2047 characters, missing things give the default, Booleans are
// any non-zero integer and are written "1"/"0". The file is Windows-1252 with CR LF line ends; reading
// also accepts LF-only line ends and a UTF-8 byte-order mark (then the text is read as UTF-8, save
// for lines that are not UTF-8, which are read as Windows-1252). A file read with a UTF-8 byte-order
// mark is written back as UTF-8 with the mark, so no character is lost.
// Values are kept whole; only reading cuts them. A value written with line breaks gets blanks instead,
// so it can never split into lines of its own.
//
// The whole file is held in memory: load() reads it (a missing file is an empty profile), the
// write* calls change the memory image in place, save() writes it back safely (temporary file renamed
// over the target).
class ProfileFile {
public:
    static constexpr int MaxValor = 2047;

    ProfileFile() = default;
    explicit ProfileFile(const QString& path); // loads at once; a missing or unreadable file is empty

    bool load(const QString& path);   // false when the file exists but cannot be read
    bool save();                      // to the path given at load; false on any failure
    bool saveAs(const QString& path); // false on any failure; the old file stays whole
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }
    // After a failed load or save: the file and the reason without the opening words
    // ("Arquivo "x": ...", as SaveFile::errorDetail).
    QString errorDetail() const { return m_detail; }

    QString readString(const QString& section, const QString& key, const QString& def = {}) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    bool readBool(const QString& section, const QString& key, bool def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;                   // in file order, first of duplicates only
    QStringList keys(const QString& section) const; // in file order, first of duplicates only
    void eraseSection(const QString& section);      // every section of that name
    void deleteKey(const QString& section, const QString& key);
    void clear();

    // The file's bytes as save() writes them.
    QByteArray toBytes() const;
    void fromBytes(const QByteArray& bytes);

private:
    // Positions by name, regardless of case, holding no copy of any name: a slot keeps a position
    // and the hash of its name, and a look-up compares the names it meets on its way. The first
    // position given for a name stays.
    class Indice {
    public:
        template <typename NomeEm> qsizetype procura(QStringView nome, NomeEm nomeEm) const;
        template <typename NomeEm> void insere(QStringView nome, qsizetype posicao, NomeEm nomeEm);
        void limpa();

    private:
        struct Vaga {
            uint32_t hash = 0;
            qsizetype posicao = -1;
        };
        void cresce();
        std::vector<Vaga> m_vagas;
        size_t m_usadas = 0;
    };

    // A line as read or written; for key lines, where the trimmed key and value lie in it. Views into
    // the one text spare two strings a line, which a file with thousands of lines feels on loading.
    struct Line {
        QString text; // the raw line as read (comments, blank lines, anything unparsed)
        qsizetype keyStart = 0, keySize = 0, valueStart = 0, valueSize = 0;
        bool isKey = false;
        QStringView key() const { return QStringView(text).sliced(keyStart, keySize); }
        QStringView value() const { return QStringView(text).sliced(valueStart, valueSize); }
        void define(const QString& key, const QString& value); // the line "key=value"
    };
    struct Section {
        QString name;       // empty for lines before the first section header
        QString headerText; // the header line as read; empty for a section this program added
        bool header = false;
        std::vector<Line> lines;
        // Key -> index of the first line of that key, for long sections, built on the first
        // look-up: writing a section key by key would otherwise compare every key with every other.
        // New keys go after the last key, so the lines that move are never key lines.
        mutable Indice indice;
        mutable bool indiceValido = false;
    };
    const Section* findSection(QStringView name) const;
    Section* findSection(QStringView name);
    static qsizetype findKey(const Section& s, QStringView key); // -1 when the key is missing

    std::vector<Section> m_sections;
    // Name -> index of the first section of that name; rebuilt when sections change.
    mutable Indice m_indice;
    mutable bool m_indiceValido = false;
    // The section found last: readers take a section's keys one after another.
    mutable qsizetype m_ultima = -1;
    TextFile::Codificacao m_codificacao = TextFile::Codificacao::Windows1252;
    QString m_path;
    QString m_error;
    QString m_detail;
};
