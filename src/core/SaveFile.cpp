/*
 * Replaces a file's contents so that a failure either leaves the old contents or says what became
 * of them. commit picks the way: devices and streams are written directly. Other targets get a
 * temporary beside the resolved target, which is synced and renamed over it. When the folder
 * refuses new files or the rename, gravaNoLugar rewrites the existing file in place and tries to
 * restore it on failure. begin, append and commit stream the bytes into the temporary as they
 * come. Each failure records a reason and a note on the old file, which errorString and
 * errorDetail turn into sentences.
 */
#include "SaveFile.h"

#include "NativeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Shared by every SaveFile in the process; escreve counts espacoLivre down, so a simulated disk
// fills up across saves until Simula is called again.
SaveFile::Simulacao g_simulacao;

// A temporary is the target's name, this marker, six random characters and this ending;
// EhTemporario and removeTemporariosVelhos recognise exactly that shape.
const QLatin1String MarcaTemporario(".palpitron-");
const QLatin1String FimTemporario(".tmp");

QString Aleatorio() {
    static const char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString sufixo;
    // bounded(62) returns 0 to 61, the indexes of the 62 characters before the terminating zero.
    for (int i = 0; i < 6; ++i) sufixo += QLatin1Char(letras[QRandomGenerator::global()->bounded(62)]);
    return sufixo;
}

// The target's name as its temporaries begin, cut short where the whole name would pass the 255 bytes
// file systems allow.
QString PrefixoTemporario(const QString& nomeDoAlvo) {
    QString prefixo = nomeDoAlvo;
    // The marker, the six characters and the ending take 21 bytes, so the prefix keeps at most 234
    // encoded bytes. It is measured encoded because a multibyte character counts more than once.
    const int resto = int(MarcaTemporario.size() + 6 + FimTemporario.size());
    while (!prefixo.isEmpty() && QFile::encodeName(prefixo).size() + resto > 255) prefixo.chop(1);
    return prefixo;
}

QString NomeTemporario(const QString& alvo) {
    const QFileInfo info(alvo);
    // The temporary sits in the target's own folder, so the final rename never leaves that folder.
    return info.dir().filePath(PrefixoTemporario(info.fileName()) + MarcaTemporario + Aleatorio() +
                               FimTemporario);
}

// Why a new file could not be made in the target's folder.
QString MotivoCriacao(int erro) {
    // The file being created is the temporary, not the target, so a permission error is explained
    // as the folder's.
    if (erro == EACCES || erro == EPERM) return QStringLiteral("a pasta não permite criar arquivos");
    return NativeFile::Motivo(erro);
}

const QString NaoAlterado = QStringLiteral("O arquivo anterior não foi alterado.");
const QString Restaurado = QStringLiteral("O conteúdo anterior do arquivo foi restaurado.");

} // namespace

SaveFile::SaveFile(const QString& path) : m_path(path) {}

void SaveFile::Simula(const Simulacao& simulacao) {
    g_simulacao = simulacao;
}

QString SaveFile::errorString() const {
    // Empty after a success, since commit and begin clear the reason before trying.
    if (m_motivo.isEmpty()) return {};
    const QString frase = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                              .arg(QDir::toNativeSeparators(m_path), m_motivo);
    return m_anterior.isEmpty() ? frase : frase + QLatin1Char(' ') + m_anterior;
}

QString SaveFile::errorDetail() const {
    if (m_motivo.isEmpty()) return {};
    const QString frase =
        QStringLiteral("Arquivo \"%1\": %2.").arg(QDir::toNativeSeparators(m_path), m_motivo);
    return m_anterior.isEmpty() ? frase : frase + QLatin1Char(' ') + m_anterior;
}

// Always false, so callers can return it directly.
bool SaveFile::falha(const QString& motivo, const QString& anterior) {
    m_motivo = motivo;
    m_anterior = anterior;
    return false;
}

bool SaveFile::EhFluxo(const QString& path) {
#ifdef Q_OS_WIN
    // On Windows, device-namespace paths and the reserved device names are streams.
    // completeBaseName drops only the last extension, so "nul.txt" matches while "nul.a.txt" gives
    // "NUL.A" and does not.
    if (path.startsWith(QLatin1String("\\\\.\\")) || path.startsWith(QLatin1String("//./"))) return true;
    // The names Windows keeps for devices, in any folder and with any extension.
    const QString nome = QFileInfo(path).completeBaseName().toUpper();
    static const QRegularExpression dispositivo(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"));
    return dispositivo.match(nome).hasMatch();
#else
    struct stat st;
    // A path that cannot be stat'ed is a file to create, and a folder is left for resolveAlvo to
    // report.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    if (S_ISDIR(st.st_mode)) return false;
    // /dev/stdout and /proc/self/fd/N name an open stream even when it is a file. A file that merely
    // lives under /dev (the memory file system /dev/shm) is saved like any other: written as a stream
    // it would keep its old bytes after the new ones.
    if (S_ISREG(st.st_mode)) {
        static const QRegularExpression descritor(
            QStringLiteral("^/(dev/(stdout|stderr|fd/\\d+)|proc/[^/]+/fd/\\d+)$"));
        return descritor.match(path).hasMatch();
    }
    // Anything neither regular file nor folder (a character device, FIFO or socket) is written as
    // a stream.
    return true;
#endif
}

// Only names built by NomeTemporario for this target pass: exact length, the same prefix, the
// marker, six letters or digits, then the ending. A temporary of "a.ini.bak" fails for target
// "a.ini" because the marker does not follow the prefix.
bool SaveFile::EhTemporario(const QString& alvo, const QString& nome) {
    static const QRegularExpression resto(QStringLiteral("^[A-Za-z0-9]{6}$"));
    const QString prefixo = PrefixoTemporario(alvo);
    const qsizetype base = prefixo.size() + MarcaTemporario.size();
    return nome.size() == base + 6 + FimTemporario.size() && nome.startsWith(prefixo) &&
           QStringView(nome).mid(prefixo.size()).startsWith(MarcaTemporario) &&
           nome.endsWith(FimTemporario) && resto.match(nome.mid(base, 6)).hasMatch();
}

SaveFile::~SaveFile() {
    // A stream that was never committed has its temporary removed.
    discard();
}

// Returns the path to replace, or empty after recording why. A link is followed so its file is
// replaced, and a link whose file is missing gives its target path, which is then created.
QString SaveFile::resolveAlvo(bool* existia) {
    if (m_path.isEmpty()) {
        falha(QStringLiteral("o nome do arquivo está vazio"));
        return {};
    }
    QFileInfo info(m_path);
    // A link stays a link: the file it points to is the one replaced.
    QString alvo = m_path;
    if (info.isSymLink()) {
        alvo = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
        info = QFileInfo(alvo);
    }
    if (info.isDir()) {
        falha(NativeFile::Motivo(EISDIR));
        return {};
    }
    *existia = info.exists();
    // A file the user protected is not replaced, as a folder's rename would do regardless.
    if (*existia && !info.isWritable()) {
#ifndef Q_OS_WIN
        // On a read-only file system the system's own reason replaces the generic one.
        if (::access(QFile::encodeName(alvo).constData(), W_OK) != 0 && errno == EROFS) {
            falha(NativeFile::Motivo(EROFS), NaoAlterado);
            return {};
        }
#endif
        falha(QStringLiteral("o arquivo é somente leitura"), NaoAlterado);
        return {};
    }
    return alvo;
}

bool SaveFile::commit() {
    m_motivo.clear();
    m_anterior.clear();
    m_interrompido = false;
    // A started stream finishes through its temporary; otherwise streams are written directly and
    // anything else goes through a new temporary.
    if (m_streaming) return commitStreamed();
    if (m_path.isEmpty()) return falha(QStringLiteral("o nome do arquivo está vazio"));
    if (EhFluxo(m_path)) return gravaNoFluxo(m_path);
    bool existia = false;
    const QString destino = resolveAlvo(&existia);
    return !destino.isEmpty() && gravaViaTemporario(destino, existia);
}

// The temporary is created at once so that append writes to disk as data arrives.
bool SaveFile::begin() {
    discard();
    m_motivo.clear();
    m_anterior.clear();
    m_interrompido = false;
    m_bytes.clear();
    bool existia = false;
    const QString destino = resolveAlvo(&existia);
    if (destino.isEmpty()) return false;
    int erro = 0;
    if (!criaTemporario(destino, true, &erro)) {
        // A folder that takes no new file: the content waits in the system's temporary folder and is
        // written over the file in place once it is complete.
        int outro = 0;
        // The name is based on the target's; pastaDoAlvo is false, so the simulated refusal does
        // not apply here.
        const QString fora = QDir(QDir::tempPath()).filePath(QFileInfo(destino).fileName());
        // A new file in a folder that refuses files has nothing to rewrite in place, so it fails.
        if (!existia || !criaTemporario(fora, false, &outro)) return falha(MotivoCriacao(erro));
    }
    // The temporary takes the old file's permissions so the replaced file keeps them.
    if (existia) QFile::setPermissions(m_nomeTmp, QFileInfo(destino).permissions());
    m_streaming = true;
    return true;
}

bool SaveFile::append(const QByteArray& bytes) {
    if (!m_streaming) return falha(QStringLiteral("a gravação não foi iniciada"));
    // Cleared so that a simulated ENOSPC can be told from the file's own error. Any failure
    // discards the temporary and ends streaming.
    m_erro = 0;
    if (escreve(*m_tmp, bytes.constData(), bytes.size(), true)) return true;
    const int e = m_erro ? m_erro : m_tmp->error();
    discard();
    if (m_interrompido) return falha(QStringLiteral("a gravação foi interrompida"));
    return falha(NativeFile::Motivo(e));
}

QString SaveFile::temporaryPath() const {
    return m_streaming ? m_nomeTmp : QString();
}

void SaveFile::discard() {
    if (m_tmp) m_tmp->close();
    // Each step checks or resets its own field, so calling this with nothing open does nothing.
    if (!m_nomeTmp.isEmpty()) NativeFile::Remove(m_nomeTmp);
    m_tmp.reset();
    m_nomeTmp.clear();
    m_streaming = false;
}

bool SaveFile::commitStreamed() {
    bool existia = false;
    // The target is resolved again at commit, so its checks meet the file as it is then.
    const QString destino = resolveAlvo(&existia);
    if (destino.isEmpty()) {
        discard();
        return false;
    }
    return poeNoLugar(destino, existia);
}

bool SaveFile::continua() {
    // With no callback, writing goes on; a refusal is recorded so callers report an interruption
    // instead of an errno reason.
    if (!m_continuar || m_continuar()) return true;
    m_interrompido = true;
    return false;
}

bool SaveFile::escreve(NativeFile& f, const char* dados, qint64 tamanho, bool ocupaEspaco) {
    for (qint64 feito = 0; feito < tamanho;) {
        if (!continua()) return false;
        // The data goes in chunks of Bloco, so continua is asked between chunks.
        qint64 n = qMin(Bloco, tamanho - feito);
        bool cheio = false;
        // Simulated space: with 10 bytes left and a 100-byte chunk, 10 are written, 0 remain and
        // ENOSPC is reported; with 0 left, nothing is written and the call fails at once.
        // ocupaEspaco is false for bytes that overwrite existing ones.
        if (ocupaEspaco && g_simulacao.espacoLivre >= 0 && n > g_simulacao.espacoLivre) {
            n = g_simulacao.espacoLivre;
            cheio = true;
        }
        if (n > 0 && !f.write(dados + feito, n)) return false;
        if (ocupaEspaco && g_simulacao.espacoLivre >= 0) g_simulacao.espacoLivre -= n;
        if (cheio) {
            // The simulated disk takes what fits, as a real one does, and then refuses.
            m_erro = ENOSPC;
            return false;
        }
        feito += n;
    }
    return true;
}

bool SaveFile::criaTemporario(const QString& base, bool pastaDoAlvo, int* erro) {
    discard();
    auto tmp = std::make_unique<NativeFile>();
    // Opening in Novo mode never takes over an existing file. Only EEXIST tries another random
    // name, up to 100 names, after which *erro stays EEXIST.
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        const QString nome = NomeTemporario(base);
        if (pastaDoAlvo && g_simulacao.pastaRecusaArquivos) {
            *erro = EACCES;
            return false;
        }
        if (tmp->open(nome, NativeFile::Modo::Novo)) {
            m_tmp = std::move(tmp);
            m_nomeTmp = nome;
            return true;
        }
        *erro = tmp->error();
        if (*erro != EEXIST) return false;
    }
    return false;
}

bool SaveFile::gravaViaTemporario(const QString& alvo, bool existia) {
    int erro = 0;
    if (!criaTemporario(alvo, true, &erro)) {
        // A folder that takes no new file may still let the file itself be rewritten.
        if (existia) return gravaNoLugar(alvo);
        return falha(MotivoCriacao(erro));
    }
    if (existia) QFile::setPermissions(m_nomeTmp, QFileInfo(alvo).permissions());
    m_erro = 0;
    // Only the temporary has been written at this point, so an existing target is reported
    // unchanged.
    if (!escreve(*m_tmp, m_bytes.constData(), m_bytes.size(), true)) {
        const int e = m_erro ? m_erro : m_tmp->error();
        discard();
        const QString anterior = existia ? NaoAlterado : QString();
        if (m_interrompido) return falha(QStringLiteral("a gravação foi interrompida"), anterior);
        return falha(NativeFile::Motivo(e), anterior);
    }
    return poeNoLugar(alvo, existia);
}

bool SaveFile::poeNoLugar(const QString& alvo, bool existia) {
    const QString anterior = existia ? NaoAlterado : QString();
    m_erro = 0;
    // The sync comes before close and rename so the data is on disk before the name points to it;
    // a disk that reports a full state only on sync stops here with the old file intact.
    const bool escrito = m_tmp->sync() && continua();
    if (!escrito || !m_tmp->close()) {
        const int e = m_tmp->error();
        discard();
        if (m_interrompido) return falha(QStringLiteral("a gravação foi interrompida"), anterior);
        return falha(NativeFile::Motivo(e), anterior);
    }
    int erro = 0;
    if (g_simulacao.renomeacaoFalha) {
        erro = EXDEV;
    } else if (NativeFile::Rename(m_nomeTmp, alvo, &erro)) {
        // Cleared directly rather than through discard, which would remove the file now standing
        // at the target's name.
        m_tmp.reset();
        m_nomeTmp.clear();
        m_streaming = false;
        // Temporaries left by earlier interrupted saves of the same target are removed.
        removeTemporariosVelhos(alvo);
        return true;
    }
    // Some network and synchronised folders refuse to rename over a file they let the user change.
    if (existia && m_streaming && !NativeFile::ReadAll(m_nomeTmp, &m_bytes, &erro)) {
        discard();
        return falha(NativeFile::Motivo(erro, true), anterior);
    }
    discard();
    if (existia) return gravaNoLugar(alvo);
    return falha(MotivoCriacao(erro));
}

bool SaveFile::gravaNoLugar(const QString& alvo) {
    NativeFile f;
    QByteArray antigo;
    // The whole old contents are read first so they can be put back on failure.
    if (!f.open(alvo, NativeFile::Modo::Existente) || !f.readAll(&antigo))
        return falha(NativeFile::Motivo(f.error()), NaoAlterado);
    const qint64 velho = antigo.size(), novo = m_bytes.size();
    m_erro = 0;
    // Growing first, at the end: a full disk stops the save before a byte of the old contents changes.
    if (novo > velho) {
        // Old 100 bytes and new 150: bytes 100 to 149 are written and synced, and only then are
        // bytes 0 to 99 overwritten. Old 150 and new 100: 100 bytes are overwritten, then the file
        // is cut to 100.
        if (!f.seek(velho) || !escreve(f, m_bytes.constData() + velho, novo - velho, true) || !f.sync()) {
            const int e = m_erro ? m_erro : f.error();
            // The first velho bytes are still untouched, so cutting back to that length restores
            // the file exactly.
            const bool cortado = f.resize(velho) && f.sync() && f.close();
            const QString anterior = cortado ? Restaurado : QString();
            if (m_interrompido) return falha(QStringLiteral("a gravação foi interrompida"), anterior);
            if (!cortado)
                return falha(NativeFile::Motivo(e),
                             QStringLiteral("O arquivo ficou com dados a mais no fim; o conteúdo anterior "
                                            "continua no início dele."));
            return falha(NativeFile::Motivo(e), anterior);
        }
    }
    // Overwriting bytes the file already has needs no new room on the disk.
    if (f.seek(0) && escreve(f, m_bytes.constData(), qMin(novo, velho), false) &&
        (novo >= velho || f.resize(novo)) && f.sync() && f.close())
        return true;

    const int e = m_erro ? m_erro : f.error();
    const QString motivo =
        m_interrompido ? QStringLiteral("a gravação foi interrompida") : NativeFile::Motivo(e);
    f.close();
    NativeFile g;
    // The old bytes are written back from the start and the file is cut to their length, which
    // also removes any grown tail.
    if (g.open(alvo, NativeFile::Modo::Existente) && g.write(antigo.constData(), velho) && g.resize(velho) &&
        g.sync() && g.close())
        return falha(motivo, Restaurado);
    // The old contents cannot go back in place: they are kept where the user can find them.
    const QString copia =
        QDir(QDir::tempPath())
            .filePath(QFileInfo(alvo).fileName() + QStringLiteral(".anterior-") + Aleatorio());
    // This copy goes through a nested SaveFile with the usual temporary and rename.
    SaveFile salva(copia);
    salva.write(antigo);
    if (salva.commit())
        return falha(motivo, QStringLiteral("Não foi possível restaurar o conteúdo anterior do arquivo; uma "
                                            "cópia dele foi gravada em \"%1\".")
                                 .arg(QDir::toNativeSeparators(copia)));
    return falha(motivo, QStringLiteral("Não foi possível restaurar o conteúdo anterior do arquivo."));
}

bool SaveFile::gravaNoFluxo(const QString& alvo) {
    NativeFile f;
    // A device or pipe can be neither renamed over nor read back, so there is no temporary and no
    // restore.
    if (!f.open(alvo, NativeFile::Modo::Fluxo)) return falha(NativeFile::Motivo(f.error()));
    m_erro = 0;
    if (escreve(f, m_bytes.constData(), m_bytes.size(), true) && f.sync() && f.close()) return true;
    if (m_interrompido) return falha(QStringLiteral("a gravação foi interrompida"));
    return falha(NativeFile::Motivo(m_erro ? m_erro : f.error()));
}

void SaveFile::removeTemporariosVelhos(const QString& alvo) const {
    const QFileInfo info(alvo);
    const QString nome = info.fileName();
    QDir pasta = info.absoluteDir();
    // The target's own name may hold wildcard characters, so the filter only narrows the list.
    const QStringList candidatos =
        pasta.entryList({QStringLiteral("*.palpitron-*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& c : candidatos)
        if (EhTemporario(nome, c)) NativeFile::Remove(pasta.filePath(c));
}

bool SaveFile::Write(const QString& path, const QByteArray& bytes, QString* error, QString* detail) {
    SaveFile f(path);
    // The error texts come back empty on success, since commit clears them before trying.
    f.write(bytes);
    const bool ok = f.commit();
    if (error) *error = f.errorString();
    if (detail) *detail = f.errorDetail();
    return ok;
}
