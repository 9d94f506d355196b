// The billing road on the finance identity, on SQLite or the test command's PostgreSQL: two
// delivered bills of one payer generated into one invoice, marked printed, received in full,
// the receipt reversed, the batch cancelled and the bills generated again into a new invoice;
// after every step the ledger's balance rules hold on every instalment and invoice.
#include "appserver/db/Database.h"
#include "billing/EnvioDeFaturaPorEmail.h"
#include "billing/ImprimeFatura.h"
#include "billing/server/EnvioDeFaturaPorEmail.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/net/tests/AnexosDaMensagem.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <cmath>

using namespace cv;
using data::FieldType;
using data::Param;

// named: the unity build joins this file with the other billing server tests
namespace caminho_do_faturamento {

// Fixed instant that the dates below hang from: the bills are issued five days earlier (14
// December) and delivered two days earlier (17 December), and the due date of 18 January 2027 in
// gera() is 30 days later. The batch text in gera() spells this same date and time by hand, so the
// two must change together.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
constexpr auto Pagador = "55.666.777/0001-88";
QString s(const char *t) { return QString::fromUtf8(t); }
// Leaves the field type unstated; the dates in SetUp build Param directly because they name
// FieldType::DateTime.
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

class CaminhoDoFaturamento : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The server's clock is pinned before any call, so the run does not depend on the day it
        // is executed.
        f->setClock(Agora);
        db->exec(s("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) values (:C, 'PAGADOR DA ESTRADA LTDA', 'SAO PAULO', 'SP')"),
                 {p("C", s(Pagador))});
        // two bills of the payer, delivered, waiting for billing
        for (const auto &[controle, frete] : {std::pair{"000000006601", 120.10}, std::pair{"000000006602", 79.90}}) {
            // The payer stands as sender, recipient and party responsible for the freight;
            // entregues() filters on the last of these and on a filled delivery date. The bill
            // number is the last eight digits of the control number, 000000006601 giving 00006601,
            // which is the form looked for in the PDF text.
            db->exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                       "Conhecimento, DataDeEmissao, DataDeEntrega, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                       "FreteTotal, Empresa, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', '02', 'UNI', :N, :E, :En, :P, :P, :P, "
                       "'CIF', :V, '01', 'DOCUMENTO IMPRESSO')"),
                     {p("C", s(controle)), p("N", s(controle).right(8)), Param{s("E"), Agora.addDays(-5), FieldType::DateTime},
                      Param{s("En"), Agora.addDays(-2), FieldType::DateTime}, p("P", s(Pagador)), p("V", frete)});
            // The queue row is what makes a bill eligible: entregues() joins on it and accepts
            // only code '001'.
            db->exec(s("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
                     {p("C", s(controle))});
        }
    }
    void TearDown() override
    {
        // The broker pointer set in the e-mail step comes from the fixture, so it is cleared while
        // the fixture still exists. The connection handle is likewise dropped before f is reset.
        billing::DefineBrokerDaFatura(nullptr);
        billing::LiberaForm_Fat();
        db = {};
        f.reset();
    }
    // The branch's billing mailbox on the loopback mail server, and the payer's billing address.
    void caixaDeEnvio(quint16 porta)
    {
        freight::server::ContaDeEmail c;
        c.EmailDeEnvio = s("faturamento@transportes.com.br");
        c.Nome = s("FATURAMENTO");
        c.ServidorSmtp = s("127.0.0.1");
        // The port is that of a running FakeSmtpServer, so the server has to be constructed before
        // this helper is called.
        c.Porta = porta;
        c.ExigeConexaoSegura = s("NAO");
        freight::server::gravaContaDeEmail(*db, s("01"), QLatin1String(billing::server::ContaDoEnvioDeFatura), c);
        // Same address as the one the test puts in envio.email and expects as the only recipient.
        db->exec(s("Insert into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) values (:C, 'E-MAIL FATURAMENTO', "
                   "'financeiro@pagadordaestrada.com.br', 'F')"),
                 {p("C", s(Pagador))});
    }
    // Calls a server method by name under the billing identity. Arguments are positional, and
    // those wrapped in Arg::ref can be written back into the caller's variable. A refusal by the
    // server arrives as data::RemoteError, which the cancellation check relies on.
    QVariant chama(const char *m, const remote::Args &a) { return f->broker(remote::identity::Faturamento).appServer().call(s(m), a); }
    // Reads one value as trimmed text, so column padding cannot break a comparison and counts are
    // compared as "2". A null or absent value comes back as an empty string.
    QString v(const QString &sql, const data::Params &ps = {}) { return db->scalar(sql, ps).toString().trimmed(); }

    // "CTRC's Entregue" of the generation screen: the payer's delivered bills in the queue.
    data::DataPacket entregues()
    {
        return db->query(s("Select C.FilialLancamento, C.Controle from CONHECIMENTO C inner join CONHECIMENTOAFATURAR F on "
                           "(F.FilialLancamento=C.FilialLancamento and F.Controle=C.Controle) where C.CnpjResponsavelPeloFrete=:P and "
                           "C.DataDeEntrega is not null and F.CodigoDeBloqueio='001' Order By C.Controle"),
                         {p("P", s(Pagador))});
    }
    // One batch, one invoice of the payer's delivered bills; its number.
    std::pair<QString, QString> gera()
    {
        // Passed by reference below, so the value after the call, not this literal, is the batch
        // that GerarFatura receives and that the caller gets back for the cancellation.
        QString lote = s("2026/12/19 10:30:00");
        EXPECT_TRUE(chama("GerarLoteFaturamento", {remote::Arg::ref(lote)}).toBool());
        double total = 0, referencia = 0;
        // An empty string in the result means success. The order of the arguments is the contract,
        // and the last one is a fixed-width text: "NAO" (3) + the user padded to 15 + "00000" (5)
        // = 23 characters. Dropping the padding would shift whatever follows the user name.
        const QVariant r = chama("GerarFatura", {s("01"), s("01"), s(Pagador), QDateTime(Agora.date(), QTime(0, 0)), remote::Arg::ref(total),
                                                 lote, 0.1, 2.0, s("002"), s("001"), 0.0, QDateTime(QDate(2027, 1, 18), QTime(0, 0)),
                                                 QVariant::fromValue(entregues()), 0, 0, s("REGISTRADO"), s("LASER"), QString(), QString(),
                                                 QString(), s("Faturamento por Cliente TODAS"), remote::Arg::ref(referencia),
                                                 s("NAO") + s("MASTER").leftJustified(15) + s("00000")});
        EXPECT_EQ(r.toString(), QString());
        // 120.10 + 79.90 = 200.00, the amount that is later received and reopened.
        EXPECT_NEAR(total, 200.0, 0.001);
        // Finds the invoice through its batch, which gives a single answer because the batch holds
        // one payer's invoice.
        return {lote, v(s("Select Fatura from CONTARECEBER where NumeroDoLote=:L"), {p("L", lote)})};
    }
    // The ledger's rules on every instalment and invoice of the payer.
    void razaoConfere(const char *passo)
    {
        // The same checks run after five different steps; the trace names the step in a failure
        // message.
        SCOPED_TRACE(passo);
        // Column 6 is debits less credits of the entries not reversed, column 7 the debits of code
        // '001' alone. They must equal the stored balance and the face value: with 200 debited and
        // 200 credited, the balance is 0 while the face value stays 200. A sum over no entries is
        // null and reads as 0.
        for (const data::Row &r : db->query(s("Select D.Fatura, D.Ordem, D.Saldo, D.Desconto, D.ValorDaDuplicata, D.SituacaoDaDuplicata, "
                                              "(Select Sum(Debito-Credito) from CONTARECEBERDUPLICATACC L where L.Empresa=D.Empresa and "
                                              "L.Fatura=D.Fatura and L.SerieDaFatura=D.SerieDaFatura and L.Ordem=D.Ordem and "
                                              "L.Estornado='NAO'), (Select Sum(Debito) from CONTARECEBERDUPLICATACC L where "
                                              "L.Empresa=D.Empresa and L.Fatura=D.Fatura and L.SerieDaFatura=D.SerieDaFatura and "
                                              "L.Ordem=D.Ordem and L.Estornado='NAO' and L.CodigoDeLancamento='001') from "
                                              "CONTARECEBERDUPLICATA D inner join CONTARECEBER R on (R.Empresa=D.Empresa and "
                                              "R.Fatura=D.Fatura and R.SerieDaFatura=D.SerieDaFatura) where R.Cnpj=:P"),
                                            {p("P", s(Pagador))})
                                     .rows) {
            const QString onde = r.value(0).toString().trimmed() + u' ' + r.value(1).toString().trimmed();
            EXPECT_NEAR(r.value(2).toDouble(), r.value(6).toDouble(), 0.001) << onde.toStdString();
            EXPECT_NEAR(r.value(4).toDouble(), r.value(7).toDouble(), 0.001) << onde.toStdString();
            const QString sit = r.value(5).toString().trimmed();
            // A cancelled instalment is excused only from the status rule; its balance and face
            // value were already compared above. The limit is exactly zero, without the 0.001
            // tolerance, so a leftover of 0.0005 would still demand ABERTA.
            if (sit != QLatin1String("CANCELADA"))
                EXPECT_EQ(sit, s(r.value(2).toDouble() <= 0 ? "LIQUIDADA" : "ABERTA")) << onde.toStdString();
        }
        // The invoice is checked against its instalments: its discount is the sum of theirs, and
        // column 4 counts those still open.
        for (const data::Row &r : db->query(s("Select R.Fatura, R.SituacaoDaFatura, R.Desconto, (Select Sum(D.Desconto) from "
                                              "CONTARECEBERDUPLICATA D where R.Empresa=D.Empresa and R.Fatura=D.Fatura and "
                                              "R.SerieDaFatura=D.SerieDaFatura), (Select Count(*) from CONTARECEBERDUPLICATA D where "
                                              "R.Empresa=D.Empresa and R.Fatura=D.Fatura and R.SerieDaFatura=D.SerieDaFatura and "
                                              "D.SituacaoDaDuplicata='ABERTA') from CONTARECEBER R where R.Cnpj=:P"),
                                            {p("P", s(Pagador))})
                                     .rows) {
            EXPECT_NEAR(r.value(2).toDouble(), r.value(3).toDouble(), 0.001);
            const QString sit = r.value(1).toString().trimmed();
            // One open instalment is enough to keep the invoice ATIVA; with none it must be
            // BAIXADA. Other statuses, such as CANCELADA, are not judged here.
            if (sit == QLatin1String("ATIVA") || sit == QLatin1String("BAIXADA"))
                EXPECT_EQ(sit, s(r.value(4).toInt() > 0 ? "ATIVA" : "BAIXADA")) << r.value(0).toString().toStdString();
        }
    }
    // Shows the queue as text, the last four digits of each control number and its code, such as
    // "6601/001,6602/001". An empty string means both bills have left the queue.
    QString fila()
    {
        QStringList l;
        for (const data::Row &r : db->query(s("Select Controle, CodigoDeBloqueio from CONHECIMENTOAFATURAR where Controle like '00000000660%' "
                                              "Order By Controle")).rows)
            l << r.value(0).toString().trimmed().right(4) + u'/' + r.value(1).toString().trimmed();
        return l.join(u',');
    }

    // Declared before f because the fixture is built from its options, and members are destroyed
    // in reverse order, so the database outlives the fixture.
    test::BancoDoTeste banco{"cvcaminho_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(CaminhoDoFaturamento, deliveredBillsAreInvoicedPrintedReceivedReversedCancelledAndInvoicedAgain)
{
    ASSERT_EQ(entregues().rows.size(), 2);
    const auto [lote, fatura] = gera();
    // Stops the test here if no invoice was found, since the later steps are all keyed by this
    // number.
    ASSERT_EQ(fatura.size(), 8);
    const data::Params chave{p("F", fatura)};
    EXPECT_EQ(fila(), QString());
    EXPECT_EQ(v(s("Select Count(*) from CONTARECEBERCONHECIMENTO where Fatura=:F and Situacao='FATURADO'"), chave), s("2"));
    EXPECT_EQ(v(s("Select SituacaoImpressao from CONTARECEBER where Fatura=:F"), chave), s("AGUARDANDO IMPRESSAO"));
    razaoConfere("generated");

    EXPECT_TRUE(chama("FaturaImpressa", {s("01"), s("F01"), fatura}).toBool());
    EXPECT_EQ(v(s("Select SituacaoImpressao from CONTARECEBER where Fatura=:F"), chave), s("FATURA IMPRESSA"));
    // e-mailed: one message to the payer's billing address, the invoice's PDF showing its number
    // and both bills, the duplicata recorded as sent
    const QString ordem = v(s("Select Ordem from CONTARECEBERDUPLICATA where Fatura=:F"), chave);
    {
        // Lives until the end of this block, which covers the sending and the reading of its
        // recorded sessions.
        net::test::FakeSmtpServer smtp;
        caixaDeEnvio(smtp.port());
        // Set before the sending; the invoice side works with the billing identity while the
        // sender below is given the licence one.
        billing::DefineBrokerDaFatura(&f->broker(remote::identity::Faturamento));
        billing::FaturaParaEnvio envio;
        envio.empresa = s("01");
        envio.serieDaFatura = s("F01");
        envio.fatura = fatura;
        envio.ordem = ordem;
        envio.email = s("financeiro@pagadordaestrada.com.br");
        const billing::ResultadoDoEnvio r = billing::EnvioDeFaturaPorEmail(&f->broker(remote::identity::Licenca)).envia(envio, {});
        // Fatal checks from here on, because the lines that follow index the first session and the
        // first attachment.
        ASSERT_EQ(r.situacao, billing::ResultadoDoEnvio::Situacao::Enviada) << r.mensagem.toStdString();
        ASSERT_EQ(smtp.sessions().size(), 1);
        EXPECT_EQ(smtp.sessions()[0].recipients, QStringList{s("financeiro@pagadordaestrada.com.br")});
        const auto anexos = net::test::anexosDaMensagem(smtp.sessions()[0].data);
        ASSERT_EQ(anexos.size(), 1);
        EXPECT_EQ(anexos[0].first, s("Fatura_%1.pdf").arg(fatura));
        QTemporaryDir d;
        QFile pdf(d.filePath(s("fatura.pdf")));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(anexos[0].second);
        // Closed first so that the buffered bytes are on disk when textoDoPdf opens the file by
        // name.
        pdf.close();
        const QString texto = test::textoDoPdf(pdf.fileName());
        for (const char *numero : {"00006601", "00006602"})
            EXPECT_TRUE(texto.contains(s(numero))) << numero;
        EXPECT_TRUE(texto.contains(fatura));
        EXPECT_EQ(v(s("Select EnviadaPorEmail from CONTARECEBERDUPLICATA where Fatura=:F"), chave), s("SIM"));
    }

    // The full 200.0 is received in one go. The date travels as a number of days counted from 30
    // December 1899, so 19 December 2026 is sent as 46375.0.
    EXPECT_TRUE(chama("BaixaFatura", {s("01"), fatura, s("F01"), ordem, s("3"), 200.0, double(QDate(1899, 12, 30).daysTo(Agora.date())),
                                      s("MASTER"), s("PAGO"), s("002"), s("01"), s("PAGADOR"), 0, 0, 0, s("M"), QString(), QString(),
                                      QDate(), QString(), QString(), QString()})
                    .toBool());
    EXPECT_EQ(v(s("Select SituacaoDaDuplicata from CONTARECEBERDUPLICATA where Fatura=:F"), chave), s("LIQUIDADA"));
    EXPECT_EQ(v(s("Select SituacaoDaFatura from CONTARECEBER where Fatura=:F"), chave), s("BAIXADA"));
    razaoConfere("received");
    // the settled invoice cannot be cancelled with its batch
    EXPECT_THROW(chama("CancelaLoteFaturamento", {lote, s("MASTER")}), data::RemoteError);

    // The receipt wrote an entry of code '005'; its order number can only be read after
    // BaixaFatura and is what tells the reversal which entry to undo.
    const QString liquidacao = v(s("Select OrdemDeLancamento from CONTARECEBERDUPLICATACC where Fatura=:F and CodigoDeLancamento='005'"), chave);
    EXPECT_TRUE(chama("EstornoLancamentoFatura", {s("01"), fatura, s("F01"), ordem, liquidacao, s("MASTER"), s("002"), s("01"), s("PAGADOR"),
                                                  s("005")})
                    .toBool());
    EXPECT_EQ(v(s("Select SituacaoDaDuplicata from CONTARECEBERDUPLICATA where Fatura=:F"), chave), s("ABERTA"));
    // Read as a number and compared with a tolerance, since the text form of an amount may differ
    // between the two databases.
    EXPECT_NEAR(db->scalar(s("Select Saldo from CONTARECEBERDUPLICATA where Fatura=:F"), chave).toDouble(), 200.0, 0.001);
    EXPECT_EQ(v(s("Select SituacaoDaFatura from CONTARECEBER where Fatura=:F"), chave), s("ATIVA"));
    razaoConfere("reversed");

    // The same call that was refused above is accepted now that the reversal has reopened the
    // invoice.
    EXPECT_TRUE(chama("CancelaLoteFaturamento", {lote, s("MASTER")}).toBool());
    EXPECT_EQ(v(s("Select SituacaoDaFatura from CONTARECEBER where Fatura=:F"), chave), s("CANCELADA"));
    // Both bills are back under code '001', the condition entregues() needs for the second
    // generation.
    EXPECT_EQ(fila(), s("6601/001,6602/001"));
    razaoConfere("cancelled");

    // Moves the clock to 10:31:00, so the second batch is not created at the same instant as the
    // first.
    f->setClock(Agora.addSecs(60));
    const auto [lote2, fatura2] = gera();
    EXPECT_NE(fatura2, fatura);
    // Needs its own parameter, as chave still holds the cancelled invoice's number.
    EXPECT_EQ(v(s("Select Count(*) from CONTARECEBERCONHECIMENTO where Fatura=:F and Situacao='FATURADO'"), {p("F", fatura2)}), s("2"));
    EXPECT_EQ(fila(), QString());
    // The check selects by payer, so it covers the cancelled invoice and the new one together.
    razaoConfere("generated again");
}

} // namespace caminho_do_faturamento
