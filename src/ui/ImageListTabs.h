#pragma once

#include <QIcon>

// The images of the main window's tabs, drawn by the program so they need no image files:
// 0 the game grid, 1 a key, 2 a percentage, 3 a stack of cards, 4 a printer.
class ImageListTabs {
public:
    static constexpr int Quantidade = 5;
    static QIcon Imagem(int indice); // an empty icon outside 0..4
};
