// "0001": the invoice on continuous paper with its own labels, the bills three to a line.
#include "billing/layouts/ComumDosLayouts.h"

namespace cv::billing::layouts {

using namespace lay;
using shell::TConfig;

namespace {

// Lines 20 to 28 of a page, three bills each; a list that passes line 28 goes on from line 1
// of a new page, without the heading.
void conhecimentos0001(LayoutContext &c)
{
    const QString lista = QStringLiteral("Controle");
    const Text item = col(QStringLiteral("FilialLancamento")) + lit(QStringLiteral(" ")) + col(QStringLiteral("Conhecimento"));
    const Text valor = masked(QLatin1String(M), freteDoConhecimento());
    const int total = c.source.rowCount(lista);
    int linha = 20, coluna = 1, naLinha = 0;
    for (int i = 0; i < total;) {
        for (; i < total && linha <= 28; ++i) {
            c.job.print(linha, coluna, textoDaLinha(c, lista, i, item));
            c.job.print(linha, coluna + 13, textoDaLinha(c, lista, i, valor));
            if (++naLinha < 3) {
                coluna += 34;
            } else {
                naLinha = 0;
                ++linha;
                coluna = 1;
            }
        }
        if (i < total) {
            c.job.newPage();
            linha = 1;
        }
    }
}

} // namespace

const TextLayout &layout0001()
{
    static const TextLayout l{
        {.lines = 33, .columns = 93, .pitch = Pitch::S12cpp, .title = lit(QStringLiteral("FATURA NR: ")) + fld(QStringLiteral("Fatura"))},
        {
            cell(1, 1, first(74, lit(QStringLiteral("EMPRESA     : ")) + sessao(&TConfig::RazaoSocial))),
            cell(1, 76, lit(QStringLiteral("FATURA: ")) + fld(QStringLiteral("Fatura"))),
            cell(2, 1, lit(QStringLiteral("ENDERECO    : "))
                           + join(QStringLiteral(" "), {trim(sessao(&TConfig::TipoDeEndereco)), trim(sessao(&TConfig::Endereco)),
                                                       trim(sessao(&TConfig::Numero))})),
            cell(3, 1, lit(QStringLiteral("CIDADE      : ")) + trim(sessao(&TConfig::Cidade)) + lit(QStringLiteral("   UF: "))
                           + sessao(&TConfig::Uf) + lit(QStringLiteral("    CEP: ")) + sessao(&TConfig::Cep)),
            cell(4, 1, first(34, lit(QStringLiteral("CNPJ        : ")) + sessao(&TConfig::CnpjEmpresa))),
            cell(5, 1, lit(hifens(91))),
            cell(6, 1, lit(QStringLiteral("EMPRESA     : ")) + fld(QStringLiteral("RazaoSocial"))),
            cell(7, 1, lit(QStringLiteral("ENDERECO    : ")) + linhaDeEndereco(QStringLiteral("Cob"))),
            cell(8, 1, lit(QStringLiteral("CIDADE      : ")) + trim(fld(QStringLiteral("CobCidade"))) + lit(QStringLiteral("   UF: "))
                           + fld(QStringLiteral("CobUf")) + lit(QStringLiteral("    CEP: ")) + fld(QStringLiteral("CobCep"))),
            cell(9, 1, lit(QStringLiteral("CNPJ        : ")) + fld(QStringLiteral("Cnpj"))),
            cell(12, 1, lit(hifens(91))),
            cell(13, 1, lit(QStringLiteral("DT EMISSAO  FATURA  SERIE    VENCIMENTO    VALOR DA FATURA      DESCONTO      VALOR A PAGAR"))),
            cell(15, 1, fld(QStringLiteral("Emissao"))),
            cell(15, 13, fld(QStringLiteral("Fatura")) + lit(QStringLiteral("  ")) + fld(QStringLiteral("SerieDaFatura"))),
            cell(15, 30, fld(QStringLiteral("Duplicata.Vencimento"))),
            cell(15, 49, masked(QLatin1String(M), num(QStringLiteral("ValorDaFatura")))),
            cell(15, 63, masked(QLatin1String(M), deducoes())),
            cell(15, 82, masked(QLatin1String(M), valorAPagar())),
            cell(17, 1, mid(1, 91, extenso())),
            cell(18, 1, mid(92, 182, extenso())),
            cell(19, 1, lit(hifens(91))),
            custom(QStringLiteral("conhecimentos"), conhecimentos0001),
            cell(30, 1, lit(QStringLiteral("RECONHECEMOS A EXATIDAO DESTA DUPLICATA DE PRESTACAO DE SERVICOS NA IMPORTANCIA ACIMA, QUE"))),
            cell(31, 1, lit(QStringLiteral("PAGAREMOS A ")) + first(29, sessao(&TConfig::RazaoSocial))
                            + lit(QStringLiteral(" A SUA ORDEM NA PRACA E VENCIMENTO ACIMA INDICADO"))),
        }};
    return l;
}

} // namespace cv::billing::layouts
