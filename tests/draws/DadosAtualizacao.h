#pragma once

#include "ServidorHttp.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// What the update's tests share: the files the program has before an update, the results the server
// sends, and the server's three addresses answering as on a good day.
namespace DadosAtualizacao {

inline const QByteArray RegistroVelho = "[00500]\r\nTimes=Velho;Time\r\n";
inline const QByteArray ResultadosNovos =
    "613;1;x;2;1;1;1;1;1;1;1;1;1;1;1\r\n612;2;2;2;2;2;2;2;2;2;2;2;2;2;x\r\n";
inline const QByteArray ResultadosVelhos = "500;x;x;x;x;x;x;x;x;x;x;x;x;x;x\r\n";

inline QByteArray Le(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

inline void Escreve(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The check-in page, the draw register `registro` and the new results.
inline void DefineServidor(ServidorHttp& servidor, const QByteArray& registro) {
    servidor.Define("/arquivos/concursos.asp", ServidorHttp::Resposta{200, "<html>ok</html>", "text/html"});
    servidor.Define("/arquivos/concursos.dat", registro);
    servidor.Define("/arquivos/resultados.dat", ResultadosNovos);
}

} // namespace DadosAtualizacao
