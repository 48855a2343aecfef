/*
 * Opens a game file into a document and prints the game's state as one JSON object on standard
 * output. Json builds the text by plain string joining, so members keep the order they are added
 * in. Membros walks the game's grid, teams, game colours, letter limits, restriction switches and
 * their edits, percentages, sequence items, saved counters and key groups, making one "name:
 * value" member for each. CmdEstado joins these members and writes the UTF-8 bytes straight to
 * stdout.
 */
#include "Cli.h"
#include "JogoCli.h"
#include "core/Loteca.h"

#include "documento/Documento.h"
#include "game/Grade.h"
#include "game/Jogo.h"
#include "game/Restricoes.h"
#include "game/Times.h"
#include "keys/GruposDeChaves.h"

#include <cstdio>

namespace {

// A JSON text written in the order the members are added, so the state reads like the window: grid,
// teams, letters, restrictions, counters, groups.
class Json {
public:
    static QString Texto(const QString& s) {
        QString r = QStringLiteral("\"");
        for (const QChar c : s) {
            switch (c.unicode()) {
            case u'"':
                r += QStringLiteral("\\\"");
                break;
            case u'\\':
                r += QStringLiteral("\\\\");
                break;
            case u'\n':
                r += QStringLiteral("\\n");
                break;
            case u'\r':
                r += QStringLiteral("\\r");
                break;
            case u'\t':
                r += QStringLiteral("\\t");
                break;
            default:
                if (c.unicode() < 0x20)
                    r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    r += c;
            }
        }
        return r + u'"';
    }
    static QString Logico(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString Numero(int n) { return QString::number(n); }
    // Lista and Objeto escape nothing. Their items must already be JSON made by Texto, Numero,
    // Logico or Membro.
    static QString Lista(const QStringList& valores) {
        return u'[' + valores.join(QStringLiteral(", ")) + u']';
    }
    static QString Objeto(const QStringList& membros) {
        return u'{' + membros.join(QStringLiteral(", ")) + u'}';
    }
    static QString Membro(const QString& nome, const QString& valor) {
        return Texto(nome) + QStringLiteral(": ") + valor;
    }
};

QStringList Membros(const Jogo& jogo) {
    const Grade& g = jogo.grade();
    const Times& t = jogo.times();
    const Restricoes& r = jogo.restricoes();
    QStringList m;
    m << Json::Membro(QStringLiteral("ComboConcurso"), Json::Texto(t.Concurso()));
    // Grid keys put the column name first and the game number second. Time, LblJogo and Percentual
    // keys put the game number first.
    for (int n = 1; n <= Grade::Jogos; ++n)
        for (int c = 0; c < Grade::Colunas; ++c) {
            const QChar letra = g.letra(n, c);
            m << Json::Membro(
                QStringLiteral("C%1_%2").arg(Loteca::NomeColuna(c)).arg(n),
                Json::Objeto({Json::Membro(QStringLiteral("marcada"), Json::Logico(g.marcada(n, c))),
                              Json::Membro(QStringLiteral("fixa"), Json::Logico(g.fixa(n, c))),
                              Json::Membro(QStringLiteral("letra"),
                                           Json::Texto(letra.isNull() ? QString() : QString(letra)))}));
        }
    for (int n = 1; n <= Grade::Jogos; ++n)
        for (int lado = 1; lado <= 2; ++lado)
            m << Json::Membro(QStringLiteral("Time%1_%2").arg(n).arg(lado), Json::Texto(t.Nome(n, lado)));
    for (int n = 1; n <= Grade::Jogos; ++n)
        m << Json::Membro(QStringLiteral("LblJogo%1").arg(n), Json::Numero(g.corJogo(n)));
    for (int i = 1; i <= Grade::Letras; ++i) {
        m << Json::Membro(QStringLiteral("Min%1").arg(i), Json::Numero(g.min(i)));
        m << Json::Membro(QStringLiteral("Max%1").arg(i), Json::Numero(g.max(i)));
    }
    m << Json::Membro(QStringLiteral("MinCC"), Json::Numero(g.minCC()));
    m << Json::Membro(QStringLiteral("MaxCC"), Json::Numero(g.maxCC()));

    // Each switch followed by the spin edits it governs, as the tab shows them.
    const struct {
        const char* usar;
        std::initializer_list<const char*> edicoes;
    } blocos[] = {
        {"UsarQuantidade", {"C1", "CX", "C2", "A1", "AX", "A2"}},
        {"UsarSeguidas", {"D1", "DX", "D2", "B1", "BX", "B2"}},
        {"UsarInterrupcoes", {"IntMin", "IntMax"}},
        {"UsarTrocas", {"TrocasMin", "TrocasMax"}},
        {"UsarDiagonais", {"DiagonaisMin", "DiagonaisMax"}},
        {"UsarPercentuais", {"PercentualMinimo", "PercentualMaximo"}},
        {"UsarQuantidadeSeguidas", {}},
    };
    // Each switch is written before its edits, so the member order follows blocos.
    // UsarQuantidadeSeguidas has no edits and writes only its switch.
    for (const auto& b : blocos) {
        m << Json::Membro(QLatin1String(b.usar), Json::Logico(r.usar(QLatin1String(b.usar))));
        for (const char* e : b.edicoes)
            m << Json::Membro(QLatin1String(e), Json::Numero(r.valor(QLatin1String(e))));
    }
    for (int n = 1; n <= Restricoes::Jogos; ++n)
        for (int c = 0; c < Restricoes::Colunas; ++c)
            m << Json::Membro(QStringLiteral("Percentual%1_%2").arg(n).arg(Loteca::NomeColuna(c)),
                              Json::Texto(r.percentual(n, c)));
    // Items are numbered from 1, and the entry at the same index names the member. The list must
    // therefore hold at least ItensSeguidas + 1 entries.
    const QStringList itens = Restricoes::ItensComboSeguidas();
    for (int item = 1; item <= Restricoes::ItensSeguidas; ++item) {
        QStringList minimos, maximos;
        // Min and Max are filled side by side, one entry per ASeguida, so they always have the
        // same length. An item with none gives two empty arrays.
        for (const ASeguida& s : r.seguida(item).ASeguidas) {
            minimos << Json::Numero(s.Min);
            maximos << Json::Numero(s.Max);
        }
        m << Json::Membro(itens[item],
                          Json::Objeto({Json::Membro(QStringLiteral("Min"), Json::Lista(minimos)),
                                        Json::Membro(QStringLiteral("Max"), Json::Lista(maximos))}));
    }
    // Only the first NoArquivo fields of Campos are written, in that order, each one as its
    // counter's text.
    for (int i = 0; i < Contadores::NoArquivo; ++i) {
        const Contadores::Campo& c = Contadores::Campos()[size_t(i)];
        m << Json::Membro(QLatin1String(c.nome), Json::Texto((jogo.contadores().*c.membro).texto()));
    }
    QStringList grupos;
    // Each group becomes an object with its own Registro and the Registro of each of its keys, in
    // order. With no groups the member is "Grupos": [].
    for (const Grupo& grupo : jogo.grupos().grupos()) {
        QStringList chaves;
        for (const Chave& chave : grupo.chaves) chaves << Json::Texto(chave.Registro());
        grupos << Json::Objeto({Json::Membro(QStringLiteral("Registro"), Json::Texto(grupo.Registro())),
                                Json::Membro(QStringLiteral("Chaves"), Json::Lista(chaves))});
    }
    m << Json::Membro(QStringLiteral("Grupos"), Json::Lista(grupos));
    return m;
}

} // namespace

// palpitron-cli estado JOGO.jgo: the game as the window would show it after opening the file, as one
// JSON object keyed by the controls' names.
int CmdEstado(const QStringList& argumentos) {
    QStringList args = argumentos;
    const QString desconhecida = Cli::OpcaoDesconhecida(args);
    if (!desconhecida.isEmpty())
        return Cli::Uso(QStringLiteral("estado: opção desconhecida \"%1\".").arg(desconhecida));
    if (args.size() != 1) return Cli::Uso(QStringLiteral("estado: informe um arquivo de jogo."));
    InterlocutorCli interlocutor(&Cli::Err());
    Documento documento;
    documento.DefineInterlocutor(&interlocutor);
    if (const int status = JogoCli::Abre(documento, args.first()); status != Cli::Ok) return status;
    const Jogo& jogo = documento.jogo();
    // Members are joined with a comma, a newline and two spaces, so each sits on its own indented
    // line between braces, with a final newline.
    const QByteArray json =
        (QStringLiteral("{\n  ") + Membros(jogo).join(QStringLiteral(",\n  ")) + QStringLiteral("\n}\n"))
            .toUtf8();
    // Flushing Cli::Out first keeps any text already buffered there ahead of the JSON. fwrite then
    // sends the exact bytes made by toUtf8.
    Cli::Out().flush();
    std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
    std::fflush(stdout);
    return Cli::Ok;
}
