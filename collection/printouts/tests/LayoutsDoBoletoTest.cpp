// The laser layouts filled from titles of the real bank drivers: the values by component name,
// what each bank shows or hides, the fee, the discount line, the receipt band, and the PDF copy
// read back by independent tools (pdftotext, pdftoppm + zbarimg).
#include "collection/printouts/LayoutsDoBoleto.h"

#include "collection/banks/Bancos.h"
#include "collection/engine/ParametrosDeImpressao.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TextoDoPdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::collection;
using namespace cv::collection::printouts;

namespace {

// Builds the base title the tests share: R$ 100,00, issued 01/12/2026, due 05/01/2027, payer a
// company in Campinas. Fee, discount, interest and layout are left alone, so a test that needs
// them sets them after this call. The bank code also decides Carteira and NossoNumero below.
void titulo(TbolTitulo &t, const QString &banco)
{
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
    t.Cedente.ContaBancaria.DigitoAgencia = QStringLiteral("5");
    t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("12345");
    t.Cedente.ContaBancaria.DigitoConta = QStringLiteral("6");
    t.Cedente.CodigoCedente = QStringLiteral("12345");
    t.Cedente.DigitoCodigoCedente = QStringLiteral("1");
    t.Cedente.Nome = QStringLiteral("Transportes Carrovelox Ltda");
    // 341 gets "109" and 001 gets "18"; the other banks used here take "1".
    t.Carteira = banco == QLatin1String("341") ? QStringLiteral("109") : banco == QLatin1String("001") ? QStringLiteral("18")
                                                                                                       : QStringLiteral("1");
    // 237 gets a number of thirteen digits, the other banks one of ten, both ending in 12345.
    t.NossoNumero = banco == QLatin1String("237") ? QStringLiteral("0900000012345") : QStringLiteral("0000012345");
    t.NumeroDocumento = QStringLiteral("00000501 F01");
    t.DataDocumento = Data::de(QDate(2026, 12, 1));
    t.DataVencimento = Data::de(QDate(2027, 1, 5));
    // Amounts are given in centavos: 10000 prints as "100,00" and stands in the bar code as
    // 0000010000.
    t.ValorDocumento = Dinheiro::deCentavos(10000);
    t.Sacado.Nome = QStringLiteral("Lojas Reunidas Ltda");
    t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("11222333000144");
    t.Sacado.Endereco.Rua = QStringLiteral("Rua das Flores");
    t.Sacado.Endereco.Numero = QStringLiteral("45");
    t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
    t.Sacado.Endereco.Cidade = QStringLiteral("Campinas");
    t.Sacado.Endereco.Estado = QStringLiteral("SP");
    t.Sacado.Endereco.CEP = QStringLiteral("13010000");
}

// Gives each test empty image and home folders, reset print parameters and a recorder of previews.
// What SetUp changes outside the object (the parameters, the preview hook, the environment
// variable) is undone in TearDown, so the tests do not depend on their order.
class LayoutsDoBoleto : public ::testing::Test {
protected:
    // Runs once before the first test, so the banks are registered by the time titulo picks one by
    // code.
    static void SetUpTestSuite() { registraBancos(); }
    void SetUp() override
    {
        // The parameters are reached through a function that returns shared state; a value left by
        // an earlier test would otherwise change what is printed here.
        parametrosDeImpressao() = {};
        contexto.DataProcessamento = QDate(2026, 12, 19);
        contexto.CnpjFilial = QStringLiteral("12.345.678/0001-90  ");
        contexto.PastaDeImagens = imagens.path();
        // The PDF copy goes under this folder: the export tests look for CópiaDeFatura/Boleto.PDF
        // inside it.
        qputenv("CARROVELOX_HOME", home.path().toUtf8());
        // Each previewed document is appended to vistos, which lets a test count previews. The
        // hook that was there before is kept for TearDown.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { vistos << d; });
    }
    void TearDown() override
    {
        // The recorder captures this fixture by pointer, so it has to be taken out before the
        // object is destroyed.
        print::setPagePreviewHook(anterior);
        parametrosDeImpressao() = {};
        qunsetenv("CARROVELOX_HOME");
    }
    // A picture file of the installation's img folder.
    void logo(const char *nome, QColor cor)
    {
        // Qt picks the file format from the suffix of the name, so a .jpg name gives a lossy JPEG
        // and the colour read back may differ slightly from the one filled in.
        QImage i(120, 30, QImage::Format_RGB32);
        i.fill(cor);
        ASSERT_TRUE(i.save(QDir(imagens.path()).filePath(QLatin1String(nome))));
    }

    QTemporaryDir imagens, home;
    ContextoDoBoleto contexto;
    print::PagePreviewHook anterior;
    // The documents previewed during the current test, in order. It stays empty when the copy is
    // exported instead.
    QList<print::PageDocument> vistos;
};

// Looks at the first page only and gives nullptr when no component has that name. The tests use
// this to tell a hidden component (nullptr) from one that is shown but empty.
const print::PageItem *item(const print::PageDocument &d, const char *nome) { return d.pages.first().find(QLatin1String(nome)); }

} // namespace

TEST_F(LayoutsDoBoleto, eachBankShowsItsHeaderPaymentPlaceAndNossoNumero)
{
    logo("LogoBanrisul.jpg", Qt::blue);
    logo("LogoSicredi.jpg", Qt::darkGreen);
    // One row per bank. A null nosso número skips the checks of both formats for that bank.
    struct Caso {
        const char *banco;
        bool banrisul, sicredi, itau;
        const char *codigo;          // txtCodigoBanco2
        const char *nossoPersonalizado, *nossoPadrao;
    };
    // For 748 the two layouts place the hyphen differently: "26/20000012345-" with its ending left
    // open in the personalised one, "26/200000123-45" in the standard one. For 041 both give
    // "00000123-45".
    const Caso casos[] = {
        {"341", false, false, true, "341-7", nullptr, nullptr},
        {"041", true, false, false, "041-8", "00000123-45", "00000123-45"},
        {"748", false, true, false, "748-X", "26/20000012345-", "26/200000123-45"},
        {"237", false, false, false, "237-2", nullptr, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        TbolTitulo t;
        titulo(t, QLatin1String(c.banco));
        t.LayoutBoleto = TLayoutBoleto::lbPersonalizado;
        const ValoresDoBoleto v = PreencherPersonalizado(t, contexto);
        const print::PageDocument d = PaginaDoPersonalizado(v);
        // Both directions are checked: the logo must be there for its own bank and absent for the
        // others, although both files exist in the folder.
        EXPECT_EQ(item(d, "QRImage_LogoBanrisul") != nullptr, c.banrisul);
        EXPECT_EQ(item(d, "QRImage_LogoSicredi") != nullptr, c.sicredi);
        // A threshold instead of the exact 255, because JPEG compression may shift the blue.
        if (c.banrisul)
            EXPECT_GT(item(d, "QRImage_LogoBanrisul")->image.pixelColor(5, 5).blue(), 200);   // the file's picture (JPEG)
        if (c.sicredi)
            EXPECT_FALSE(item(d, "QRImage_LogoSicredi")->image.isNull());
        // the bank's name only where no logo stands
        ASSERT_EQ(item(d, "txtNomeBanco2") != nullptr, !c.banrisul && !c.sicredi);
        // The presence test above is an ASSERT, so from here on the item is there exactly when no
        // logo is.
        if (item(d, "txtNomeBanco2"))
            EXPECT_FALSE(item(d, "txtNomeBanco2")->text.isEmpty());
        EXPECT_EQ(v.texto("txtCodigoBanco2"), QLatin1String(c.codigo));
        // 341 swaps the common payment place for two lines of its own, so the common item must be
        // missing where these two appear.
        EXPECT_EQ(item(d, "txtLocalPagto1Itau") != nullptr, c.itau);
        EXPECT_EQ(item(d, "txtLocalPagto2Itau") != nullptr, c.itau);
        EXPECT_EQ(item(d, "txtLocalPagamento2") != nullptr, !c.itau);
        // The same title is filled again with the standard layout, to compare how each layout
        // writes one nosso número.
        if (c.nossoPersonalizado) {
            t.LayoutBoleto = TLayoutBoleto::lbPadrao;
            const ValoresDoBoleto p = PreencherBoleto(t, contexto);
            EXPECT_EQ(p.texto("txtNossoNumero3"), QLatin1String(c.nossoPadrao));
            // 041 is compared whole. 748 is compared up to the hyphen, and a failure prints the
            // full text.
            if (QLatin1String(c.banco) == QLatin1String("041"))
                EXPECT_EQ(v.texto("txtNossoNumero2"), QLatin1String(c.nossoPersonalizado));
            else
                EXPECT_TRUE(v.texto("txtNossoNumero2").startsWith(QLatin1String(c.nossoPersonalizado))) << v.texto("txtNossoNumero2").toStdString();
        }
    }
}

TEST_F(LayoutsDoBoleto, aMissingBankLogoFileLeavesTheImageEmpty)
{
    // This test writes no logo file. The image item must still be on the page with a null picture,
    // and the bank's name must not come back in its place: the choice between logo and name
    // follows the bank, not the presence of the file.
    TbolTitulo t;
    titulo(t, QStringLiteral("041"));
    const print::PageDocument d = PaginaDoPersonalizado(PreencherPersonalizado(t, contexto));
    ASSERT_NE(item(d, "QRImage_LogoBanrisul"), nullptr);
    EXPECT_TRUE(item(d, "QRImage_LogoBanrisul")->image.isNull());
    EXPECT_EQ(item(d, "txtNomeBanco2"), nullptr);
}

TEST_F(LayoutsDoBoleto, theFeeChangesThePersonalisedValueAndBothBarCodesButNotTheStandardValue)
{
    // The full amount is 100,00 plus the fine of 2,00 plus the bank fee of 1,50, which makes
    // 103,50. Three spellings of the flag show where each output compares it exactly and where it
    // ignores surrounding blanks.
    TbolTitulo t;
    titulo(t, QStringLiteral("237"));
    t.ValorMulta = Dinheiro::deCentavos(200);
    for (const char *flag : {"SIM", "sim", "SIM "}) {
        SCOPED_TRACE(flag);
        ArgumentosDeSaida a;
        a.AcrescentarTaxaBancaria = QLatin1String(flag);
        a.TaxaBancaria = 1.50;
        // The printed value of the personalised layout changes for exactly "SIM"; "sim" and "SIM "
        // leave it at 100,00.
        const bool exato = QLatin1String(flag) == QLatin1String("SIM");
        // The bar code accepts the flag with blanks around it but still minds the case. So "SIM "
        // prints 100,00 while the bar code carries 103,50, and "sim" changes neither.
        const bool noCodigo = QLatin1String(flag).trimmed() == QLatin1String("SIM");
        t.LayoutBoleto = TLayoutBoleto::lbPersonalizado;
        const print::PageDocument pers = PaginaDoTitulo(t, a, contexto);
        t.LayoutBoleto = TLayoutBoleto::lbPadrao;
        const print::PageDocument pad = PaginaDoTitulo(t, a, contexto);
        EXPECT_EQ(item(pers, "txtValorDocumento2")->text, exato ? QStringLiteral("103,50") : QStringLiteral("100,00"));
        EXPECT_EQ(item(pers, "txtValorDocumento")->text, exato ? QStringLiteral("103,50") : QStringLiteral("100,00"));
        // Without the exact flag the fine and the fee items are still on the page, with an empty
        // text.
        EXPECT_EQ(item(pers, "txtValorMoraMulta")->text, exato ? QStringLiteral("2,00") : QString());
        // The bank fee of 1,50 is shown in this item when the flag is exact.
        EXPECT_EQ(item(pers, "txtValorDescontoAbatimento")->text, exato ? QStringLiteral("1,50") : QString());
        // The standard layout prints the plain value for all three flags, even where its bar code
        // carries the increased one.
        EXPECT_EQ(item(pad, "txtValorDocumento3")->text, QStringLiteral("100,00"));
        // Ten digits in centavos, filled with zeros on the left: 103,50 is 10350, hence
        // 0000010350.
        const QString valor = noCodigo ? QStringLiteral("0000010350") : QStringLiteral("0000010000");
        // Positions 10 to 19 of the 44 digits hold the amount in a boleto bar code; mid counts
        // from zero, hence 9.
        EXPECT_EQ(item(pers, "imgCodigoBarras2")->text.mid(9, 10), valor);
        EXPECT_EQ(item(pad, "imgCodigoBarras3")->text.mid(9, 10), valor);
        EXPECT_EQ(item(pers, "imgCodigoBarras2")->code, print::CodeKind::Interleaved2of5);
        EXPECT_EQ(item(pers, "imgCodigoBarras2")->text.size(), 44);
    }
}

TEST_F(LayoutsDoBoleto, instructionLinesFollowTheirConditionsAndTheLayoutsDiffer)
{
    // Each amount or date set here brings one instruction line, and the amounts all differ so that
    // a line showing the wrong one fails. The standard layout ends up with seven lines: six made
    // from the fields and the title's own line at the end.
    TbolTitulo t;
    titulo(t, QStringLiteral("001"));
    t.ValorDesconto = Dinheiro::deCentavos(500);
    t.ValorMoraJuros = Dinheiro::deCentavos(33);
    t.DataMoraJuros = Data::de(QDate(2027, 1, 6));
    t.ValorMulta = Dinheiro::deCentavos(200);
    t.ValorDespesaCobranca = Dinheiro::deCentavos(350);
    t.DataProtesto = Data::de(QDate(2027, 2, 1));
    t.ValorAbatimento = Dinheiro::deCentavos(1000);
    t.Instrucoes = QStringList{QStringLiteral("NAO RECEBER APOS 30 DIAS")};
    const QStringList padrao = PreencherBoleto(t, contexto).memos.value(QStringLiteral("txtInstrucoes2"));
    EXPECT_EQ(padrao, (QStringList{QStringLiteral("Protestar em 01/02/2027"),
                                   QStringLiteral("Conceder abatimento de R$ 10,00 para pagamento até 05/01/2027"),
                                   QStringLiteral("Conceder desconto de R$ 5,00 por dia de antecipação"),
                                   QStringLiteral("Cobrar juros de R$ 0,33 por dia de atraso para pagamento a partir de 06/01/2027"),
                                   QStringLiteral("Cobrar multa de R$ 2,00 por dia de atraso"),
                                   QStringLiteral("Cobrar multa de R$ 3,50 para pagamento a partir de 06/01/2027"),
                                   QStringLiteral("NAO RECEBER APOS 30 DIAS")}));
    const ValoresDoBoleto p = PreencherBoleto(t, contexto);
    // The three parts of the standard layout carry the same list, in the same order.
    EXPECT_EQ(p.memos.value(QStringLiteral("txtInstrucoes")), padrao);
    EXPECT_EQ(p.memos.value(QStringLiteral("txtInstrucoes3")), padrao);

    // the personalised layout: no discount line without DescontoDiario, its own fee line, and
    // the title's lines in the detail area instead
    const ValoresDoBoleto v = PreencherPersonalizado(t, contexto);
    // Five lines remain of the seven: the discount is missing because DescontoDiario is off, and
    // the title's own line goes to txtInstrucoes.
    const QStringList caixa = v.memos.value(QStringLiteral("txtInstrucoes2"));
    EXPECT_EQ(caixa.size(), 5);
    EXPECT_FALSE(caixa.join(u'|').contains(QStringLiteral("desconto")));
    // The 3,50 that the standard layout words as a fine from 06/01/2027 is worded here as a bank
    // fee, and it closes the list.
    EXPECT_EQ(caixa.last(), QStringLiteral("Valor do documento acrescido de R$ 3,50 de taxa bancária"));
    EXPECT_EQ(v.memos.value(QStringLiteral("txtInstrucoes")), t.Instrucoes);

    // With the switch on, the discount line comes third, after protest and abatement, and names
    // the discount date. value(2) gives an empty string if the list is too short, so the check
    // fails without reading out of range.
    t.DescontoDiario = true;
    t.DataDesconto = Data::de(QDate(2027, 1, 2));
    EXPECT_EQ(PreencherPersonalizado(t, contexto).memos.value(QStringLiteral("txtInstrucoes2")).value(2),
              QStringLiteral("Conceder desconto de R$ 5,00 por dia de antecipação para pagamento até 02/01/2027"));
}

TEST_F(LayoutsDoBoleto, theStandardLayoutFillsItsThreePartsAlike)
{
    // The payer is turned into a person with an eleven-digit number, so the CPF mask is tested
    // instead of the CNPJ one: 12345678909 becomes 123.456.789-09.
    TbolTitulo t;
    titulo(t, QStringLiteral("104"));
    t.AceiteDocumento = TAceiteDocumento::adSim;
    t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
    t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
    const ValoresDoBoleto v = PreencherBoleto(t, contexto);
    const print::PageDocument d = PaginaDoBoleto(v);
    ASSERT_EQ(d.pages.size(), 1);
    // The parts share their component names and differ by suffix: none, "2" and "3".
    for (const QString &s : {QString(), QStringLiteral("2"), QStringLiteral("3")}) {
        // A missing component answers "<ausente>", so it cannot pass for an empty one. The check
        // of txtValorCobrado depends on this, since it expects the item to exist with no text.
        const auto em = [&](const char *n) {
            const print::PageItem *i = d.pages.first().find(QLatin1String(n) + s);
            return i ? i->text : QStringLiteral("<ausente>");
        };
        EXPECT_EQ(em("txtAceite"), QStringLiteral("S"));
        EXPECT_EQ(em("txtSacadoCPFCGC"), QStringLiteral("CPF: 123.456.789-09"));
        EXPECT_EQ(em("txtSacadoCEPBairroCidadeEstado"), QStringLiteral("13010-000    CENTRO    CAMPINAS    SP"));
        // The comparison is exact, so the three blanks at the end belong to the expected text;
        // titulo sets nothing after the street number.
        EXPECT_EQ(em("txtSacadoRuaNumeroComplemento"), QStringLiteral("RUA DAS FLORES, 45   "));
        EXPECT_EQ(em("txtNomeCedente"), QStringLiteral("TRANSPORTES CARROVELOX LTDA"));
        EXPECT_EQ(em("txtDataProcessamento"), QStringLiteral("19/12/2026"));
        EXPECT_EQ(em("txtDataVencimento"), QStringLiteral("05/01/2027"));
        EXPECT_EQ(em("txtValorCobrado"), QString());
        EXPECT_EQ(em("txtLocalPagamento"), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    }
    // The document title keeps the payer's name as it was given, while the page shows the names in
    // capitals.
    EXPECT_EQ(d.setup.title, QStringLiteral("Cobrança - ") + t.Cedente.ContaBancaria.Banco.Nome() + QStringLiteral(" - Sacado: Lojas Reunidas Ltda"));
    // The same title is asked for its code again, and the page must show that typeable line and
    // those digits unchanged.
    const auto codigo = t.CodigoBarra();
    EXPECT_EQ(item(d, "txtLinhaDigitavel3")->text, codigo->LinhaDigitavel());
    EXPECT_EQ(item(d, "imgCodigoBarras3")->text, codigo->Codigo);
    // The first part has no typeable line at all; the item is absent, not blank.
    EXPECT_EQ(item(d, "txtLinhaDigitavel"), nullptr);
}

TEST_F(LayoutsDoBoleto, onlyTheNamedInstallationPrintsTheDeliveryReceipt)
{
    TbolTitulo t;
    titulo(t, QStringLiteral("237"));
    // The invoice number on the receipt is read from this field. It is written differently from
    // NumeroDocumento ("00000501 F01"), so the check further down shows which of the two was used.
    t.Cedente.Endereco.EMail = QStringLiteral("F01-00000501");
    ValoresDoBoleto v = PreencherPersonalizado(t, contexto);
    EXPECT_EQ(item(PaginaDoPersonalizado(v), "QRLabel_SacadoRecibo"), nullptr);
    // The switch is in the context, so the values and the page are built again from the same
    // title.
    contexto.ProtocoloDeEntrega = true;
    v = PreencherPersonalizado(t, contexto);
    const print::PageDocument d = PaginaDoPersonalizado(v);
    // The search covers all pages, unlike item, so a receipt pushed to a second page would still
    // be found and one printed twice would be counted.
    QList<const print::PageItem *> achados;
    for (const print::Page &p : d.pages)
        if (const print::PageItem *i = p.find(QStringLiteral("QRLabel_SacadoRecibo")))
            achados << i;
    ASSERT_EQ(achados.size(), 1);
    EXPECT_EQ(achados.first()->text, QStringLiteral("LOJAS REUNIDAS LTDA"));
    // Takes the first match on any page and answers "<ausente>" when there is none.
    const auto noRecibo = [&](const char *n) {
        for (const print::Page &p : d.pages)
            if (const print::PageItem *i = p.find(QLatin1String(n)))
                return i->text;
        return QStringLiteral("<ausente>");
    };
    EXPECT_EQ(noRecibo("QRLabel_NumeroFaturaRecibo"), QStringLiteral("F01-00000501"));
    EXPECT_EQ(noRecibo("QRLabel_PortadorRecibo"), v.texto("txtNomeBanco2").trimmed());
    // Two components show the document date, this one and QRLabel39; QRLabel40 shows the due date.
    EXPECT_EQ(noRecibo("QRLabel_Faturamento"), QStringLiteral("01/12/2026"));
    EXPECT_EQ(noRecibo("QRLabel39"), QStringLiteral("01/12/2026"));
    EXPECT_EQ(noRecibo("QRLabel40"), QStringLiteral("05/01/2027"));
    EXPECT_EQ(d.pages.size(), 1) << "the receipt fits the boleto's page";
}

TEST_F(LayoutsDoBoleto, visualizarWritesTheCopyUnlessNaoAndTheStandardLayoutAlwaysPreviews)
{
    TbolTitulo t;
    titulo(t, QStringLiteral("237"));
    t.LayoutBoleto = TLayoutBoleto::lbPersonalizado;
    ArgumentosDeSaida a;
    // The copy has a fixed name, so each export goes to the same path.
    const QString copia = QDir(home.path()).filePath(QStringLiteral("CópiaDeFatura/Boleto.PDF"));
    QDir().mkpath(QFileInfo(copia).path());
    {
        // An older copy is put in place first. The inner block closes it before Visualizar writes
        // to the same path.
        QFile velho(copia);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("velho");
    }
    SaidaDoBoleto s = Visualizar(t, a, contexto);
    EXPECT_EQ(s.situacao, SaidaDoBoleto::Situacao::Exportado);
    EXPECT_EQ(s.arquivo, copia);
    // Exporting and previewing exclude each other here: the file was written, so nothing may have
    // been previewed.
    EXPECT_TRUE(vistos.isEmpty());
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF")) << "the old copy is replaced";

    // The blanks around the word do not matter: the answer still turns the copy off, and the page
    // is previewed instead.
    a.GerarCopia = QStringLiteral(" NAO ");
    EXPECT_EQ(Visualizar(t, a, contexto).situacao, SaidaDoBoleto::Situacao::Visualizado);
    EXPECT_EQ(vistos.size(), 1);
    // An empty GerarCopia exported the personalised layout above, yet the standard one is
    // previewed, which raises the count to two.
    t.LayoutBoleto = TLayoutBoleto::lbPadrao;
    a.GerarCopia.clear();
    EXPECT_EQ(Visualizar(t, a, contexto).situacao, SaidaDoBoleto::Situacao::Visualizado);
    EXPECT_EQ(vistos.size(), 2);
    // This layout gives neither a file nor a preview, so the count stays at two.
    t.LayoutBoleto = TLayoutBoleto::lbPersonalizado1;
    EXPECT_EQ(Visualizar(t, a, contexto).situacao, SaidaDoBoleto::Situacao::Nada);
    EXPECT_EQ(vistos.size(), 2);
}

TEST_F(LayoutsDoBoleto, aFailedExportIsAFailure)
{
    TbolTitulo t;
    titulo(t, QStringLiteral("237"));
    t.LayoutBoleto = TLayoutBoleto::lbPersonalizado;
    // An empty handler takes the print messages during the export; the one that was there before
    // is put back right after it.
    const auto mensagens = print::setPrintMessageHook([](const QString &) {});
    // a folder where the file should be: nothing can be written there
    const QString alvo = QDir(home.path()).filePath(QStringLiteral("CópiaDeFatura/Boleto.PDF"));
    // The inner folder keeps Boleto.PDF from being empty, so the path cannot be freed by removing
    // an empty directory either.
    ASSERT_TRUE(QDir().mkpath(alvo + QStringLiteral("/dentro")));
    const SaidaDoBoleto s = Visualizar(t, ArgumentosDeSaida{}, contexto);
    print::setPrintMessageHook(mensagens);
    EXPECT_EQ(s.situacao, SaidaDoBoleto::Situacao::Falhou);
    EXPECT_EQ(s.mensagem, QStringLiteral("Error exportando informe"));
    // A failed export names no file, so a caller cannot open a copy that was not written.
    EXPECT_TRUE(s.arquivo.isEmpty());
}

// The PDF of each of five banks: the text shows the payer, the value and the typeable line,
// and the bar code read from the rendered page is the engine's 44 digits.
TEST_F(LayoutsDoBoleto, thePdfCopyReadsBackWithItsTextAndBarCode)
{
    // execute also gives a non-zero value when the program cannot be started, so a machine without
    // the tool skips the test instead of failing it.
    if (QProcess::execute(QStringLiteral("zbarimg"), {QStringLiteral("--version")}) != 0)
        GTEST_SKIP() << "zbarimg is not installed";
    for (const char *banco : {"001", "104", "237", "341", "748"}) {
        SCOPED_TRACE(banco);
        TbolTitulo t;
        titulo(t, QLatin1String(banco));
        // 123456 centavos print as "1.234,56", which also tests the thousands point that 100,00
        // does not reach.
        t.ValorDocumento = Dinheiro::deCentavos(123456);
        t.LayoutBoleto = TLayoutBoleto::lbPersonalizado;
        const SaidaDoBoleto s = Visualizar(t, ArgumentosDeSaida{}, contexto);
        ASSERT_EQ(s.situacao, SaidaDoBoleto::Situacao::Exportado);
        const auto codigo = t.CodigoBarra();
        const QString texto = test::textoDoPdf(s.arquivo);
        EXPECT_TRUE(texto.contains(QStringLiteral("LOJAS REUNIDAS LTDA")));
        EXPECT_TRUE(texto.contains(QStringLiteral("1.234,56")));
        EXPECT_TRUE(texto.contains(codigo->LinhaDigitavel())) << texto.toStdString();

        // A new folder for each bank, removed at the end of the turn, so a page from the previous
        // bank cannot be read by mistake.
        QTemporaryDir png;
        // Renders at 300 dots per inch so the narrow bars stay readable. pdftoppm adds the page
        // number to the prefix, and a document of one page gives p-1.png.
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), s.arquivo,
                                                       png.filePath(QStringLiteral("p"))});
        QProcess z;
        // --raw prints the digits without the name of the code type, and -q drops the summary, so
        // the output can be compared directly once the line break is trimmed.
        z.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png.filePath(QStringLiteral("p-1.png"))});
        z.waitForFinished(60000);
        EXPECT_EQ(QString::fromUtf8(z.readAllStandardOutput()).trimmed(), codigo->Codigo);
    }
}
