#pragma once
// The reduced-ICMS report of the one installation that declares a share of its freight: the
// authorised CT-e whose share was reduced (Percentual not 100, CTEAlterado "SIM"), each with the
// ICMS the reduction left unpaid and the part of it still due, on a 133-column text job.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::tax::icms {

inline constexpr auto TelaIcmsReduzido = "Form_ICMSReduzidoKDW";
// Serves the branch list (FiliaisDoDae) and the two statements below, nothing else.
inline constexpr auto ProviderIcmsReduzido = "DataSetProvider_IcmsReduzido";

// The branch's regime flag (Filial).
inline constexpr auto RegimeDaFilial = "Select OptanteSimplesNacional from Filial where Filial=:Filial";
// The reduced bills of a branch's period (FilialLancamento, Inicio, Fim, CTEAlterado,
// CodigoDoErroCte, Percentual), with their payer's name.
inline constexpr auto ConhecimentosReduzidos =
    "Select CTe.FilialLancamento, CTe.Controle, CTe.Conhecimento, CTe.DataDeEmissao, CTe.CnpjResponsavelPeloFrete, CTe.FreteTotal,"
    " CTe.FreteIcms, CTe.FreteAliquotaIcms, CTe.Percentual, CTe.CTEAlterado, CTe.CodigoDoErroCte, CTe.FretePeso, CTe.FreteValor,"
    " CTe.FretePercentual, CTe.FretePesoExcedente, CTe.FreteCat, CTe.FreteDespacho, CTe.FretePorNotaFiscal, CTe.FreteTaxas,"
    " CTe.FreteGris, CTe.FretePedagio, CTe.FreteSeguro, CTe.FreteColeta, CTe.FreteEntrega, CTe.FreteOutros, CTe.FreteAdeme,"
    " C.RazaoSocial from Conhecimento CTe left join Cliente C on (CTe.CnpjResponsavelPeloFrete=C.Cnpj)"
    " where CTe.FilialLancamento=:FilialLancamento and CTe.DataDeEmissao between :Inicio and :Fim and CTe.CTEAlterado=:CTEAlterado"
    " and CTe.CodigoDoErroCte=:CodigoDoErroCte and CTe.Percentual<>:Percentual  Order by CTe.Conhecimento ";
// The fifteen freight components whose sum is the declared freight's base.
inline constexpr const char *ComponentesDoFrete[] = {"FretePeso", "FreteValor", "FretePercentual", "FretePesoExcedente", "FreteCat",
                                                     "FreteDespacho", "FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FretePedagio",
                                                     "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteOutros", "FreteAdeme"};

struct ConhecimentoReduzido {
    QString conhecimento, pagador;
    QDate emissao;
    double frete = 0, icms = 0, aliquota = 0;
    double percentual = 0;     // the bill's declared share, 0 to 100
    double componentes = 0;    // the sum of the fifteen components
};

// What the branch's regime and the screen's two percentages make of the bills.
struct RegraDoReduzido {
    bool simplesNacional = false;
    double aliquotaSimples = 10;   // the rate in place of the bill's under Simples Nacional
    double devido = 20;            // the share of the unpaid ICMS that is due
};

// One printed row: every amount rounded to cents as it prints, the totals add these.
struct LinhaDoReduzido {
    double freteReal = 0, icmsReal = 0, aliquota = 0, freteFiscal = 0, icmsFiscal = 0, naoRecolhido = 0, saldo = 0;
    QString reducao;   // "%Red": the share as text
};
LinhaDoReduzido linhaDoReduzido(const ConhecimentoReduzido &c, const RegraDoReduzido &r);

struct CabecalhoDoReduzido {
    QString razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, cnpj, inscricao;   // as the session holds them
    QString filial;   // the branch entry
    QDate inicio, fim;
};

// 17 cpi on the graphic printer, 66 lines of 133 columns, through the preview.
print::TextSettings configuracaoDoReduzido();
// The pages on `job` (open): 57 rows a page from line 10, the dashes and totals under the last
// row, on a new page under its header when they would fall past line 66. `dataHora` is asked
// once per page.
void imprimeIcmsReduzido(print::TextJob &job, const CabecalhoDoReduzido &h, const RegraDoReduzido &r,
                         const QList<ConhecimentoReduzido> &linhas, const std::function<QString()> &dataHora);

}  // namespace cv::tax::icms
