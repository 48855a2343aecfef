#pragma once

#include "core/Cartao.h"
#include "core/NativeFile.h"

#include <QByteArrayView>
#include <QString>

#include <span>

class FluxoMatricial;

// A printer port written byte stream by byte stream, each fragment flushed as it is written, as a
// printer without a driver expects. The port is an existing device: it is opened in place and written
// in place, never created, truncated or replaced by a file of its own.
class PortaImpressora {
public:
    PortaImpressora() = default;
    ~PortaImpressora() { fecha(); }
    PortaImpressora(const PortaImpressora&) = delete;
    PortaImpressora& operator=(const PortaImpressora&) = delete;

    // The device of a port name: "LPT1".."LPT3" are /dev/lp0../dev/lp2 on Linux and the named ports
    // on Windows; any other name gives an empty text.
    static QString Dispositivo(const QString& porta);
    // Tests: the port name is served by another device (a pipe, /dev/full); an empty path restores it.
    static void DefineDispositivo(const QString& porta, const QString& caminho);

    // Opens the port's device for writing; false with erro() when it cannot be opened.
    bool abre(const QString& porta);
    // Writes one fragment and pushes it out; on failure the device is closed and erro() tells why.
    bool escreve(QByteArrayView fragmento);
    void fecha();
    // The whole job: opens the port, writes the stream fragment by fragment and closes the port. False
    // with erro() when the port could not be opened or a write failed; what was sent stays sent.
    bool imprime(const QString& porta, const FluxoMatricial& fluxo, std::span<const Cartao> cartoes,
                 qint64 numeroInicial);
    bool aberta() const { return m_arquivo.isOpen(); }
    // Why the last failure happened, in Portuguese, to follow the port's name ("LPT1: ...").
    QString erro() const { return m_erro; }
    // The reason for a system error code met on a printer port.
    static QString Motivo(int erro);

private:
    bool falha();

    NativeFile m_arquivo;
    QString m_erro;
};
