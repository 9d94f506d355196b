// The delivery-date screen offscreen over the in-process server with the demo campaign's two
// bills on a delivery list: the number shaped, the launch only after the date was entered and
// posted only after the server did it, the reversal keeping the proof, the filter on the local
// copy, the delivery list's link, the stores' spreadsheet and its open-file message, and the
// missing-protocol window with its counts and share.
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/DataDeEntrega.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Decodes literals as UTF-8, so that accented texts such as "Campanha não Cadastrada!" compare
// equal to what the screen says.
QString te(const char *t) { return QString::fromUtf8(t); }
// The server clock is pinned to this moment. No test types a date, so the "22/12" expected after a
// launch is this day.
const QDateTime kHojeDaEntrega(QDate(2026, 12, 22), QTime(16, 0));

// Each test gets its own server, temporary home folder and screen. The tests drive the screen
// through its public controls and methods, then check its local copy and the database separately,
// because a launch must change both or neither.
class TelaDaDataDeEntrega : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // Kept so that TearDown can put it back. A null array means the variable was not set at
        // all, which differs from set but empty.
        casaAntes = qgetenv("CARROVELOX_HOME");
        // The spreadsheet test expects its file directly inside this folder.
        qputenv("CARROVELOX_HOME", pasta.path().toUtf8());
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kHojeDaEntrega);
        auto &c = shell::Config();
        c.Login = te("MASTER");
        c.Filial = te("01");
        // Answers a modal dialog with Rejected at once instead of running it, so no test waits for
        // a user.
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
        // The list's key is branch, series and number, and the link test expects exactly these
        // three back as "01/REC/00007702".
        db->exec(te("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) values ('01', 'REC', "
                    "'00007702', :E, 'CMP-7702', '529.982.247-25', 'EM ENTREGA')"),
                 {data::Param{te("E"), QDateTime(QDate(2026, 12, 21), QTime(7, 0)), data::FieldType::DateTime}});
        for (const char *controle : {"000000009106", "000000009107"})
            db->exec(te("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values ('01', "
                        "'REC', '00007702', '02', :C)"),
                     {data::Param{te("C"), te(controle)}});
        // the demo campaign's stores not delivered yet, whatever another seed recorded
        db->exec(te("Update CampanhaDestino set DataDeEntrega=Null, HoraDeEntrega=Null, Recebedor=Null, Cargo=Null, ComprovanteEntregue=Null "
                    "where Filial='01' and CodigoDaCampanha='0000000001'"));
        // The screen is built over the server's broker, so the server must exist first and outlive
        // it.
        tela = std::make_unique<sales::TForm_DataDeEntregaVRK>(&f->broker(remote::identity::Operacional));
        tela->show();
    }
    void TearDown() override
    {
        // The order matters: the screen uses the server's broker and db is a connection to that
        // server, so both go before the server does.
        tela.reset();
        ui::setModalRunner({});
        db = {};
        f.reset();
        if (casaAntes.isNull())
            qunsetenv("CARROVELOX_HOME");
        else
            qputenv("CARROVELOX_HOME", casaAntes);
    }
    // Types a campaign number, leaves the field so that it is padded to ten digits ("1" becomes
    // "0000000001"), then queries. A failed ASSERT here returns from this helper only; the calling
    // test goes on.
    void consulta(const char *numero = "1")
    {
        tela->Edit_Pesquisa->setText(te(numero));
        ASSERT_TRUE(tela->PesquisaSaiu());
        tela->Consultar();
    }
    // The stores the screen's copy shows, each with its delivery date and proof.
    QStringList lojas()
    {
        QStringList l;
        ClientDataSet *ds = tela->ClientDataSet_EntregaRELojas;
        // Walks the dataset the screen itself uses, so the active filter applies and the cursor
        // ends past the last row. Call first() again before a launch that must hit a given store.
        for (ds->first(); !ds->eof(); ds->next())
            l << ds->fieldByName(te("NumeroDaLoja"))->asString().trimmed() + u' ' +
                     ds->fieldByName(te("DataDeEntrega"))->value().toDate().toString(te("dd/MM")) + u' ' +
                     ds->fieldByName(te("ComprovanteEntregue"))->asString().trimmed();
        return l;
    }
    // Fills the launch fields for whichever store is current; it does not move the cursor.
    // DataDeEntregaEntrou is called directly because Lancar ignores a date that was never entered.
    void preencheALancar(const char *comprovante)
    {
        tela->DateTimePicker_DataDeEntrega->setFocus();
        tela->DataDeEntregaEntrou();
        tela->MaskEdit_Hora->setValue(te("09:15"));
        tela->Edit_Recebedor->setText(te("ANA"));
        tela->Edit_Cargo->setText(te("CAIXA"));
        tela->ComboBox_Comprovante->setEditText(te(comprovante));
    }
    // Reads the delivery time by the store's CNPJ straight from the database, past the screen's
    // copy. A null time comes back as empty text, meaning nothing was posted.
    QString gravada(const char *loja)
    {
        return db->scalar(te("Select HoraDeEntrega from CampanhaDestino where CodigoDaCampanha='0000000001' and CnpjDestinatario=:L"),
                          {data::Param{te("L"), te(loja)}})
            .toString()
            .trimmed();
    }
    QTemporaryDir pasta;
    QByteArray casaAntes;
    // Declared before the server because the server is built from its options.
    test::BancoDoTeste banco{"cventrega_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Collects every message, questions included, until clear() is called, so each check sees all
    // texts since the last clear. Yes and no answers are set here before the call that asks.
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<sales::TForm_DataDeEntregaVRK> tela;
};

// The refused attempts come first and must leave both stores untouched, since the final launch
// starts from the same rows.
TEST_F(TelaDaDataDeEntrega, aLaunchNeedsTheDateEnteredAndAProofAndIsPostedOnlyAfterTheServerDidIt)
{
    tela->Edit_Pesquisa->setText(te("15"));
    ASSERT_TRUE(tela->PesquisaSaiu());
    EXPECT_EQ(tela->Edit_Pesquisa->text(), te("0000000015"));
    tela->Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{te("Campanha não Cadastrada!")});
    mensagens.clear();
    consulta();
    ASSERT_EQ(mensagens.texts(), QStringList{});
    EXPECT_EQ(lojas(), (QStringList{te("0000000101  "), te("0000000102  ")}));

    // "Lançar" with the date never entered does nothing
    tela->ComboBox_Comprovante->setEditText(te("SIM"));
    EXPECT_FALSE(tela->Lancar());
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_TRUE(gravada("73.444.555/0001-04").isEmpty());

    // The date now counts as entered, so Lancar gets as far as checking the proof, and "TALVEZ" is
    // neither SIM nor NAO.
    preencheALancar("TALVEZ");
    EXPECT_FALSE(tela->Lancar());
    EXPECT_EQ(mensagens.texts(), QStringList{te("Utilize apenas SIM ou NAO para o campo (Comprovante Entregue?)!")});

    // the server refuses a time that is no hour: the row stays as it was, with the reason
    mensagens.clear();
    tela->ComboBox_Comprovante->setEditText(te("SIM"));
    // "29:15" fits the 99:99 mask, but hour 29 does not exist, so the refusal has to come from the
    // check behind the mask.
    tela->MaskEdit_Hora->setValue(te("29:15"));
    EXPECT_FALSE(tela->Lancar());
    EXPECT_EQ(mensagens.texts(), QStringList{te("Hora de Entrega inválida! Utilize o formato 99:99.")});
    // The progress window must be gone after a failed call too, not just after a good one.
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_EQ(lojas(), (QStringList{te("0000000101  "), te("0000000102  ")}));

    mensagens.clear();
    // lojas() left the cursor at the end; this puts it on store 0000000101, the one expected to
    // change.
    tela->ClientDataSet_EntregaRELojas->first();
    preencheALancar("SIM");
    EXPECT_TRUE(tela->Lancar());
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_EQ(lojas(), (QStringList{te("0000000101 22/12 SIM"), te("0000000102  ")}));
    EXPECT_EQ(gravada("73.444.555/0001-04"), te("09:15"));
}

TEST_F(TelaDaDataDeEntrega, aReversalKeepsTheProofAndLeavesTheDeliveredFilter)
{
    consulta();
    tela->ClientDataSet_EntregaRELojas->first();
    preencheALancar("SIM");
    ASSERT_TRUE(tela->Lancar());
    tela->ComboBox_Filtro->setCurrentIndex(1);   // ENTREGUE
    EXPECT_EQ(lojas(), QStringList{te("0000000101 22/12 SIM")});
    tela->ComboBox_Filtro->setCurrentIndex(2);   // NÃO ENTREGUE
    EXPECT_EQ(lojas(), QStringList{te("0000000102  ")});
    // With the delivered filter on, store 0000000101 is the only row in view, so the reversal acts
    // on it.
    tela->ComboBox_Filtro->setCurrentIndex(1);

    mensagens.answerNo();
    // Answering no must leave the database as it was, so the time is still there.
    EXPECT_FALSE(tela->Estornar());
    EXPECT_EQ(gravada("73.444.555/0001-04"), te("09:15"));
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_TRUE(tela->Estornar());
    EXPECT_EQ(mensagens.texts(), (QStringList{te("Confirma o estorno desta data de entrega?"), te("Data estornada com sucesoo!")}));
    // The reversed row has lost its date and drops out of the delivered filter without a new
    // query.
    EXPECT_EQ(lojas(), QStringList{});
    tela->ComboBox_Filtro->setCurrentIndex(0);
    EXPECT_EQ(lojas(), (QStringList{te("0000000101  SIM"), te("0000000102  ")}));
    // The condition on the null date makes one query prove two things: had the date stayed, no row
    // would match and the result would be empty instead of SIM.
    EXPECT_EQ(db->scalar(te("Select ComprovanteEntregue from CampanhaDestino where CnpjDestinatario='73.444.555/0001-04' and "
                            "CodigoDaCampanha='0000000001' and DataDeEntrega is null"))
                  .toString()
                  .trimmed(),
              te("SIM"));
}

TEST_F(TelaDaDataDeEntrega, theDeliveryListLinkAndTheSpreadsheetWithItsOpenFileMessage)
{
    consulta();
    QStringList impressas;
    // Stands in for the real printing and records the key it is given, so the test sees which list
    // was asked for.
    tela->imprimeRelacao = [&](const QString &filial, const QString &serie, const QString &numero) {
        impressas << filial + u'/' + serie + u'/' + numero;
        return true;
    };
    EXPECT_TRUE(tela->ImprimeRE());
    EXPECT_EQ(impressas, QStringList{te("01/REC/00007702")});
    // Blanks the number in the local copy only, which is enough to act as a vehicle without a
    // list.
    tela->ClientDataSet_EntregaRE->edit();
    tela->ClientDataSet_EntregaRE->fieldByName(te("RelacaoDeEntrega"))->setValue(QString());
    tela->ClientDataSet_EntregaRE->post();
    EXPECT_FALSE(tela->ImprimeRE());
    EXPECT_EQ(mensagens.texts(), QStringList{te("Veículo não possui Relação de Entrega para ser Impressa!")});
    EXPECT_EQ(impressas.size(), 1);

    // Written after the query, behind the screen's back. The sheet is still expected to show it,
    // so its rows cannot come from the copy loaded earlier.
    db->exec(te("Update CampanhaDestino set DataDeEntrega=:D, HoraDeEntrega='08:05', Recebedor='ANA', Cargo='CAIXA' where "
                "CodigoDaCampanha='0000000001' and CnpjDestinatario='73.444.555/0002-87'"),
             {data::Param{te("D"), QDateTime(QDate(2026, 12, 21), QTime(0, 0)), data::FieldType::DateTime}});
    QStringList abertos;
    // Records the path instead of starting a program. The call returns the previous opener, which
    // the end of the test puts back.
    const office::FileOpener antes = office::setFileOpener([&](const QString &p) {
        abertos << p;
        return true;
    });
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_TRUE(tela->GerarPlanilha());
    const QString arquivo = QDir(pasta.path()).filePath(te("Campanha_0000000001.xlsx"));
    EXPECT_EQ(tela->arquivoDaPlanilha(), arquivo);
    EXPECT_EQ(abertos, QStringList{arquivo});
    const test::PlanilhaLida p = test::lePlanilha(arquivo);
    // One heading row plus the two stores.
    ASSERT_EQ(p.linhas.size(), 3);
    EXPECT_EQ(p.linhas.at(0), (QStringList{te("Loja"), te("Nome"), te("Cidade"), te("Uf"), te("Entrega"), te("Hora"), te("Recebido por"), te("Cargo")}));
    EXPECT_EQ(p.linhas.at(1).mid(0, 4), (QStringList{te("0000000101"), te("LOJA SE"), te("SAO PAULO"), te("SP")}));
    EXPECT_TRUE(p.celula(1, 4).isEmpty());
    // The date cell is compared with itself, so this line checks just the other columns; the next
    // one asks that the date is not empty.
    EXPECT_EQ(p.linhas.at(2).mid(1), (QStringList{te("LOJA NORTE"), te("SAO PAULO"), te("SP"), p.celula(2, 4), te("08:05"), te("ANA"), te("CAIXA")}));
    EXPECT_FALSE(p.celula(2, 4).isEmpty());   // the date as a date cell
    EXPECT_EQ(p.tipos.value(2).value(4), QString());

    // a file the system cannot replace gives the open-file message and opens nothing
    QFile::remove(arquivo);
    // A folder with the file's name blocks the save whatever the user's rights. The file has to be
    // removed first, or mkpath would fail.
    ASSERT_TRUE(QDir().mkpath(arquivo));
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_FALSE(tela->GerarPlanilha());
    // Text 0 is the question answered with yes, so the error is text 1. value() gives an empty
    // string if it is missing, which fails the check without crashing.
    EXPECT_EQ(mensagens.texts().value(1), te("A Planilha ") + QDir(pasta.path()).filePath(te("Campanha_0000000001")) +
                                              te(".xlsx pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar."));
    EXPECT_EQ(abertos.size(), 1);
    office::setFileOpener(antes);
}

TEST_F(TelaDaDataDeEntrega, theMissingProtocolsCountTheShareAndStayOneWindowWithTheFirstCampaign)
{
    consulta();
    sales::TForm_ProtocoloFaltante *janela = tela->ProtocolosNaoEntregue();
    ASSERT_NE(janela, nullptr);
    // None of the two stores is delivered: 0 of 2.
    EXPECT_EQ(janela->Label_Percentual->text(), te("%0"));
    EXPECT_EQ(janela->ClientDataSet_Protocolos->recordCount(), 2);
    EXPECT_EQ(janela->windowTitle(), te("Protocolo sem Data de Entrega"));

    // eight stores, six delivered
    for (int i = 3; i <= 8; ++i)
        db->exec(te("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem, ComprovanteEntregue) "
                    "values ('01', '0000000001', '00001', :L, :O, :C)"),
                 {data::Param{te("L"), QStringLiteral("LOJA-%1").arg(i)}, data::Param{te("O"), QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))},
                  data::Param{te("C"), i % 2 ? te("NAO") : te("SIM")}});
    db->exec(te("Update CampanhaDestino set DataDeEntrega=:D where CodigoDaCampanha='0000000001' and Ordem>='00003'"),
             {data::Param{te("D"), QDateTime(QDate(2026, 12, 21), QTime(0, 0)), data::FieldType::DateTime}});
    // The rows changed directly in the database, so the window has to read them again. Six of
    // eight stores now have a date: 6 / 8 = 75%.
    janela->Atualiza();
    EXPECT_EQ(janela->lojas(), 8);
    EXPECT_EQ(janela->comData(), 6);
    EXPECT_EQ(janela->Label_Percentual->text(), te("%75"));
    EXPECT_EQ(janela->ClientDataSet_Protocolos->recordCount(), 2);
    janela->RadioButton_SemComprovante->click();
    EXPECT_EQ(janela->windowTitle(), te("Protocolo sem Comprovante de Entrega"));
    // Stores 3, 5 and 7, delivered with NAO. The two undelivered stores have no proof either but
    // are not counted, or this would be 5.
    EXPECT_EQ(janela->ClientDataSet_Protocolos->recordCount(), 3);
    janela->RadioButton_SemSaida->click();
    EXPECT_EQ(janela->windowTitle(), te("Protocolo sem Saída"));
    EXPECT_EQ(janela->ClientDataSet_Protocolos->recordCount(), 6);   // the six stores no bill went out to

    // a second press, for another campaign, brings the same window with the first campaign
    db->exec(te("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha) values ('01', '0000007730', 'OUTRA')"));
    consulta("7730");
    EXPECT_EQ(tela->ProtocolosNaoEntregue(), janela);
    EXPECT_EQ(janela->CodigoDaCampanha, te("0000000001"));
    EXPECT_EQ(sales::TForm_ProtocoloFaltante::aberta(), janela);
    // The test deletes the window itself, while the server is still up.
    delete janela;
}

} // namespace
