/*
 * Builds and previews a one-page-layout payment receipt. ImprimeReciboDePagamento fills a
 * DadosDoRecibo from its arguments, lets leFilialDoRecibo add the paying branch's data from the
 * database, and hands the result to montaRecibo, which does no database reading of its own.
 * montaRecibo places each text and line at fixed millimetre positions in a single title band,
 * whose height and lower half move down with the number of cheques. The branch must therefore be
 * read before the report is built, or its company, address and CNPJ print blank.
 */
#include "finance/payables/Recibo.h"

#include "finance/payables/ConsultasDoPagamento.h"
#include "platform/data/Provider.h"
#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"
#include "shell/Conexao.h"
#include "shell/Diversos.h"

namespace cv::finance::pagamento {

using print::FontSpec;
using print::ReportItem;

namespace {

FontSpec fonte(double pontos, bool negrito = false)
{
    FontSpec f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// Positions and sizes are in millimetres. Text above 10 points turns bold, which here happens to
// the 12-point heading alone; captions keep the default 10 and values are passed 8.
ReportItem rotulo(const char *nome, double x, double y, double w, const QString &texto, double pontos = 10,
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, double h = 5)
{
    ReportItem i = ReportItem::label(QLatin1String(nome), QRectF(x, y, w, h), texto, fonte(pontos, pontos > 10));
    i.align = a;
    return i;
}

// A column missing from the packet, or a row past its end, gives an empty string instead of
// failing, so a cheque list with fewer columns still prints, with blanks in their place.
QString celula(const data::DataPacket &p, int linha, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 ? QString() : p.rows.value(linha).value(i).toString().trimmed();
}

} // namespace

void leFilialDoRecibo(data::ProviderConnection &c, const QString &filial, DadosDoRecibo &d)
{
    data::OpenRequest req;
    req.provider = QStringLiteral("DataSetProvider_Geral");
    req.commandText = QLatin1String(consultas::FilialDoRecibo);
    req.params = {data::Param{QStringLiteral("P0"), filial.trimmed()}};
    // With no row for the branch, d keeps the company fields it came with; the caller below passes
    // them empty, and the receipt is still printed.
    const data::DataPacket p = c.open(req).packet;
    if (p.rows.isEmpty())
        return;
    d.cnpj = celula(p, 0, "Cnpj");
    d.razaoSocial = celula(p, 0, "RazaoSocial");
    d.endereco = celula(p, 0, "endereco");
}

std::unique_ptr<print::Report> montaRecibo(const DadosDoRecibo &d)
{
    auto r = std::make_unique<print::Report>();
    r->setup = print::PageSetup::a4();
    r->setup.marginsMm = QMarginsF(10, 10, 10, 10);
    r->setup.title = QStringLiteral("Recibo de Pagamento");
    const double largura = r->setup.printableMm().width();
    // The rightmost 50 mm hold the document box and, lower down, the date and signature. On A4
    // with 10 mm margins largura is 190 and direita 140.
    const double direita = largura - 50;
    const int cheques = int(d.cheques.rows.size());
    // 110 mm cover the fixed parts and each cheque adds a 6 mm line, the same step y takes in the
    // loop below. Change both together, or the lower block outgrows the band.
    print::Band b(print::BandType::Title, 110 + 6 * cheques);
    auto &it = b.items;
    // heading, with the document behind a vertical line
    it << rotulo("QRLabel_Titulo", 0, 2, direita, QStringLiteral("Recibo de Pagamento"), 12, Qt::AlignCenter, 7)
       << ReportItem::line(QRectF(direita, 0, 0, 14)) << rotulo("QRLabel_Documento", direita + 2, 1, 46, QStringLiteral("Documento:"))
       << rotulo("QRLabel_DocumentoValor", direita + 2, 7, 46, d.documento, 8);
    it << rotulo("QRLabel_Valor", 0, 18, 30, QStringLiteral("Valor:"))
       << rotulo("QRLabel_ValorValor", 30, 18, 60, text::formatFloat(QStringLiteral("R$ #,###,###0.00"), d.valor), 8)
       << rotulo("QRLabel_Emissao", direita - 20, 18, 30, QString::fromUtf8("Data de Emissão:"))
       << rotulo("QRLabel_EmissaoValor", direita + 12, 18, 38, d.emissao.toString(QStringLiteral("dd/MM/yyyy")), 8)
       << rotulo("QRLabel_Favorecido", 0, 25, 30, QStringLiteral("Favorecido:"))
       << rotulo("QRLabel_FavorecidoValor", 30, 25, largura - 30, d.favorecido, 8)
       << rotulo("QRLabel_Importancia", 0, 32, 30, QString::fromUtf8("A importância de:"));
    // The value in words can wrap, so it gets a 12 mm box aligned to the top: it runs from 32 to
    // 44, just above the line drawn at 46.
    ReportItem extenso = ReportItem::label(QStringLiteral("QRMemo_Extenso"), QRectF(30, 32, largura - 30, 12), shell::ValorPorExtensoSemPreenchimento(d.valor), fonte(8));
    extenso.align = Qt::AlignLeft | Qt::AlignTop;
    extenso.wordWrap = true;
    it << extenso << ReportItem::line(QRectF(0, 46, largura, 0));
    it << rotulo("QRLabel_Banco", 0, 48, 80, QStringLiteral("Banco:")) << rotulo("QRLabel_Agencia", 82, 48, 40, QString::fromUtf8("Agência:"))
       << rotulo("QRLabel_Cheque", 124, 48, 50, QString::fromUtf8("Nº do Cheque:"));
    double y = 55;
    for (int i = 0; i < cheques; ++i, y += 6) {
        // Joins a number and its check digit with a hyphen: "1234" and "5" give "1234-5", while an
        // empty check digit gives plain "1234" without a trailing hyphen.
        const auto digito = [&](const char *a, const char *b) {
            const QString x = celula(d.cheques, i, a), dv = celula(d.cheques, i, b);
            return dv.isEmpty() ? x : x + QLatin1Char('-') + dv;
        };
        it << rotulo("QRDBText_Banco", 0, y, 80, digito("Banco", "DigitoDoBanco") + QLatin1Char(' ') + celula(d.cheques, i, "Descricao"), 8)
           << rotulo("QRDBText_Agencia", 82, y, 40, digito("Agencia", "DigitoDaAgencia"), 8)
           << rotulo("QRDBText_Cheque", 124, y, 50, celula(d.cheques, i, "Cheque"), 8);
    }
    // the paying branch at the left, date and signature at the right
    y += 4;
    // From here everything is placed relative to y. With two cheques y goes 55, 61, 67 and then 71
    // after the gap; this 40 mm line ends at 111, inside a band of 122.
    it << ReportItem::line(QRectF(direita - 10, y, 0, 40));
    it << rotulo("QRLabel_Empresa", 0, y + 2, 25, QStringLiteral("Empresa:")) << rotulo("QRDBText_Empresa", 25, y + 2, direita - 37, d.razaoSocial, 8)
       << rotulo("QRLabel_Endereco", 0, y + 9, 25, QString::fromUtf8("Endereço:"));
    // The address may wrap within 12 mm, from y + 9 to y + 21, which leaves the CNPJ row at y + 23
    // free.
    ReportItem endereco = ReportItem::label(QStringLiteral("QRDBText_Endereco"), QRectF(25, y + 9, direita - 37, 12), d.endereco, fonte(8));
    endereco.align = Qt::AlignLeft | Qt::AlignTop;
    endereco.wordWrap = true;
    it << endereco << rotulo("QRLabel_Cnpj", 0, y + 23, 25, QStringLiteral("CGC/CPF:")) << rotulo("QRDBText_Cnpj", 25, y + 23, 60, d.cnpj, 8);
    it << rotulo("QRLabel_Data", direita - 8, y + 2, 14, QStringLiteral("Data:"))
       << rotulo("QRLabel_DataValor", direita + 6, y + 2, 40, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), 8)
       << ReportItem::line(QRectF(direita - 6, y + 26, 54, 0))
       << rotulo("QRLabel_Assinatura", direita - 6, y + 27, 54, QStringLiteral("Assinatura"), 10, Qt::AlignCenter);
    // The band is copied into the report, so it has to be complete by now: items added to `it`
    // after this would not appear.
    r->titles << b;
    return r;
}

// Without a connection of the caller's, the shell's own Faturamento connection reads the branch.
// The cheque packet is taken as given; an empty one yields a receipt with no cheque lines.
void ImprimeReciboDePagamento(const QString &FilialLancamento, const QString &Documento, const data::DataPacket &cheques, double Valor,
                              const QDate &, const QString &Favorecido, data::ProviderConnection *faturamento)
{
    data::ProviderConnection &c = faturamento ? *faturamento : *shell::dmConexao().ConnectionBroker_Faturamento;
    DadosDoRecibo d;
    d.documento = Documento.trimmed();
    d.favorecido = Favorecido.trimmed();
    d.valor = Valor;
    d.emissao = QDate::currentDate();
    d.cheques = cheques;
    leFilialDoRecibo(c, FilialLancamento, d);
    // The temporary owns the report until the end of this statement, so it outlives the preview
    // call and is freed right after it.
    montaRecibo(d)->previewPrinted(false);
}

} // namespace cv::finance::pagamento
