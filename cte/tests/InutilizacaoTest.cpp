// The CT-e voiding screen on the in-process server, with the component talking to the fake tax
// authority: the search's period rule and list, and the run that voids every listed number one
// by one, recording accepted voidings and rejections and stopping at the first failure.
#include "appserver/db/Database.h"
#include "cte/Inutilizacao.h"
#include "cte/tests/SefazDeTeste.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/xml/XmlDocument.h"
#include "shell/Config.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

const QDate kPeriodo(2026, 12, 1);
const QDateTime kUltimaEmissao(QDate(2026, 12, 10), QTime(14, 0));

class TelaInutilizacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        teste::certificadoParaASefaz(home.path(), sefaz);
        // the server sends the voidings with the branch's certificate
        teste::servidorNaSefaz(home.path(), sefaz, *db);
        teste::sessaoDeHomologacao(QStringLiteral("MASTER"));
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    }
    void TearDown() override { teste::semCertificado(); }
    void autorizado(int numero, const QDateTime &emissao)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeCadastro, DataDeEmissao, CodigoDoErroCte) VALUES "
                                "('01', :C, '01', '01', '02', 'UNI', :N, :D, :D, '100')"),
                 {{QStringLiteral("C"), QString::number(900 + numero).rightJustified(12, u'0')},
                  {QStringLiteral("N"), QString::number(numero).rightJustified(8, u'0')},
                  {QStringLiteral("D"), emissao, data::FieldType::DateTime}});
        gerado(numero, emissao);
    }
    void gerado(int numero, const QDateTime &quando)
    {
        db->exec(QStringLiteral("INSERT INTO CTeNumeroGerado (Filial, Serie, Numero, DACTE, Data) VALUES ('01', 'UNI', :N, :K, :D)"),
                 {{QStringLiteral("N"), QString::number(numero).rightJustified(9, u'0')},
                  {QStringLiteral("K"), QString::number(numero).rightJustified(44, u'1')},
                  {QStringLiteral("D"), quando, data::FieldType::DateTime}});
    }
    // Numbers 1 to 5 handed out in the period, 1 and 5 authorised: 2, 3 and 4 were skipped.
    void periodoComTresSaltos()
    {
        const QDateTime dia(kPeriodo.addDays(1), QTime(8, 30));
        autorizado(1, dia);
        for (int n : {2, 3, 4})
            gerado(n, dia);
        autorizado(5, dia);
        autorizado(9, kUltimaEmissao);
    }
    std::unique_ptr<TForm_Initulizacao> abre()
    {
        auto t = std::make_unique<TForm_Initulizacao>(operacional);
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    void pesquisa(TForm_Initulizacao &t, const QDate &fim)
    {
        t.DateTimePicker_Inicial->setDate(kPeriodo);
        t.DateTimePicker_Final->setDate(fim);
        t.Button_Pesquisar->click();
    }
    QStringList lista(TForm_Initulizacao &t, const char *campo)
    {
        QStringList out;
        const int c = t.modeloDaGrade->columnOfField(QLatin1String(campo));
        for (int r = 0; r < t.modeloDaGrade->rowCount(); ++r)
            out << t.modeloDaGrade->index(r, c).data().toString().trimmed();
        return out;
    }
    QStringList gravados(const char *coluna)
    {
        QStringList out;
        for (const auto &l : db->query(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE Conhecimento in ('00000002','00000003','00000004') "
                                                      "ORDER BY Conhecimento").arg(QLatin1String(coluna)))
                                 .rows)
            out << l.value(0).toString().trimmed();
        return out;
    }
    QStringList numerosPedidos()
    {
        QStringList out;
        for (const auto &r : sefaz.requests()) {
            const xml::Document d = xml::Document::parse(r.document);
            out << d.evaluateString(QStringLiteral("string(//*[local-name()='nCTIni'])")) + u'-' +
                       d.evaluateString(QStringLiteral("string(//*[local-name()='nCTFin'])"));
        }
        return out;
    }

    test::TemporaryHome home;
    test::FakeSefaz sefaz;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    teste::MensagensDaSefaz mensagens;
};

TEST_F(TelaInutilizacao, thePeriodMustEndAtLeastADayBeforeTheLastAuthorisedEmission)
{
    auto t = abre();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Inutilização de Numero de CT-e"));
    EXPECT_EQ(t->PageControl_Xml->currentWidget(), t->DBMemo_XmlCTe);
    EXPECT_EQ(t->zazCTe1->VersaoManual(), fiscal::TVersaoManualCTe::vm200);

    // a branch that never had an authorised CT-e refuses every period
    pesquisa(*t, kPeriodo);
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos.first().startsWith(QStringLiteral("A Data Final para pesquisa dever ser inferior 29/12/1899\r")))
        << mensagens.textos.first().toStdString();

    periodoComTresSaltos();
    mensagens.textos.clear();
    pesquisa(*t, kUltimaEmissao.date());   // the same day: refused, nothing prepared
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("A Data Final para pesquisa dever ser inferior 09/12/2026\r"
                                                              "Esta data foi a última data que foi emitido CT-e")});
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE CodigoDoErroCte='997'")).toInt(), 0);

    mensagens.textos.clear();
    pesquisa(*t, kUltimaEmissao.date().addDays(-1));   // the day before: accepted
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    EXPECT_EQ(lista(*t, "Conhecimento"), (QStringList{QStringLiteral("00000002"), QStringLiteral("00000003"), QStringLiteral("00000004")}));
    EXPECT_EQ(lista(*t, "Marcada"), (QStringList{QStringLiteral("NAO"), QStringLiteral("NAO"), QStringLiteral("NAO")}));
    EXPECT_EQ(lista(*t, "CodigoDoErroCte"), (QStringList{QStringLiteral("997"), QStringLiteral("997"), QStringLiteral("997")}));

    // the mark toggles in the list only
    t->clicaNaGrade(0);
    EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("SIM"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle=Conhecimento")).toInt(), 0);
}

TEST_F(TelaInutilizacao, everyListedNumberIsVoidedOnItsOwnAndRejectionsAreStoredAsTheRowsCode)
{
    periodoComTresSaltos();
    sefaz.setVoidingScript({102, 241, 102});
    auto t = abre();
    pesquisa(*t, kUltimaEmissao.date().addDays(-1));
    t->Action_Inutilizar->trigger();
    EXPECT_EQ(numerosPedidos(), (QStringList{QStringLiteral("2-2"), QStringLiteral("3-3"), QStringLiteral("4-4")}));
    EXPECT_EQ(gravados("CodigoDoErroCte"), (QStringList{QStringLiteral("102"), QStringLiteral("241"), QStringLiteral("102")}));
    const QStringList protocolos = gravados("NumeroDoProtocolo");
    EXPECT_EQ(protocolos[0].size(), 15);
    EXPECT_TRUE(protocolos[1].isEmpty());
    EXPECT_EQ(gravados("NumeroDoLote")[1], QStringLiteral("000000000"));
    EXPECT_EQ(gravados("JustificativaDoCTe")[0], QStringLiteral("Salto de numeracao devido falha na internet"));
    EXPECT_EQ(lista(*t, "CodigoDoErroCte"), (QStringList{QStringLiteral("102"), QStringLiteral("241"), QStringLiteral("102")}));
    EXPECT_EQ(t->mStatus->toPlainText(), QString::fromUtf8("Inutilização ok."));
    EXPECT_EQ(t->PageControl_Xml->currentWidget(), t->mFmtOutput);
    EXPECT_TRUE(t->mFmtOutput->toPlainText().contains(QLatin1String("<cStat>102</cStat>")));
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();

    // a later search lists only what is still to void: nothing
    pesquisa(*t, kUltimaEmissao.date().addDays(-1));
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Não há Registros para esta Consulta...")});
}

TEST_F(TelaInutilizacao, aFailureStopsTheRunAndTheNumbersAlreadyVoidedKeepTheirCode)
{
    periodoComTresSaltos();
    sefaz.setVoidingScript({102, 102, -1});
    auto t = abre();
    pesquisa(*t, kUltimaEmissao.date().addDays(-1));
    t->Action_Inutilizar->trigger();
    EXPECT_EQ(gravados("CodigoDoErroCte"), (QStringList{QStringLiteral("102"), QStringLiteral("102"), QStringLiteral("997")}));
    EXPECT_EQ(t->mStatus->toPlainText(), QStringLiteral("Inutilizando CTe... falha"));
    EXPECT_EQ(mensagens.textos.size(), 1);
}

TEST_F(TelaInutilizacao, aCurrentRowThatIsNotPreparedRefusesTheWholeRun)
{
    periodoComTresSaltos();
    auto t = abre();
    pesquisa(*t, kUltimaEmissao.date().addDays(-1));
    t->ClientDataSet_CTe->first();
    t->ClientDataSet_CTe->edit();
    t->ClientDataSet_CTe->fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(QStringLiteral("102"));
    t->ClientDataSet_CTe->fieldByName(QStringLiteral("DescricaoDoErro"))->setAsString(QStringLiteral("Inutilizado "));
    t->ClientDataSet_CTe->post();
    t->Action_Inutilizar->trigger();
    EXPECT_EQ(mensagens.textos, QStringList{QString::fromUtf8("Status do CT-e não permite a Inutilização...Status atual 102-Inutilizado")});
    EXPECT_TRUE(sefaz.requests().isEmpty());
    EXPECT_EQ(gravados("CodigoDoErroCte"), (QStringList{QStringLiteral("997"), QStringLiteral("997"), QStringLiteral("997")}));
}

} // namespace
