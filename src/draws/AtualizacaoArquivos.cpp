/*
 * Runs one update in three steps, each started by the end of the one before: a check-in GET to the
 * follow-up address, then the register download, then the results download, both through the
 * single download component m_fd1. m_etapa records the step in progress, and the reply's finish
 * and the component's end events are routed by it. Setting it to Parada is how Interrompe keeps
 * late events from starting a step. Each downloaded file is checked by a verifier installed just
 * before its download, and a run ends in Conclui, which stores the outcome and emits Terminada.
 */
#include "draws/AtualizacaoArquivos.h"

#include "core/Configuracoes.h"
#include "core/ProfileFile.h"
#include "core/Versao.h"
#include "draws/Concursos.h"
#include "draws/Resultados.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace {

// True only for a non-empty text made solely of the digits 0–9, as draw section names are
// ("00007"); a sign or a space makes it false.
bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

} // namespace

// An empty file is an empty register; anything else must hold at least one draw with its teams, so a
// page the server sent instead of the file (an error page, a login page) never replaces the register.
QString AtualizacaoArquivos::VerificaConcursos(const QString& arquivo, const QString& nome) {
    if (QFileInfo(arquivo).size() == 0) return {};
    ProfileFile registro;
    // A file that does not load as a profile falls through to the refusal; otherwise one all-digit
    // section with a "Times" key is enough, so a file holding only other sections is refused.
    if (registro.load(arquivo))
        for (const QString& secao : Concursos(arquivo).Secoes())
            if (SoDigitos(secao) && registro.valueExists(secao, QStringLiteral("Times"))) return {};
    return QStringLiteral("O conteúdo recebido para %1 não é um cadastro de concursos.").arg(nome);
}

// The same for the results file: empty, or at least one line that is a result.
QString AtualizacaoArquivos::VerificaResultados(const QString& arquivo, const QString& nome) {
    if (QFileInfo(arquivo).size() == 0) return {};
    Resultados resultados(arquivo);
    // Carrega must succeed and count at least one valid line; a file that loads but holds no valid
    // result is refused like one that fails to load.
    if (resultados.Carrega() && resultados.Validos() > 0) return {};
    return QStringLiteral("O conteúdo recebido para %1 não é um arquivo de resultados.").arg(nome);
}

const char* const AtualizacaoArquivos::AcceptAcompanhamento = "text/html, */*";
const char* const AtualizacaoArquivos::UserAgentAcompanhamento = "Mozilla/3.0 (compatible; Indy Library)";

// Called by the constructor only, so the addresses are read once; later changes to the settings
// file need DefineEnderecos to take effect.
AtualizacaoArquivos::Enderecos AtualizacaoArquivos::LeEnderecos(const QString& arquivoConfiguracoes) {
    ConfigGeral geral;
    geral.Le(ProfileFile(arquivoConfiguracoes));
    return {geral.ArquivoConcursos, geral.ArquivoResultados, geral.ArquivoAcompanhamento};
}

// Keeps any query the address already has and appends Programa after it, e.g. "…?x=1" becomes
// "…?x=1&Programa=Palpitron" followed by the version text.
QUrl AtualizacaoArquivos::UrlAcompanhamento(const QString& endereco) {
    QUrl url(endereco);
    QUrlQuery consulta(url);
    consulta.addQueryItem(QStringLiteral("Programa"), QStringLiteral("Palpitron") + VersaoPrograma());
    url.setQuery(consulta.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

// The file paths come from the two classes' defaults at construction, so a default changed later
// affects only objects built afterwards unless DefineArquivos or DefinePasta is called.
AtualizacaoArquivos::AtualizacaoArquivos(QObject* parent)
    : QObject(parent), m_enderecos(LeEnderecos(Configuracoes::Caminho())),
      m_arquivoConcursos(Concursos::ArquivoPadrao()), m_arquivoResultados(Resultados::ArquivoPadrao()),
      m_http(new QNetworkAccessManager(this)), m_limiteAcompanhamento(new QTimer(this)),
      m_fd1(new TZuFileDownload(this)) {
    m_fd1->setObjectName(QStringLiteral("FD1"));
    m_fd1->DefineBufferSize(2048);
    connect(m_fd1, &TZuFileDownload::OnStart, this, &AtualizacaoArquivos::FD1Start);
    connect(m_fd1, &TZuFileDownload::OnEnd, this, &AtualizacaoArquivos::FD1End);
    connect(m_fd1, &TZuFileDownload::OnError, this, &AtualizacaoArquivos::FD1Error);
    connect(m_fd1, &TZuFileDownload::OnRejected, this, &AtualizacaoArquivos::FD1Rejected);
    m_limiteAcompanhamento->setSingleShot(true);
    // Fires only after a whole time-out without data; the flag is set before the abort so
    // AcompanhamentoTerminado can tell a time-out from other errors.
    connect(m_limiteAcompanhamento, &QTimer::timeout, this, [this] {
        m_tempoEsgotado = true;
        if (m_acompanhamento) m_acompanhamento->abort();
    });
}

// The reply is disconnected before the abort, so its finished signal cannot reach
// AcompanhamentoTerminado on an object being destroyed.
AtualizacaoArquivos::~AtualizacaoArquivos() {
    if (m_acompanhamento) {
        m_acompanhamento->disconnect(this);
        m_acompanhamento->abort();
    }
}

void AtualizacaoArquivos::DefineArquivos(const QString& concursos, const QString& resultados) {
    m_arquivoConcursos = concursos;
    m_arquivoResultados = resultados;
}

void AtualizacaoArquivos::DefinePasta(const QString& pasta) {
    const QDir dir(pasta);
    DefineArquivos(dir.filePath(QStringLiteral("Concursos.dat")),
                   dir.filePath(QStringLiteral("Resultados.dat")));
}

void AtualizacaoArquivos::Inicia() {
    // A call during a run is ignored; the flags are reset only here, so ConcursosSubstituido and
    // the others describe the last run until the next one starts.
    if (m_executando) return;
    m_executando = true;
    m_concursosSubstituido = false;
    m_resultadosSubstituido = false;
    m_tempoEsgotado = false;
    m_etapa = Etapa::Acompanhamento;

    QNetworkRequest pedido(UrlAcompanhamento(m_enderecos.Acompanhamento));
    pedido.setRawHeader("Accept", AcceptAcompanhamento);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(UserAgentAcompanhamento));
    m_acompanhamento = m_http->get(pedido);
    connect(m_acompanhamento, &QNetworkReply::finished, this, &AtualizacaoArquivos::AcompanhamentoTerminado);
    // Whatever arrives keeps the request alive; only silence for the whole time-out ends it.
    connect(m_acompanhamento, &QNetworkReply::readyRead, this, [this] {
        // The body is read and dropped: only the completion matters, and reading keeps the reply's
        // buffer from growing.
        m_acompanhamento->readAll();
        m_limiteAcompanhamento->start(m_fd1->TimeOutMs());
    });
    // The check-in borrows the download component's time-out, given in milliseconds.
    m_limiteAcompanhamento->start(m_fd1->TimeOutMs());
}

void AtualizacaoArquivos::AcompanhamentoTerminado() {
    // m_acompanhamento is cleared first so a repeated call finds it null and returns; the reply is
    // freed later, after its attributes below are read.
    QNetworkReply* resposta = m_acompanhamento;
    if (!resposta) return;
    m_acompanhamento = nullptr;
    resposta->deleteLater();
    m_limiteAcompanhamento->stop();
    const int status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply without an HTTP status reads as 0 and, with no network error, counts as success; a
    // status of 400 or more fails even when Qt reports no error.
    if (resposta->error() == QNetworkReply::NoError && status < 400) {
        BaixaConcursos();
        return;
    }
    if (m_etapa != Etapa::Acompanhamento) return; // stopped by Interrompe()
    QString motivo;
    // Time-out is checked first because the timer's abort also leaves a network error; then the
    // status with its reason phrase, e.g. "404 Not Found"; else Qt's error text.
    if (m_tempoEsgotado)
        motivo = QStringLiteral("o servidor não respondeu em %1 segundos").arg(m_fd1->TimeOut());
    else if (status >= 400)
        motivo = QStringLiteral("%1 %2").arg(status).arg(QString::fromLatin1(
            resposta->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray()));
    else
        motivo = resposta->errorString();
    // The message goes out before Terminada, so a listener has the reason before the outcome.
    emit FalhaAcompanhamento(QStringLiteral("Não foi possível acessar \"%1\": %2")
                                 .arg(resposta->url().toDisplayString(), motivo.trimmed()));
    Conclui(Resultado::FalhaAcompanhamento);
}

void AtualizacaoArquivos::BaixaConcursos() {
    // The step is set before GetNetFile so any start, error or end event the download raises is
    // routed to this step.
    m_etapa = Etapa::Concursos;
    const QString nome = QFileInfo(m_arquivoConcursos).fileName();
    // The verifier captures the file name by value, so it names the file this download was started
    // for.
    m_fd1->DefineVerificacao([nome](const QString& arquivo) { return VerificaConcursos(arquivo, nome); });
    m_fd1->GetNetFile(m_enderecos.Concursos, m_arquivoConcursos);
    // A download refused by its checks ends with the error alone: the next file is still fetched.
    if (!m_fd1->Downloading() && m_etapa == Etapa::Concursos) BaixaResultados();
}

void AtualizacaoArquivos::BaixaResultados() {
    m_etapa = Etapa::Resultados;
    const QString nome = QFileInfo(m_arquivoResultados).fileName();
    m_fd1->DefineVerificacao([nome](const QString& arquivo) { return VerificaResultados(arquivo, nome); });
    m_fd1->GetNetFile(m_enderecos.Resultados, m_arquivoResultados);
    // No step follows, so a results download that did not start ends the run as FalhaDownload,
    // while m_concursosSubstituido keeps what the register step achieved.
    if (!m_fd1->Downloading() && m_etapa == Etapa::Resultados) Conclui(Resultado::FalhaDownload);
}

void AtualizacaoArquivos::Conclui(Resultado resultado) {
    m_etapa = Etapa::Parada;
    // m_executando is cleared before Terminada is emitted, so a handler may call Inicia again at
    // once.
    m_executando = false;
    m_resultado = resultado;
    emit Terminada(resultado);
}

QString AtualizacaoArquivos::NomeArquivo() const {
    return QFileInfo(m_fd1->ToFile()).fileName();
}

void AtualizacaoArquivos::FD1Start() {
    emit Status(QStringLiteral("Transferindo arquivo %1.").arg(NomeArquivo()));
}

void AtualizacaoArquivos::FD1End(qint64, bool success) {
    const QString nome = NomeArquivo();
    emit Status(success ? QStringLiteral("Arquivo %1 transferido com sucesso.").arg(nome)
                        : QStringLiteral("Falha ao transferir arquivo %1.").arg(nome));
    // The step decides what follows: after Interrompe m_etapa is Parada and the end of the aborted
    // transfer starts nothing.
    if (m_etapa == Etapa::Concursos) {
        m_concursosSubstituido = success;
        BaixaResultados();
    } else if (m_etapa == Etapa::Resultados) {
        m_resultadosSubstituido = success;
        // Every window showing the results reads them again.
        if (success) Resultados::ArquivoSubstituido(m_arquivoResultados);
        // Atualizados needs both flags; e.g. register replaced but results refused gives
        // FalhaDownload, with ConcursosSubstituido still true.
        Conclui(m_concursosSubstituido && m_resultadosSubstituido ? Resultado::Atualizados
                                                                  : Resultado::FalhaDownload);
    }
}

void AtualizacaoArquivos::FD1Error(TZuFileDownload::TZuDownError error) {
    // Error lines only report; advancing is left to the end event or to the check after
    // GetNetFile.
    emit Status(QStringLiteral("Código do erro: %1.").arg(TZuFileDownload::NomeErro(error)));
    emit ErroInformado();
}

void AtualizacaoArquivos::FD1Rejected(const QString& motivo) {
    emit Status(motivo);
    emit ErroInformado();
}

void AtualizacaoArquivos::Interrompe() {
    if (!m_executando) return;
    const Etapa etapa = m_etapa;
    m_etapa = Etapa::Parada; // the events of the abort below must not start the next step
    if (etapa == Etapa::Acompanhamento && m_acompanhamento) m_acompanhamento->abort();
    m_fd1->Abort();
    // Conclui runs here whatever the aborts emitted, so this call always ends with
    // Terminada(Interrompida).
    Conclui(Resultado::Interrompida);
}

AtualizacaoArquivos::Resultado AtualizacaoArquivos::Executa(const std::atomic<bool>* interromper) {
    QEventLoop laco;
    // Connected before Inicia; exec is skipped when the run has already ended, since no later
    // Terminada would quit the loop.
    connect(this, &AtualizacaoArquivos::Terminada, &laco, &QEventLoop::quit);
    QTimer vigia;
    if (interromper) {
        // Polled every 100 ms so another thread can ask for a stop through the atomic, while
        // Interrompe itself runs on this object's thread.
        connect(&vigia, &QTimer::timeout, this, [this, interromper] {
            if (*interromper) Interrompe();
        });
        vigia.start(100);
    }
    Inicia();
    if (m_executando) laco.exec();
    return m_resultado;
}
