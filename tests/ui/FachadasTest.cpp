/*
 * Tests the small UI helpers that can run without a user. MessageBox and FileDialog take answers
 * queued in advance, first in, first out, and MessageBox keeps a caption|text history of every
 * box. DefineSemEvento sets widget values and ranges with signals blocked. GlifosPeso maps weights
 * 1 to 10 to characters and to drawn glyphs, and TSplash picks its display time from a marker file
 * and returns OK only when its timer fires.
 */
#include "ui/DefineSemEvento.h"
#include "ui/FileDialog.h"
#include "ui/GlifosPeso.h"
#include "ui/MessageBox.h"
#include "ui/TSplash.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

TEST(MessageBoxTest, QueuedAnswersAreTakenInOrderAndRecorded) {
    MessageBox::clearNextAnswers();
    MessageBox::clearHistory();
    MessageBox::setNextAnswer(MessageBox::Nao);
    MessageBox::setNextAnswer(MessageBox::Cancelar);
    MessageBox::setNextAnswer(MessageBox::Cancelar); // not offered by a Yes/No box
    // With the third argument true, the box accepts Cancelar; without it, the queued Cancelar
    // comes back as Nao.
    EXPECT_EQ(MessageBox::Pergunta(nullptr, QStringLiteral("Q1"), true), MessageBox::Nao);
    EXPECT_EQ(MessageBox::Pergunta(nullptr, QStringLiteral("Q2"), true), MessageBox::Cancelar);
    EXPECT_EQ(MessageBox::Pergunta(nullptr, QStringLiteral("Q3")), MessageBox::Nao);
    EXPECT_EQ(MessageBox::pendingAnswers(), 0);

    MessageBox::setNextAnswer(MessageBox::OK);
    MessageBox::Erro(nullptr, QStringLiteral("E"));
    MessageBox::setNextAnswer(MessageBox::OK);
    MessageBox::Informacao(nullptr, QStringLiteral("I"));
    MessageBox::setNextAnswer(MessageBox::OK);
    MessageBox::Aviso(nullptr, QStringLiteral("A"));
    MessageBox::setNextAnswer(MessageBox::OK);
    MessageBox::Aviso(nullptr, QStringLiteral("B"), QStringLiteral("Atenção"));
    // Each kind of box has its own caption, and Aviso's third argument replaces it.
    EXPECT_EQ(MessageBox::history(), QStringList({"Confirmação|Q1", "Confirmação|Q2", "Confirmação|Q3",
                                                  "Erro|E", "Informação|I", "Aviso|A", "Atenção|B"}));
}

TEST(FileDialogTest, QueuedNamesAnswerDialogsAndGetTheExtension) {
    FileDialog::clearNextFileNames();
    FileDialog::setNextFileName(QStringLiteral("/tmp/jogo"));
    FileDialog::setNextFileName(QStringLiteral("/tmp/jogo.txt"));
    FileDialog::setNextFileName(QString());
    FileDialog::setNextFileName(QStringLiteral("/tmp/a.jgo"));
    const QString filtro = QStringLiteral("Jogo (*.jgo)");
    // A name without an extension gets ".jgo" added, while one that already has an extension, here
    // ".txt", is kept even though the filter names jgo.
    EXPECT_EQ(FileDialog::Salvar(nullptr, "Salvar Jogo", "/tmp", filtro, "jgo"),
              QStringLiteral("/tmp/jogo.jgo"));
    EXPECT_EQ(FileDialog::Salvar(nullptr, "Salvar Jogo", "/tmp", filtro, "jgo"),
              QStringLiteral("/tmp/jogo.txt"));
    // An empty queued name acts as a cancel and returns an empty string.
    EXPECT_EQ(FileDialog::Salvar(nullptr, "Salvar Jogo", "/tmp", filtro, "jgo"), QString());
    // Abrir returns the queued name unchanged.
    EXPECT_EQ(FileDialog::Abrir(nullptr, "Abrir Jogo", "/tmp", filtro), QStringLiteral("/tmp/a.jgo"));
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
}

// The filter chosen in a save dialog decides the file's kind: a name without extension takes the
// filter's, and the caller learns which filter it was.
TEST(FileDialogTest, TheChosenFilterIsReturnedAndGivesTheExtension) {
    // When no filter is given with the name, the first filter in the list counts as the chosen
    // one.
    FileDialog::clearNextFileNames();
    const QString filtro = QStringLiteral("Volantes (*.vol);;Texto 1X2 (*.txt)");
    const struct {
        QString nome, filtroDado, arquivo, filtroEscolhido;
    } casos[] = {
        {"/tmp/c", "Texto 1X2 (*.txt)", "/tmp/c.txt", "Texto 1X2 (*.txt)"},
        {"/tmp/c", "Volantes (*.vol)", "/tmp/c.vol", "Volantes (*.vol)"},
        {"/tmp/c", QString(), "/tmp/c.vol", "Volantes (*.vol)"},
        {"/tmp/c.dados", "Texto 1X2 (*.txt)", "/tmp/c.dados", "Texto 1X2 (*.txt)"},
        {QString(), "Texto 1X2 (*.txt)", QString(), QString()},
    };
    for (const auto& c : casos) {
        FileDialog::setNextFileName(c.nome, c.filtroDado);
        // Starting from "?" shows that an empty name also clears the chosen filter.
        QString escolhido = QStringLiteral("?");
        EXPECT_EQ(FileDialog::Salvar(nullptr, "Salvar Volantes", "/tmp", filtro, "vol", &escolhido),
                  c.arquivo);
        EXPECT_EQ(escolhido, c.filtroEscolhido) << c.nome.toStdString();
    }
    EXPECT_EQ(FileDialog::pendingFileNames(), 0);
}

TEST(DefineSemEventoTest, SetsWithoutRunningHandlers) {
    QSpinBox spin;
    spin.setRange(0, 10);
    QCheckBox check;
    QLineEdit edit;
    QSignalSpy spySpin(&spin, &QSpinBox::valueChanged);
    QSignalSpy spyCheck(&check, &QCheckBox::toggled);
    QSignalSpy spyEdit(&edit, &QLineEdit::textChanged);

    DefineSemEvento(&spin, 7);
    DefineSemEvento(&check, true);
    DefineSemEvento(&edit, QStringLiteral("abc"));
    DefineLimitesSemEvento(&spin, 0, 3); // pulls the value into the range, silently too

    EXPECT_EQ(spin.value(), 3);
    EXPECT_TRUE(check.isChecked());
    EXPECT_EQ(edit.text(), QStringLiteral("abc"));
    // None of the four calls emits a signal, including the clamp from 7 to 3.
    EXPECT_EQ(spySpin.count() + spyCheck.count() + spyEdit.count(), 0);
    // Blocking ends with each call, so later changes notify again.
    EXPECT_FALSE(spin.signalsBlocked());
    // Handlers run again afterwards.
    spin.setValue(1);
    EXPECT_EQ(spySpin.count(), 1);
}

TEST(GlifosPesoTest, CharactersMapBothWays) {
    const struct {
        int peso;
        QString caractere;
    } casos[] = {{1, "u"}, {2, "v"}, {5, "y"}, {9, "}"}, {10, "~"}, {0, ""}, {11, ""}, {-1, ""}};
    // Weight w maps to the character 't' + w, so 1 is 'u' and 10 is '~'; weights outside 1 to 10
    // give an empty string.
    for (const auto& c : casos) {
        EXPECT_EQ(GlifosPeso::Caractere(c.peso), c.caractere) << c.peso;
        if (!c.caractere.isEmpty()) {
            EXPECT_EQ(GlifosPeso::PesoDoCaractere(c.caractere.at(0)), c.peso);
        }
    }
    // 't' and 0x7f, just outside that range, both read back as weight 0.
    EXPECT_EQ(GlifosPeso::PesoDoCaractere(QLatin1Char('t')), 0);
    EXPECT_EQ(GlifosPeso::PesoDoCaractere(QChar(0x7f)), 0);
}

TEST(GlifosPesoTest, ElevenDistinctGlyphs) {
    // Prepara draws the glyphs on the given background colour, and Preparados reports that it has
    // run.
    GlifosPeso::Prepara(QColor(236, 236, 238));
    ASSERT_TRUE(GlifosPeso::Preparados());
    QList<QImage> imagens;
    for (int peso = 0; peso <= 10; ++peso) {
        const QImage img = GlifosPeso::Pixmap(peso).toImage();
        EXPECT_EQ(img.size(), GlifosPeso::TamanhoCelula());
        // Weights 0 to 10 give eleven images of the cell size, each different from every earlier
        // one.
        for (const QImage& outra : imagens) EXPECT_NE(img, outra) << "peso " << peso;
        imagens << img;
    }
    // Every weight outside 1..10 shows the same "?" glyph.
    EXPECT_EQ(GlifosPeso::Pixmap(11).toImage(), imagens.first());
    EXPECT_EQ(GlifosPeso::Pixmap(-3).toImage(), imagens.first());
}

TEST(TSplashTest, MarkerFileShortensTheInterval) {
    QTemporaryDir pasta;
    const QString exe = pasta.filePath(QStringLiteral("palpitron"));
    // Without the marker, the splash stays up for 4000 ms.
    EXPECT_EQ(TSplash::IntervaloPara(exe), 4000);
    // The marker is the executable's name with a .dbg suffix, in the same folder.
    QFile marca(pasta.filePath(QStringLiteral("palpitron.dbg")));
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.close();
    EXPECT_EQ(TSplash::IntervaloPara(exe), 100);
    // A ".exe" suffix is ignored when looking for the marker, but a different base name is not.
    EXPECT_EQ(TSplash::IntervaloPara(pasta.filePath(QStringLiteral("palpitron.exe"))), 100);
    EXPECT_EQ(TSplash::IntervaloPara(pasta.filePath(QStringLiteral("outro"))), 4000);
}

TEST(TSplashTest, OnlyTheTimerClosesWithOk) {
    TSplash pelo_timer;
    EXPECT_EQ(pelo_timer.size(), QSize(398, 168));
    pelo_timer.Timer1()->setInterval(10);
    pelo_timer.Timer1()->start();
    // The timer firing ends exec with Accepted.
    EXPECT_EQ(pelo_timer.exec(), QDialog::Accepted);

    TSplash fechado;
    QTimer::singleShot(10, &fechado, [&] { fechado.close(); });
    // Closing the window by any other means ends it without Accepted.
    EXPECT_NE(fechado.exec(), QDialog::Accepted);
}

// On a busy machine the timer can fire while the window is still being shown, before the dialog's
// loop runs: the window must still come back with OK instead of waiting for ever.
TEST(TSplashTest, ATimerThatFiresWhileShowingStillEndsTheWindow) {
    TSplash splash;
    splash.Timer1()->setInterval(0);
    // Running the event loop inside the Show event lets the zero-interval timer fire before exec
    // starts its own loop.
    struct AoMostrar : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) QCoreApplication::processEvents();
            return false;
        }
    } aoMostrar;
    splash.installEventFilter(&aoMostrar);
    // Without the fix the loop never ends; this ends it with a result no caller gives.
    QTimer::singleShot(3000, &splash, [&] {
        splash.show();
        splash.done(7);
    });
    // Accepted shows that the early timeout was not lost.
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
}
