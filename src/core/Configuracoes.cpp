#include "Configuracoes.h"

#include "ProfileFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString ServidorAtualizacao = QStringLiteral("http://www.palpitron.com.br");

QString& CaminhoDefinido() {
    static QString caminho;
    return caminho;
}

// Reads and writes one section with short calls in the order the keys appear in the file.
class Secao {
public:
    Secao(const QString& nome) : m_nome(nome) {}
    void le(const ProfileFile& ini, const char* chave, QString& v) const {
        v = ini.readString(m_nome, QString::fromUtf8(chave), v);
    }
    void le(const ProfileFile& ini, const char* chave, int& v) const {
        v = ini.readInteger(m_nome, QString::fromUtf8(chave), v);
    }
    void le(const ProfileFile& ini, const char* chave, bool& v) const {
        v = ini.readBool(m_nome, QString::fromUtf8(chave), v);
    }
    void grava(ProfileFile& ini, const char* chave, const QString& v) const {
        ini.writeString(m_nome, QString::fromUtf8(chave), v);
    }
    void grava(ProfileFile& ini, const char* chave, int v) const {
        ini.writeInteger(m_nome, QString::fromUtf8(chave), v);
    }
    void grava(ProfileFile& ini, const char* chave, bool v) const {
        ini.writeBool(m_nome, QString::fromUtf8(chave), v);
    }

private:
    QString m_nome;
};

const Secao SecaoGeral(QStringLiteral("Configuracao"));
const Secao SecaoMatricial(QStringLiteral("Impressao Matricial"));
const Secao SecaoA4(QStringLiteral("Impressao A4"));
const Secao SecaoVolanteCaixa(QStringLiteral("Impressao Volante Caixa"));
const Secao SecaoImpressaoJogo(QStringLiteral("Impressao Jogo"));
const Secao SecaoDocumentacao(QStringLiteral("Documantacao"));
const Secao SecaoEstatisticas(QStringLiteral("Estatisticas"));

} // namespace

ConfigGeral::ConfigGeral()
    : PathInicial(Configuracoes::PastaPrograma()),
      ArquivoResultados(ServidorAtualizacao + QStringLiteral("/arquivos/resultados.dat")),
      ArquivoConcursos(ServidorAtualizacao + QStringLiteral("/arquivos/concursos.dat")),
      ArquivoAcompanhamento(ServidorAtualizacao + QStringLiteral("/arquivos/concursos.asp")) {}

void ConfigGeral::Le(const ProfileFile& ini) {
    const Secao& s = SecaoGeral;
    s.le(ini, "Valor Aposta", ValorAposta);
    s.le(ini, "Quantidade Minima de Apostas", QuantidadeMinimaApostas);
    s.le(ini, "Path Inicial", PathInicial);
    s.le(ini, "Arquivo de Resultados", ArquivoResultados);
    s.le(ini, "Arquivo de Concursos", ArquivoConcursos);
    s.le(ini, "Arquivo de Acompanhamento", ArquivoAcompanhamento);
}

void ConfigGeral::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoGeral;
    s.grava(ini, "Valor Aposta", ValorAposta);
    s.grava(ini, "Quantidade Minima de Apostas", QuantidadeMinimaApostas);
    s.grava(ini, "Path Inicial", PathInicial);
    s.grava(ini, "Arquivo de Resultados", ArquivoResultados);
    s.grava(ini, "Arquivo de Concursos", ArquivoConcursos);
}

void ConfigMatricial::Le(const ProfileFile& ini) {
    const Secao& s = SecaoMatricial;
    s.le(ini, "Cabecalho - Negrito", CabNegrito);
    s.le(ini, "Cabecalho - Passada Dupla", CabPassadaDupla);
    s.le(ini, "Linha Identificadora - Negrito", LINegrito);
    s.le(ini, "Linha Identificadora - Passada Dupla", LIPassadaDupla);
    s.le(ini, "Marcas - Negrito", MarcasNegrito);
    s.le(ini, "Marcas - Passada Dupla", MarcasPassadaDupla);
    s.le(ini, "Imprimir Resumo", ImprimirResumo);
    s.le(ini, "Inicio", Inicio);
    s.le(ini, "Fim", Fim);
    s.le(ini, "Porta", Porta);
    s.le(ini, "Impressora Matricial", ImpressoraMatricial);
    s.le(ini, "Colunas", Colunas);
}

void ConfigMatricial::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoMatricial;
    s.grava(ini, "Cabecalho - Negrito", CabNegrito);
    s.grava(ini, "Cabecalho - Passada Dupla", CabPassadaDupla);
    s.grava(ini, "Linha Identificadora - Negrito", LINegrito);
    s.grava(ini, "Linha Identificadora - Passada Dupla", LIPassadaDupla);
    s.grava(ini, "Marcas - Negrito", MarcasNegrito);
    s.grava(ini, "Marcas - Passada Dupla", MarcasPassadaDupla);
    s.grava(ini, "Imprimir Resumo", ImprimirResumo);
    s.grava(ini, "Inicio", Inicio);
    s.grava(ini, "Fim", Fim);
    s.grava(ini, "Porta", Porta);
    s.grava(ini, "Impressora Matricial", ImpressoraMatricial);
    s.grava(ini, "Colunas", Colunas);
}

void ConfigA4::Le(const ProfileFile& ini) {
    const Secao& s = SecaoA4;
    s.le(ini, "Inicio", Inicio);
    s.le(ini, "Fim", Fim);
    s.le(ini, "Marcadores de Corte", MarcadoresCorte);
    s.le(ini, "Cor da Marca", CorDaMarca);
}

void ConfigA4::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoA4;
    s.grava(ini, "Inicio", Inicio);
    s.grava(ini, "Fim", Fim);
    s.grava(ini, "Marcadores de Corte", MarcadoresCorte);
    s.grava(ini, "Cor da Marca", CorDaMarca);
}

void ConfigVolanteCaixa::Le(const ProfileFile& ini) {
    const Secao& s = SecaoVolanteCaixa;
    s.le(ini, "Inicio", Inicio);
    s.le(ini, "Fim", Fim);
    s.le(ini, "Margem Superior", MargemSuperior);
    s.le(ini, "Margem Esquerda", MargemEsquerda);
    s.le(ini, "Cabecalho", Cabecalho);
    s.le(ini, "Cor da Marca", CorDaMarca);
}

void ConfigVolanteCaixa::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoVolanteCaixa;
    s.grava(ini, "Inicio", Inicio);
    s.grava(ini, "Fim", Fim);
    s.grava(ini, "Margem Superior", MargemSuperior);
    s.grava(ini, "Margem Esquerda", MargemEsquerda);
    s.grava(ini, "Cabecalho", Cabecalho);
    s.grava(ini, "Cor da Marca", CorDaMarca);
}

void ConfigPosicoesCaixa::Le(const ProfileFile& ini) {
    const Secao& s = SecaoVolanteCaixa;
    for (int i = 0; i < Linhas; ++i)
        Vertical[i] = ini.readInteger(QStringLiteral("Impressao Volante Caixa"),
                                      QStringLiteral("Posicao Vertical %1").arg(i + 1), Vertical[i]);
    s.le(ini, "Posicao Horizontal 1", Horizontal1);
    s.le(ini, "Posicao Horizontal X", HorizontalX);
    s.le(ini, "Posicao Horizontal 2", Horizontal2);
    s.le(ini, "Posicao Horizontal Duplo", HorizontalDuplo);
    s.le(ini, "Posicao Horizontal Triplo", HorizontalTriplo);
}

void ConfigPosicoesCaixa::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoVolanteCaixa;
    for (int i = 0; i < Linhas; ++i)
        ini.writeInteger(QStringLiteral("Impressao Volante Caixa"),
                         QStringLiteral("Posicao Vertical %1").arg(i + 1), Vertical[i]);
    s.grava(ini, "Posicao Horizontal 1", Horizontal1);
    s.grava(ini, "Posicao Horizontal X", HorizontalX);
    s.grava(ini, "Posicao Horizontal 2", Horizontal2);
    s.grava(ini, "Posicao Horizontal Duplo", HorizontalDuplo);
    s.grava(ini, "Posicao Horizontal Triplo", HorizontalTriplo);
}

void ConfigImpressaoJogo::Le(const ProfileFile& ini) {
    const Secao& s = SecaoImpressaoJogo;
    s.le(ini, "Rodape", Rodape);
    s.le(ini, "Mostrar Apostas", MostrarApostas);
    s.le(ini, "Valor Real", ValorReal);
    s.le(ini, "Comissao", Comissao);
    s.le(ini, "Valor Comissao", ValorComissao);
    s.le(ini, "Margem Esquerda", MargemEsquerda);
    s.le(ini, "Margem Superior", MargemSuperior);
    s.le(ini, "Copias", Copias);
}

void ConfigImpressaoJogo::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoImpressaoJogo;
    s.grava(ini, "Rodape", Rodape);
    s.grava(ini, "Mostrar Apostas", MostrarApostas);
    s.grava(ini, "Valor Real", ValorReal);
    s.grava(ini, "Comissao", Comissao);
    s.grava(ini, "Valor Comissao", ValorComissao);
    s.grava(ini, "Margem Esquerda", MargemEsquerda);
    s.grava(ini, "Margem Superior", MargemSuperior);
    s.grava(ini, "Copias", Copias);
}

void ConfigDocumentacao::Le(const ProfileFile& ini) {
    const Secao& s = SecaoDocumentacao;
    s.le(ini, "Fundo", Fundo);
    s.le(ini, "FundoTabela", FundoTabela);
    s.le(ini, "Titulo", Titulo);
    s.le(ini, "FundoTitulo", FundoTitulo);
    s.le(ini, "Informacao", Informacao);
    s.le(ini, "FundoInformacao", FundoInformacao);
}

void ConfigDocumentacao::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoDocumentacao;
    s.grava(ini, "Fundo", Fundo);
    s.grava(ini, "FundoTabela", FundoTabela);
    s.grava(ini, "Titulo", Titulo);
    s.grava(ini, "FundoTitulo", FundoTitulo);
    s.grava(ini, "Informacao", Informacao);
    s.grava(ini, "FundoInformacao", FundoInformacao);
}

void ConfigEstatisticas::Le(const ProfileFile& ini) {
    const Secao& s = SecaoEstatisticas;
    s.le(ini, "UltimosConcursos", UltimosConcursos);
    s.le(ini, "QuantidadeUltimosConcursos", QuantidadeUltimosConcursos);
    s.le(ini, "TodosConcursos", TodosConcursos);
}

void ConfigEstatisticas::Grava(ProfileFile& ini) const {
    const Secao& s = SecaoEstatisticas;
    s.grava(ini, "UltimosConcursos", UltimosConcursos);
    s.grava(ini, "QuantidadeUltimosConcursos", QuantidadeUltimosConcursos);
    s.grava(ini, "TodosConcursos", TodosConcursos);
}

QString Configuracoes::CaminhoPara(const QString& executavel) {
    const QFileInfo info(executavel);
    QString nome = info.fileName();
    if (nome.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) nome.chop(4);
    return info.dir().filePath(nome + QStringLiteral(".dat"));
}

QString Configuracoes::Caminho() {
    if (!CaminhoDefinido().isEmpty()) return CaminhoDefinido();
    return CaminhoPara(QCoreApplication::applicationFilePath());
}

void Configuracoes::DefineCaminho(const QString& caminho) {
    CaminhoDefinido() = caminho;
}

QString Configuracoes::PastaPrograma() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

void Configuracoes::Le(const ProfileFile& ini) {
    Geral.Le(ini);
    Matricial.Le(ini);
    A4.Le(ini);
    VolanteCaixa.Le(ini);
}

void Configuracoes::Le(const QString& caminho) {
    Le(ProfileFile(caminho));
}

void Configuracoes::Grava(ProfileFile& ini) const {
    Geral.Grava(ini);
    Matricial.Grava(ini);
    A4.Grava(ini);
    VolanteCaixa.Grava(ini);
}

bool Configuracoes::Grava(const QString& caminho, QString* erro) const {
    ProfileFile ini;
    // An unreadable file is not overwritten: it may hold the positions of other windows.
    if (!ini.load(caminho)) {
        if (erro) *erro = ini.errorString();
        return false;
    }
    Grava(ini);
    const bool ok = ini.save();
    if (erro) *erro = ini.errorString();
    return ok;
}
