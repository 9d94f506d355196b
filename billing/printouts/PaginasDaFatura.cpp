/*
 * Lays out one A4 sheet of the invoice from fixed positions in millimetres. The header band
 * carries the issuer, the client box, the observations and the column of value cells; a child band
 * under it carries the list's title, and the summary band this sheet's bill memo. The issuer's
 * name, logo and both memos come ready in the sheet's data, the other texts from the invoice
 * source and the session. The receipt variant uses the same frame with fewer lines and a shorter
 * summary, so a moved item has to be checked in both.
 */
#include "billing/printouts/PaginasDaFatura.h"

#include "shell/Config.h"

namespace cv::billing {

using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

FontSpec LetraDaFatura(double pontos, bool negrito, const QString &familia)
{
    FontSpec f;
    f.family = familia;
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

namespace {

// Gives the items below their default type. The sheet builder's parameter is called fonte_ because
// a parameter named fonte would hide this function.
FontSpec fonte(double pontos, bool negrito = false, const QString &familia = QStringLiteral("Arial"))
{
    return LetraDaFatura(pontos, negrito, familia);
}

ReportItem texto(const QString &nome, double x, double y, double w, double h, const QString &t, const FontSpec &f = fonte(8),
                 Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
{
    ReportItem i = ReportItem::label(nome, QRectF(x, y, w, h), t, f);
    i.align = a;
    return i;
}

ReportItem memo(const QString &nome, const QRectF &mm, const QStringList &linhas, const FontSpec &f)
{
    // The lines go in already broken, one entry per printed line, as the memo builders made them.
    ReportItem i;
    i.kind = ReportItem::Kind::Memo;
    i.name = nome;
    i.rectMm = mm;
    i.lines = linhas;
    i.font = f;
    return i;
}

// A caption over its value inside the invoice box.
void celula(Band &b, const QString &nome, double x, double y, double w, const QString &legenda, const QString &valor,
            const FontSpec &f = fonte(8, true), Qt::Alignment a = Qt::AlignRight | Qt::AlignTop)
{
    // The 8 mm box holds the caption from 0.5 to 3.5 and the value from 3.5 to 8, so rows placed 8
    // mm apart touch without overlapping. Only the value gets the item name; the caption's stays
    // empty.
    b.items << ReportItem::box(QRectF(x, y, w, 8));
    b.items << texto(QString(), x + 1, y + 0.5, w - 2, 3, legenda, fonte(5.5));
    b.items << texto(nome, x + 1, y + 3.5, w - 2, 4.5, valor, f, a);
}

} // namespace

void MontaFolhaDaFatura(print::Report &report, const FonteDaFatura &fonte_, const shell::TConfig &c, const FolhaDaFatura &folha)
{
    const FonteDaFatura &d = fonte_;
    // A4 less these margins leaves 190 by 281 mm. The items reach 188 across, and the bands take
    // 123+9+144 = 276 down, or 253 on the receipt, so a sheet has 5 mm to spare before it would
    // run over the page.
    report.setup = print::PageSetup::a4();
    report.setup.marginsMm = QMarginsF(10, 8, 10, 8);
    report.setup.title = folha.recibo ? QStringLiteral("Cópia de Fatura")
                                      : QStringLiteral("Cópia de Fatura Numero ") + d.text(QStringLiteral("Fatura")).trimmed();

    Band &h = report.pageHeader;
    // Assigning a new band clears what the header held, so it has to come before the first item is
    // added. h is a reference, so the items go straight into the report.
    h = Band(BandType::PageHeader, 123);
    // Without a picture no item is added, and the issuer's texts stay at 66 mm, just right of the
    // logo's 65.
    if (!folha.logo.isNull()) {
        ReportItem logo;
        logo.kind = ReportItem::Kind::Image;
        logo.name = QStringLiteral("Logo");
        logo.rectMm = QRectF(0, 1, 65, 26);
        logo.image = folha.logo;
        logo.fit = print::ImageFit::Center;
        h.items << logo;
    }
    h.items << texto(QStringLiteral("Emitente"), 66, 4, 85, 4, folha.emitente, fonte(9, true));
    h.items << texto(QStringLiteral("EnderecoDoEmitente"), 66, 8, 85, 4,
                     c.TipoDeEndereco + QLatin1Char(' ') + c.Endereco + QLatin1Char(' ') + c.Numero);
    h.items << texto(QStringLiteral("BairroDoEmitente"), 66, 13, 85, 4, c.Bairro + QStringLiteral(" - ") + c.Cidade + QStringLiteral(" - ") + c.Uf);
    h.items << texto(QStringLiteral("CepDoEmitente"), 66, 18, 25, 4, c.Cep.trimmed());
    if (!folha.recibo)
        h.items << texto(QStringLiteral("InscricaoDoEmitente"), 92, 18, 60, 4,
                         QStringLiteral("CNPJ ") + c.CnpjFilial.trimmed() + QStringLiteral(" - IE ") + c.Inscricao.trimmed());
    h.items << texto(QStringLiteral("FoneDoEmitente"), 66, 22, 60, 4, c.Fone.trimmed());
    h.items << texto(QString(), 155, 4, 33, 6, QStringLiteral("FATURA"), fonte(12, true));
    h.items << texto(QStringLiteral("NumeroDaFatura"), 150, 10, 38, 6, d.text(QStringLiteral("Fatura")), fonte(12, true), Qt::AlignRight | Qt::AlignTop);

    // the client box
    h.items << ReportItem::box(QRectF(0, 30, 132, 30));
    h.items << texto(QString(), 1, 31, 60, 4, QStringLiteral("DADOS DO SACADO"), fonte(7, true));
    h.items << texto(QStringLiteral("Sacado"), 1, 39, 80, 4, d.text(QStringLiteral("RazaoSocial")), fonte(8, true));
    h.items << texto(QString(), 83, 39, 10, 4, QStringLiteral("CNPJ:"));
    h.items << texto(QStringLiteral("CnpjDoSacado"), 93, 39, 38, 4, d.text(QStringLiteral("Cnpj")));
    h.items << texto(QStringLiteral("EnderecoDoSacado"), 1, 44, 130, 4,
                     d.text(QStringLiteral("CobTipoDeEndereco")) + QLatin1Char(' ') + d.text(QStringLiteral("CobEndereco")) + QLatin1Char(' ')
                         + d.text(QStringLiteral("CobNumero")));
    const QString cidade = d.text(QStringLiteral("CobCidade")) + QStringLiteral(" - ") + d.text(QStringLiteral("CobUf"));
    // The receipt puts district, city and postcode on one line at 47, which leaves the foot of the
    // client box free for the observations caption at 57. The invoice spreads them over the lines
    // at 48 and 54 and fits the telephone in between.
    if (folha.recibo) {
        h.items << texto(QStringLiteral("BairroDoSacado"), 1, 47, 130, 4,
                         d.text(QStringLiteral("CobBairro")) + QStringLiteral(" - ") + cidade + QStringLiteral("  CEP: ") + d.text(QStringLiteral("CobCep")));
    } else {
        h.items << texto(QStringLiteral("BairroDoSacado"), 1, 48, 80, 4, d.text(QStringLiteral("CobBairro")));
        h.items << texto(QString(), 83, 48, 10, 4, QStringLiteral("TEL:"));
        const QStringList fone = d.lookup(QStringLiteral("TelefoneComercial"));
        // value(0) gives an empty text when the lookup finds nothing, where at(0) would be out of
        // range.
        h.items << texto(QStringLiteral("FoneDoSacado"), 93, 48, 38, 4, fone.value(0));
        h.items << texto(QStringLiteral("CidadeDoSacado"), 1, 54, 130, 4, cidade + QStringLiteral(" - CEP ") + d.text(QStringLiteral("CobCep")));
    }
    // Both variants end at 122, within the box that closes at 123. The invoice starts lower, at
    // 70, because its caption stands inside the box at 63; the receipt's stands above the box, so
    // its memo can begin at 61.
    const double obsY = folha.recibo ? 61 : 70;
    const double obsH = folha.recibo ? 61 : 52;
    h.items << ReportItem::box(QRectF(0, 61, 132, 62));
    // obsY serves as the variant's mark here; the exact comparison holds because it was set from
    // the same literal. Changing the 70 above means changing it here too.
    h.items << texto(QString(), 51, obsY == 70 ? 63 : 57, 40, 4, QStringLiteral("OBSERVAÇÕES"), fonte(7, true));
    h.items << memo(QStringLiteral("Observacoes"), QRectF(1, obsY, 130, obsH), folha.observacoes, fonte(6, true));

    // the invoice box
    const double x = 134, w = 54;
    h.items << texto(QString(), x, 30, w, 4, QStringLiteral("DADOS DA FATURA"), fonte(7, true));
    // Eleven rows of 8 mm from 34 to 122, just inside the 123 mm header. The row at 66 is shared
    // by two cells of half the width.
    celula(h, QStringLiteral("Vencimento"), x, 34, w, QStringLiteral("VENCIMENTO"), d.text(QStringLiteral("Duplicata.Vencimento")), fonte(11, true));
    celula(h, QStringLiteral("FaturaOrdem"), x, 42, w, QStringLiteral("FATURA"),
           d.text(QStringLiteral("SerieDaFatura")) + QLatin1Char(' ') + d.text(QStringLiteral("Duplicata.Ordem")) + QLatin1Char(' ')
               + d.text(QStringLiteral("Fatura")));
    celula(h, QStringLiteral("Emissao"), x, 50, w, QStringLiteral("EMISSÃO"), d.text(QStringLiteral("Emissao")));
    celula(h, QStringLiteral("Portador"), x, 58, w, QStringLiteral("PORTADOR"), d.text(QStringLiteral("Duplicata.Descricao")), fonte(7, true));
    celula(h, QStringLiteral("Especie"), x, 66, w / 2, QStringLiteral("ESPÉCIE DO DOCUMENTO"), QStringLiteral("DUPLICATA"));
    celula(h, QStringLiteral("Moeda"), x + w / 2, 66, w / 2, QStringLiteral("MOEDA"), QStringLiteral("R$"));
    celula(h, QStringLiteral("ValorDoDocumento"), x, 74, w, QStringLiteral("(+) VALOR DO DOCUMENTO"), d.text(QStringLiteral("ValorDaFatura")));
    celula(h, QStringLiteral("TaxaDeJuros"), x, 82, w, QStringLiteral("(+) TAXA DE JUROS"), d.text(QStringLiteral("TaxaDeJurosAoDia")));
    // Printed inside the interest rate cell, not in one of its own: 85.5 is that cell's value
    // line, 82 + 3.5. The rate is aligned right and this amount left, which keeps them apart in
    // the 54 mm.
    ReportItem parcela = texto(QStringLiteral("ValorDaDuplicata"), x + 1, 85.5, 25, 4.5, d.text(QStringLiteral("Duplicata.ValorDaDuplicata")),
                               fonte(8, true));
    parcela.font.color = Qt::red;
    h.items << parcela;
    celula(h, QStringLiteral("JurosAoDia"), x, 90, w, QStringLiteral("(+) JUROS AO DIA"), d.text(QStringLiteral("Duplicata.ValorJurosAoDia")));
    celula(h, QStringLiteral("Multa"), x, 98, w, QStringLiteral("(+) MULTA"), d.text(QStringLiteral("Duplicata.ValorDaMulta")));
    celula(h, QStringLiteral("Desconto"), x, 106, w, QStringLiteral("(-) DESCONTO / ABATIMENTO"), d.text(QStringLiteral("Desconto")));
    celula(h, QStringLiteral("ValorCobrado"), x, 114, w, QStringLiteral("(=) VALOR COBRADO"), d.text(QStringLiteral("Duplicata.Saldo")));

    Band lista(BandType::Child, 9);
    lista.items << texto(QString(), 0, 2, 188, 5, QStringLiteral("LISTAGEM DE SERVIÇO PRESTADO"), fonte(9, true), Qt::AlignHCenter | Qt::AlignTop);
    // The band is copied into the list, so its title has to be added before this.
    h.children = {lista};

    report.summary = Band(BandType::Summary, folha.recibo ? 121 : 144);
    // The memo's columns are made of blanks and need the fixed-pitch type. At 5.5 points a Courier
    // New character is about 1.16 mm wide, so 141 of them take some 164 of the 188 mm. A full
    // sheet's 46 lines have about 2.3 mm each in the receipt's 106 mm, so more bills per sheet or
    // a larger type would first run short there.
    report.summary.items << memo(QStringLiteral("MemorandoDeConhecimentos"), QRectF(0, 0, 188, folha.recibo ? 106 : 129), folha.memorando,
                                 fonte(5.5, true, QStringLiteral("Courier New")));
}

} // namespace cv::billing
