#pragma once

class QApplication;

// Qt's own texts (file dialogs, the standard buttons of its questions, the edits' context menus) in
// Brazilian Portuguese, like the rest of the program, and Qt's own file dialog in place of the
// desktop's, which follows the desktop's language and cannot be answered in tests. Called once, right
// after the application object is made, by the program and by the window tests.
void InstalaTraducoes(QApplication& app);
