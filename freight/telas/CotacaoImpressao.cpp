/*
 * Reads one quotation from the data server into a DadosDaCarta, lays it out as a one-band A4
 * report, and then either previews it or writes it as PDF. ImprimeCotacao drives the chain:
 * leCarta fills the struct first, and montaCarta then builds the report from that struct and the
 * configuration. The layout step receives no connection, so whatever the letter shows about the
 * quotation must already have been copied by leCarta. Along the way montaCarta takes the covering
 * text from textoDaCarta, the component sums from somaDosItens and the invoice table from
 * tabelaDaCarta. Positions and sizes are in millimetres and the fixed coordinates depend on one
 * another.
 */
#include "freight/telas/CotacaoImpressao.h"

#include "platform/data/Provider.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/LogoDeCliente.h"

#include <QDir>
#include <QFile>

namespace cv::freight {

namespace {

using cv::data::DataPacket;

// Reads one row of a packet by column name. It keeps a reference, so the packet must outlive it,
// and `row` must be a valid index because rows.at does no recovery; callers check for an empty
// packet or loop within its size first.
struct Linha {
    const DataPacket &p;
    int row;
    // A column the packet lacks gives an invalid QVariant, which t() turns into an empty string
    // and n() into 0. A query that stops returning a column therefore blanks that value in the
    // letter instead of failing.
    QVariant v(const char *c) const
    {
        const int i = p.indexOf(QLatin1String(c));
        return i < 0 ? QVariant() : p.rows.at(row).value(i);
    }
    QString t(const char *c) const { return v(c).toString(); }
    double n(const char *c) const { return v(c).toDouble(); }
};

// Takes the amounts as stored with the item. Nothing is recalculated, so FreteTotal is the saved
// total and not a sum of the other components made here.
TFrete freteDe(const Linha &l)
{
    TFrete f;
    f.FretePeso = l.n("FretePeso");
    f.FreteValor = l.n("FreteValor");
    f.FretePercentual = l.n("FretePercentual");
    f.FretePesoExcedente = l.n("FretePesoExcedente");
    f.FreteCat = l.n("FreteCat");
    f.FreteDespacho = l.n("FreteDespacho");
    f.FretePorNotaFiscal = l.n("FretePorNotaFiscal");
    f.FreteTaxas = l.n("FreteTaxas");
    f.FreteGris = l.n("FreteGris");
    f.FretePedagio = l.n("FretePedagio");
    f.FreteSeguro = l.n("FreteSeguro");
    f.FreteColeta = l.n("FreteColeta");
    f.FreteEntrega = l.n("FreteEntrega");
    f.FreteOutros = l.n("FreteOutros");
    f.FreteIcmsIss = l.n("FreteIcmsIss");
    f.FreteBaseDeCalculo = l.n("FreteBaseDeCalculo");
    f.FreteIcms = l.n("FreteIcms");
    f.FreteIss = l.n("FreteIss");
    f.FreteTotal = l.n("FreteTotal");
    f.FreteAliquotaIcms = l.n("FreteAliquotaIcms");
    f.FreteAliquotaIss = l.n("FreteAliquotaIss");
    f.FreteAdeme = l.n("FreteAdeme");
    f.TipoDeDocumento = l.t("TipoDeDocumento");
    return f;
}

} // namespace

// Runs two queries: the quotation with its nested items, then the client's address. No quotation
// row returns the default struct with `encontrada` false. A missing client row leaves only the
// address fields empty, and `encontrada` stays true.
DadosDaCarta leCarta(cv::data::ProviderConnection &licenca, const QString &filial, const QString &controle)
{
    cv::data::OpenRequest req;
    req.provider = QStringLiteral("DataSetProvider_Cotacao");
    // The shared constant stops after the join, so the condition brings its own leading space. The
    // columns are qualified with C. because the statement also joins Cliente.
    req.commandText = QLatin1String(kConsultaDeCotacao)
                      + QStringLiteral(" where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle");
    req.params = {cv::data::Param{QStringLiteral("FilialLancamento"), filial},
                  cv::data::Param{QStringLiteral("Controle"), controle}};
    const DataPacket p = licenca.open(req).packet;
    DadosDaCarta d;
    if (p.rows.isEmpty())
        return d;
    d.encontrada = true;
    const Linha c{p, 0};
    d.FilialLancamento = c.t("FilialLancamento");
    d.Controle = c.t("Controle");
    d.CnpjDoCliente = c.t("CnpjDoCliente");
    d.Usuario = c.t("Usuario");
    d.PessoaCliente = c.t("PessoaCliente");
    d.Fone = c.t("Fone");
    d.Obs1 = c.t("Obs1");
    d.Obs2 = c.t("Obs2");
    d.Obs3 = c.t("Obs3");
    d.Data = c.v("Data").toDateTime();

    // The client's own row, with its number, for the address.
    cv::data::OpenRequest cli;
    cli.provider = QStringLiteral("DataSetProvider_Geral");
    cli.commandText = QStringLiteral(
        "Select RazaoSocial, TipoDeEndereco,Endereco,Bairro,Cidade, Uf,Cep, Numero,ClassificacaoFiscal From Cliente where Cnpj=:Cnpj");
    // The CNPJ is passed as the quotation row holds it, without trimming; the trimming is left to
    // montaCarta when it prints.
    cli.params = {cv::data::Param{QStringLiteral("Cnpj"), d.CnpjDoCliente}};
    const DataPacket k = licenca.open(cli).packet;
    if (!k.rows.isEmpty()) {
        const Linha l{k, 0};
        d.RazaoSocial = l.t("RazaoSocial");
        d.TipoDeEndereco = l.t("TipoDeEndereco");
        d.Endereco = l.t("Endereco");
        d.Numero = l.t("Numero");
        d.Bairro = l.t("Bairro");
        d.Cidade = l.t("Cidade");
        d.Uf = l.t("Uf");
        d.Cep = l.t("Cep");
    }

    // The items arrive inside the quotation row, as a column whose value is itself a DataPacket.
    // If the column is absent, or its value is of another type, `itens` stays empty and the letter
    // is still laid out with zero sums.
    const int ni = p.indexOf(QStringLiteral("SQLDataSet_CotacaoItem"));
    if (ni >= 0) {
        const DataPacket itens = p.rows.at(0).value(ni).value<DataPacket>();
        for (int i = 0; i < itens.rows.size(); ++i) {
            const Linha l{itens, i};
            ItemDaCarta it;
            it.NotaFiscal = l.t("NotaFiscal");
            it.CidadeColeta = l.t("CidadeColeta");
            it.UfColeta = l.t("UfColeta");
            it.CidadeEntrega = l.t("CidadeEntrega");
            it.UfEntrega = l.t("UfEntrega");
            it.CifFob = l.t("CifFob");
            it.Volumes = l.v("Valumes").toInt();
            it.Peso = l.n("Peso");
            it.ValorDaNota = l.n("ValorDaNota");
            it.frete = freteDe(l);
            // The total is held twice: in `frete` for the composition sums and in the LinhaDaCarta
            // base for the printed table, which never sees `frete`. Both must carry the same
            // figure.
            it.FreteTotal = it.frete.FreteTotal;
            d.itens.append(it);
        }
    }
    return d;
}

// Adds the money components item by item, so totals of 100.00 and 50.50 give 150.50. The two
// rates, the calculation base, FreteIcmsIss and the document type are not accumulated and keep
// their TFrete defaults; adding rates of several items would give no usable rate. An empty list
// returns a default TFrete.
TFrete somaDosItens(const QList<ItemDaCarta> &itens)
{
    TFrete s;
    for (const ItemDaCarta &i : itens) {
        const TFrete &f = i.frete;
        s.FreteValor += f.FreteValor;
        s.FretePeso += f.FretePeso;
        s.FretePercentual += f.FretePercentual;
        s.FretePesoExcedente += f.FretePesoExcedente;
        s.FreteCat += f.FreteCat;
        s.FreteDespacho += f.FreteDespacho;
        s.FretePorNotaFiscal += f.FretePorNotaFiscal;
        s.FreteTaxas += f.FreteTaxas;
        s.FreteGris += f.FreteGris;
        s.FretePedagio += f.FretePedagio;
        s.FreteSeguro += f.FreteSeguro;
        s.FreteOutros += f.FreteOutros;
        s.FreteColeta += f.FreteColeta;
        s.FreteEntrega += f.FreteEntrega;
        s.FreteIcms += f.FreteIcms;
        s.FreteIss += f.FreteIss;
        s.FreteTotal += f.FreteTotal;
        s.FreteAdeme += f.FreteAdeme;
    }
    return s;
}

// Each list entry is one printed line and the empty ones are vertical spacing. The paragraph is
// broken by hand at 48 characters, with "co-" continuing as "tação" on the next entry, so those
// lines must be reworded together. Blank Obs fields still take their entries, which keeps the list
// at 24.
QStringList textoDaCarta(const DadosDaCarta &d, const shell::TConfig &c)
{
    QStringList t{QString(), QString(), QString(),
                  QStringLiteral("A/C do Sr(a) ") + d.PessoaCliente.trimmed(),
                  QStringLiteral("Telefone     ") + d.Fone.trimmed(),
                  QString(), QString(),
                  QStringLiteral("          Conforme contato anterior, segue a co-"),
                  QStringLiteral("tação de frete solicitada. Informamos ainda  que"),
                  QStringLiteral("estamos a disposição para sanar quaisquer dúvida"),
                  QStringLiteral("que possa surgir."),
                  QString(), QString(), QString(),
                  QStringLiteral("Atenciosamente..."),
                  QString(),
                  QStringLiteral("Departamento Comercial."),
                  c.RazaoSocial.trimmed(),
                  QString(),
                  QStringLiteral("OBSERVAÇÕES"),
                  QString(),
                  d.Obs1.trimmed(), d.Obs2.trimmed(), d.Obs3.trimmed()};
    return t;
}

namespace {

using cv::print::Band;
using cv::print::BandType;
using cv::print::FontSpec;
using cv::print::ReportItem;

FontSpec fonteDaCotacao(double pontos, bool negrito = false, const QString &familia = QStringLiteral("Arial"))
{
    FontSpec f;
    f.family = familia;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// The label's height follows from the font at half a millimetre per point: 9 pt gives 4.5 mm and
// 12 pt gives 6 mm. The rows in montaCarta are spaced to match, for example 6, 10.5, 15 and 19.5,
// so a larger font needs wider steps there.
ReportItem rotuloDaCotacao(double x, double y, double w, const QString &texto, const FontSpec &f = fonteDaCotacao(9),
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
{
    ReportItem i = ReportItem::label(QString(), QRectF(x, y, w, f.pointSize * 0.5), texto, f);
    i.align = a;
    return i;
}

QString dinheiro(double v) { return cv::text::formatFloat(u"###,##0.00", v); }

} // namespace

// Places every element at fixed coordinates on a single Title band, across a width of 190 mm.
// Nothing flows: a block that grows does not push the next one down, so adding a row means
// checking the y values below it.
std::unique_ptr<cv::print::Report> montaCarta(const DadosDaCarta &d, const shell::TConfig &c)
{
    auto r = std::make_unique<cv::print::Report>();
    r->setup = cv::print::PageSetup::a4();
    r->setup.title = QStringLiteral("Cotação de Frete ") + d.Controle.trimmed();
    // The lowest block, the invoice table, starts at 178 and is 95 high, so it ends at 273 and
    // still fits in the 277 of the band.
    Band b(BandType::Title, 277);
    auto &it = b.items;

    // Letterhead.
    const QPixmap logo = shell::TForm_LogoDeCliente().imagem(c.NomeFantasia.trimmed());
    // Without a logo the left 40 mm stay blank; the company lines keep their x of 45 either way.
    if (!logo.isNull()) {
        ReportItem img;
        img.kind = ReportItem::Kind::Image;
        img.rectMm = QRectF(0, 0, 40, 20);
        img.image = logo.toImage();
        img.fit = cv::print::ImageFit::Zoom;
        it.append(img);
    }
    // Address parts the installation left empty print no separator.
    auto junta = [](const QStringList &partes, const QString &sep) {
        QStringList cheias;
        for (const QString &p : partes)
            if (!p.trimmed().isEmpty())
                cheias.append(p.trimmed());
        return cheias.join(sep);
    };
    it.append(rotuloDaCotacao(45, 0, 145, c.RazaoSocial, fonteDaCotacao(12, true)));
    // The inner join puts a space between street type and street, the outer one a comma before the
    // number. "RUA", "X" and "10" give "RUA X, 10", and with no number the result is "RUA X"
    // without a trailing comma.
    it.append(rotuloDaCotacao(45, 6, 145, junta({junta({c.TipoDeEndereco, c.Endereco}, QStringLiteral(" ")), c.Numero}, QStringLiteral(", "))));
    it.append(rotuloDaCotacao(45, 10.5, 145, junta({c.Bairro, c.Cidade, c.Uf}, QStringLiteral(" - "))));
    // The blank test comes before the prefix is added, because "CEP: " alone would count as a
    // filled part and junta would print it.
    it.append(rotuloDaCotacao(45, 15, 145, junta({c.Cep.trimmed().isEmpty() ? QString() : QStringLiteral("CEP: ") + c.Cep,
                                         c.Fone.trimmed().isEmpty() ? QString() : QStringLiteral("Fone: ") + c.Fone},
                                        QStringLiteral("   "))));
    // The last letterhead row ends at 19.5 + 4.5 = 24, just above the rule drawn at 25.
    if (!c.Site.trimmed().isEmpty())
        it.append(rotuloDaCotacao(45, 19.5, 145, QStringLiteral("visite nosso site ") + c.Site.trimmed()));
    it.append(ReportItem::line(QRectF(0, 25, 190, 0), 0.4));

    // Client and quotation.
    it.append(rotuloDaCotacao(0, 28, 120, QStringLiteral("DADOS DO CLIENTE"), fonteDaCotacao(9, true)));
    it.append(rotuloDaCotacao(0, 33, 120, d.RazaoSocial.trimmed(), fonteDaCotacao(9, true)));
    it.append(rotuloDaCotacao(0, 37.5, 120, QStringLiteral("CNPJ: ") + d.CnpjDoCliente.trimmed()));
    it.append(rotuloDaCotacao(0, 42, 120, d.TipoDeEndereco.trimmed() + u' ' + d.Endereco.trimmed() + u' ' + d.Numero.trimmed()));
    it.append(rotuloDaCotacao(0, 46.5, 120, d.Bairro.trimmed() + QStringLiteral(" - ") + d.Cidade.trimmed() + QStringLiteral(" - ")
                                       + d.Uf.trimmed() + QStringLiteral("  CEP: ") + d.Cep.trimmed()));
    it.append(rotuloDaCotacao(125, 28, 65, QStringLiteral("REF. COTAÇÃO DE FRETE"), fonteDaCotacao(9, true)));
    it.append(rotuloDaCotacao(125, 33, 65, QStringLiteral("COTAÇÃO nº ") + d.Controle.trimmed(), fonteDaCotacao(9, true)));
    it.append(rotuloDaCotacao(125, 37.5, 65, QStringLiteral("Usuário Emissor ") + d.Usuario.trimmed()));
    // A null date in the quotation becomes an invalid QDateTime, and then only the label is
    // printed.
    it.append(rotuloDaCotacao(125, 42, 65, QStringLiteral("Emissão em ") + (d.Data.isValid() ? d.Data.toString(QStringLiteral("dd/MM/yyyy")) : QString())));
    it.append(ReportItem::line(QRectF(0, 52, 190, 0), 0.2));

    // Covering text on the left, freight composition on the right.
    ReportItem memo;
    memo.kind = ReportItem::Kind::Memo;
    // The text block ends at 54 + 115 = 169, above the services heading at 172, and its right edge
    // at 105 stays clear of the composition column at 115.
    memo.rectMm = QRectF(0, 54, 105, 115);
    memo.lines = textoDaCarta(d, c);
    // A fixed-pitch font keeps the hand-made line breaks predictable. At 9 pt a Courier New
    // character is about 1.9 mm wide, so some 55 fit in 105 mm, against the 48 of the longest
    // fixed line.
    memo.font = fonteDaCotacao(9, false, QStringLiteral("Courier New"));
    it.append(memo);

    const TFrete s = somaDosItens(d.itens);
    it.append(rotuloDaCotacao(115, 56, 75, QStringLiteral("COMPOSIÇÃO DO FRETE"), fonteDaCotacao(9, true)));
    // List order is print order. The total has to stay last, because the loop draws the separating
    // rule just before it.
    const QList<std::pair<QString, double>> composicao{
        {QStringLiteral("FRETE PESO"), s.FretePeso},
        {QStringLiteral("FRETE VALOR"), s.FreteValor},
        {QStringLiteral("FRETE PERCENTUAL"), s.FretePercentual},
        {QStringLiteral("FRETE PESO EXCEDENTE"), s.FretePesoExcedente},
        {QStringLiteral("CAT"), s.FreteCat},
        {QStringLiteral("DESPACHO"), s.FreteDespacho},
        {QStringLiteral("FRETE POR NOTA"), s.FretePorNotaFiscal},
        {QStringLiteral("TAXAS"), s.FreteTaxas},
        {QStringLiteral("GRIS"), s.FreteGris},
        {QStringLiteral("PEDÁGIO"), s.FretePedagio},
        {QStringLiteral("SEGURO"), s.FreteSeguro},
        {QStringLiteral("OUTRAS TAXAS"), s.FreteOutros},
        {QStringLiteral("FRETE COLETA"), s.FreteColeta},
        {QStringLiteral("FRETE ENTREGA"), s.FreteEntrega},
        {QStringLiteral("ADEME"), s.FreteAdeme},
        {QStringLiteral("ICMS"), s.FreteIcms},
        {QStringLiteral("ISS"), s.FreteIss},
        {QStringLiteral("TOTAL DO FRETE"), s.FreteTotal},
    };
    // With 17 components at 5 mm each, y runs from 62 to 147; the rule is drawn there and the
    // total at 148, ending near 152. That leaves room for three more rows before the heading at
    // 172.
    double y = 62;
    for (const auto &[nome, valor] : composicao) {
        // The total row is recognised by its caption, so changing the text in the list above means
        // changing it here too, or the rule and the bold type are lost.
        const bool total = nome == QLatin1String("TOTAL DO FRETE");
        if (total) {
            it.append(ReportItem::line(QRectF(115, y, 75, 0), 0.2));
            y += 1;
        }
        it.append(rotuloDaCotacao(115, y, 50, nome, fonteDaCotacao(8.5, total)));
        it.append(rotuloDaCotacao(160, y, 30, dinheiro(valor), fonteDaCotacao(8.5, total), Qt::AlignRight | Qt::AlignTop));
        y += 5;
    }

    // The quoted invoices.
    const double yServicos = 172;
    it.append(rotuloDaCotacao(0, yServicos, 190, QStringLiteral("SERVIÇOS CALCULADOS NESSA COTAÇÃO DE FRETE"), fonteDaCotacao(9, true)));
    ReportItem tabela;
    tabela.kind = ReportItem::Kind::Memo;
    tabela.rectMm = QRectF(0, yServicos + 6, 190, 95);
    // Copying into a list of the base type slices each item down to its LinhaDaCarta part, which
    // is all the table needs.
    tabela.lines = tabelaDaCarta(QList<LinhaDaCarta>(d.itens.cbegin(), d.itens.cend()));
    // At 7 pt a character is about 1.5 mm wide, so the table's 88-character rule takes roughly 130
    // of the 190 mm. The fixed pitch is what lines up the columns, since they are made of spaces.
    tabela.font = fonteDaCotacao(7, false, QStringLiteral("Courier New"));
    it.append(tabela);

    // The band is copied into the report, so items added to `b` after this point would not be
    // printed.
    r->titles.append(b);
    return r;
}

// The name depends on Controle alone, trimmed so that field padding stays out of it: " 123 " gives
// "Cotação_123.pdf". Exporting the same number again leads to the same path.
QString arquivoDaCarta(const QString &controle)
{
    return QDir(cv::os::installSubFolder(QStringLiteral("Cotação"))).filePath(QStringLiteral("Cotação_") + controle.trimmed() + QStringLiteral(".pdf"));
}

// Reads, lays out and delivers the letter in one call. An empty result after a preview means that
// no file was written.
QString ImprimeCotacao(bool preview, const QString &filial, const QString &controle, cv::data::ProviderConnection *licenca)
{
    // A given connection is borrowed for the duration of the call. Without one the session's
    // broker is dereferenced, so it must already exist.
    cv::data::ProviderConnection &conexao = licenca ? *licenca : *shell::dmConexao().ConnectionBroker_Licenca;
    const DadosDaCarta d = leCarta(conexao, filial, controle);
    if (!d.encontrada)
        cv::ui::messageBox(QStringLiteral("Não há Registros Selecionado para ser Impresso...!"), cv::ui::applicationTitle(),
                           cv::ui::MessageButtons::Ok, cv::ui::MessageIcon::Information);
    auto carta = montaCarta(d, shell::Config());
    if (preview) {
        carta->preview();
        return {};
    }
    // The file is named from the requested number, not from d.Controle, which is empty when the
    // quotation was not found.
    return carta->exportPdf(arquivoDaCarta(controle));
}

} // namespace cv::freight
