// The EDI screens on a fresh demo, on SQLite and on PostgreSQL: the clerk opens the reception
// screen from its menu row, imports each of the demo's sample files, sees a NOTFIS invoice on its
// record page, finds the day's imports and deletes one; the client register lists only the
// clients it can join and positions on the consult's row when the page changes.
#include "appserver/db/Database.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/import/CnpjDaRegra.h"
#include "edi/import/Edi.h"
#include "edi/import/OcorrenciaCliente.h"
#include "edi/import/TelasEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cv;

namespace {

class TelasEdi : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        edi::registraTelasEdi();
    }
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    QString mensagens() const { return sink.texts().join(u'\n'); }

    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvedit_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

TEST_F(TelasEdi, theClerkImportsEachDemoFileBrowsesItFindsTheDayAndDeletesOne)
{
    QMdiArea area;
    area.resize(1366, 700);
    area.show();
    shell::Despacho despacho(&area, [&] { return area.viewport()->rect(); }, shell::Config());
    shell::LinhaDoMenu linha;
    linha.Id = QStringLiteral("1872");
    linha.Form = db->scalar(QStringLiteral("SELECT Form FROM Menu WHERE Id='1872'")).toString().trimmed();
    ASSERT_EQ(linha.Form, QStringLiteral("Form_Edi"));
    // the screen opened on its own EDI connection: the test's
    shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
    auto *tela = qobject_cast<edi::TForm_Edi *>(despacho.despacha(linha));
    ASSERT_NE(tela, nullptr) << mensagens().toStdString();
    tela->setAttribute(Qt::WA_DeleteOnClose, false);
    QApplication::processEvents();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget()))
        EXPECT_GE(sub->width(), 900) << "opened at a size to work in";

    // no name: told, nothing sent
    tela->Button_Importar->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Informe qual é o arquivo que voce quer importar"));

    const QDir pasta(os::installSubFolder(QStringLiteral("EDI")));
    const QList<edi::AmostraEdi> amostras = edi::amostrasDaDemo();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(amostras[i].arquivo.toStdString());
        ASSERT_TRUE(QFile::exists(pasta.filePath(amostras[i].arquivo))) << "the demo's sample file";
        sink.clear();
        tela->Edit_Arquivo->setText(pasta.filePath(amostras[i].arquivo));
        tela->Button_Importar->click();
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Gravação do Arquivo txt está Ok")});
        EXPECT_TRUE(tela->Edit_Arquivo->text().isEmpty());
        ASSERT_EQ(tela->ClientDataSet_Arquivo->recordCount(), 1);
        EXPECT_EQ(tela->ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed(),
                  QStringLiteral("15/06/2026 09:30:0%1").arg(i));
        if (i == 0) {
            // the invoices of the NOTFIS 3.1 on " Registro313 "
            tela->PageControl->setCurrentIndex(1);
            auto *sub = qobject_cast<QTabWidget *>(tela->PageControl->currentWidget());
            ASSERT_NE(sub, nullptr);
            sub->setCurrentIndex(3);
            EXPECT_EQ(sub->tabText(3), QStringLiteral(" Registro313 "));
            QApplication::processEvents();
            auto *numero = tela->findChild<ui::DBEdit *>(QStringLiteral("DBEdit_313_C09NumeoDaNotaFiscal"));
            auto *valor = tela->findChild<ui::DBEdit *>(QStringLiteral("DBEdit_313_C14ValorDaNota"));
            ASSERT_NE(numero, nullptr);
            ASSERT_NE(valor, nullptr);
            EXPECT_TRUE(numero->isVisible());
            EXPECT_EQ(numero->text().trimmed(), QStringLiteral("00012001"));
            EXPECT_EQ(valor->text().trimmed(), QStringLiteral("2.500,00"));
            // the record's navigator: the second invoice of the recipient
            tela->findChild<QPushButton *>(QStringLiteral("Button_Proximo_NOTFIS_313"))->click();
            EXPECT_EQ(numero->text().trimmed(), QStringLiteral("00012002"));
            tela->PageControl->setCurrentIndex(0);
        }
    }

    // the DHL pre-invoice, its name typed between double quotes
    EXPECT_FALSE(tela->Button_GerarFatura->isEnabled());
    sink.clear();
    tela->Edit_ArquivoDHL->setText(u'"' + pasta.filePath(amostras[5].arquivo) + u'"');
    tela->Button_ImportarDHL->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("A Importação da Pré-Fatura está Ok")});
    EXPECT_EQ(tela->Edit_ArquivoDHL->text(), pasta.filePath(amostras[5].arquivo));
    EXPECT_EQ(tela->ClientDataSet_DHL->recordCount(), 1);
    EXPECT_EQ(tela->ClientDataSet_DHL003->recordCount(), 1);
    EXPECT_TRUE(tela->Button_GerarFatura->isEnabled());

    // the day's imports, found by the day
    tela->ComboBox_Modo->setCurrentIndex(1);
    sink.clear();
    tela->DateEdit_Consulta->setDate(QDate(2026, 6, 14));
    tela->Button_Ok->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não tem movimento nesta data")});
    tela->DateEdit_Consulta->setDate(QDate(2026, 6, 15));
    tela->Button_Ok->click();
    ASSERT_EQ(tela->ClientDataSet_Consulta->recordCount(), 5);
    // the RELPEN, deleted with its tree (F8)
    tela->ClientDataSet_Consulta->setRecNo(3);
    tela->LeArquivoAtual();
    EXPECT_EQ(tela->ClientDataSet_Arquivo->fieldByName(QStringLiteral("TipoDeArquivo"))->asString().trimmed(), QStringLiteral("RELPEN"));
    const QString relpen = tela->ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
    tela->Deletar();
    EXPECT_EQ(tela->ClientDataSet_Consulta->recordCount(), 4);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIRELPENREG372 WHERE Chave = :C"), {data::Param{QStringLiteral("C"), relpen}}).toInt(), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO")).toInt(), 4);
    delete tela;
}

TEST_F(TelasEdi, theRegisterListsOnlyJoinedClientsAndPositionsOnTheConsultRow)
{
    // a client whose CNPJ is no party, and a second registered one
    db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia) VALUES ('99.999.999/0001-91', '001')"));
    db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia) VALUES ('45.789.123/0001-91', '001')"));
    edi::TForm_OcorrenciaCliente tela(&f->broker(remote::identity::Operacional));
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.show();
    QApplication::processEvents();
    ASSERT_TRUE(tela.ClientDataSet_Consulta->active()) << mensagens().toStdString();
    EXPECT_EQ(tela.ClientDataSet_Consulta->recordCount(), 2) << "the client who is no party is not listed";
    EXPECT_EQ(tela.ClientDataSet_OcorrenciaCliente->recordCount(), 3) << "while the register reaches it";
    // on its row the name is empty; on a party's it is read
    tela.ClientDataSet_OcorrenciaCliente->first();
    while (!tela.ClientDataSet_OcorrenciaCliente->eof()
           && tela.ClientDataSet_OcorrenciaCliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() != QLatin1String("99.999.999/0001-91"))
        tela.ClientDataSet_OcorrenciaCliente->next();
    ASSERT_FALSE(tela.ClientDataSet_OcorrenciaCliente->eof());
    EXPECT_TRUE(tela.Label_RazaoSocial->text().isEmpty());

    // sorted by name, then the last row chosen: the register follows it to the edit page
    tela.ordenaPelaColuna(1);
    tela.ClientDataSet_Consulta->last();
    const QString escolhido = tela.ClientDataSet_Consulta->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
    EXPECT_EQ(escolhido, QStringLiteral("45.789.123/0001-91")) << "DISTRIBUIDORA sorts after CEM POR CENTO";
    tela.pageControl()->setCurrentIndex(1);
    EXPECT_EQ(tela.ClientDataSet_OcorrenciaCliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed(), escolhido);
    EXPECT_EQ(tela.Label_RazaoSocial->text(), QStringLiteral("DISTRIBUIDORA CENTRO COMERCIO S/A"));
    tela.ClientDataSet_Consulta->first();
    tela.pageControl()->setCurrentIndex(0);
    EXPECT_EQ(tela.ClientDataSet_Consulta->recordCount(), 2) << "read again on leaving the edit page";
}

TEST_F(TelasEdi, theRuleRegisterKeepsACnpjUnderItsRule)
{
    shell::dmConexao().ConnectionBroker_Edi->setConnection(&f->socket(remote::identity::Edi));
    edi::TForm_CnpjDaRegra tela;
    tela.setAttribute(Qt::WA_DeleteOnClose, false);
    tela.show();
    QApplication::processEvents();
    ASSERT_TRUE(tela.dataSet()->active()) << mensagens().toStdString();
    EXPECT_EQ(tela.dataSet()->recordCount(), 31);
    tela.novo();
    auto *regra = qobject_cast<QComboBox *>(tela.control(QStringLiteral("Regra")));
    ASSERT_NE(regra, nullptr);
    EXPECT_EQ(regra->count(), 31);
    tela.dataSet()->fieldByName(QStringLiteral("Regra"))->setValue(QStringLiteral("EXCECOES DA SETORIZACAO"));
    tela.dataSet()->fieldByName(QStringLiteral("Cnpj"))->setValue(QStringLiteral("10.203.040"));
    tela.confirmar();
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra WHERE Regra = 'EXCECOES DA SETORIZACAO' AND Cnpj = '10.203.040'")).toInt(), 1);
}

}  // namespace
