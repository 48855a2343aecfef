// Draws the images of the HTML documentation of a game and writes them as GIF files into a folder:
//
//     imagens-documentacao assets/
//
// The pages name these files; the program copies them from its folder beside the pages. Run it again
// after changing a drawing and commit the files it writes.

#include "EscritorGif.h"

#include "ui/GlifosPeso.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Largura = 30;
constexpr int Altura = 17;

const QColor Preto(0, 0, 0);
const QColor Branco(255, 255, 255);
const QColor Borda(140, 140, 140);
// The key grid draws its weights in the button face colour.
const QColor FaceBotao(240, 240, 240);

QFont Fonte(int pixels, bool negrito) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(negrito);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QImage NovaImagem(int largura, int altura, const QColor& fundo) {
    QImage img(largura, altura, QImage::Format_ARGB32);
    img.fill(fundo);
    return img;
}

// A grid cell as the game grid shows it: white with a grey frame, or black when marked.
QImage Celula(bool marcada) {
    QImage img = NovaImagem(Largura, Altura, marcada ? Preto : Branco);
    QPainter p(&img);
    p.setPen(marcada ? Preto : Borda);
    p.drawRect(0, 0, Largura - 1, Altura - 1);
    return img;
}

QImage CelulaLetra(QChar letra) {
    QImage img = Celula(true);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(Fonte(12, true));
    p.setPen(Branco);
    p.drawText(QRect(0, 0, Largura, Altura), Qt::AlignCenter, QString(letra));
    return img;
}

QImage CelulaPeso(int peso) {
    QImage img = Celula(true);
    QPainter p(&img);
    GlifosPeso::Desenha(p, QRectF((Largura - 24) / 2.0, 0, 24, Altura), peso, FaceBotao);
    return img;
}

// The page header: the program's name on the left, and on the right the button whose rectangle
// (338,4)-(397,24) the pages make a link to the browser's print function. Outside the two boxes the
// image is transparent, so it sits on whatever heading colour the user chose.
QImage Logo() {
    QImage img = NovaImagem(400, 28, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    const QRect nome(4, 4, 116, 20);
    p.fillRect(nome, Branco);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(nome.adjusted(0, 0, -1, -1));
    // A tiny row of the grid: column 1 marked, X and 2 free.
    for (int c = 0; c < 3; ++c) {
        const QRect cel(9 + c * 9, 10, 8, 8);
        p.fillRect(cel, c == 0 ? Preto : Branco);
        p.setPen(c == 0 ? Preto : Borda);
        p.drawRect(cel.adjusted(0, 0, -1, -1));
    }
    p.setFont(Fonte(13, true));
    p.setPen(QColor(32, 32, 32));
    p.drawText(QRect(38, 4, 80, 20), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Palpitron"));

    const QRect botao(338, 4, 59, 20);
    p.fillRect(botao, FaceBotao);
    p.setPen(QColor(64, 64, 64));
    p.drawRect(botao.adjusted(0, 0, -1, -1));
    p.setPen(Branco);
    p.drawLine(botao.left() + 1, botao.top() + 1, botao.right() - 1, botao.top() + 1);
    p.setFont(Fonte(10, false));
    p.setPen(QColor(32, 32, 32));
    p.drawText(botao, Qt::AlignCenter, QStringLiteral("Imprimir"));
    return img;
}

// A light tile of free grid cells, for pages that want a background.
QImage Fundo() {
    QImage img = NovaImagem(36, 24, QColor(250, 250, 250));
    QPainter p(&img);
    p.setPen(QColor(232, 232, 232));
    p.drawRect(3, 3, 30, 17);
    return img;
}

bool Grava(const QDir& pasta, const QString& nome, const QImage& img) {
    QFile f(pasta.filePath(nome));
    const QByteArray gif = EscritorGif::Codifica(img);
    if (!f.open(QIODevice::WriteOnly) || f.write(gif) != gif.size()) {
        std::fprintf(stderr, "Não foi possível gravar %s\n", qPrintable(f.fileName()));
        return false;
    }
    f.close();
    // Read back what was written, so a fault of the encoder never reaches the program's folder.
    const QImage lida = QImage(f.fileName(), "GIF").convertToFormat(QImage::Format_ARGB32);
    bool igual = lida.size() == img.size();
    for (int y = 0; igual && y < img.height(); ++y)
        for (int x = 0; igual && x < img.width(); ++x) {
            const QRgb a = img.pixel(x, y), b = lida.pixel(x, y);
            if (qAlpha(a) < 128)
                igual = qAlpha(b) == 0;
            else
                igual = std::abs(qRed(a) - qRed(b)) < 16 && std::abs(qGreen(a) - qGreen(b)) < 16 &&
                        std::abs(qBlue(a) - qBlue(b)) < 16;
        }
    if (!igual) {
        std::fprintf(stderr, "%s não se lê de volta\n", qPrintable(f.fileName()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: imagens-documentacao PASTA\n");
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    if (!pasta.exists()) {
        std::fprintf(stderr, "A pasta %s não existe.\n", argv[1]);
        return 3;
    }
    bool ok = Grava(pasta, QStringLiteral("loteca_n.gif"), Celula(false));
    ok = Grava(pasta, QStringLiteral("loteca_x.gif"), Celula(true)) && ok;
    for (char c = 'a'; c <= 'g'; ++c)
        ok = Grava(pasta, QStringLiteral("loteca_x_%1.gif").arg(QLatin1Char(c)),
                   CelulaLetra(QChar(c).toUpper())) &&
             ok;
    for (int w = 1; w <= 10; ++w)
        ok = Grava(pasta, QStringLiteral("loteca_peso%1.gif").arg(w), CelulaPeso(w)) && ok;
    ok = Grava(pasta, QStringLiteral("logo.gif"), Logo()) && ok;
    ok = Grava(pasta, QStringLiteral("bg_loteca.gif"), Fundo()) && ok;
    return ok ? EXIT_SUCCESS : 1;
}
