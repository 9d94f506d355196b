/*
 * Prints a payment commitment in two steps: the payable's data is gathered into a plain struct,
 * then a one-band page is drawn from that struct and the company settings. The entry point at the
 * end chooses the connection, stops when the payable is not found, and sends the finished page to
 * preview or to the printer. Drawing does no query of its own, so a page can be built from a
 * struct filled by hand. Positions and sizes are in millimetres, and the blocks are placed at
 * fixed heights down the band.
 */
#include "finance/payables/Compromisso.h"

#include "finance/Instalacao.h"
#include "finance/payables/ConsultasDoLancamento.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/print/Report.h"
#include "platform/text/NumberFormat.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/LogoDeCliente.h"

namespace cv::finance::lancamento {

using print::FontSpec;
using print::ReportItem;

namespace {

// Runs one statement with the branch as P0 and the control value as P1, both trimmed. A statement
// passed here has to use these two names, because no other parameter is sent.
data::DataPacket le(data::ProviderConnection &c, const char *sql, const QString &filial, const QString &controle)
{
    data::OpenRequest req;
    req.provider = QStringLiteral("DataSetProvider_Geral");
    req.commandText = QLatin1String(sql);
    req.params = {data::Param{QStringLiteral("P0"), filial.trimmed()}, data::Param{QStringLiteral("P1"), controle.trimmed()}};
    return c.open(req).packet;
}

// A column absent from the packet, or a row past its end, yields an invalid QVariant. The callers'
// conversions turn that into an empty text, a zero or a null date, so the field prints blank
// instead of failing.
QVariant celula(const data::DataPacket &p, int linha, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 ? QVariant() : p.rows.value(linha).value(i);
}

FontSpec fonte(double pontos, bool negrito = false)
{
    FontSpec f;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// The height is fixed at 5 mm, so labels stacked in one column need at least that distance between
// their y values; the page uses 6 mm in the header, for example 8, 14, 20 and 26.
ReportItem rotulo(const char *nome, double x, double y, double w, const QString &texto, const FontSpec &f = fonte(10),
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    ReportItem i = ReportItem::label(QLatin1String(nome), QRectF(x, y, w, 5), texto, f);
    i.align = a;
    return i;
}

} // namespace

DadosDoCompromisso leCompromisso(data::ProviderConnection &c, const QString &filial, const QString &controle)
{
    DadosDoCompromisso d;
    const data::DataPacket conta = le(c, consultas::CompromissoConta, filial, controle);
    // The account row decides whether the payable exists. Without it the two other reads are
    // skipped and encontrado stays false, which is what the caller tests.
    if (conta.rows.isEmpty())
        return d;
    d.encontrado = true;
    d.chave = celula(conta, 0, "Chave").toString().trimmed();
    d.fornecedor = celula(conta, 0, "Fornecedor").toString().trimmed();
    d.diversos = celula(conta, 0, "Diversos").toString().trimmed();
    d.dataDaCompra = celula(conta, 0, "DataDaCompra").toDateTime();
    const data::DataPacket parcelas = le(c, consultas::CompromissoDuplicatas, filial, controle);
    // A payable without instalments is still found: valor stays 0 and vencimento stays null, so
    // the page shows a zero amount and an empty due date.
    if (!parcelas.rows.isEmpty()) {
        d.valor = celula(parcelas, 0, "Valor").toDouble();
        d.vencimento = celula(parcelas, 0, "Vencimento").toDateTime().date();
    }
    const data::DataPacket obs = le(c, consultas::CompromissoObservacoes, filial, controle);
    for (int i = 0; i < obs.rows.size(); ++i)
        d.observacoes << celula(obs, i, "Observacao").toString().trimmed();
    return d;
}

std::unique_ptr<print::Report> montaCompromisso(const DadosDoCompromisso &d, const shell::TConfig &c)
{
    auto r = std::make_unique<print::Report>();
    r->setup = print::PageSetup::letter();
    // The margins have to be set before the printable width is read below. Letter is about 216 mm
    // wide, so 10 mm on each side leaves a largura of about 196 mm.
    r->setup.marginsMm = QMarginsF(10, 10, 10, 10);
    r->setup.title = QStringLiteral("Compromisso de Pagamento");
    const double largura = r->setup.printableMm().width();
    print::Band b(print::BandType::Title, 150);
    auto &it = b.items;

    // header box: the logo at the left, the company at the right
    it << ReportItem::box(QRectF(0, 0, largura, 32)) << ReportItem::line(QRectF(50, 0, 0, 32));
    // The logo needs both an installation on the list and an image for the trade name. Otherwise
    // its 50 mm cell stays empty and the company's text keeps its place.
    if (instalacao::logoNoCompromisso(c)) {
        const QPixmap logo = shell::TForm_LogoDeCliente().imagem(c.NomeFantasia.trimmed());
        if (!logo.isNull()) {
            ReportItem img;
            img.kind = ReportItem::Kind::Image;
            img.name = QStringLiteral("QRImage_Logo");
            img.rectMm = QRectF(1, 2, 48, 28);
            img.image = logo.toImage();
            img.fit = print::ImageFit::Zoom;
            it << img;
        }
    }
    // The text column starts 2 mm right of the divider at 50 and ends 2 mm before the box edge:
    // with a largura of 196, w is 142 and the text runs from 52 to 194.
    const double x = 52, w = largura - x - 2;
    it << rotulo("QRLabel_Titulo", x, 1, w, QStringLiteral("COMPROMISSO DE PAGAMENTO"), fonte(11, true), Qt::AlignCenter)
       << ReportItem::line(QRectF(50, 7, largura - 50, 0));
    it << rotulo("QRLabel_Cnpj", x, 8, 14, QStringLiteral("CNPJ")) << rotulo("QRDBText_Cnpj", x + 14, 8, 50, c.CnpjEmpresa.trimmed(), fonte(10, true))
       << rotulo("QRLabel_Inscricao", x + 66, 8, 40, QString::fromUtf8("INSCRIÇÃO ESTADUAL"))
       << rotulo("QRDBText_Inscricao", x + 106, 8, w - 106, c.Inscricao.trimmed(), fonte(10, true), Qt::AlignRight | Qt::AlignVCenter);
    it << rotulo("QRLabel_Razao", x, 14, 22, QStringLiteral("R. SOCIAL"))
       << rotulo("QRDBText_Razao", x + 22, 14, w - 22, c.RazaoSocial.trimmed(), fonte(10, true));
    it << rotulo("QRLabel_Endereco", x, 20, 22, QString::fromUtf8("ENDEREÇO"))
       << rotulo("QRDBText_Endereco", x + 22, 20, w - 42, (c.TipoDeEndereco.trimmed() + QLatin1Char(' ') + c.Endereco.trimmed()).trimmed(),
                 fonte(10, true))
       << rotulo("QRDBText_Numero", x + w - 20, 20, 20, c.Numero.trimmed(), fonte(10, true), Qt::AlignRight | Qt::AlignVCenter);
    it << rotulo("QRDBText_Site", x, 26, w, c.Site.trimmed(), fonte(10), Qt::AlignCenter);

    // the document line
    const QString dinheiro = text::formatFloat(QStringLiteral("###,##0.00"), d.valor);
    it << ReportItem::box(QRectF(0, 35, largura, 9));
    it << rotulo("QRLabel_Documento", 2, 37, 24, QStringLiteral("DOCUMENTO")) << rotulo("QRDBText_Chave", 26, 37, 40, d.chave, fonte(10, true))
       << rotulo("QRLabel_Compra", 68, 37, 16, QStringLiteral("COMPRA"))
       << rotulo("QRDBText_DataDaCompra", 84, 37, 22, d.dataDaCompra.date().toString(QStringLiteral("dd/MM/yyyy")), fonte(10, true))
       << rotulo("QRLabel_Valor", 108, 37, 12, QStringLiteral("VALOR"))
       << rotulo("QRDBText_Valor", 120, 37, 26, dinheiro, fonte(10, true), Qt::AlignRight | Qt::AlignVCenter)
       << rotulo("QRLabel_Vencimento", 149, 37, 23, QStringLiteral("VENCIMENTO"))
       << rotulo("QRDBText_Vencimento", 172, 37, largura - 173, d.vencimento.toString(QStringLiteral("dd/MM/yyyy")), fonte(10, true));

    // the supplier with the remarks
    it << ReportItem::box(QRectF(0, 47, largura, 58));
    it << rotulo("QRLabel_Fornecedor", 2, 49, 28, QStringLiteral("FORNECEDOR")) << rotulo("QRDBText_Fornecedor", 30, 49, 60, d.fornecedor, fonte(10, true))
       << rotulo("QRDBText_Diversos", 30, 55, largura - 32, d.diversos, fonte(10, true));
    it << rotulo("QRLabel_Observacao", 2, 62, 28, QString::fromUtf8("OBSERVAÇÃO"));
    // The remarks go in as one memo, one entry per line read. It runs from 62 to 103, which keeps
    // it 2 mm inside the box that ends at 105; changing either height means checking the other.
    ReportItem memo;
    memo.kind = ReportItem::Kind::Memo;
    memo.name = QStringLiteral("QRMemo_Observacao");
    memo.rectMm = QRectF(30, 62, largura - 32, 41);
    memo.lines = d.observacoes;
    memo.font = fonte(10, true);
    it << memo;

    // the authorisation
    it << ReportItem::box(QRectF(0, 108, largura, 30));
    it << rotulo("QRLabel_Autorizado", 2, 111, 40, QStringLiteral("AUTORIZADO POR"))
       << rotulo("QRLabel_LinhaAutorizado", 42, 111, 80, QStringLiteral("________________________"))
       << rotulo("QRLabel_Em", 2, 120, 80, QStringLiteral("EM _____/_____/__________"))
       << rotulo("QRLabel_Ass", 2, 129, 120, QStringLiteral("ASS _____________________________"));
    r->titles << b;
    return r;
}

// The result is false both for an unknown payable, without any message from here, and when print()
// reports false; a preview returns true. The comparison with "SIM" is case-sensitive, so " SIM "
// previews while "sim" prints.
bool ImprimeCompromisso(const QString &FilialLancamento, const QString &Controle, const QString &Visualizar, data::ProviderConnection *faturamento)
{
    data::ProviderConnection &c = faturamento ? *faturamento : *shell::dmConexao().ConnectionBroker_Faturamento;
    const DadosDoCompromisso d = leCompromisso(c, FilialLancamento, Controle);
    if (!d.encontrado)
        return false;
    auto r = montaCompromisso(d, shell::Config());
    if (Visualizar.trimmed() == QLatin1String("SIM")) {
        r->previewPrinted(false);
        return true;
    }
    return r->print();
}

} // namespace cv::finance::lancamento
