#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text files in the program's formats: Windows-1252 with CR LF line ends. Reading also accepts LF-only
// (and lone CR) line ends and a UTF-8 byte-order mark, after which the text is read as UTF-8; a line
// after the mark that is not UTF-8 (a file another program went on writing in its code page) is read
// as Windows-1252.
class TextFile {
public:
    enum class Codificacao { Windows1252, Utf8ComBom };

    // Decodes a whole file's bytes; *cod (when given) tells which encoding was found.
    static QString Decode(const QByteArray& bytes, Codificacao* cod = nullptr);
    // Encodes text; characters Windows-1252 lacks become '?' (one per character, surrogate pairs too).
    static QByteArray Encode(const QString& text, Codificacao cod = Codificacao::Windows1252);

    // Splits text into lines at CR LF, LF or CR; a line end after the last line adds no empty line.
    static QStringList SplitLines(const QString& text);
    // Every line followed by CR LF.
    static QByteArray JoinLines(const QStringList& lines, Codificacao cod = Codificacao::Windows1252);

    // Reads all lines of a file; false with *error when it cannot be read (a missing file too).
    static bool ReadLines(const QString& path, QStringList* lines, QString* error = nullptr);
    // Writes the lines through SaveFile; false with *error on failure, the old file then stays whole.
    static bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);
};
