// The duplicata page reports "9999" and "9998": one title band of 132 mm, one page. "9998"
// places the client block and the value boxes further right and words the acceptance text
// over three lines.
#include "billing/printouts/FormulariosDaFatura.h"
#include "billing/printouts/PaginasDaFatura.h"
#include "platform/print/Report.h"
#include "shell/Config.h"
#include "shell/Diversos.h"

namespace cv::billing {

using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

namespace {

// Keeps the default typeface of LetraDaFatura; the amount in words calls that function directly to
// get a fixed-width one.
FontSpec fonteDup(double pontos, bool negrito = false) { return LetraDaFatura(pontos, negrito); }

// Builds a label at a fixed position in millimetres, its height taken from the font: 8 points give
// 5 mm and 14 points give 8 mm. Changing a font size therefore also changes how far the label
// reaches towards the row below.
ReportItem rotulo(const QString &nome, double x, double y, double w, const QString &t, const FontSpec &f = fonteDup(8),
                  Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
{
    ReportItem i = ReportItem::label(nome, QRectF(x, y, w, f.pointSize * 0.5 + 1), t, f);
    i.align = a;
    return i;
}

} // namespace

// The amount in words of the invoice's total less its discount, cut to 87 characters.
QString ExtensoDaDuplicata(const DadosDaFatura &dados)
{
    // TotalValorDaFatura wins whenever it is present and not null, even at zero; otherwise
    // ValorDaFatura is used. A total of 1000 with a discount of 50 is worded as 950, and a missing
    // discount counts as 0.
    double total = 0;
    const QVariant t = dados.fatura.valor(QStringLiteral("TotalValorDaFatura"));
    total = t.isValid() && !t.isNull() ? t.toDouble() : dados.fatura.numero(QStringLiteral("ValorDaFatura"));
    return shell::ValorPorExtenso(total - dados.fatura.numero(QStringLiteral("Desconto"))).left(87);
}

// Draws both layouts, with jlm selecting the positions and wording of "9998". Positions are
// absolute, so a taller item does not push the rest down. The issuer's name and the logo are
// chosen by the caller, because they can depend on the invoice.
void MontaDuplicata(print::Report &report, const DadosDaFatura &dados, const shell::TConfig &c, const QString &emitente,
                    const QImage &logo, bool jlm)
{
    const FonteDaFatura d(dados);
    report.setup = print::PageSetup::a4();
    report.setup.title = QStringLiteral("Duplicata ") + d.text(QStringLiteral("Fatura")).trimmed();
    Band b(BandType::Title, 132);
    // Without a logo its area stays blank and nothing shifts: the image spans 1 to 66 mm and the
    // issuer's text starts at 66 mm either way.
    if (!logo.isNull()) {
        ReportItem l;
        l.kind = ReportItem::Kind::Image;
        l.name = QStringLiteral("Logo");
        l.rectMm = QRectF(1, 1, 65, 26);
        l.image = logo;
        l.fit = print::ImageFit::Center;
        b.items << l;
    }
    b.items << rotulo(QStringLiteral("Emitente"), 66, 4, 80, emitente, fonteDup(9, true));
    b.items << rotulo(QStringLiteral("EnderecoDoEmitente"), 66, 8, 80, c.TipoDeEndereco + QLatin1Char(' ') + c.Endereco + QLatin1Char(' ') + c.Numero);
    b.items << rotulo(QStringLiteral("BairroDoEmitente"), 66, 13, 80, c.Bairro + QStringLiteral(" - ") + c.Cidade + QStringLiteral(" - ") + c.Uf);
    b.items << rotulo(QStringLiteral("CepDoEmitente"), 66, 18, 40, c.Cep.trimmed());
    b.items << rotulo(QStringLiteral("FoneDoEmitente"), 66, 22, 40, c.Fone.trimmed());
    b.items << rotulo(QStringLiteral("Titulo"), 152, 2, 40, QStringLiteral("DUPLICATA"), fonteDup(14, true));
    b.items << rotulo(QString(), 146, 14, 10, QStringLiteral("CNPJ"));
    b.items << rotulo(QStringLiteral("CnpjDoEmitente"), 156, 14, 34, c.CnpjFilial.trimmed());
    b.items << rotulo(QString(), 146, 20, 10, QStringLiteral("INSC"));
    b.items << rotulo(QStringLiteral("InscricaoDoEmitente"), 156, 20, 34, c.Inscricao);

    // the row of boxes: captions at 29 and 34 mm, values at 40 mm
    const double x0 = jlm ? 23 : 0;
    // One box of the row: the item name, two caption lines, the value, the width and the value's
    // horizontal alignment. The width also decides where the next box begins.
    struct Caixa { const char *nome, *legenda1, *legenda2; QString valor; double w; Qt::Alignment a; };
    // The widths add up to 188 mm in "9999". In "9998" the row starts 23 mm further right, and the
    // last box shrinks from 54 to 32 mm so that the row still ends at 189 mm.
    const Caixa caixas[] = {
        {"NumeroDaDuplicata", "Duplicata nº", "", d.text(QStringLiteral("Fatura")), 28, Qt::AlignLeft},
        {"ValorDaFatura", "Fatura/Duplicata", "Valor em R$", d.text(QStringLiteral("ValorDaFatura")), 30, Qt::AlignRight},
        {"Ordem", "Duplicata", "Nº de Ordem", d.text(QStringLiteral("Duplicata.Ordem")), 24, Qt::AlignHCenter},
        {"Emissao", "Emissão", "", d.text(QStringLiteral("Emissao")), 26, Qt::AlignLeft},
        {"Vencimento", "Vencimento", "", d.text(QStringLiteral("Duplicata.Vencimento")), 26, Qt::AlignLeft},
        {"UsoDaInstituicao", "Para uso da Instituição", "Financeira", QString(), jlm ? 32.0 : 54.0, Qt::AlignLeft}};
    // Each box starts where the previous one ended, so in "9999" the left edges are 0, 28, 58, 82,
    // 108 and 134 mm. Widening one box moves all those after it.
    double x = x0;
    for (const Caixa &k : caixas) {
        b.items << ReportItem::box(QRectF(x, 28, k.w, 17));
        // The captions contain accented letters and are stored as UTF-8; reading them as Latin-1
        // would print wrong characters.
        b.items << rotulo(QString(), x + 1, 29, k.w - 2, QString::fromUtf8(k.legenda1), fonteDup(6));
        b.items << rotulo(QString(), x + 1, 34, k.w - 2, QString::fromUtf8(k.legenda2), fonteDup(6));
        // The given alignment replaces the default of rotulo completely, so the top flag has to be
        // added again here.
        b.items << rotulo(QLatin1String(k.nome), x + 1, 40, k.w - 2, k.valor, fonteDup(8, true), k.a | Qt::AlignTop);
        x += k.w;
    }
    // The discount row follows the offset of the boxes, while the caption of special conditions
    // below stays at 3 mm in both layouts.
    b.items << rotulo(QString(), x0 + 3, 47, 20, QStringLiteral("Desconto"));
    b.items << rotulo(QStringLiteral("Desconto"), x0 + 25, 47, 30, d.text(QStringLiteral("Desconto")));
    b.items << rotulo(QString(), x0 + 86, 47, 10, QStringLiteral("Até"));
    b.items << rotulo(QString(), 3, 52, 40, QStringLiteral("Condições Especiais"));

    // Left edge of the client's data, 23 mm further right in "9998", the same shift as the boxes.
    // The SACADO caption does not move.
    const double xc = jlm ? 49 : 26;
    b.items << rotulo(QString(), 3, 58, 20, QStringLiteral("SACADO"), fonteDup(8, true));
    b.items << rotulo(QStringLiteral("Sacado"), xc, 59, 120, d.text(QStringLiteral("RazaoSocial")), fonteDup(10, true));
    // The address lines read the Cob columns, whereas the name, CNPJ and Inscricao come from the
    // columns without that prefix.
    b.items << rotulo(QStringLiteral("EnderecoDoSacado"), xc, 64, 140,
                      d.text(QStringLiteral("CobTipoDeEndereco")) + QLatin1Char(' ') + d.text(QStringLiteral("CobEndereco")) + QLatin1Char(' ')
                          + d.text(QStringLiteral("CobNumero")));
    b.items << rotulo(QStringLiteral("BairroDoSacado"), xc, 69, 140,
                      d.text(QStringLiteral("CobBairro")) + QStringLiteral(" - ") + d.text(QStringLiteral("CobCidade")) + QStringLiteral(" - ")
                          + d.text(QStringLiteral("CobUf")) + QStringLiteral("  CEP: ") + d.text(QStringLiteral("CobCep")));
    b.items << rotulo(QString(), xc - 10, 74, 10, QStringLiteral("CNPJ"));
    b.items << rotulo(QStringLiteral("CnpjDoSacado"), xc, 74, 50, d.text(QStringLiteral("Cnpj")));
    // The 16 mm caption ends exactly where its value begins, at 149 or 172 mm, so both positions
    // must change together.
    b.items << rotulo(QString(), (jlm ? 172 : 149) - 16, 74, 16, QStringLiteral("INSC.EST"));
    b.items << rotulo(QStringLiteral("InscricaoDoSacado"), jlm ? 172 : 149, 74, 30, d.text(QStringLiteral("Inscricao")));

    b.items << rotulo(QString(), 5, 83, 20, QStringLiteral("Valor por"));
    b.items << rotulo(QString(), 5, 87, 20, QStringLiteral("Extenso"));
    // In this fixed-width face at 7 points, the 87 characters that ExtensoDaDuplicata allows take
    // about 129 mm, well inside the 165 mm box. The row of asterisks below is equally long in
    // "9999" and 76 characters in "9998".
    b.items << rotulo(QStringLiteral("Extenso"), 27, 84, 165, ExtensoDaDuplicata(dados), LetraDaFatura(7, true, QStringLiteral("Courier New")));
    b.items << rotulo(QStringLiteral("Asteriscos"), 27, 88, 165, QString(jlm ? 76 : 87, QLatin1Char('*')), LetraDaFatura(7, true, QStringLiteral("Courier New")));

    // The Aceite names do not mean the same in both layouts: Aceite2 holds wording here but the
    // company's name in the other branch. The company also differs, RazaoSocial here and
    // NomeFantasia there, each cut to 14 characters before the comma.
    if (jlm) {
        b.items << rotulo(QStringLiteral("Aceite1"), 26, 94, 165,
                          QStringLiteral("Reconheço(cemos) a exatidão desta duplicata de serviço (Transportes)  na Importância acima que "));
        b.items << rotulo(QStringLiteral("Aceite2"), 26, 99, 30, QStringLiteral("pagarei(emos) a  "));
        b.items << rotulo(QStringLiteral("Aceite3"), 55, 99, 60, c.RazaoSocial.left(14) + QLatin1Char(','));
        b.items << rotulo(QStringLiteral("Aceite4"), 26, 103, 165, QStringLiteral("ou a sua ordem na praça e vencimento(s) acima indicado(s)"));
    } else {
        b.items << rotulo(QStringLiteral("Aceite1"), 2, 94, 188,
                          QStringLiteral("Reconheço(cemos) a exatidão desta duplicata de serviço (Transportes)  na Importância acima que pagarei(emos) a  "));
        b.items << rotulo(QStringLiteral("Aceite2"), 1, 99, 56, c.NomeFantasia.left(14) + QLatin1Char(','));
        b.items << rotulo(QStringLiteral("Aceite3"), 58, 98, 130, QStringLiteral("ou a sua ordem na praça e vencimento(s) acima indicado(s)."));
    }

    // ya is the height of the signature lines and yl that of the captions under them. The lowest
    // caption, at 124 mm and 4.5 mm high, ends at 128.5 mm, inside the 132 mm band.
    const double ya = jlm ? 119 : 112, yl = jlm ? 124 : 116;
    const double colunas[] = {2, 70, 132};
    // The first column has no fixed caption: "9999" puts the trade name there after the loop, and
    // "9998" leaves it without one.
    const char *legendas[] = {nullptr, "Data do Aceite", "Assinatura do Sacado"};
    for (int i = 0; i < 3; ++i) {
        // The middle column is a date to fill in, made of text instead of a ruled line. A label is
        // placed by its top edge, so it starts 4 mm higher to bring the underscores near the level
        // of the lines.
        if (i == 1)
            b.items << rotulo(QString(), colunas[i], ya - 4, 56, QStringLiteral("_____/_____/__________"), fonteDup(8), Qt::AlignHCenter);
        else
            b.items << ReportItem::line(QRectF(colunas[i], ya, 56, 0));
        if (legendas[i])
            b.items << rotulo(QString(), colunas[i], yl, 56, QLatin1String(legendas[i]), fonteDup(7), Qt::AlignHCenter);
    }
    if (!jlm)
        b.items << rotulo(QStringLiteral("NomeSobAssinatura"), colunas[0], yl, 56, c.NomeFantasia.trimmed(), fonteDup(7), Qt::AlignHCenter);
    report.titles = {b};
}

namespace {

// One class serves both codes; the flag chooses the form value given to the base, which guides the
// logo, and later the layout.
class DuplicataDePagina : public FormularioDePagina {
public:
    explicit DuplicataDePagina(bool jlm)
        : FormularioDePagina(jlm ? FormularioDaFatura::Duplicata9998 : FormularioDaFatura::Duplicata9999), m_jlm(jlm) {}
    // Gathers what MontaDuplicata does not look up itself: the configuration, the issuer's name
    // for this company and series, and the logo. Of the request only Visualizar is used, so the
    // PDF options have no effect here.
    ResultadoDaFatura imprime(const DadosDaFatura &dados, const PedidoDaFatura &pedido) override
    {
        const shell::TConfig &c = shell::Config();
        print::Report r;
        MontaDuplicata(r, dados, c,
                       NomeDoEmitente(m_formulario, c, dados.fatura.texto(QStringLiteral("Empresa")),
                                      dados.fatura.texto(QStringLiteral("SerieDaFatura"))),
                       escolheLogo(dados), m_jlm);
        return SaidaDaFatura(r.prepare(), pedido.Visualizar);
    }

private:
    bool m_jlm;
};

} // namespace

// "9999" TForm_Dup_Carteira_Vrk, "9998" TForm_Dup_Carteira_JLM.
std::unique_ptr<FormularioDePagina> CriaDuplicata(const QString &codigo)
{
    // Any code other than "9998" gives the "9999" layout, unknown ones included, so a new code
    // needs its own case before it reaches this function.
    return std::make_unique<DuplicataDePagina>(codigo == QLatin1String("9998"));
}

} // namespace cv::billing
