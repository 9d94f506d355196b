// The entry-invoice detail on the server, on each engine, from the demo's waiting invoice and the
// delivery demo's bill it rides on: the release and the withdrawal write the invoice, its load,
// the bill's waiting row, delivery date and history in one transaction, for the session's branch
// only and for the linked bill only; DataSetProvider_Ctrc serves the bill with its nested lists.
#include "warehouse/server/NotasDeEntrada.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;

namespace detalhe_da_nota {

// Puts the demo's invoice and its linked bill into a known state, calls the release or the
// withdrawal as a logistics session, and reads the touched rows back as one line of text to
// compare. History is judged by how far its count grows from the start of the test. The last test
// uses the licence session instead: a query call must first accept the bill, and the provider
// opened on that same session then serves it. The data sets there are linked before the open,
// since the nested lists arrive with the bill.
const QString kNota = QStringLiteral("000000009502");
const QString kCtrc = QStringLiteral("000000009006");

struct DetalheDaNota : ::testing::Test {
    DetalheDaNota() : banco("cvdne_") { f = std::make_unique<test::ServerFixture>(banco.opcoes); }
    QString texto(const QString &sql) { return f->connection()->scalar(sql).toString().trimmed(); }
    int conta(const QString &sql) { return f->connection()->scalar(sql).toInt(); }
    void exec(const QString &sql) { f->connection()->exec(sql); }
    // The method's answer, or the code of its refusal.
    QString chama(remote::ConnectionBroker &b, const char *metodo, const remote::Args &a)
    {
        try {
            // The returned value is dropped: a call that does not throw counts as ok. Refusals are
            // compared by code, not by message.
            b.appServer().call(QLatin1String(metodo), a);
            return QStringLiteral("ok");
        } catch (const data::RemoteError &e) {
            return e.code();
        }
    }
    // The defaults name the demo's invoice in the session's own branch; the foreign-branch test
    // passes both arguments.
    QString logistica(const char *metodo, const QString &filial = QStringLiteral("01"), const QString &controle = kNota)
    {
        return chama(f->broker(remote::identity::Logistica), metodo, {filial, controle});
    }
    // The invoice on a load and the bill delivered and embarked, as a release finds them.
    void carregada()
    {
        // A failed ASSERT leaves this helper only, and the calling test goes on. Without the link
        // the release would have no bill to change.
        ASSERT_EQ(conta(QStringLiteral("Select Count(*) From NotaFiscalEntradaConhecimento where NfeControle = '%1' and CnhControle = '%2'").arg(kNota, kCtrc)), 1)
            << "the demo links its waiting invoice to the delivery demo's bill";
        exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie) "
                            "values ('01', '000000009590', 'NFE', '01', '%1', '00009502', 'UNI')").arg(kNota));
        // Deleting first leaves exactly one waiting row, in state EMBARCADO, whatever the demo had
        // for the bill.
        exec(QStringLiteral("Delete From ConhecimentoAEmbarcar where FilialLancamento = '01' and Controle = '%1'").arg(kCtrc));
        exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialLancamento, Controle, Situacao) values ('01', '%1', 'EMBARCADO')").arg(kCtrc));
        // The issue date serves as a delivery date because estado looks only at whether the column
        // is null.
        exec(QStringLiteral("Update Conhecimento set DataDeEntrega = DataDeEmissao where FilialLancamento = '01' and Controle = '%1'").arg(kCtrc));
        exec(QStringLiteral("Update NotaFiscalDeEntrada set SituacaoTransporte = 'CARREGADO' where FilialLancamento = '01' and Controle = '%1'").arg(kNota));
    }
    // The four rows a release touches, as one text.
    QString estado()
    {
        // The parts are the load rows, the invoice's transport state, the bill's waiting state and
        // its delivery, as in "0 | LIBERADO | AGUARDANDO ENTREGA | sem entrega" after a release.
        // The delivery part counts bills with a null date, so a bill that did not exist would read
        // as "entregue".
        return QStringList{QString::number(conta(QStringLiteral("Select Count(*) From CargaItem where Controle = '%1'").arg(kNota))),
                           texto(QStringLiteral("Select SituacaoTransporte From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = '%1'").arg(kNota)),
                           texto(QStringLiteral("Select Situacao From ConhecimentoAEmbarcar where FilialLancamento = '01' and Controle = '%1'").arg(kCtrc)),
                           conta(QStringLiteral("Select Count(*) From Conhecimento where FilialLancamento = '01' and Controle = '%1' and DataDeEntrega is null").arg(kCtrc))
                               ? QStringLiteral("sem entrega")
                               : QStringLiteral("entregue")}
            .join(QStringLiteral(" | "));
    }
    // Counts the whole history of the bill, including lines the demo may bring, so tests compare
    // it with an earlier count.
    int historicos() { return conta(QStringLiteral("Select Count(*) From ConhecimentoHistoricoNova where FilialLancamento = '01' and Controle = '%1'").arg(kCtrc)); }

    // The database is declared before the server, so it is built first and outlives it.
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
};

TEST_F(DetalheDaNota, liberarTiraDaCargaEPoeAsTresSituacoesComOHistoricoDoUsuario)
{
    CV_REQUIRE_ENGINE();
    carregada();
    // Taken after carregada and before the first call, so the growth comes from the calls alone.
    const int antes = historicos();
    EXPECT_EQ(logistica("DisponibilizaParaEntrega"), QStringLiteral("ok"));
    EXPECT_EQ(estado(), QStringLiteral("0 | LIBERADO | AGUARDANDO ENTREGA | sem entrega"));
    ASSERT_EQ(historicos(), antes + 1);
    // Read before the second release, while one call has written such a line; the single value
    // returned is then that call's user.
    EXPECT_EQ(texto(QStringLiteral("Select Usuario From ConhecimentoHistoricoNova where Controle = '%1' and Historico like 'Disponibilizado%'").arg(kCtrc)),
              QStringLiteral("MASTER"));

    // on no load nothing is deleted and the updates still run
    exec(QStringLiteral("Update ConhecimentoAEmbarcar set Situacao = 'BAIXADO' where Controle = '%1'").arg(kCtrc));
    EXPECT_EQ(logistica("DisponibilizaParaEntrega"), QStringLiteral("ok"));
    EXPECT_EQ(estado(), QStringLiteral("0 | LIBERADO | AGUARDANDO ENTREGA | sem entrega"));

    EXPECT_EQ(logistica("IndisponibilizaEntrega"), QStringLiteral("ok"));
    // The withdrawal sets both states to BAIXADO and does not bring the delivery date back.
    EXPECT_EQ(estado(), QStringLiteral("0 | BAIXADO | BAIXADO | sem entrega"));
    // Two releases and one withdrawal add one line each, which includes the release that found no
    // load row.
    EXPECT_EQ(historicos(), antes + 3);
}

TEST_F(DetalheDaNota, umPassoQueFalhaDeixaAsQuatroLinhasComoEstavam)
{
    CV_REQUIRE_ENGINE();
    carregada();
    const QString antes = estado();
    const int linhas = historicos();
    // the waiting-to-embark table gone: the third statement fails after the first two ran
    exec(QStringLiteral("Alter table ConhecimentoAEmbarcar rename to ConhecimentoAEmbarcarFora"));
    // The answer is kept and the table renamed back before anything is checked, because estado
    // reads that table.
    const QString resposta = logistica("DisponibilizaParaEntrega");
    exec(QStringLiteral("Alter table ConhecimentoAEmbarcarFora rename to ConhecimentoAEmbarcar"));
    // The failure is a database error and not a rule of the method, so the test asks only that the
    // call did not succeed.
    EXPECT_NE(resposta, QStringLiteral("ok"));
    // The load row and the invoice's state must be back as well, although their statements had
    // already run when the third one failed.
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(historicos(), linhas);
}

TEST_F(DetalheDaNota, semConhecimentoSoANotaMudaEOutraFilialERecusada)
{
    CV_REQUIRE_ENGINE();
    carregada();
    // Cuts the link and leaves both documents in place, so the release can still find the invoice
    // but has no way to the bill.
    exec(QStringLiteral("Delete From NotaFiscalEntradaConhecimento where NfeControle = '%1'").arg(kNota));
    EXPECT_EQ(logistica("DisponibilizaParaEntrega"), QStringLiteral("ok"));
    // The invoice leaves its load and is released, while the bill keeps EMBARCADO and its delivery
    // date from carregada.
    EXPECT_EQ(estado(), QStringLiteral("0 | LIBERADO | EMBARCADO | entregue"));

    // an invoice of branch 02 linked to the bill: the session of 01 changes neither
    exec(QStringLiteral("Insert into NotaFiscalDeEntrada (FilialLancamento, Controle, NotaFiscal, SituacaoTransporte) "
                        "values ('02', '000000009591', '00009591', 'CARREGADO')"));
    exec(QStringLiteral("Insert into NotaFiscalEntradaConhecimento (NfeFilialLancamento, NfeControle, CnhFilialLancamento, CnhControle) "
                        "values ('02', '000000009591', '01', '%1')").arg(kCtrc));
    // Both methods are tried with the invoice's true branch in the argument: the key exists, so
    // the not-found answer comes from the session's branch. The code also does not reveal that the
    // invoice exists elsewhere.
    for (const char *metodo : {"DisponibilizaParaEntrega", "IndisponibilizaEntrega"}) {
        EXPECT_EQ(logistica(metodo, QStringLiteral("02"), QStringLiteral("000000009591")), QStringLiteral("not-found")) << metodo;
        EXPECT_EQ(texto(QStringLiteral("Select SituacaoTransporte From NotaFiscalDeEntrada where FilialLancamento = '02'")), QStringLiteral("CARREGADO"));
        EXPECT_EQ(texto(QStringLiteral("Select Situacao From ConhecimentoAEmbarcar where Controle = '%1'").arg(kCtrc)), QStringLiteral("EMBARCADO"));
    }
}

TEST_F(DetalheDaNota, oProviderDoCtrcEntregaAsListasAninhadasEOutraFormaERecusada)
{
    CV_REQUIRE_ENGINE();
    // a trip with its manifest and a delivery list with an occurrence of the bill on it
    exec(QStringLiteral("Insert into Viagem (Filial, NumeroDaViagem, Placa, Motorista, Situacao) values ('01', '00009590', 'ABC1D23', 'JOSE', 'ENCERRADA')"));
    // The manifest and the bill's row below repeat the trip's branch and number; these keys are
    // what hang the bill on the trip.
    exec(QStringLiteral("Insert into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) values ('01', '00009590', 'UNI', '00009590', '02')"));
    exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                        "values ('01', '00009590', 'UNI', '00009590', '01', '%1')").arg(kCtrc));
    exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Situacao, UsuarioDaBaixa) values ('02', 'REC', '00009590', 'IMPRESSA', 'MARIA')"));
    exec(QStringLiteral("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                        "values ('02', 'REC', '00009590', '01', '%1')").arg(kCtrc));
    // Puts an occurrence the demo already has on the new delivery list, so it must appear both
    // under the bill and under the list.
    exec(QStringLiteral("Update ConhecimentoOcorrencia set FilialRE = '02', SerieRE = 'REC', RelacaoDeEntregaRE = '00009590' "
                        "where Filial = '02' and Lancamento = '000000000902'"));

    remote::ConnectionBroker &licenca = f->broker(remote::identity::Licenca);
    // The bill is the right one, so the refusal comes from the last argument alone: the same call
    // with NCC is accepted below.
    EXPECT_EQ(chama(licenca, "ConsultaCtrcNovo", {QStringLiteral("01"), kCtrc, QString(), QString(), QString(), QStringLiteral("CTRC")}),
              QStringLiteral("refused"));
    // a bill no entry invoice of the branch rides on is not read through the detail
    EXPECT_EQ(chama(licenca, "ConsultaCtrcNovo", {QStringLiteral("01"), QStringLiteral("000000009005"), QString(), QString(), QString(),
                                                  QStringLiteral("NCC")}),
              QStringLiteral("denied"));
    // This call chooses what the provider serves: the data set below gets no command text and no
    // parameter. Without an accepted call there is nothing to open, hence the ASSERT.
    ASSERT_EQ(chama(licenca, "ConsultaCtrcNovo", {QStringLiteral("01"), kCtrc, QString(), QString(), QString(), QStringLiteral("NCC")}),
              QStringLiteral("ok"));
    data::ClientDataSet ctrc, viagem, relacao, ocorrenciaDaRelacao, hstDaRelacao, ocorrencia, hst, historico, nf, obs;
    ctrc.setRemoteServer(&licenca);
    ctrc.setProviderName(QLatin1String(warehouse::server::ProviderCtrc));
    // A nested set names its parent and the field that holds its rows. Three chains are built:
    // bill to occurrence to history, and bill to list to occurrence to history, with the others
    // directly under the bill.
    nf.setDataSetField(&ctrc, QStringLiteral("SQLDataSet_CtrcNf"));
    obs.setDataSetField(&ctrc, QStringLiteral("SQLDataSet_CtrcObs"));
    viagem.setDataSetField(&ctrc, QStringLiteral("SQLDataSet_CtrcViagem"));
    ocorrencia.setDataSetField(&ctrc, QStringLiteral("SQLDataSet_CtrcOcorrencia"));
    hst.setDataSetField(&ocorrencia, QStringLiteral("SQLDataSet_CtrcOcorrenciaHst"));
    relacao.setDataSetField(&ctrc, QStringLiteral("SQLDataSet_CtrcRelacao"));
    ocorrenciaDaRelacao.setDataSetField(&relacao, QStringLiteral("SQLDataSet_CtrcRelacaoOcorrencia"));
    hstDaRelacao.setDataSetField(&ocorrenciaDaRelacao, QStringLiteral("SQLDataSet_CtrcRelacaoOcorrenciaHst"));
    historico.setDataSetField(&ctrc, QStringLiteral("SQLDataSet_CtrcHistorico"));
    // Only the bill is opened; the nested sets are filled from its fields.
    ctrc.open();
    ASSERT_EQ(ctrc.recordCount(), 1);
    EXPECT_EQ(ctrc.fieldByName(QStringLiteral("Controle"))->asString().trimmed(), kCtrc);
    EXPECT_NE(ctrc.findField(QStringLiteral("FreteTotal")), nullptr);
    ASSERT_EQ(viagem.recordCount(), 1);
    // The provider renames columns: Veiculo shows the trip's Placa and Destino the manifest's
    // FilialDestino.
    EXPECT_EQ(viagem.fieldByName(QStringLiteral("Veiculo"))->asString().trimmed(), QStringLiteral("ABC1D23"));
    EXPECT_EQ(viagem.fieldByName(QStringLiteral("Destino"))->asString().trimmed(), QStringLiteral("02"));
    ASSERT_EQ(relacao.recordCount(), 1);
    EXPECT_EQ(relacao.fieldByName(QStringLiteral("UsuarioDaBaixa"))->asString().trimmed(), QStringLiteral("MARIA"));
    // only the occurrence posted on that list, with its history
    ASSERT_EQ(ocorrenciaDaRelacao.recordCount(), 1);
    EXPECT_EQ(ocorrenciaDaRelacao.fieldByName(QStringLiteral("Lancamento"))->asString().trimmed(), QStringLiteral("000000000902"));
    ASSERT_EQ(hstDaRelacao.recordCount(), 1);
    EXPECT_EQ(hstDaRelacao.fieldByName(QStringLiteral("Historico"))->asString().trimmed(), QStringLiteral("FALTOU UM VOLUME NA DESCARGA"));
    // the bill's own occurrences are all of them, each with its history
    EXPECT_GE(ocorrencia.recordCount(), 2);
    // The history set follows the current occurrence, so the cursor is placed on a row before its
    // history is counted.
    ocorrencia.first();
    EXPECT_GE(hst.recordCount(), 1);
    EXPECT_GE(nf.recordCount(), 1);
    EXPECT_NE(nf.findField(QStringLiteral("SerieDaNota")), nullptr);
}

} // namespace detalhe_da_nota
