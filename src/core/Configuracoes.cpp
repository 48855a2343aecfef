/*
 * Reads and writes the settings sections of the profile file. Each section's keys are listed once
 * in a Campos* template. That template runs either with a Leitor, which copies each key into its
 * field using the field's current value as the default, or with a Gravador, which writes the field
 * back. Configuracoes bundles the main window's four sections. Atualiza loads the whole file, lets
 * a callback change it and saves it, so sections it does not touch survive. The file path comes
 * from the executable unless DefineCaminho has set one.
 */
#include "Configuracoes.h"

#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ServidorAtualizacao = QStringLiteral("http://www.palpitron.com.br");

// A function-local static is built on first use, whatever the initialisation order of other
// statics; empty means no override.
QString& CaminhoDefinido() {
    static QString caminho;
    return caminho;
}

// Each section lists its keys once, in file order (Campos* below); reading and writing walk the same
// list, so the two can never disagree on names or order.
struct Leitor {
    // Held by reference, so a Leitor must not outlive the profile it reads.
    const ProfileFile& ini;
    QString secao;
    void operator()(const QString& chave, QString& v) const { v = ini.readString(secao, chave, v); }
    void operator()(const QString& chave, int& v) const { v = ini.readInteger(secao, chave, v); }
    void operator()(const QString& chave, bool& v) const { v = ini.readBool(secao, chave, v); }
    // A key the program reads but never writes back.
    void soLeitura(const QString& chave, QString& v) const { (*this)(chave, v); }
};

// Takes values by const reference or by copy, so it also works when Campos* runs on a const struct
// inside Grava.
struct Gravador {
    ProfileFile& ini;
    QString secao;
    void operator()(const QString& chave, const QString& v) const { ini.writeString(secao, chave, v); }
    void operator()(const QString& chave, int v) const { ini.writeInteger(secao, chave, v); }
    void operator()(const QString& chave, bool v) const { ini.writeBool(secao, chave, v); }
    // Does nothing, so a key listed with soLeitura, such as "Arquivo de Acompanhamento", is read
    // but never written.
    void soLeitura(const QString&, const QString&) const {}
};

const QString SecaoGeral = QStringLiteral("Configuracao");
const QString SecaoMatricial = QStringLiteral("Impressao Matricial");
const QString SecaoA4 = QStringLiteral("Impressao A4");
const QString SecaoVolanteCaixa = QStringLiteral("Impressao Volante Caixa");
const QString SecaoImpressaoJogo = QStringLiteral("Impressao Jogo");
const QString SecaoDocumentacao = QStringLiteral("Documantacao");
const QString SecaoEstatisticas = QStringLiteral("Estatisticas");

// C is deduced const from Grava and non-const from Le. Adding a line here adds the key to both
// reading and writing, in this order.
template <class C, class F> void CamposGeral(C& c, const F& f) {
    f(QStringLiteral("Valor Aposta"), c.ValorAposta);
    f(QStringLiteral("Quantidade Minima de Apostas"), c.QuantidadeMinimaApostas);
    f(QStringLiteral("Path Inicial"), c.PathInicial);
    f(QStringLiteral("Arquivo de Resultados"), c.ArquivoResultados);
    f(QStringLiteral("Arquivo de Concursos"), c.ArquivoConcursos);
    f.soLeitura(QStringLiteral("Arquivo de Acompanhamento"), c.ArquivoAcompanhamento);
}

template <class C, class F> void CamposMatricial(C& c, const F& f) {
    f(QStringLiteral("Cabecalho - Negrito"), c.CabNegrito);
    f(QStringLiteral("Cabecalho - Passada Dupla"), c.CabPassadaDupla);
    f(QStringLiteral("Linha Identificadora - Negrito"), c.LINegrito);
    f(QStringLiteral("Linha Identificadora - Passada Dupla"), c.LIPassadaDupla);
    f(QStringLiteral("Marcas - Negrito"), c.MarcasNegrito);
    f(QStringLiteral("Marcas - Passada Dupla"), c.MarcasPassadaDupla);
    f(QStringLiteral("Imprimir Resumo"), c.ImprimirResumo);
    f(QStringLiteral("Inicio"), c.Inicio);
    f(QStringLiteral("Fim"), c.Fim);
    f(QStringLiteral("Porta"), c.Porta);
    f(QStringLiteral("Impressora Matricial"), c.ImpressoraMatricial);
    f(QStringLiteral("Colunas"), c.Colunas);
}

template <class C, class F> void CamposA4(C& c, const F& f) {
    f(QStringLiteral("Inicio"), c.Inicio);
    f(QStringLiteral("Fim"), c.Fim);
    f(QStringLiteral("Marcadores de Corte"), c.MarcadoresCorte);
    f(QStringLiteral("Cor da Marca"), c.CorDaMarca);
}

template <class C, class F> void CamposVolanteCaixa(C& c, const F& f) {
    f(QStringLiteral("Inicio"), c.Inicio);
    f(QStringLiteral("Fim"), c.Fim);
    f(QStringLiteral("Margem Superior"), c.MargemSuperior);
    f(QStringLiteral("Margem Esquerda"), c.MargemEsquerda);
    f(QStringLiteral("Cabecalho"), c.Cabecalho);
    f(QStringLiteral("Cor da Marca"), c.CorDaMarca);
}

template <class C, class F> void CamposPosicoesCaixa(C& c, const F& f) {
    for (int i = 0; i < ConfigPosicoesCaixa::Linhas; ++i)
        f(QStringLiteral("Posicao Vertical %1").arg(i + 1), c.Vertical[i]);
    f(QStringLiteral("Posicao Horizontal 1"), c.Horizontal1);
    f(QStringLiteral("Posicao Horizontal X"), c.HorizontalX);
    f(QStringLiteral("Posicao Horizontal 2"), c.Horizontal2);
    f(QStringLiteral("Posicao Horizontal Duplo"), c.HorizontalDuplo);
    f(QStringLiteral("Posicao Horizontal Triplo"), c.HorizontalTriplo);
}

template <class C, class F> void CamposImpressaoJogo(C& c, const F& f) {
    f(QStringLiteral("Rodape"), c.Rodape);
    f(QStringLiteral("Mostrar Apostas"), c.MostrarApostas);
    f(QStringLiteral("Valor Real"), c.ValorReal);
    f(QStringLiteral("Comissao"), c.Comissao);
    f(QStringLiteral("Valor Comissao"), c.ValorComissao);
    f(QStringLiteral("Margem Esquerda"), c.MargemEsquerda);
    f(QStringLiteral("Margem Superior"), c.MargemSuperior);
    f(QStringLiteral("Copias"), c.Copias);
}

template <class C, class F> void CamposDocumentacao(C& c, const F& f) {
    f(QStringLiteral("Fundo"), c.Fundo);
    f(QStringLiteral("FundoTabela"), c.FundoTabela);
    f(QStringLiteral("Titulo"), c.Titulo);
    f(QStringLiteral("FundoTitulo"), c.FundoTitulo);
    f(QStringLiteral("Informacao"), c.Informacao);
    f(QStringLiteral("FundoInformacao"), c.FundoInformacao);
}

template <class C, class F> void CamposEstatisticas(C& c, const F& f) {
    f(QStringLiteral("UltimosConcursos"), c.UltimosConcursos);
    f(QStringLiteral("QuantidadeUltimosConcursos"), c.QuantidadeUltimosConcursos);
    f(QStringLiteral("TodosConcursos"), c.TodosConcursos);
}

} // namespace

// PathInicial is empty when no QCoreApplication exists yet, since PastaPrograma then returns an
// empty string.
ConfigGeral::ConfigGeral()
    : PathInicial(Configuracoes::PastaPrograma()),
      ArquivoResultados(ServidorAtualizacao + QStringLiteral("/arquivos/resultados.dat")),
      ArquivoConcursos(ServidorAtualizacao + QStringLiteral("/arquivos/concursos.dat")),
      ArquivoAcompanhamento(ServidorAtualizacao + QStringLiteral("/arquivos/concursos.asp")) {}

void ConfigGeral::Le(const ProfileFile& ini) {
    CamposGeral(*this, Leitor{ini, SecaoGeral});
}

void ConfigGeral::Grava(ProfileFile& ini) const {
    CamposGeral(*this, Gravador{ini, SecaoGeral});
}

void ConfigMatricial::Le(const ProfileFile& ini) {
    // The correction below runs after reading, so an out-of-range value is also replaced in the
    // file at the next Grava.
    CamposMatricial(*this, Leitor{ini, SecaoMatricial});
    // The form advances by two or four cards; any other column choice would leave it without a layout.
    if (Colunas != 0 && Colunas != 1) Colunas = 1;
}

void ConfigMatricial::Grava(ProfileFile& ini) const {
    CamposMatricial(*this, Gravador{ini, SecaoMatricial});
}

void ConfigA4::Le(const ProfileFile& ini) {
    CamposA4(*this, Leitor{ini, SecaoA4});
}

void ConfigA4::Grava(ProfileFile& ini) const {
    CamposA4(*this, Gravador{ini, SecaoA4});
}

void ConfigVolanteCaixa::Le(const ProfileFile& ini) {
    CamposVolanteCaixa(*this, Leitor{ini, SecaoVolanteCaixa});
}

void ConfigVolanteCaixa::Grava(ProfileFile& ini) const {
    CamposVolanteCaixa(*this, Gravador{ini, SecaoVolanteCaixa});
}

// Shares the section of ConfigVolanteCaixa; the two key lists use different names, so neither
// overwrites the other's keys.
void ConfigPosicoesCaixa::Le(const ProfileFile& ini) {
    CamposPosicoesCaixa(*this, Leitor{ini, SecaoVolanteCaixa});
}

void ConfigPosicoesCaixa::Grava(ProfileFile& ini) const {
    CamposPosicoesCaixa(*this, Gravador{ini, SecaoVolanteCaixa});
}

void ConfigImpressaoJogo::Le(const ProfileFile& ini) {
    CamposImpressaoJogo(*this, Leitor{ini, SecaoImpressaoJogo});
}

void ConfigImpressaoJogo::Grava(ProfileFile& ini) const {
    CamposImpressaoJogo(*this, Gravador{ini, SecaoImpressaoJogo});
}

void ConfigDocumentacao::Le(const ProfileFile& ini) {
    CamposDocumentacao(*this, Leitor{ini, SecaoDocumentacao});
}

void ConfigDocumentacao::Grava(ProfileFile& ini) const {
    CamposDocumentacao(*this, Gravador{ini, SecaoDocumentacao});
}

void ConfigEstatisticas::Le(const ProfileFile& ini) {
    CamposEstatisticas(*this, Leitor{ini, SecaoEstatisticas});
}

void ConfigEstatisticas::Grava(ProfileFile& ini) const {
    CamposEstatisticas(*this, Gravador{ini, SecaoEstatisticas});
}

QString Configuracoes::CaminhoPara(const QString& executavel) {
    const QFileInfo info(executavel);
    QString nome = info.fileName();
    // The check ignores case, so "APP.EXE" gives "APP.dat", while "tool.bin" keeps its whole name
    // and gives "tool.bin.dat".
    if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) nome.chop(4);
    return info.dir().filePath(nome + QStringLiteral(".dat"));
}

QString Configuracoes::Caminho() {
    // Checked on every call, so DefineCaminho takes effect for all later calls.
    if (!CaminhoDefinido().isEmpty()) return CaminhoDefinido();
    return CaminhoPara(QCoreApplication::applicationFilePath());
}

void Configuracoes::DefineCaminho(const QString& caminho) {
    CaminhoDefinido() = caminho;
}

QString Configuracoes::PastaPrograma() {
    // Without a QCoreApplication instance the application path is not available, so an empty
    // string is returned instead.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

// Only these four sections are read; the other Config structs are read through their own Le calls.
void Configuracoes::Le(const ProfileFile& ini) {
    Geral.Le(ini);
    Matricial.Le(ini);
    A4.Le(ini);
    VolanteCaixa.Le(ini);
}

void Configuracoes::Le(const QString& caminho) {
    // The ProfileFile is a temporary that lives only for the read.
    Le(ProfileFile(caminho));
}

void Configuracoes::Grava(ProfileFile& ini) const {
    Geral.Grava(ini);
    Matricial.Grava(ini);
    A4.Grava(ini);
    VolanteCaixa.Grava(ini);
}

bool Configuracoes::Grava(const QString& caminho, QString* erro) const {
    // Delegates to Atualiza so the write keeps every section this object does not own; the lambda
    // calls the ProfileFile overload above.
    return Atualiza(
        caminho, [this](ProfileFile& ini) { Grava(ini); }, erro);
}

bool Configuracoes::Atualiza(const QString& caminho, const std::function<void(ProfileFile&)>& escreve,
                             QString* erro) {
    // escreve is never called when loading fails, and the file is saved only after escreve has
    // changed the loaded image.
    ProfileFile ini;
    // An unreadable file is not overwritten: it may hold the keys of other windows.
    if (!ini.load(caminho)) {
        if (erro) *erro = ini.errorDetail();
        return false;
    }
    escreve(ini);
    const bool ok = ini.save();
    // erro receives errorDetail() after every save attempt, successful or not; the return value is
    // what tells success.
    if (erro) *erro = ini.errorDetail();
    return ok;
}

QString Configuracoes::MensagemErroGravacao(const QString& erro) {
    // The detail from Atualiza goes on its own line after the fixed sentence.
    return QStringLiteral(
               "Não foi possível gravar as configurações. Execute o programa como administrador.\n") +
           erro;
}
