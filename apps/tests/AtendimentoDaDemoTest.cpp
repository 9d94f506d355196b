// Customer service on a fresh demo database, with no register touched: from their menu rows a
// clerk concludes the demo's pickup complaint (it stays concluded) and writes its attendance
// sheet to PDF; sends the demo's damage process to payables, writes its receipt to PDF, and
// the payable paid through the pay method leaves the process "PAGAMENTO EFETUADO".
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "finance/server/ContasPagasDaDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/Avaria.h"
#include "service/FichaDeAtendimento.h"
#include "service/ReciboAvaria.h"
#include "service/RelatorioReclamacoesClientes.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;

TEST(AtendimentoDaDemo, aComplaintConcludedAndADamageIndemnifiedAndPaidOutOfTheBox)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    QTemporaryDir pasta;
    auto db = f.connection();

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // the complaint register lists the branch's open complaint; "Concluir" ends it for good
    auto *reclamacoes = qobject_cast<service::TForm_RelatorioReclamacoesClientes *>(abrePeloMenu(despacho, f, "Form_RelatorioReclamacoesClientes"));
    ASSERT_NE(reclamacoes, nullptr);
    reclamacoes->abre();
    ASSERT_EQ(reclamacoes->ClientDataSet_Reclamacao->recordCount(), 1);
    reclamacoes->Concluir();
    reclamacoes->confirmar();
    EXPECT_EQ(db->scalar(QStringLiteral("Select Situacao from CLIENTERECLAMACAO where ControleCtrcOuColeta='000000009201'")).toString().trimmed(),
              "SOLUCIONADA");
    QString ficha;
    reclamacoes->mostraFicha = [&](const print::PageDocument &d) { ficha = print::exportPdf(d, pasta.filePath(QStringLiteral("ficha.pdf"))); };
    reclamacoes->Imprime();
    ASSERT_FALSE(ficha.isEmpty());
    const QString textoDaFicha = test::textoDoPdf(ficha);
    EXPECT_TRUE(textoDaFicha.contains(QString::fromUtf8("RELATÓRIO DE ATENDIMENTO AO CLIENTE")));
    EXPECT_TRUE(textoDaFicha.contains(QStringLiteral("SOLUCIONADA")));

    // the damage screen sends the demo's process to payables and prints its receipt
    auto *avaria = qobject_cast<service::TForm_Avaria *>(abrePeloMenu(despacho, f, "Form_Avaria"));
    ASSERT_NE(avaria, nullptr);
    ASSERT_EQ(avaria->ClientDataSet_Avaria->recordCount(), 1);
    QString recibo;
    avaria->imprimeRecibo = [&](const QString &fl, const QString &l) {
        recibo = print::exportPdf(service::reciboDeAvaria(service::leReciboAvaria(&f.broker(remote::identity::Operacional), fl, l)),
                                  pasta.filePath(QStringLiteral("recibo.pdf")));
    };
    avaria->Imprimir();
    ASSERT_FALSE(recibo.isEmpty());
    EXPECT_TRUE(test::textoDoPdf(recibo).contains(QStringLiteral("AGUARDANDO PAGAMENTO")));
    const QString conta = db->scalar(QStringLiteral("Select ControleContaPagar from Avaria where Controle='000000009101'")).toString().trimmed();
    ASSERT_FALSE(conta.isEmpty());

    // finance pays the payable's instalment through its pay method: the process follows
    const auto parcelas = db->query(QStringLiteral("Select Ordem, Valor from ContaPagarDuplicata where FilialLancamento='01' and Controle=:C"),
                                    {data::Param{QStringLiteral("C"), conta}});
    ASSERT_EQ(parcelas.rows.size(), 1);
    const data::DataPacket lista = finance::server::listaDeUmaParcela(QStringLiteral("01"), conta, parcelas.rows[0].value(0).toString().trimmed(),
                                                                       parcelas.rows[0].value(1).toDouble());
    f.socket(remote::identity::Faturamento)
        .appServer()
        .call(QStringLiteral("ContaPagar"), {remote::Arg(QStringLiteral("PAGAMENTO EM DINHEIRO")), remote::Arg(QString()),
                                             remote::Arg(QDateTime(QDate::currentDate(), QTime(0, 0))), remote::Arg(QVariant::fromValue(lista)),
                                             remote::Arg(QStringLiteral("01")), remote::Arg(QString()), remote::Arg(QString()),
                                             remote::Arg(QString()), remote::Arg(0), remote::Arg(QVariant::fromValue(data::DataPacket{}))});
    EXPECT_EQ(db->scalar(QStringLiteral("Select Situacao from Avaria where Controle='000000009101'")).toString().trimmed(), "PAGAMENTO EFETUADO");
    EXPECT_EQ(db->scalar(QStringLiteral("Select Pagamento from Avaria where Controle='000000009101'")).toDateTime().date(), QDate::currentDate());
    area.closeAllSubWindows();
}
