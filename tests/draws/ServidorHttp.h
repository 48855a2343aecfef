#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// A small HTTP server on 127.0.0.1 for the download tests, run by the test's own event loop: each
// path gets a canned answer, and the server can stop sending in the middle of a body (keeping the
// connection open, or closing it). Requests are recorded with their headers.
class ServidorHttp {
public:
    struct Resposta {
        int status = 200;
        QByteArray corpo;
        QByteArray tipo = "application/octet-stream";
        int paraApos = -1;   // sends only this many bytes of the body
        bool fecha = false;  // after paraApos bytes: closes the connection (else keeps it silent)
        bool calado = false; // accepts the request and never answers
    };
    struct Pedido {
        QByteArray metodo;
        QByteArray alvo;                          // path and query as sent
        QHash<QByteArray, QByteArray> cabecalhos; // names in lower case
    };

    ServidorHttp() {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_servidor, &QTcpServer::newConnection, &m_servidor, [this] {
            while (QTcpSocket* s = m_servidor.nextPendingConnection()) Atende(s);
        });
    }

    quint16 Porta() const { return m_servidor.serverPort(); }
    QString Url(const QString& caminho) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Porta()).arg(caminho);
    }
    void Define(const QByteArray& caminho, Resposta resposta) { m_respostas.insert(caminho, resposta); }
    void Define(const QByteArray& caminho, const QByteArray& corpo) { Define(caminho, Resposta{200, corpo}); }
    const QList<Pedido>& Pedidos() const { return m_pedidos; }
    QList<QByteArray> Caminhos() const {
        QList<QByteArray> r;
        for (const Pedido& p : m_pedidos) r.append(Caminho(p.alvo));
        return r;
    }
    static QByteArray Caminho(const QByteArray& alvo) {
        const qsizetype q = alvo.indexOf('?');
        return q < 0 ? alvo : alvo.left(q);
    }

    // A port where nothing listens.
    static quint16 PortaFechada() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        const quint16 porta = s.serverPort();
        s.close();
        return porta;
    }

private:
    void Atende(QTcpSocket* socket) {
        auto recebido = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, recebido] {
            *recebido += socket->readAll();
            const qsizetype fim = recebido->indexOf("\r\n\r\n");
            if (fim < 0) return;
            const QList<QByteArray> linhas = recebido->left(fim).split('\n');
            recebido->clear();
            Pedido pedido;
            const QList<QByteArray> partes = linhas.first().trimmed().split(' ');
            pedido.metodo = partes.value(0);
            pedido.alvo = partes.value(1);
            for (qsizetype i = 1; i < linhas.size(); ++i) {
                const qsizetype dois = linhas[i].indexOf(':');
                if (dois > 0)
                    pedido.cabecalhos.insert(linhas[i].left(dois).trimmed().toLower(),
                                             linhas[i].mid(dois + 1).trimmed());
            }
            m_pedidos.append(pedido);
            Responde(socket,
                     m_respostas.value(Caminho(pedido.alvo),
                                       Resposta{404, "<html><body>Not Found</body></html>", "text/html"}));
        });
    }

    static void Responde(QTcpSocket* socket, const Resposta& r) {
        if (r.calado) return;
        QByteArray cabecalho =
            "HTTP/1.1 " + QByteArray::number(r.status) + (r.status < 400 ? " OK" : " Not Found");
        cabecalho += "\r\nContent-Type: " + r.tipo +
                     "\r\nContent-Length: " + QByteArray::number(r.corpo.size()) +
                     "\r\nConnection: close\r\n\r\n";
        socket->write(cabecalho);
        if (r.paraApos < 0) {
            socket->write(r.corpo);
            socket->disconnectFromHost();
            return;
        }
        socket->write(r.corpo.left(r.paraApos));
        if (r.fecha) socket->disconnectFromHost();
    }

    QTcpServer m_servidor;
    QHash<QByteArray, Resposta> m_respostas;
    QList<Pedido> m_pedidos;
};
