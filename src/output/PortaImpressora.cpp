#include "PortaImpressora.h"

#include "FluxoMatricial.h"

#include <QHash>

namespace {

QHash<QString, QString>& Substitutos() {
    static QHash<QString, QString> substitutos;
    return substitutos;
}

} // namespace

QString PortaImpressora::Dispositivo(const QString& porta) {
    const QString nome = porta.trimmed().toUpper();
    if (const auto it = Substitutos().constFind(nome); it != Substitutos().cend()) return it.value();
    if (nome != QLatin1String("LPT1") && nome != QLatin1String("LPT2") && nome != QLatin1String("LPT3"))
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("\\\\.\\") + nome;
#else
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
    fecha();
    m_erro.clear();
    const QString dispositivo = Dispositivo(porta);
    if (dispositivo.isEmpty()) {
        m_erro = QStringLiteral("Porta desconhecida: \"%1\".").arg(porta);
        return false;
    }
    m_arquivo.setFileName(dispositivo);
    // ExistingOnly: a missing device must not turn into a new file of that name.
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return falha();
    return true;
}

bool PortaImpressora::escreve(QByteArrayView fragmento) {
    if (!m_arquivo.isOpen()) return false;
    qsizetype feito = 0;
    while (feito < fragmento.size()) {
        const qint64 n = m_arquivo.write(fragmento.data() + feito, fragmento.size() - feito);
        if (n <= 0) return falha();
        feito += qsizetype(n);
    }
    if (!m_arquivo.flush()) return falha();
    return true;
}

bool PortaImpressora::imprime(const QString& porta, const FluxoMatricial& fluxo,
                              std::span<const Cartao> cartoes, qint64 numeroInicial) {
    if (!abre(porta)) return false;
    const bool ok = fluxo.Gera(cartoes, numeroInicial, [this](QByteArrayView f) { return escreve(f); });
    fecha();
    return ok;
}

void PortaImpressora::fecha() {
    if (m_arquivo.isOpen()) m_arquivo.close();
}

bool PortaImpressora::falha() {
    m_erro = m_arquivo.errorString();
    fecha();
    return false;
}
