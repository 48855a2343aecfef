/*
 * Maps a port name to a device path and writes a printer stream to it. Dispositivo looks the name
 * up in the process-wide substitute table first, then in the fixed names LPT1..LPT3. abre opens
 * that path as a stream and escreve forwards each fragment to it. imprime runs abre, then
 * FluxoMatricial::Gera with escreve as its sink, then fecha. Open and write failures go through
 * falha, which stores the reason in m_erro and closes the device.
 */
#include "PortaImpressora.h"

#include "FluxoMatricial.h"

#include <QHash>

#include <cerrno>

namespace {

// Built on the first call and shared by every instance in the process; DefineDispositivo edits it
// and Dispositivo reads it.
QHash<QString, QString>& Substitutos() {
    static QHash<QString, QString> substitutos;
    return substitutos;
}

} // namespace

QString PortaImpressora::Dispositivo(const QString& porta) {
    // Names are compared trimmed and upper-cased, so " lpt1" finds LPT1.
    const QString nome = porta.trimmed().toUpper();
    // A substitute wins over the built-in mapping and may serve any name, not only LPT1..LPT3.
    if (const auto it = Substitutos().constFind(nome); it != Substitutos().cend()) return it.value();
    if (nome != QLatin1String("LPT1") && nome != QLatin1String("LPT2") && nome != QLatin1String("LPT3"))
        return {};
#ifdef Q_OS_WIN
    // Windows device namespace: LPT1 becomes \\.\LPT1.
    return QStringLiteral("\\\\.\\") + nome;
#else
    // The last digit minus one: LPT2 gives /dev/lp1.
    return QStringLiteral("/dev/lp%1").arg(nome.right(1).toInt() - 1);
#endif
}

void PortaImpressora::DefineDispositivo(const QString& porta, const QString& caminho) {
    if (caminho.isEmpty())
        Substitutos().remove(porta.toUpper());
    else
        Substitutos().insert(porta.toUpper(), caminho);
}

bool PortaImpressora::abre(const QString& porta) {
    // Any earlier device is closed and its error dropped, so erro() only tells about this attempt.
    fecha();
    m_erro.clear();
    const QString dispositivo = Dispositivo(porta);
    if (dispositivo.isEmpty()) {
        m_erro = QStringLiteral("Porta desconhecida: \"%1\".").arg(porta);
        return false;
    }
    // As a stream: a missing device must not turn into a new file of that name, nor an existing one be
    // truncated.
    if (!m_arquivo.open(dispositivo, NativeFile::Modo::Fluxo)) return falha();
    return true;
}

bool PortaImpressora::escreve(QByteArrayView fragmento) {
    // A closed port, for example after an earlier failure, refuses without touching erro(), which
    // keeps the earlier reason.
    if (!m_arquivo.isOpen()) return false;
    // Unbuffered: the whole fragment has reached the device when the write returns.
    return m_arquivo.write(fragmento.data(), fragmento.size()) || falha();
}

bool PortaImpressora::imprime(const QString& porta, const FluxoMatricial& fluxo,
                              std::span<const Cartao> cartoes, qint64 numeroInicial) {
    if (!abre(porta)) return false;
    // Gera calls the lambda once per fragment and gets back the result of escreve.
    const bool ok = fluxo.Gera(cartoes, numeroInicial, [this](QByteArrayView f) { return escreve(f); });
    // Closed even when Gera fails; fecha does nothing if falha already closed the device.
    fecha();
    return ok;
}

void PortaImpressora::fecha() {
    if (m_arquivo.isOpen()) m_arquivo.close();
}

bool PortaImpressora::falha() {
    // The code is read before fecha. The period ends the sentence that follows the port's name.
    m_erro = Motivo(m_arquivo.error()) + QLatin1Char('.');
    fecha();
    return false;
}

QString PortaImpressora::Motivo(int erro) {
    // Only these codes get a printer wording; any other falls back to the generic text of
    // NativeFile.
    switch (erro) {
    case ENOENT:
        return QStringLiteral("a porta não existe neste computador");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("a impressora não está conectada ou está desligada");
    case EACCES:
    case EPERM:
        return QStringLiteral("não há permissão para usar a porta");
    case EBUSY:
        return QStringLiteral("a porta está em uso por outro programa");
    case EIO:
        return QStringLiteral("erro de comunicação com a impressora");
    case ENOSPC:
        return QStringLiteral("a impressora não aceitou mais dados");
    default:
        return NativeFile::Motivo(erro);
    }
}
