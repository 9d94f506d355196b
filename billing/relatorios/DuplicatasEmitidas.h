#pragma once
// The issued duplicatas report: the simple selection (one row per duplicata, by company) and the
// grouped one (one row per duplicata and linked bill, by company, bearer, client or seller and
// invoice), laid out on the band engine, A4 landscape; the grouped layouts in three models.

#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace cv::billing::relatorios {

enum class QuebraDasEmitidas { SimplesFatura, SimplesSacado, SimplesVencimento, SimplesEmissao, SimplesCidade, Portador, Sacado, Vendedor };
enum class ModeloDasEmitidas { Sintetico, Analitico, SuperAnalitico };
enum class SituacaoDasEmitidas { Abertas, Liquidadas, AbertasELiquidadas, Impagaveis };
enum class PeriodoDasEmitidas { Emissao, Vencimento, Liquidacao };

inline bool agrupada(QuebraDasEmitidas q) { return q >= QuebraDasEmitidas::Portador; }

struct CriteriosDasDuplicatasEmitidas {
    QString empresa, portador, serie, uf;   // empty: all
    PeriodoDasEmitidas periodo = PeriodoDasEmitidas::Emissao;
    QDate inicio, fim;
    bool todosOsClientes = true, baseDoCnpj = false;
    QString cnpj;   // the chosen client's
    SituacaoDasEmitidas situacao = SituacaoDasEmitidas::AbertasELiquidadas;
    QuebraDasEmitidas quebra = QuebraDasEmitidas::SimplesFatura;
};

// The selection of the chosen layout, every value a parameter, the end date its whole day.
Selecao selecaoDasDuplicatasEmitidas(const CriteriosDasDuplicatasEmitidas &c);
// A footer's two sums in the synthetic model, for the group of `chave` in company `empresa`.
Selecao somaDasDuplicatasEmitidas(const CriteriosDasDuplicatasEmitidas &c, const QString &empresa, const QString &chave);

struct CabecalhoDasEmitidas {
    QString razaoSocial, endereco, cidade, site;   // of the installation
    QDateTime impresso;                            // the workstation's clock
    QDate inicio, fim;
    QString primeiroTitulo, segundoTitulo;
};
// "Empresa <item> - Portador <item>" and "Série <item> - Quebra <item> - Filtro <item>", each item cut
// to 30; the simple layouts add " - Duplicatas <item>".
QString primeiroTituloDasEmitidas(const QString &empresa, const QString &portador);
QString segundoTituloDasEmitidas(const QString &serie, const QString &quebra, const QString &filtro, const QString &duplicatas);

// The layout forms: each lays its report over the rows it is given.
class LayoutDasEmitidas {
public:
    virtual ~LayoutDasEmitidas();
    print::Report QuickRep;
    // "Sintetico", "Analitico", or empty for every line; set before the report runs.
    QString modelo;
    const print::PageDocument &prepara();

protected:
    LayoutDasEmitidas(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c);
    void titulo(const QString &texto, double x);
    data::DataPacket m_dados;
    std::unique_ptr<print::PacketRowSource> m_linhas;
};

class TForm_DuplicatasSimples : public LayoutDasEmitidas {
public:
    TForm_DuplicatasSimples(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c);

private:
    struct Somas { double fatura = 0, desconto = 0, acrescimo = 0, saldo = 0, recebido = 0; };
    Somas m_empresa, m_geral;
    QString m_razao;
};

// The three grouped layouts: `somaDoGrupo` answers the synthetic footer's sums for a group key.
class TForm_DuplicatasAgrupadas : public LayoutDasEmitidas {
public:
    using SomaDoGrupo = std::function<std::pair<double, double>(const QString &empresa, const QString &chave)>;
    struct Coluna { const char *campo; double x; double largura = 0; };
    struct Desenho {
        const char *chave;
        QList<Coluna> cabecalho, fatura, conhecimento;
        QList<std::pair<const char *, double>> titulos;
        const char *rodape;
        const char *campoDoRodape;
        double xDoCampoDoRodape;
    };

protected:
    TForm_DuplicatasAgrupadas(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, const Desenho &d, SomaDoGrupo soma);

private:
    struct Somas { double fatura = 0, saldo = 0; };
    Somas m_meio, m_empresa, m_geral;
    QString m_chave, m_empresaDoGrupo, m_rodape, m_razaoEmpresa;
    SomaDoGrupo m_soma;
};

class TForm_DuplicatasPortador : public TForm_DuplicatasAgrupadas {
public:
    TForm_DuplicatasPortador(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, SomaDoGrupo soma);
};
class TForm_DuplicatasSacado : public TForm_DuplicatasAgrupadas {
public:
    TForm_DuplicatasSacado(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, SomaDoGrupo soma);
};
class TForm_DuplicatasVendedor : public TForm_DuplicatasAgrupadas {
public:
    TForm_DuplicatasVendedor(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, SomaDoGrupo soma);
};

// The layout of the chosen item with its model set.
std::unique_ptr<LayoutDasEmitidas> layoutDasEmitidas(const CriteriosDasDuplicatasEmitidas &c, ModeloDasEmitidas modelo, const data::DataPacket &linhas,
                                                     const CabecalhoDasEmitidas &cab, TForm_DuplicatasAgrupadas::SomaDoGrupo soma);

} // namespace cv::billing::relatorios
