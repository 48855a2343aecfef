#include "Contadores.h"

#include "core/Regional.h"

TotaisDeApostas ContaApostas(const std::vector<Cartao>& cartoes, int quantidadeMinimaApostas) {
    TotaisDeApostas t;
    for (Cartao c : cartoes) {
        const qint64 n = c.apostas();
        t.apostas += n;
        if (n < quantidadeMinimaApostas) ++t.abaixoDoMinimo;
    }
    return t;
}

void Contadores::Preenche(QString& apostas, QString& volantes, QString& valor, const TotaisDeApostas& totais,
                          qint64 cartoes, double valorAposta) {
    apostas = QString::number(totais.apostas);
    volantes = QString::number(cartoes);
    valor = TextoDeValor(totais.apostas, valorAposta);
}

void Contadores::copiaParaVolantes(const QString& apostas, const QString& volantes, const QString& valor) {
    ApostasVolantes = apostas;
    QuantidadeVolantes = volantes;
    ValorVolantes = valor;
}

QString TextoDeValor(qint64 apostas, double valorAposta) {
    return Regional::Dinheiro(double(apostas) * valorAposta);
}

QString TextoDeDesconto(const QString& apostasAntes, qint64 apostasDepois) {
    bool ok = false;
    const qint64 antes = apostasAntes.trimmed().toLongLong(&ok);
    if (!ok || antes == 0) return {};
    const double reducao = 100.0 - double(apostasDepois) / double(antes) * 100.0;
    return Regional::Decimal(reducao, 1) + u'%';
}

QString TextoDeTempo(qint64 milissegundos) {
    const qint64 segundos = milissegundos / 1000;
    const qint64 horas = (segundos / 3600) % 24;
    return QStringLiteral("%1:%2:%3")
        .arg(horas)
        .arg((segundos / 60) % 60, 2, 10, QChar(u'0'))
        .arg(segundos % 60, 2, 10, QChar(u'0'));
}

QString TextoDeTempoComMilissegundos(qint64 milissegundos) {
    return TextoDeTempo(milissegundos) + QStringLiteral(" (%1 ms)").arg(milissegundos);
}
