#pragma once

class QApplication;

// The program's look: the Fusion style with a light grey palette and the small sans-serif font the
// pixel layouts of the windows were made for.
void AplicaEstilo(QApplication& app);
