#pragma once

#include <QIcon>

#include <functional>
#include <vector>

class QComboBox;

// The images of the group and key choices: 0 an enabled group, 1 a disabled group, 2 an enabled key,
// 3 a disabled key. Drawn by the program, so they need no image files.
class ImageListChaves {
public:
    static constexpr int GrupoHabilitado = 0;
    static constexpr int GrupoDesabilitado = 1;
    static constexpr int ChaveHabilitada = 2;
    static constexpr int ChaveDesabilitada = 3;

    static QIcon Imagem(int indice);

    // Sets an item's caption and image; the image index stays readable in the item's data
    // (Qt::UserRole). Changes nothing when both are already so.
    static void DefineItem(QComboBox* combo, int item, const QString& texto, int imagem);
    static int ImagemDoItem(const QComboBox* combo, int item); // -1 when the item has none

    // Brings a choice to `quantidade` items captioned by position, each with the image `imagem(i)`.
    // `imagens` remembers what the items show, so an unchanged item costs a comparison: loading a file
    // refreshes the choice once per key read.
    static void Sincroniza(QComboBox* combo, std::vector<int>& imagens, int quantidade,
                           const std::function<QString(int)>& legenda, const std::function<int(int)>& imagem);
};
