// The entry's freight buttons against the in-process server over the demo's client table: the
// calculation written into the bill with its history row, the quotation lock on every button,
// the informed freight, the pickup fee tied only by the confirm, and the batch of waiting bills.
#include "appserver/db/Database.h"
#include "freight/Frete.h"
#include "freight/LeitorRemoto.h"
#include "freight/telas/ConsultarCotacao.h"
#include "freight/telas/InformaFrete.h"
#include "invoices/Consultas.h"
#include "invoices/FreteDoLancamento.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "platform/os/IniFile.h"
#include "invoices/tests/SessaoDaEntrada.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QThread>
#include <QToolButton>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using invoices::TForm_NotaFiscalCadastro;

namespace {

// Sender and payer of the bills typed here. SetUp() writes the same number out in its SQL, and the
// demo's tables are keyed by it, so the two must change together.
constexpr auto PagadorDaTabela = "61.234.567/0001-17";   // the demo's client table
// The recipient, who has no freight table of its own. The tests make it the payer when they need a
// bill that cannot be priced from the payer's table.
constexpr auto DestinoDoFrete = "22.333.444/0001-55";

// Fixes everything the price depends on: the installation's state and city, both clients, the two
// cities, the tax rate and an empty history. Expected values such as 50.4 and 12 % rest on these
// rows.
class FreteDaTela : public invoices::teste::SessaoDaEntrada {
protected:
    void SetUp() override
    {
        SessaoDaEntrada::SetUp();
        // A reference to the shared configuration, so what is set here is what the screens read.
        // Tests that need another state or installation name overwrite it before opening the
        // screen.
        shell::TConfig &c = shell::Config();
        c.Uf = QStringLiteral("SP");
        c.Cidade = QStringLiteral("SAO PAULO");
        // Deleted and inserted again, so that the client has exactly the values below whatever
        // data was there before. The cities and the tax rate are treated the same way.
        exec("DELETE FROM CLIENTE WHERE Cnpj=:C", {{QStringLiteral("C"), QLatin1String(PagadorDaTabela)}});
        exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf, ClienteBloqueado, Inscricao, ClassificacaoFiscal) VALUES "
             "('61.234.567/0001-17','GAMA LOGISTICA LTDA','GAMA','SAO PAULO','SP','NAO','111.222.333','353'), "
             "('22.333.444/0001-55','DELTA ATACADO SA','DELTA','RIO DE JANEIRO','RJ','NAO','ISENTO','353')");
        exec("DELETE FROM CIDADE WHERE CodigoDaCidade IN ('990001','990002')");
        exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('990001','MG','BELO HORIZONTE'), ('990002','RJ','RIO DE JANEIRO')");
        // priced from Minas: only the demo's branch-to-branch route matches
        exec("DELETE FROM ICMS WHERE UFOrigem='MG' AND UFDestino='RJ'");
        exec("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaContribuinte, AliquotaNaoContribuinte) VALUES ('MG','RJ',12,12)");
        exec("DELETE FROM ConhecimentoHistoricoNova");
        // The freight engine reads its tables through this reader, which goes to the same
        // in-process server as the screen. setLeitorDoFrete() receives a plain pointer, and the
        // ownership stays with leitor.
        leitor = std::make_unique<freight::LeitorRemoto>(f.broker(remote::identity::Operacional));
        freight::setLeitorDoFrete(leitor.get());
    }
    // The engine lets go of the reader before the base class takes the session down and before
    // leitor is destroyed. Otherwise it would keep a pointer to a dead object into the next test.
    void TearDown() override
    {
        freight::setLeitorDoFrete(nullptr);
        SessaoDaEntrada::TearDown();
    }
    void exec(const char *sql, const data::Params &p = {}) { db->exec(QString::fromUtf8(sql), p); }
    QVariant scalar(const char *sql, const data::Params &p = {}) { return db->scalar(QString::fromUtf8(sql), p); }
    int historicos() { return scalar("SELECT COUNT(*) FROM ConhecimentoHistoricoNova").toInt(); }
    // Sorted by Sequencia, so the tests can compare the whole list in the order the rows were
    // written, and notice an extra row as well as a missing one.
    QStringList textosDoHistorico()
    {
        QStringList t;
        for (const data::Row &r : db->query(QStringLiteral("SELECT Historico FROM ConhecimentoHistoricoNova ORDER BY Sequencia")).rows)
            t.append(r.value(0).toString());
        return t;
    }

    // The screen opens in freight calculation mode, set before it is shown. Its opening messages
    // are not cleared here, so tests either search the texts with contains() or clear the sink
    // before the step they check.
    TForm_NotaFiscalCadastro *tela()
    {
        auto *t = new TForm_NotaFiscalCadastro(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca),
                                               &f.broker(remote::identity::Faturamento));
        // telas keeps the screen, so closing it must not delete it.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->usaServidorDeCadastro(&f.broker(remote::identity::OperacionalCadastro));
        t->ModoCalculoDeFrete = true;
        telas.emplace_back(t);
        t->resize(1200, 760);
        t->show();
        QApplication::processEvents();
        QApplication::processEvents();
        return t;
    }
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }
    static double num(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asFloat(); }
    static void poe(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }
    // The dataset is closed first, so that the new command and parameter take effect on the open()
    // that follows.
    static void abre(ClientDataSet *ds, const char *sql, const char *param, const QString &valor)
    {
        ds->close();
        ds->setCommandText(QString::fromUtf8(sql));
        ds->setParam(QLatin1String(param), valor);
        ds->open();
    }

    // A new bill from branch 01 to branch 02 paid by the demo table's client: 120 kg in one invoice.
    void novaEntrada(TForm_NotaFiscalCadastro *t)
    {
        // Leaves an unsaved bill ready to be priced. It relies on NovoConhecimento() opening the
        // bill for typing, and can be called again on the same screen after a confirm or a cancel.
        t->NovoConhecimento();
        ClientDataSet *c = t->ClientDataSet_Conhecimento;
        poe(c, "CnpjRemetente", PagadorDaTabela);
        poe(c, "CnpjDestinatario", DestinoDoFrete);
        poe(c, "CnpjResponsavelPeloFrete", PagadorDaTabela);
        poe(c, "CifFob", "CIF");
        poe(c, "FilialOrigem", "01");
        poe(c, "FilialDestino", "02");
        poe(c, "ClasseCfop", "6353");
        poe(c, "Cfop", "6353");
        // From Belo Horizonte to Rio de Janeiro, so the tax row MG to RJ of SetUp() applies and
        // the rate is 12 %.
        poe(c, "CalculadoDe", "990001");
        poe(c, "CalculadoAte", "990002");
        // Setting the fields directly does not load the parties, so both client datasets are
        // opened by hand before the calculation's ends are worked out.
        abre(t->ClientDataSet_Remetente, invoices::consulta::Remetente, "Cnpj", QLatin1String(PagadorDaTabela));
        abre(t->ClientDataSet_Destinatario, invoices::consulta::Destinatario, "Cnpj", QLatin1String(DestinoDoFrete));
        t->CnhCalcularDeAte();
        ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
        nf->append();
        poe(nf, "NotaFiscal", QStringLiteral("00000001"));
        poe(nf, "Volumes", 3);
        // 120 kg falls in the payer's 101-500 kg bracket and in the 100-500 bracket of the pickup
        // fee. Changing it changes the expected prices of several tests.
        poe(nf, "Peso", 120.0);
        poe(nf, "ValorDaNota", 1000.0);
        nf->post();
    }

    std::unique_ptr<freight::LeitorRemoto> leitor;
};

} // namespace

// The main path: one click stores the new bill, prices it from the payer's table and writes the
// history row. The stored freight is read back after a further confirm.
TEST_F(FreteDaTela, f12PricesTheBillFromThePayersTableAndWritesOneHistoryRow)
{
    auto *t = tela();
    novaEntrada(t);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    poe(c, "MetragemCubica", 0.1234);
    // Larger than the 0.1234 x 300 = 37.02 expected after the calculation, so the check proves
    // that the route's factor replaces the figure even when it lowers it.
    poe(c, "PesoCubado", 80.0);
    t->BitBtn_F12Calcular->click();
    ASSERT_TRUE(t->FreteCalculado) << sink.texts().join(u'\n').toStdString();
    // the tariff 101-500 kg of route 00002 (branch 01 to branch 02): 120 kg at 0.42
    EXPECT_DOUBLE_EQ(num(c, "FretePeso"), 50.4);
    EXPECT_GT(num(c, "FreteTotal"), num(c, "FretePeso"));
    EXPECT_DOUBLE_EQ(num(c, "FreteAliquotaIcms"), 12.0);
    EXPECT_EQ(get(c, "Tabela"), PagadorDaTabela);
    EXPECT_EQ(get(c, "Vigencia"), "001");
    EXPECT_EQ(get(c, "Rota"), "00002");
    EXPECT_EQ(get(c, "Tarifa"), "00002");
    EXPECT_EQ(get(c, "TipoDeDocumento"), "ICMS");
    // the route's 300 kg/m³ replace what the calculation left, smaller or not
    EXPECT_DOUBLE_EQ(num(c, "PesoCubado"), 37.02);

    // F12 stored the new bill first, so the row went to the server at once with its login
    EXPECT_EQ(textosDoHistorico(), QStringList{QString::fromUtf8(invoices::HistoricoTabelaDoCliente)});
    EXPECT_EQ(scalar("SELECT Usuario FROM ConhecimentoHistoricoNova").toString().trimmed(), "MASTER");
    // The history row carries the number the bill received when it was stored, which ties the two
    // together.
    EXPECT_EQ(scalar("SELECT Controle FROM ConhecimentoHistoricoNova").toString().trimmed(), get(c, "Controle"));
    ASSERT_TRUE(t->ConfirmarConhecimento());
    EXPECT_DOUBLE_EQ(scalar("SELECT FretePeso FROM CONHECIMENTO").toDouble(), 50.4);
}

TEST_F(FreteDaTela, aGeneralTableLeavesTwoHistoryRowsAndRoutesWriteNothingWithoutARoute)
{
    auto *t = tela();
    novaEntrada(t);
    // Stored first, so the history rows go to the server as they are written instead of waiting in
    // the queue.
    ASSERT_TRUE(t->ConfirmarConhecimento());
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    // Stands in for the general table chooser. It returns the payer's own table, which is enough
    // here: the history tells the two ways of pricing apart, not the table.
    t->escolheTabelaGeral = [] { return QString::fromLatin1(PagadorDaTabela); };
    t->BitBtn_F11TabGeral->click();
    EXPECT_TRUE(t->FreteCalculado) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(textosDoHistorico(), (QStringList{QString::fromUtf8(invoices::HistoricoTabelaDoCliente),
                                                QString::fromUtf8(invoices::HistoricoTabelaGeral)}));

    // a payer without a table and no table for unregistered clients: nothing written
    ASSERT_TRUE(t->ConfirmarConhecimento());
    if (!c->isEditing())
        c->edit();
    // The new payer has no table, so pricing by routes finds nothing. The earlier total must
    // survive and no third history row may appear.
    poe(c, "CnpjResponsavelPeloFrete", DestinoDoFrete);
    const double antes = num(c, "FreteTotal");
    // The F11 calculation left this true. It is cleared so that the next check speaks of the
    // routes button alone.
    t->FreteCalculado = false;
    t->BitBtn_Rotas->click();
    EXPECT_FALSE(t->FreteCalculado);
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), antes);
    EXPECT_EQ(historicos(), 2);
}

// The payer's only route leads to a general table: the bill is priced with that table's tariff
// and the payer route's discount, which reaches the engine as the key's characters 29 to 56.
TEST_F(FreteDaTela, aPayerRouteThatLeadsToAGeneralTablePricesWithItsTariffAndThePayersDiscount)
{
    // Removes the demo's routes of this payer, so that 00009 is the one found.
    exec("DELETE FROM TabelaDeFreteRota WHERE Tabela=:P", {{QStringLiteral("P"), QLatin1String(PagadorDaTabela)}});
    // The route has no tariff of its own. 'TABELA GERAL' in AcessarOrigem sends the pricing to the
    // table named in ChaveOrigem, whose text must equal the Tabela inserted below.
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, ChaveOrigem, AcessarDestino, ChaveDestino, "
         "PropriaOuFobDirigido, Cubagem) VALUES (:P, '001', '00009', 'TABELA GERAL', 'GERAL 0102', 'NAO ESPECIFICADO', "
         "'NAO ESPECIFICADO', 'PROPRIA', 300)",
         {{QStringLiteral("P"), QLatin1String(PagadorDaTabela)}});
    exec("INSERT INTO TabelaDeFreteRotaDesconto (Tabela, Vigencia, Rota, FretePeso) VALUES (:P, '001', '00009', 10)",
         {{QStringLiteral("P"), QLatin1String(PagadorDaTabela)}});
    // The general table needs its header, a validity, a route and a tariff. Its route goes from
    // branch 01 to branch 02, the branches novaEntrada() types, and its tariff takes 0.50 for each
    // kg from 1 to 28000.
    exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('GERAL 0102', 'TABELA GERAL')");
    exec("INSERT INTO TabelaDeFreteVigencia (Tabela, Vigencia, PeriodoInicial, PeriodoFinal) VALUES ('GERAL 0102', '001', :I, :F)",
         {{QStringLiteral("I"), QDateTime(QDate(2026, 1, 1), QTime())}, {QStringLiteral("F"), QDateTime(QDate(2027, 1, 1), QTime())}});
    exec("INSERT INTO TabelaDeFreteRota (Tabela, Vigencia, Rota, AcessarOrigem, ChaveOrigem, AcessarDestino, ChaveDestino, "
         "PropriaOuFobDirigido, Cubagem) VALUES ('GERAL 0102', '001', '00001', 'FILIAL', '01', 'FILIAL', '02', 'PROPRIA', 250)");
    exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, De, Ate, UnidadeDeMedida, Operador, Valor, ValorMinimo) "
         "VALUES ('GERAL 0102', '001', '00001', '00001', 1, 28000, 'KG', 'X', 0.5, 0)");
    auto *t = tela();
    novaEntrada(t);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    t->BitBtn_F12Calcular->click();
    ASSERT_TRUE(t->FreteCalculado) << sink.texts().join(u'|').toStdString();
    // 120 kg at 0.50 less the payer route's 10 %
    EXPECT_DOUBLE_EQ(num(c, "FretePeso"), 54.0);
    // The bill records where the price came from, the general table and its route 00001, and not
    // the payer's route 00009 that led there.
    EXPECT_EQ(get(c, "Tabela"), "GERAL 0102");
    EXPECT_EQ(get(c, "Rota"), "00001");
    EXPECT_EQ(get(c, "Tarifa"), "00001");

    // without the discount row the general table's price stands
    exec("DELETE FROM TabelaDeFreteRotaDesconto WHERE Tabela=:P", {{QStringLiteral("P"), QLatin1String(PagadorDaTabela)}});
    // Calculated again on the same bill: 120 x 0.50 = 60 with no discount. The deleted row has to
    // be noticed, so a discount kept from the first calculation would fail here.
    t->BitBtn_F12Calcular->click();
    EXPECT_DOUBLE_EQ(num(c, "FretePeso"), 60.0);
}

TEST_F(FreteDaTela, aQuotationLockStopsEveryFreightButtonWithItsMessage)
{
    auto *t = tela();
    novaEntrada(t);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    // Branch and number of a quotation on the bill are what lock its freight. No such quotation
    // exists in the tables, and none is needed.
    poe(c, "FilialCotacao", "01");
    poe(c, "ControleCotacao", "000000000042");
    int dialogos = 0;
    t->informaFrete = [&](const freight::EntradaInformaFrete &, const freight::BaseDoFreteInformado &, freight::TFrete &) {
        ++dialogos;
        return true;
    };
    t->escolheTabelaGeral = [&] {
        ++dialogos;
        return QString::fromLatin1(PagadorDaTabela);
    };
    // Built by the function the screen uses, with the same branch and number, so the test follows
    // a change in the wording.
    const QString trava = invoices::mensagemDaTravaDaCotacao(QStringLiteral("01"), QStringLiteral("000000000042"));
    for (QPushButton *b : {t->BitBtn_F12Calcular, t->BitBtn_F11TabGeral, t->BitBtn_Rotas, t->BitBtn_InformarFrete, t->BitBtn_Cotacao}) {
        sink.clear();
        b->click();
        EXPECT_TRUE(sink.texts().contains(trava)) << b->objectName().toStdString() << sink.texts().join(u'|').toStdString();
        EXPECT_FALSE(t->FreteCalculado) << b->objectName().toStdString();
    }
    // The lock is checked before any of these dialogs opens: the user is not asked for data that
    // would then be refused.
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(historicos(), 0);
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), 0);
}

TEST_F(FreteDaTela, aBlockedSenderStopsTheCalculationWithItsMessageAndHistoryRow)
{
    // The payer is also the sender in these bills, and the refusal is given in the sender's role.
    exec("UPDATE CLIENTE SET BloqueioIndividual='SIM' WHERE Cnpj=:C", {{QStringLiteral("C"), QLatin1String(PagadorDaTabela)}});
    auto *t = tela();
    novaEntrada(t);
    ASSERT_TRUE(t->ConfirmarConhecimento());
    t->BitBtn_F12Calcular->click();
    EXPECT_TRUE(sink.texts().contains(invoices::mensagemDeRestricao(invoices::ParteRestrita::Remetente)));
    EXPECT_FALSE(t->FreteCalculado);
    // The refusal is itself recorded. The list holds that row alone, so no calculation row was
    // written beside it.
    EXPECT_EQ(textosDoHistorico(), QStringList{invoices::historicoDeRestricao(invoices::ParteRestrita::Remetente)});
    EXPECT_DOUBLE_EQ(num(t->ClientDataSet_Conhecimento, "FreteTotal"), 0);
}

TEST_F(FreteDaTela, informedFreightZeroesTheRateInBahiaCifAndAZeroTotalWritesNoHistory)
{
    // Bahia with CIF is the case in which the rate is set to zero. The bill is given 12 % below,
    // so a 0 in the dialog cannot come from an empty field.
    shell::Config().Uf = QStringLiteral("BA");
    auto *t = tela();
    novaEntrada(t);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    poe(c, "FreteAliquotaIcms", 12.0);
    t->DBComboBox_CifFob->setCurrentText(QStringLiteral("CIF"));
    // A starting value the screen would not send: it tells a dialog that did not open from one
    // that received a rate of 0.
    double taxaVista = -1;
    double totalDigitado = 0;
    // Plays the user in the informed freight dialog: it notes the rate it was given, keeps the
    // bill's values and types one total. totalDigitado is captured by reference, so the same
    // function serves the click with 0 and the one with 150.
    t->informaFrete = [&](const freight::EntradaInformaFrete &e, const freight::BaseDoFreteInformado &, freight::TFrete &r) {
        taxaVista = e.atual.FreteAliquotaIcms;
        r = e.atual;
        r.FretePeso = totalDigitado;
        r.FreteTotal = totalDigitado;
        r.TipoDeDocumento = QStringLiteral("ICMS");
        return true;
    };
    t->BitBtn_InformarFrete->click();
    EXPECT_DOUBLE_EQ(taxaVista, 0.0);
    // The dialog was accepted with a total of 0. The bill takes "COTACAO" as its table, yet it
    // does not count as calculated and leaves no history.
    EXPECT_FALSE(t->FreteCalculado);
    EXPECT_EQ(historicos(), 0);
    EXPECT_EQ(get(c, "Tabela"), "COTACAO");

    totalDigitado = 150;
    t->BitBtn_InformarFrete->click();
    EXPECT_TRUE(t->FreteCalculado);
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), 150.0);
    EXPECT_EQ(textosDoHistorico(), QStringList{QString::fromUtf8(invoices::HistoricoFreteInformado)});
}

// The chosen pickup's fee reaches the dialog; the link exists on the server only after the
// confirm, and a cancel drops it with the queued history.
TEST_F(FreteDaTela, thePickupFeeIsTiedByTheConfirmAndACancelLeavesNothing)
{
    // A pickup already made for the same sender and invoice 00000001, with a fee of 27.5. Its
    // ControleCte stays empty until a bill is tied to it.
    exec("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, CadastroDestinatario, "
         "CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, NotaFiscal, CobrarTarifaDeColeta, TarifaDeColeta) VALUES "
         "('01', '000000000901', '01', '01', '00000901', :D, :D, 'NAO INFORMADO', :R, 'COLETA EFETUADA', 'IMPRESSAO EFETUADA', "
         "'00000001', 'SIM', 27.5)",
         {{QStringLiteral("D"), QDateTime(QDate(2026, 6, 10), QTime(9, 0))}, {QStringLiteral("R"), QLatin1String(PagadorDaTabela)}});
    auto *t = tela();
    double taxaVista = -1;
    t->informaFrete = [&](const freight::EntradaInformaFrete &e, const freight::BaseDoFreteInformado &, freight::TFrete &r) {
        taxaVista = e.atual.FreteColeta;
        r = e.atual;
        r.FreteTotal = 80;
        return true;
    };
    int escolhas = 0;
    t->escolheColetaPendente = [&] {
        ++escolhas;
        // The chooser's answer is one text: two characters of branch, then the twelve of the
        // pickup's number.
        return QStringLiteral("01000000000901");
    };
    novaEntrada(t);
    t->BitBtn_InformarFrete->click();
    EXPECT_EQ(escolhas, 1);
    EXPECT_DOUBLE_EQ(taxaVista, 27.5);
    // Asks the table each time it is called, so each check sees what is stored at that moment and
    // not what the screen holds.
    const auto ligada = [&] { return scalar("SELECT ControleCte FROM Coleta WHERE Controle='000000000901'").toString().trimmed(); };
    EXPECT_TRUE(ligada().isEmpty());
    t->CancelarConhecimento();
    EXPECT_TRUE(ligada().isEmpty());
    // The screen forgets the chosen pickup with the cancel. Otherwise the next bill would be tied
    // to it by its own confirm.
    EXPECT_TRUE(t->TaxaDeColetaControle.isEmpty());

    // again, now confirmed: both sides of the link are written
    novaEntrada(t);
    // The first confirm stores the bill and the second, after the freight, writes the link. The
    // pickup receives the bill's number and the bill receives the pickup's.
    ASSERT_TRUE(t->ConfirmarConhecimento());
    t->BitBtn_InformarFrete->click();
    ASSERT_TRUE(t->ConfirmarConhecimento()) << sink.texts().join(u'\n').toStdString();
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    EXPECT_EQ(ligada(), get(c, "Controle"));
    EXPECT_EQ(scalar("SELECT ColetaControle FROM CONHECIMENTO WHERE Controle=:C", {{QStringLiteral("C"), get(c, "Controle")}})
                  .toString()
                  .trimmed(),
              "000000000901");
    // the bill the cancelled attempt had stored first took no link
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONHECIMENTO WHERE ColetaControle IS NOT NULL").toInt(), 1);

    // a chooser left without a pickup gives no fee
    t->escolheColetaPendente = [] { return QString(); };
    // Frees the pickup again, so the bill is back to needing a choice. The expected fee is 0 and
    // not -1, which shows that the dialog still opens without a pickup.
    exec("UPDATE Coleta SET FilialCte=NULL, ControleCte=NULL");
    taxaVista = -1;
    t->BitBtn_InformarFrete->click();
    EXPECT_DOUBLE_EQ(taxaVista, 0.0);
}

TEST_F(FreteDaTela, aNewBillCalculatedByRoutesThenCancelledLeavesNoHistory)
{
    auto *t = tela();
    novaEntrada(t);
    t->BitBtn_Rotas->click();   // no confirm first: the row is queued
    ASSERT_TRUE(t->FreteCalculado) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(t->HistoricoDoFretePendente, QStringList{QString::fromUtf8(invoices::HistoricoTabelaDoCliente)});
    EXPECT_EQ(historicos(), 0);
    // The queued row exists on the screen alone. Cancelling empties the queue, so it cannot be
    // sent with a later bill.
    t->CancelarConhecimento();
    EXPECT_TRUE(t->HistoricoDoFretePendente.isEmpty());
    EXPECT_EQ(historicos(), 0);

    // The same steps, now confirmed. A single row is expected, with the number the confirm gave
    // the bill: one left over from the cancelled bill would make two.
    novaEntrada(t);
    t->BitBtn_Rotas->click();
    ASSERT_TRUE(t->ConfirmarConhecimento());
    EXPECT_EQ(textosDoHistorico(), QStringList{QString::fromUtf8(invoices::HistoricoTabelaDoCliente)});
    EXPECT_EQ(scalar("SELECT Controle FROM ConhecimentoHistoricoNova").toString().trimmed(),
              get(t->ClientDataSet_Conhecimento, "Controle"));
}

TEST_F(FreteDaTela, theBatchCalculatesConfirmsAndMovesThroughTheWaitingBills)
{
    auto *t = tela();
    QStringList controles;
    // Three bills stored without freight. Their numbers are kept in the order of storing, which is
    // the order the batch is expected to follow.
    for (int i = 0; i < 3; ++i) {
        novaEntrada(t);
        ASSERT_TRUE(t->ConfirmarConhecimento());
        controles.append(get(t->ClientDataSet_Conhecimento, "Controle"));
    }
    // Puts every bill in the waiting status directly in the table, since the batch search lists
    // bills by it.
    exec("UPDATE CONHECIMENTO SET SituacaoDoCalculoDoFrete='AGUARDANDO CALCULO'");
    // Search option 6 is the list of waiting bills. With the automatic box ticked, one F12
    // calculates, confirms and moves on to the next bill.
    t->ComboBox_Pesquisar->setCurrentIndex(6);
    t->CheckBox_CalculoAutomatico->setChecked(true);
    t->BitBtn_CalcularFrete->click();
    ASSERT_EQ(t->ClientDataSet_Pesquisa->recordCount(), 3);
    // Loads the first bill of the list into the entry. From there on the screen advances by itself
    // after each F12.
    t->PosicionarRemetenteDestinatario();
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    for (int i = 0; i < 3; ++i) {
        // An ASSERT, because after a wrong move each later round would look at the wrong bill.
        ASSERT_EQ(get(c, "Controle"), controles[i]);
        // Cleared so that each bill starts as not calculated, whatever the one before left.
        t->FreteCalculado = false;
        t->BitBtn_F12Calcular->click();
        EXPECT_EQ(t->PageControl->currentIndex(), 2);
        const data::Params k{{QStringLiteral("C"), controles[i]}};
        // Read from the table and not from the screen, which proves that the automatic confirm
        // happened with no explicit call to it.
        EXPECT_GT(scalar("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle=:C", k).toDouble(), 0) << i;
    }
    // the last one stays on screen
    EXPECT_EQ(get(c, "Controle"), controles[2]);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONHECIMENTO WHERE SituacaoDoCalculoDoFrete='FRETE CALCULADO'").toInt(), 3);
}

// "Disponibilizar para Faturamento" is kept on the bill; a stored bill the entry loads shows its
// own choice (one stored before the choice existed, null, as ticked), not the last one typed, and
// its confirm keeps it.
TEST_F(FreteDaTela, aStoredBillShowsItsOwnDisponibilizarParaFaturamento)
{
    auto *t = tela();
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    QStringList controles;
    // The third bill is stored unticked and then set to null, so its tick later can only come from
    // how a null is read.
    for (const bool marcado : {false, true, false}) {
        novaEntrada(t);
        t->CheckBox_DisponibilizarFaturamento->setChecked(marcado);
        ASSERT_TRUE(t->ConfirmarConhecimento());
        controles.append(get(c, "Controle"));
    }
    // A null is returned as '-', so it cannot be taken for "NAO". The ticked state is checked as
    // "not NAO", without fixing the text that is stored for it.
    const auto guardado = [&](int i) {
        return scalar("SELECT Coalesce(DisponibilizarFaturamento, '-') FROM CONHECIMENTO WHERE Controle=:C",
                      {{QStringLiteral("C"), controles[i]}})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(guardado(0), "NAO");
    EXPECT_NE(guardado(1), "NAO");
    exec("UPDATE CONHECIMENTO SET DisponibilizarFaturamento=NULL WHERE Controle=:C", {{QStringLiteral("C"), controles[2]}});
    exec("UPDATE CONHECIMENTO SET SituacaoDoCalculoDoFrete='AGUARDANDO CALCULO'");
    t->ComboBox_Pesquisar->setCurrentIndex(6);
    t->CheckBox_CalculoAutomatico->setChecked(true);
    t->BitBtn_CalcularFrete->click();
    ASSERT_EQ(t->ClientDataSet_Pesquisa->recordCount(), 3);
    t->CheckBox_DisponibilizarFaturamento->setChecked(true);   // the clerk's last choice
    t->PosicionarRemetenteDestinatario();
    // Unticked, ticked, and the null one read as ticked. The box was ticked by hand just before
    // loading, so the first false shows that the bill's own value wins over the last choice.
    const bool esperado[] = {false, true, true};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(get(c, "Controle"), controles[i]);
        EXPECT_EQ(t->CheckBox_DisponibilizarFaturamento->isChecked(), esperado[i]) << i;
        t->FreteCalculado = false;
        t->BitBtn_F12Calcular->click();   // calculated, confirmed, and on to the next
    }
    // Checked again after the automatic confirms: showing a bill and storing it must not change
    // its choice.
    EXPECT_EQ(guardado(0), "NAO");
    EXPECT_NE(guardado(1), "NAO");
}

// An empty search has to say so, since the screen otherwise gives no sign that there is nothing to
// calculate.
TEST_F(FreteDaTela, theBatchListTellsWhenNoBillWaits)
{
    auto *t = tela();
    t->ComboBox_Pesquisar->setCurrentIndex(6);
    t->BitBtn_CalcularFrete->click();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Controle não encontrado")));
}

TEST_F(FreteDaTela, anOpenQuotationIsAskedFirstAndItsItemIsTakenAndClosedByTheConfirm)
{
    exec("INSERT INTO Cotacao (FilialLancamento, Controle, CnpjDoCliente, Situacao) VALUES ('01', '000000000005', :P, 'ABERTA')",
         {{QStringLiteral("P"), QLatin1String(PagadorDaTabela)}});
    // The amounts differ from the ones the payer's table gives, 40 against 50.4 for the freight
    // weight, so the checks tell which source filled the bill.
    exec("INSERT INTO CotacaoItem (FilialLancamento, Controle, Sequencia, Situacao, FretePeso, FreteGris, FreteTotal, FreteIcms, "
         "FreteAliquotaIcms) VALUES ('01', '000000000005', '000001', 'ABERTA', 40, 2.5, 95.5, 11.46, 12)");
    auto *t = tela();
    novaEntrada(t);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    int janelas = 0;
    // An empty list stands for the window closed without a choice. The counter shows whether the
    // question led to the window at all.
    t->consultaCotacao = [&] {
        ++janelas;
        return QStringList();
    };
    // "Yes", then the window closed without OK: nothing is calculated
    sink.answerYes();
    // Answering Yes gives up the table calculation even if no item is chosen: the freight remains
    // 0 and the user has to press F12 again.
    t->BitBtn_F12Calcular->click();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8(invoices::PerguntaCotacao)));
    EXPECT_EQ(janelas, 1);
    EXPECT_FALSE(t->FreteCalculado);
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), 0);
    // "No": the calculation goes on from the table
    sink.answerNo();
    t->BitBtn_F12Calcular->click();
    // Still one window: No goes straight to the table. The bill is now priced by it, and the
    // quotation taken next has to replace that price.
    EXPECT_EQ(janelas, 1);
    EXPECT_TRUE(t->FreteCalculado);

    // The three parts identify one item: branch, quotation number and sequence within the
    // quotation.
    t->consultaCotacao = [] { return QStringList{QStringLiteral("01"), QStringLiteral("000000000005"), QStringLiteral("000001")}; };
    t->BitBtn_Cotacao->click();
    EXPECT_DOUBLE_EQ(num(c, "FretePeso"), 40.0);
    EXPECT_DOUBLE_EQ(num(c, "FreteGris"), 2.5);
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), 95.5);
    EXPECT_EQ(get(c, "Tabela"), "COTACAO");
    EXPECT_EQ(get(c, "FilialCotacao"), "01");
    EXPECT_EQ(get(c, "ControleCotacao"), "000000000005");
    // There is no confirm between the click and these queries. The button stores the bill with the
    // item's 95.5 and closes both the item and the quotation.
    EXPECT_EQ(scalar("SELECT Situacao FROM CotacaoItem").toString().trimmed(), "FECHADA");
    EXPECT_EQ(scalar("SELECT Situacao FROM Cotacao").toString().trimmed(), "FECHADA");
    EXPECT_DOUBLE_EQ(scalar("SELECT FreteTotal FROM CONHECIMENTO WHERE Controle=:C", {{QStringLiteral("C"), get(c, "Controle")}})
                         .toDouble(),
                     95.5);
    EXPECT_TRUE(textosDoHistorico().contains(QString::fromUtf8(invoices::HistoricoFreteCotacao)));
}

// The quotation window the entry opens lists the payer's open quotations, of any branch, and
// none of another client's nor a closed one; the item taken is the window's current one.
TEST_F(FreteDaTela, theQuotationWindowListsThePayersOpenQuotations)
{
    // One quotation for each rule: two open ones of the payer in different branches, one of
    // another client and one closed. Only the first two may be listed.
    exec("INSERT INTO Cotacao (FilialLancamento, Controle, CnpjDoCliente, Situacao) VALUES "
         "('01', '000000000005', :P, 'ABERTA'), ('02', '000000000006', :P, 'ABERTA'), ('01', '000000000007', :O, 'ABERTA'), "
         "('01', '000000000008', :P, 'FECHADA')",
         {{QStringLiteral("P"), QLatin1String(PagadorDaTabela)}, {QStringLiteral("O"), QStringLiteral("98.765.432/0001-10")}});
    exec("INSERT INTO CotacaoItem (FilialLancamento, Controle, Sequencia, Situacao, FretePeso, FreteTotal) VALUES "
         "('01', '000000000005', '000001', 'ABERTA', 40, 95.5), ('02', '000000000006', '000001', 'ABERTA', 33, 61.25)");
    auto *t = tela();
    novaEntrada(t);
    QStringList listadas;
    // This test lets the real quotation window open and works inside it, where the previous one
    // replaced it through consultaCotacao.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &w = dynamic_cast<freight::TForm_ConsultarCotacao &>(d);
        ClientDataSet *cot = w.ClientDataSet_Cotacao;
        for (cot->first(); !cot->eof(); cot->next())
            listadas << get(cot, "FilialLancamento") + u'/' + get(cot, "Controle");
        EXPECT_TRUE(cot->locate(QStringLiteral("Controle"), QStringLiteral("000000000006")));
        // After locate() moves to quotation 000000000006 its items are opened explicitly, so that
        // OK takes an item of this quotation and not of the first one listed.
        w.abreItens();
        w.Button_OK->click();
        return w.result();
    });
    t->BitBtn_Cotacao->click();
    EXPECT_EQ(runner.calls(), 1);
    EXPECT_EQ(listadas, (QStringList{"01/000000000005", "02/000000000006"}));
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    // 33 and 61.25 belong to the quotation of branch 02. Taking the first line of the list would
    // have given 40 and 95.5.
    EXPECT_DOUBLE_EQ(num(c, "FretePeso"), 33.0);
    EXPECT_DOUBLE_EQ(num(c, "FreteTotal"), 61.25);
    EXPECT_EQ(get(c, "FilialCotacao"), "02");
    EXPECT_EQ(get(c, "ControleCotacao"), "000000000006");
}

// One installation prices the pickup by weight: the smallest bracket at or above the larger of
// the real and the cubic weight, and only when the user says the goods were picked up.
TEST_F(FreteDaTela, byWeightThePickupFeeTakesTheSmallestBracketAboveTheWeight)
{
    // The installation's name turns on pricing by weight. The brackets are inserted out of order,
    // so the right one has to be found by comparing weights and not by taking the first row.
    shell::Config().NomeFantasia = QStringLiteral("CABRUNEL");
    exec("DELETE FROM tabelacoletaporpeso");
    exec("INSERT INTO tabelacoletaporpeso (Ate, Valor) VALUES (500, 30), (50, 10), (100, 20)");
    auto *t = tela();
    novaEntrada(t);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    struct Caso {
        double peso, pesoCubado, taxa;
    } casos[] = {{60, 10, 20}, {10, 60, 20}, {100, 0, 20}, {100.5, 0, 30}, {30, 0, 10}, {600, 0, 0}};
    // The larger weight decides: 60 real or 60 cubic both reach the bracket up to 100 and cost 20.
    // The limit is included, so 100 still costs 20 and 100.5 costs 30. Above the last bracket, as
    // with 600, the fee is 0.
    for (const Caso &k : casos) {
        poe(c, "Peso", k.peso);
        poe(c, "PesoCubado", k.pesoCubado);
        EXPECT_DOUBLE_EQ(t->CalculaTaxaDeColeta(QLatin1String(PagadorDaTabela)), k.taxa) << k.peso << " " << k.pesoCubado;
    }

    // stored, the bill weighs its invoice's 120 kg
    ASSERT_TRUE(t->ConfirmarConhecimento());
    double taxaVista = -1;
    t->informaFrete = [&](const freight::EntradaInformaFrete &e, const freight::BaseDoFreteInformado &, freight::TFrete &) {
        taxaVista = e.atual.FreteColeta;
        // The dialog is left without accepting, so the bill does not change between the two
        // rounds.
        return false;
    };
    // No gives no fee, whatever the weight. Yes gives 30, because the 120 kg of the stored bill
    // pass the bracket of 100 and fall in the one up to 500.
    for (auto [resposta, taxa] : {std::pair{ui::MessageResult::No, 0.0}, std::pair{ui::MessageResult::Yes, 30.0}}) {
        sink.answer(resposta);
        t->BitBtn_InformarFrete->click();
        EXPECT_TRUE(sink.texts().contains(QString::fromUtf8(invoices::PerguntaColetada)));
        EXPECT_DOUBLE_EQ(taxaVista, taxa);
    }
}

// Choosing CIF/FOB makes the sender or the recipient the payer, drops the freight and clears the
// observation rows (one installation keeps the first); a quotation's freight refuses it.
TEST_F(FreteDaTela, cifFobChoosesThePayerAndClearsTheObservationRows)
{
    struct Caso {
        const char *instalacao, *escolha, *pagador;
        bool travada;
        int restantes;
    } casos[] = {{"DEMONSTRACAO", "FOB", DestinoDoFrete, false, 0},
                 {"KELBUTO", "FOB", DestinoDoFrete, false, 1},
                 {"DEMONSTRACAO", "CIF", PagadorDaTabela, false, 0},
                 // the lock keeps the rows; the click still names the payer
                 {"DEMONSTRACAO", "FOB", DestinoDoFrete, true, 3}};
    for (const Caso &k : casos) {
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        auto *t = tela();
        novaEntrada(t);
        ClientDataSet *c = t->ClientDataSet_Conhecimento;
        // The bill starts with the opposite choice, so picking the wanted one is a real change.
        // The comparison goes through QLatin1String because two plain pointers would be compared
        // by address.
        poe(c, "CifFob", k.escolha == QLatin1String("CIF") ? "FOB" : "CIF");
        if (k.travada) {
            poe(c, "FilialCotacao", "01");
            poe(c, "ControleCotacao", "000000000042");
        }
        ClientDataSet *o = t->ClientDataSet_Observacao;
        o->open();
        for (int i = 1; i <= 3; ++i) {
            o->append();
            poe(o, "Observacao", QStringLiteral("LINHA %1").arg(i));
            o->post();
        }
        // Set by hand so that the check below can prove that a change of payer drops the
        // calculated freight.
        t->FreteCalculado = true;
        sink.clear();
        const int indice = t->DBComboBox_CifFob->findText(QLatin1String(k.escolha));
        t->DBComboBox_CifFob->setCurrentIndex(indice);
        // Qt sends activated() only when a user picks an item, not on setCurrentIndex(), so the
        // signal is emitted here to run the screen's handler.
        emit t->DBComboBox_CifFob->activated(indice);
        EXPECT_EQ(o->recordCount(), k.restantes) << k.instalacao << " " << k.escolha;
        EXPECT_EQ(get(c, "CnpjResponsavelPeloFrete"), QLatin1String(k.pagador)) << k.instalacao << " " << k.escolha;
        // Compared with travada in both directions: the message must appear when the bill is
        // locked and must be absent when it is not.
        EXPECT_EQ(sink.texts().contains(invoices::mensagemDaTravaDaCotacao(QStringLiteral("01"), QStringLiteral("000000000042"))),
                  k.travada);
        if (!k.travada) {
            EXPECT_FALSE(t->FreteCalculado);
            EXPECT_EQ(get(c, "RedespachoCifFob"), QLatin1String(k.escolha));
            if (k.restantes == 1) {
                o->first();
                EXPECT_EQ(get(o, "Observacao"), "LINHA 1");
            }
        }
    }
}

// The toolbar's calculator is the program Host.Ini names; none named says so.
TEST_F(FreteDaTela, theCalculatorIsTheProgramHostIniNames)
{
    // A home directory of its own, without a Host.Ini at first, so the first click finds no
    // program named and the result does not depend on the machine.
    test::TemporaryHome casa;
    auto *t = tela();
    t->ToolButton_Calculadora->click();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8(invoices::MensagemSemCalculadora)));

    const QString marca = casa.path() + QStringLiteral("/calculadora-aberta");
    const QString programa = casa.path() + QStringLiteral("/calc.sh");
    QFile script(programa);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marca).toUtf8());
    // Closed before it is run, so that its whole text is on disk and the system does not refuse to
    // start a file still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Written after the screen is open and the button was used once, so the second click works
    // only if the setting is read at each click.
    os::IniFile ini(casa.path() + QStringLiteral("/Host.Ini"));
    ini.writeString(QStringLiteral("Programas"), QStringLiteral("Calculadora"), programa);
    ASSERT_TRUE(ini.save());
    sink.clear();
    t->ToolButton_Calculadora->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    // The program runs apart from the screen, so its mark may come later. The wait is at most 100
    // x 50 ms, 5 seconds, and ends as soon as the file exists.
    for (int i = 0; i < 100 && !QFile::exists(marca); ++i)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(marca));
}

// A payer without a table: the table marked for unregistered clients is tried next.
TEST_F(FreteDaTela, withoutAPayersTableTheTableForUnregisteredClientsIsTried)
{
    auto *t = tela();
    novaEntrada(t);
    ASSERT_TRUE(t->ConfirmarConhecimento());
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    c->edit();
    // This client has no table of its own. The branches of the bill stay the same, so the demo's
    // route 00002 can still match once its table is tried.
    poe(c, "CnpjResponsavelPeloFrete", DestinoDoFrete);
    // With no table named for unregistered clients there is nothing left to try, and the user is
    // told that the client has none.
    t->TabelaDeNaoCadastrados.clear();
    t->BitBtn_Rotas->click();
    EXPECT_FALSE(t->FreteCalculado);
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Cliente não tem Tabela Cadastrada")));

    t->TabelaDeNaoCadastrados = QLatin1String(PagadorDaTabela);
    t->BitBtn_Rotas->click();
    EXPECT_TRUE(t->FreteCalculado) << sink.texts().join(u'|').toStdString();
    // The bill records the table that gave the price, not the payer's number, so its origin can
    // still be traced.
    EXPECT_EQ(get(c, "Tabela"), PagadorDaTabela);
    EXPECT_EQ(get(c, "Rota"), "00002");
}
