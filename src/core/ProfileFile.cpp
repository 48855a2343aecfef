/*
 * Keeps a profile file in memory as sections of raw lines and answers reads and writes against
 * that image. fromBytes splits the decoded text into sections and records where each trimmed key
 * and value lie in its line, so lines that are never written keep their exact text. toBytes joins
 * everything back with CR LF in the encoding that was read. Look-ups go through findSection and
 * findKey, which build case-insensitive indexes on demand and mark them stale when sections or
 * lines move. save and saveAs hand the bytes to SaveFile, whose sentences land in m_error and
 * m_detail.
 */
#include "ProfileFile.h"

#include "NativeFile.h"
#include "SaveFile.h"

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <climits>
#include <utility>

namespace {

// Hash must fold case the same way as this comparison does, or two names that compare equal could
// start their probes at different slots.
bool Igual(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Profile files trim only blanks and tabs around names and values. A view, so that looking a name up
// copies nothing.
QStringView Apara(QStringView s) {
    // Works on the UTF-16 pointers and builds the result from the narrowed range, so the view
    // points into s's own storage, which Posicao relies on; an all-blank input gives an empty view
    // at its end.
    const char16_t* inicio = s.utf16();
    const char16_t* fim = inicio + s.size();
    while (inicio < fim && (*inicio == u' ' || *inicio == u'\t')) ++inicio;
    while (fim > inicio && (fim[-1] == u' ' || fim[-1] == u'\t')) --fim;
    return QStringView(inicio, fim);
}

// A value written with a line break would split into lines of its own and could even start a
// section; the break becomes a blank instead.
QString SemQuebras(const QString& s) {
    // CR LF is replaced before the single characters, so a Windows break becomes one blank rather
    // than two: "a\r\nb" gives "a b".
    if (!s.contains(u'\r') && !s.contains(u'\n')) return s;
    QString r = s;
    r.replace(QLatin1String("\r\n"), QLatin1String(" "));
    r.replace(u'\r', u' ');
    r.replace(u'\n', u' ');
    return r;
}

// The whole value must be an integer: decimal with an optional sign, or hexadecimal after "0x" or
// "$". Anything else (letters, a number followed by text, a number out of range) is not a number.
bool LeInteiro(const QString& texto, int* valor) {
    // The sign is taken off before the base prefix, so "-0x10" reads -16, while "0x-10" fails the
    // digit check because '-' is not a hex digit.
    QString t = texto;
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t.remove(0, 1);
    }
    if (t.isEmpty()) return false;
    int base = 10;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    } else if (t.startsWith(u'$')) {
        base = 16;
        t.remove(0, 1);
    }
    if (t.isEmpty()) return false;
    for (QChar c : t) {
        // Only ASCII digits of the chosen base pass; the test below 128 keeps other code points
        // out of the C classification calls.
        const bool digito = c.unicode() < 128 && (base == 16 ? isxdigit(c.unicode()) : isdigit(c.unicode()));
        if (!digito) return false;
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok) return false;
    const qlonglong r = negativo ? -v : v;
    // Unsigned 32-bit hexadecimal wraps into int, so "0x80000000" gives INT_MIN. Negative
    // hexadecimal falls through to the range check, so "-$1" is -1, and "0x100000000" fails there,
    // as does decimal "2147483648".
    if (base == 16 && !negativo && v <= 0xFFFFFFFFLL) {
        *valor = static_cast<int>(static_cast<quint32>(v)); // "$FFFFFFFF" is -1, as 32-bit code reads it
        return true;
    }
    if (r < INT_MIN || r > INT_MAX) return false;
    *valor = static_cast<int>(r);
    return true;
}

// A hash of a name that ignores case as the comparison of names does: code point by code point,
// each case-folded.
uint32_t Hash(QStringView nome) {
    // A multiply-xor hash over code points; ASCII letters are lowered directly, other characters
    // go through full case folding.
    uint32_t h = 2166136261u;
    const char16_t* p = nome.utf16();
    const char16_t* const fim = p + nome.size();
    while (p < fim) {
        char32_t c = *p++;
        if (c < 0x80) {
            // The subtraction is unsigned, so characters below 'A' wrap to large values and fail
            // the test.
            if (c - u'A' < 26u) c += u'a' - u'A';
        } else {
            // A surrogate pair is joined before folding so a character outside the BMP folds as
            // one code point; a lone surrogate is folded as it stands.
            if (QChar::isHighSurrogate(c) && p < fim && QChar::isLowSurrogate(*p))
                c = QChar::surrogateToUcs4(char16_t(c), *p++);
            c = QChar::toCaseFolded(c);
        }
        h = (h ^ uint32_t(c)) * 16777619u;
    }
    return h;
}

// Short sections are searched line by line: their index would cost more than it saves.
constexpr size_t LinhasSemIndice = 12;

// Where a trimmed view lies in the line it was cut from.
qsizetype Posicao(const QString& linha, QStringView parte) {
    // Meaningful only when parte was cut from linha's own buffer, as Apara's views of it are.
    return qsizetype(parte.data() - linha.constData());
}

} // namespace

// The key goes in as given (callers pass it trimmed); the value is stored whole, but its offsets
// mark only the trimmed part, so " 5 " is saved with its blanks and read as "5".
void ProfileFile::Line::define(const QString& key, const QString& value) {
    text.clear();
    text.reserve(key.size() + 1 + value.size());
    text += key;
    text += u'=';
    text += value;
    // The view is taken after every append, so its pointer lies inside text's final buffer.
    const QStringView v = Apara(QStringView(text).sliced(key.size() + 1));
    keyStart = 0;
    keySize = key.size();
    valueStart = Posicao(text, v);
    valueSize = v.size();
    isKey = true;
}

// Linear probing over a power-of-two table: the masked hash picks the first slot and the walk
// stops at an empty slot (position -1). Equal hashes are confirmed by comparing the real names
// through nomeEm, since slots hold no names.
template <typename NomeEm>
qsizetype ProfileFile::Indice::procura(QStringView nome, NomeEm nomeEm) const {
    // An index never filled has no slots, and the mask below would wrap.
    if (m_vagas.empty()) return -1;
    const uint32_t h = Hash(nome);
    const size_t mascara = m_vagas.size() - 1;
    for (size_t i = h & mascara; m_vagas[i].posicao >= 0; i = (i + 1) & mascara)
        if (m_vagas[i].hash == h && Igual(nomeEm(m_vagas[i].posicao), nome)) return m_vagas[i].posicao;
    return -1;
}

template <typename NomeEm>
void ProfileFile::Indice::insere(QStringView nome, qsizetype posicao, NomeEm nomeEm) {
    // Growing before the table passes half full keeps an empty slot for both probe loops to stop
    // at; the first call grows an empty table to 16 slots.
    if ((m_usadas + 1) * 2 > m_vagas.size()) cresce();
    const uint32_t h = Hash(nome);
    const size_t mascara = m_vagas.size() - 1;
    size_t i = h & mascara;
    for (; m_vagas[i].posicao >= 0; i = (i + 1) & mascara)
        if (m_vagas[i].hash == h && Igual(nomeEm(m_vagas[i].posicao), nome)) return;
    m_vagas[i] = {h, posicao};
    ++m_usadas;
}

// The size doubles from at least 16, so it stays a power of two for the mask. Used slots are
// re-placed by their stored hash, with no name read again, and the count of used slots stays as it
// was.
void ProfileFile::Indice::cresce() {
    std::vector<Vaga> antigas(std::max<size_t>(16, m_vagas.size() * 2));
    antigas.swap(m_vagas);
    const size_t mascara = m_vagas.size() - 1;
    for (const Vaga& v : antigas) {
        if (v.posicao < 0) continue;
        size_t i = v.hash & mascara;
        while (m_vagas[i].posicao >= 0) i = (i + 1) & mascara;
        m_vagas[i] = v;
    }
}

// The next insere grows the table back from 16 slots.
void ProfileFile::Indice::limpa() {
    m_vagas.clear();
    m_usadas = 0;
}

ProfileFile::ProfileFile(const QString& path) {
    load(path);
}

// Clearing comes first, so a failed read leaves an empty profile with the path set. A missing file
// is success with nothing in it, and read errors use Motivo's reading wording.
bool ProfileFile::load(const QString& path) {
    clear();
    m_path = path;
    m_error.clear();
    m_detail.clear();
    if (!QFileInfo::exists(path)) return true;
    QByteArray bytes;
    int erro = 0;
    if (!NativeFile::ReadAll(path, &bytes, &erro)) {
        const QString nome = QDir::toNativeSeparators(path), motivo = NativeFile::Motivo(erro, true);
        m_error = QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.").arg(nome, motivo);
        m_detail = QStringLiteral("Arquivo \"%1\": %2.").arg(nome, motivo);
        return false;
    }
    fromBytes(bytes);
    return true;
}

bool ProfileFile::save() {
    return saveAs(m_path);
}

bool ProfileFile::saveAs(const QString& path) {
    // The path moves only on success, so after a failed saveAs, save() still aims at the old file.
    const bool ok = SaveFile::Write(path, toBytes(), &m_error, &m_detail);
    if (ok) m_path = path;
    return ok;
}

// The encoding returns to Windows-1252, so a profile built from nothing saves in it; the path and
// the error texts are kept.
void ProfileFile::clear() {
    m_sections.clear();
    m_indiceValido = false;
    m_codificacao = TextFile::Codificacao::Windows1252;
}

// A line whose trimmed form starts with '[' begins a section. Lines before any header go into a
// headerless section created on demand, and every raw line is kept as read.
void ProfileFile::fromBytes(const QByteArray& bytes) {
    clear();
    const QStringList lines = TextFile::SplitLines(TextFile::Decode(bytes, &m_codificacao));
    for (const QString& raw : lines) {
        const QStringView t = Apara(raw);
        if (t.startsWith(u'[')) {
            Section s;
            s.header = true;
            const qsizetype fim = t.indexOf(u']');
            // The name is what lies between '[' and the first ']', trimmed: "[ Dados ]x" gives
            // "Dados". With no ']' it is the rest of the line, and "[]" gives an empty name.
            s.name = Apara(t.mid(1, fim < 0 ? -1 : fim - 1)).toString();
            s.headerText = raw;
            m_sections.push_back(std::move(s));
            m_indiceValido = false;
            continue;
        }
        if (m_sections.empty()) m_sections.push_back(Section{});
        m_indiceValido = false;
        Line l;
        l.text = raw;
        const qsizetype eq = t.indexOf(u'=');
        // A key line needs '=' after its first character and must not start with ';'. The views
        // point into raw; l.text shares raw's buffer through Qt's implicit sharing, so the pointer
        // differences are offsets within it.
        if (eq > 0 && !t.startsWith(u';')) {
            const QStringView k = Apara(t.left(eq)), v = Apara(t.mid(eq + 1));
            l.keyStart = Posicao(l.text, k);
            l.keySize = k.size();
            l.valueStart = Posicao(l.text, v);
            l.valueSize = v.size();
            l.isKey = !k.isEmpty();
        }
        m_sections.back().lines.push_back(std::move(l));
    }
}

// The buffer is sized first so the appends do not reallocate; for a header, the larger of the read
// text and "[name]" is counted, since either may be written.
QByteArray ProfileFile::toBytes() const {
    // The whole text at once, each line ended by CR LF.
    qsizetype tamanho = 0;
    for (const Section& s : m_sections) {
        if (s.header) tamanho += std::max(s.headerText.size(), s.name.size() + 2) + 2;
        for (const Line& l : s.lines) tamanho += l.text.size() + 2;
    }
    QString texto;
    texto.reserve(tamanho);
    for (const Section& s : m_sections) {
        // A section added by writeString has no header text and is written as "[name]". A read
        // section writes its header line unchanged, and the headerless leading section writes only
        // its lines.
        if (s.header && s.headerText.isEmpty())
            texto += u'[' + s.name + u']';
        else if (s.header)
            texto += s.headerText;
        if (s.header) texto += QLatin1String("\r\n");
        for (const Line& l : s.lines) {
            texto += l.text;
            texto += QLatin1String("\r\n");
        }
    }
    return TextFile::Encode(texto, m_codificacao);
}

// Files such as the draw register hold a section per draw, so sections are found through an index.
const ProfileFile::Section* ProfileFile::findSection(QStringView name) const {
    // Slots keep only positions; this lambda gives the index the name at a position, to confirm a
    // hash match.
    const auto nomeDaSecao = [this](qsizetype i) { return QStringView(m_sections[size_t(i)].name); };
    // After any change that cleared m_indiceValido, the index is rebuilt in file order so the
    // first section of a name wins. The cached last hit is forgotten because its position may have
    // moved.
    if (!m_indiceValido) {
        m_indice.limpa();
        for (size_t i = 0; i < m_sections.size(); ++i)
            if (m_sections[i].header) m_indice.insere(m_sections[i].name, qsizetype(i), nomeDaSecao);
        m_indiceValido = true;
        m_ultima = -1;
    }
    // A reader taking a section's keys one after another repeats the same name, so the last hit is
    // checked before hashing.
    if (m_ultima >= 0 && Igual(m_sections[size_t(m_ultima)].name, name)) return &m_sections[size_t(m_ultima)];
    const qsizetype i = m_indice.procura(name, nomeDaSecao);
    if (i < 0) return nullptr;
    m_ultima = i;
    return &m_sections[size_t(i)];
}

ProfileFile::Section* ProfileFile::findSection(QStringView name) {
    // The object is not const here, so casting the const result back is defined.
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

// Sections of up to 12 lines are scanned, returning the first matching key line. Longer sections
// use their own index, built from key lines in order. Its positions are line numbers, so anything
// that inserts or removes lines must update it or drop it.
qsizetype ProfileFile::findKey(const Section& s, QStringView key) {
    if (s.lines.size() <= LinhasSemIndice) {
        for (size_t i = 0; i < s.lines.size(); ++i)
            if (s.lines[i].isKey && Igual(s.lines[i].key(), key)) return qsizetype(i);
        return -1;
    }
    const auto chaveDaLinha = [&s](qsizetype i) { return s.lines[size_t(i)].key(); };
    if (!s.indiceValido) {
        s.indice.limpa();
        for (size_t i = 0; i < s.lines.size(); ++i)
            if (s.lines[i].isKey) s.indice.insere(s.lines[i].key(), qsizetype(i), chaveDaLinha);
        s.indiceValido = true;
    }
    return s.indice.procura(key, chaveDaLinha);
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& def) const {
    const Section* s = findSection(Apara(section));
    const qsizetype i = s ? findKey(*s, Apara(key)) : -1;
    // The 2047-character cut applies to the default as well, so a long default comes back
    // shortened.
    if (i < 0) return def.left(MaxValor);
    return s->lines[size_t(i)].value().left(MaxValor).toString();
}

int ProfileFile::readInteger(const QString& section, const QString& key, int def) const {
    // A missing key reads as empty, which LeInteiro rejects, so absence and text that is not a
    // number both give def.
    const QString t = readString(section, key);
    int v = 0;
    return LeInteiro(t, &v) ? v : def;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool def) const {
    // def goes in as 1 or 0 and comes back unchanged when nothing is read; any non-zero number,
    // such as "-1" or "0x10", is true.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value) {
    // Breaks become blanks before trimming, so a section "a\n" is stored as "a"; the value is not
    // trimmed.
    const QString sec = Apara(SemQuebras(section)).toString(), k = Apara(SemQuebras(key)).toString();
    const QString v = SemQuebras(value);
    Section* s = findSection(sec);
    if (!s) {
        Section novo;
        novo.header = true;
        novo.name = sec;
        m_sections.push_back(std::move(novo));
        // Files written from scratch add many sections; the index grows with them instead of being rebuilt.
        if (m_indiceValido)
            m_indice.insere(sec, qsizetype(m_sections.size()) - 1,
                            [this](qsizetype i) { return QStringView(m_sections[size_t(i)].name); });
        // Taken after push_back, since growing the vector can move every section.
        s = &m_sections.back();
    }
    const qsizetype existente = findKey(*s, k);
    if (existente >= 0) {
        // Only the first line of the key is rewritten; later duplicates stay as they are.
        s->lines[size_t(existente)].define(k, v);
        return;
    }
    // The new line goes right after the last key line, ahead of trailing comments and blank lines.
    // In a section with no key line it goes first (-1 + 1 = 0).
    qsizetype ultima = qsizetype(s->lines.size()) - 1;
    while (ultima >= 0 && !s->lines[size_t(ultima)].isKey) --ultima;
    // Updated before the insert, at the position the line will take; the lines that shift come
    // after the last key, so no indexed position changes.
    if (s->indiceValido)
        s->indice.insere(k, ultima + 1, [s](qsizetype i) { return s->lines[size_t(i)].key(); });
    Line l;
    l.define(k, v);
    s->lines.insert(s->lines.begin() + (ultima + 1), std::move(l));
}

void ProfileFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void ProfileFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ProfileFile::sectionExists(const QString& section) const {
    return findSection(Apara(section));
}

bool ProfileFile::valueExists(const QString& section, const QString& key) const {
    const Section* s = findSection(Apara(section));
    return s && findKey(*s, Apara(key)) >= 0;
}

// Names are compared case-folded, as look-ups match them. The spelling returned is the first one
// met, and the headerless leading section is left out.
QStringList ProfileFile::sections() const {
    QStringList r;
    QSet<QString> vistas;
    for (const Section& s : m_sections) {
        if (!s.header) continue;
        const QString chave = s.name.toCaseFolded();
        if (vistas.contains(chave)) continue;
        vistas.insert(chave);
        r.append(s.name);
    }
    return r;
}

// A key is listed only at the line findKey returns for it, its first occurrence, so later
// duplicates in any case are skipped. Only the first section of the name is read.
QStringList ProfileFile::keys(const QString& section) const {
    QStringList r;
    const Section* s = findSection(Apara(section));
    if (!s) return r;
    for (size_t i = 0; i < s->lines.size(); ++i) {
        const Line& l = s->lines[i];
        if (l.isKey && findKey(*s, l.key()) == qsizetype(i)) r.append(l.key().toString());
    }
    return r;
}

void ProfileFile::eraseSection(const QString& section) {
    const QStringView sec = Apara(section);
    // Every header section of the name goes, not only the first that look-ups see. Positions
    // shift, so the section index is invalidated, and its rebuild also drops the cached last hit.
    std::erase_if(m_sections, [&](const Section& s) { return s.header && Igual(s.name, sec); });
    m_indiceValido = false;
}

void ProfileFile::deleteKey(const QString& section, const QString& key) {
    Section* s = findSection(Apara(section));
    if (!s) return;
    const qsizetype i = findKey(*s, Apara(key));
    if (i < 0) return;
    // Only the first line of the key goes, so a duplicate further down becomes the one read next.
    // The section's key index is dropped because the lines after it shift.
    s->lines.erase(s->lines.begin() + i);
    s->indiceValido = false;
}
