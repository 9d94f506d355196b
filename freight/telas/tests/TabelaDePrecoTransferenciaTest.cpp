// Transfer prices: a row with bands and client and region variants saved in one apply, the
// identities carried into every level, the kind/base rule and the region look-up.
#include "appserver/db/Database.h"
#include "freight/telas/TabelaDePrecoTransferencia.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;
using data::ClientDataSet;

namespace {

// Leaves the row in edit state: edit() is called only if the dataset is not already editing, so
// several calls in a row change one pending row, and the caller decides when to post().
void poe(ClientDataSet *ds, const char *campo, const QVariant &v)
{
    if (!ds->isEditing())
        ds->edit();
    ds->fieldByName(QString::fromLatin1(campo))->setValue(v);
}
// Trimming lets the tests compare with the bare value when a field comes back padded with spaces.
QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString().trimmed(); }
// A choice made as the user makes it: the item picked from the list.
void escolhe(QComboBox *c, const QString &texto)
{
    // setCurrentIndex alone does not emit activated, which Qt reserves for a choice by the user,
    // so the signal is sent by hand. A text missing from the list fails the assertion and leaves
    // just this helper; the calling test goes on.
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

TEST(Transferencia, kindOfCalculationSetsItsBase)
{
    // "FIXO" forces the base "VALOR FIXO" whatever was there before. The other kinds cannot keep
    // that base, nor an empty one, and fall back to "PESO"; a base that already suits them, such
    // as "EXCEDENTE", is left as the user chose it.
    const struct { const char *tipo, *antes, *depois; } casos[] = {
        {"FIXO", "PESO", "VALOR FIXO"}, {"%", "VALOR FIXO", "PESO"}, {"*", "", "PESO"}, {"%", "EXCEDENTE", "EXCEDENTE"},
        {"*", "FRETE TOTAL", "FRETE TOTAL"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(BaseParaTipo(c.tipo, c.antes), c.depois) << c.tipo << " " << c.antes;
}

// Opens the screen against the fixture's database with both look-ups replaced by fixed answers, so
// no dialog waits for a user. Tests act through the datasets or the widgets and then check the
// stored rows with scalar(), which bypasses the screen.
class TransferenciaTela : public ::testing::Test {
protected:
    // The screen takes its origin branch from the shared configuration, so this has to be set
    // before abre(); tests change it later to look at the table as another branch.
    void SetUp() override { shell::Config().Filial = QStringLiteral("01"); }
    TForm_TabelaDePrecoTransferencia *abre()
    {
        tela.reset(new TForm_TabelaDePrecoTransferencia(&f.broker(remote::identity::OperacionalCadastro), &f.broker(remote::identity::Comercial),
                                                        &f.broker(remote::identity::Licenca)));
        // The unique_ptr owns the form. If closing also deleted it, the pointer would be left
        // dangling and freed a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->consultaCliente = [](const QString &, const QString &, const QString &) { return QStringLiteral("61.234.567/0001-17"); };
        // The pair is client first, region code second, the same order that ConsultaRegiao returns
        // in the last test.
        tela->consultaRegiao = [](const QString &, const QString &, const QString &) {
            return std::make_pair(QStringLiteral("GENERICO"), QStringLiteral("000007"));
        };
        tela->show();
        // Lets the work queued by show() run before a test touches the widgets.
        QApplication::processEvents();
        return tela.get();
    }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    // Last member, so it is destroyed first, while the brokers of f, the connection and the sink
    // it was used with still exist.
    std::unique_ptr<TForm_TabelaDePrecoTransferencia> tela;
};

TEST_F(TransferenciaTela, rowBandsAndVariantsTravelTogetherWithTheirIdentities)
{
    auto *t = abre();
    ClientDataSet *r = t->ClientDataSet_FreteRed;
    // A new row arrives with its origin taken from the configuration and its bands based on
    // weight, before the user types anything.
    t->Novo();
    EXPECT_EQ(get(r, "FilialOrigem"), "01");
    EXPECT_EQ(get(r, "FaixaBase"), "PESO");
    poe(r, "FilialDestino", "02");
    poe(r, "CargaFracionadaOuCompleta", "FRACIONADA");
    poe(r, "ValorMinimo", 50.0);
    // The kind/base rule runs as soon as the field changes, without waiting for post(): "FIXO"
    // gives "VALOR FIXO" at once, and "%" on the other group gives "PESO".
    poe(r, "TipoDeCalculoAcima", "FIXO");
    EXPECT_EQ(get(r, "BaseDoCalculoAcima"), "VALOR FIXO");
    poe(r, "TipoDeCalculoOutrosValores", "%");
    EXPECT_EQ(get(r, "BaseDeCalculoOutrosValores"), "PESO");
    // "FRETE TOTAL" has eleven characters, one more than the column for the other values keeps,
    // which is what the truncated value read back further down relies on. Setting the base after
    // the kind also shows that the rule does not undo a later choice.
    poe(r, "BaseDeCalculoOutrosValores", "FRETE TOTAL");
    poe(r, "BaseDoCalculoAcima", "FRETE TOTAL");
    // The main row is posted before bands and variants are appended beneath it; it has no database
    // identity yet, since nothing has been applied.
    r->post();
    // Two bands, 100 priced at 10 and 500 at 50, so that one can be deleted later and one must
    // remain.
    for (double faixa : {100.0, 500.0}) {
        t->ClientDataSet_FreteRedFx->append();
        poe(t->ClientDataSet_FreteRedFx, "Faixa", faixa);
        poe(t->ClientDataSet_FreteRedFx, "Valor", faixa / 10);
        t->ClientDataSet_FreteRedFx->post();
    }
    t->NovoCliente();
    EXPECT_EQ(get(t->ClientDataSet_FreteRedCli, "Cliente"), "61.234.567/0001-17");
    t->ClientDataSet_FreteRedCli->post();
    t->ClientDataSet_FreteRedCliFx->append();
    // Each level gets a band of its own (100 and 500 on the row, 300 on the client, 700 on the
    // region), so a band saved under the wrong parent would show in the queries below.
    poe(t->ClientDataSet_FreteRedCliFx, "Faixa", 300.0);
    t->ClientDataSet_FreteRedCliFx->post();
    t->NovaRegiao();
    EXPECT_EQ(get(t->ClientDataSet_FreteRedReg, "Regiao"), "000007");
    t->ClientDataSet_FreteRedReg->post();
    t->ClientDataSet_FreteRedRegFx->append();
    poe(t->ClientDataSet_FreteRedRegFx, "Faixa", 700.0);
    t->ClientDataSet_FreteRedRegFx->post();
    // A single confirmation saves the row, its bands, both variants and their bands. On failure
    // the recorded messages are printed, since they tell why the apply was refused.
    ASSERT_TRUE(t->Confirmar()) << sink.texts().join('|').toStdString();

    // The identity is found through the destination branch and then followed down: ID_Tabela leads
    // to the client and region rows, and their own identities lead to their bands.
    const qint64 id = scalar("SELECT ID_Tabela FROM RedespachoTabelaDeFrete WHERE FilialDestino='02'").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RedespachoTabelaDeFreteFaixa WHERE ID_Tabela=%1").arg(id)).toInt(), 2);
    const qint64 cli = scalar(QStringLiteral("SELECT ID_TabelaCliente FROM RedespachoTabelaDeFreteCliente WHERE ID_Tabela=%1").arg(id)).toLongLong();
    ASSERT_GT(cli, 0);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Faixa FROM RedespachoTabelaDeFreteClienteFaixa WHERE ID_TabelaCliente=%1").arg(cli)).toDouble(), 300);
    const qint64 reg = scalar(QStringLiteral("SELECT ID_TabelaRegiao FROM RedespachoTabelaDeFreteRegiao WHERE ID_Tabela=%1").arg(id)).toLongLong();
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT Faixa FROM RedespachoTabelaDeFreteRegiaoFaixa WHERE ID_TabelaRegiao=%1").arg(reg)).toDouble(), 700);
    // "Outros valores" keeps ten characters of its base, "Acima" fifteen
    EXPECT_EQ(scalar("SELECT BaseDeCalculoOutrosValores FROM RedespachoTabelaDeFrete").toString().trimmed(), "FRETE TOTA");
    EXPECT_EQ(scalar("SELECT BaseDoCalculoAcima FROM RedespachoTabelaDeFrete").toString().trimmed(), "FRETE TOTAL");

    // a band deleted goes with the next confirmation
    t->Abre();
    ASSERT_EQ(r->recordCount(), 1);
    // The test never fills this field; it comes with the row when the table is read again, from
    // the destination branch "02".
    EXPECT_EQ(get(r, "SiglaDestino"), "CPS");
    ASSERT_EQ(t->ClientDataSet_FreteRedFx->recordCount(), 2);
    // Removes one of the two bands in the dataset; the stored count drops to 1 after Confirmar().
    t->ExcluiLinha(t->ClientDataSet_FreteRedFx);
    ASSERT_TRUE(t->Confirmar());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RedespachoTabelaDeFreteFaixa WHERE ID_Tabela=%1").arg(id)).toInt(), 1);
    t->PageControl->setCurrentIndex(1);
    QApplication::processEvents();
    // QPixmap::save does not create directories, so the folder is made first. The picture is only
    // for looking at; no expectation depends on it.
    QDir().mkpath(test::binDir() + "/shots");
    t->grab().save(test::binDir() + "/shots/TabelaDePrecoTransferencia.png");

    // another branch sees only its own rows
    shell::Config().Filial = QStringLiteral("02");
    t->Abre();
    // The stored row has origin "01", so it must not appear once the configured branch is "02".
    EXPECT_EQ(r->recordCount(), 0);
    t->Novo();
    poe(r, "FilialOrigem", "99");
    EXPECT_FALSE(t->VerificaOrigem());
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Filial não encontrada! É necessário informar uma filial já cadastrada!"));
    // With "PARCEIRO" the field FilialDestino holds the registration number of a partner and not a
    // branch code, so VerificaParceiro looks for it among the registered partners.
    poe(r, "ParceiroFilial", "PARCEIRO");
    poe(r, "FilialDestino", "00.000.000/0000-00");
    EXPECT_FALSE(t->VerificaParceiro());
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Parceria não encontrada! Informe outro Cnpj!"));
    // The number of messages so far; the two successful checks that follow must leave it
    // unchanged.
    const int avisos = sink.texts().size();
    poe(r, "FilialOrigem", "01");
    EXPECT_TRUE(t->VerificaOrigem());
    poe(r, "FilialDestino", "61.234.567/0001-17");
    EXPECT_TRUE(t->VerificaParceiro()) << "a registered client is a partner";
    EXPECT_EQ(sink.texts().size(), avisos) << "a key found warns of nothing";
}

// What the user reaches: leaving the origin and the partner checks them, the destination list
// follows the origin, a fixed value hides its base and the ellipsis looks the variant up again.
TEST_F(TransferenciaTela, fieldsButtonsAndChoosersAsTheUserReachesThem)
{
    auto *t = abre();
    // Focus changes, on which the checks of this screen hang, need an active window; without it
    // hasFocus() would be false.
    QApplication::setActiveWindow(t);
    ClientDataSet *r = t->ClientDataSet_FreteRed;
    t->findChild<QAction *>("ToolButton_Novo")->trigger();
    ASSERT_EQ(t->PageControl->currentIndex(), 1);
    QApplication::processEvents();
    auto *origem = t->findChild<ui::DBEdit *>("DBEdit_FilialOrigem");
    auto *destinos = t->findChild<ui::DBComboBox *>("DBComboBox_FilialDestino");
    ASSERT_TRUE(origem && destinos);
    // Reads the list afresh at each call, because its content changes with the origin typed.
    auto itens = [destinos] {
        QStringList l;
        for (int i = 0; i < destinos->count(); ++i)
            l << destinos->itemText(i);
        return l;
    };
    EXPECT_FALSE(itens().contains("01")) << "the origin is no destination";
    EXPECT_TRUE(itens().contains("02"));

    origem->setFocus();
    // Selecting the whole text makes the typed characters replace the old code instead of being
    // added to it.
    origem->selectAll();
    QTest::keyClicks(origem, "99");
    // Moving the focus away is what starts the check of the origin. The event loop then has to run
    // before the expectations, so that a focus change queued by the check can take effect.
    destinos->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Filial não encontrada! É necessário informar uma filial já cadastrada!"));
    EXPECT_TRUE(origem->hasFocus()) << "the focus returns to the origin";
    origem->selectAll();
    QTest::keyClicks(origem, "02");
    destinos->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sink.texts().size(), 1) << "a registered origin warns of nothing";
    EXPECT_FALSE(itens().contains("02")) << "the list follows the origin typed";
    EXPECT_TRUE(itens().contains("01"));

    auto *tipo = t->findChild<ui::DBComboBox *>("DBComboBox_ParceiroFilial");
    escolhe(tipo, "PARCEIRO");
    QApplication::processEvents();
    auto *parceiro = t->findChild<ui::DBEdit *>("DBEdit_Parceiro");
    ASSERT_TRUE(parceiro->isVisibleTo(t));
    // One field has two editors: the list of branches for a branch and a text box for a partner.
    // isVisibleTo(t) asks about visibility relative to the form, so just one of them may answer
    // true.
    EXPECT_FALSE(destinos->isVisibleTo(t));
    parceiro->setFocus();
    QTest::keyClicks(parceiro, "00.000.000/0000-00");
    origem->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Parceria não encontrada! Informe outro Cnpj!"));
    // The button replaces the number that was refused with the answer of the look-up set in
    // abre().
    t->findChild<QPushButton *>("BitBtn_Parceiro")->click();
    EXPECT_EQ(get(r, "FilialDestino"), "61.234.567/0001-17") << "the look-up button fills the partner";

    // "FIXO" hides the base of the value on the standard page
    QWidget *padrao = t->findChild<QWidget *>("Panel_Padrao");
    // Searched inside the standard panel and not the whole form, so a control of the same name on
    // another page cannot be picked by mistake.
    auto *tipoAcima = padrao->findChild<ui::DBComboBox *>("DBComboBox_TipoDeCalculoAcima");
    auto *baseAcima = padrao->findChild<ui::DBComboBox *>("DBComboBox_BaseDoCalculoAcima");
    escolhe(tipoAcima, "FIXO");
    EXPECT_FALSE(baseAcima->isVisibleTo(t));
    EXPECT_EQ(get(r, "BaseDoCalculoAcima"), "VALOR FIXO");
    // Leaving "FIXO" both shows the base again and resets it to "PESO", as "VALOR FIXO" fits no
    // other kind.
    escolhe(tipoAcima, "%");
    EXPECT_TRUE(baseAcima->isVisibleTo(t));
    EXPECT_EQ(get(r, "BaseDoCalculoAcima"), "PESO");
    // Back to a fixed value before confirming, because the last part of the test needs a stored
    // row whose base is hidden.
    escolhe(tipoAcima, "FIXO");
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM RedespachoTabelaDeFrete").toInt(), 1) << sink.texts().join('|').toStdString();

    // a client variant whose look-up was cancelled is filled by its ellipsis
    t->PageControl_Valores->setCurrentIndex(2);
    // Holds the look-up that does answer with a client. It is set aside while an empty answer
    // plays the cancel, then put back for the ellipsis button.
    auto semCliente = t->consultaCliente;
    t->consultaCliente = [](const QString &, const QString &, const QString &) { return QString(); };
    t->findChild<QPushButton *>("BitBtn_NovoCliente")->click();
    // Cancelling the look-up does not cancel the variant: the row is there with an empty client.
    EXPECT_EQ(get(t->ClientDataSet_FreteRedCli, "Cliente"), "");
    t->consultaCliente = semCliente;
    t->findChild<QPushButton *>("BitBtn_ConsultaCliente")->click();
    EXPECT_EQ(get(t->ClientDataSet_FreteRedCli, "Cliente"), "61.234.567/0001-17");
    t->PageControl_Valores->setCurrentIndex(1);
    t->findChild<QPushButton *>("BitBtn_NovoRegiao")->click();
    // The new variant was filled with 000007 by the answer from abre(). A different code here
    // proves that the ellipsis replaces the region of the existing row.
    t->consultaRegiao = [](const QString &, const QString &, const QString &) { return std::make_pair(QStringLiteral("TESTE"), QStringLiteral("000002")); };
    t->findChild<QPushButton *>("BitBtn_ConsultaRegiao")->click();
    EXPECT_EQ(get(t->ClientDataSet_FreteRedReg, "Regiao"), "000002");
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    EXPECT_EQ(scalar("SELECT Cliente FROM RedespachoTabelaDeFreteCliente").toString().trimmed(), "61.234.567/0001-17");
    EXPECT_EQ(scalar("SELECT Regiao FROM RedespachoTabelaDeFreteRegiao").toString().trimmed(), "000002");

    // the row that becomes current shows its own base (the origin typed was "02")
    shell::Config().Filial = QStringLiteral("02");
    t->Abre();
    ASSERT_EQ(r->recordCount(), 1);
    t->PageControl->setCurrentIndex(1);
    EXPECT_FALSE(baseAcima->isVisibleTo(t)) << "the stored row is a fixed value";
    // The kind of the other values was never set to "FIXO", so hiding one base must not hide the
    // other.
    EXPECT_TRUE(padrao->findChild<ui::DBComboBox *>("DBComboBox_BaseDeCalculoOutrosValores")->isVisibleTo(t));
}

TEST_F(TransferenciaTela, regionLookUpReturnsClientAndCode)
{
    db->exec("INSERT INTO REGIOES (Cliente) VALUES ('TESTE')");
    // Two regions under one client: the text "camp" has to find the first by a part of its name,
    // whatever the letter case, and leave the second out.
    db->exec("INSERT INTO REGIOESNOME (Cliente, CodigoDaRegiao, NomeDaRegiao) VALUES ('TESTE', '000001', 'GRANDE CAMPINAS'), "
             "('TESTE', '000002', 'LITORAL SUL')");
    {
        // The runner answers for the modal dialog and is bound to this block, so each of the three
        // calls below gets its own answer.
        ui::ScopedModalRunner aceita([](QDialog &d) { return int(QDialog::Accepted); });
        const auto r = ConsultaRegiao("NOME DA REGIÃO", "camp", "Consulta Regiões", &f.broker(remote::identity::Licenca));
        EXPECT_EQ(r.first, "TESTE");
        EXPECT_EQ(r.second, "000001");
    }
    {
        // A rejected dialog gives a pair of empty strings even though a region matched.
        ui::ScopedModalRunner cancela([](QDialog &) { return int(QDialog::Rejected); });
        EXPECT_EQ(ConsultaRegiao("NOME DA REGIÃO", "camp", "Consulta Regiões", &f.broker(remote::identity::Licenca)),
                  (std::pair<QString, QString>{}));
    }
    ui::ScopedModalRunner aceita([](QDialog &) { return int(QDialog::Accepted); });
    // No region contains "NORTE": the code comes back empty and the user is told, although the
    // runner would have accepted a dialog.
    EXPECT_EQ(ConsultaRegiao("NOME DA REGIÃO", "NORTE", "Consulta Regiões", &f.broker(remote::identity::Licenca)).second, "");
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Região não encontrada"));
}

} // namespace
