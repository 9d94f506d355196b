/*
 * Prints or previews one seller's commission receipt on a 132-column text page.
 * ImprimeReciboVendedor makes the form open the receipt and its invoices by branch and number, has
 * recibo() copy them with the company's data into a plain structure, and passes that to
 * desenhaRecibo, which reads no dataset. The form is kept in g_holder and used again by later
 * calls, so abre rebinds and reopens its datasets each time. The outcome of the print job becomes
 * the returned result.
 */
#include "sales/commissions/ImpressaoVendedor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "sales/commissions/Consultas.h"
#include "sales/commissions/RegrasDeComissao.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Diversos.h"

#include <QPointer>

namespace cv::sales {

namespace {

using print::RightEdge;

// The literals hold accented letters in UTF-8; reading them as Latin-1 would garble words such as
// COMISSÃO.
QString tx(const char *t) { return QString::fromUtf8(t); }
QString valor(double v) { return text::formatFloat(u"#####0.00", v); }
// As long as the configured page width of 132 columns; the two have to change together.
const QString kTraco(132, QLatin1Char('-'));

// A QPointer turns null if the form is destroyed elsewhere, so the next call builds a new one
// instead of using a dangling pointer.
QPointer<TForm_ImpressaoVendedor> g_holder;

// Reads the current row. A closed or empty dataset and an unknown column all give an empty string,
// so a misspelled column name shows up as a blank on paper and not as an error.
QString campo(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}
// Follows the same rule as campo, with null also read as 0, so the page totals can add the result
// directly.
double numero(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f && !f->isNull() ? f->value().toDouble() : 0;
}

void cabecalho(print::TextJob &job, const ReciboDeVendedorImpresso &r)
{
    using namespace print;
    job.print(1, 1, r.razaoSocial.trimmed(), Bold);
    job.print(1, 99, tx("PAGINA................: "), Bold);
    job.print(1, 130, text::formatFloat(u"000", job.currentPage()), Bold);
    job.print(2, 1, QStringList{r.tipoDeEndereco.trimmed(), r.endereco.trimmed(), r.numero.trimmed()}.join(QLatin1Char(' ')));
    job.print(2, 99, tx("RECIBO No.............: "));
    // The label starts at column 99 and is 24 characters long, so the number follows at 123; it is
    // a separate call so that it alone is bold.
    job.print(2, 123, r.numeroDoRecibo.trimmed(), Bold);
    job.print(3, 1, r.cidade.trimmed() + QLatin1Char(' ') + r.uf.trimmed());
    job.print(3, 99, tx("EMISSAO...............: ") + text::dateToStr(r.dataDeEmissao.date()));
    job.print(4, 1, kTraco);
    job.print(5, 31, tx("RCV - RECIBO DE COMISSÃO DE VENDEDOR"), Bold | Expanded);
    job.print(6, 1, tx("CNPJ/CPF....: ") + r.cnpjCpf.trimmed(), Bold);
    job.print(7, 1, tx("VENDEDOR....: ") + r.nomeDoVendedor.trimmed(), Bold);
    job.print(9, 1,
              tx("REGRAS PAGTO: DEDUZIR DESCONTO EM FATURA -> ") + r.deduzDesconto.trimmed() + tx(" - DEDUZIR ICMS -> ") + r.deduzIcms.trimmed(),
              Bold);
    job.print(10, 1, kTraco);
    job.print(11, 1,
              tx("EMPRESA FATURA     SERIE RAZAO SOCIAL SACADO       VLR ORIGINAL     DESCONTO     ICMS    VLR RECEBIDO  BAS.CALCULO       %  "
                "COMISSÃO"),
              Bold);
    job.print(12, 1, kTraco);
}

} // namespace

// At six lines per inch, 66 lines make an 11-inch page. The visualizar flag only switches the
// preview on; layout and title are the same either way.
print::TextSettings configuracaoDoRecibo(const QString &numeroDoRecibo, bool visualizar)
{
    print::TextSettings t;
    t.printer = print::PrinterModel::Grafico;
    t.pitch = print::Pitch::S17cpp;
    t.lines = 66;
    t.columns = 132;
    t.lpi = print::LinesPerInch::Seis;
    t.useSpooler = true;
    t.testPort = false;
    t.title = tx("RPA ") + numeroDoRecibo.trimmed();
    t.preview.enabled = visualizar;
    t.preview.caption = tx("Visualização Recibo de Pagamento de Autonomo");
    t.preview.zoom = -1;
    t.preview.look = print::PageLook::Striped;
    t.preview.showRead = false;
    return t;
}

void desenhaRecibo(print::TextJob &job, const ReciboDeVendedorImpresso &r)
{
    using namespace print;
    cabecalho(job, r);
    // The rules come from the receipt itself, so the base is worked out with the deductions stored
    // on it and agrees with the rules line of the heading.
    const RegrasDoVendedor regras{r.deduzIcms, r.deduzDesconto};
    int linha = 13;
    double valores = 0, descontos = 0, icms = 0, recebidos = 0;
    for (const ReciboDeVendedorImpresso::Fatura &f : r.faturas) {
        job.print(linha, 1, f.empresa.trimmed());
        job.print(linha, 9, f.fatura.trimmed());
        job.print(linha, 20, f.serie.trimmed());
        // Cut to 25 characters, the name ends at column 50 and stays clear of the amount that ends
        // before column 64.
        job.print(linha, 26, f.nomeDoCliente.trimmed().left(25));
        job.printRight(linha, 64, valor(f.valor), RightEdge::EndsBefore);
        job.printRight(linha, 77, valor(f.desconto), RightEdge::EndsBefore);
        job.printRight(linha, 86, valor(f.icms), RightEdge::EndsBefore);
        job.printRight(linha, 102, valor(f.recebido), RightEdge::EndsBefore);
        // The base is recomputed here for display, while the commission printed on the same line
        // is the stored one.
        job.printRight(linha, 115, valor(baseDaFatura({f.valor, f.icms, f.desconto}, regras)), RightEdge::EndsBefore);
        job.printRight(linha, 123, text::formatFloat(u"0.00", f.percentual) + QLatin1Char('%'), RightEdge::EndsBefore);
        // The edge is the column after the last digit, so 133 puts that digit on column 132, the
        // last of the page.
        job.printRight(linha, 133, valor(f.comissao), RightEdge::EndsBefore);
        valores += f.valor;
        descontos += f.desconto;
        icms += f.icms;
        recebidos += f.recebido;
        // a full page turns even after the last invoice: the totals then open the next one
        if (++linha == 53) {
            job.newPage();
            cabecalho(job, r);
            linha = 13;
        }
    }
    job.print(linha, 1, kTraco);
    ++linha;
    job.print(linha, 1, tx("TOTAIS"), Bold);
    job.printRight(linha, 64, valor(valores), RightEdge::EndsBefore, Bold);
    job.printRight(linha, 77, valor(descontos), RightEdge::EndsBefore, Bold);
    job.printRight(linha, 86, valor(icms), RightEdge::EndsBefore, Bold);
    job.printRight(linha, 102, valor(recebidos), RightEdge::EndsBefore, Bold);
    // Unlike the other totals, this one is not summed from the lines: it is the receipt's own
    // ValorDaComissao, the amount also used in the declaration and written out in words.
    job.printRight(linha, 133, valor(r.valorDaComissao), RightEdge::EndsBefore, Bold);
    // With both names at their limits the text is 95 characters long and ends at column 119,
    // leaving 13 columns for the amount.
    job.print(54, 25,
              tx("EU, ") + r.nomeDoVendedor.trimmed().left(30) + tx(", RECEBI DA ") + r.razaoSocial.trimmed().left(32) + tx(" A QUANTIA DE R$ "),
              Bold);
    job.printRight(54, 133, valor(r.valorDaComissao), RightEdge::EndsBefore, Bold);
    job.print(55, 1, shell::ValorPorExtenso(r.valorDaComissao).left(132), Bold);
    job.print(56, 1, tx("REFERENTE COMISSÕES DE VENDA DE FRETE CONTIDOS NAS FATURAS IMPRESSAS NESTE RECIBO."), Bold);
    job.print(58, 90, tx("DE ACORDO"), Bold);
    // Dated with the server's day at printing, which may differ from the issue date in the
    // heading.
    job.print(59, 90, r.cidade.trimmed().left(15) + QLatin1Char('/') + r.uf.trimmed() + tx(", ") + text::dateToStr(r.dataDoServidor), Bold);
    // From column 90, 43 characters reach exactly column 132; the name below is cut to the same
    // length.
    job.print(62, 90, QString(43, QLatin1Char('_')), Bold);
    job.print(63, 90, r.nomeDoVendedor.trimmed().left(43), Bold);
    job.print(64, 90, tx("C.P.F/C.N.P.J - ") + r.cnpjCpf.trimmed(), Bold);
}

TForm_ImpressaoVendedor::TForm_ImpressaoVendedor(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *acesso)
    : m_acesso(acesso ? acesso : shell::dmConexao().ConnectionBroker_Acesso)
{
    setObjectName(tx("Form_ImpressaoVendedor"));
    remote::ConnectionBroker *f = shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"));
    ClientDataSet_Recibo = data::conjuntoNomeado(this, "ClientDataSet_Recibo", f, "DataSetProvider_Geral", consultas::Recibo);
    ClientDataSet_Faturas = data::conjuntoNomeado(this, "ClientDataSet_Faturas", f, "DataSetProvider_Geral", consultas::FaturasDoRecibo);
}

// Returns false when the receipt does not exist, and then leaves the invoices closed. True does
// not promise any invoice: the receipt may have none.
bool TForm_ImpressaoVendedor::abre(const QString &filial, const QString &numero)
{
    const data::Params chave{data::Param{tx("Filial"), filial.trimmed()}, data::Param{tx("NumeroDoRecibo"), numero.trimmed()}};
    for (data::ClientDataSet *ds : {ClientDataSet_Recibo, ClientDataSet_Faturas}) {
        // Closed before the new key is set, so that rows of a receipt printed earlier are not
        // kept.
        ds->close();
        ds->params() = chave;
    }
    ClientDataSet_Recibo->open();
    if (ClientDataSet_Recibo->isEmpty())
        return false;
    ClientDataSet_Faturas->open();
    return true;
}

// Expects abre to have returned true. Although const, it moves the invoice dataset's cursor.
ReciboDeVendedorImpresso TForm_ImpressaoVendedor::recibo() const
{
    const shell::TConfig &cfg = shell::Config();
    ReciboDeVendedorImpresso r;
    r.razaoSocial = cfg.RazaoSocial;
    r.tipoDeEndereco = cfg.TipoDeEndereco;
    r.endereco = cfg.Endereco;
    r.numero = cfg.Numero;
    r.cidade = cfg.Cidade;
    r.uf = cfg.Uf;
    r.dataDoServidor = registers::DataDoServidor(m_acesso);
    const data::ClientDataSet *rv = ClientDataSet_Recibo;
    r.numeroDoRecibo = campo(rv, "NumeroDoRecibo");
    r.cnpjCpf = campo(rv, "CnpjCpf");
    r.nomeDoVendedor = campo(rv, "RazaoSocial");
    r.deduzIcms = campo(rv, "DeduzIcms");
    r.deduzDesconto = campo(rv, "DeduzDesconto");
    // A null issue date leaves the structure's default in place.
    if (const data::Field *e = rv->findField(tx("DataDeEmissao")); e && !e->isNull())
        r.dataDeEmissao = e->asDateTime();
    r.valorDaComissao = numero(rv, "ValorDaComissao");
    data::ClientDataSet *l = ClientDataSet_Faturas;
    // campo and numero read whichever row is current, so each pass copies one invoice. The values
    // are given by position and must follow the field order of Fatura.
    for (l->first(); !l->eof(); l->next())
        r.faturas.append({campo(l, "Empresa"), campo(l, "Fatura"), campo(l, "SerieDaFatura"), campo(l, "RazaoSocial"), numero(l, "ValorDaFatura"),
                          numero(l, "Desconto"), numero(l, "Icms"), numero(l, "ValorRecebido"), numero(l, "PercentualComissao"),
                          numero(l, "ComissaoDevida")});
    return r;
}

ResultadoDoRecibo ImprimeReciboVendedor(const QString &filial, const QString &numero, const QString &visualizar)
{
    if (!g_holder)
        g_holder = new TForm_ImpressaoVendedor;
    if (!g_holder->abre(filial, numero)) {
        ui::messageBox(tx(MsgReciboNaoEncontrado), tx("Atenção!"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return ResultadoDoRecibo::NaoEncontrado;
    }
    // Only SIM in capitals, spaces around it ignored, asks for the preview; any other text sends
    // the receipt straight to printing.
    const bool previa = visualizar.trimmed() == QLatin1String("SIM");
    print::TextJob job(configuracaoDoRecibo(numero, previa));
    job.open();
    desenhaRecibo(job, g_holder->recibo());
    // Printing from inside the preview counts as printed, the same as direct printing. If nothing
    // was printed, the result is Visualizado when a preview was asked for and Cancelado otherwise.
    switch (job.closeAndTell()) {
    case print::TextJob::Outcome::Printed:
    case print::TextJob::Outcome::PrintedFromPreview: return ResultadoDoRecibo::Impresso;
    case print::TextJob::Outcome::NotPrinted: break;
    }
    return previa ? ResultadoDoRecibo::Visualizado : ResultadoDoRecibo::Cancelado;
}

} // namespace cv::sales
