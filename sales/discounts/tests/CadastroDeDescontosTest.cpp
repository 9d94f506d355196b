// The discount screens offscreen over the in-process server on the demo: a request on a bill
// through the bill panel (padding, the bill not found, the invoiced bill named, the open-total
// warning, the freight check on leaving the value, no value no request), the authorisation by a
// holder of the right and its refusal for a user without it, the system's history lines, and
// the types after the system's.
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/discounts/CadastroDeDescontos.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

QString dc(const char *t) { return QString::fromUtf8(t); }
const QDateTime kAgoraDasTelas(QDate(2026, 12, 22), QTime(14, 5));

class CadastroDeDescontos : public ::testing::Test {
protected:
    void abreServidor(const char *login, const char *nivel, const char *filial)
    {
        CV_REQUIRE_ENGINE();
        banco.opcoes.user = appserver::UserIdentity{dc(login), dc(nivel), dc(filial)};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgoraDasTelas);
        auto &c = shell::Config();
        c.Login = dc(login);
        c.Filial = dc(filial);
        c.Nivel = dc(nivel);
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
    }
    void SetUp() override { salvo = shell::Config(); }
    void TearDown() override
    {
        ui::setModalRunner({});
        db = {};
        f.reset();
        shell::Config() = salvo;
    }
    remote::ConnectionBroker *comercial() { return &f->broker(remote::identity::Comercial); }
    remote::ConnectionBroker *licenca() { return &f->broker(remote::identity::Licenca); }
    QString v(const char *sql) { return db->scalar(QString::fromUtf8(sql)).toString().trimmed(); }
    // Puts the list on the demo's bill discount.
    static bool vaiPara(sales::TelaDeDescontos &tela, const char *lancamento)
    {
        return tela.ClientDataSet_CadastroDesconto->locate(dc("Lancamento"), dc(lancamento));
    }

    shell::TConfig salvo;
    test::BancoDoTeste banco{"cvdesc_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

TEST(NumeroDoConhecimento, isPaddedToEightDigits)
{
    EXPECT_EQ(sales::numeroDoConhecimento(QString()), dc("00000000"));
    EXPECT_EQ(sales::numeroDoConhecimento(dc(" 123 ")), dc("00000123"));
    EXPECT_EQ(sales::numeroDoConhecimento(dc("00009202")), dc("00009202"));
    EXPECT_EQ(sales::linhaDeResposta(false, dc("JOAO "), QDate(2026, 12, 2)), dc("Não Autorizado por: JOAO em 02/12/2026"));
}

TEST_F(CadastroDeDescontos, aRequestOnABillGoesThroughTheBillPanelAndTheFreightCheck)
{
    abreServidor("MASTER", "9", "01");
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    sales::TForm_CadastroDeDescontos tela(comercial(), licenca());
    tela.show();
    QApplication::processEvents();   // the lists open once the window is shown
    ClientDataSet *d = tela.ClientDataSet_CadastroDesconto;
    // the demo's pending request, with its bill, invoice and client shown
    ASSERT_TRUE(vaiPara(tela, "000000009801"));
    EXPECT_EQ(tela.Edit_NumeroDoConhecimento->text(), dc("00009202"));
    EXPECT_EQ(tela.Edit_FreteTotal->text(), dc("158,90"));
    EXPECT_FALSE(tela.Edit_Cliente->text().isEmpty());
    // the second list holds the authorised client discount, whose value is locked
    tela.ComboBox_Consultar->setCurrentIndex(1);
    emit tela.ComboBox_Consultar->activated(1);
    ASSERT_TRUE(vaiPara(tela, "000000009802"));
    EXPECT_TRUE(qobject_cast<QLineEdit *>(tela.control(dc("ValorDoDesconto")))->isReadOnly());
    tela.ComboBox_Consultar->setCurrentIndex(0);
    emit tela.ComboBox_Consultar->activated(0);
    EXPECT_FALSE(qobject_cast<QLineEdit *>(tela.control(dc("ValorDoDesconto")))->isReadOnly());

    tela.novo();
    EXPECT_FALSE(tela.Panel_Acessar->isHidden());
    EXPECT_EQ(tela.Edit_Filial->text(), dc("01"));
    EXPECT_EQ(tela.Edit_Serie->text(), dc("UNI"));
    // a bill not found, then an invoiced one named company-number-series: nothing filled
    db->exec(dc("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                "values ('01', '000000009201', '01', '00009850', 'F01', 'FATURADO')"));
    struct Caso { const char *digitado, *mensagem; } casos[] = {
        {"9999999", "Conhecimento não Encontrado"},
        {"9201", "Conhecimento já esta Faturado na Fatura nº 01-00009850-F01"},
        {"9202", "Atenção...Já existe desontos para este Conhecimento totalizando R$ 15,9"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        tela.Edit_Conhecimento->setText(dc(c.digitado));
        tela.BitBtn_OkClick();
        EXPECT_EQ(mensagens.texts(), QStringList{dc(c.mensagem)});
    }
    EXPECT_EQ(tela.Edit_Conhecimento->text(), dc("00009202"));
    EXPECT_EQ(d->fieldByName(dc("Controle"))->asString().trimmed(), dc("000000009202"));
    EXPECT_EQ(d->fieldByName(dc("Cnpj"))->asString().trimmed(), dc("33.445.566/0001-86"));
    EXPECT_EQ(d->fieldByName(dc("Situacao"))->asString().trimmed(), dc("AGUARDANDO AUTORIZACAO"));
    // 158.90 of freight with 15.90 open: 150.00 is put back to 0, and 0 is never sent
    mensagens.clear();
    d->fieldByName(dc("ValorDoDesconto"))->setValue(150.0);
    tela.ValorExit();
    EXPECT_EQ(mensagens.texts(), QStringList{dc("Desconto está acima do valor Total do Frete")});
    EXPECT_EQ(d->fieldByName(dc("ValorDoDesconto"))->asFloat(), 0.0);
    mensagens.clear();
    tela.confirmar();
    EXPECT_EQ(mensagens.texts(), QStringList{dc("Informe o valor do desconto")});
    EXPECT_EQ(v("Select Count(*) from Desconto"), dc("2"));
    mensagens.clear();
    d->fieldByName(dc("ValorDoDesconto"))->setValue(40.0);
    tela.ValorExit();
    tela.confirmar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    // the server's number after the demo's, the session's user, the balance of the value
    EXPECT_EQ(v("Select Lancamento || ' ' || SolicitadoPor || ' ' || Situacao from Desconto where Lancamento<>'000000009801' "
                "and Lancamento<>'000000009802'"),
              dc("000000009803 MASTER AGUARDANDO AUTORIZACAO"));
    EXPECT_DOUBLE_EQ(db->scalar(dc("Select Saldo from Desconto where Lancamento='000000009803'")).toDouble(), 40.0);
}

TEST_F(CadastroDeDescontos, theAuthoriserAnswersOnceAndTheSystemsLineStays)
{
    abreServidor("MASTER", "9", "01");
    sales::TForm_CadastroDeDescontosAutorizar tela(comercial(), licenca());
    tela.show();
    QApplication::processEvents();   // the lists open once the window is shown
    ASSERT_TRUE(vaiPara(tela, "000000009801"));
    tela.responde(true);
    tela.confirmar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_EQ(v("Select Situacao || ' ' || AutorizadoPor from Desconto where Lancamento='000000009801'"), dc("AGUARDANDO FATURAMENTO MASTER"));
    EXPECT_DOUBLE_EQ(db->scalar(dc("Select Saldo from Desconto where Lancamento='000000009801'")).toDouble(), 15.90);
    EXPECT_EQ(v("Select Linha || ' ' || Historico from DescontoHistorico where Lancamento='000000009801'"),
              dc("001 Autorizado por: MASTER em 22/12/2026"));
    // the line cannot be typed over; a typed line follows it
    ClientDataSet *h = tela.ClientDataSet_Historico;
    tela.ClientDataSet_CadastroDesconto->edit();
    h->first();
    h->edit();
    h->fieldByName(dc("Historico"))->setValue(dc("APAGUEI"));
    h->post();
    EXPECT_EQ(mensagens.texts(), QStringList{dc("Histórico lançado pelo sistema não pode ser alterado")});
    EXPECT_EQ(h->fieldByName(dc("Historico"))->asString().trimmed(), dc("Autorizado por: MASTER em 22/12/2026"));
    h->append();
    EXPECT_EQ(h->fieldByName(dc("Linha"))->asString(), dc("002"));
    h->fieldByName(dc("Historico"))->setValue(dc("LIGAR PARA O CLIENTE"));
    h->post();
    mensagens.clear();
    tela.confirmar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_EQ(v("Select Count(*) from DescontoHistorico where Lancamento='000000009801'"), dc("2"));
    // an answered request: the buttons do nothing
    tela.responde(false);
    EXPECT_FALSE(tela.ClientDataSet_CadastroDesconto->isEditing());
}

TEST_F(CadastroDeDescontos, aUserWithoutTheAuthorisationRightIsRefusedByTheServer)
{
    // the other branch's user: its profile offers the request screen only
    abreServidor("MARIA", "3", "02");
    sales::TForm_CadastroDeDescontosAutorizar tela(comercial(), licenca());
    tela.show();
    QApplication::processEvents();   // the lists open once the window is shown
    ASSERT_TRUE(vaiPara(tela, "000000009801"));
    tela.responde(true);
    tela.confirmar();
    EXPECT_TRUE(mensagens.texts().join(u'\n').contains(dc("Usuário sem permissão para autorizar descontos"))) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(v("Select Situacao from Desconto where Lancamento='000000009801'"), dc("AGUARDANDO AUTORIZACAO"));
}

TEST_F(CadastroDeDescontos, aNewTypeIsNumberedAfterTheSystemsAndASystemTypeStays)
{
    abreServidor("MASTER", "9", "01");
    mensagens.defaultAnswer = ui::MessageResult::Yes;
    sales::TForm_TipoDeDescontos tela(comercial());
    tela.show();
    QApplication::processEvents();   // the lists open once the window is shown
    tela.novo();
    EXPECT_EQ(tela.ClientDataSet_Tipo->fieldByName(dc("Tipo"))->asString(), dc("051"));
    tela.ClientDataSet_Tipo->fieldByName(dc("Descricao"))->setValue(dc("CORTESIA"));
    tela.confirmar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_EQ(v("Select Tipo from DescontoTipo where Descricao='CORTESIA'"), dc("051"));
    ASSERT_TRUE(tela.ClientDataSet_Tipo->locate(dc("Tipo"), dc("001")));
    tela.deletar();
    EXPECT_EQ(mensagens.texts(), QStringList{dc("Registros de Sistema não podem serem alterados")});
    EXPECT_EQ(v("Select Count(*) from DescontoTipo where Tipo='001'"), dc("1"));
}

} // namespace
