#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class NativeFile;

// Saves a file without destroying the previous one before the new one is complete: the bytes go to a
// temporary file in the same folder ("NAME.palpitron-XXXXXX.tmp"), which is synchronised to the disk
// and then renamed over the target. Every write, the synchronisation and the rename are checked, so a
// full disk fails the save and leaves the old file whole. Temporaries left beside the target by a save
// that was killed are removed after the next successful save of that target.
//
// Where the folder refuses the temporary file or the rename (a folder where the user may change a file
// but not create one, some network and synchronised folders), the target is rewritten in place: it
// first grows to the new size, so a full disk stops the save before an old byte changes, and when
// anything fails afterwards the old contents, kept in memory, are written back.
//
// A device, a named pipe or a stream (a printer port, /dev/stdout) is written into as it is, never
// replaced by a regular file. Every writer of the program saves through here.
//
// Content that arrives in pieces over time (a download) is streamed instead of gathered: begin()
// creates the temporary file at once, append() writes each piece to it, temporaryPath() lets the
// caller check the complete content, and commit() puts it in place. A streamed file never touches the
// target while the content is still arriving, so an interrupted transfer cannot harm it; discard() (or
// destroying the object) drops the temporary file.
class SaveFile {
public:
    explicit SaveFile(const QString& path);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    void write(const QByteArray& bytes) { m_bytes += bytes; }
    // Asked between blocks of the save and once more before the rename; false abandons the save and
    // leaves the target as it was (interrompido() is then true).
    void setContinuar(std::function<bool()> continuar) { m_continuar = std::move(continuar); }
    // Writes everything given so far (or puts the streamed file in place); false when the file could
    // not be saved.
    bool commit();

    // Streaming. begin() is false with errorString() when no temporary file can be created; append() is
    // false when a piece could not be written whole (the content is then unusable).
    bool begin();
    bool append(const QByteArray& bytes);
    // Where the streamed content is, written out so far, for checking it with the readers of its format
    // before commit(); empty when nothing is being streamed.
    QString temporaryPath() const;
    void discard();
    // After a failure: which file and why, in one sentence, and what became of the old file
    // ("Não foi possível gravar o arquivo "x": não há espaço livre no disco. O arquivo anterior não foi
    // alterado."). Empty after success.
    QString errorString() const;
    // The same without the opening words, for a message that starts with a sentence of its own
    // ("Arquivo "x": não há espaço livre no disco. ...").
    QString errorDetail() const;
    bool interrompido() const { return m_interrompido; }
    QString path() const { return m_path; }

    static bool Write(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                      QString* detail = nullptr);
    // True when the path names a device, a pipe or a stream rather than a regular file or a folder.
    static bool EhFluxo(const QString& path);
    // True when `nome` is a temporary file of a save of the target named `alvo` (names without folder).
    static bool EhTemporario(const QString& alvo, const QString& nome);

    // Saves write in blocks of this size, asking to continue before each.
    static constexpr qint64 Bloco = qint64(1) << 20;

    // Test hook: makes the saves of this process meet a disk with `espacoLivre` bytes left (-1: the real
    // disk), a folder that refuses new files, or a rename that fails. Simula({}) ends it.
    struct Simulacao {
        qint64 espacoLivre = -1;
        bool pastaRecusaArquivos = false;
        bool renomeacaoFalha = false;
    };
    static void Simula(const Simulacao& simulacao);

private:
    QString resolveAlvo(bool* existia);
    bool criaTemporario(const QString& base, bool pastaDoAlvo, int* erro);
    bool poeNoLugar(const QString& alvo, bool existia);
    bool commitStreamed();
    bool gravaViaTemporario(const QString& alvo, bool existia);
    bool gravaNoLugar(const QString& alvo);
    bool gravaNoFluxo(const QString& alvo);
    bool escreve(NativeFile& f, const char* dados, qint64 tamanho, bool ocupaEspaco);
    bool continua();
    bool falha(const QString& motivo, const QString& anterior = {});
    void removeTemporariosVelhos(const QString& alvo) const;

    QString m_path;
    QByteArray m_bytes;
    std::unique_ptr<NativeFile> m_tmp; // the temporary file while it is open
    QString m_nomeTmp;
    bool m_streaming = false;
    std::function<bool()> m_continuar;
    QString m_motivo;   // why the save failed
    QString m_anterior; // what became of the old file, as a sentence; empty when there was none
    int m_erro = 0;     // a failure escreve() met that the file itself does not know (the simulated disk)
    bool m_interrompido = false;
};
