#pragma once

#include "InterlocutorDeTeste.h"

#include "cards/ModeloCartoes.h"
#include "documento/Documento.h"
#include "game/Grade.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <initializer_list>
#include <vector>

inline Cartao C(const char* texto) {
    return *Cartao::fromString(QString::fromLatin1(texto));
}

inline std::vector<Cartao> Cs(std::initializer_list<const char*> textos) {
    std::vector<Cartao> v;
    for (const char* t : textos) v.push_back(C(t));
    return v;
}

// A document answered by InterlocutorDeTeste, with a folder of its own for the files a test writes
// and reads; every queued answer must have been asked for by the end.
class DocumentoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        documento.DefineInterlocutor(&janela);
        documento.DefinePastaJogos(pasta.path());
    }
    void TearDown() override { EXPECT_TRUE(janela.respondeuTudo()); }

    QString Arquivo(const QString& nome, const QByteArray& conteudo) const {
        QFile f(pasta.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return pasta.filePath(nome);
    }
    QByteArray Conteudo(const QString& nome) const {
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    // Marks the grid as a card string: each digit's columns (4 = "1", 2 = "X", 1 = "2").
    void Marca(const char* cartao) {
        Grade* g = documento.grade();
        for (int jogo = 1; jogo <= 14; ++jogo) {
            const int digito = cartao[jogo - 1] - '0';
            const int bits[3] = {4, 2, 1};
            for (int coluna = 0; coluna < 3; ++coluna)
                if (bool(digito & bits[coluna]) != g->marcada(jogo, coluna)) g->ClicaCelula(jogo, coluna);
        }
    }
    // The rows a card-list model shows.
    static QStringList Linhas(const ModeloCartoes* m) {
        QStringList l;
        for (int i = 0; i < m->rowCount(); ++i) l << m->data(m->index(i)).toString();
        return l;
    }

    QTemporaryDir pasta;
    Documento documento;
    InterlocutorDeTeste janela;
};
