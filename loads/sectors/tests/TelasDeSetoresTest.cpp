// The sector screens against the in-process server on the demo database: the look-up kept with
// its rows and choice, the sector search by code and branch, the zone query, "Notas sem setor"
// in both generations, and the Geomapas generation asking for a city.
#include "loads/sectors/ConsultaDeSetor.h"
#include "loads/sectors/ConsultaZona.h"
#include "loads/sectors/GeomapasSetor.h"
#include "loads/sectors/NotasSemSetor.h"
#include "loads/sectors/OperacionalRelatorio01.h"
#include "loads/sectors/RelatorioDeSetores.h"
#include "loads/sectors/RelatorioDeSetoresNovo.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaSetor.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace cv;

namespace {

// Gives each test its own in-process server and a direct database connection for preparing and
// checking rows. The shell's brokers and configuration are global, so SetUp points them at the new
// server every time. `sink` records the messages and supplies the Yes or No answers.
class TelasDeSetores : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<cv::test::ServerFixture>();
        c = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        // The brokers need their sockets before a screen is made, since a constructor may already
        // call the server, as the newer report does for its date.
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        // The user's branch matters to the results: the sector search below must not find a sector
        // of branch 02.
        cfg.Filial = QStringLiteral("01");
    }
    void TearDown() override
    {
        // The connection came from the fixture, so it is let go before the server goes.
        c = {};
        f.reset();
    }
    // Reads one value straight from the database, past the screens, and trims it so that padding
    // does not count in a comparison.
    QString texto(const QString &sql) { return c->scalar(sql).toString().trimmed(); }
    static QString campo(data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }

    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
};

} // namespace

// Calls the look-up three times to show that search, rows and current row outlast the dialog. The
// answer joins the sector code, city code and kind: 6 + 6 + 3 = 15 characters.
TEST_F(TelasDeSetores, theSectorLookUpKeepsItsSearchAndAlwaysAnswersFifteenCharacters)
{
    // No CIDADE row has the code 999999, so the answer can take the city only from the SETOR row
    // itself.
    c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) Values "
                           "('ZS00000001', 'CID', '999999', '000555', 'CENTRO SEM CIDADE')"));
    QString escolhido;
    {
        // The lambda plays the user while the dialog runs, and its return value becomes the
        // dialog's result. The block ends the runner before the next one is installed. The cast
        // holds because SelecionaSetor opens this dialog.
        ui::ScopedModalRunner r([](QDialog &d) {
            auto *dlg = static_cast<shell::TForm_ConsultaSetor *>(&d);
            EXPECT_EQ(dlg->ComboBox_ConsultarPor->currentIndex(), -1) << "nothing chosen at first";
            EXPECT_FALSE(dlg->Button_OK->isEnabled()) << "no OK before a search";
            dlg->ComboBox_ConsultarPor->setCurrentText(QStringLiteral("BAIRRO"));
            dlg->Edit_Texto->setText(QStringLiteral("CENTRO"));
            dlg->Button_PesquisarClick();
            data::ClientDataSet *ds = dlg->ClientDataSet_Setor;
            // The row inserted above is one of the three.
            EXPECT_EQ(ds->recordCount(), 3);
            EXPECT_TRUE(ds->locate(QStringLiteral("Bairro"), QStringLiteral("CENTRO SEM CIDADE")));
            return int(QDialog::Accepted);
        });
        escolhido = shell::SelecionaSetor();
    }
    // "000555", "999999" and "CID" run together.
    EXPECT_EQ(escolhido, QStringLiteral("000555999999CID")) << "the sector's own city code where CIDADE has none";
    {
        // No search is made this time: whatever the dialog shows was kept from the first call.
        ui::ScopedModalRunner r([](QDialog &d) {
            auto *dlg = static_cast<shell::TForm_ConsultaSetor *>(&d);
            EXPECT_EQ(dlg->ComboBox_ConsultarPor->currentText(), QStringLiteral("BAIRRO"));
            EXPECT_EQ(dlg->Edit_Texto->text(), QStringLiteral("CENTRO"));
            EXPECT_EQ(dlg->ClientDataSet_Setor->recordCount(), 3) << "the first call's rows";
            EXPECT_EQ(dlg->ClientDataSet_Setor->fieldByName(QStringLiteral("Bairro"))->asString().trimmed(),
                      QStringLiteral("CENTRO SEM CIDADE")) << "and its row";
            // Another kept row is chosen, so the answer must follow the current row and not repeat
            // the last one: "000201", "000002" and "BAI".
            dlg->ClientDataSet_Setor->locate(QStringLiteral("Bairro"), QStringLiteral("CENTRO CAMPINAS"));
            return int(QDialog::Accepted);
        });
        escolhido = shell::SelecionaSetor();
    }
    EXPECT_EQ(escolhido, QStringLiteral("000201000002BAI"));
    {
        ui::ScopedModalRunner r([](QDialog &d) {
            auto *dlg = static_cast<shell::TForm_ConsultaSetor *>(&d);
            dlg->ComboBox_ConsultarPor->setCurrentText(QStringLiteral("GEOMAPAS"));
            // isHidden reads the widget's own flag; isVisible would also depend on the dialog
            // being on the screen.
            EXPECT_TRUE(dlg->Edit_Texto->isHidden());
            dlg->ComboBox_ConsultarPor->setCurrentText(QStringLiteral("CIDADE"));
            EXPECT_FALSE(dlg->Edit_Texto->isHidden());
            return int(QDialog::Rejected);
        });
        // A cancelled dialog gives an empty answer even though a row from the earlier calls is
        // still there.
        EXPECT_EQ(shell::SelecionaSetor(), QString()) << "cancel";
    }
}

TEST_F(TelasDeSetores, theSectorSearchPadsTheCodeAndSeesTheBranchsAndBranchlessSectors)
{
    // The user is of branch 01: sector 000012 has no branch and must be found, 000013 belongs to
    // 02 and must not.
    c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, Filial) Values "
                           "('ZS00000012', 'CLI', '000002', '000012', 'DOZE', null), ('ZS00000013', 'CLI', '000002', '000013', 'TREZE', '02')"));
    auto tela = std::make_unique<loads::sectors::TForm_ConsultaDeSetor>();
    // The unique_ptr owns the screen; were it also deleted on close, it would be destroyed twice.
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    // "12" is filled with zeros on the left to the six characters of a sector code.
    tela->Edit_Texto->setText(QStringLiteral("12"));
    tela->Button_OKClick();
    EXPECT_EQ(tela->Edit_Texto->text(), QStringLiteral("000012"));
    ASSERT_EQ(tela->ClientDataSet_Setor->recordCount(), 1);
    EXPECT_EQ(campo(tela->ClientDataSet_Setor, "TipoPorExtenso"), QStringLiteral("Cliente"));
    // The row 000013 does exist, so an empty result here comes from the branch and not from the
    // code.
    tela->Edit_Texto->setText(QStringLiteral("13"));
    tela->Button_OKClick();
    EXPECT_EQ(tela->ClientDataSet_Setor->recordCount(), 0) << "another branch's sector";
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Setor não encontrado")));
    // Zeros are added to numbers alone; "1A" must stay as the user wrote it.
    tela->Edit_Texto->setText(QStringLiteral("1A"));
    tela->Button_OKClick();
    EXPECT_EQ(tela->Edit_Texto->text(), QStringLiteral("1A")) << "a non-number as typed";
    // the demo's client sector, with its group and client
    tela->ComboBox_ConsultaPor->setCurrentText(QStringLiteral("NOME DO SETOR"));
    // The search by name also fills the group and client data sets that belong to the sector
    // found.
    tela->Edit_Texto->setText(QStringLiteral("DISTRIBUIDORA"));
    tela->Button_OKClick();
    ASSERT_EQ(tela->ClientDataSet_Setor->recordCount(), 1);
    EXPECT_EQ(campo(tela->ClientDataSet_Grupo, "NomeDoGrupo"), QStringLiteral("ROTA SAO PAULO"));
    EXPECT_EQ(campo(tela->ClientDataSet_Cliente, "Cnpj"), QStringLiteral("45.789.123/0001-91"));
    EXPECT_TRUE(campo(tela->ClientDataSet_Cliente, "EnderecoCompleto").endsWith(QStringLiteral("SP SAO PAULO")));
}

TEST_F(TelasDeSetores, theZoneQueryFindsAPostalCodesSector)
{
    auto tela = std::make_unique<loads::sectors::TForm_ConsultaZona>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->Edit_Pesquisa->setValue(QStringLiteral("01310100"));
    tela->PesquisarClick();
    // Asserted, because the checks below read the record and the fields that a successful search
    // fills.
    ASSERT_EQ(tela->PageControl->currentIndex(), 1);
    EXPECT_EQ(campo(tela->ClientDataSet_Logradouro, "Bairro"), QStringLiteral("CENTRO SAO PAULO"));
    EXPECT_EQ(tela->Edit_RefMapa->text(), QStringLiteral("045A1203"));
    // A code with no street must end in the message rather than in an empty result without a word.
    tela->Edit_Pesquisa->setValue(QStringLiteral("09999999"));
    tela->PesquisarClick();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Endereço não Localizado no Cadastro...")));
    // With the street button checked the text is taken as a part of a name, and "PAULI" matches
    // two streets.
    tela->RadioButton_Rua->setChecked(true);
    tela->Edit_Pesquisa->setText(QStringLiteral("PAULI"));
    tela->PesquisarClick();
    EXPECT_EQ(tela->ClientDataSet_Logradouro->recordCount(), 2);
}

// Zones the list from the current row on, then gives one bill a sector by hand and reads the list
// again. The order matters: the last part relies on the new list holding bills without a sector.
TEST_F(TelasDeSetores, theOlderNotasSemSetorZonesFromTheCurrentRowAndDropsARecipientGivenASector)
{
    auto tela = std::make_unique<loads::sectors::TForm_RoteirizarNovamente>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->abreListas();
    data::ClientDataSet *ds = tela->ClientDataSet_Notas;
    // Rows 1 to 4 must stay untouched and the run starts at row 5, so a shorter list would prove
    // little.
    ASSERT_GE(ds->recordCount(), 6);
    EXPECT_EQ(tela->Label_TotalDeRegistros->text(), QStringLiteral("Total de Registros : %1").arg(ds->recordCount()));
    // The keys are taken before the run, which may move the current row. Branch and number joined
    // identify a bill, and the query below joins the same two columns.
    QStringList primeiras;
    for (int n = 1; n <= 4; ++n) {
        ds->setRecNo(n);
        primeiras << campo(ds, "FilialLancamento") + campo(ds, "Controle");
    }
    // The run begins here, so the four bills noted above must still have no sector afterwards,
    // while the count further down shows that some bill did get one.
    ds->setRecNo(5);
    tela->BitBtn_SetorizarClick();
    for (const QString &k : primeiras)
        EXPECT_EQ(c->scalar(QStringLiteral("Select ChaveDoSetor From CONHECIMENTO where FilialLancamento || Controle = :K"),
                            {data::Param{QStringLiteral("K"), k}})
                      .toString()
                      .trimmed(),
                  QString())
            << k.toStdString();
    EXPECT_GT(c->scalar(QStringLiteral("Select Count(*) From CONHECIMENTO where ChaveDoSetor is not null")).toInt(), 0);

    // a zoned bill of the Campinas recipient given the client sector by hand
    ASSERT_TRUE(ds->locate(QStringLiteral("Bairro"), QStringLiteral("CENTRO CAMPINAS")));
    // The sector list has a current row of its own; saving joins the current bill with the current
    // sector.
    ASSERT_TRUE(tela->ClientDataSet_Setor->locate(QStringLiteral("Bairro"), QStringLiteral("DISTRIBUIDORA CENTRO")));
    // Noted before the list is read again, after which the current row is another bill.
    const QString destinatario = campo(ds, "CnpjDestinatario");
    tela->BitBtn_GravarClick();
    EXPECT_EQ(campo(ds, "Bairro"), QStringLiteral("DISTRIBUIDORA CENTRO")) << "the bill stays in the list with its sector";
    // Saving leaves the bill in view; only this second reading shows that the recipient's bills
    // have dropped out.
    tela->abreListas();
    EXPECT_FALSE(tela->ClientDataSet_Notas->locate(QStringLiteral("CnpjDestinatario"), destinatario))
        << "later bills of that recipient are no longer listed";

    // the list read again holds only bills without a sector row: the older screen refuses them
    sink.clear();
    // The recorded messages were cleared just above, so the text looked for below can only come
    // from this save.
    ASSERT_GT(ds->recordCount(), 0);
    ds->first();
    ASSERT_EQ(campo(ds, "Bairro"), QString());
    ASSERT_EQ(campo(ds, "ChaveDoSetor"), QString());
    // With neither a neighbourhood nor a sector key on the row the save must stop at the message
    // and leave the key empty.
    tela->BitBtn_GravarClick();
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Nota sem setor")));
    EXPECT_EQ(campo(ds, "ChaveDoSetor"), QString());
}

// Saves the same bill twice, first answering No and then Yes, to show that nothing changes without
// the confirmation.
TEST_F(TelasDeSetores, theNewerNotasSemSetorAsksAndTakesTheBillOutOfTheList)
{
    auto tela = std::make_unique<loads::sectors::TForm_SetorizarNotas>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->abreListas();
    data::ClientDataSet *ds = tela->ClientDataSet_Notas;
    ASSERT_GT(ds->recordCount(), 0);
    const int antes = ds->recordCount();
    ds->first();
    // The key is read now because the bill leaves the list after a Yes, and the last check has to
    // find it in the database.
    const QString bill = campo(ds, "FilialLancamento") + campo(ds, "Controle");
    ASSERT_TRUE(tela->ClientDataSet_Setor->locate(QStringLiteral("Bairro"), QStringLiteral("DISTRIBUIDORA CENTRO")));
    sink.answerNo();
    tela->BitBtn_GravarClick();
    EXPECT_EQ(ds->recordCount(), antes) << "No stops";
    // Guards the call to last(), which needs a list that is not empty.
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, QStringLiteral("Confirma a Inclusao do Setor : DISTRIBUIDORA CENTRO \r\rPara esta Nota ?"));
    sink.answerYes();
    tela->BitBtn_GravarClick();
    EXPECT_EQ(ds->recordCount(), antes - 1);
    // Shows that the sector was stored: a bill merely missing from the list would not satisfy this
    // join.
    EXPECT_EQ(c->scalar(QStringLiteral("Select St.Bairro From CONHECIMENTO Cnh, SETOR St where St.ChaveDoSetor=Cnh.ChaveDoSetor and "
                                       "Cnh.FilialLancamento || Cnh.Controle = :K"),
                        {data::Param{QStringLiteral("K"), bill}})
                  .toString()
                  .trimmed(),
              QStringLiteral("DISTRIBUIDORA CENTRO"));
}

// Generates sectors from streets whose city name is not registered, with the question to the user
// answered by the test.
TEST_F(TelasDeSetores, theGeomapasGenerationAsksForAnUnknownCityAndGeneratesUnderTheTypedOne)
{
    // "S PAULO" is no registered city, so this street forces the question.
    c->exec(QStringLiteral("Insert Into LOGRA (Cep, Tipo, Nome, RefGeo, Municipio) Values ('01500000', 'R', 'DO GLICERIO', '077A', 'S PAULO')"));
    auto tela = std::make_unique<loads::sectors::TForm_GeomapasSetor>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    // At two streets a call, six streets need several calls, so the counters and the answer given
    // have to last from one to the next.
    tela->ruasPorChamada = 2;
    // The first answer is wrong on purpose and the second is registered. A third question would
    // call takeFirst on an empty list, which Qt does not allow.
    QStringList respostas{QStringLiteral("SAO PAUL"), QStringLiteral("SAO PAULO")};
    // Takes the place of the question to the user; true stands for an answer given, not a cancel.
    tela->pedeCidade = [&respostas](QString &cidade) {
        cidade = respostas.takeFirst();
        return true;
    };
    tela->abreRuas();
    EXPECT_EQ(tela->Label_Registros->text(), QStringLiteral("Registros: 6"));
    EXPECT_TRUE(tela->Button_GerarSetoresClick());
    // One message for each refused name: the street's own, then the first answer.
    EXPECT_EQ(sink.texts().count(QString::fromUtf8("Cidade não Cadastrada: S PAULO")), 1);
    EXPECT_EQ(sink.texts().count(QString::fromUtf8("Cidade não Cadastrada: SAO PAUL")), 1) << "asked again until a registered name";
    // The map reference "077A" gives sector 000077, without its letter and filled to six digits,
    // and the city is that of the second answer, 000001.
    EXPECT_EQ(texto(QStringLiteral("Select S.CodigoDoSetor || '/' || S.CodigoDaCidade From SETORCEP SC, SETOR S where "
                                   "S.ChaveDoSetor=SC.ChaveDoSetor and SC.CepInicial='01500000'")),
              QStringLiteral("000077/000001"));
    // Equal to the six streets loaded, so no call left one out or counted one twice.
    EXPECT_EQ(tela->Label_Processados->text(), QStringLiteral("Processados: 6"));
}

TEST_F(TelasDeSetores, theSectorReportPrintsTwoSectorsALineAndAPagePerDeliveringBranch)
{
    // sectors of no branch the report leaves out, and two more of 01 for an odd last one (five)
    c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, FilialDestino) Values "
                           "('ZR00000001', 'BAI', '000001', '000103', 'SUL SAO PAULO COM NOME MUITO LONGO', '01'), "
                           "('ZR00000002', 'BAI', '000001', '000104', 'SEM FILIAL', ''), ('ZR00000003', 'BAI', '000001', '000105', 'NULA', null), "
                           "('ZR00000004', 'CID', '000001', '000106', 'CAPITAL', '01')"));
    // Receives the document that would have gone to the printer. It is emptied before a run that
    // must print nothing, or the previous pages would still be found.
    print::TextDocument impresso;
    int setups = 0;
    bool cancela = false;
    // The function returns the hook that was in place, which is kept and put back at the end. The
    // lambdas hold references to local variables, so they must not stay installed after the test.
    auto setup = print::setTextSetupHook([&](print::TextSettings &) {
        ++setups;
        return !cancela;
    });
    auto saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    // The report carries the server's time; a fixed clock keeps the pages equal to the stored
    // ones.
    f->setClock(QDateTime(QDate(2026, 12, 31), QTime(10, 15, 30)));
    auto tela = std::make_unique<loads::sectors::TForm_OperacionalRelatorio01>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_EQ(tela->ComboBox_Filial->itemText(0), QStringLiteral("TODAS"));
    tela->ComboBox_Filial->setCurrentIndex(0);
    tela->Imprimir();
    ASSERT_EQ(impresso.pages.size(), 2) << "a page per delivering branch";
    EXPECT_TRUE(cv::test::matchesGolden(print::documentGrid(impresso), QStringLiteral("loads/sectors/tests/golden/setores-todas.txt")));
    const QString grade = print::documentGrid(impresso).join(u'\n');
    // One of these sectors has an empty delivering branch and the other a null one; both must be
    // left out.
    EXPECT_FALSE(grade.contains(QStringLiteral("SEM FILIAL")));
    EXPECT_FALSE(grade.contains(QStringLiteral("NULA")));

    // cancelling the set-up prints nothing
    impresso = {};
    // The set-up hook reads this variable by reference, so the change works without installing the
    // hook again.
    cancela = true;
    tela->Imprimir();
    EXPECT_TRUE(impresso.pages.isEmpty());
    // One set-up for each of the two runs: the cancelled run did reach it and was stopped there.
    EXPECT_EQ(setups, 2);

    // no row: the message and nothing printed
    cancela = false;
    // Index 2 is the choice by kind, in the order of ImprimirPor; no sector has the kind "GEO"
    // here.
    tela->ComboBox_ImprimirPor->setCurrentIndex(2);
    tela->ComboBox_TipoDeSetor->setCurrentText(QStringLiteral("GEO"));
    tela->Imprimir();
    EXPECT_TRUE(impresso.pages.isEmpty());
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Não há setores cadastrada para esta Tipo de Setor")));
    // Index 1 is the choice by city, whose code is looked up by the OK button before any printing.
    tela->ComboBox_ImprimirPor->setCurrentIndex(1);
    tela->Edit_Uf->setText(QStringLiteral("SP"));
    tela->Edit_Cidade->setText(QStringLiteral("CIDADE NENHUMA"));
    tela->Button_OKClick();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Cidade não encontrada")));
    print::setTextSetupHook(setup);
    print::setTextOutputHook(saida);
}

TEST_F(TelasDeSetores, theNewerSectorReportListsEveryMapSectorAndSaysWhatItDidNotFind)
{
    // the Geomapas sectors of the demo's streets, and one without ranges
    c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) Values "
                           "('ZG00000001', 'GEO', '000001', '000045', '000045'), ('ZG00000002', 'GEO', '000001', '000099', '000099')"));
    // Only the first sector gets ranges, two of them, so the report has to cope with 000099, which
    // has none.
    c->exec(QStringLiteral("Insert Into SETORCEP (ChaveDoSetor, CepInicial, CepFinal) Values ('ZG00000001', '01310100', '01310100'), "
                           "('ZG00000001', '01311000', '01311000')"));
    print::TextDocument impresso;
    // The set-up is accepted at every run, so whether something is printed depends on the choice
    // and the rows alone.
    auto setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    auto saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impresso = d;
        return true;
    });
    f->setClock(QDateTime(QDate(2026, 12, 31), QTime(10, 15, 30)));
    // Set before printing, because Imprimir reads the company's name from the configuration for
    // the heading.
    shell::Config().RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    auto tela = std::make_unique<loads::sectors::TForm_RelatorioDeSetoresNovo>();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    tela->PageControl->setCurrentIndex(1);
    tela->Imprimir();
    // On failure the recorded messages are printed, which tells why no page came out.
    ASSERT_EQ(impresso.pages.size(), 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(cv::test::matchesGolden(print::documentGrid(impresso), QStringLiteral("loads/sectors/tests/golden/setores-geomapas.txt")));

    impresso = {};
    tela->Edit_BairroGeo->setText(QStringLiteral("NENHUM"));
    tela->Imprimir();
    EXPECT_TRUE(impresso.pages.isEmpty());
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Nenhum Setor foi Encontrado para o Bairro NENHUM")));
    tela->PageControl->setCurrentIndex(0);
    tela->Edit_Cidade->setText(QStringLiteral("SAO PAULO"));
    tela->ComboBox_Uf->setCurrentText(QStringLiteral("SP-SAO PAULO"));
    // The box is checked while Edit_Bairro is still empty, so the refusal must come before
    // anything is read.
    tela->CheckBox_EscolherBairro->setChecked(true);
    tela->Imprimir();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Você Optou por Selecionar um Bairro, portanto deverá escolher qual Bairro...")));
    // Now the choice is complete and the query runs; the message shows the state as "SP", cut from
    // "SP-SAO PAULO".
    tela->Edit_Bairro->setText(QStringLiteral("PRAIA"));
    tela->Imprimir();
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Nenhum Setor foi Encontrado para a Cidade de SAO PAULO-SP no Bairro PRAIA")));
    // the client tab: the demo's special client
    tela->PageControl->setCurrentIndex(2);
    // Printed with the tab's defaults: no client chosen and "SIM" for the special clients, hence
    // the kind in the heading.
    tela->Imprimir();
    ASSERT_EQ(impresso.pages.size(), 1);
    // QStringList::value gives an empty text past the end, so a page that is too short fails the
    // checks instead of crashing. Positions 2 and 6 are the third and seventh lines.
    const QStringList grade = print::documentGrid(impresso);
    EXPECT_TRUE(grade.value(2).startsWith(QStringLiteral("TIPO DE RELATORIO - CLIENTES ESPECIAIS")));
    EXPECT_TRUE(grade.value(6).startsWith(QStringLiteral("000901  45.789.123/0001-91   DISTRIBUIDORA CENTRO")));
    // Puts back the earlier hooks, since the output lambda refers to the local `impresso`.
    print::setTextSetupHook(setup);
    print::setTextOutputHook(saida);
}
