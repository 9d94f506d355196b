// The entry-invoice detail screen against the in-process server on the demo, on each engine: from
// the menu with no key it says so and closes; an order lists one row per invoice (one empty row
// without any); the demo invoice shows its items and the bill it rides on with its occurrences;
// another branch's invoice shows no detail; the release answers on the screen; the order button
// goes back to an open order view instead of stacking a second one.
#include "warehouse/entry/ConsultaDePedidos.h"
#include "warehouse/entry/ConsultaNFEntrada.h"
#include "warehouse/registers/CadastrosDoArmazem.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QRegularExpression>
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

// The demo order as its view shows it: its dates, both parties, its items with what is still to
// come, its history with the EDI file each line came from; "Consultar Nota(s) Fiscal(is)" going
// back to the detail it was opened from; the print from the same key.
TEST_F(ConsultaNF, aVisaoDoPedidoMostraItensHistoricoEPartesEImprime)
{
    CV_REQUIRE_ENGINE();
    auto c = f->connection();
    c->exec(QStringLiteral("Insert into ArquivoClienteEdi (ChaveRegistro, Arquivo) values ('REG-1', 'PEDIDOS_20261215.TXT')"));
    c->exec(QStringLiteral("Insert into PedidoHistorico (FilialLancamento, Controle, DataHora, Sequencia, DataHoraLancamento, Usuario, Linha, "
                           "ChaveRegistro) values ('01', :C, :D, 1, :D, 'EDI', 'PEDIDO RECEBIDO DA LOJA', 'REG-1')"),
            {data::Param{QStringLiteral("C"), kPedido}, data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 15), QTime(8, 30)), data::FieldType::DateTime}});
    QStringList vistos;
    bool pelasNotas = false, fechou = false;
    ui::ScopedModalRunner modal([&](QDialog &d) {
        auto *v = qobject_cast<warehouse::TForm_ConsultaDePedidos *>(&d);
        if (!v)
            return int(QDialog::Rejected);
        if (pelasNotas) {
            // opened from an open detail: the button goes back to it
            v->setResult(QDialog::Accepted);
            v->Button_ConsultarNotas->click();
            fechou = v->result() == QDialog::Rejected;
            return int(QDialog::Rejected);
        }
        vistos << v->Edit_Pedido->text() << v->Edit_StatusKelpa->text() << v->Edit_Controle->text() << v->Fornecedor.value(1)->text()
               << v->Loja.value(1)->text();
        EXPECT_EQ(v->ClientDataSet_Itens->recordCount(), 2);
        EXPECT_DOUBLE_EQ(v->ClientDataSet_Itens->fieldByName(QStringLiteral("Saldo"))->asFloat(), 10) << "nothing received yet";
        EXPECT_EQ(v->ClientDataSet_Historico->recordCount(), 1);
        EXPECT_EQ(v->ClientDataSet_Historico->fieldByName(QStringLiteral("Arquivo"))->asString().trimmed(), QStringLiteral("PEDIDOS_20261215.TXT"));
        // a double click on "Status Kelpa" closes the view
        QMouseEvent duplo(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->Label_StatusKelpa, &duplo);
        return d.result();
    });
    warehouse::AbreConsultaDePedidos(QStringLiteral("01"), kPedido, &f->broker(remote::identity::Logistica));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("009501"), QStringLiteral("AGUARDANDO ROMANEIO"), kPedido, QStringLiteral("33.445.566/0001-86"),
                                   QStringLiteral("61.234.567/0001-17")}));
    QWidget detalhe;
    detalhe.setObjectName(QStringLiteral("Form_ConsultaNFEntrada"));
    detalhe.show();
    pelasNotas = true;
    warehouse::AbreConsultaDePedidos(QStringLiteral("01"), kPedido, &f->broker(remote::identity::Logistica));
    EXPECT_TRUE(fechou) << "the order view closes back to the detail it came from";
    sink.clear();
    warehouse::AbreConsultaDePedidos(QStringLiteral("01"), QStringLiteral("000000000404"), &f->broker(remote::identity::Logistica));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Pedido não encontrado")});

    const warehouse::PedidoImpresso p = warehouse::lePedidoImpresso(&f->broker(remote::identity::Logistica), QStringLiteral("01"), kPedido);
    EXPECT_EQ(p.notasFiscais, QStringList{QStringLiteral("00009502")});
    ASSERT_EQ(p.itens.size(), 2);
    EXPECT_EQ(p.historico.size(), 1) << "the reprogrammings without a sequence are not the order's history";
    const QString texto = print::plainTextLines(warehouse::paginasDoPedido(p), 10, 6).value(0).join(u'\n');
    EXPECT_TRUE(texto.contains(QStringLiteral("PEDIDO : 009501"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("00009502")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CONTROLE: ") + kPedido));
    EXPECT_TRUE(texto.contains(QStringLiteral("PEDIDO RECEBIDO DA LOJA")));
}

// The print's paging and its two open points: 27 items fill the first page, the 28th opens the
// second at its top; a null date keeps its caption without a value; a factor of 0 counts boxes of one.
TEST(ImpressaoDoPedido, vinteESeteItensEnchemAPrimeiraPaginaEUmFatorZeroNaoDivide)
{
    warehouse::PedidoImpresso p;
    p.pedido = QStringLiteral("000123");
    p.controle = QStringLiteral("000000000123");
    p.notasFiscais = {QStringLiteral("00000001"), QStringLiteral("00000002"), QStringLiteral("00000003")};
    for (int i = 0; i < 28; ++i)
        p.itens.append({QStringLiteral("CLI%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("FOR%1").arg(i), QStringLiteral("ITEM %1").arg(i),
                        QString(), QString(), QStringLiteral("CX"), 12, i == 0 ? 0.0 : 4.0, 10});
    const print::PageDocument d = warehouse::paginasDoPedido(p);
    const QList<QStringList> paginas = print::plainTextLines(d, 10, 6);
    ASSERT_EQ(paginas.size(), 2);
    const QString primeira = paginas[0].join(u'\n'), segunda = paginas[1].join(u'\n');
    EXPECT_TRUE(primeira.contains(QStringLiteral("CLI26")));
    EXPECT_FALSE(primeira.contains(QStringLiteral("CLI27")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("CLI27")));
    EXPECT_FALSE(segunda.contains(QStringLiteral("COD CLIENTE"))) << "no headers repeated";
    for (const char *n : {"00000001", "00000002", "00000003"})
        EXPECT_TRUE(primeira.contains(QLatin1String(n))) << n;
    EXPECT_TRUE(primeira.contains(QStringLiteral("DATA DE ENTREGA PEDIDO   :"))) << "the caption of a null date";
    // the first item: 12 boxes of factor 0 print 12, not a division by zero
    const int linhaDoPrimeiro = int(paginas[0].indexOf(QRegularExpression(QStringLiteral(".*CLI00.*"))));
    ASSERT_GE(linhaDoPrimeiro, 0);
    EXPECT_EQ(paginas[0][linhaDoPrimeiro].count(QStringLiteral("12")), 2) << paginas[0][linhaDoPrimeiro].toStdString();
}

// The bills from entry invoices ask the menu's dispatch for the detail by name with the kind and
// the key as its settings: the invoice's detail opens on its own key.
TEST_F(ConsultaNF, oDespachoAbreODetalheDaNotaComAChaveQueRecebe)
{
    CV_REQUIRE_ENGINE();
    warehouse::registraTelasDoArmazem();
    shell::dmConexao().ConnectionBroker_Logistica->setConnection(&f->socket(remote::identity::Logistica));
    shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, shell::Config());
    ASSERT_NE(despacho.abreTela(QStringLiteral("AbreConsultaNFEntrada"), {{QStringLiteral("Tipo"), QStringLiteral("NFISCAL")},
                                                                        {QStringLiteral("FilialLancamento"), QStringLiteral("01")},
                                                                        {QStringLiteral("Controle"), kNota}}),
              nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    t = qobject_cast<TForm_ConsultaNFEntrada *>(warehouse::telaAbertaChamada(warehouse::NomeDaConsultaNFEntrada));
    ASSERT_FALSE(t.isNull()) << sink.texts().join(u'|').toStdString();
    EXPECT_TRUE(t->encontrou());
    EXPECT_EQ(t->ClientDataSet_Lista->fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed(), QStringLiteral("00009502"));
    EXPECT_EQ(area.subWindowList().size(), 0) << "the stand-in is gone";
}

} // namespace consulta_nf_entrada
