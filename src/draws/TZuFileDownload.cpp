#include "draws/TZuFileDownload.h"

#include "core/SaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>

namespace {

int StatusHttp(const QNetworkReply* resposta) {
    return resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

TZuFileDownload::TZuFileDownload(QObject* owner)
    : QObject(owner), m_rede(new QNetworkAccessManager(this)), m_inatividade(new QTimer(this)) {
    m_inatividade->setSingleShot(true);
    connect(m_inatividade, &QTimer::timeout, this, [this] { Falha(deTimeOut); });
}

TZuFileDownload::~TZuFileDownload() {
    // Receivers may already be half destroyed along with the owner: nobody hears of this abort.
    const QSignalBlocker silencio(this);
    Abort();
}

QString TZuFileDownload::NomeErro(TZuDownError erro) {
    static const char* const Nomes[] = {"InvalidURL", "InvalidFile", "Overwrite", "Downloding", "Connect",
                                        "CreateFile", "OpenURL",     "WriteFile", "TimeOut",    "Abort"};
    return erro >= deInvalidURL && erro <= deAbort ? QString::fromLatin1(Nomes[erro]) : QString();
}

void TZuFileDownload::GetNetFile(const QString& fromURL, const QString& toFile) {
    m_fromURL = fromURL;
    m_toFile = toFile;
    Execute();
}

void TZuFileDownload::Execute() {
    if (m_fromURL.isEmpty() || m_fromURL.size() >= MaxURL) return RaiseError(deInvalidURL);
    if (m_toFile.isEmpty() || m_toFile.size() > MaxArquivo) return RaiseError(deInvalidFile);
    if (!m_overwrite && QFileInfo::exists(m_toFile)) return RaiseError(deOverwrite);
    if (m_downloading) return RaiseError(deDownloding);
    QDir().mkpath(QFileInfo(m_toFile).absolutePath());
    m_downloading = true;
    // The transfer starts from the event loop, so every event of it reaches the caller after
    // Execute() has returned, as the events of a download normally do.
    const quint64 geracao = ++m_geracao;
    QMetaObject::invokeMethod(
        this, [this, geracao] { Inicia(geracao); }, Qt::QueuedConnection);
}

void TZuFileDownload::Inicia(quint64 geracao) {
    if (geracao != m_geracao || !m_downloading) return;
    m_bytesReceived = 0;
    m_falha = -1;
    emit OnStart();
    if (geracao != m_geracao || !m_downloading) return; // aborted by a receiver

    m_arquivo = std::make_unique<SaveFile>(m_toFile);
    if (!m_arquivo->begin()) {
        m_arquivo.reset();
        RaiseError(deCreateFile);
        if (m_downloading) Encerra(false);
        return;
    }

    QNetworkRequest pedido{QUrl(m_fromURL)};
    pedido.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    pedido.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // The update server has always seen the file's own address as the agent of a download.
    pedido.setHeader(QNetworkRequest::UserAgentHeader, m_fromURL);
    m_resposta = m_rede->get(pedido);
    // Memory stays bounded by the buffer: the network is read no further ahead than one piece.
    m_resposta->setReadBufferSize(m_bufferSize);
    connect(m_resposta, &QNetworkReply::metaDataChanged, this, [this] { m_inatividade->start(m_timeOutMs); });
    connect(m_resposta, &QNetworkReply::readyRead, this, &TZuFileDownload::Recebe);
    connect(m_resposta, &QNetworkReply::finished, this, &TZuFileDownload::Termina);
    m_inatividade->start(m_timeOutMs);
}

void TZuFileDownload::Recebe() {
    if (!m_resposta || !m_arquivo || m_falha >= 0) return;
    m_inatividade->start(m_timeOutMs);
    // An error page is no content: it is read and dropped, and the status becomes the error.
    if (StatusHttp(m_resposta) >= 400) {
        m_resposta->readAll();
        return;
    }
    while (m_resposta && m_resposta->bytesAvailable() > 0) {
        const QByteArray bloco = m_resposta->read(m_bufferSize);
        if (bloco.isEmpty()) break;
        if (!m_arquivo->append(bloco)) return Falha(deWriteFile);
        m_bytesReceived += bloco.size();
        emit OnProgress(m_bytesReceived);
        if (!m_arquivo) return; // aborted by a receiver
    }
}

void TZuFileDownload::Falha(TZuDownError erro) {
    if (m_falha < 0) m_falha = erro;
    if (m_resposta && !m_resposta->isFinished()) m_resposta->abort(); // finishes it (Termina)
}

TZuFileDownload::TZuDownError TZuFileDownload::ErroDaResposta() const {
    if (StatusHttp(m_resposta) >= 400) return deOpenURL;
    const QNetworkReply::NetworkError erro = m_resposta->error();
    const bool comecou =
        m_resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() || m_bytesReceived > 0;
    // A connection lost while the content was arriving; anything before that, or any refusal by the
    // server, means the URL could not be opened.
    const bool conexao = erro < QNetworkReply::ContentAccessDenied;
    return comecou && conexao ? deConnect : deOpenURL;
}

void TZuFileDownload::Termina() {
    if (!m_resposta) return;
    m_inatividade->stop();
    if (m_falha < 0 && m_resposta->error() == QNetworkReply::NoError) {
        Recebe();                // what is still buffered
        if (!m_resposta) return; // aborted by a receiver
    }
    int erro = m_falha;
    if (erro < 0 && (m_resposta->error() != QNetworkReply::NoError || StatusHttp(m_resposta) >= 400))
        erro = ErroDaResposta();
    QNetworkReply* resposta = m_resposta;
    m_resposta = nullptr;
    resposta->disconnect(this);
    resposta->deleteLater();
    if (!m_arquivo) return; // aborted by a receiver

    if (erro >= 0) {
        m_arquivo.reset();
        RaiseError(TZuDownError(erro));
        if (m_downloading) Encerra(false);
        return;
    }
    if (m_verificacao) {
        const QString motivo = m_verificacao(m_arquivo->temporaryPath());
        if (!motivo.isEmpty()) {
            m_arquivo.reset();
            emit OnRejected(motivo);
            if (m_downloading) Encerra(false);
            return;
        }
    }
    if (!m_arquivo->commit()) {
        m_arquivo.reset();
        RaiseError(deWriteFile);
        if (m_downloading) Encerra(false);
        return;
    }
    Encerra(true);
}

void TZuFileDownload::Encerra(bool sucesso) {
    m_arquivo.reset();
    // Cleared before the event, so its receiver may start the next download at once.
    m_downloading = false;
    emit OnEnd(m_bytesReceived, sucesso);
}

void TZuFileDownload::Abort() {
    if (!m_downloading) return;
    m_downloading = false;
    ++m_geracao;
    m_inatividade->stop();
    if (QNetworkReply* resposta = m_resposta) {
        m_resposta = nullptr;
        resposta->disconnect(this);
        resposta->abort();
        resposta->deleteLater();
    }
    m_arquivo.reset();
    RaiseError(deAbort);
}
