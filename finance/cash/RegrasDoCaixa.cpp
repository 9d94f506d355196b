/*
 * Holds the rules a cash entry must meet before it is saved, and the text print of the cash list.
 * The check returns the first failure as a message with the field to go to, or nothing when the
 * entry passes. The print writes fixed columns to a job that its caller opens and closes, summing
 * debits and credits as integers in ten-thousandths.
 */
#include "finance/cash/RegrasDoCaixa.h"

#include "finance/cash/Dinheiro.h"
#include "platform/text/NumberFormat.h"

namespace cv::finance::caixa {

namespace {
QString u8c(const char *s) { return QString::fromUtf8(s); }
} // namespace

// The first failing test wins, so the order decides which message the user sees. The date and
// system tests come first and name no field, since typing in one would not help.
std::optional<FalhaDoCaixa> verificaLancamento(const LancamentoDoCaixa &l, const QDate &hoje)
{
    // An invalid date passes this test; today itself is allowed.
    if (l.data.isValid() && l.data > hoje)
        return FalhaDoCaixa{u8c("Não é possível efetuar lançamentos futuro no Caixa"), std::nullopt};
    if (l.sistema.trimmed() == QLatin1String("SIM"))
        return FalhaDoCaixa{u8c("Este Lançamento não pode ser alterado...\rLançamento efetuado pelo sistema."), std::nullopt, true};
    if (l.contaBancaria.trimmed().isEmpty())
        return FalhaDoCaixa{u8c("Informe a Conta Caixa ou Bancária"), FocoDoCaixa::ContaBancaria};
    if (l.tipoDeConta.trimmed().isEmpty())
        return FalhaDoCaixa{QStringLiteral("Informe o tipo de Conta"), FocoDoCaixa::Tipo};
    // A document number is not demanded when automatic numbering is marked "SIM".
    if (l.autoNumeracaoDoc.trimmed() != QLatin1String("SIM") && l.documento.isEmpty())
        return FalhaDoCaixa{u8c("Informe o Número da Nota Fiscal/Documento"), FocoDoCaixa::Documento};
    if (l.conta.trimmed().isEmpty())
        return FalhaDoCaixa{QStringLiteral("Informe um Plano de Contas"), FocoDoCaixa::PlanoDeContas};
    if (l.centroDeCusto.trimmed().isEmpty())
        return FalhaDoCaixa{QStringLiteral("Informe um Centro de Custo"), FocoDoCaixa::CentroDeCusto};
    // The credito flag picks which side must be positive. Writing it as not greater than zero also
    // rejects a value that is not a number.
    if (l.credito && !(l.valorCredito > 0))
        return FalhaDoCaixa{u8c("Informe um valor válido para o campo (Crédito)!"), FocoDoCaixa::Valor};
    if (!l.credito && !(l.valorDebito > 0))
        return FalhaDoCaixa{u8c("Informe um valor válido para o campo (Débito)!"), FocoDoCaixa::Valor};
    // Reached with the chosen side positive, so it catches a negative other side: credit 10 with
    // debit -10 sums to 0 and is refused.
    if (!(l.valorCredito + l.valorDebito > 0))
        return FalhaDoCaixa{QStringLiteral("Informe o Valor a ser Lançado"), FocoDoCaixa::Valor};
    if (l.historico.trimmed().isEmpty())
        return FalhaDoCaixa{u8c("Informe o Histórico deste Lançamento."), FocoDoCaixa::Historico};
    return std::nullopt;
}

// The 132 matches the ruler drawn by imprimeCaixa, whose rightmost figures end in that same
// column.
print::TextSettings configuracaoDoCaixa()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132, u8c(TituloDoCaixa));
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Ruled;
    return s;
}

// Prints the carried balance first, then the rows in the order given, then the totals, which leave
// the carried balance out. Without rows the totals come straight after that balance, as zeros.
void imprimeCaixa(print::TextJob &job, const CabecalhoDoCaixa &c, const SaldoAnteriorDoCaixa &anterior, const QList<LinhaDoCaixa> &linhas)
{
    const QString regua(132, u'-');
    const auto dia = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    // With column 110, 1234.56 takes columns 103 to 109; with 133 the last figure falls on 132,
    // the end of the ruler.
    const auto valor = [&](int linha, int coluna, double v) {
        // right-aligned at the column: the last figure stands just before it
        job.printRight(linha, coluna, text::formatFloat(u"#####0.00", v), print::RightEdge::EndsBefore);
    };
    int pagina = 0;
    const auto cabecalho = [&] {
        ++pagina;
        job.print(1, 1, c.razaoSocial);
        job.print(1, 99, QStringLiteral("PAGINA................: "));
        job.print(1, 130, QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0')));
        job.print(2, 1, c.endereco);
        job.print(3, 1, c.cidade);
        job.print(3, 99, QStringLiteral("EMISSAO EM............: ") + dia(c.emissao));
        job.print(4, 1, regua);
        job.print(5, 10, u8c("LANÇAMENTO NO CAIXA - PERÍODO DE ") + dia(c.inicio) + QStringLiteral(" ATE ") + dia(c.fim));
        job.print(6, 1, regua);
        job.print(7, 1,
                  u8c("TIPO CONTA           DOCUMENTO            DATA LANCT     LANCAMENTO                                   DÉBITOS   "
                      "CRÉDITOS       SALDO"));
        job.print(8, 1, regua);
    };
    cabecalho();
    job.print(9, 58, anterior.historico.left(40));
    valor(9, 133, anterior.saldo);
    int linha = 10;
    qint64 debitos = 0, creditos = 0;
    for (const LinhaDoCaixa &l : linhas) {
        if (linha > 63) {
            job.newPage();
            cabecalho();
            linha = 9;
        }
        job.print(linha, 1, l.tipoDeConta);
        job.print(linha, 22, l.documento);
        job.print(linha, 43, dia(l.data));
        job.print(linha, 58, l.historico.left(40));
        // An amount that is not above zero leaves its column blank and stays out of the total, so
        // the totals match the figures printed.
        if (l.debito > 0) {
            valor(linha, 110, l.debito);
            debitos += emDezMilesimos(l.debito);
        }
        if (l.credito > 0) {
            valor(linha, 121, l.credito);
            creditos += emDezMilesimos(l.credito);
        }
        // The daily balance is optional, and a row without one keeps that column empty.
        if (l.saldoDiario)
            valor(linha, 133, *l.saldoDiario);
        ++linha;
    }
    job.print(linha, 1, regua);
    job.print(linha + 1, 58, QStringLiteral("TOTAL"));
    valor(linha + 1, 110, deDezMilesimos(debitos));
    valor(linha + 1, 121, deDezMilesimos(creditos));
}

} // namespace cv::finance::caixa
