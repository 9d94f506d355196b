// The informed freight: the recalculation of tax, total and base for each item of the ICMS
// group, the percentage fields, the rates read as the calculation reads them, and the
// dialog's result.
#include "appserver/db/Database.h"
#include "freight/LeitorRemoto.h"
#include "freight/telas/InformaFrete.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;

namespace {

// Checks the informed freight at three depths: the bare recalculation, the reading of the rates
// from the server's tables, and the dialog that joins both. Nearly all cases start from the
// freight built here, 60 + 25 + 15 = 100, so the expected taxes can be worked out by hand. Dialogs
// run inside a scoped runner, whose function plays the user and whose return value becomes the
// dialog's result. The dialog tests share a fixture that sets the configuration and replaces the
// ICMS rates, then puts the configuration back.
TFrete cemReais(double aliquotaIcms, double aliquotaIss = 0)
{
    TFrete f;
    f.FretePeso = 60;
    f.FreteValor = 25;
    f.FretePedagio = 15;
    f.FreteAliquotaIcms = aliquotaIcms;
    f.FreteAliquotaIss = aliquotaIss;
    return f;
}

TEST(RecalculoDoFreteInformado, taxTotalAndBaseByItemOfTheGroup)
{
    // With the tax on top, the rate applies to the total that already includes it: 100 / (1 -
    // 0.12) = 113.636, so the tax is 13.64 after rounding, and 5% of ISS gives 100 / 0.95 =
    // 105.263, a tax of 5.26. In the other modes the tax is inside the freight: 12% of 100 is
    // 12.00 and the total stays 100. A rate of 100 would divide by zero on top, so it is treated
    // as inside. With no rate, the base is 0 too.
    const struct {
        const char *caso;
        bool icms;
        ModoDoIcms modo;
        bool baseIgualTotal;
        double icmsRate, issRate;
        double imposto, outros, total, base;
    } casos[] = {
        {"tax on top", true, ModoDoIcms::MaisIcmsIss, false, 12, 0, 13.64, 13.64, 113.64, 100.00},
        {"tax on top, base is the total", true, ModoDoIcms::MaisIcmsIss, true, 12, 0, 13.64, 13.64, 113.64, 113.64},
        {"final freight", true, ModoDoIcms::FreteFinal, false, 12, 0, 12.00, 0, 100.00, 100.00},
        {"anticipated ICMS", true, ModoDoIcms::IcmsAntecipado, false, 12, 0, 12.00, 0, 100.00, 100.00},
        {"whole freight is ICMS", true, ModoDoIcms::ComplementoIcms, false, 100, 0, 100.00, 0, 100.00, 100.00},
        {"ISS on top", false, ModoDoIcms::MaisIcmsIss, false, 12, 5, 5.26, 5.26, 105.26, 100.00},
        {"no rate", true, ModoDoIcms::MaisIcmsIss, false, 0, 0, 0, 0, 100.00, 0},
        {"rate of 100 cannot go on top", true, ModoDoIcms::MaisIcmsIss, false, 100, 0, 100.00, 0, 100.00, 100.00},
    };
    for (const auto &c : casos) {
        TFrete f = cemReais(c.icmsRate, c.issRate);
        f.FreteIcms = 99;   // an old amount never survives
        // Empty percentages and an empty base leave the three amounts as they are, so only the
        // tax, total and base change.
        recalculaFreteInformado(f, c.icms, c.modo, false, {}, {}, c.baseIgualTotal);
        // The tax goes to the field of the kind chosen, and the other field must be cleared.
        EXPECT_DOUBLE_EQ(c.icms ? f.FreteIcms : f.FreteIss, c.imposto) << c.caso;
        EXPECT_DOUBLE_EQ(c.icms ? f.FreteIss : f.FreteIcms, 0) << c.caso;
        // This field holds the tax only when it was added on top; when the tax is inside the
        // freight it is 0.
        EXPECT_DOUBLE_EQ(f.FreteIcmsIss, c.outros) << c.caso;
        // Sums in floating point may miss the decimal literal by a hair, hence the tolerance here
        // and on the base.
        EXPECT_NEAR(f.FreteTotal, c.total, 1e-9) << c.caso;
        EXPECT_NEAR(f.FreteBaseDeCalculo, c.base, 1e-9) << c.caso;
    }
}

TEST(RecalculoDoFreteInformado, percentagesPriceTheirAmounts)
{
    TFrete f;
    // Weight 200, no cubed weight, goods worth 10000.
    const BaseDoFreteInformado base{200, 0, 10000};
    // The first percentage applies to the weight and the next two to the value of the goods: 1.5%
    // of 200 = 3, 0.5% of 10000 = 50 and 0.3% of 10000 = 30, which add up to 83.
    recalculaFreteInformado(f, true, ModoDoIcms::FreteFinal, false, {1.5, 0.5, 0.3, 0}, base, false);
    EXPECT_DOUBLE_EQ(f.FreteGris, 30.00);
    EXPECT_DOUBLE_EQ(f.FreteValor, 50.00);
    EXPECT_DOUBLE_EQ(f.FretePeso, 3.00);      // the weight when there is no cubed weight
    EXPECT_DOUBLE_EQ(f.FreteTotal, 83.00);
    // the cubed weight wins when there is one; a percentage of 0 leaves its amount as typed
    f.FreteAdeme = 7;
    // Now 1.5% of the cubed 400 gives 6, replacing the 3 computed before.
    recalculaFreteInformado(f, true, ModoDoIcms::FreteFinal, false, {1.5, 0, 0, 0}, {200, 400, 10000}, false);
    EXPECT_DOUBLE_EQ(f.FretePeso, 6.00);
    EXPECT_DOUBLE_EQ(f.FreteAdeme, 7.00);
}

TEST(RecalculoDoFreteInformado, quotationComplementIsTheTypedIcms)
{
    TFrete f = cemReais(12);
    f.FreteIcms = 30;
    // For a quotation, the typed ICMS of 30 is kept and becomes total and base, and the 100 of the
    // other amounts does not count. In the cases without the quotation flag, an ICMS already
    // present is thrown away.
    recalculaFreteInformado(f, true, ModoDoIcms::ComplementoIcms, true, {}, {}, false);
    EXPECT_DOUBLE_EQ(f.FreteTotal, 30);
    EXPECT_DOUBLE_EQ(f.FreteBaseDeCalculo, 30);
    EXPECT_DOUBLE_EQ(f.FreteIcms, 30);
}

class FreteInformado : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration is shared by the whole process, so it is copied before the first
        // change and restored in TearDown.
        salvo = shell::Config();
        shell::Config().Uf = QStringLiteral("SP");
        shell::Config().OptanteSimplesNacional = QStringLiteral("NAO");
        shell::Config().BaseIcmsIgualFreteTotal = QStringLiteral("NAO");
        db->exec("DELETE FROM ICMS");   // the demo's rates give way to this test's
        // Two different rates for the same pair of states, so a test can tell which column was
        // read.
        db->exec("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) VALUES ('SP','RJ',12,17)");
        // A rate that belongs to one payer, distinct from both rates above.
        db->exec("INSERT INTO IcmsDiferenciado (Cnpj, Aliquota) VALUES ('99.999.999/0001-91', 7)");
    }
    void TearDown() override { shell::Config() = salvo; }
    // A valid request from Sao Paulo to Rio. The operation code and the payer are the two values
    // the rate tests vary. The current freight carries a rate of 0, so a 12 seen later must have
    // been read from the server.
    EntradaInformaFrete paraORio(const char *cfop = "353", const char *pagador = "45.789.123/0001-91")
    {
        EntradaInformaFrete e;
        e.UfDe = "SP";
        e.CidadeDe = "SAO PAULO";
        e.UfAte = "RJ";
        e.CidadeAte = "RIO DE JANEIRO";
        e.Cfop = cfop;
        e.NotaFiscalServico = "SIM";
        e.CifFob = "CIF";
        e.UfRemetente = "SP";
        e.UfDestinatario = "RJ";
        e.CnpjResponsavelPeloFrete = pagador;
        e.atual = cemReais(0);
        return e;
    }

    // Must come first: the connection and the reader below are initialised from it.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    LeitorRemoto leitor{f.broker(remote::identity::Operacional)};
    ui::RecordingMessageSink sink;
    shell::TConfig salvo;
};

TEST_F(FreteInformado, ratesAsTheCalculationReadsThem)
{
    const auto contribuinte = aliquotasDoFreteInformado(paraORio(), false, leitor, shell::Config());
    ASSERT_TRUE(contribuinte);
    EXPECT_TRUE(contribuinte->icms);
    EXPECT_DOUBLE_EQ(contribuinte->aliquotaIcms, 12);
    // Operation 357 takes the non-contributor column, 17, where the default 353 took the
    // contributor's 12.
    EXPECT_DOUBLE_EQ(aliquotasDoFreteInformado(paraORio("357"), false, leitor, shell::Config())->aliquotaIcms, 17);
    // Operation 351 yields a rate of 0, which is still an answer, unlike the empty result for a
    // missing row at the end of this test.
    EXPECT_DOUBLE_EQ(aliquotasDoFreteInformado(paraORio("351"), false, leitor, shell::Config())->aliquotaIcms, 0);
    // the payer's own rate wins, even over another carrier's operation
    EXPECT_DOUBLE_EQ(aliquotasDoFreteInformado(paraORio("351", "99.999.999/0001-91"), false, leitor, shell::Config())->aliquotaIcms, 7);

    shell::Config().OptanteSimplesNacional = QStringLiteral("SIM");
    const auto simples = aliquotasDoFreteInformado(paraORio(), false, leitor, shell::Config());
    // The 12 of the table gives way to 0, and the observation explains why on the document.
    EXPECT_DOUBLE_EQ(simples->aliquotaIcms, 0);
    EXPECT_EQ(simples->observacao, "DOC. EMITIDO P/ OPTANTE PELO SIMPLES NACIONAL - NAO GERA CREDITO FISCAL DE ICMS");
    // The payer's own rate is stronger than this regime as well: 7 is kept and no observation is
    // added.
    const auto propria = aliquotasDoFreteInformado(paraORio("353", "99.999.999/0001-91"), false, leitor, shell::Config());
    EXPECT_DOUBLE_EQ(propria->aliquotaIcms, 7);
    EXPECT_TRUE(propria->observacao.isEmpty());

    // inside one city of a branch with service invoices: ISS at the city's rate
    EntradaInformaFrete local = paraORio();
    local.UfAte = "SP";
    local.CidadeAte = "SAO PAULO";
    // The regime set above is still on, and the ISS rate is returned all the same.
    const auto iss = aliquotasDoFreteInformado(local, true, leitor, shell::Config());
    EXPECT_FALSE(iss->icms);
    EXPECT_DOUBLE_EQ(iss->aliquotaIss, 5);

    // no ICMS row for the two states
    EntradaInformaFrete norte = paraORio();
    norte.UfAte = "AM";
    norte.CidadeAte = "MANAUS";
    EXPECT_FALSE(aliquotasDoFreteInformado(norte, false, leitor, shell::Config()));
}

TEST_F(FreteInformado, dialogHandsBackTheTypedFreightWithItsTax)
{
    int abertos = 0;
    // The runner calls this function with the dialog instead of waiting for a user.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        ++abertos;
        auto &t = static_cast<TForm_NotaFiscalFrete &>(d);
        EXPECT_EQ(t.windowTitle(), "Cálculo do frete");
        EXPECT_EQ(t.edit("Edit_FreteAliquotaIcms")->text(), "12,00");
        // 100 of freight plus 13.64 of tax, before anything is typed.
        EXPECT_EQ(t.edit("Edit_FreteTotal")->text(), "113,64");   // shown recalculated
        t.edit("Edit_FretePedagio")->setText("115,00");
        // Asked for explicitly, since setText does not emit textEdited as real typing does.
        t.recalcula();
        // The amounts are now 60 + 25 + 115 = 200, and 200 / 0.88 = 227.27, so the tax is 27.27.
        EXPECT_EQ(t.edit("Edit_FreteIcms")->text(), "27,27");
        t.setModo(ModoDoIcms::ComplementoIcms);
        EXPECT_EQ(t.edit("Edit_FreteAliquotaIcms")->text(), "100,00");
        // In this mode the freight is entered in the weight field, which stays open while the
        // value field is locked.
        EXPECT_TRUE(t.edit("Edit_FreteValor")->isReadOnly());
        EXPECT_FALSE(t.edit("Edit_FretePeso")->isReadOnly());
        QDir().mkpath(test::binDir() + "/shots");
        t.grab().save(test::binDir() + "/shots/NotaFiscalFrete.png");
        return int(QDialog::Accepted);
    });
    TFrete r;
    ASSERT_TRUE(InformaFrete(paraORio(), {}, r, &leitor));
    // The checks above live in the runner's function, so they count only if the dialog really
    // opened.
    EXPECT_EQ(abertos, 1);
    EXPECT_DOUBLE_EQ(r.FretePedagio, 115);
    // The last mode chosen decides the result: the whole 200 is tax and nothing is added on top.
    EXPECT_DOUBLE_EQ(r.FreteTotal, 200);
    EXPECT_DOUBLE_EQ(r.FreteIcms, 200);
    EXPECT_EQ(r.TipoDeDocumento, "ICMS");
    EXPECT_DOUBLE_EQ(r.FreteTotalSubstituicao, 0);
}

TEST_F(FreteInformado, exemptionAndVrkClearTheIcms)
{
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &t = static_cast<TForm_NotaFiscalFrete &>(d);
        // The runner does not need to show the dialog, so isVisible may be false for a box that is
        // available; isHidden tells whether the box itself was hidden.
        EXPECT_TRUE(t.CheckBox_Isento->isVisible() || !t.CheckBox_Isento->isHidden());
        t.vrk();
        EXPECT_EQ(t.edit("Edit_FreteIcms")->text(), "0,00");
        // The tax of 13.64 leaves the total along with the ICMS field.
        EXPECT_EQ(t.edit("Edit_FreteTotal")->text(), "100,00");
        t.CheckBox_Isento->setChecked(true);
        return int(QDialog::Accepted);
    });
    TFrete r;
    ASSERT_TRUE(InformaFreteCotacao(paraORio(), {}, r, &leitor));
    EXPECT_DOUBLE_EQ(r.FreteAliquotaIcms, 0);
    EXPECT_DOUBLE_EQ(r.FreteIcms, 0);
    EXPECT_DOUBLE_EQ(r.FreteTotal, 100);
    // The text that justifies the missing tax is handed back together with the rate of 0.
    EXPECT_EQ(r.ObservacaoDoIcms, "NAO INCIDENCIA DO ICMS ARTIGO 7 INCISO XIII DO RICMS/SP");
}

TEST_F(FreteInformado, exemptionBoxHiddenOnlyAtOneFirmOutsideTheQuotation)
{
    struct Caso {
        const char *firma;
        bool cotacao, mostra;
    };
    for (const Caso &k : {Caso{"YRU LOGISTICA LTDA", false, false}, Caso{"YRU LOGISTICA LTDA", true, true},
                          Caso{"TRANSPORTES DEMONSTRACAO", false, true}}) {
        shell::Config().NomeFantasia = QString::fromLatin1(k.firma);
        // Starts at the opposite of the expected value, so a dialog that never opens fails the
        // check.
        bool mostrou = !k.mostra;
        // Installed anew in each round and removed at its end, as it refers to that round's
        // variable.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            mostrou = !static_cast<TForm_NotaFiscalFrete &>(d).CheckBox_Isento->isHidden();
            return int(QDialog::Rejected);
        });
        TFrete r;
        if (k.cotacao)
            InformaFreteCotacao(paraORio(), {}, r, &leitor);
        else
            InformaFrete(paraORio(), {}, r, &leitor);
        EXPECT_EQ(mostrou, k.mostra) << k.firma << (k.cotacao ? " quotation" : "");
    }
}

TEST_F(FreteInformado, noIcmsRowNeitherOpensNorSaysAnything)
{
    ui::ScopedModalRunner runner([](QDialog &) { return int(QDialog::Accepted); });
    EntradaInformaFrete norte = paraORio();
    // Only the state changes, which is enough: the rates are kept by pair of states and SP to AM
    // has no row.
    norte.UfAte = "AM";
    TFrete r;
    // A marker value: the caller's freight must come back untouched.
    r.FreteTotal = 5;
    EXPECT_FALSE(InformaFrete(norte, {}, r, &leitor));
    EXPECT_EQ(runner.calls(), 0);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_DOUBLE_EQ(r.FreteTotal, 5);

    // "Sair" hands nothing back
    ui::ScopedModalRunner sair([](QDialog &) { return int(QDialog::Rejected); });
    EXPECT_FALSE(InformaFrete(paraORio(), {}, r, &leitor));
    EXPECT_DOUBLE_EQ(r.FreteTotal, 5);
}

TEST_F(FreteInformado, typedAsTheUserTypesAndClicks)
{
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &t = static_cast<TForm_NotaFiscalFrete &>(d);
        // Focus and key events need a shown window, and the pending events are handled before the
        // first key.
        t.show();
        QApplication::processEvents();
        QLineEdit *pedagio = t.edit("Edit_FretePedagio");
        pedagio->setFocus();
        // Selecting the old amount makes the keys replace it instead of adding to it.
        pedagio->selectAll();
        QTest::keyClicks(pedagio, "115,00");
        // No call to recalcula here: the typing itself must update the tax.
        EXPECT_EQ(t.edit("Edit_FreteIcms")->text(), "27,27");
        // Enter after an amount keeps the dialog and its ICMS
        QTest::keyClick(pedagio, Qt::Key_Return);
        EXPECT_TRUE(t.isVisible());
        EXPECT_EQ(t.edit("Edit_FreteAliquotaIcms")->text(), "12,00");
        EXPECT_EQ(t.edit("Edit_FreteIcms")->text(), "27,27");

        // "Complemento  ICMS" makes the whole freight tax; going back restores the rate
        QTest::mouseClick(t.RadioGroup_Icms->button(int(ModoDoIcms::ComplementoIcms)), Qt::LeftButton);
        EXPECT_EQ(t.edit("Edit_FreteAliquotaIcms")->text(), "100,00");
        EXPECT_EQ(t.edit("Edit_FreteIcms")->text(), "200,00");
        QTest::mouseClick(t.RadioGroup_Icms->button(int(ModoDoIcms::MaisIcmsIss)), Qt::LeftButton);
        EXPECT_EQ(t.edit("Edit_FreteAliquotaIcms")->text(), "12,00");
        // 200 plus 27.27 of tax, the same as before the detour through the other mode.
        EXPECT_EQ(t.edit("Edit_FreteTotal")->text(), "227,27");

        t.findChild<QPushButton *>("BitBtn_Vrk")->click();
        EXPECT_EQ(t.edit("Edit_FreteIcms")->text(), "0,00");
        EXPECT_EQ(t.edit("Edit_FreteTotal")->text(), "200,00");
        t.findChild<QPushButton *>("BitBtn_Ok")->click();
        // Returns what the Ok button set, so the test also proves that the button accepts the
        // dialog.
        return d.result();
    });
    TFrete r;
    ASSERT_TRUE(InformaFrete(paraORio(), {}, r, &leitor));
    EXPECT_EQ(runner.calls(), 1);
    EXPECT_DOUBLE_EQ(r.FretePedagio, 115);
    EXPECT_DOUBLE_EQ(r.FreteIcms, 0);
    EXPECT_DOUBLE_EQ(r.FreteTotal, 200);
}

} // namespace
