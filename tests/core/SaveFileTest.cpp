#include "core/SaveFile.h"
#include "core/TextFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

QByteArray Conteudo(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

} // namespace

TEST(SaveFile, WritesAndReplaces) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.vol");
    QString erro;
    ASSERT_TRUE(SaveFile::Write(path, "velho", &erro)) << erro.toStdString();
    SaveFile f(path);
    f.write("no");
    f.write("vo");
    ASSERT_TRUE(f.commit());
    EXPECT_EQ(Conteudo(path), "novo");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"a.vol"})); // no temporary left
}

TEST(SaveFile, FailureLeavesOldFileWhole) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("arquivo");
    ASSERT_TRUE(SaveFile::Write(arquivo, "velho"));
    QString erro;
    // A folder that is really a file: nothing can be written below it.
    EXPECT_FALSE(SaveFile::Write(arquivo + "/x.dat", "novo", &erro));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(Conteudo(arquivo), "velho");
    EXPECT_FALSE(SaveFile::Write(dir.path(), "novo", &erro)); // the target is a folder
    EXPECT_FALSE(SaveFile::Write(dir.filePath("falta/x.dat"), "novo", &erro));
    EXPECT_FALSE(SaveFile::Write("", "novo", &erro));
}

// A read-only folder holding a read-only file; root ignores permissions, so only as a user.
TEST(SaveFile, ReadOnlyFolderLeavesOldFileWhole) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    QTemporaryDir dir;
    QString erro;
    QDir(dir.path()).mkdir("ro");
    const QString alvo = dir.filePath("ro/a.dat");
    ASSERT_TRUE(SaveFile::Write(alvo, "velho"));
    QFile::setPermissions(alvo, QFile::ReadOwner);
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(SaveFile::Write(alvo, "novo", &erro));
    EXPECT_EQ(Conteudo(alvo), "velho");
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Streamed content reaches the target only on commit; until then, and after a discard, the old file
// is whole and nothing is left beside it.
TEST(SaveFile, StreamingReplacesOnlyOnCommit) {
    QTemporaryDir dir;
    const QString alvo = dir.filePath("Concursos.dat");
    ASSERT_TRUE(SaveFile::Write(alvo, "velho"));
    QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    {
        SaveFile f(alvo);
        ASSERT_TRUE(f.begin()) << f.errorString().toStdString();
        ASSERT_TRUE(f.append("no"));
        ASSERT_TRUE(f.append("vo"));
        const QString temporario = f.temporaryPath();
        EXPECT_EQ(QFileInfo(temporario).absolutePath(), QFileInfo(alvo).absolutePath());
        EXPECT_EQ(Conteudo(temporario), "novo");
        EXPECT_EQ(Conteudo(alvo), "velho");
        f.discard();
        EXPECT_FALSE(QFile::exists(temporario));
    }
    {
        SaveFile f(alvo);
        ASSERT_TRUE(f.begin());
        ASSERT_TRUE(f.append("meio"));
    } // dropped without commit
    EXPECT_EQ(Conteudo(alvo), "velho");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Concursos.dat"}));

    SaveFile f(alvo);
    ASSERT_TRUE(f.begin());
    ASSERT_TRUE(f.append("novo"));
    ASSERT_TRUE(f.commit()) << f.errorString().toStdString();
    EXPECT_EQ(Conteudo(alvo), "novo");
    const QFileDevice::Permissions semUsuario =
        ~QFileDevice::Permissions(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(QFile::permissions(alvo) & semUsuario, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"Concursos.dat"}));

    // A new file is readable by others like any file the program writes, not private to its writer.
    const QString novo = dir.filePath("Resultados.dat");
    SaveFile g(novo);
    ASSERT_TRUE(g.begin());
    ASSERT_TRUE(g.commit());
    EXPECT_EQ(Conteudo(novo), "");
    EXPECT_TRUE(QFile::permissions(novo) & QFile::ReadOther);

    SaveFile h(dir.filePath("falta/x.dat"));
    EXPECT_FALSE(h.begin());
    EXPECT_FALSE(h.errorString().isEmpty());
}

TEST(TextFile, LinesAndEncodings) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"S\xE3o Paulo\r\nGr\xEAmio\r\n", {"São Paulo", "Grêmio"}},
        {"\xEF\xBB\xBFS\xC3\xA3o\n\xE2\x82\xAC", {"São", "€"}},
        {"\x80\r\n", {"€"}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         {QString(QChar(0xFEFF)) + "a"}}, // only the first mark is dropped
        // After a mark, a line that is not UTF-8 is Windows-1252; lines that are UTF-8 stay so.
        {"\xEF\xBB\xBFS\xE3o\r\nGr\xEAmio\x80", {"São", "Grêmio€"}},
        {"\xEF\xBB\xBFS\xC3\xA3o\r\nGr\xEAmio\r\n\xE2\x82\xAC\r\n", {"São", "Grêmio", "€"}},
        // Overlong forms, surrogates, code points past U+10FFFF and cut sequences are no UTF-8.
        {"\xEF\xBB\xBF\xC0\xAF\xED\xA0\x80", {"À¯í\u00A0€"}},
        {"\xEF\xBB\xBF\xF4\x90\x80\x80", {"ô\u0090€€"}},
        {"\xEF\xBB\xBF\xF0\x9F\x98", {"ðŸ˜"}},
        {"\xEF\xBB\xBF\xC3", {"Ã"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFile::SplitLines(TextFile::Decode(c.bytes)), c.lines) << c.bytes.toStdString();
    EXPECT_EQ(TextFile::JoinLines({"São", "€", ""}), QByteArray("S\xE3o\r\n\x80\r\n\r\n"));
    EXPECT_EQ(TextFile::JoinLines({}), QByteArray());
    // Characters Windows-1252 lacks become a question mark, never vanish.
    EXPECT_EQ(TextFile::Encode(QString::fromUtf8("✓ok😀")), QByteArray("?ok?"));
    // Every byte survives a round trip, the five the code page leaves undefined included.
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos += char(b);
    EXPECT_EQ(TextFile::Encode(TextFile::Decode(todos)), todos);
}

TEST(TextFile, ReadAndWriteFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("c.vol");
    const QStringList lines = {"44444444444444", "Avaí", "77777777777777"};
    QString erro;
    ASSERT_TRUE(TextFile::WriteLines(path, lines, &erro)) << erro.toStdString();
    EXPECT_EQ(Conteudo(path), QByteArray("44444444444444\r\nAva\xED\r\n77777777777777\r\n"));
    QStringList lidas;
    ASSERT_TRUE(TextFile::ReadLines(path, &lidas, &erro));
    EXPECT_EQ(lidas, lines);
    EXPECT_FALSE(TextFile::ReadLines(dir.filePath("nada.vol"), &lidas, &erro));
    EXPECT_TRUE(erro.contains("nada.vol"));
}
