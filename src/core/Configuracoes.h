#pragma once

#include <QString>

#include <functional>

class ProfileFile;

// The settings file: a profile file beside the executable, named like it with ".dat". Each window
// reads its own section when it is created or shown and writes it back when it closes; every struct
// below is one section (or the part of one a window owns), initialised with the program's defaults.
// Le() uses the struct's current values as the defaults of missing keys, so a caller can preset a
// control's design value before reading. Reading never fails: a missing file, section or key, or a
// number written with letters, leaves the default.

// Section "Configuracao" (main window).
struct ConfigGeral {
    QString ValorAposta = QStringLiteral("0,50");
    int QuantidadeMinimaApostas = 2;
    QString PathInicial; // the program folder when empty (see Configuracoes::PastaPrograma)
    QString ArquivoResultados;
    QString ArquivoConcursos;
    QString ArquivoAcompanhamento; // read only: the user adds it by hand, the program never writes it

    ConfigGeral();
    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const;
};

// Section "Impressao Matricial" (main window).
struct ConfigMatricial {
    bool CabNegrito = false;
    bool CabPassadaDupla = false;
    bool LINegrito = false;
    bool LIPassadaDupla = false;
    bool MarcasNegrito = false;
    bool MarcasPassadaDupla = false;
    bool ImprimirResumo = false;
    int Inicio = 1;
    int Fim = 1;
    int Porta = 0;               // index of "LPT1", "LPT2", "LPT3"
    int ImpressoraMatricial = 1; // index of "Epson - 9 Agulhas (NLQ)", "Epson - 9 Agulhas"
    int Colunas = 1;             // index of "1", "2"; any other stored value reads as 1

    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const;
};

// Section "Impressao A4" (main window).
struct ConfigA4 {
    int Inicio = 1;
    int Fim = 1;
    bool MarcadoresCorte = false;
    int CorDaMarca = 0; // colour: blue in the high byte, red in the low byte

    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const;
};

// The main window's first six keys of section "Impressao Volante Caixa"; the mark positions of the
// same section belong to the Caixa form and its positions window.
struct ConfigVolanteCaixa {
    int Inicio = 1;
    int Fim = 1;
    int MargemSuperior = 50;
    int MargemEsquerda = 50;
    bool Cabecalho = false;
    int CorDaMarca = 0;

    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const;
};

// The mark positions of section "Impressao Volante Caixa", in tenths of a millimetre from the band's
// top-left corner; read by the Caixa form at every print, written only by its positions editor.
struct ConfigPosicoesCaixa {
    static constexpr int Linhas = 14;
    // The form's design positions, used when a key is absent and restored by "Padrão".
    static constexpr int VerticalPadrao[Linhas] = {334, 381, 429, 476, 524, 572, 622,
                                                   669, 717, 765, 812, 860, 910, 950};
    int Vertical[Linhas] = {334, 381, 429, 476, 524, 572, 622, 669, 717, 765, 812, 860, 910, 950};
    int Horizontal1 = 40;
    int HorizontalX = 294;
    int Horizontal2 = 551;
    int HorizontalDuplo = 614;
    int HorizontalTriplo = 680;

    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const; // all 19 keys
};

// Section "Impressao Jogo" (game printout window).
struct ConfigImpressaoJogo {
    QString Rodape;
    bool MostrarApostas = true;
    bool ValorReal = true;
    bool Comissao = false;
    QString ValorComissao = QStringLiteral("0%");
    int MargemEsquerda = 10;
    int MargemSuperior = 10;
    int Copias = 4;

    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const;
};

// Section "Documantacao" (spelled so in the files users already have; documentation colours window).
struct ConfigDocumentacao {
    int Fundo = 16777215;
    int FundoTabela = 14671359;
    int Titulo = 16777215;
    int FundoTitulo = 7039487;
    int Informacao = 0;
    int FundoInformacao = 13031423;

    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const;
};

// Section "Estatisticas" (statistics window).
struct ConfigEstatisticas {
    bool UltimosConcursos = false;
    int QuantidadeUltimosConcursos = 1;
    bool TodosConcursos = true;

    void Le(const ProfileFile& ini);
    void Grava(ProfileFile& ini) const;
};

// What the main window reads at start and writes at shutdown, in the file's key order.
class Configuracoes {
public:
    ConfigGeral Geral;
    ConfigMatricial Matricial;
    ConfigA4 A4;
    ConfigVolanteCaixa VolanteCaixa;

    // The settings file of the running program: "/x/palpitron" -> "/x/palpitron.dat",
    // "C:/x/Palpitron.exe" -> "C:/x/Palpitron.dat". DefineCaminho() overrides it (tests); an empty
    // path restores the default.
    static QString Caminho();
    static void DefineCaminho(const QString& caminho);
    // The settings file that belongs to an executable's full path.
    static QString CaminhoPara(const QString& executavel);
    // The folder of the running executable (default of "Path Inicial").
    static QString PastaPrograma();

    // Read the main window's keys in the file's order; never fails.
    void Le(const ProfileFile& ini);
    void Le(const QString& caminho = Caminho());
    // Write the main window's keys in the same order (all but "Arquivo de Acompanhamento").
    void Grava(ProfileFile& ini) const;
    // Updates the file on disk, keeping every other section and key. False on failure, with *erro naming
    // the file and the reason ("Arquivo "x": ..."), to follow the program's own sentence.
    bool Grava(const QString& caminho = Caminho(), QString* erro = nullptr) const;
    // The same for any window's keys: `escreve` changes the file's image, which is then saved.
    static bool Atualiza(const QString& caminho, const std::function<void(ProfileFile&)>& escreve,
                         QString* erro = nullptr);
    // The message of a failed write of the settings: the program's sentence, then the file and why.
    static QString MensagemErroGravacao(const QString& erro);
};
