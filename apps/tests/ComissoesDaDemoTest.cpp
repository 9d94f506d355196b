// The commission road on a fresh demo database: the demo payer's invoices received through the
// ledger's receipt routine, then from their menu rows the seller's liquidated invoices selected,
// a receipt issued with its payable, printed and marked, cancelled with its payable, and the
// invoices selectable again.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "billing/server/BaixaDeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/commissions/ComissaoDetalhadaRecibo.h"
#include "sales/commissions/ReciboVendedor.h"
#include "sales/commissions/TelasDeComissoes.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>

#include <gtest/gtest.h>

using namespace cv;

namespace {

QString q8(const char *t) { return QString::fromUtf8(t); }

} // namespace

TEST(ComissoesDaDemo, theSellersCommissionIssuedPrintedAndCancelledFromTheMenu)
{
    // The home folder is declared before the server fixture and so is destroyed after it. Both
    // exist before the demo session is opened on the fixture.
    test::TemporaryHome home;
    test::ServerFixture f;
    // One instant, today at 9:30, serves as the session's clock, the date of every receipt and the
    // base of the search period, so none of them can fall on different days.
    const QDateTime agora(QDate::currentDate(), QTime(9, 30));
    shell::TConfig &c = test::abreSessaoDoDemo(f, agora);
    sales::registraTelasDeComissoes();
    // Every dialog run modally returns 0 at once, and every question put to the sink is answered
    // Yes, so no step waits for a user.
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    bool imprime = false;
    // The hook reads the flag by reference each time it is asked, so changing the variable later
    // changes the answer without installing another hook. While it is false a preview ends without
    // printing. The setter returns the previous hook, which is put back at the end.
    const auto escolha = print::setTextPreviewChoiceHook([&](const print::TextDocument &) { return imprime; });
    // Stands in for the printer and reports success, so the screens go on as if the paper had come
    // out.
    const auto saida = print::setTextOutputHook([](const print::TextDocument &) { return true; });
    auto db = f.connection();

    // a seller of the branch linked to the demo's payer at 5 %, as the registers enter them, and
    // the payer's invoices received whole through the ledger
    db->exec(q8("Insert into VENDEDOR (Vendedor, Filial, Nome, CnpjCpf, DeduzIcms, DeduzDesconto, PagaAcrescimo) values "
                "('980', '01', 'RENATA DUARTE VENDAS', '317.842.956-55', 'SIM', 'NAO', 'NAO')"));
    // Min without a grouping yields a single row, so exactly one payer, the one with the lowest
    // Cnpj in series F01, is linked to the seller.
    db->exec(q8("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) Select '01', Min(Cnpj), '980', 5 from CONTARECEBER "
                "where Empresa='01' and SerieDaFatura='F01'"));
    // The column order matters below, where the values are read by position: 0 invoice, 1
    // installment, 2 open balance, 3 payer.
    const data::DataPacket parcelas = db->query(q8("Select D.Fatura, D.Ordem, D.Saldo, F.Cnpj from CONTARECEBERDUPLICATA D join CONTARECEBER F on "
                                                   "(F.Empresa=D.Empresa and F.Fatura=D.Fatura and F.SerieDaFatura=D.SerieDaFatura) where "
                                                   "F.Cnpj=(Select Cnpj from ClienteVendedor where Vendedor='980') and D.SituacaoDaDuplicata='ABERTA' "
                                                   "order by D.Fatura, D.Ordem"));
    // With no open installment the receipts loop would do nothing and the later comparisons would
    // prove nothing.
    ASSERT_FALSE(parcelas.rows.isEmpty());
    QStringList faturas;
    double total = 0;
    {
        db::Transaction tx(*db);
        for (const data::Row &r : parcelas.rows) {
            billing::server::PedidoDeBaixa p;
            p.chave = billing::ChaveDaFatura{q8("01"), r.value(0).toString().trimmed(), q8("F01")};
            p.ordem = r.value(1).toString().trimmed();
            p.tipo = q8("3");
            // The amount is the installment's whole balance, so nothing of it stays open.
            p.valor = r.value(2).toDouble();
            p.data = agora;
            p.portador = q8("001");
            p.cliente = r.value(3).toString().trimmed();
            p.origem = q8("M");
            billing::server::baixaFatura(*db, p, {q8("MASTER"), q8("01"), agora});
            // Invoices are counted, not installments: one with two installments takes two receipts
            // but enters the list once. The commission grid is compared with this count.
            if (!faturas.contains(p.chave.fatura))
                faturas << p.chave.fatura;
            total += p.valor;
        }
        tx.commit();
    }

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);
    auto *emissao = qobject_cast<sales::TForm_ComissaoDetalhadaRecibo *>(test::abrePeloMenu(despacho, f, "Form_ComissaoDetalhadaRecibo"));
    ASSERT_NE(emissao, nullptr);
    // The test positions the seller's row itself and then calls the change handler, which must
    // come before the search.
    ASSERT_TRUE(emissao->ClientDataSet_Vendedor->locate(q8("Vendedor"), q8("980")));
    emissao->VendedorChange();
    emissao->DateEdit_Inicial->setDate(agora.date().addDays(-60));
    ASSERT_TRUE(emissao->Pesquisar());
    EXPECT_EQ(emissao->ClientDataSet_Comissoes->recordCount(), faturas.size());
    EXPECT_GT(emissao->comissaoDevida, 0);
    // Kept now because issuing the receipt reloads the list; it is compared with the receipt's
    // value and, after the cancellation, with the new search.
    const double devida = emissao->comissaoDevida;
    emissao->GerarRecibo();
    // On a fresh database the first receipt of the branch must be number 1, stored with zeros to
    // ten digits.
    const QString numero = db->scalar(q8("Select Max(NumeroDoRecibo) from ReciboDeVendedor where Filial='01'")).toString().trimmed();
    ASSERT_EQ(numero, q8("0000000001"));
    // This query and the ones on the receipt's situation have no filter; they rely on the table
    // holding this one receipt.
    EXPECT_NEAR(db->scalar(q8("Select ValorDaComissao from ReciboDeVendedor")).toDouble(), devida, 1e-9);
    // The payable's key is read from the receipt once and reused, so the check after the
    // cancellation looks at the same payable as the one made after the issue.
    const data::Params conta{data::Param{q8("FL"), db->scalar(q8("Select ContaPagarFilialLancamento from ReciboDeVendedor")).toString()},
                             data::Param{q8("CT"), db->scalar(q8("Select ContaPagarControle from ReciboDeVendedor")).toString()}};
    EXPECT_EQ(db->scalar(q8("Select Fornecedor from CONTAPAGAR where FilialLancamento=:FL and Controle=:CT"), conta).toString().trimmed(),
              q8("317.842.956-55"));
    EXPECT_EQ(db->scalar(q8("Select SituacaoDaDuplicata from CONTAPAGARDUPLICATA where FilialLancamento=:FL and Controle=:CT"), conta)
                  .toString()
                  .trimmed(),
              q8("ABERTA"));
    // previewed after the issue, still waiting; the reloaded list is empty
    EXPECT_EQ(db->scalar(q8("Select Situacao from ReciboDeVendedor")).toString().trimmed(), q8("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(emissao->ClientDataSet_Comissoes->recordCount(), 0);

    auto *impressao = qobject_cast<sales::TForm_ReciboVendedorImpressao *>(test::abrePeloMenu(despacho, f, "Form_ReciboVendedorImpressao"));
    ASSERT_NE(impressao, nullptr);
    ASSERT_TRUE(impressao->Pesquisar());
    // From here the preview answers "print", and with the output hook reporting success the
    // receipt moves on from its waiting situation.
    imprime = true;
    impressao->Imprime(q8("SIM"));
    EXPECT_EQ(db->scalar(q8("Select Situacao from ReciboDeVendedor")).toString().trimmed(), q8("DOCUMENTO IMPRESSO"));

    auto *cancelamento = qobject_cast<sales::TForm_ReciboVendedorCancelar *>(test::abrePeloMenu(despacho, f, "Form_ReciboVendedorCancelar"));
    ASSERT_NE(cancelamento, nullptr);
    // The number is typed short, as 1, while the row holds 0000000001; the search must still find
    // it.
    cancelamento->Edit_NumeroDoRecibo->setText(q8("1"));
    ASSERT_TRUE(cancelamento->Pesquisar());
    // Emptied so that positions count from the cancellation: value(1) is the second message after
    // this point, and an empty text if there was none.
    sink.clear();
    cancelamento->CancelarRecibo();
    EXPECT_EQ(sink.texts().value(1), q8(sales::MsgCancelado));
    EXPECT_EQ(db->scalar(q8("Select SituacaoDaDuplicata from CONTAPAGARDUPLICATA where FilialLancamento=:FL and Controle=:CT"), conta)
                  .toString()
                  .trimmed(),
              q8("CANCELADA"));
    // The issuing screen is still open with its seller and period, so the same search now shows
    // that the cancellation released the invoices, for the same commission.
    ASSERT_TRUE(emissao->Pesquisar());
    EXPECT_EQ(emissao->ClientDataSet_Comissoes->recordCount(), faturas.size());
    EXPECT_NEAR(emissao->comissaoDevida, devida, 1e-9);
    // The preview hook refers to a local variable of this test, so it must not stay installed
    // after the test ends.
    print::setTextPreviewChoiceHook(escolha);
    print::setTextOutputHook(saida);
}
