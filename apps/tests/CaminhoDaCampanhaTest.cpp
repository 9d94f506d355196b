// The campaign road on a fresh demo, on each engine, from the "Comercial" menu rows: the waiting
// supplier invoice confirmed, the demo campaign closed for the write-off, its store invoices
// generated and one printed through the invoice printing screen, its protocols printed for the
// whole campaign, its package labels laid out, its follow-up report printed by vehicle, and the delivery dates launched on a delivery list and one reversed, with the
// stores written to a spreadsheet; balances, states and stored dates checked at each step.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "invoices/NfImprime.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/CampanhaVRK.h"
#include "sales/campaigns/DataDeEntrega.h"
#include "sales/campaigns/EntradaDeMateriais.h"
#include "sales/campaigns/EtiquetasDaCampanha.h"
#include "sales/campaigns/NotasDaCampanha.h"
#include "sales/campaigns/RelatorioDeCampanha.h"
#include "sales/campaigns/ProtocoloDeCampanha.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Reads the literal as UTF-8, so that accented texts such as "Já foi impresso" compare correctly
// with what the screens say.
QString cc(const char *t) { return QString::fromUtf8(t); }

// The stages cannot be reordered: the confirmed entry supplies the balance that the closing
// lowers, the closed campaign is the one invoiced, and the invoice printed next is what makes the
// reactivation refuse. Results are mostly read back from the database rather than from the
// screens, so a step that only changed its own display would fail here.
TEST(CaminhoDaCampanha, fromTheMaterialsEntryToTheDeliveryDatesOfTheDemoCampaign)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcaminhocamp_"};
    test::ServerFixture f(banco.opcoes);
    // One instant serves both the session and the issue date of the delivery list inserted further
    // down.
    const QDateTime agora(QDate::currentDate(), QTime(9, 30));
    shell::TConfig &c = test::abreSessaoDoDemo(f, agora);
    // c is a reference to the configuration also handed to the dispatcher, so these values are in
    // place before any screen opens.
    c.Uf = cc("SP");
    c.Fone = cc("(11)3333-4444");
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    QList<print::TextDocument> impressos;
    // Text jobs are collected instead of printed, and true tells the caller that the output
    // succeeded. The stages clear the list before printing, so that each count covers one job run.
    const print::TextOutputHook saidaAntes = print::setTextOutputHook([&](const print::TextDocument &d) {
        impressos << d;
        return true;
    });
    const print::MessageHook mensagemAntes = print::setPrintMessageHook([](const QString &) {});
    QStringList abertos;
    // Records the path instead of starting a program to show the spreadsheet.
    const office::FileOpener abreAntes = office::setFileOpener([&](const QString &p) {
        abertos << p;
        return true;
    });
    auto db = f.connection();
    // Everything comes back as trimmed text, counts included, which is why they are compared with
    // "2" or "1". A null value reads as an empty string.
    const auto v = [&](const QString &sql) { return db->scalar(sql).toString().trimmed(); };
    const auto saldo = [&](const char *codigo) {
        return db->scalar(cc("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto=:C"), {data::Param{cc("C"), QLatin1String(codigo)}})
            .toDouble();
    };
    // A column name cannot be bound as a parameter, so it is placed in the text of the query;
    // callers pass literals only.
    const auto campanha = [&](const char *coluna) {
        return v(cc("Select %1 from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'").arg(QLatin1String(coluna)));
    };
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // the material received and confirmed
    auto *entrada = qobject_cast<sales::TForm_EntradaDeMateriais *>(test::abrePeloMenu(despacho, f, "Form_EntradaDeMateriais"));
    ASSERT_NE(entrada, nullptr);
    entrada->ConfirmarEntrada();
    // The starting point for the write-off: closing the campaign below must bring 1700 down to
    // 1450, that is, take out 250.
    ASSERT_EQ(saldo("009701"), 1700);

    // the campaign entered on the demo closed for the write-off
    auto *emissao = qobject_cast<sales::TForm_CampanhaVRK *>(test::abrePeloMenu(despacho, f, "Form_CampanhaVRK"));
    ASSERT_NE(emissao, nullptr);
    // No search method is called here; the change of index is the only search step before the list
    // is counted.
    emissao->ComboBox_Consulta->setCurrentIndex(4);   // "Campanhas Abertas"
    ASSERT_EQ(emissao->ClientDataSet_CampanhaVRK->recordCount(), 1);
    emissao->FecharCampanha();
    EXPECT_EQ(campanha("CampanhaLiberada"), cc("SIM"));
    EXPECT_EQ(saldo("009701"), 1450);
    // The next stage opens its screens after the data has changed. Pointers to the screens closed
    // here must not be used any more.
    area.closeAllSubWindows();

    // one invoice per store
    auto *notas = qobject_cast<sales::TForm_GerarNotaFiscal *>(test::abrePeloMenu(despacho, f, "Form_GerarNotaFiscal"));
    ASSERT_NE(notas, nullptr);
    notas->Edit_CodigoDaCampanha->setText(cc("1"));
    // setText moves no focus, so the step for leaving the field is run by hand before the query.
    // The code is typed as 1, although the tables keep it as 0000000001.
    ASSERT_TRUE(notas->CampanhaSaiu());
    notas->Consultar();
    ASSERT_EQ(notas->ClientDataSet_Lojas->recordCount(), 2);
    // findText gives -1 when no entry begins with 949, and the combo would then be left with no
    // selection.
    notas->ComboBox_Cfop->setCurrentIndex(notas->ComboBox_Cfop->findText(cc("949"), Qt::MatchStartsWith));
    // Makes the positions below count from this generation: value(1) is its second message, or an
    // empty text if there was none.
    sink.clear();
    ASSERT_TRUE(notas->GerarNotaFiscal());
    EXPECT_EQ(sink.texts().value(1), cc("Nota(s) Fiscal(is) Gerada com Sucesso!"));
    EXPECT_EQ(campanha("NFGerada"), cc("SIM"));
    EXPECT_EQ(v(cc("Select Count(*) from NOTAFISCALDESAIDA where FilialVRK='01' and CodigoDaCampanhaVRK='0000000001' and "
                   "Situacao='AGUARDANDO IMPRESSAO'")),
              cc("2"));

    // the printing screen lists them for the campaign and prints the first under its number
    auto *imprime = qobject_cast<invoices::TForm_NfImprime *>(test::abrePeloMenu(despacho, f, "Form_NfImprime"));
    ASSERT_NE(imprime, nullptr);
    imprime->Edit_Pedido->setText(cc("0000000001"));
    ASSERT_TRUE(imprime->PesquisaPedido());
    ASSERT_EQ(imprime->ClientDataSet_NotaFiscal->recordCount(), 2);
    EXPECT_EQ(imprime->ClientDataSet_ItensVRK->recordCount(), 2);
    impressos.clear();
    imprime->Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    // Two invoices were generated and one printed, so only one may have both the printed state and
    // a number.
    EXPECT_EQ(v(cc("Select Count(*) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000000001' and Situacao='NOTA FISCAL IMPRESSA' and "
                   "NotaFiscal is not null")),
              cc("1"));
    area.closeAllSubWindows();
    // a printed invoice keeps the campaign invoiced
    auto *reativa = qobject_cast<sales::TForm_ReAtivarCampanha *>(test::abrePeloMenu(despacho, f, "Form_ReAtivarCampanha"));
    ASSERT_NE(reativa, nullptr);
    reativa->Edit_CodigoDaCampanha->setText(cc("1"));
    sink.clear();
    // Refusal is the expected result: one of the two invoices is already printed, and NFGerada has
    // to stay SIM.
    EXPECT_FALSE(reativa->ReAtivar());
    EXPECT_TRUE(sink.texts().value(0).startsWith(cc("Já foi impresso 1 Nota(s) Fiscal(is).")));
    EXPECT_EQ(campanha("NFGerada"), cc("SIM"));

    // the protocols of the whole campaign, one job per store, and the printing user after them
    auto *protocolos = qobject_cast<sales::TForm_ImpressaoDeProtocolo *>(test::abrePeloMenu(despacho, f, "Form_ImpressaoDeProtocolo"));
    ASSERT_NE(protocolos, nullptr);
    protocolos->ComboBox_ConsultarPor->setCurrentIndex(sales::TForm_ImpressaoDeProtocolo::Numero);
    protocolos->Edit_CodigoDaCampanha->setText(cc("1"));
    protocolos->Consultar();
    protocolos->ComboBox_TipoDeImpressao->setCurrentIndex(sales::TForm_ImpressaoDeProtocolo::CampanhaInteira);
    impressos.clear();
    // The return value counts jobs, one for each of the two stores, and has to agree with what the
    // hook collected.
    EXPECT_EQ(protocolos->Imprimir(), 2);
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_EQ(impressos.first().settings.title, cc("PROTODOLO NR: 0000000001"));
    // Lines and columns count from zero. mid(69) reads to the end of the line, so the last job
    // must end it with 00002/00002, the second of two.
    EXPECT_EQ(print::documentGrid(impressos.last()).value(84).mid(69), cc("00002/00002"));
    EXPECT_EQ(campanha("UsuarioImp"), cc("MASTER"));
    area.closeAllSubWindows();

    // a destination label per store, two copies each, and nothing written
    QList<print::PageDocument> etiquetas;
    // Labels are page documents and do not pass through the text hook set at the start, so they
    // need a hook and a list of their own.
    const print::PagePrintHook etiquetasAntes = print::setPagePrintHook([&](const print::PageDocument &d, const QString &) {
        etiquetas << d;
        return true;
    });
    auto *rotulos = qobject_cast<sales::TForm_ImpressaoEtiquetaVrk *>(test::abrePeloMenu(despacho, f, "Form_ImpressaoEtiquetaVrk"));
    ASSERT_NE(rotulos, nullptr);
    rotulos->PageControl->setCurrentIndex(1);
    rotulos->Edit_CodigoDaCampanha->setText(cc("1"));
    rotulos->Consultar();
    ASSERT_EQ(rotulos->DBGrid_Lojas->rowCount(), 2);
    rotulos->Edit_QtdePorLoja->setText(cc("2"));
    // Run by hand after the quantity is typed, so that the total is worked out: 2 stores at 2
    // labels each give 4.
    rotulos->QtdePorLojaSaiu();
    EXPECT_EQ(rotulos->Edit_TotalEtiquetas->text(), cc("4"));
    // Two jobs, not four: the second label of each store is asked for through the copies in the
    // job's setup.
    EXPECT_EQ(rotulos->Imprimir(), 2);
    ASSERT_EQ(etiquetas.size(), 2);
    EXPECT_EQ(etiquetas.first().setup.copies, 2);
    const print::PageItem *loja = etiquetas.first().pages.value(0).find(cc("NumeroDaLoja"));
    ASSERT_NE(loja, nullptr);
    EXPECT_FALSE(loja->text.isEmpty());
    print::setPagePrintHook(etiquetasAntes);
    area.closeAllSubWindows();

    // the two bills of the campaign go out on a delivery list; a store's delivery launched, the
    // other's launched and reversed
    db->exec(cc("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) values ('01', 'REC', "
                "'00007703', :E, 'CMP-7703', '529.982.247-25', 'EM ENTREGA')"),
             {data::Param{cc("E"), agora, data::FieldType::DateTime}});
    // The bills were launched in branch 02 while the list belongs to branch 01, so each row
    // carries both branches.
    for (const char *controle : {"000000009106", "000000009107"})
        db->exec(cc("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values ('01', 'REC', "
                    "'00007703', '02', :C)"),
                 {data::Param{cc("C"), QLatin1String(controle)}});
    // Clears whatever delivery data the demo holds for the campaign, so that the counts after the
    // launches and the reversal come from this test alone.
    db->exec(cc("Update CampanhaDestino set DataDeEntrega=Null, HoraDeEntrega=Null, Recebedor=Null, Cargo=Null, ComprovanteEntregue=Null where "
                "Filial='01' and CodigoDaCampanha='0000000001'"));
    // the follow-up report by vehicle: the list with both stores still to be delivered
    auto *acompanhamento = qobject_cast<sales::TForm_RelatorioDeCampanha *>(test::abrePeloMenu(despacho, f, "Form_RelatorioDeCampanha"));
    ASSERT_NE(acompanhamento, nullptr);
    acompanhamento->Edit_CodigoDaCampanha->setText(cc("1"));
    impressos.clear();
    // Both stores travel on the same vehicle, so the report is a single job.
    EXPECT_EQ(acompanhamento->ImprimirRelatorio(), 1);
    ASSERT_EQ(impressos.size(), 1);
    const QStringList relatorio = print::documentGrid(impressos.first());
    EXPECT_TRUE(relatorio.value(7).startsWith(cc("CMP-7703")));
    // With no delivery stored, the twenty columns from 78 on hold nothing but underscores.
    EXPECT_EQ(relatorio.value(9).mid(78, 20), cc("____________________"));
    area.closeAllSubWindows();

    auto *datas = qobject_cast<sales::TForm_DataDeEntregaVRK *>(test::abrePeloMenu(despacho, f, "Form_DataDeEntregaVRK"));
    ASSERT_NE(datas, nullptr);
    datas->Edit_Pesquisa->setText(cc("1"));
    ASSERT_TRUE(datas->PesquisaSaiu());
    datas->Consultar();
    ASSERT_EQ(datas->ClientDataSet_EntregaRE->recordCount(), 1);
    ASSERT_EQ(datas->ClientDataSet_EntregaRELojas->recordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The cursor is placed again on each pass, first row and then second, so the choice of
        // store does not depend on where the previous launch left it.
        datas->ClientDataSet_EntregaRELojas->first();
        if (i)
            datas->ClientDataSet_EntregaRELojas->next();
        datas->DateTimePicker_DataDeEntrega->setFocus();
        // Called directly after setFocus, so the step for entering the date does not rely on a
        // focus event arriving.
        datas->DataDeEntregaEntrou();
        datas->MaskEdit_Hora->setValue(cc("10:20"));
        datas->Edit_Recebedor->setText(cc("GERENTE"));
        datas->Edit_Cargo->setText(cc("GERENTE DA LOJA"));
        datas->ComboBox_Comprovante->setEditText(cc("SIM"));
        sink.clear();
        ASSERT_TRUE(datas->Lancar()) << sink.texts().join(u'\n').toStdString();
    }
    EXPECT_EQ(v(cc("Select Count(*) from CampanhaDestino where CodigoDaCampanha='0000000001' and DataDeEntrega is not null and "
                   "HoraDeEntrega='10:20' and ComprovanteEntregue='SIM'")),
              cc("2"));
    ASSERT_TRUE(datas->Estornar());
    // The reversal empties the date of one store but leaves its ComprovanteEntregue at SIM, so one
    // row matches; the other store keeps its date.
    EXPECT_EQ(v(cc("Select Count(*) from CampanhaDestino where CodigoDaCampanha='0000000001' and DataDeEntrega is null and "
                   "ComprovanteEntregue='SIM'")),
              cc("1"));
    ASSERT_TRUE(datas->GerarPlanilha());
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos.first()).fileName(), cc("Campanha_0000000001.xlsx"));
    // One line more than the two stores.
    EXPECT_EQ(test::lePlanilha(abertos.first()).linhas.size(), 3);
    area.closeAllSubWindows();
    // This screen is asked for separately after the subwindows are closed; aberta may return null,
    // in which case there is nothing to delete.
    if (sales::TForm_ProtocoloFaltante *j = sales::TForm_ProtocoloFaltante::aberta())
        delete j;

    // The hooks write to lists local to this test, so the previous ones go back before those lists
    // are destroyed.
    office::setFileOpener(abreAntes);
    print::setTextOutputHook(saidaAntes);
    print::setPrintMessageHook(mensagemAntes);
}

} // namespace
