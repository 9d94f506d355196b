#pragma once
// What the autonomous carriers paid by freight contracts had withheld: the INSS report (a
// period's trips by vehicle owner with the freight, the INSS base and the three contributions, on
// the dot-matrix text job) and the IRRF report (the tax withheld per carrier with its running
// balance, on the band engine). Both only read.
#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::tax::carreteiros {

inline constexpr auto TelaInss = "Form_Relatorio_Carreteiro_Inss";
inline constexpr auto TelaIrrf = "Form_RelCarreteiroIrrf";

inline constexpr auto FiliaisDosCarreteiros = "Select Filial, Sigla From Filial order by Filial";
inline constexpr auto ProprietarioDoCarreteiro = "Select CnpjCpf, Nome from MOTORISTAPROPRIETARIO where CnpjCpf=:CnpjCpf";

// The trips of a period (Inicio, Fim) with their contracts' freight, bonus and INSS, by owner
// name, emission and trip so that one owner's trips stay together; with `umaFilial` only the
// branch Filial, with `umProprietario` only the owner Proprietario.
QString viagensDoInss(bool umaFilial, bool umProprietario);

struct ViagemDoInss {
    QString filial, tipo, situacao, numeroDaViagem, proprietario;
    QDate emissao;
    QString nome, tipoDeEndereco, endereco, numero, cidade, uf, telefone, inss;
    QDate nascimento;
    double frete = 0, premio = 0, inssValor = 0;
    bool cancelada() const { return situacao.trimmed() == QLatin1String("CANCELADO"); }
};

struct CabecalhoDoInss {
    QDate hoje, inicio, fim;   // the workstation's date on every page
};

// The base and the employer's and third parties' shares of a freight amount.
struct ContribuicoesDoInss {
    double base = 0, empresa = 0, terceiros = 0;
};
ContribuicoesDoInss contribuicoesDoInss(double frete);

// 10 cpi, six lines per inch, 66 lines of 100 columns, accents transliterated, through the preview.
print::TextSettings configuracaoDoInss();
// The pages on `job` (open). A block (a subtotal, an owner's heading, a row) that would pass
// line 66 opens the next page first; `passo` follows each row.
void imprimeRelatorioDoInss(print::TextJob &job, const CabecalhoDoInss &h, bool analitico, const QList<ViagemDoInss> &viagens,
                            const std::function<void()> &passo = {});

// The IRRF entries (CodigoDoLancamento, "004") of the contracts of a period (DataInicial,
// DataFinal) whose driver or owner is the carrier, one row per entry, by carrier name and
// emission; with `umCarreteiro` only the carrier CnpjCpf.
QString lancamentosDoIrrf(bool umCarreteiro);
// Each carrier's IRRF of the same year before the period (InicioDoAno, DataInicial, Codigo[,
// CnpjCpf]), for the previous balance.
QString irrfAnterior(bool umCarreteiro);

struct LancamentoDoIrrf {
    QString cnpjCpf, nome, tipoDeEndereco, endereco, numero, bairro, cidade, uf, descricao;
    QDateTime emissao;
    double debito = 0;
};
struct CabecalhoDoIrrf {
    QDate inicio, fim;
    QDateTime impressoEm;
    bool umPorPagina = false;
};
// Letter portrait: a group per carrier with the previous balance, its entries with the running
// balance, the period's total and closing balance; the summary adds every carrier's.
print::PageDocument layoutDoIrrf(const CabecalhoDoIrrf &h, const QList<LancamentoDoIrrf> &linhas, const QHash<QString, double> &anteriores);

}  // namespace cv::tax::carreteiros
