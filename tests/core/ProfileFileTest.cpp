/*
 * Tests ProfileFile, an in-memory profile of sections and key=value lines that keeps every
 * original line, first against fixed byte strings and then against a plain line-walking model.
 * Lookups ignore case and surrounding blanks, and only the first section and key of a name count.
 * Writes change a line in place, add a key after a section's last key or append a section, and
 * bytes come out with CRLF ends in the file's own encoding. PerfilSimples states the same rules as
 * simple loops, so a random run of edits can be compared with it line for line.
 */
#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// Wraps a C string so expected bytes compare as QByteArray; a literal with an embedded zero stops
// at that zero.
QByteArray Bytes(const char* s) {
    return QByteArray(s);
}

ProfileFile De(const char* bytes) {
    ProfileFile ini;
    ini.fromBytes(Bytes(bytes));
    return ini;
}

} // namespace

// Case and blanks around names and values do not matter, and the first of a repeated key or
// section wins, which hides Outra in the second CONFIGURACAO entirely. Lines before any section,
// lines without '=' and lines starting with ';' cannot be read as keys.
TEST(ProfileFile, ReadsCaseInsensitiveTrimmedFirstWins) {
    const ProfileFile ini = De("antes=1\r\n"
                               "[Configuracao]\r\n"
                               "  Valor Aposta =  0,50 \t\r\n"
                               "valor aposta=9\r\n"
                               "sem igual\r\n"
                               "; comentario=1\r\n"
                               "\r\n"
                               "[CONFIGURACAO]\r\n"
                               "Outra=2\r\n"
                               "[ S\xE3o Paulo ]\r\n"
                               "Time=Tricolor\r\n");
    EXPECT_EQ(ini.readString("configuracao", "VALOR APOSTA"), "0,50");
    EXPECT_EQ(ini.readString("Configuracao", "Outra", "def"), "def"); // only the first section counts
    EXPECT_EQ(ini.readString("SÃO PAULO", "time"), "Tricolor");
    EXPECT_EQ(ini.readString("Configuracao", "; comentario", "x"), "x");
    EXPECT_EQ(ini.readString("Configuracao", "antes", "x"), "x");
    EXPECT_EQ(ini.readString("Nada", "Nada", "padrão"), "padrão");
    // sections() and keys() list each name once, spelled as first seen.
    EXPECT_EQ(ini.sections(), QStringList({"Configuracao", "São Paulo"}));
    EXPECT_EQ(ini.keys("configuracao"), QStringList({"Valor Aposta"}));
    EXPECT_TRUE(ini.sectionExists("são paulo"));
    EXPECT_TRUE(ini.valueExists("Configuracao", "valor aposta"));
    EXPECT_FALSE(ini.valueExists("Configuracao", "sem igual"));
}

// readInteger accepts a sign, surrounding blanks and a 0x prefix; trailing letters, an empty value
// and a number beyond int give the default 42.
TEST(ProfileFile, IntegersAndBooleans) {
    const ProfileFile ini = De("[S]\r\na=12\r\nb=abc\r\nc=12abc\r\nd=-7\r\ne=2\r\nf=0\r\ng=\r\nh=0x1F\r\n"
                               "i=99999999999\r\nj= 5 \r\n");
    const struct {
        const char* key;
        int value;
    } inteiros[] = {{"a", 12}, {"b", 42}, {"c", 42}, {"d", -7}, {"g", 42},
                    {"h", 31}, {"i", 42}, {"j", 5},  {"x", 42}};
    for (const auto& c : inteiros) EXPECT_EQ(ini.readInteger("S", c.key, 42), c.value) << c.key;
    EXPECT_TRUE(ini.readBool("S", "e", false)); // any non-zero integer
    EXPECT_FALSE(ini.readBool("S", "f", true));
    EXPECT_TRUE(ini.readBool("S", "b", true)); // not a number: the default
    EXPECT_FALSE(ini.readBool("S", "b", false));
    EXPECT_TRUE(ini.readBool("S", "x", true));
}

// The default passed in is cut to MaxValor the same way as a stored value.
TEST(ProfileFile, ValuesAreCutAt2047WhenRead) {
    ProfileFile ini;
    const QString longo(3000, QChar('v'));
    ini.writeString("S", "k", longo);
    EXPECT_EQ(ini.readString("S", "k").size(), ProfileFile::MaxValor);
    EXPECT_EQ(ini.readString("S", "outro", longo).size(), ProfileFile::MaxValor);
    ProfileFile lido;
    lido.fromBytes(ini.toBytes());
    EXPECT_EQ(lido.readString("S", "k"), longo.left(2047));
    EXPECT_TRUE(ini.toBytes().contains(longo.toLatin1())); // the file keeps the whole value
}

// A write to an existing key replaces its line, new name spelling included; a new key goes after
// the section's last key, so the blank line stays the separator; a new section, matched in any
// case, is appended once at the end.
TEST(ProfileFile, WritesInPlaceAtSectionEndAndFileEnd) {
    ProfileFile ini = De("; topo\r\n"
                         "[A]\r\n"
                         "x=1\r\n"
                         "y=2\r\n"
                         "\r\n"
                         "[B]\r\n"
                         "z=3\r\n");
    ini.writeString("a", "X", "10");  // in place, keeps the position
    ini.writeInteger("A", "novo", 5); // after the last key of A, before the blank line
    ini.writeBool("C", "flag", true); // new section at the end
    ini.writeBool("c", "outra", false);
    ini.writeString("B", "z", "línea\r\nnova[x]"); // a line break cannot split the file
    // The CR LF pair becomes a single blank.
    EXPECT_EQ(ini.toBytes(), Bytes("; topo\r\n"
                                   "[A]\r\n"
                                   "X=10\r\n"
                                   "y=2\r\n"
                                   "novo=5\r\n"
                                   "\r\n"
                                   "[B]\r\n"
                                   "z=l\xEDnea nova[x]\r\n"
                                   "[C]\r\n"
                                   "flag=1\r\n"
                                   "outra=0\r\n"));
    EXPECT_EQ(ini.sections(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(ini.keys("A"), QStringList({"X", "y", "novo"}));
}

// eraseSection drops every section of that name in any case, both [A] and [a], with their keys;
// deleteKey ignores a missing section, and a later write recreates A after B.
TEST(ProfileFile, EraseAndDelete) {
    ProfileFile ini = De("[A]\r\nx=1\r\n[B]\r\ny=2\r\nw=3\r\n[a]\r\nz=3\r\n");
    ini.eraseSection("A");
    ini.deleteKey("b", "Y");
    ini.deleteKey("nada", "y");
    EXPECT_EQ(ini.toBytes(), Bytes("[B]\r\nw=3\r\n"));
    EXPECT_EQ(ini.readString("A", "x", "-"), "-");
    ini.writeString("A", "x", "4");
    EXPECT_EQ(ini.sections(), QStringList({"B", "A"}));
}

// A new profile saves without a byte order mark, one byte per accented letter and CRLF ends, and
// reads back the same text.
TEST(ProfileFile, Windows1252RoundTripOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("times.dat");
    ProfileFile ini;
    ini.writeString("Times", "1", "São Paulo");
    ini.writeString("Times", "2", "Grêmio");
    ini.writeString("Times", "3", "Avaí");
    ASSERT_TRUE(ini.saveAs(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), Bytes("[Times]\r\n1=S\xE3o Paulo\r\n2=Gr\xEAmio\r\n3=Ava\xED\r\n"));
    f.close();
    const ProfileFile lido(path);
    EXPECT_EQ(lido.readString("times", "1"), "São Paulo");
    EXPECT_EQ(lido.readString("times", "2"), "Grêmio");
    EXPECT_EQ(lido.readString("times", "3"), "Avaí");
}

// Bare LF lines are read and saved with CRLF, and a file that starts with the UTF-8 mark is
// decoded as UTF-8.
TEST(ProfileFile, AcceptsLfOnlyAndUtf8Bom) {
    const ProfileFile lf = De("[A]\nx=1\ny=S\xE3o\n");
    EXPECT_EQ(lf.readString("A", "y"), "São");
    EXPECT_EQ(lf.toBytes(), Bytes("[A]\r\nx=1\r\ny=S\xE3o\r\n"));

    ProfileFile bom = De("\xEF\xBB\xBF[A]\r\ny=S\xC3\xA3o \xE2\x82\xAC\xE2\x9C\x93\r\n");
    EXPECT_EQ(bom.readString("a", "y"), QString::fromUtf8("São €✓"));
    EXPECT_EQ(bom.sections(), QStringList({"A"}));
    // A UTF-8 file stays UTF-8, so characters outside Windows-1252 survive a save.
    bom.writeString("A", "z", "ç");
    EXPECT_EQ(bom.toBytes(),
              Bytes("\xEF\xBB\xBF[A]\r\ny=S\xC3\xA3o \xE2\x82\xAC\xE2\x9C\x93\r\nz=\xC3\xA7\r\n"));
}

// Lines that are neither headers nor keys stay byte for byte; an unclosed header still names its
// section, '[]' names the empty section, a value runs past later '=' signs, and a key with no name
// cannot be read.
TEST(ProfileFile, OddContentIsKeptAndNeverCrashes) {
    const char* odd = "lixo antes\r\n"
                      "=sem nome\r\n"
                      "[sem fim\r\n"
                      "k=v\r\n"
                      "[]\r\n"
                      "vazio=1\r\n"
                      "]]\r\n"
                      "\x81\x8D\x8F\x90\x9D\r\n"
                      "\r\n"
                      "[ok]\r\n"
                      "a=b=c\r\n";
    ProfileFile ini = De(odd);
    EXPECT_EQ(ini.toBytes(), Bytes(odd)); // every line as it was
    EXPECT_EQ(ini.readString("sem fim", "k"), "v");
    EXPECT_EQ(ini.readString("", "vazio"), "1");
    EXPECT_EQ(ini.readString("ok", "a"), "b=c");
    EXPECT_EQ(ini.readString("", "sem nome", "d"), "d");
    // Tiny or broken inputs, a lone CR, half a UTF-8 mark and a string cut at its zero among them,
    // still take a write and return it.
    for (const char* bytes : {"", "[", "=", "\r", "\n\n\n", "[a]\r", "\xEF\xBB\xBF", "\xEF\xBB", "a\0b"}) {
        ProfileFile x;
        x.fromBytes(Bytes(bytes));
        x.writeString("a", "b", "c");
        EXPECT_EQ(x.readString("A", "B"), "c");
    }
}

// Reading a folder fails and sets errorString, and saveAs into a folder that does not exist fails
// the same way, yet the profile still saves elsewhere afterwards.
TEST(ProfileFile, MissingAndUnreadableFiles) {
    QTemporaryDir dir;
    ProfileFile ini;
    EXPECT_TRUE(ini.load(dir.filePath("nao-existe.dat"))); // a missing file is an empty profile
    EXPECT_EQ(ini.readInteger("A", "b", 7), 7);
    EXPECT_FALSE(ini.load(dir.path())); // a folder cannot be read
    EXPECT_FALSE(ini.errorString().isEmpty());
    ini.writeString("A", "b", "1");
    EXPECT_FALSE(ini.saveAs(dir.filePath("nao-existe/x.dat")));
    EXPECT_FALSE(ini.errorString().isEmpty());
    EXPECT_TRUE(ini.saveAs(dir.filePath("x.dat")));
    EXPECT_EQ(ProfileFile(dir.filePath("x.dat")).readString("a", "B"), "1");
}

// Five hundred sections check that lookups in any case reach the right one as sections are added
// and erased.
TEST(ProfileFile, ManySectionsStayFindable) {
    ProfileFile ini;
    for (int i = 0; i < 500; ++i) ini.writeInteger(QString("Concurso %1").arg(i), "Numero", i);
    ini.writeInteger("CONCURSO 7", "Numero", 700); // same section, another case
    for (int i = 0; i < 500; ++i) ini.writeString(QString("concurso %1").arg(i), "Data", "01/01/2000");
    EXPECT_EQ(ini.sections().size(), 500);
    ini.eraseSection("Concurso 3");
    // Line breaks in section and key names are flattened to blanks, so this write cannot add a
    // header line; erasing one section and adding this one leaves the count at 500.
    ini.writeString("Novo\r\n[Injetado", "chave\n", "v");
    ProfileFile lido;
    lido.fromBytes(ini.toBytes());
    EXPECT_EQ(lido.readInteger("concurso 7", "numero", -1), 700);
    EXPECT_EQ(lido.readInteger("concurso 499", "numero", -1), 499);
    EXPECT_EQ(lido.readString("concurso 499", "data"), "01/01/2000");
    EXPECT_EQ(lido.readInteger("concurso 3", "numero", -1), -1);
    EXPECT_EQ(lido.readString("Novo [Injetado", "chave"), "v");
    EXPECT_FALSE(lido.sectionExists("Injetado"));
    EXPECT_EQ(lido.sections().size(), 500);
}

namespace {

// The file as plain lines, each operation a walk over them: what the profile functions do, with no
// index and no cache to go stale.
class PerfilSimples {
public:
    // Holds the lines as given; every method scans them from the start, so results depend only on
    // the current lines.
    explicit PerfilSimples(const QStringList& linhas) : m_linhas(linhas) {}

    // Finds the first header of the section, then the first key of that name before the next
    // header, and cuts the value to MaxValor as the profile does; an absent key gives an empty
    // string.
    QString le(const QString& secao, const QString& chave) const {
        const qsizetype i = Chave(Secao(secao), chave);
        return i < 0 ? QString() : Valor(m_linhas[i]).left(ProfileFile::MaxValor);
    }
    // Lists a key only where Chave finds that same line, so a repeated name appears once, at its
    // first place.
    QStringList chaves(const QString& secao) const {
        QStringList r;
        const qsizetype s = Secao(secao);
        for (qsizetype i = s + 1; s >= 0 && i < m_linhas.size() && !Cabecalho(m_linhas[i]); ++i)
            if (!NomeDaChave(m_linhas[i]).isEmpty() && Chave(s, NomeDaChave(m_linhas[i])) == i)
                r.append(NomeDaChave(m_linhas[i]));
        return r;
    }
    // A missing section is appended with the key; an existing key line is replaced whole;
    // otherwise the key goes just after the last key line, so trailing comments and blank lines
    // stay after it.
    void escreve(const QString& secao, const QString& chave, const QString& valor) {
        const QString linha = chave + u'=' + valor;
        qsizetype s = Secao(secao);
        if (s < 0) {
            m_linhas << u'[' + secao + u']' << linha;
            return;
        }
        const qsizetype i = Chave(s, chave);
        if (i >= 0) {
            m_linhas[i] = linha;
            return;
        }
        qsizetype ultima = s;
        for (qsizetype j = s + 1; j < m_linhas.size() && !Cabecalho(m_linhas[j]); ++j)
            if (!NomeDaChave(m_linhas[j]).isEmpty()) ultima = j;
        m_linhas.insert(ultima + 1, linha);
    }
    void apaga(const QString& secao, const QString& chave) {
        const qsizetype i = Chave(Secao(secao), chave);
        if (i >= 0) m_linhas.removeAt(i);
    }
    // Drops each header of that name, in any case, and every line up to the next header, so
    // duplicate sections go too.
    void apagaSecao(const QString& secao) {
        QStringList r;
        bool apagando = false;
        for (const QString& l : m_linhas) {
            if (Cabecalho(l)) apagando = Nome(l).compare(secao, Qt::CaseInsensitive) == 0;
            if (!apagando) r.append(l);
        }
        m_linhas = r;
    }
    QStringList linhas() const { return m_linhas; }

private:
    static QString Aparado(QStringView s) {
        while (!s.isEmpty() && (s.front() == u' ' || s.front() == u'\t')) s = s.sliced(1);
        while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\t')) s.chop(1);
        return s.toString();
    }
    static bool Cabecalho(const QString& l) { return Aparado(l).startsWith(u'['); }
    // Takes the text after '[' up to the first ']' or the line end, trimmed, so '[sem fim' names
    // 'sem fim'.
    static QString Nome(const QString& l) {
        const QString t = Aparado(l);
        const qsizetype fim = t.indexOf(u']');
        return Aparado(QStringView(t).mid(1, fim < 0 ? -1 : fim - 1));
    }
    // A key name needs text before '='; comments, headers and lines starting with '=' give an
    // empty name, which never matches.
    static QString NomeDaChave(const QString& l) {
        const QString t = Aparado(l);
        const qsizetype eq = t.indexOf(u'=');
        return eq > 0 && !t.startsWith(u';') && !Cabecalho(l) ? Aparado(QStringView(t).left(eq)) : QString();
    }
    // The value is everything after the first '=', trimmed, so a=b=c reads b=c.
    static QString Valor(const QString& l) {
        const QString t = Aparado(l);
        return Aparado(QStringView(t).mid(t.indexOf(u'=') + 1));
    }
    qsizetype Secao(const QString& nome) const {
        for (qsizetype i = 0; i < m_linhas.size(); ++i)
            if (Cabecalho(m_linhas[i]) && Nome(m_linhas[i]).compare(nome, Qt::CaseInsensitive) == 0) return i;
        return -1;
    }
    // Stops at the next header, so only the first section of a name is searched; a negative
    // section index or an empty name finds nothing.
    qsizetype Chave(qsizetype secao, const QString& nome) const {
        for (qsizetype i = secao + 1; secao >= 0 && i < m_linhas.size() && !Cabecalho(m_linhas[i]); ++i)
            if (NomeDaChave(m_linhas[i]).compare(nome, Qt::CaseInsensitive) == 0 && !nome.isEmpty()) return i;
        return -1;
    }

    QStringList m_linhas;
};

} // namespace

// Sections long and short, names in several cases (accented ones too), duplicate keys and
// sections, comments and blank lines between keys: after any run of writes, deletions and erasures,
// every read and the saved lines match the plain walk over the lines.
TEST(ProfileFile, AgreesWithAPlainWalkOverTheLines) {
    // U+10400 and U+10428 are one letter in two cases, beyond the 16-bit range.
    const QStringList secoes = {"Jogos", "JOGOS", "Chaves", "Ação", "AÇÃO", "Grupo 1", "\U00010400", "\U00010428"};
    const QStringList chaves = {"T1", "t1", "P1_1", "p1_1", "Cor", "Nº", "nº", "X", "Longa", "LONGA",
                                "É\U00010400", "é\U00010428"};
    // A fixed seed and a linear congruential step make every run draw the same sequence; the low
    // eight bits are dropped because they repeat in short cycles.
    uint32_t semente = 12345;
    const auto sorteia = [&](qsizetype n) {
        semente = semente * 1664525u + 1013904223u;
        return qsizetype((semente >> 8) % uint32_t(n));
    };
    for (int rodada = 0; rodada < 60; ++rodada) {
        // Each round starts with a comment and a key before any section, then up to 39 random
        // padded headers, comments, blank lines and padded keys.
        QStringList linhas = {"; comentário inicial", "Solta=1"};
        for (int i = 0, n = int(sorteia(40)); i < n; ++i) {
            switch (sorteia(6)) {
            case 0: linhas << " [" + secoes[sorteia(secoes.size())] + "] "; break;
            case 1: linhas << "; nota"; break;
            case 2: linhas << ""; break;
            default: linhas << chaves[sorteia(chaves.size())] + " = v" + QString::number(i) + " "; break;
            }
        }
        ProfileFile ini;
        // Loading as UTF-8 with a mark lets characters outside Windows-1252 survive, and the model
        // gets the same lines.
        ini.fromBytes(TextFile::JoinLines(linhas, TextFile::Codificacao::Utf8ComBom));
        PerfilSimples simples(linhas);
        for (int op = 0; op < 80; ++op) {
            const QString s = secoes[sorteia(secoes.size())], k = chaves[sorteia(chaves.size())];
            // Writes take six of ten draws, reads two and key deletes one; a section erase needs a
            // further one-in-four draw, so sections build up.
            switch (sorteia(10)) {
            case 0: ini.deleteKey(s, k), simples.apaga(s, k); break;
            case 1:
                if (sorteia(4) == 0) ini.eraseSection(s), simples.apagaSecao(s);
                break;
            case 2:
            case 3:
                ASSERT_EQ(ini.readString(s, k), simples.le(s, k)) << s.toStdString() << " " << k.toStdString();
                ASSERT_EQ(ini.keys(s), simples.chaves(s)) << s.toStdString();
                break;
            default: {
                // Values end in zero to two blanks, which both sides must trim alike on read.
                const QString v = QString::number(op) + QString(int(sorteia(3)), u' ');
                ini.writeString(s, k, v), simples.escreve(s, k, v);
            }
            }
        }
        // The saved bytes, decoded and split, must equal the model's lines exactly.
        ASSERT_EQ(TextFile::SplitLines(TextFile::Decode(ini.toBytes())), simples.linhas()) << rodada;
    }
}
