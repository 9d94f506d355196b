/*
 * Turns a bill, an invoice or typed values into a one-page receipt and previews it. The dados
 * method of each class fills a DadosDoRecibo, and montaRecibo draws the page from it, with tipo
 * deciding the wording and some positions. Bill and invoice are read from the database by key, and
 * their net amount is worked out here; the free receipt takes its amount as given. Before
 * montaRecibo runs, the payment form, the bank and the issue time must be in the structure, and
 * each Imprime sees to what its dados leaves out.
 */
#include "billing/manutencao/RecibosDePagamento.h"

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Diversos.h"
#include "shell/Formatacao.h"
#include "shell/LogoDeCliente.h"

#include <array>

namespace cv::billing {

using print::FontSpec;
using print::ReportItem;

namespace {

// The installations whose receipts carry their logo.
constexpr std::array kInstalacoesComLogo{"CABRUNEL", "VRK TRANSPORTES", "VARSEL",  "KHB",            "STEVIRA",  "UZMA MATRIZ SP",
                                         "KELBUTO",  "LONVERDE",        "ZANQUESA", "RODOVIARIO KDW", "PRUVANEL", "VANTOREL",
                                         "QUENDORA", "TAVRIX",          "GESTROVA", "KW3DAN",         "JLM",      "FIMBROT"};

// Unlike the search on the screen, this selects by branch and control number, the pair that
// identifies the chosen bill.
constexpr auto kCTe =
    "Select C.FilialLancamento,C.Controle, C.SerieDoConhecimento,C.Conhecimento,C.FreteTotal,C.DataDeEmissao,P.RazaoSocial "
    "from Conhecimento C left join Cliente P on (C.CnpjResponsavelPeloFrete=P.Cnpj) "
    "where C.Filiallancamento=:FilialLancamento and Controle=:Controle";
constexpr auto kDescontos =
    "Select SUM(ValorDoDesconto) ValorDoDesconto from Desconto where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "and Situacao=:Situacao";
constexpr auto kFatura =
    "Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Emissao,CR.ValorDaFatura,CR.Desconto, P.RazaoSocial from ContaReceber CR "
    "left join Cliente P on (CR.Cnpj=P.Cnpj) where CR.Empresa=:Empresa and CR.Fatura=:Fatura and CR.SerieDaFatura=:SerieDaFatura";

FontSpec verdana(bool negrito = false)
{
    FontSpec f;
    f.family = QStringLiteral("Verdana");
    f.pointSize = 10;
    f.bold = negrito;
    return f;
}

// Makes a label 5 mm high at a position in millimetres. With no width given it reaches to x = 190,
// so a label at 49.2 is 140.8 wide. Right-aligned text needs an explicit width, because x plus
// width sets the edge it lines up on: 167.5 + 25.4 = 192.9.
ReportItem texto(const char *nome, double x, double y, const QString &t, const FontSpec &f = verdana(), double largura = 0,
                 bool direita = false)
{
    ReportItem i = ReportItem::label(QLatin1String(nome), QRectF(x, y, largura > 0 ? largura : 190 - x, 5), t, f);
    i.align = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    return i;
}

// The padding is trimmed off because the label's rectangle and alignment place the amount, not
// spaces.
QString valor(double v) { return shell::ValorComEspacos(13, 2, v).trimmed(); }

data::DataPacket abre(remote::ConnectionBroker &c, const char *sql, data::Params params)
{
    data::OpenRequest req;
    req.provider = QStringLiteral("DataSetProvider_Geral");
    req.commandText = QLatin1String(sql);
    req.params = std::move(params);
    return c.open(req).packet;
}

// Reads a column of the first row. An unknown column or an empty packet gives a null QVariant,
// which later becomes 0, an empty string or an invalid date. A misspelled column name therefore
// raises no error here; it shows up as a zero or a blank on the receipt.
QVariant celula(const data::DataPacket &p, const char *coluna)
{
    const int i = p.indexOf(QLatin1String(coluna));
    return i < 0 || p.rows.isEmpty() ? QVariant() : p.rows[0].value(i);
}

// Receipts are dated by the server's clock, so the clock of the workstation does not affect them.
QDateTime agoraNoServidor(remote::ConnectionBroker &c)
{
    return c.appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
}

// A null broker selects the shared billing connection, which must exist by then because it is
// dereferenced at once.
remote::ConnectionBroker &doFaturamento(remote::ConnectionBroker *c)
{
    return c ? *c : *shell::dmConexao().ConnectionBroker_Faturamento;
}

} // namespace

// Matches the trimmed name exactly, including upper and lower case. The name returned is also the
// key montaRecibo uses to fetch the picture.
QString LogoDoRecibo(const QString &instalacao)
{
    const QString nome = instalacao.trimmed();
    for (const char *n : kInstalacoesComLogo)
        if (nome == QLatin1String(n))
            return nome;
    return {};
}

// Draws the whole receipt as one title band with fixed positions in millimetres. It makes no
// remote request itself and relies on d being complete; the caller owns the returned report.
std::unique_ptr<print::Report> montaRecibo(const DadosDoRecibo &d, const shell::TConfig &c)
{
    auto r = std::make_unique<print::Report>();
    r->setup = print::PageSetup::letter();
    // Letter paper is 215.9 by 279.4 mm, so these margins leave 195.9 by 259.4, just enough for
    // the 195.3 by 258.2 frame. Wider margins would no longer hold it.
    r->setup.marginsMm = QMarginsF(10, 10, 10, 10);
    const bool livre = d.tipo == TipoDeRecibo::Livre, fatura = d.tipo == TipoDeRecibo::Fatura;
    r->setup.title = livre ? QStringLiteral("Recibo Livre") : fatura ? QStringLiteral("Recibo de Fatura") : QStringLiteral("Recibo de CT-e");
    print::Band b(print::BandType::Title, 258.2);
    auto &it = b.items;
    it << ReportItem::box(QRectF(0, 0, 195.3, 258.2));
    // The logo needs both a listed name and a picture that loads. Without either, the receipt is
    // still printed and the letterhead text keeps its place to the right of the logo area.
    if (const QString logo = LogoDoRecibo(c.NomeFantasia); !logo.isEmpty()) {
        const QPixmap imagem = shell::TForm_LogoDeCliente().imagem(logo);
        if (!imagem.isNull()) {
            ReportItem img;
            img.kind = ReportItem::Kind::Image;
            img.name = QStringLiteral("QRImage_Logo");
            img.rectMm = QRectF(1.3, 1.6, 47.6, 33.3);
            img.image = imagem.toImage();
            img.fit = print::ImageFit::Zoom;
            it << img;
        }
    }
    // Six lines, matched one to one with the six heights in topos and the fixed loop count; adding
    // a line means changing all three. The outer trimmed() on the address drops the space left
    // over when the street type or the number is empty.
    const QStringList cabecalho{
        c.RazaoSocial.trimmed(),
        (c.TipoDeEndereco.trimmed() + u' ' + c.Endereco.trimmed() + u' ' + c.Numero.trimmed()).trimmed(),
        c.Cidade.trimmed() + u'-' + c.Uf.trimmed(),
        c.Cep.trimmed(),
        c.CnpjEmpresa.trimmed(),
        QStringLiteral("e-mail ") + c.EMail.trimmed() + QStringLiteral("   -    FONE ") + c.Fone.trimmed()};
    const double topos[] = {2.4, 8.2, 14.3, 19.8, 25.4, 30.2};
    for (int i = 0; i < 6; ++i)
        it << texto("QRLabel_Empresa", 53.7, topos[i], cabecalho[i], verdana(), 141.0);
    it << ReportItem::line(QRectF(0, 34.9, 194.7, 0)) << ReportItem::line(QRectF(0, 43.4, 194.7, 0));
    FontSpec arial;
    arial.family = QStringLiteral("Arial");
    arial.pointSize = 10;
    arial.bold = true;
    // The titles are left-aligned and look centred only through their x, 87.1 for the short one
    // and 69.6 for the longer ones. New wording needs a new x.
    it << (livre ? texto("QRLabel_Titulo", 87.1, 38.6, QStringLiteral("R  E  C  I  B  O "), arial)
                 : texto("QRLabel_Titulo", 69.6, 38.6,
                         fatura ? QStringLiteral("RECIBO DE PAGAMENTO DE FATURA") : QStringLiteral("RECIBO DE PAGAMENTO DE FRETE"), arial));
    it << texto("QRLabel_Local", 122.8, 55.0, c.Cidade.trimmed() + u'-' + c.Uf.trimmed() + u',')
       << texto("QRLabel_Data", 171.5, 55.0, text::dateTimeToStr(d.emitidoEm), verdana(), 21.4, true);
    const QString liquido = valor(d.liquido);
    // The free sentence is shorter, so its amount box starts at 154.5 instead of 167.5. Both boxes
    // end at 192.9, which keeps the amount on the same right edge.
    if (livre)
        it << texto("QRLabel_Recebi", 49.2, 91.0, QStringLiteral("Recebi do(a) Sr(a) "))
           << texto("QRLabel_Pagador", 84.7, 91.0, d.pagador.trimmed(), verdana(), 107.7, true)
           << texto("QRLabel_Referente", 15.4, 97.4,
                    QString::fromUtf8("a titulo de pagamento referente a dívida abaixo relacionado, a quantia de R$"))
           << texto("QRLabel_Valor", 154.5, 97.4, liquido, verdana(true), 38.4, true);
    else
        it << texto("QRLabel_Recebi", 49.2, 91.0, QStringLiteral("Recebi da empresa, "))
           << texto("QRLabel_Pagador", 89.4, 91.0, d.pagador.trimmed(), verdana(), 103.5, true)
           << texto("QRLabel_Referente", 15.4, 97.4,
                    fatura ? QStringLiteral("a titulo de pagamento de frete referente a fatura abaixo relacionada, a quantia de R$")
                           : QStringLiteral("a titulo de pagamento de frete referente ao CT-e abaixo relacionado, a quantia de R$"))
           << texto("QRLabel_Valor", 167.5, 97.4, liquido, verdana(true), 25.4, true);
    // The words are made from the number in d.liquido, not from the formatted text above, so both
    // must keep coming from the same field.
    it << texto("QRLabel_Extenso", 15.4, 103.7, shell::ValorPorExtensoSemPreenchimento(d.liquido), verdana(), 177.5);
    // The invoice value joins company, series and number and needs more room than a bill number.
    const double larguraDoValor = fatura ? 46.3 : 26.5;
    double topo = 129.1;
    // Lines start at 129.1 and step by 6.35, so the five lines of a bill or invoice end with one
    // at 154.5. A sixth would still fit, but a seventh at 167.2 would run into the payment line at
    // 169.3.
    for (const auto &[rotulo, v] : d.linhas) {
        // The free receipt has a single long text instead of a column of amounts, so it is
        // left-aligned and takes the default width, 147.1 mm.
        if (livre) {
            it << texto("QRLabel_Documento", 15.4, topo, rotulo, verdana(true))
               << texto("QRLabel_ValorDoDocumento", 42.9, topo, v, verdana(true));
        } else {
            it << texto("QRLabel_Documento", 15.4, topo, rotulo, verdana(true))
               << texto("QRLabel_ValorDoDocumento", 65.9, topo, v, verdana(true), larguraDoValor, true);
        }
        topo += 6.35;
    }
    it << texto("QRLabel_Forma", 15.4, 169.3, QStringLiteral("Forma de Pagamento"), verdana(true))
       << texto("QRLabel_FormaDePagamento", 65.9, 169.3, d.formaDePagamento.trimmed() + QStringLiteral(" - ") + d.banco.trimmed(),
                verdana(true), 124.9)
       << texto("QRLabel_Atenciosamente", 84.1, 207.4, QStringLiteral("Atenciosamente,"))
       << ReportItem::line(QRectF(84.1, 231.3, 101.6, 0))
       << texto("QRLabel_Assinatura", 84.1, 233.1, c.RazaoSocial.trimmed());
    // The band is added last, when its items are complete.
    r->titles << b;
    return r;
}

// Fills everything except payment form and bank, which Imprime adds. When the bill is not found it
// returns before the discount query and the clock call, and d is left untouched.
bool TForm_ReciboCTe::dados(remote::ConnectionBroker &c, const QString &FilialLancamento, const QString &Controle, DadosDoRecibo &d)
{
    const data::Params chave{{QStringLiteral("FilialLancamento"), FilialLancamento.trimmed()},
                             {QStringLiteral("Controle"), Controle.trimmed()}};
    const data::DataPacket cte = abre(c, kCTe, chave);
    if (cte.rows.isEmpty())
        return false;
    // The discount query takes the same two keys plus the situation, so only discounts still in
    // that situation lower the amount.
    data::Params pendentes = chave;
    pendentes.append({QStringLiteral("Situacao"), QStringLiteral("AGUARDANDO FATURAMENTO")});
    const double desconto = celula(abre(c, kDescontos, pendentes), "ValorDoDesconto").toDouble();
    const double frete = celula(cte, "FreteTotal").toDouble();
    d.tipo = TipoDeRecibo::CTe;
    d.pagador = celula(cte, "RazaoSocial").toString();
    // Freight of 1000.00 with discounts of 30.00 and 20.00 gives a net amount of 950.00.
    d.liquido = frete - desconto;
    d.linhas = {{QStringLiteral("CT-e"), celula(cte, "Conhecimento").toString().trimmed()},
                {QString::fromUtf8("Data de Emissão"), text::dateToStr(celula(cte, "DataDeEmissao").toDate())},
                {QStringLiteral("Valor Total"), valor(frete)},
                {QStringLiteral("Desconto"), valor(desconto)},
                {QStringLiteral("Valor Liquido"), valor(d.liquido)}};
    d.emitidoEm = agoraNoServidor(c);
    return true;
}

bool TForm_ReciboCTe::Imprime(const QString &FilialLancamento, const QString &Controle, const QString &Forma, const QString &Banco,
                              remote::ConnectionBroker *faturamento)
{
    DadosDoRecibo d;
    if (!dados(doFaturamento(faturamento), FilialLancamento, Controle, d))
        return false;
    d.formaDePagamento = Forma;
    d.banco = Banco;
    // The report belongs to a temporary and is destroyed at the end of this statement, so
    // preview() must be finished with it when it returns.
    montaRecibo(d, shell::Config())->preview();
    return true;
}

// Works like the bill version, but the discount is a column of the invoice row itself, so one
// query is enough.
bool TForm_ReciboFat::dados(remote::ConnectionBroker &c, const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura,
                            DadosDoRecibo &d)
{
    const data::DataPacket f = abre(c, kFatura,
                                    {{QStringLiteral("Empresa"), Empresa.trimmed()}, {QStringLiteral("Fatura"), Fatura.trimmed()},
                                     {QStringLiteral("SerieDaFatura"), SerieDaFatura.trimmed()}});
    if (f.rows.isEmpty())
        return false;
    const double total = celula(f, "ValorDaFatura").toDouble(), desconto = celula(f, "Desconto").toDouble();
    d.tipo = TipoDeRecibo::Fatura;
    d.pagador = celula(f, "RazaoSocial").toString();
    d.liquido = total - desconto;
    // Company 1, series A and number 00000123 print as "1-A-00000123".
    d.linhas = {{QStringLiteral("FATURA"), celula(f, "Empresa").toString().trimmed() + u'-' + celula(f, "SerieDaFatura").toString().trimmed()
                                               + u'-' + celula(f, "Fatura").toString().trimmed()},
                {QString::fromUtf8("Data de Emissão"), text::dateToStr(celula(f, "Emissao").toDate())},
                {QStringLiteral("Valor Total"), valor(total)},
                {QStringLiteral("Desconto"), valor(desconto)},
                {QStringLiteral("Valor Liquido"), valor(d.liquido)}};
    d.emitidoEm = agoraNoServidor(c);
    return true;
}

bool TForm_ReciboFat::Imprime(const QString &Empresa, const QString &SerieDaFatura, const QString &Fatura, const QString &Forma,
                              const QString &Banco, remote::ConnectionBroker *faturamento)
{
    DadosDoRecibo d;
    if (!dados(doFaturamento(faturamento), Empresa, SerieDaFatura, Fatura, d))
        return false;
    d.formaDePagamento = Forma;
    d.banco = Banco;
    montaRecibo(d, shell::Config())->preview();
    return true;
}

// Needs no connection and does not set emitidoEm; Imprime has to add it before the page is drawn.
// The typed value is already the net amount, as there is no discount to take off.
DadosDoRecibo TForm_ReciboLiv::dados(const QString &Nome, const QString &Referente, const QString &Forma, const QString &Banco,
                                     double Valor)
{
    DadosDoRecibo d;
    d.tipo = TipoDeRecibo::Livre;
    d.pagador = Nome.trimmed();
    d.liquido = Valor;
    d.linhas = {{QStringLiteral("Pagto Ref. a.:"), Referente.trimmed()}};
    d.formaDePagamento = Forma;
    d.banco = Banco;
    return d;
}

void TForm_ReciboLiv::Imprime(const QString &Nome, const QString &Referente, const QString &Forma, const QString &Banco, double Valor,
                              remote::ConnectionBroker *faturamento)
{
    DadosDoRecibo d = dados(Nome, Referente, Forma, Banco, Valor);
    // The broker is used only for the server's time, so even a free receipt depends on the
    // connection.
    d.emitidoEm = agoraNoServidor(doFaturamento(faturamento));
    montaRecibo(d, shell::Config())->preview();
}

} // namespace cv::billing
