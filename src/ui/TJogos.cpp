/*
 * Builds a fixed-size form with one row per match: a number label, two name edits around an "X",
 * and a side area whose context menu copies the names. The edits are stored in m_edits in list
 * order, home then away for each match, so every accessor, the list functions and the formatter
 * share one indexing. Names enter and leave as a list or as one string joined by Times::JuntaLista
 * and split by Times::SeparaLista. OK and Cancela only end the dialog; the caller reads the names.
 */
#include "ui/TJogos.h"

#include "core/Lib.h"
#include "game/Times.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TJogos::TJogos(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TJogos"));
    setWindowTitle(QStringLiteral("Jogos"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(3);
    auto* coluna1 = new QLabel(QStringLiteral("Coluna 1"), this);
    auto* coluna2 = new QLabel(QStringLiteral("Coluna 2"), this);
    coluna1->setObjectName(QStringLiteral("LabelColuna1"));
    coluna2->setObjectName(QStringLiteral("LabelColuna2"));
    grade->addWidget(coluna1, 0, 1);
    grade->addWidget(coluna2, 0, 3);
    // The names travel joined by ";", so a name must not hold one.
    auto* semSeparador = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^;]*")), this);
    for (int jogo = 1; jogo <= Jogos; ++jogo) {
        auto* numero = new QLabel(QString::number(jogo), this);
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->addWidget(numero, jogo, 0);
        auto* x = new QLabel(QStringLiteral("X"), this);
        x->setAlignment(Qt::AlignCenter);
        grade->addWidget(x, jogo, 2);
        for (int coluna = 1; coluna <= 2; ++coluna) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("Time%1_%2").arg(jogo).arg(coluna));
            edit->setFixedWidth(150);
            edit->setValidator(semSeparador);
            // Index 2 * (jogo - 1) + (coluna - 1): jogo 3, coluna 2 gives index 5.
            m_edits[2 * (jogo - 1) + (coluna - 1)] = edit;
            grade->addWidget(edit, jogo, coluna == 1 ? 1 : 3);
        }
    }

    // A plain area beside the names whose context menu copies the whole list, as the register keeps it.
    m_areaCopiar = new QWidget(this);
    m_areaCopiar->setObjectName(QStringLiteral("AreaCopiar"));
    m_areaCopiar->setFixedWidth(40);
    m_areaCopiar->setContextMenuPolicy(Qt::CustomContextMenu);
    // Spans the header row and every match row in column 4.
    grade->addWidget(m_areaCopiar, 0, 4, Jogos + 1, 1);
    m_popupCopiar = new QMenu(this);
    m_popupCopiar->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* copiar = m_popupCopiar->addAction(QStringLiteral("Copiar"));
    copiar->setObjectName(QStringLiteral("Copiar1"));
    connect(copiar, &QAction::triggered, this, &TJogos::Copiar1Click);
    connect(m_areaCopiar, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_popupCopiar->popup(m_areaCopiar->mapToGlobal(pos)); });

    auto* formatar = new QPushButton(QStringLiteral("Formatar Nomes"), this);
    formatar->setObjectName(QStringLiteral("BFormatar"));
    // Without auto-default, Enter in any edit triggers OK.
    formatar->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BOK"));
    ok->setDefault(true);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("BCancela"));
    cancela->setAutoDefault(false);
    connect(formatar, &QPushButton::clicked, this, &TJogos::BFormatarClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(formatar);
    botoes->addStretch(1);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(grade);
    principal->addSpacing(8);
    principal->addLayout(botoes);
    // The window takes the layout's size hint and cannot be resized.
    principal->setSizeConstraint(QLayout::SetFixedSize);
}

QLineEdit* TJogos::Edit(int jogo, int coluna) const {
    // Out-of-range arguments give nullptr, so Nome returns an empty string and DefineNome does
    // nothing.
    if (jogo < 1 || jogo > Jogos || coluna < 1 || coluna > 2) return nullptr;
    return m_edits[2 * (jogo - 1) + (coluna - 1)];
}

QString TJogos::Nome(int jogo, int coluna) const {
    const QLineEdit* edit = Edit(jogo, coluna);
    return edit ? edit->text() : QString();
}

void TJogos::DefineNome(int jogo, int coluna, const QString& nome) {
    if (QLineEdit* edit = Edit(jogo, coluna)) edit->setText(nome);
}

QStringList TJogos::Nomes() const {
    QStringList nomes;
    for (const QLineEdit* edit : m_edits) nomes.append(edit->text());
    return nomes;
}

void TJogos::DefineNomes(const QStringList& nomes) {
    // Names beyond the edits' count are ignored; missing ones clear their edit.
    for (int i = 0; i < 2 * Jogos; ++i) m_edits[i]->setText(i < nomes.size() ? nomes[i] : QString());
}

QString TJogos::ListaTimes() const {
    return Times::JuntaLista(Nomes());
}

void TJogos::DefineListaTimes(const QString& lista) {
    DefineNomes(Times::SeparaLista(lista));
}

void TJogos::BFormatarClick() {
    // Every edit's text is replaced by its FormatName form, including empty edits.
    for (QLineEdit* edit : m_edits) edit->setText(FormatName(edit->text()));
}

void TJogos::Copiar1Click() {
    // The clipboard gets the same joined string that ListaTimes returns.
    QGuiApplication::clipboard()->setText(ListaTimes());
}
