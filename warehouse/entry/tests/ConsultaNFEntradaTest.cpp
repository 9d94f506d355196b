// The entry-invoice detail screen against the in-process server on the demo, on each engine: from
// the menu with no key it says so and closes; an order lists one row per invoice (one empty row
// without any); the demo invoice shows its items and the bill it rides on with its occurrences;
// another branch's invoice shows no detail; the release answers on the screen; the order button
// goes back to an open order view instead of stacking a second one.
#include "warehouse/entry/ConsultaNFEntrada.h"
#include "warehouse/registers/CadastrosDoArmazem.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using warehouse::TForm_ConsultaNFEntrada;

namespace consulta_nf_entrada {

const QString kPedido = QStringLiteral("000000009501");
const QString kNota = QStringLiteral("000000009502");

struct ConsultaNF : ::testing::Test {
    ConsultaNF() : banco("cvcne_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
    }
    ~ConsultaNF() override
    {
        delete t.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TForm_ConsultaNFEntrada *abre(const char *origem, const QString &controle)
    {
        t = new TForm_ConsultaNFEntrada(QLatin1String(origem), controle.isEmpty() ? QString() : QStringLiteral("01"), controle, &f->broker(remote::identity::Logistica),
                                        &f->broker(remote::identity::Licenca));
        t->show();
        QApplication::processEvents();
        return t;
    }
    // Lets a screen that closes itself go.
    void deixaFechar()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QString campoDaLista(int linha, const char *campo)
    {
        data::ClientDataSet *l = t->ClientDataSet_Lista;
        return l->valueAt(linha, l->fieldByName(QLatin1String(campo))).toString().trimmed();
    }
    QString rotulo(const char *nome) { return t->findChild<QLabel *>(QLatin1String(nome))->text(); }
    void exec(const QString &sql) { f->connection()->exec(sql); }

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    QPointer<TForm_ConsultaNFEntrada> t;
    ui::RecordingMessageSink sink;
};

TEST_F(ConsultaNF, peloMenuSemChaveAvisaEFecha)
{
    CV_REQUIRE_ENGINE();
    warehouse::registraTelasDoArmazem();
    const QString form = f->connection()->scalar(QStringLiteral("Select Form From Menu where Id = '2742'")).toString().trimmed();
    ASSERT_EQ(form, QStringLiteral("Form_ConsultaNFEntrada"));
    ASSERT_TRUE(ui::isScreenRegistered(QLatin1Char('T') + form));
    // as the menu creates it: no origin, no key
    abre("", QString());
    deixaFechar();
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Não foi possível localizar o detalhamento da nota fiscal para consulta.")))
        << sink.texts().join(u'|').toStdString();
    EXPECT_TRUE(t.isNull()) << "the screen closes by itself";
}

TEST_F(ConsultaNF, oPedidoListaUmaLinhaPorNotaEUmaVaziaSemNotas)
{
    CV_REQUIRE_ENGINE();
    // a second invoice on the demo order
    exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, NotaFiscal, Situacao) values ('01', '000000009593', '00009593', 'DIGITADA')"));
    exec(QStringLiteral("Insert into PedidoNotaFiscalDeEntrada (FilialLancamento, ControlePedido, ControleNotaFiscal) values ('01', '%1', '000000009593')").arg(kPedido));
    abre(warehouse::OrigemPedido, kPedido);
    ASSERT_EQ(t->ClientDataSet_Lista->recordCount(), 2);
    EXPECT_EQ(QStringList({campoDaLista(0, "NotaFiscal"), campoDaLista(1, "NotaFiscal")}), QStringList({QStringLiteral("00009502"), QStringLiteral("00009593")}));
    delete t.data();

    exec(QStringLiteral("Insert into Pedido (FilialLancamento, Controle, Pedido) values ('01', '000000009594', '009594')"));
    abre(warehouse::OrigemPedido, QStringLiteral("000000009594"));
    ASSERT_EQ(t->ClientDataSet_Lista->recordCount(), 1);
    EXPECT_EQ(campoDaLista(0, "Pedido"), QStringLiteral("009594"));
    EXPECT_EQ(campoDaLista(0, "NotaFiscal"), QString());
    EXPECT_EQ(campoDaLista(0, "ControleNF"), QString());
    delete t.data();

    abre(warehouse::OrigemPedido, QStringLiteral("000000009599"));
    deixaFechar();
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Não foram localizadas notas fiscais para o pedido informado ...")));
    EXPECT_TRUE(t.isNull());
}

TEST_F(ConsultaNF, aNotaMostraItensOConhecimentoESuasOcorrenciasSoNaFilialDaSessao)
{
    CV_REQUIRE_ENGINE();
    abre(warehouse::OrigemNotaFiscal, kNota);
    ASSERT_EQ(t->ClientDataSet_Lista->recordCount(), 1);
    EXPECT_EQ(campoDaLista(0, "Pedido"), QStringLiteral("009501"));
    t->PageControl->setCurrentIndex(1);
    EXPECT_EQ(t->ClientDataSet_Itens->recordCount(), 2);
    EXPECT_EQ(rotulo("NF_NotaFiscal"), QStringLiteral("00009502"));
    // every header box reads a column of the invoice (the table keeps no net weight)
    for (QLabel *l : t->findChildren<QLabel *>())
        if (l->objectName().startsWith(QStringLiteral("NF_")) && l->objectName() != QStringLiteral("NF_PesoLiquido"))
            EXPECT_NE(t->ClientDataSet_Nota->findField(l->property("campo").toString()), nullptr) << l->objectName().toStdString();
    EXPECT_EQ(t->Label_NomeRemetente->text(), QStringLiteral("TECIDOS CAMPINAS INDUSTRIA LTDA"));
    ASSERT_EQ(t->ClientDataSet_Ctrc->recordCount(), 1);
    EXPECT_FALSE(rotulo("Cnh_Conhecimento").isEmpty());
    EXPECT_TRUE(t->Label_SemConhecimento->isHidden());
    EXPECT_GE(t->ClientDataSet_CtrcOcorrencia->recordCount(), 2);

    // "Outras Inf" reads the load and the bill's waiting row; the release answers there
    exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialLancamento, Controle, Situacao) "
                        "Select '01', '000000009006', 'EMBARCADO' Where not exists (Select 1 From ConhecimentoAEmbarcar "
                        "where FilialLancamento = '01' and Controle = '000000009006')"));
    t->PageControl_Nota->setCurrentIndex(3);
    t->disponibilizaParaEntrega();
    EXPECT_EQ(t->Label_NFTransporte->text(), QStringLiteral("LIBERADO"));
    EXPECT_EQ(t->Label_CtrcTransporte->text(), QStringLiteral("AGUARDANDO ENTREGA"));
    delete t.data();

    // the same invoice seen from another branch's session has no detail, nor bill
    shell::Config().Filial = QStringLiteral("02");
    abre(warehouse::OrigemNotaFiscal, kNota);
    t->PageControl->setCurrentIndex(1);
    EXPECT_EQ(t->ClientDataSet_Nota->recordCount(), 0);
    EXPECT_EQ(t->ClientDataSet_Itens->recordCount(), 0);
    EXPECT_FALSE(t->Button_Disponibilizar->isEnabled());
}

TEST_F(ConsultaNF, semConhecimentoAParteDoConhecimentoFicaVaziaEUmaRecusaAparece)
{
    CV_REQUIRE_ENGINE();
    exec(QStringLiteral("Delete From NotaFiscalEntradaConhecimento where NfeControle = '%1'").arg(kNota));
    abre(warehouse::OrigemNotaFiscal, kNota);
    t->PageControl->setCurrentIndex(1);
    EXPECT_FALSE(t->ClientDataSet_Ctrc->active() && t->ClientDataSet_Ctrc->recordCount() > 0);
    EXPECT_FALSE(t->Label_SemConhecimento->isHidden());
    EXPECT_EQ(rotulo("Cnh_Conhecimento"), QString());
    // the invoice moved to another branch meanwhile: the server's refusal is shown
    exec(QStringLiteral("Update NotaFiscalDeEntrada set FilialLancamento = '03' where FilialLancamento = '01' and Controle = '%1'").arg(kNota));
    const qsizetype antes = sink.texts().size();
    t->disponibilizaParaEntrega();
    ASSERT_EQ(sink.texts().size(), antes + 1);
    EXPECT_TRUE(sink.texts().last().contains(QStringLiteral("não encontrada"))) << sink.texts().join(u'|').toStdString();
}

TEST_F(ConsultaNF, consultarPedidoVoltaAVisaoDoPedidoAbertaEmVezDeAbrirOutra)
{
    CV_REQUIRE_ENGINE();
    int abertas = 0;
    TForm_ConsultaNFEntrada::abreConsultaDePedidos() = [&](const QString &, const QString &) { ++abertas; };
    abre(warehouse::OrigemNotaFiscal, kNota);
    // first press: only the tab "Nota Fiscal"
    t->consultaPedido();
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_EQ(abertas, 0);
    // no order view open: it is asked for, once
    t->consultaPedido();
    EXPECT_EQ(abertas, 1);
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Você solicitou consulta ao pedido 009501")));

    QWidget pedidos;
    pedidos.setObjectName(QLatin1String(warehouse::NomeDaConsultaDePedidos));
    pedidos.show();
    t->consultaPedido();
    deixaFechar();
    EXPECT_EQ(abertas, 1);
    EXPECT_TRUE(t.isNull()) << "the detail closes back to the open order view";
    // and a detail already open is not opened again
    abre(warehouse::OrigemNotaFiscal, kNota);
    EXPECT_EQ(warehouse::AbreConsultaNFEntrada(QLatin1String(warehouse::OrigemNotaFiscal), QStringLiteral("01"), kNota,
                                               &f->broker(remote::identity::Logistica), &f->broker(remote::identity::Licenca)),
              nullptr);
    TForm_ConsultaNFEntrada::abreConsultaDePedidos() = {};
}

} // namespace consulta_nf_entrada
