/*
 * Turns a title into printable pages and sends them to the printer, the preview or a PDF.
 * PaginaDoTitulo is the centre: it sets the shared print parameters, has PreencherBoleto or
 * PreencherPersonalizado turn the title into texts, memos, images and codes keyed by component
 * name, and passes these to PaginaDoBoleto or PaginaDoPersonalizado, which place them in bands by
 * millimetre. The two halves meet only through those names, so a name changed in one must change
 * in the other. Visualizar, Imprimir and ExportaBoleto take the finished pages, and a document
 * without pages becomes the outcome Nada in the first two.
 */
#include "collection/printouts/LayoutsDoBoleto.h"

#include "collection/Instalacao.h"
#include "collection/engine/ParametrosDeImpressao.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Rotinas.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cv::collection::printouts {

using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

namespace {

QString data(Data d)
{
    return d.vazia() ? QString() : text::formatDate(u"dd/mm/yyyy", d.paraQDate());
}

QString dinheiro(Dinheiro v) { return text::formatFloat(u"#,##0.00", v.paraDouble()); }
QString reais(Dinheiro v) { return text::formatFloat(u"R$ #,##0.00", v.paraDouble()); }
// An empty date gives "00", so the number of bank 748 keeps its two leading year digits.
QString anoCurto(Data d) { return d.vazia() ? QStringLiteral("00") : text::formatDate(u"yy", d.paraQDate()); }

// Only adNao prints "N"; any other value prints "S".
QString aceite(const TbolTitulo &t) { return t.AceiteDocumento == TAceiteDocumento::adNao ? QStringLiteral("N") : QStringLiteral("S"); }

// The masks expect bare digits and add the punctuation: "12345678909" comes out as "CPF:
// 123.456.789-09". A number of type tiOutro has no label and no mask.
QString identidade(const TbolPessoa &p)
{
    switch (p.TipoInscricao) {
    case TTipoInscricao::tiPessoaFisica:
        return QStringLiteral("CPF: ") + FormatarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), p.NumeroCPFCGC);
    case TTipoInscricao::tiPessoaJuridica:
        return QStringLiteral("CNPJ: ") + FormatarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), p.NumeroCPFCGC);
    case TTipoInscricao::tiOutro:
        break;
    }
    return p.NumeroCPFCGC;
}

QString cep(const TbolPessoa &p) { return FormatarMascara(QStringLiteral("00000-000;0; "), p.Endereco.CEP); }

// The comparison is exact: "sim" or "SIM " leaves the fee switched off.
bool apenasSim(const QString &s) { return s == QLatin1String("SIM"); }

// The defaults of both layouts, then the driver's FormatarBoleto (silent when it has none).
TextosDoBanco textosDoBanco(const TbolTitulo &t, bool personalizado)
{
    const QString banco = codigoDoBancoDoTitulo(t);
    const TbolContaBancaria &conta = t.Cedente.ContaBancaria;
    TextosDoBanco r;
    if (personalizado) {
        // Bank 748 puts the agency's digit after a point: agency 0123, digit 45 and cedente 67890
        // give "0123.45/67890". The others show agency and cedente alone.
        r.AgenciaCodigoCedente = banco == QLatin1String("748")
                                     ? conta.CodigoAgencia + u'.' + conta.DigitoAgencia + u'/' + t.Cedente.CodigoCedente
                                     : conta.CodigoAgencia + u'/' + t.Cedente.CodigoCedente;
        // For bank 041 the first ten characters are used without a separate check digit;
        // nossoNumeroMostrado splits them for display.
        if (banco == QLatin1String("041"))
            r.NossoNumero = t.NossoNumero.left(10);
        else if (banco == QLatin1String("748"))
            r.NossoNumero = anoCurto(t.DataDocumento) + QStringLiteral("/2") + t.NossoNumero.trimmed() + u'-'
                            + t.DigitoNossoNumero().trimmed();
        else
            r.NossoNumero = t.NossoNumero + u'-' + t.DigitoNossoNumero();
    } else {
        r.AgenciaCodigoCedente = banco == QLatin1String("237")
                                     ? conta.CodigoAgencia + u'/' + t.Cedente.CodigoCedente
                                     : conta.CodigoAgencia.trimmed() + u'/' + t.Cedente.CodigoCedente.trimmed();
        r.NossoNumero = t.NossoNumero + u'-' + t.DigitoNossoNumero();
    }
    r.Carteira = t.Carteira;
    // Must come after the defaults above, which the driver receives and may replace.
    // EspecieDocumento has no default here, so it stays empty unless the driver fills it.
    chamaFormatarBoleto(t, r.AgenciaCodigoCedente, r.NossoNumero, r.Carteira, r.EspecieDocumento);
    return r;
}

// Gives the number as printed, starting from the text of textosDoBanco. For bank 041 "1234567890"
// becomes "12345678-90".
QString nossoNumeroMostrado(const TbolTitulo &t, const QString &nosso, bool personalizado)
{
    const QString banco = codigoDoBancoDoTitulo(t);
    if (banco == QLatin1String("041"))
        return nosso.left(8) + u'-' + nosso.mid(8, 2);
    // The personalised text of bank 748 already has its year prefix from textosDoBanco, so only
    // the standard layout adds it here; adding it in both would print it twice.
    if (banco == QLatin1String("748") && !personalizado)
        return anoCurto(t.DataDocumento) + QStringLiteral("/2") + nosso.left(8) + u'-' + nosso.mid(8, 2);
    return nosso;
}

// A null image comes back when there is no image folder or when the file is missing or unreadable.
// Callers test isNull() and print without the logo.
QImage logoDoBanco(const ContextoDoBoleto &c, const char *arquivo)
{
    if (c.PastaDeImagens.isEmpty())
        return QImage();
    return QImage(QDir(c.PastaDeImagens).filePath(QLatin1String(arquivo)));
}

} // namespace

// Composes the instruction sentences from the title's dates and amounts, in a fixed order; an
// empty date or a zero amount leaves its sentence out. Any layout other than lbPadrao counts as
// personalised.
QStringList LinhasDeInstrucao(const TbolTitulo &t, TLayoutBoleto layout)
{
    const bool personalizado = layout != TLayoutBoleto::lbPadrao;
    QStringList r;
    if (!t.DataProtesto.vazia())
        r << QStringLiteral("Protestar em ") + data(t.DataProtesto);
    // A rebate without its own date is valid until the due date.
    if (!t.ValorAbatimento.ehZero())
        r << QStringLiteral("Conceder abatimento de ") + reais(t.ValorAbatimento) + QStringLiteral(" para pagamento até ")
                 + data(t.DataAbatimento.vazia() ? t.DataVencimento : t.DataAbatimento);
    // The sentence speaks of a discount per day, so the personalised layout prints it only when
    // the discount is daily. The standard layout prints it for any discount.
    if (!t.ValorDesconto.ehZero() && (!personalizado || t.DescontoDiario)) {
        QString l = QStringLiteral("Conceder desconto de ") + reais(t.ValorDesconto) + QStringLiteral(" por dia de antecipação");
        if (!t.DataDesconto.vazia())
            l += QStringLiteral(" para pagamento até ") + data(t.DataDesconto);
        r << l;
    }
    // With interest of 1.50 a day and a title due on 10/03, preencheTitulo sets the date to 11/03
    // and the line ends "por dia de atraso para pagamento a partir de 11/03" and the year.
    if (!t.ValorMoraJuros.ehZero()) {
        QString l = QStringLiteral("Cobrar juros de ") + reais(t.ValorMoraJuros) + QStringLiteral(" por dia de atraso");
        if (!t.DataMoraJuros.vazia())
            l += QStringLiteral(" para pagamento a partir de ") + data(t.DataMoraJuros);
        r << l;
    }
    if (!t.ValorMulta.ehZero())
        r << QStringLiteral("Cobrar multa de ") + reais(t.ValorMulta)
                 + (t.DataMulta.vazia() ? QStringLiteral(" por dia de atraso")
                                        : QStringLiteral(" para pagamento a partir de ") + data(t.DataMulta));
    // Tests for a positive fee and not just a nonzero one, so a negative amount prints nothing.
    // The wording depends on the layout.
    if (t.ValorDespesaCobranca > Dinheiro())
        r << (personalizado ? QStringLiteral("Valor do documento acrescido de R$ ") + dinheiro(t.ValorDespesaCobranca)
                                  + QStringLiteral(" de taxa bancária")
                            : QStringLiteral("Cobrar multa de R$ ") + dinheiro(t.ValorDespesaCobranca)
                                  + QStringLiteral(" para pagamento a partir de ") + data(t.DataMoraJuros));
    return r;
}

// Fills the standard page, whose three parts show the same data. The same names are written three
// times, with no suffix, "2" and "3"; PaginaDoBoleto uses the same suffixes to pick the values of
// each part.
ValoresDoBoleto PreencherBoleto(const TbolTitulo &t, const ContextoDoBoleto &c)
{
    ValoresDoBoleto v;
    const TextosDoBanco b = textosDoBanco(t, false);
    const TbolBanco &banco = t.Cedente.ContaBancaria.Banco;
    const QString nome = banco.Nome();
    v.Titulo = QStringLiteral("Cobrança - ") + nome + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
    QStringList instrucoes = LinhasDeInstrucao(t, TLayoutBoleto::lbPadrao);
    // The composed sentences come first and the account's own instructions, which preencheTitulo
    // put into the title, follow.
    instrucoes += t.Instrucoes;
    const TbolEndereco &e = t.Sacado.Endereco;
    for (const QString &sufixo : {QString(), QStringLiteral("2"), QStringLiteral("3")}) {
        const auto poe = [&](const char *campo, const QString &valor) { v.textos.insert(QLatin1String(campo) + sufixo, valor); };
        poe("txtNomeBanco", nome);
        poe("txtCodigoBanco", banco.Codigo() + u'-' + banco.Digito());
        poe("txtLocalPagamento", t.LocalPagamento.toUpper());
        poe("txtDataVencimento", data(t.DataVencimento));
        poe("txtNomeCedente", t.Cedente.Nome.toUpper());
        poe("txtAgenciaCodigoCedente", b.AgenciaCodigoCedente);
        poe("txtDataDocumento", data(t.DataDocumento));
        poe("txtNumeroDocumento", t.NumeroDocumento);
        poe("txtEspecieDocumento", b.EspecieDocumento);
        poe("txtAceite", aceite(t));
        poe("txtDataProcessamento", text::formatDate(u"dd/mm/yyyy", c.DataProcessamento));
        // Shown in its display form, while txtCodigoBaixa below takes the text of textosDoBanco
        // unchanged.
        poe("txtNossoNumero", nossoNumeroMostrado(t, b.NossoNumero, false));
        poe("txtCarteira", b.Carteira);
        poe("txtEspecieMoeda", QStringLiteral("R$"));
        poe("txtValorDocumento", dinheiro(t.ValorDocumento));
        poe("txtSacadoNome", t.Sacado.Nome.toUpper());
        poe("txtSacadoCPFCGC", identidade(t.Sacado));
        poe("txtSacadoRuaNumeroComplemento", (e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento).toUpper());
        poe("txtSacadoCEPBairroCidadeEstado",
            (cep(t.Sacado) + QStringLiteral("    ") + e.Bairro + QStringLiteral("    ") + e.Cidade + QStringLiteral("    ") + e.Estado)
                .toUpper());
        poe("txtCodigoBaixa", b.NossoNumero);
        // These boxes are filled in by hand or by the bank, so they print with a caption and no
        // value.
        for (const char *vazio : {"txtUsoBanco", "txtQuantidadeMoeda", "txtValorMoeda", "txtValorDescontoAbatimento",
                                  "txtValorDescontoAbatimentoB", "txtValorMoraMulta", "txtValorMoraMultaB", "txtValorCobrado"})
            poe(vazio, QString());
        v.memos.insert(QStringLiteral("txtInstrucoes") + sufixo, instrucoes);
    }
    // Digitable line and bar code are read from the same object, so they describe the same amount
    // and due date. They exist for suffix "3" only, the compensation part.
    const auto codigo = t.CodigoBarra();
    v.textos.insert(QStringLiteral("txtLinhaDigitavel3"), codigo->LinhaDigitavel());
    v.codigos.insert(QStringLiteral("imgCodigoBarras3"), codigo->Codigo);
    return v;
}

// Fills the personalised page: names without suffix belong to the receipt at the top, names with
// "2" to the compensation part. It reads the global print parameters, so PaginaDoTitulo must have
// set them for this very page.
ValoresDoBoleto PreencherPersonalizado(const TbolTitulo &t, const ContextoDoBoleto &c)
{
    ValoresDoBoleto v;
    const TextosDoBanco b = textosDoBanco(t, true);
    const TbolBanco &banco = t.Cedente.ContaBancaria.Banco;
    const QString codigoBanco = codigoDoBancoDoTitulo(t);
    const ParametrosDeImpressao &p = parametrosDeImpressao();
    const bool taxa = apenasSim(p.AcrescentarTaxaBancaria);
    const Dinheiro taxaBancaria = Dinheiro::deDouble(p.TaxaBancaria);
    // The total with the fee switch on: a document of 100.00, a fine of 2.00 and a fee of 3.50
    // give 105.50. It is used only when the switch is "SIM".
    const Dinheiro valorComTaxa = t.ValorDocumento + t.ValorMulta + taxaBancaria;
    const QString nossoMostrado = nossoNumeroMostrado(t, b.NossoNumero, true);
    const TbolEndereco &ced = t.Cedente.Endereco;
    const TbolEndereco &sac = t.Sacado.Endereco;
    const auto poe = [&v](const char *campo, const QString &valor) { v.textos.insert(QLatin1String(campo), valor); };

    if (!c.LogoTipo.isNull())
        v.imagens.insert(QStringLiteral("imgLogoTipo"), c.LogoTipo);
    poe("txtDataVencimento", data(t.DataVencimento));
    poe("txtUsoBanco1", banco.UsoBanco);
    // The heading takes the company name that preencheTitulo stored in this field. Cedente.Nome
    // goes to txtNomeCedente2 and may be a different text.
    poe("txtNomeCedente", t.MotivoRejeicaoComando.toUpper());
    poe("txtEnderecoCedente", (ced.Rua + QStringLiteral(", ") + ced.Numero).toUpper());
    poe("txtBairroCedente", ced.Bairro.trimmed().toUpper());
    poe("txtCidadeCedente", ced.Cidade.trimmed().toUpper());
    poe("txtEstadoCedente", ced.Estado.toUpper());
    poe("txtCEPCedente", ced.CEP.toUpper());
    poe("txtTelefoneCedente", t.Cedente.Telefone.toUpper());
    // Complemento holds the company's site, and EMail on the next line holds series and invoice.
    // preencheTitulo stores them there.
    poe("txtSite", ced.Complemento.toLower());
    poe("txtFatura", ced.EMail.toUpper());
    // Holds the account's Sacador when there is one; ImprimeBloqueto sets it only just before the
    // final page, so continuation pages go out without it.
    poe("txtSacador", t.DescricaoOcorrenciaOriginal.toUpper());
    poe("txtAgenciaCodigoCedente", b.AgenciaCodigoCedente);
    poe("txtNumeroDocumento", t.NumeroDocumento);
    poe("txtEspecieDocumento", b.EspecieDocumento);
    poe("txtCNPJCedente", c.CnpjFilial.trimmed());
    poe("txtNossoNumero", nossoMostrado);
    poe("txtEspecieMoeda", QStringLiteral("R$"));
    // In this layout the title's lines are the detail area with bills and service invoices. The
    // instructions to the bank are txtInstrucoes2, further down.
    v.memos.insert(QStringLiteral("txtInstrucoes"), t.Instrucoes);
    poe("txtOutrosAcrescimos", QString());
    poe("txtValorCobrado", QString());
    poe("txtValorDescontoAbatimento", t.ValorDesconto > Dinheiro() ? dinheiro(t.ValorDesconto) : QString());
    // The switch decides which amounts the receipt shows: the plain document value alone, or fine,
    // fee and their total with the document. txtValorDocumento2 below follows the same switch, so
    // both parts show the same total.
    if (!taxa) {
        poe("txtValorMoraMulta", QString());
        poe("txtValorDescontoAbatimento", QString());
        poe("txtValorDocumento", dinheiro(t.ValorDocumento));
    } else {
        poe("txtValorMoraMulta", dinheiro(t.ValorMulta));
        poe("txtValorDescontoAbatimento", dinheiro(taxaBancaria));
        poe("txtValorDocumento", dinheiro(valorComTaxa));
    }
    poe("txtSacadoNome", t.Sacado.Nome.toUpper());
    poe("txtSacadoCPFCGC", identidade(t.Sacado));
    poe("txtSacadoEnderecoNumeroComplemento", (sac.Rua + QStringLiteral(", ") + sac.Numero + QStringLiteral("   ") + sac.Complemento).toUpper());
    // The whole line of district, city, state and CEP goes into this one field, which is drawn 170
    // mm wide.
    poe("txtSacadoBairro", sac.Bairro.trimmed().toUpper() + QStringLiteral("   ") + sac.Cidade.trimmed().toUpper() + QStringLiteral(" - ")
                               + sac.Estado.toUpper() + QStringLiteral("   ") + cep(t.Sacado).toUpper());
    // City, state and CEP are drawn on the same line as txtSacadoBairro, so they stay empty to
    // keep them from printing over it.
    poe("txtSacadoCidade", QString());
    poe("txtSacadoEstado", QString());
    poe("txtSacadoCEP", QString());

    // the compensation part's bank header: a bank logo for 041 and 748, the name otherwise
    const bool banrisul = codigoBanco == QLatin1String("041"), sicredi = codigoBanco == QLatin1String("748");
    // With the file missing, the field stays visible but has no image. For any other bank the
    // component is hidden, because both bank logos are placed on the same spot.
    if (banrisul) {
        const QImage logo = logoDoBanco(c, "LogoBanrisul.jpg");
        if (!logo.isNull())
            v.imagens.insert(QStringLiteral("QRImage_LogoBanrisul"), logo);
    } else {
        v.ocultos << QStringLiteral("QRImage_LogoBanrisul");
    }
    if (sicredi) {
        const QImage logo = logoDoBanco(c, "LogoSicredi.jpg");
        if (!logo.isNull())
            v.imagens.insert(QStringLiteral("QRImage_LogoSicredi"), logo);
    } else {
        v.ocultos << QStringLiteral("QRImage_LogoSicredi");
    }
    // The logo replaces the bank's name, which would print on top of it. The text is blanked as
    // well as hidden.
    if (banrisul || sicredi) {
        v.ocultos << QStringLiteral("txtNomeBanco2");
        poe("txtNomeBanco2", QString());
    } else {
        poe("txtNomeBanco2", banco.Nome());
    }
    // Bank 748 prints "X" in place of the computed digit.
    poe("txtCodigoBanco2", sicredi ? banco.Codigo() + QStringLiteral("-X") : banco.Codigo() + u'-' + banco.Digito());
    // Three payment-place labels share one box. Bank 341 hides the general one and the others hide
    // the pair, so exactly one choice is visible; the texts themselves are set in each case.
    if (codigoBanco == QLatin1String("341"))
        v.ocultos << QStringLiteral("txtLocalPagamento2");
    else
        v.ocultos << QStringLiteral("txtLocalPagto1Itau") << QStringLiteral("txtLocalPagto2Itau");
    poe("txtLocalPagto1Itau", QStringLiteral("ATÉ O VENCIMENTO, PREFERENCIALMENTE NO ITAÚ"));
    poe("txtLocalPagto2Itau", QStringLiteral("APÓS O VENCIMENTO, SOMENTE NO ITAÚ"));
    poe("txtLocalPagamento2", t.LocalPagamento.toUpper());

    poe("txtDataVencimento2", data(t.DataVencimento));
    poe("txtNomeCedente2", t.Cedente.Nome.toUpper());
    poe("txtAgenciaCodigoCedente2", b.AgenciaCodigoCedente);
    poe("txtDataDocumento2", data(t.DataDocumento));
    poe("txtNumeroDocumento2", t.NumeroDocumento);
    poe("txtEspecieDocumento2", b.EspecieDocumento);
    poe("txtAceite2", aceite(t));
    poe("txtDataProcessamento2", text::formatDate(u"dd/mm/yyyy", c.DataProcessamento));
    poe("txtNossoNumero2", nossoMostrado);
    poe("txtUsoBanco2", banco.UsoBanco);
    poe("txtCarteira2", b.Carteira);
    poe("txtEspecieMoeda2", QStringLiteral("R$"));
    poe("txtQuantidadeMoeda2", QString());
    poe("txtValorMoeda2", QString());
    poe("txtValorDocumento2", dinheiro(taxa ? valorComTaxa : t.ValorDocumento));
    poe("txtValorDescontoAbatimento2", t.ValorDesconto > Dinheiro() ? dinheiro(t.ValorDesconto) : QString());
    // District and state get no text of their own here, because txtSacadoRuaNumeroComplemento2
    // ends with the district and txtSacadoCidade2 with the state.
    for (const char *vazio : {"txtValorMoraMulta2", "txtOutrosAcrescimos2", "txtValorCobrado2", "txtSacadoBairro2", "txtSacadoEstado2"})
        poe(vazio, QString());
    poe("txtSacadoNome2", t.Sacado.Nome.toUpper());
    poe("txtSacadoCPFCGC2", identidade(t.Sacado));
    poe("txtSacadoRuaNumeroComplemento2", (sac.Rua.trimmed() + QStringLiteral(", ") + sac.Numero.trimmed() + QStringLiteral("   ")
                                           + sac.Complemento.trimmed())
                                                  .toUpper()
                                              + QStringLiteral("   ") + sac.Bairro.trimmed().toUpper());
    poe("txtSacadoCEP2", cep(t.Sacado).toUpper());
    poe("txtSacadoCidade2", sac.Cidade.trimmed().toUpper() + QStringLiteral(" - ") + sac.Estado.trimmed().toUpper());
    poe("txtCodigoBaixa1", banco.UsoBanco);
    const auto codigo = t.CodigoBarra();
    v.codigos.insert(QStringLiteral("imgCodigoBarras2"), codigo->Codigo);
    poe("txtLinhaDigitavel2", codigo->LinhaDigitavel());
    // Sentences composed from the title only. PaginaDoTitulo appends the five instructions of the
    // account to this memo afterwards.
    v.memos.insert(QStringLiteral("txtInstrucoes2"), LinhasDeInstrucao(t, TLayoutBoleto::lbPersonalizado));
    v.Titulo = QStringLiteral("Cobrança - ") + banco.Nome() + QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
    v.Recibo = c.ProtocoloDeEntrega;
    return v;
}

// ---- the pages ----------------------------------------------------------------------------
namespace {

FontSpec letra(double pontos, bool negrito = false)
{
    FontSpec f;
    f.family = QStringLiteral("Arial");
    f.pointSize = pontos;
    f.bold = negrito;
    return f;
}

// Places the components of one band: boxes with their captions, and the named components
// taking their values from the fill; a hidden component is left out of the page.
class Desenho {
public:
    // Keeps references, so the band and the values must outlive this object. Positions are in
    // millimetres from the top left of the band.
    Desenho(Band &band, const ValoresDoBoleto &v) : m_b(band), m_v(v) {}

    // The caption sits in small type inside the top edge of the box; campo is called with an
    // offset of about 2.8 mm to print the value below it.
    void caixa(double x, double y, double w, double h, const QString &legenda = QString())
    {
        m_b.items << ReportItem::box(QRectF(x, y, w, h), 0.2);
        if (!legenda.isEmpty())
            rotulo(x + 0.8, y + 0.3, w - 1.6, legenda, letra(5.5));
    }
    void rotulo(double x, double y, double w, const QString &t, const FontSpec &f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
    {
        // The height follows the type size: 8 points give 8 × 0.45 + 0.8 = 4.4 mm, more than the
        // 2.8 mm the letters need.
        ReportItem i = ReportItem::label(QString(), QRectF(x, y, w, f.pointSize * 0.45 + 0.8), t, f);
        i.align = a;
        m_b.items << i;
    }
    void linha(double x1, double y1, double x2, double y2, double pena = 0.2, Qt::PenStyle estilo = Qt::SolidLine)
    {
        ReportItem i = ReportItem::line(QRectF(QPointF(x1, y1), QPointF(x2, y2)), pena);
        i.penStyle = estilo;
        m_b.items << i;
    }
    // A value in the box below its caption.
    void campo(const QString &nome, double x, double y, double w, const FontSpec &f = letra(8),
               Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop)
    {
        if (!m_v.visivel(nome))
            return;
        ReportItem i = ReportItem::label(nome, QRectF(x, y, w, f.pointSize * 0.45 + 0.8), m_v.texto(nome), f);
        i.align = a;
        m_b.items << i;
    }
    void memo(const QString &nome, const QRectF &r, const FontSpec &f)
    {
        if (!m_v.visivel(nome))
            return;
        ReportItem i;
        i.kind = ReportItem::Kind::Memo;
        i.name = nome;
        i.rectMm = r;
        // value() gives an empty list for a name that was not filled, so the memo then prints
        // nothing.
        i.lines = m_v.memos.value(nome);
        i.font = f;
        m_b.items << i;
    }
    void imagem(const QString &nome, const QRectF &r)
    {
        if (!m_v.visivel(nome))
            return;
        ReportItem i;
        i.kind = ReportItem::Kind::Image;
        i.name = nome;
        i.rectMm = r;
        i.image = m_v.imagens.value(nome);
        // Zoom keeps the proportions of the image, so logos of different shapes fit the same
        // rectangle undistorted.
        i.fit = print::ImageFit::Zoom;
        m_b.items << i;
    }
    // Unlike campo, memo and imagem, this one does not look at the hidden names: a bar code is
    // placed whenever it is called.
    void codigo(const QString &nome, const QRectF &r)
    {
        ReportItem i;
        i.kind = ReportItem::Kind::Code;
        i.name = nome;
        i.rectMm = r;
        i.code = print::CodeKind::Interleaved2of5;
        i.text = m_v.codigos.value(nome);
        m_b.items << i;
    }

private:
    Band &m_b;
    const ValoresDoBoleto &m_v;
};

constexpr double kLargura = 190;     // printable width of A4 with 10 mm margins
constexpr double kDireita = 140;     // the right column of values
constexpr double kLinha = 7;         // one row of boxes

// One boleto part: header, the rows of boxes, instructions with the value column, payer.
// The personalised layout's compensation part is the standard one with suffix "2" but for its
// bank logos, the two payment-place labels of bank 341, its value column and payer line.
// Returns the height used.
double parteDoBoleto(Desenho &d, const QString &s, const QString &nomeDaParte, bool compensacao, bool personalizado = false)
{
    const auto nm = [&s](const char *c) { return QLatin1String(c) + s; };
    if (personalizado) {
        // Both logos use the space of the bank's name. PreencherPersonalizado hides at least one
        // of them, and hides the name when it shows a logo.
        d.imagem(QStringLiteral("QRImage_LogoBanrisul"), QRectF(0, 0, 48, 7.5));
        d.imagem(QStringLiteral("QRImage_LogoSicredi"), QRectF(0, 0, 48, 7.5));
    }
    d.campo(nm("txtNomeBanco"), 0, 1.5, 48, letra(10, true));
    d.linha(49, 0, 49, 8, 0.5);
    d.campo(nm("txtCodigoBanco"), 50, 1, 18, letra(13, true), Qt::AlignHCenter | Qt::AlignTop);
    d.linha(69, 0, 69, 8, 0.5);
    // The compensation part has the digitable line where the other parts have their own name.
    if (compensacao)
        d.campo(nm("txtLinhaDigitavel"), 70, 2, kLargura - 70, letra(10.5, true), Qt::AlignRight | Qt::AlignTop);
    else
        d.rotulo(70, 3, kLargura - 70, nomeDaParte, letra(9, true), Qt::AlignRight | Qt::AlignTop);
    d.linha(0, 8, kLargura, 8, 0.5);

    // Top of the current row. It moves down 7 mm after each row: 8 + 4 × 7 = 36 where the
    // instructions begin, 66 at the payer box and 79 at the end, which is the height returned.
    double y = 8;
    // Captures y by reference and so draws on the row y points to at the time of the call. Call it
    // before y is moved on.
    const auto direita = [&](const QString &legenda, const QString &nome) {
        d.caixa(kDireita, y, kLargura - kDireita, kLinha, legenda);
        d.campo(nome, kDireita + 1, y + 2.8, kLargura - kDireita - 2, letra(8, true), Qt::AlignRight | Qt::AlignTop);
    };
    d.caixa(0, y, kDireita, kLinha, QStringLiteral("Local de pagamento"));
    d.campo(nm("txtLocalPagamento"), 1, y + 2.8, kDireita - 2);
    // These two small lines share the box with txtLocalPagamento2; the hidden names decide which
    // of them appear.
    if (personalizado) {
        d.campo(QStringLiteral("txtLocalPagto1Itau"), 1, y + 2.2, kDireita - 2, letra(6.5));
        d.campo(QStringLiteral("txtLocalPagto2Itau"), 1, y + 4.6, kDireita - 2, letra(6.5));
    }
    direita(QStringLiteral("Vencimento"), nm("txtDataVencimento"));
    y += kLinha;
    d.caixa(0, y, kDireita, kLinha, QStringLiteral("Cedente"));
    d.campo(nm("txtNomeCedente"), 1, y + 2.8, kDireita - 2);
    direita(QStringLiteral("Agência / Código do cedente"), nm("txtAgenciaCodigoCedente"));
    y += kLinha;
    struct Caixa { double x, w; const char *legenda, *nome; };
    // The widths must add up to the 140 mm left of the value column: 25 + 35 + 20 + 15 + 45 = 140.
    // Each x is the sum of the widths before it.
    const Caixa fila3[] = {{0, 25, "Data do documento", "txtDataDocumento"}, {25, 35, "Nº do documento", "txtNumeroDocumento"},
                           {60, 20, "Espécie doc.", "txtEspecieDocumento"}, {80, 15, "Aceite", "txtAceite"},
                           {95, 45, "Data do processamento", "txtDataProcessamento"}};
    for (const Caixa &k : fila3) {
        d.caixa(k.x, y, k.w, kLinha, QString::fromUtf8(k.legenda));
        d.campo(nm(k.nome), k.x + 1, y + 2.8, k.w - 2);
    }
    direita(QStringLiteral("Nosso número"), nm("txtNossoNumero"));
    y += kLinha;
    // The same rule for this row: 25 + 20 + 15 + 35 + 45 = 140.
    const Caixa fila4[] = {{0, 25, "Uso do banco", "txtUsoBanco"}, {25, 20, "Carteira", "txtCarteira"},
                           {45, 15, "Espécie", "txtEspecieMoeda"}, {60, 35, "Quantidade", "txtQuantidadeMoeda"},
                           {95, 45, "Valor", "txtValorMoeda"}};
    for (const Caixa &k : fila4) {
        d.caixa(k.x, y, k.w, kLinha, QString::fromUtf8(k.legenda));
        d.campo(nm(k.nome), k.x + 1, y + 2.8, k.w - 2);
    }
    direita(QStringLiteral("(=) Valor do documento"), nm("txtValorDocumento"));
    y += kLinha;
    // Five value boxes of 6 mm stand to the right of the instructions, so both end at the same
    // height, 30 mm further down.
    const double alturaInstrucoes = 5 * 6;
    d.caixa(0, y, kDireita, alturaInstrucoes, QStringLiteral("Instruções (texto de responsabilidade do cedente)"));
    d.memo(nm("txtInstrucoes"), QRectF(1, y + 3, kDireita - 2, alturaInstrucoes - 3.5), letra(6.5));
    const char *const legendas[] = {"(-) Desconto / Abatimento", "(-) Outras deduções", "(+) Mora / Multa", "(+) Outros acréscimos",
                                    "(=) Valor cobrado"};
    // Field names for the five boxes, in the order of the captions above. The three arrays must
    // keep the same length and order, since one index walks through them all.
    const char *const padrao[] = {"txtValorDescontoAbatimento", "txtValorDescontoAbatimentoB", "txtValorMoraMulta",
                                  "txtValorMoraMultaB", "txtValorCobrado"};
    // The personalised layout has no field for the second deduction; the null leaves that box
    // drawn but empty.
    const char *const dois[] = {"txtValorDescontoAbatimento", nullptr, "txtValorMoraMulta", "txtOutrosAcrescimos", "txtValorCobrado"};
    for (int i = 0; i < 5; ++i) {
        d.caixa(kDireita, y + i * 6, kLargura - kDireita, 6, QString::fromUtf8(legendas[i]));
        if (const char *nome = personalizado ? dois[i] : padrao[i])
            d.campo(nm(nome), kDireita + 1, y + i * 6 + 2.4, kLargura - kDireita - 2, letra(8, true), Qt::AlignRight | Qt::AlignTop);
    }
    y += alturaInstrucoes;
    d.caixa(0, y, kLargura, 13, QStringLiteral("Sacado"));
    d.campo(nm("txtSacadoNome"), 12, y + 0.6, 110, letra(8, true));
    d.campo(nm("txtSacadoCPFCGC"), 125, y + 0.6, 60);
    d.campo(nm("txtSacadoRuaNumeroComplemento"), 12, y + 4.4, 170);
    // The personalised layout fills CEP and city separately, while the standard one has the whole
    // line ready in a single field.
    if (personalizado) {
        d.campo(nm("txtSacadoCEP"), 12, y + 8.2, 22);
        d.campo(nm("txtSacadoBairro"), 35, y + 8.2, 10);
        d.campo(nm("txtSacadoCidade"), 46, y + 8.2, 80);
        d.campo(nm("txtSacadoEstado"), 127, y + 8.2, 10);
    } else {
        d.campo(nm("txtSacadoCEPBairroCidadeEstado"), 12, y + 8.2, 125);
    }
    d.rotulo(140, y + 8.6, 18, QStringLiteral("Cód. de baixa"), letra(5.5));
    // The personalised name is fixed, without the suffix of the part, and matches the one
    // PreencherPersonalizado fills.
    d.campo(personalizado ? QStringLiteral("txtCodigoBaixa1") : nm("txtCodigoBaixa"), 155, y + 8.2, 35);
    y += 13;
    return y;
}

// Draws the dashed line where the sheet is cut, across the full printable width, with a tiny note
// at its right end.
void corte(Desenho &d, double y)
{
    d.linha(0, y, kLargura, y, 0.2, Qt::DashLine);
    d.rotulo(kLargura - 40, y + 0.3, 40, QStringLiteral("Corte na linha pontilhada"), letra(5), Qt::AlignRight | Qt::AlignTop);
}

// Size and title have to be set before prepare(), which lays the bands out into pages.
print::PageDocument paginas(print::Report &r, const QString &titulo)
{
    r.setup = print::PageSetup::a4();
    r.setup.title = titulo;
    return r.prepare();
}

} // namespace

// Draws the three parts of the standard page, one band each, from the same drawing routine. The
// heights add up to 84 + 84 + 100 = 268 mm, less than the 297 mm of an A4 sheet.
print::PageDocument PaginaDoBoleto(const ValoresDoBoleto &v)
{
    print::Report r;
    const std::tuple<const char *, const char *, bool> partes[] = {
        {"", "Recibo do Sacado", false}, {"2", "Ficha de Caixa", false}, {"3", "Ficha de Compensação", true}};
    for (const auto &[sufixo, nome, compensacao] : partes) {
        // The drawn part is 79 mm high. The first two bands add 5 mm down to the cut line, the
        // last one adds room for the bar code, which spans 81 to 94 mm.
        Band b(BandType::Title, compensacao ? 100 : 84);
        // The part without a suffix gets "1" in its band name, so the names run from QRBand_Parte1
        // to QRBand_Parte3.
        b.name = QStringLiteral("QRBand_Parte") + (*sufixo ? QString::fromLatin1(sufixo) : QStringLiteral("1"));
        Desenho d(b, v);
        const double y = parteDoBoleto(d, QString::fromLatin1(sufixo), QString::fromUtf8(nome), compensacao);
        if (compensacao) {
            d.rotulo(kLargura - 80, y + 0.5, 80, QStringLiteral("Autenticação mecânica - Ficha de Compensação"), letra(6),
                     Qt::AlignRight | Qt::AlignTop);
            d.codigo(QStringLiteral("imgCodigoBarras3"), QRectF(0, y + 2, 103, 13));
        } else {
            d.rotulo(kLargura - 60, y + 0.5, 60, QStringLiteral("Autenticação mecânica"), letra(6), Qt::AlignRight | Qt::AlignTop);
            corte(d, y + 5);
        }
        r.titles << b;
    }
    return paginas(r, v.Titulo);
}

// Draws the personalised page: receipt, detail area, compensation part and, where the installation
// asks for it, a delivery receipt. The first three take 58 + 104 + 100 = 262 mm, so a taller
// detail area must take its room from elsewhere.
print::PageDocument PaginaDoPersonalizado(const ValoresDoBoleto &v)
{
    print::Report r;
    // the upper band: the company, the payer and the values of the receipt
    Band topo(BandType::Title, 58);
    topo.name = QStringLiteral("QRBand_Cabecalho");
    {
        Desenho d(topo, v);
        d.imagem(QStringLiteral("imgLogoTipo"), QRectF(0, 0, 42, 20));
        d.campo(QStringLiteral("txtNomeCedente"), 45, 0, 100, letra(10, true));
        d.campo(QStringLiteral("txtEnderecoCedente"), 45, 5, 100);
        d.campo(QStringLiteral("txtBairroCedente"), 45, 9, 40);
        d.campo(QStringLiteral("txtCidadeCedente"), 86, 9, 45);
        d.campo(QStringLiteral("txtEstadoCedente"), 132, 9, 10);
        d.rotulo(45, 13.3, 8, QStringLiteral("CEP:"), letra(6));
        d.campo(QStringLiteral("txtCEPCedente"), 52, 13, 25);
        d.rotulo(80, 13.3, 8, QStringLiteral("Fone:"), letra(6));
        d.campo(QStringLiteral("txtTelefoneCedente"), 88, 13, 50);
        d.campo(QStringLiteral("txtSite"), 45, 17, 65);
        d.rotulo(112, 17.3, 10, QStringLiteral("CNPJ:"), letra(6));
        d.campo(QStringLiteral("txtCNPJCedente"), 120, 17, 40);
        d.rotulo(146, 0, 44, QStringLiteral("RECIBO DO SACADO"), letra(10, true), Qt::AlignRight | Qt::AlignTop);
        d.caixa(146, 6, 44, 7, QStringLiteral("Fatura"));
        d.campo(QStringLiteral("txtFatura"), 147, 8.8, 42, letra(8, true), Qt::AlignRight | Qt::AlignTop);
        d.caixa(146, 13, 44, 7, QStringLiteral("Vencimento"));
        d.campo(QStringLiteral("txtDataVencimento"), 147, 15.8, 42, letra(8, true), Qt::AlignRight | Qt::AlignTop);

        d.caixa(0, 22, kLargura, 12, QStringLiteral("Sacado"));
        d.campo(QStringLiteral("txtSacadoNome"), 12, 22.6, 110, letra(8, true));
        d.campo(QStringLiteral("txtSacadoCPFCGC"), 125, 22.6, 60);
        d.campo(QStringLiteral("txtSacadoEnderecoNumeroComplemento"), 12, 26.4, 170);
        d.campo(QStringLiteral("txtSacadoBairro"), 12, 30.2, 170);
        d.campo(QStringLiteral("txtSacadoCidade"), 120, 30.2, 30);
        d.campo(QStringLiteral("txtSacadoEstado"), 152, 30.2, 8);
        d.campo(QStringLiteral("txtSacadoCEP"), 162, 30.2, 25);

        struct Caixa { double x, w; const char *legenda, *nome; bool direita; };
        // Both tables fill the printable width: 40 + 40 + 35 + 20 + 15 + 40 = 190 here, and 5 × 32
        // + 30 = 190 in the next one.
        const Caixa fila1[] = {{0, 40, "Agência / Código do cedente", "txtAgenciaCodigoCedente", false},
                               {40, 40, "Nosso número", "txtNossoNumero", false},
                               {80, 35, "Nº do documento", "txtNumeroDocumento", false},
                               {115, 20, "Espécie doc.", "txtEspecieDocumento", false},
                               {135, 15, "Espécie", "txtEspecieMoeda", false},
                               {150, 40, "Uso do banco", "txtUsoBanco1", false}};
        const Caixa fila2[] = {{0, 32, "(=) Valor do documento", "txtValorDocumento", true},
                               {32, 32, "(-) Desconto / Abatimento", "txtValorDescontoAbatimento", true},
                               {64, 32, "(+) Mora / Multa", "txtValorMoraMulta", true},
                               {96, 32, "(+) Outros acréscimos", "txtOutrosAcrescimos", true},
                               {128, 32, "(=) Valor cobrado", "txtValorCobrado", true},
                               {160, 30, "Sacador / Avalista", "txtSacador", false}};
        // The arrays decay to pointers here, which lets one loop run over both and lets the
        // comparison below choose the row's height. Their length is lost, so the inner loop's 6
        // must match both tables.
        for (const auto *fila : {fila1, fila2}) {
            const double y = fila == fila1 ? 35 : 42;
            for (int i = 0; i < 6; ++i) {
                const Caixa &k = fila[i];
                d.caixa(k.x, y, k.w, 7, QString::fromUtf8(k.legenda));
                // The last member of Caixa marks an amount: it is set bold and aligned right,
                // other values plain and left.
                d.campo(QLatin1String(k.nome), k.x + 1, y + 2.8, k.w - 2, letra(8, k.direita),
                        (k.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            }
        }
        d.rotulo(0, 50, kLargura, QStringLiteral("Demonstrativo"), letra(6));
    }
    r.titles << topo;

    // the detail area: 99 columns of the print entry's lines
    Band detalhe(BandType::Title, 104);
    detalhe.name = QStringLiteral("QRBand_Detalhe");
    {
        Desenho d(detalhe, v);
        // The detail lines are aligned with blanks, so they need a fixed-pitch font. At 6.3 points
        // a character is about 1.33 mm wide, so 99 of them take some 132 mm of the 190.
        FontSpec mono = letra(6.3);
        mono.family = QStringLiteral("Courier New");
        d.memo(QStringLiteral("txtInstrucoes"), QRectF(0, 0, kLargura, 100), mono);
        corte(d, 101.5);
    }
    r.titles << detalhe;

    Band ficha(BandType::Title, 100);
    ficha.name = QStringLiteral("QRBand_Compensacao");
    {
        Desenho d(ficha, v);
        // Reuses the standard part with suffix "2". The name of the part is empty because the
        // digitable line takes its place.
        const double y = parteDoBoleto(d, QStringLiteral("2"), QString(), true, true);
        d.rotulo(kLargura - 80, y + 0.5, 80, QStringLiteral("Autenticação mecânica - FICHA DE COMPENSAÇÃO"), letra(6),
                 Qt::AlignRight | Qt::AlignTop);
        d.codigo(QStringLiteral("imgCodigoBarras2"), QRectF(0, y + 2, 103, 13));
    }
    r.titles << ficha;

    // the delivery receipt of one installation, copying the values it repeats
    Band recibo(BandType::Title, 18);
    recibo.name = QStringLiteral("QRBand_Recibo");
    // The band is built in any case and only this flag decides whether it takes part in the page.
    recibo.enabled = v.Recibo;
    {
        Desenho d(recibo, v);
        corte(d, 1);
        d.rotulo(0, 3, kLargura, QStringLiteral("Protocolo de Entrega de Fatura"), letra(9, true));
        // Repeats a value under a component name of its own. It reads the text by name without
        // asking whether the source component is hidden.
        const auto copia = [&](const char *nome, const char *de, double x, double y, double w, const char *legenda) {
            d.caixa(x, y, w, 7, QString::fromUtf8(legenda));
            ReportItem i = ReportItem::label(QLatin1String(nome), QRectF(x + 1, y + 2.8, w - 2, 4), v.texto(QLatin1String(de)).trimmed(),
                                             letra(8));
            recibo.items << i;
        };
        copia("QRLabel_SacadoRecibo", "txtSacadoNome", 0, 8, 80, "Sacado");
        copia("QRLabel_NumeroFaturaRecibo", "txtFatura", 80, 8, 25, "Fatura");
        copia("QRLabel_PortadorRecibo", "txtNomeBanco2", 105, 8, 35, "Portador");
        copia("QRLabel_Faturamento", "txtDataDocumento2", 140, 8, 25, "Faturamento");
        copia("QRLabel40", "txtDataVencimento", 165, 8, 25, "Vencimento");
        copia("QRLabel39", "txtDataDocumento2", 0, 15, 25, "Emissão");
        d.rotulo(30, 15.5, 160, QStringLiteral("Recebi(emos) a fatura acima.   Data: ____/____/______   Assinatura: ______________________________"),
                 letra(7));
    }
    r.titles << recibo;
    return paginas(r, v.Titulo);
}

// Builds the page of one title without sending it anywhere, which lets Producao gather several
// pages in one document.
print::PageDocument PaginaDoTitulo(const TbolTitulo &t, const ArgumentosDeSaida &a, const ContextoDoBoleto &c)
{
    // These parameters are global and PreencherPersonalizado reads them, so they are written
    // before each fill. Without this a page would use the fee of whichever page was built before
    // it.
    ParametrosDeImpressao &p = parametrosDeImpressao();
    p.AcrescentarTaxaBancaria = a.AcrescentarTaxaBancaria;
    p.TaxaBancaria = a.TaxaBancaria;
    switch (t.LayoutBoleto) {
    case TLayoutBoleto::lbPadrao:
        return PaginaDoBoleto(PreencherBoleto(t, c));
    case TLayoutBoleto::lbPersonalizado: {
        ValoresDoBoleto v = PreencherPersonalizado(t, c);
        // A reference into the filled values, so the account's instructions land after the
        // composed sentences. The standard layout needs no such step, since there the title
        // already carries them.
        QStringList &caixa = v.memos[QStringLiteral("txtInstrucoes2")];
        for (const QString *i : {&a.Instrucao1, &a.Instrucao2, &a.Instrucao3, &a.Instrucao4, &a.Instrucao5})
            if (!i->isEmpty())
                caixa << *i;
        return PaginaDoPersonalizado(v);
    }
    // This layout has no page here: the empty document makes Visualizar and Imprimir report Nada,
    // which reaches the caller as SemLayout.
    case TLayoutBoleto::lbPersonalizado1:
        break;
    }
    return print::PageDocument{};
}

// Collects what a page needs from the session and the installation, so that the fill functions
// work from their arguments and the print parameters.
ContextoDoBoleto ContextoDoBoleto::daSessao(const QImage &logo)
{
    ContextoDoBoleto c;
    const shell::TConfig &s = shell::Config();
    c.ProtocoloDeEntrega = instalacao::protocoloDeEntregaNoBoleto(s);
    c.CnpjFilial = s.CnpjFilial;
    c.LogoTipo = logo;
    c.PastaDeImagens = os::installSubFolder(QStringLiteral("img"));
    return c;
}

// Only joins folder and name. A name without extension is returned as it is; ExportaBoleto deals
// with the ".PDF".
QString ArquivoDaCopia(const QString &nome)
{
    return QDir(os::installSubFolder(QStringLiteral("CópiaDeFatura"))).filePath(nome);
}

SaidaDoBoleto ExportaBoleto(const print::PageDocument &paginas, const QString &arquivo)
{
    SaidaDoBoleto s;
    // the export appends ".PDF" to a name without extension: that is the file replaced
    const QString alvo = QFileInfo(arquivo).suffix().isEmpty() ? arquivo + QStringLiteral(".PDF") : arquivo;
    // For "Boleto" the file looked up is "Boleto.PDF"; "Boleto_4567_13.pdf" has an extension and
    // is taken as it stands. If the old file cannot be removed, for example because a viewer on
    // Windows holds it open, the export is not tried and the result is Falhou.
    if (QFileInfo::exists(alvo) && !QFile::remove(alvo)) {
        s.situacao = SaidaDoBoleto::Situacao::Falhou;
        s.mensagem = QStringLiteral("Error exportando informe");
        return s;
    }
    // An empty path from the export means failure. On success it is the path actually written,
    // extension included, and it is what the caller receives.
    s.arquivo = print::exportPdf(paginas, arquivo);
    if (s.arquivo.isEmpty()) {
        s.situacao = SaidaDoBoleto::Situacao::Falhou;
        s.mensagem = QStringLiteral("Error exportando informe");
    } else {
        s.situacao = SaidaDoBoleto::Situacao::Exportado;
    }
    return s;
}

SaidaDoBoleto Visualizar(const TbolTitulo &t, const ArgumentosDeSaida &a, const ContextoDoBoleto &c)
{
    const print::PageDocument doc = PaginaDoTitulo(t, a, c);
    if (doc.pages.isEmpty())
        return {};
    // A personalised boleto with any GerarCopia but "NAO" is written to the default copy file
    // instead of being shown. Each call replaces that file, so this suits a single page; Producao
    // collects the pages itself in this case.
    if (t.LayoutBoleto == TLayoutBoleto::lbPersonalizado && a.GerarCopia.trimmed() != QLatin1String("NAO"))
        return ExportaBoleto(doc, ArquivoDaCopia());
    print::previewPages(doc);
    SaidaDoBoleto s;
    // Reported once the preview call returns, whatever the user did in it.
    s.situacao = SaidaDoBoleto::Situacao::Visualizado;
    return s;
}

SaidaDoBoleto Imprimir(const TbolTitulo &t, const ArgumentosDeSaida &a, const ContextoDoBoleto &c)
{
    const print::PageDocument doc = PaginaDoTitulo(t, a, c);
    SaidaDoBoleto s;
    if (doc.pages.isEmpty())
        return s;
    // A false answer from the print call is reported as Cancelado; Imprimir itself does not return
    // Falhou.
    s.situacao = print::printPages(doc) ? SaidaDoBoleto::Situacao::Impresso : SaidaDoBoleto::Situacao::Cancelado;
    return s;
}

} // namespace cv::collection::printouts
