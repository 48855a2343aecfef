#pragma once

#include "draws/TZuFileDownload.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// "Atualizar via Internet": a check-in request to the follow-up address of the update server, then
// the draw register and the results file, one after the other, each replacing its file only when it
// arrived whole and is a file of its kind. The update window and palpitron-cli both run it and show
// its status lines (the window newest on top, the command line in order).
//
// Without a window it runs on an event loop: Inicia() returns at once and Terminada() comes at the
// end; Executa() runs a local loop until then (for the command line, never inside a window).
class AtualizacaoArquivos : public QObject {
    Q_OBJECT

public:
    enum class Resultado {
        Atualizados,         // both files were replaced
        FalhaDownload,       // at least one file was not replaced (that file is as it was)
        FalhaAcompanhamento, // the check-in failed, nothing was downloaded
        Interrompida         // Interrompe() stopped it
    };
    Q_ENUM(Resultado)

    // The three addresses of section "Configuracao" of the settings file.
    struct Enderecos {
        QString Concursos;      // "Arquivo de Concursos"
        QString Resultados;     // "Arquivo de Resultados"
        QString Acompanhamento; // "Arquivo de Acompanhamento"
    };
    static Enderecos LeEnderecos(const QString& arquivoConfiguracoes);

    // The check-in request: the follow-up address with Programa=Palpitron<version> added to its query.
    static QUrl UrlAcompanhamento(const QString& endereco);
    // The checks a downloaded file (still under its temporary name) passes before it replaces the
    // program's file: empty, or a register with at least one draw and its teams, or a results file
    // with at least one result. An empty text accepts it; any other is the reason it is refused,
    // naming the file by `nome`.
    static QString VerificaConcursos(const QString& arquivo, const QString& nome);
    static QString VerificaResultados(const QString& arquivo, const QString& nome);
    static const char* const AcceptAcompanhamento;    // "text/html, */*"
    static const char* const UserAgentAcompanhamento; // "Mozilla/3.0 (compatible; Indy Library)"

    // The addresses of the program's settings file and the register and results files the program
    // reads (beside the executable unless redirected).
    explicit AtualizacaoArquivos(QObject* parent = nullptr);
    ~AtualizacaoArquivos() override;

    Enderecos enderecos() const { return m_enderecos; }
    void DefineEnderecos(const Enderecos& enderecos) { m_enderecos = enderecos; }
    QString ArquivoConcursos() const { return m_arquivoConcursos; }
    QString ArquivoResultados() const { return m_arquivoResultados; }
    void DefineArquivos(const QString& concursos, const QString& resultados);
    // The two files in another folder, under their usual names "Concursos.dat" and "Resultados.dat".
    void DefinePasta(const QString& pasta);
    // The download component (buffer of 2048 bytes; its time-out also bounds the check-in).
    TZuFileDownload* FD1() const { return m_fd1; }

    void Inicia();
    Resultado Executa(const std::atomic<bool>* interromper = nullptr);
    // Stops the request or download in progress; the file being fetched stays as it was.
    void Interrompe();

    bool Executando() const { return m_executando; }
    // How the last run ended, and which files it replaced.
    Resultado resultado() const { return m_resultado; }
    bool ConcursosSubstituido() const { return m_concursosSubstituido; }
    bool ResultadosSubstituido() const { return m_resultadosSubstituido; }

signals:
    // One status line ("Transferindo arquivo Concursos.dat.", "Código do erro: OpenURL.", …).
    void Status(const QString& linha);
    // An error line was given (an error code or a refused file), so the user should read the status.
    void ErroInformado();
    // The check-in failed with this message; nothing is downloaded.
    void FalhaAcompanhamento(const QString& mensagem);
    void Terminada(AtualizacaoArquivos::Resultado resultado);

private:
    enum class Etapa { Parada, Acompanhamento, Concursos, Resultados };

    void AcompanhamentoTerminado();
    void BaixaConcursos();
    void BaixaResultados();
    void Conclui(Resultado resultado);
    QString NomeArquivo() const;

    void FD1Start();
    void FD1End(qint64 bytesReceived, bool success);
    void FD1Error(TZuFileDownload::TZuDownError error);
    void FD1Rejected(const QString& motivo);

    Enderecos m_enderecos;
    QString m_arquivoConcursos;
    QString m_arquivoResultados;
    QNetworkAccessManager* m_http;
    QTimer* m_limiteAcompanhamento;
    QPointer<QNetworkReply> m_acompanhamento;
    TZuFileDownload* m_fd1;

    Etapa m_etapa = Etapa::Parada;
    bool m_executando = false;
    bool m_tempoEsgotado = false;
    bool m_concursosSubstituido = false;
    bool m_resultadosSubstituido = false;
    Resultado m_resultado = Resultado::FalhaDownload;
};
