#pragma once

#include <QByteArray>
#include <QImage>

// Writes an image as a GIF89a file, the format the documentation pages name their images in (Qt reads
// GIF but cannot write it). The colours are the image's own when it has at most 256 (a few more bits
// are dropped until it has); pixels less than half opaque become the transparent colour.
class EscritorGif {
public:
    static QByteArray Codifica(const QImage& imagem);
};
