#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;
class SaveFile;

// Downloads one URL into one file without blocking: Execute() checks its settings and returns at
// once, and the transfer reports through the signals, on this object's thread (a receiver on another
// thread gets them queued onto its own). The bytes are read BufferSize at a time into a temporary
// file beside the target, which replaces the target only after the whole transfer succeeded (and the
// content passed the check, when one is set); after any failure the previous file is untouched.
//
// Events: OnStart, then OnProgress after every piece written, then OnEnd with the bytes received
// and whether the target was replaced. A failure found by Execute() raises only OnError; a failure
// during the transfer raises OnError and then OnEnd without success; Abort() raises OnError(deAbort)
// and no OnEnd.
class TZuFileDownload : public QObject {
    Q_OBJECT
    Q_PROPERTY(quint32 BufferSize READ BufferSize WRITE DefineBufferSize)
    Q_PROPERTY(QString FromURL READ FromURL WRITE DefineFromURL)
    Q_PROPERTY(bool Overwrite READ Overwrite WRITE DefineOverwrite)
    Q_PROPERTY(int TimeOut READ TimeOut WRITE DefineTimeOut)
    Q_PROPERTY(QString ToFile READ ToFile WRITE DefineToFile)
    Q_PROPERTY(bool Downloading READ Downloading)

public:
    enum TZuDownError {
        deInvalidURL,  // URL empty or of MaxURL characters or more
        deInvalidFile, // target path empty or longer than MaxArquivo characters
        deOverwrite,   // the target exists and Overwrite is off
        deDownloding,  // a download is already running
        deConnect,     // the connection broke during the transfer
        deCreateFile,  // the temporary file beside the target could not be created
        deOpenURL,     // the URL could not be opened: server unreachable or an error status
        deWriteFile,   // a piece could not be written, or the target could not be replaced
        deTimeOut,     // nothing arrived for longer than TimeOut
        deAbort        // Abort() was called
    };
    Q_ENUM(TZuDownError)

    static constexpr int MaxURL = 2085;
    static constexpr int MaxArquivo = 260;

    explicit TZuFileDownload(QObject* owner = nullptr);
    // A running download stops without raising any event; its target stays as it was.
    ~TZuFileDownload() override;

    // The name printed for an error kind: "InvalidURL", "Downloding", …
    static QString NomeErro(TZuDownError erro);

    quint32 BufferSize() const { return m_bufferSize; }
    void DefineBufferSize(quint32 bytes) { m_bufferSize = bytes > 0 ? bytes : 1; }
    QString FromURL() const { return m_fromURL; }
    void DefineFromURL(const QString& url) { m_fromURL = url; }
    bool Overwrite() const { return m_overwrite; }
    void DefineOverwrite(bool overwrite) { m_overwrite = overwrite; }
    // Seconds a transfer may go without receiving anything before it gives up.
    int TimeOut() const { return m_timeOutMs / 1000; }
    void DefineTimeOut(int segundos) { m_timeOutMs = segundos * 1000; }
    // The same in milliseconds (tests of a server that stops sending).
    int TimeOutMs() const { return m_timeOutMs; }
    void DefineTimeOutMs(int milissegundos) { m_timeOutMs = milissegundos; }
    QString ToFile() const { return m_toFile; }
    void DefineToFile(const QString& arquivo) { m_toFile = arquivo; }
    bool Downloading() const { return m_downloading; }

    // Checks the complete content (the temporary file's path) before it replaces the target: an empty
    // text accepts it, any other text refuses it with that reason (OnRejected, then OnEnd without
    // success). None by default.
    using Verificacao = std::function<QString(const QString& arquivo)>;
    void DefineVerificacao(Verificacao verificacao) { m_verificacao = std::move(verificacao); }

    // Starts downloading FromURL into ToFile and returns at once; the checks that fail raise OnError.
    void Execute();
    void GetNetFile(const QString& fromURL, const QString& toFile);
    // Stops a running download: the temporary file goes, the target stays, OnError(deAbort).
    void Abort();

signals:
    void OnStart();
    void OnProgress(qint64 bytesReceived);
    void OnEnd(qint64 bytesReceived, bool success);
    void OnError(TZuFileDownload::TZuDownError error);
    void OnRejected(const QString& motivo);

private:
    void RaiseError(TZuDownError erro) { emit OnError(erro); }
    void Inicia(quint64 geracao);
    void Recebe();
    void Termina();
    // Stops the transfer for a failure found here (time-out, a piece not written).
    void Falha(TZuDownError erro);
    void Encerra(bool sucesso);
    TZuDownError ErroDaResposta() const;

    QNetworkAccessManager* m_rede;
    QTimer* m_inatividade;
    QPointer<QNetworkReply> m_resposta;
    std::unique_ptr<SaveFile> m_arquivo;
    Verificacao m_verificacao;

    QString m_fromURL;
    QString m_toFile;
    quint32 m_bufferSize = 1024;
    bool m_overwrite = true;
    int m_timeOutMs = 120 * 1000;
    bool m_downloading = false;
    int m_falha = -1; // the failure found here, -1 while there is none
    qint64 m_bytesReceived = 0;
    // Tells a start queued by Execute() that an Abort() came first.
    quint64 m_geracao = 0;
};
