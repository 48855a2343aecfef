/*
 * Saves and loads a game as a profile file of named sections. Escreve walks the grid, the teams,
 * the restrictions and the counters in a fixed order, writing each value under a key taken from
 * the cached name tables below, and then appends the key groups through SalvaGrupos. GravaJogo
 * runs Escreve on a fresh profile and then calls saveAs. Le only checks and reads the file.
 * CarregaJogo clears the grid and the groups, then replays every value through the models'
 * setters, reading each key with a default. AbreJogo puts Jogo::LimpaJogo between Le and
 * CarregaJogo, so a failed read leaves the game unchanged.
 */
#include "ArquivoJogo.h"
#include "core/Loteca.h"

#include "Grade.h"
#include "Jogo.h"
#include "Restricoes.h"
#include "Times.h"
#include "core/ProfileFile.h"
#include "keys/ArquivoDeChaves.h"
#include "keys/GruposDeChaves.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// The names of the per-match keys are built once: loading or saving a game asks for each of them,
// and formatting them anew each time was a good part of the work.
template <size_t Linhas, size_t Colunas, typename Nome>
std::array<std::array<QString, Colunas>, Linhas> Nomes(Nome nome) {
    std::array<std::array<QString, Colunas>, Linhas> t;
    // Row i holds match or item i + 1, and column c is passed as it is. For example, Celula's
    // entry [0][2] comes from nome(1, 2).
    for (size_t i = 0; i < Linhas; ++i)
        for (size_t c = 0; c < Colunas; ++c) t[i][c] = nome(int(i) + 1, int(c));
    return t;
}

// The cells' names, which are also their keys in "Marcas", "Marcas Fixas" and "Chaves".
const QString& Celula(int jogo, int coluna) {
    // The function-local static table is built on the first call only. jogo counts from 1, so
    // match 1 reads row 0; jogo must stay within 1..Grade::Jogos and coluna within
    // 0..Grade::Colunas - 1 for the index to land in the table.
    static const auto nomes = Nomes<Grade::Jogos, Grade::Colunas>([](int j, int c) {
        return QStringLiteral("C%1_%2").arg(Loteca::NomeColuna(c)).arg(j);
    });
    return nomes[size_t(jogo - 1)][size_t(coluna)];
}

const QString& ChaveTime(int jogo, int coluna) {
    static const auto nomes = Nomes<Grade::Jogos, 2>(
        [](int j, int c) { return QStringLiteral("Jogo %1 Coluna %2").arg(j).arg(c + 1); });
    return nomes[size_t(jogo - 1)][size_t(coluna)];
}

const QString& ChavePercentual(int jogo, int coluna) {
    static const auto nomes = Nomes<Grade::Jogos, Restricoes::Colunas>([](int j, int c) {
        return QStringLiteral("Percentual %1 Coluna %2").arg(j).arg(Loteca::NomeColuna(c));
    });
    return nomes[size_t(jogo - 1)][size_t(coluna)];
}

const QString& ChaveCorJogo(int jogo) {
    static const auto nomes =
        Nomes<Grade::Jogos, 1>([](int j, int) { return QStringLiteral("Cor Jogo %1").arg(j); });
    return nomes[size_t(jogo - 1)][0];
}

// "2 Seguidas - Min Coluna 1" and its siblings: the run-length item, the bound, the column.
const QString& ChaveSeguida(int item, bool maximo, int coluna) {
    // Each item's row holds the TSeguida::Colunas minimum keys first and then as many maximum
    // keys. A c at or past TSeguida::Colunas means "Max", and c % TSeguida::Colunas gives the
    // column that is named.
    static const auto nomes = Nomes<Restricoes::ItensSeguidas, 2 * TSeguida::Colunas>([](int i, int c) {
        return QStringLiteral("%1 Seguidas - %2 Coluna %3")
            .arg(i + 1)
            .arg(c >= TSeguida::Colunas ? QStringLiteral("Max") : QStringLiteral("Min"))
            .arg(Loteca::NomeColuna(c % TSeguida::Colunas));
    });
    // item counts from 1 while rows count from 0, and a maximum skips past the minimums. If
    // TSeguida::Colunas were 3, ChaveSeguida(2, true, 1) would read row 1, slot 4.
    return nomes[size_t(item - 1)][size_t((maximo ? TSeguida::Colunas : 0) + coluna)];
}

// The twelve quantity and run bounds in the file's order: maximums before minimums.
const char* const EdicoesColunas[12] = {"A1", "AX", "A2", "B1", "BX", "B2",
                                        "C1", "CX", "C2", "D1", "DX", "D2"};

// The three ranges written with their switch: file keys and the settings' names.
struct Faixa {
    // usar, minimo and maximo are the keys under "Restricoes Estatisticas".
    const char* usar;
    const char* minimo;
    const char* maximo;
    // These are the names passed to Restricoes::usar, valor, Altera and UsarQuantidadeClick.
    const char* nomeUsar;
    const char* nomeMinimo;
    const char* nomeMaximo;
};
// Each range is written and read as switch, minimum, maximum. Loading keeps that order, so each
// bound is checked against the one set just before it.
const Faixa Faixas[3] = {
    {"Usar Interrupcoes", "Interrupcoes Minimo", "Interrupcoes Maximo", "UsarInterrupcoes", "IntMin",
     "IntMax"},
    {"Usar Trocas de Colunas", "Trocas de Colunas Minimo", "Trocas de Colunas Maximo", "UsarTrocas",
     "TrocasMin", "TrocasMax"},
    {"Usar Diagonais", "Diagonais Minimo", "Diagonais Maximo", "UsarDiagonais", "DiagonaisMin",
     "DiagonaisMax"},
};

// The switches kept in "Marcas", in the order they are read.
const char* const SwitchesMarcas[4][2] = {{"Usar Quantidade", "UsarQuantidade"},
                                          {"Usar Seguidas", "UsarSeguidas"},
                                          {"Usar Quantidade Seguidas", "UsarQuantidadeSeguidas"},
                                          {"Usar Percentuais", "UsarPercentuais"}};

// The section names are shared by Escreve and CarregaJogo, so both sides use the same spelling.
const QString SConcurso = QStringLiteral("Concurso");
const QString SMarcas = QStringLiteral("Marcas");
const QString SFixas = QStringLiteral("Marcas Fixas");
const QString SChaves = QStringLiteral("Chaves");
const QString SJogos = QStringLiteral("Jogos");
const QString SPercentuais = QStringLiteral("Percentuais");
const QString SBasicas = QStringLiteral("Condicoes Basicas");
const QString SCC = QStringLiteral("Condicao CC");
const QString SRestricoes = QStringLiteral("Restricoes Estatisticas");
const QString SInformacoes = QStringLiteral("Informacoes do Jogo");

// Turns the Latin-1 names of the tables above into QString for each ProfileFile and Restricoes
// call.
QString L(const char* s) {
    return QString::fromLatin1(s);
}

} // namespace

QString ArquivoJogo::TituloAbrir() {
    return QStringLiteral("Abrir Jogo");
}

QString ArquivoJogo::TituloSalvar() {
    return QStringLiteral("Salvar Jogo");
}

QString ArquivoJogo::Filtro() {
    return QStringLiteral("Jogo (*.jgo)");
}

QString ArquivoJogo::Extensao() {
    return QStringLiteral("jgo");
}

QString ArquivoJogo::SemTitulo() {
    return QStringLiteral("Sem Título.jgo");
}

QString ArquivoJogo::ErroSobrescrever() {
    return MensagemErroSobrescrever();
}

QString ArquivoJogo::ArquivoVolantes(const QString& arquivoJogo) {
    // Only the file name's own extension changes; a dot in a folder name is no extension.
    const qsizetype barra = std::max(arquivoJogo.lastIndexOf(u'/'), arquivoJogo.lastIndexOf(u'\\'));
    // barra is the last slash of either kind, or -1 when there is none. A dot counts only after
    // it, so "jogos.v2/bolao" gives "jogos.v2/bolao.vol" and "c:\x\bolao.jgo" gives
    // "c:\x\bolao.vol".
    const qsizetype ponto = arquivoJogo.lastIndexOf(u'.');
    const QString base = ponto > barra ? arquivoJogo.left(ponto) : arquivoJogo;
    return base + QStringLiteral(".vol");
}

// --- Saving ------------------------------------------------------------------------------------

void ArquivoJogo::Escreve(const Jogo& jogo, ProfileFile& p, const QString& arquivoVolantes) {
    const Grade& g = jogo.grade();
    const Times& t = jogo.times();
    const Restricoes& r = jogo.restricoes();

    // The sections go out in order: the draw, the cell colours, the fixed cells, the cell letters,
    // the teams and percentages of each match, then the bounds and switches, the counters, and
    // last the groups.
    p.writeString(SConcurso, QStringLiteral("Numero"), t.Concurso());
    for (int n = 1; n <= Grade::Jogos; ++n)
        for (int c = 0; c < Grade::Colunas; ++c) p.writeInteger(SMarcas, Celula(n, c), g.corCelula(n, c));
    for (int n = 1; n <= Grade::Jogos; ++n)
        for (int c = 0; c < Grade::Colunas; ++c) p.writeBool(SFixas, Celula(n, c), g.CelulaFixa(n, c));
    for (int n = 1; n <= Grade::Jogos; ++n)
        for (int c = 0; c < Grade::Colunas; ++c) {
            const QChar letra = g.letra(n, c);
            // A cell without a letter stores an empty string. CarregaJogo skips anything that is
            // not a single valid letter.
            p.writeString(SChaves, Celula(n, c), letra.isNull() ? QString() : QString(letra));
        }
    for (int n = 1; n <= Grade::Jogos; ++n) {
        // Key columns 0 and 1 hold teams 1 and 2 of Times.
        p.writeString(SJogos, ChaveTime(n, 0), t.Nome(n, 1));
        p.writeString(SJogos, ChaveTime(n, 1), t.Nome(n, 2));
        for (int c = 0; c < Restricoes::Colunas; ++c)
            p.writeString(SJogos, ChavePercentual(n, c), r.percentual(n, c));
        p.writeInteger(SJogos, ChaveCorJogo(n), g.corJogo(n));
    }
    p.writeInteger(SPercentuais, QStringLiteral("Minimo"), r.valor(QStringLiteral("PercentualMinimo")));
    p.writeInteger(SPercentuais, QStringLiteral("Maximo"), r.valor(QStringLiteral("PercentualMaximo")));
    // Letters are numbered from 1, so the keys run Min1, Max1, Min2, Max2 and so on up to
    // Grade::Letras.
    for (int i = 1; i <= Grade::Letras; ++i) {
        p.writeInteger(SBasicas, QStringLiteral("Min%1").arg(i), g.min(i));
        p.writeInteger(SBasicas, QStringLiteral("Max%1").arg(i), g.max(i));
    }
    p.writeInteger(SCC, QStringLiteral("Min"), g.minCC());
    p.writeInteger(SCC, QStringLiteral("Max"), g.maxCC());

    // Each of the twelve names is both the file key and the setting name, so L(nome) serves for
    // both.
    for (const char* nome : EdicoesColunas) p.writeInteger(SRestricoes, L(nome), r.valor(L(nome)));
    p.writeInteger(SRestricoes, QStringLiteral("IntMin"), r.valor(QStringLiteral("IntMin")));
    p.writeInteger(SRestricoes, QStringLiteral("IntMax"), r.valor(QStringLiteral("IntMax")));
    for (int item = 1; item <= Restricoes::ItensSeguidas; ++item) {
        const TSeguida& s = r.seguida(item);
        for (int c = 0; c < TSeguida::Colunas; ++c) {
            // Each item writes a minimum and a maximum key for every column, taken from ASeguidas.
            p.writeInteger(SRestricoes, ChaveSeguida(item, false, c), s.ASeguidas[size_t(c)].Min);
            p.writeInteger(SRestricoes, ChaveSeguida(item, true, c), s.ASeguidas[size_t(c)].Max);
        }
    }
    // Each pair maps a key under "Marcas" to the setting name that Restricoes::usar takes.
    for (const auto& s : SwitchesMarcas) p.writeBool(SMarcas, L(s[0]), r.usar(L(s[1])));
    // Kept here as well for the files that have always had it; only "Restricoes Estatisticas" is read.
    p.writeBool(SMarcas, QStringLiteral("Usar Diagonais"), r.usar(QStringLiteral("UsarDiagonais")));
    for (const Faixa& f : Faixas) {
        p.writeBool(SRestricoes, L(f.usar), r.usar(L(f.nomeUsar)));
        p.writeInteger(SRestricoes, L(f.minimo), r.valor(L(f.nomeMinimo)));
        p.writeInteger(SRestricoes, L(f.maximo), r.valor(L(f.nomeMaximo)));
    }
    // Only the first Contadores::NoArquivo fields are written. Each is reached through the field's
    // pointer to member and stored as its texto(), so a Texto counter read from a file goes back
    // exactly as it came in.
    for (int i = 0; i < Contadores::NoArquivo; ++i) {
        const Contadores::Campo& c = Contadores::Campos()[size_t(i)];
        p.writeString(SInformacoes, L(c.chave), (jogo.contadores().*c.membro).texto());
    }
    // Only the file name is stored, without its folder.
    p.writeString(SInformacoes, QStringLiteral("Arquivo .vol"), QFileInfo(arquivoVolantes).fileName());

    // The group sections go last, into the same profile.
    SalvaGrupos(p, jogo.grupos().grupos());
}

bool ArquivoJogo::GravaJogo(const Jogo& jogo, const QString& arquivo, QString* erro,
                            const QString& arquivoVolantes) {
    // A fresh profile: the file holds exactly what this save writes. A read-only game file is one the
    // user protected, and the save refuses to replace it.
    ProfileFile p;
    // An empty arquivoVolantes is replaced by the ".vol" file beside the target.
    Escreve(jogo, p, arquivoVolantes.isEmpty() ? ArquivoVolantes(arquivo) : arquivoVolantes);
    if (!p.saveAs(arquivo)) {
        // The message is ErroSobrescrever, a line break, then the detail reported by ProfileFile.
        if (erro) *erro = ErroSobrescrever() + u'\n' + p.errorDetail();
        return false;
    }
    return true;
}

// --- Loading -----------------------------------------------------------------------------------

bool ArquivoJogo::Le(const QString& arquivo, ProfileFile* perfil, QString* erro) {
    const QFileInfo info(arquivo);
    // A missing path and a path that is a directory get different messages. Both show the file
    // with native separators.
    if (!info.exists()) {
        if (erro)
            *erro = QStringLiteral("O arquivo \"%1\" não existe.").arg(QDir::toNativeSeparators(arquivo));
        return false;
    }
    if (!info.isFile()) {
        if (erro)
            *erro = QStringLiteral("\"%1\" não é um arquivo de jogo.").arg(QDir::toNativeSeparators(arquivo));
        return false;
    }
    ProfileFile p;
    if (!p.load(arquivo)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível ler o arquivo \"%1\".")
                        .arg(QDir::toNativeSeparators(arquivo));
        return false;
    }
    *perfil = std::move(p);
    return true;
}

void ArquivoJogo::CarregaJogo(Jogo& jogo, const ProfileFile& p, const SelecaoConcurso& concurso,
                              QString* aviso) {
    Grade& g = jogo.grade();
    Times& t = jogo.times();
    Restricoes& r = jogo.restricoes();

    // Cells are only clicked where the file stores black, so the grid is cleared first to leave no
    // marks from the previous game. The groups are emptied for the same reason.
    g.DesmarcarTodos();
    jogo.grupos().Limpa();

    const QString numero = p.readString(SConcurso, QStringLiteral("Numero"));
    // With a SelecaoConcurso the caller decides how the draw is chosen. Without one, the text goes
    // straight into Times.
    if (concurso)
        concurso(numero);
    else
        t.DefineConcurso(numero);

    for (int n = 1; n <= Grade::Jogos; ++n) {
        for (int c = 0; c < Grade::Colunas; ++c)
            if (p.readInteger(SMarcas, Celula(n, c), Grade::CorBranca) == Grade::CorPreta)
                g.ClicaCelula(n, c);
        for (int c = 0; c < Grade::Colunas; ++c) {
            // Every cell is either fixed or released explicitly, so a cell fixed before loading
            // stays fixed only if the file says so.
            if (p.readBool(SFixas, Celula(n, c), false))
                g.FixaCelula(n, c);
            else
                g.SoltaCelula(n, c);
        }
        for (int c = 0; c < Grade::Colunas; ++c) {
            const QString letra = p.readString(SChaves, Celula(n, c));
            // Anything but one of the seven letters is ignored; a fixed cell takes no letter.
            if (letra.size() == 1 && Grade::IndiceLetra(letra.at(0)) > 0) g.SoltaLetra(letra.at(0), n, c);
        }
        t.DefineNome(n, 1, p.readString(SJogos, ChaveTime(n, 0)));
        t.DefineNome(n, 2, p.readString(SJogos, ChaveTime(n, 1)));
        // A missing percentage reads as "0".
        for (int c = 0; c < Restricoes::Colunas; ++c)
            r.DefinePercentualLido(n, c, p.readString(SJogos, ChavePercentual(n, c), QStringLiteral("0")));
        // A missing match colour defaults to CorPreta, unlike the cell marks above.
        g.DefineCorJogo(n, p.readInteger(SJogos, ChaveCorJogo(n), Grade::CorPreta));
    }
    t.CopiaTimes();

    const char* const somas[2][2] = {{"Minimo", "PercentualMinimo"}, {"Maximo", "PercentualMaximo"}};
    // The current value in Restricoes serves as the default, so a missing sum leaves the setting
    // as it is.
    for (const auto& s : somas) r.Altera(L(s[1]), p.readInteger(SPercentuais, L(s[0]), r.valor(L(s[1]))));

    // A missing letter bound becomes 0. For each letter the minimum is set before the maximum.
    for (int i = 1; i <= Grade::Letras; ++i) {
        g.SetMin(i, p.readInteger(SBasicas, QStringLiteral("Min%1").arg(i), 0));
        g.SetMax(i, p.readInteger(SBasicas, QStringLiteral("Max%1").arg(i), 0));
    }
    g.SetMinCC(p.readInteger(SCC, QStringLiteral("Min"), 0));
    g.SetMaxCC(p.readInteger(SCC, QStringLiteral("Max"), 0));

    // The twelve bounds are applied in the table's order, and a missing key sets 0.
    for (const char* nome : EdicoesColunas) r.Altera(L(nome), p.readInteger(SRestricoes, L(nome), 0));
    r.Altera(QStringLiteral("IntMin"),
             p.readInteger(SRestricoes, QStringLiteral("IntMin"), r.valor(QStringLiteral("IntMin"))));
    // A missing IntMax becomes 14 rather than keeping the current value.
    r.Altera(QStringLiteral("IntMax"), p.readInteger(SRestricoes, QStringLiteral("IntMax"), 14));
    for (int item = 1; item <= Restricoes::ItensSeguidas; ++item) {
        // Each item starts from a fresh TSeguida and is stored whole by defineSeguida. Missing
        // minimums read 0 and missing maximums read 5.
        TSeguida s;
        for (int c = 0; c < TSeguida::Colunas; ++c) {
            // The presets are bytes; a value outside one is held at its nearest end.
            s.ASeguidas[size_t(c)].Min =
                uint8_t(std::clamp(p.readInteger(SRestricoes, ChaveSeguida(item, false, c), 0), 0, 255));
            // For example, a stored 300 becomes 255 and a stored -1 becomes 0.
            s.ASeguidas[size_t(c)].Max =
                uint8_t(std::clamp(p.readInteger(SRestricoes, ChaveSeguida(item, true, c), 5), 0, 255));
        }
        r.defineSeguida(item, s);
    }

    // A missing switch reads false, which turns off a switch that was on.
    for (const auto& s : SwitchesMarcas) r.UsarQuantidadeClick(L(s[1]), p.readBool(SMarcas, L(s[0]), false));

    for (const Faixa& f : Faixas) {
        // Within each range the switch comes first, then the minimum, then the maximum. A missing
        // key keeps the current value.
        r.UsarQuantidadeClick(L(f.nomeUsar), p.readBool(SRestricoes, L(f.usar), r.usar(L(f.nomeUsar))));
        r.Altera(L(f.nomeMinimo), p.readInteger(SRestricoes, L(f.minimo), r.valor(L(f.nomeMinimo))));
        r.Altera(L(f.nomeMaximo), p.readInteger(SRestricoes, L(f.maximo), r.valor(L(f.nomeMaximo))));
    }

    // The counters of the card list on screen are not the file's.
    Contadores contadores = jogo.contadores();
    // The loop starts from the game's current counters, so the three card-list fields past
    // NoArquivo keep their values while the first eleven are replaced from the file.
    for (int i = 0; i < Contadores::NoArquivo; ++i) {
        const Contadores::Campo& c = Contadores::Campos()[size_t(i)];
        // Empty text gives an empty counter. Text that does not reproduce itself through texto()
        // is kept as Texto.
        contadores.*c.membro = Contador::DeTexto(c.tipo, p.readString(SInformacoes, L(c.chave)));
    }
    jogo.DefineContadores(contadores);

    // The groups come last, as in Escreve. Warnings about their counts go to aviso.
    AbreGrupos(p, jogo.grupos(), aviso);
}

bool ArquivoJogo::CarregaJogo(Jogo& jogo, const QString& arquivo, QString* erro,
                              const SelecaoConcurso& concurso, QString* aviso) {
    ProfileFile p;
    // Le fills p only on success, so a failed read returns before the game is touched.
    if (!Le(arquivo, &p, erro)) return false;
    CarregaJogo(jogo, p, concurso, aviso);
    return true;
}

bool ArquivoJogo::AbreJogo(Jogo& jogo, const QString& arquivo, QString* erro, const SelecaoConcurso& concurso,
                           QString* aviso) {
    ProfileFile p;
    if (!Le(arquivo, &p, erro)) return false;
    // LimpaJogo runs only once the file has been read, so a failed open keeps the current game.
    jogo.LimpaJogo();
    CarregaJogo(jogo, p, concurso, aviso);
    return true;
}
