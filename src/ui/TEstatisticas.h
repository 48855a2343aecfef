#pragma once

#include "draws/Estatisticas.h"

#include <QDialog>
#include <QString>

#include <functional>

class GradeResultado;
class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class Restricoes;
class Resultados;
class TabelaEstatisticas;

// The window "Estatísticas": the past results of the results file (Anteriores), the selected one on
// a small grid with its measures, the frequency table of the nine measures over all results with the
// ranges the user selects in it (pre-selected from the restriction settings in use), and the share of
// past results those ranges would have kept ("Desempenho Estatístico"), over all results or the last
// N. Results are included and deleted here. It does not block the main window, and several can be
// open at once: they share one Resultados, so each sees the others' changes.
class TEstatisticas : public QDialog {
    Q_OBJECT

public:
    // The results (read again from their file now) and the restriction settings to pre-select from
    // (none: no pre-selection); the settings file holds the section "Estatisticas".
    TEstatisticas(Resultados* resultados, const Restricoes* restricoes, const QString& arquivoConfiguracoes,
                  QWidget* parent = nullptr);

    // BEstatisticasClick: a new window owned by `parent`, shown without blocking and freed on closing.
    static TEstatisticas* Abre(Resultados* resultados, const Restricoes* restricoes,
                               const QString& arquivoConfiguracoes, QWidget* parent);

    // The download of the data files (runs the update window modally); until it exists "Atualizar
    // via Internet..." stays disabled.
    using Atualizacao = std::function<void(QWidget* parent)>;
    static void DefineAtualizacao(Atualizacao atualizacao);

    const Estatisticas& estatisticas() const { return m_estatisticas; }
    QListWidget* Lista() const { return Anteriores; }
    TabelaEstatisticas* Tabela() const { return m_tabela; }
    GradeResultado* Grade() const { return m_grade; }
    QMenu* Menu() const { return PopupMenu3; }

public slots:
    void AnterioresClick();
    void PopupMenu3Popup();
    void IncluirResultado1Click();
    void ExcluirResultado1Click();
    void AtualizarViaInternet1Click();
    // The cell handlers of each row: a clicked cell (0 … 14) toggles and the performance follows;
    // without one (-1) the row only fixes its range and sum.
    void Col1_0Click(int valor = -1) { ClicaLinha(Estatisticas::Col1, valor); }
    void ColX_0Click(int valor = -1) { ClicaLinha(Estatisticas::ColX, valor); }
    void Col2_0Click(int valor = -1) { ClicaLinha(Estatisticas::Col2, valor); }
    void Col1_1SClick(int valor = -1) { ClicaLinha(Estatisticas::Col1S, valor); }
    void ColX_1SClick(int valor = -1) { ClicaLinha(Estatisticas::ColXS, valor); }
    void Col2_1SClick(int valor = -1) { ClicaLinha(Estatisticas::Col2S, valor); }
    void Interrup_0Click(int valor = -1) { ClicaLinha(Estatisticas::Interrup, valor); }
    void Troca_0Click(int valor = -1) { ClicaLinha(Estatisticas::Troca, valor); }
    void Diagonal_0Click(int valor = -1) { ClicaLinha(Estatisticas::Diagonal, valor); }
    void ApuraDesempenhoEstatistico();
    void QuantidadeUltimosConcursosChange(int valor);
    void OKClick();

    // Closing writes the section "Estatisticas" of the settings file.
    void done(int resultado) override;

private:
    void CriaEscopo();
    void ClicaLinha(int linha, int valor);
    // Everything that follows the results: the list, the spin edit's maximum, the table, the sums and
    // the performance; no result stays selected.
    void ResultadosAlterados();
    void CarregaLista();
    void Seleciona(int linha);
    void LeConfiguracoes();
    void GravaConfiguracoes();

    Resultados* m_resultados;
    QString m_arquivoConfiguracoes;
    Estatisticas m_estatisticas;

    QListWidget* Anteriores = nullptr;
    QLabel* LabelLinhasInvalidas = nullptr;
    GradeResultado* m_grade = nullptr;
    TabelaEstatisticas* m_tabela = nullptr;
    QRadioButton* RadioTodosConcursos = nullptr;
    QRadioButton* RadioUltimosConcursos = nullptr;
    QSpinBox* QuantidadeUltimosConcursos = nullptr;
    QLabel* Desempenho = nullptr;
    QPushButton* OK = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* IncluirResultado1 = nullptr;
    QAction* ExcluirResultado1 = nullptr;
    QAction* AtualizarViaInternet1 = nullptr;
};
