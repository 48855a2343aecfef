#pragma once

#include "core/Cartao.h"

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <span>

struct ConfigMatricial;

// The choices of the "Matricial - Formulário Contínuo" group that shape the stream.
struct OpcoesMatricial {
    bool CabNegrito = false;
    bool CabPassadaDupla = false;
    bool LINegrito = false;
    bool LIPassadaDupla = false;
    bool MarcasNegrito = false;
    bool MarcasPassadaDupla = false;
    bool ImprimirResumo = false;
    bool DuasColunas = true; // four cards per form instead of two
    bool Nlq = false;        // letter quality instead of draft
    double ValorAposta = 0.5;

    // From the settings section (printer index 0 is letter quality, column index 0 is one column).
    static OpcoesMatricial De(const ConfigMatricial& config, double valorAposta);
};

// The raw byte stream of a 9-pin dot-matrix printer for a range of cards on continuous forms: two
// card positions per 11-inch form, four with two columns, every mark printed with bar characters that
// the stream defines itself. It only produces bytes; where they go is the caller's business, so the
// stream is checked byte for byte without a printer.
class FluxoMatricial {
public:
    // Receives each fragment as it is complete; returning false ends the stream there.
    using Destino = std::function<bool(QByteArrayView fragmento)>;

    explicit FluxoMatricial(const OpcoesMatricial& opcoes);

    // `cartoes` are the cards of the range in order, the first being card number `numeroInicial`.
    // False when the destination refused a fragment.
    bool Gera(std::span<const Cartao> cartoes, qint64 numeroInicial, const Destino& destino) const;
    // The whole stream in one piece.
    QByteArray Completo(std::span<const Cartao> cartoes, qint64 numeroInicial) const;

private:
    OpcoesMatricial m_opcoes;
};
