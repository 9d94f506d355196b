// Invoice generation and batch cancellation on the finance identity, over the real wire, on
// SQLite or PostgreSQL: the rows each generation writes, the refusals that write nothing, the
// sessions that meet on one bill or one second, and the cancellation that puts bills back.
#include "appserver/db/Database.h"
#include "billing/ConsultasDoManifesto.h"
#include "billing/RegrasDaGeracao.h"
#include "billing/SelecaoDeFaturamento.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QSet>

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>

using namespace cv;
using data::FieldType;
using data::Param;
using data::Params;

namespace {

// Pagador and Filial2 share the base 11.111.111 and differ in the establishment. The short form of
// GerarFatura accepts both on one invoice, and the long form refuses the second.
constexpr auto Pagador = "11.111.111/0001-91";
constexpr auto Filial2 = "11.111.111/0002-72";   // another establishment of the same group
constexpr auto Outro = "22.222.222/0001-00";
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
// This is the invoice date that the calls send, the clock's day at midnight. Terms counted from
// the invoice start here, so 30 days give 2027-01-18.
const QDateTime Emissao(QDate(2026, 12, 19), QTime(0, 0));

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
// Dates carry their field type explicitly, where p leaves the type of its Param at the default.
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, FieldType::DateTime}; }

// These are the arguments of GerarFatura that a case may change. The defaults ask for a plain
// invoice due on 2027-01-18, with no interest, fine, limit or fee, so a case names just what it is
// about.
struct Opcoes {
    QDate vencimento = QDate(2027, 1, 18);
    double juros = 0, multa = 0, limite = 0, taxa = 0, totalDoCliente = 0;
    QString portador = QStringLiteral("002"), bloqueto = QStringLiteral("001");
    bool consolida = false;
    QString empresa = QStringLiteral("01");
};

// A test queues bills with conhecimento, sets the payer's rules with cliente, opens a batch with
// lote and invoices with gera. The results are read straight from the database and turned into
// text by linhas, so an expected outcome can be written as one string.
class GeracaoDeFaturas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // The two payers live in different cities. Pagador's SAO PAULO is what the split by city
        // falls back on, since Pagador is also the recipient of its bills.
        for (const auto &[cnpj, nome, cidade] : {std::tuple{Pagador, "PAGADOR DE TESTE LTDA", "SAO PAULO"},
                                                 std::tuple{Outro, "GRUPO FATURADO S.A.", "CAMPINAS"}})
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) values (:C, :N, :Ci, 'SP')"),
                     {p("C", QLatin1String(cnpj)), p("N", QLatin1String(nome)), p("Ci", QLatin1String(cidade))});
        // the bank account with boleto settings, whatever the demo holds
        db->exec(QStringLiteral("Delete from CONTABANCARIABLOQUETO where CodigoDaConta='777'"));
        // the numbering from the first invoice: the demo's own invoice and its counter out of the way
        for (const char *t : {"CONTARECEBERCONHECIMENTO", "CONTARECEBERDUPLICATACC", "CONTARECEBERDUPLICATA", "ContaReceberHistorico",
                              "CONTARECEBER"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        // The counter has to go as well as the invoices, because the expected texts start at
        // number 00000001.
        db->exec(QStringLiteral("Delete from Numeracao where Nome like 'FATURA.%'"));
    }
    void TearDown() override
    {
        // The connection handle is dropped before the server fixture that gave it out.
        db = {};
        f.reset();
    }
    // Trimming drops the padding that text columns may carry, so the result can be compared with
    // plain literals.
    QString texto(const QString &s, const Params &ps = {}) { return db->scalar(s, ps).toString().trimmed(); }
    int conta(const QString &s, const Params &ps = {}) { return db->scalar(s, ps).toInt(); }

    // Bill 0000000070nn of branch 01, numbered 000070nn, issued on 2026-12-nn, waiting in the queue.
    void conhecimento(int n, double frete, const char *pagador = Pagador, const char *empresa = "01")
    {
        // The number 7000 + n is padded to 12 digits for the control and to 8 for the bill number.
        // The issue day wraps after 28 to stay within December: bill 3 is issued on the 3rd, and
        // bill 30 on the 2nd.
        const QString controle = QStringLiteral("%1").arg(7000 + n, 12, 10, QLatin1Char('0'));
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal, Empresa, SituacaoDaImpressaoDoCtrc) values ('01', :C, "
                                "'01', '01', '02', 'UNI', :N, :E, :P, :P, :P, 'CIF', :V, :Emp, 'DOCUMENTO IMPRESSO')"),
                 {p("C", controle), p("N", QStringLiteral("%1").arg(7000 + n, 8, 10, QLatin1Char('0'))),
                  d("E", QDateTime(QDate(2026, 12, (n - 1) % 28 + 1), QTime(0, 0))), p("P", QLatin1String(pagador)), p("V", frete),
                  p("Emp", QLatin1String(empresa))});
        // Without this row GerarFatura refuses the bill as not waiting for billing.
        db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
                 {p("C", controle)});
    }
    static QString controle(int n) { return QStringLiteral("%1").arg(7000 + n, 12, 10, QLatin1Char('0')); }
    // The packet names the bills that a generation should take. Each row claims a freight of
    // 99999.99, so an amount taken from the packet instead of the database would show at once in
    // the totals.
    static data::DataPacket pacote(const QList<int> &ns)
    {
        data::DataPacket pk;
        for (const char *c : {"FilialLancamento", "Controle", "FreteTotal"})
        {
            data::FieldDef f;
            f.name = QLatin1String(c);
            f.type = f.name == QLatin1String("FreteTotal") ? FieldType::Currency : FieldType::String;
            f.size = 12;
            pk.fields << f;
        }
        for (int n : ns)
            pk.rows << data::Row{QStringLiteral("01"), controle(n), 99999.99};   // the client's figures count for nothing
        return pk;
    }

    // Two calls stand for two workstations in the test of concurrent sessions, so a test that
    // needs one session keeps the reference it got.
    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }
    // The proposed number goes by reference because the server may replace it, for example when
    // that second is taken. Callers must use the returned text as the batch number, not the one
    // they proposed.
    QString lote(remote::ConnectionBroker &b, QString proposto = QStringLiteral("2026/12/19 10:30:00"))
    {
        EXPECT_TRUE(b.appServer().call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(proposto)}).toBool());
        return proposto;
    }
    // It calls the long form of GerarFatura. The result is empty when the invoices were made and
    // holds the refusal message otherwise.
    QString gera(remote::ConnectionBroker &b, const QString &numeroDoLote, const QList<int> &ns, const Opcoes &o = {},
                 const char *pagador = Pagador, double *total = nullptr, QDateTime *referencia = nullptr)
    {
        double t = o.totalDoCliente;
        double ref = 0;
        // The last argument packs its parts at fixed places: three letters, SIM or NAO, then the
        // login padded to 15 characters, then a product of five digits. Without the padding the
        // product would be read from the wrong place. A consolidated call ends after the login.
        const QString login = QStringLiteral("FALSO").leftJustified(15);
        const QVariant r = b.appServer().call(
            QStringLiteral("GerarFatura"),
            {o.empresa, QStringLiteral("01"), QString::fromLatin1(pagador), Emissao, remote::Arg::ref(t), numeroDoLote, o.juros, o.multa,
             o.portador, o.bloqueto, t, QDateTime(o.vencimento, QTime(0, 0)), QVariant::fromValue(pacote(ns)), o.limite, o.taxa,
             QStringLiteral("REGISTRADO"), QStringLiteral("LASER"), QString(), QString(), QString(),
             QStringLiteral("Faturamento por Cliente TODAS"), remote::Arg::ref(ref),
             o.consolida ? QStringLiteral("SIM") + login : QStringLiteral("NAO") + login + QStringLiteral("00042")});
        // The server writes the billed total back through the reference, so the value is copied
        // out after the call.
        if (total)
            *total = t;
        (void)referencia;
        return r.toString();
    }
    void cliente(const QString &sets)
    {
        // All the billing settings are cleared first, so a case never inherits a rule from the one
        // before it. An empty `sets` stops there and leaves a payer without any special rule.
        db->exec(QStringLiteral("Update CLIENTE set AgruparPor=null, DesmembraFaturPorCidade='NAO', DataMeiorMenor=null, "
                                "PrazoApartirDa=null, Prazo=null, Condicao=null, TaxaDeCobranca=null where Cnpj=:C"),
                 {p("C", QLatin1String(Pagador))});
        if (!sets.isEmpty())
            db->exec(QStringLiteral("Update CLIENTE set %1 where Cnpj=:C").arg(sets), {p("C", QLatin1String(Pagador))});
    }
    // Fields are joined by a slash and rows by a line break. Dates lose their time, doubles get
    // two decimals, and nulls become empty, so an amount of 600.5 reads 600.50. Values with
    // slashes of their own, such as the order 001/003 or a CNPJ, are not escaped and take up more
    // than one place in the text.
    QString linhas(const QString &sql, const Params &ps = {})
    {
        QStringList out;
        for (const data::Row &r : db->query(sql, ps).rows) {
            QStringList v;
            for (const QVariant &x : r)
                v << (x.metaType().id() == QMetaType::QDateTime ? x.toDateTime().date().toString(Qt::ISODate)
                      : x.metaType().id() == QMetaType::Double ? QString::number(x.toDouble(), 'f', 2)
                                                                 : x.toString().trimmed());
            out << v.join(u'/');
        }
        return out.join(u'\n');
    }
    QString faturas(const QString &numeroDoLote)
    {
        return linhas(QStringLiteral("Select Fatura, SerieDaFatura, Cnpj, ValorDaFatura, Desconto, CondicaoDeFaturamento, "
                                     "TaxaDeJurosAoDia, MultaPorAtraso, SituacaoImpressao, SituacaoDaFatura, Conta, Custo from "
                                     "CONTARECEBER where NumeroDoLote=:L Order By Fatura"),
                      {p("L", numeroDoLote)});
    }
    // The batch number is read from the invoice header, so the instalments are reached by a join
    // on company, number and series. Sorting by invoice and order keeps the text stable.
    QString duplicatas(const QString &numeroDoLote)
    {
        return linhas(QStringLiteral("Select D.Fatura, D.Ordem, D.Vencimento, D.ValorDaDuplicata, D.Saldo, D.Desconto, D.ValorJurosAoDia, "
                                     "D.ValorDaMulta, D.ValorTaxaBancaria, D.Multa, D.SituacaoDaDuplicata from CONTARECEBERDUPLICATA D "
                                     "inner join CONTARECEBER R on (R.Empresa=D.Empresa and R.Fatura=D.Fatura and "
                                     "R.SerieDaFatura=D.SerieDaFatura) where R.NumeroDoLote=:L Order By D.Fatura, D.Ordem"),
                      {p("L", numeroDoLote)});
    }
    // The links are listed with their state, because a cancelled invoice keeps them as CANCELADO.
    QString vinculos(const QString &numeroDoLote)
    {
        return linhas(QStringLiteral("Select V.Fatura, V.Controle, V.Situacao from CONTARECEBERCONHECIMENTO V inner join CONTARECEBER R on "
                                     "(R.Empresa=V.Empresa and R.Fatura=V.Fatura and R.SerieDaFatura=V.SerieDaFatura) where "
                                     "R.NumeroDoLote=:L Order By V.Fatura, V.Controle"),
                      {p("L", numeroDoLote)});
    }
    // Everything a generation or a cancellation may touch, to show a refusal wrote nothing.
    QString estado()
    {
        // Each query is sorted, so equal contents give equal text. The batches and the bills' own
        // rows are not in it: opening a batch or changing a bill's print state goes unnoticed.
        // Through linhas, amounts are compared to the cent and dates to the day.
        QStringList out;
        for (const char *s : {"Select * from CONTARECEBER Order By 1, 2, 3", "Select * from CONTARECEBERDUPLICATA Order By 1, 2, 3, 4",
                              "Select * from CONTARECEBERDUPLICATACC Order By 1, 2, 3, 4, 5",
                              "Select * from CONTARECEBERCONHECIMENTO Order By 1, 2, 3, 4, 5",
                              "Select * from ContaReceberHistorico Order By 1, 2, 3, 4",
                              "Select FilialLancamento, Controle, CodigoDeBloqueio from CONHECIMENTOAFATURAR Order By 1, 2",
                              "Select * from Desconto Order By 1, 2, 3",
                              "Select FilialLancamento, Controle, Historico from ConhecimentoHistoricoNova Order By 1, 2, 3"})
            out << linhas(QLatin1String(s));
        return out.join(QStringLiteral("\n--\n"));
    }

    // Each case of a table starts from the fixture's rows.
    void limpa()
    {
        // Rows that depend on others go first: ledger entries, instalments, history and links
        // before the invoices, and the bills last. Clearing the counter restarts the invoices at
        // 00000001 for each case. The pattern 0000000070% covers controls 7000 to 7099, so a bill
        // with n above 99 would be left behind.
        for (const char *s : {"Delete from CONTARECEBERDUPLICATACC", "Delete from CONTARECEBERDUPLICATA", "Delete from ContaReceberHistorico",
                              "Delete from CONTARECEBERCONHECIMENTO", "Delete from CONTARECEBER", "Delete from FATURAMENTOLOTE",
                              "Delete from Desconto", "Delete from ClienteGrupoFaturamento", "Delete from LancamentoAutomaticoContaECusto",
                              "Delete from CONDICAOPRAZO where CodigoDeFaturamento='930'",
                              "Delete from CONDICAODEFATURAMENTO where CodigoDeFaturamento='930'",
                              "Delete from Numeracao where Nome like 'FATURA.%'",
                              "Delete from ConhecimentoHistoricoNova where Controle like '0000000070%'",
                              "Delete from ConhecimentoLocalDeEntrega where Controle like '0000000070%'",
                              "Delete from CONHECIMENTOAFATURAR where Controle like '0000000070%'",
                              "Delete from CONHECIMENTO where Controle like '0000000070%'"})
            db->exec(QLatin1String(s));
    }

    // Declared before the server and the handle, the database options are destroyed after them.
    test::BancoDoTeste banco{"cvger_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// Each case is one payer setting with the exact invoices and instalments it must give. The cases
// share three bills of 100.00, 200.00 and 300.50, issued on the 1st, 2nd and 3rd of December,
// which together make 600.50.
TEST_F(GeracaoDeFaturas, eachPayerSettingGivesTheInvoicesInstalmentsAndAmountsOfItsRule)
{
    // `faturas` reads number, series, CNPJ, amount, discount, condition, interest, fine, print
    // state, state, account and cost. `duplicatas` reads number, order, due date, amount, balance,
    // discount, interest per day, fine amount, bank fee, fine mark and state. A change to the
    // column lists in the helpers of the same names changes these texts too.
    struct Caso {
        const char *nome;
        std::function<void()> prepara;
        QList<int> conhecimentos;
        Opcoes opcoes;
        const char *faturas, *duplicatas;
        double total;
    };
    const auto semCliente = [this] { cliente({}); };
    // Both are percentages of the instalment: 0.33 % of 600.50 is 1.98165, stored as 1.98 per day,
    // and 2 % is 12.01. The invoice keeps the rates themselves, 0.33 and 2.00.
    Opcoes juros;
    juros.juros = 0.33;
    juros.multa = 2;
    // The later of the given date and the payer's term wins, so an early date lets the term show.
    // Twenty-eight days from bill 3 give 2026-12-31, from bill 1 2026-12-29, and from the invoice
    // 2027-01-16. The term of 5 days is tried with the default date instead: 2026-12-24 comes
    // before 2027-01-18, so the given date stays.
    Opcoes cedo;
    cedo.vencimento = QDate(2026, 12, 20);
    // The payer is set to one invoice per bill in this case, so a single invoice shows that
    // consolidation overrides the grouping.
    Opcoes consolida;
    consolida.consolida = true;
    // The three share a fee of 5.50 and differ in the limit. With no limit the fee is charged, and
    // an invoice of 600.50 also pays it below a limit of 1000 but not above one of 500.
    Opcoes taxa, acimaDoLimite, abaixoDoLimite;
    taxa.taxa = acimaDoLimite.taxa = abaixoDoLimite.taxa = 5.5;
    acimaDoLimite.limite = 500;
    abaixoDoLimite.limite = 1000;
    const Caso casos[] = {
        {"one payer, three bills, no term: due on the date given", semCliente, {1, 2, 3}, {},
         "00000001/F01/11.111.111/0001-91/600.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/600.50/600.50/0.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"grouped by bill", [this] { cliente(QStringLiteral("AgruparPor='CONHECIMENTO'")); }, {3, 1, 2}, {},
         "00000001/F01/11.111.111/0001-91/100.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000\n"
         "00000002/F01/11.111.111/0001-91/200.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000\n"
         "00000003/F01/11.111.111/0001-91/300.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/100.00/100.00/0.00/0.00/0.00/0.00/NAO/ABERTA\n"
         "00000002/001/001/2027-01-18/200.00/200.00/0.00/0.00/0.00/0.00/NAO/ABERTA\n"
         "00000003/001/001/2027-01-18/300.50/300.50/0.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"split by delivery city, else the recipient's",
         [this] {
             // Bills 1 and 3 have a delivery city, CAMPINAS, and make one invoice of 100.00 +
             // 300.50 = 400.50. Bill 2 has none, so its recipient's SAO PAULO counts, and its
             // 200.00 goes on an invoice of its own.
             cliente(QStringLiteral("DesmembraFaturPorCidade='SIM'"));
             for (int n : {1, 3})
                 db->exec(QStringLiteral("Insert into ConhecimentoLocalDeEntrega (FilialLancamento, Controle, Cidade, Uf) values ('01', :C, "
                                         "'CAMPINAS', 'SP')"),
                          {p("C", controle(n))});
         },
         {1, 2, 3}, {},
         "00000001/F01/11.111.111/0001-91/400.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000\n"
         "00000002/F01/11.111.111/0001-91/200.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/400.50/400.50/0.00/0.00/0.00/0.00/NAO/ABERTA\n"
         "00000002/001/001/2027-01-18/200.00/200.00/0.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"consolidation makes one invoice whatever the grouping", [this] { cliente(QStringLiteral("AgruparPor='CONHECIMENTO'")); },
         {1, 2, 3}, consolida, "00000001/F01/11.111.111/0001-91/600.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/600.50/600.50/0.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"a billing-group redirection bills the group's CNPJ",
         [this] {
             // The redirection is keyed by the first part of the CNPJ. The bill is still paid by
             // Pagador, and GerarFatura is called with Pagador, but the invoice carries the CNPJ
             // of Outro.
             cliente({});
             db->exec(QStringLiteral("Insert into ClienteGrupoFaturamento (CnpjBase, CnpjAFaturar) values ('11.111.111', :C)"),
                      {p("C", QLatin1String(Outro))});
         },
         {1}, {}, "00000001/F01/22.222.222/0001-00/100.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/100.00/100.00/0.00/0.00/0.00/0.00/NAO/ABERTA", 100.00},
        {"a condition of three terms from the invoice date",
         [this] {
             // Thirty, 60 and 90 days from 2026-12-19 fall on 2027-01-18, 2027-02-17 and
             // 2027-03-19. A third of 100.00 is 33.33, and the last instalment takes the odd cent
             // as 33.34.
             cliente(QStringLiteral("Condicao='930'"));
             db->exec(QStringLiteral("Insert into CONDICAODEFATURAMENTO (CodigoDeFaturamento, Descricao, Parcelas) values ('930', '30/60/90', 3)"));
             for (int prazo : {30, 60, 90})
                 db->exec(QStringLiteral("Insert into CONDICAOPRAZO (CodigoDeFaturamento, Prazo) values ('930', :P)"), {p("P", prazo)});
             // This row gives the invoice its account 3101 and cost 0200. The cases without it
             // expect 0000 in both places.
             db->exec(QStringLiteral("Insert into LancamentoAutomaticoContaECusto (Filial, TipoDeLancamento, IdPlanoDeConta, IdCentroDeCusto) "
                                     "values ('01', 'FATURAMENTO', '3101', '0200')"));
         },
         {1}, cedo, "00000001/F01/11.111.111/0001-91/100.00/0.00/930/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/3101/0200",
         "00000001/001/003/2027-01-18/33.33/33.33/0.00/0.00/0.00/0.00/NAO/ABERTA\n"
         "00000001/002/003/2027-02-17/33.33/33.33/0.00/0.00/0.00/0.00/NAO/ABERTA\n"
         "00000001/003/003/2027-03-19/33.34/33.34/0.00/0.00/0.00/0.00/NAO/ABERTA", 100.00},
        {"a term counted from the last bill", [this] { cliente(QStringLiteral("PrazoApartirDa='CONHECIMENTO', Prazo=28")); }, {1, 3, 2},
         cedo, "00000001/F01/11.111.111/0001-91/600.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2026-12-31/600.50/600.50/0.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"a term counted from the first bill", [this] { cliente(QStringLiteral("PrazoApartirDa='CONHECIMENTO', Prazo=28, DataMeiorMenor='MENOR'")); },
         {1, 3, 2}, cedo, "00000001/F01/11.111.111/0001-91/600.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2026-12-29/600.50/600.50/0.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"a term counted from the invoice", [this] { cliente(QStringLiteral("PrazoApartirDa='FATURA', Prazo=28")); }, {1}, cedo,
         "00000001/F01/11.111.111/0001-91/100.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-16/100.00/100.00/0.00/0.00/0.00/0.00/NAO/ABERTA", 100.00},
        {"a term that falls before the due date given", [this] { cliente(QStringLiteral("Prazo=5")); }, {1}, {},
         "00000001/F01/11.111.111/0001-91/100.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/100.00/100.00/0.00/0.00/0.00/0.00/NAO/ABERTA", 100.00},
        {"waiting discounts, one above its bill's freight",
         [this] {
             // The discount of 500 exceeds the 200.00 of its bill but is not cut there. The limit
             // is the invoice as a whole: 30 + 500 = 530 fits in 600.50 and leaves a balance of
             // 70.50.
             cliente({});
             for (const auto &[n, v] : {std::pair{1, 30.0}, std::pair{2, 500.0}})
                 db->exec(QStringLiteral("Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, ValorDoDesconto, Saldo, Situacao) "
                                         "values ('01', :C, '01', :C, :V, :V, 'AGUARDANDO FATURAMENTO')"),
                          {p("C", controle(n)), p("V", v)});
         },
         {1, 2, 3}, {}, "00000001/F01/11.111.111/0001-91/600.50/530.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/600.50/70.50/530.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"discounts above the invoice are cut to it",
         [this] {
             // A discount of 150 on an invoice of 100.00 counts as 100.00. Nothing is left to
             // receive, so the invoice is born BAIXADA and its instalment LIQUIDADA.
             cliente({});
             db->exec(QStringLiteral("Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, ValorDoDesconto, Saldo, Situacao) values "
                                     "('01', :C, '01', :C, 150, 150, 'AGUARDANDO FATURAMENTO')"),
                      {p("C", controle(1))});
         },
         {1}, {}, "00000001/F01/11.111.111/0001-91/100.00/100.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/BAIXADA/0000/0000",
         "00000001/001/001/2027-01-18/100.00/0.00/100.00/0.00/0.00/0.00/NAO/LIQUIDADA", 100.00},
        {"the collection fee without a limit", semCliente, {1}, taxa,
         "00000001/F01/11.111.111/0001-91/100.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/100.00/100.00/0.00/0.00/0.00/5.50/NAO/ABERTA", 100.00},
        {"the collection fee below the limit", semCliente, {1, 2, 3}, abaixoDoLimite,
         "00000001/F01/11.111.111/0001-91/600.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/600.50/600.50/0.00/0.00/0.00/5.50/NAO/ABERTA", 600.50},
        {"no collection fee above the limit", semCliente, {1, 2, 3}, acimaDoLimite,
         "00000001/F01/11.111.111/0001-91/600.50/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/600.50/600.50/0.00/0.00/0.00/0.00/NAO/ABERTA", 600.50},
        {"no collection fee for a payer who refuses it", [this] { cliente(QStringLiteral("TaxaDeCobranca='NAO'")); }, {1}, taxa,
         "00000001/F01/11.111.111/0001-91/100.00/0.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/100.00/100.00/0.00/0.00/0.00/0.00/NAO/ABERTA", 100.00},
        {"interest and fine by the ledger's rounding", semCliente, {1, 2, 3}, juros,
         "00000001/F01/11.111.111/0001-91/600.50/0.00/000/0.33/2.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000",
         "00000001/001/001/2027-01-18/600.50/600.50/0.00/1.98/12.01/0.00/SIM/ABERTA", 600.50},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The order matters: limpa removes what the last case left, the bills come next, and
        // prepara runs after them because some cases add rows that refer to those bills.
        limpa();
        conhecimento(1, 100.00);
        conhecimento(2, 200.00);
        conhecimento(3, 300.50);
        c.prepara();
        auto &b = financeiro();
        const QString l = lote(b);
        double total = 0;
        // A refusal here ends the whole test, not just the case, since the checks below need the
        // rows of a finished generation.
        ASSERT_EQ(gera(b, l, c.conhecimentos, c.opcoes, Pagador, &total), QString());
        EXPECT_DOUBLE_EQ(total, c.total);   // the stored freight, not the packet's
        EXPECT_EQ(faturas(l).toStdString(), std::string(c.faturas));
        EXPECT_EQ(duplicatas(l).toStdString(), std::string(c.duplicatas));
        // every bill on exactly one invoice, out of the queue, with its history line
        for (int n : c.conhecimentos) {
            EXPECT_EQ(conta(QStringLiteral("Select Count(*) from CONTARECEBERCONHECIMENTO where Controle=:C and Situacao='FATURADO'"),
                            {p("C", controle(n))}), 1);
            EXPECT_EQ(conta(QStringLiteral("Select Count(*) from CONHECIMENTOAFATURAR where Controle=:C"), {p("C", controle(n))}), 0);
            // The text stops before the last digit of the invoice number, because in the grouped
            // cases a bill may be on invoice 1, 2 or 3.
            EXPECT_TRUE(texto(QStringLiteral("Select Historico from ConhecimentoHistoricoNova where Controle=:C"), {p("C", controle(n))})
                            .startsWith(QStringLiteral("FATURADO NA FATURA 01-F01-0000000")));
        }
        // the instalments' boleto marks and the opening entries
        EXPECT_EQ(linhas(QStringLiteral("Select Distinct Portador, Bloqueto, Banco, CodigoDoProduto, EnviadaPorEmail, GeraRemessa, "
                                        "SituacaoImpressaoBloqueto, InstrucaoLivre01 from CONTARECEBERDUPLICATA"))
                      .toStdString(),
                  // consolidation sends no product
                  std::string("002/001/237/") + (c.opcoes.consolida ? "00000" : "00042") +
                      "/NAO/SIM/AGUARDANDO IMPRESSAO/APOS O VENCIMENTO COBRAR MULTA DE 2%");
        // One distinct row means that the opening entries share order 001 and code 001 and that
        // none is reversed. It does not count them; the next test adds up their amounts.
        EXPECT_EQ(linhas(QStringLiteral("Select Distinct OrdemDeLancamento, CodigoDeLancamento, Estornado from CONTARECEBERDUPLICATACC "
                                        "where CodigoDeLancamento='001'")).toStdString(),
                  "001/001/NAO");
        EXPECT_EQ(texto(QStringLiteral("Select Max(Observacao) from ContaReceberHistorico where Sistema='SIM'")),
                  QStringLiteral("FATURA GERADA NO LOTE %1 - Faturamento por Cliente TODAS").arg(l));
    }
}

// However the division rounds, the shares have to add up to the invoice in the instalments, in
// their balances and in the opening debits of the ledger. The two freights differ by one cent so
// that the odd cent falls on either side.
TEST_F(GeracaoDeFaturas, theReceivablesAndLedgerOpeningsOfAConditionAddUpToTheInvoice)
{
    struct Caso {
        QList<int> prazos;
        double frete;
        const char *duplicatas;
    };
    // The shares before the last are rounded, and the last takes what remains. 100.00 in three
    // gives 33.33 twice and 33.34, while 100.01 gives 33.34 twice and then 33.33. In two parts
    // 100.01 gives 50.00 and 50.01.
    const Caso casos[] = {
        {{0}, 100.00, "001/001/2026-12-19/100.00"},
        {{0, 30}, 100.00, "001/002/2026-12-19/50.00\n002/002/2027-01-18/50.00"},
        {{0, 30}, 100.01, "001/002/2026-12-19/50.00\n002/002/2027-01-18/50.01"},
        {{0, 30, 60}, 100.00, "001/003/2026-12-19/33.33\n002/003/2027-01-18/33.33\n003/003/2027-02-17/33.34"},
        {{0, 30, 60}, 100.01, "001/003/2026-12-19/33.34\n002/003/2027-01-18/33.34\n003/003/2027-02-17/33.33"},
        {{30, 60, 90}, 100.01, "001/003/2027-01-18/33.34\n002/003/2027-02-17/33.34\n003/003/2027-03-19/33.33"},
    };
    Opcoes noDia;
    noDia.vencimento = Emissao.date();   // the share at sight stays on the invoice's day
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.frete << " em " << c.prazos.size() << " prazos, o primeiro " << c.prazos.first());
        limpa();
        conhecimento(1, c.frete);
        cliente(QStringLiteral("Condicao='930'"));
        // The number of instalments is stored beside the terms, so it is taken from the same list
        // to keep the two in agreement.
        db->exec(QStringLiteral("Insert into CONDICAODEFATURAMENTO (CodigoDeFaturamento, Descricao, Parcelas) values ('930', 'TESTE', :N)"),
                 {p("N", int(c.prazos.size()))});
        for (int prazo : c.prazos)
            db->exec(QStringLiteral("Insert into CONDICAOPRAZO (CodigoDeFaturamento, Prazo) values ('930', :P)"), {p("P", prazo)});
        auto &b = financeiro();
        const QString l = lote(b);
        ASSERT_EQ(gera(b, l, {1}, noDia), QString());
        // No batch filter is needed, as limpa has left this invoice as the only one.
        EXPECT_EQ(linhas(QStringLiteral("Select D.Ordem, D.Vencimento, D.ValorDaDuplicata from CONTARECEBERDUPLICATA D order by D.Ordem"))
                      .toStdString(),
                  c.duplicatas);
        // The sum of doubles may miss the cent by a tiny binary error, so it is rounded to two
        // places before the comparison.
        const auto soma = [this](const char *sql) { return std::round(db->scalar(QLatin1String(sql)).toDouble() * 100) / 100; };
        EXPECT_DOUBLE_EQ(soma("Select ValorDaFatura from CONTARECEBER"), c.frete);
        EXPECT_DOUBLE_EQ(soma("Select Sum(ValorDaDuplicata) from CONTARECEBERDUPLICATA"), c.frete);
        EXPECT_DOUBLE_EQ(soma("Select Sum(Saldo) from CONTARECEBERDUPLICATA"), c.frete);
        EXPECT_DOUBLE_EQ(soma("Select Sum(Debito) from CONTARECEBERDUPLICATACC where CodigoDeLancamento='001'"), c.frete);
    }
}

// Each bill belongs to a different establishment of the base 11.111.111, and the invoice goes to
// the one named in the call, with 100.00 + 250.00 = 350.00.
TEST_F(GeracaoDeFaturas, theShortFormBillsSeveralEstablishmentsOfOneGroupToThePayerGiven)
{
    conhecimento(1, 100.00);
    conhecimento(2, 250.00, Filial2);
    auto &b = financeiro();
    const QString l = lote(b);
    double total = 0;
    // This form has 19 arguments where gera sends 23. Among those it lacks are the fine, the
    // reference value and the packed text with the login, so it cannot go through gera.
    const QVariant r = b.appServer().call(
        QStringLiteral("GerarFatura"),
        {QStringLiteral("01"), QStringLiteral("01"), QString::fromLatin1(Pagador), Emissao, remote::Arg::ref(total), l, 1.66,
         QStringLiteral("002"), QStringLiteral("001"), 350.0, QDateTime(QDate(2027, 1, 3), QTime(0, 0)),
         QVariant::fromValue(pacote({1, 2})), 0, 1.66, QStringLiteral("PERSONALIZADO"), QStringLiteral("IMPRESSO (LASER)"), QString(),
         QString(), QStringLiteral("FATURA")});
    ASSERT_EQ(r.toString(), QString());
    EXPECT_DOUBLE_EQ(total, 350.0);
    EXPECT_EQ(faturas(l).toStdString(), "00000001/F01/11.111.111/0001-91/350.00/0.00/000/1.66/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000");
    // The interest is 1.66 % of 350.00, which is 5.81 per day. The fee of 1.66 is a fixed amount
    // and is stored as it was sent. With no fine in this form, the fine mark stays NAO.
    EXPECT_EQ(duplicatas(l).toStdString(), "00000001/001/001/2027-01-03/350.00/350.00/0.00/5.81/0.00/1.66/NAO/ABERTA");
    EXPECT_EQ(vinculos(l).toStdString(), "00000001/000000007001/FATURADO\n00000001/000000007002/FATURADO");
    // the long form keeps to the payer's own establishment
    conhecimento(4, 80.00, Filial2);
    // The bill of Filial2 is refused here although the short form has just billed one like it. The
    // message names the payer of the call, not the bill's own.
    EXPECT_EQ(gera(b, l, {4}), QStringLiteral("Conhecimento 01-00007004 não é pago pelo cliente 11.111.111/0001-91!"));
}

// Bill 2 is the one without a fault. Bills 3 and 4 are wrong from the start by payer and company,
// and 1, 5 and 6 become wrong below by being invoiced, cancelled and taken out of the queue.
TEST_F(GeracaoDeFaturas, aRefusedGenerationNamesTheBillAndWritesNothing)
{
    conhecimento(1, 100.00);
    conhecimento(2, 200.00);
    conhecimento(3, 300.00, Outro);
    conhecimento(4, 400.00, Pagador, "02");
    conhecimento(5, 500.00);
    conhecimento(6, 600.00);
    auto &b = financeiro();
    const QString l = lote(b);
    // This generation must succeed, because the first refusal quotes its invoice number, 00000001.
    ASSERT_EQ(gera(b, l, {1}), QString());
    db->exec(QStringLiteral("Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='CANCELADO' where Controle=:C"), {p("C", controle(5))});
    db->exec(QStringLiteral("Delete from CONHECIMENTOAFATURAR where Controle=:C"), {p("C", controle(6))});
    Opcoes semPortador;
    semPortador.portador = QStringLiteral("777");
    Opcoes semBoleto;
    semBoleto.bloqueto = QStringLiteral("099");
    Opcoes antesDaEmissao;
    antesDaEmissao.vencimento = QDate(2026, 12, 18);
    struct Caso { const char *nome; QList<int> conhecimentos; Opcoes opcoes; QString lote; QString mensagem; };
    // In the cases about a bill, the good bill 2 comes first in the packet. Its being left
    // untouched shows that one bad bill refuses the whole call, even after a good one has been
    // read.
    const Caso casos[] = {
        {"already invoiced", {2, 1}, {}, l, QStringLiteral("Conhecimento 01-00007001 já esta Faturado na Fatura 01-F01-00000001")},
        {"cancelled", {2, 5}, {}, l, QStringLiteral("Conhecimento 01-00007005 está cancelado!")},
        {"out of the queue", {2, 6}, {}, l, QStringLiteral("Conhecimento 01-00007006 não está aguardando faturamento!")},
        {"another payer's", {2, 3}, {}, l, QStringLiteral("Conhecimento 01-00007003 não é pago pelo cliente 11.111.111/0001-91!")},
        {"another company's", {2, 4}, {}, l, QStringLiteral("Conhecimento 01-00007004 não pertence à empresa 01!")},
        {"an unknown bearer", {2}, semPortador, l, QStringLiteral("Portador 777 não cadastrado!")},
        {"unknown boleto settings", {2}, semBoleto, l, QStringLiteral("Bloqueto 099 do portador 002 não cadastrado!")},
        {"an unknown batch", {2}, {}, QStringLiteral("2001/01/01 00:00:00"), QStringLiteral("Lote de Faturamento 2001/01/01 00:00:00 não cadastrado!")},
        {"due before the issue", {2}, antesDaEmissao, l, QStringLiteral("A data de vencimento é anterior à emissão da fatura!")},
        {"an empty packet", {}, {}, l, QStringLiteral("Nenhum conhecimento informado para a fatura!")},
    };
    // The snapshot is taken with bill 1 already invoiced and the two bills already changed, so it
    // holds real rows that a refused call could disturb.
    const QString antes = estado();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(gera(b, c.lote, c.conhecimentos, c.opcoes), c.mensagem);
        EXPECT_EQ(estado().toStdString(), antes.toStdString());
    }
    // the client's totals differ from the stored ones: only the stored count
    Opcoes outroTotal;
    outroTotal.totalDoCliente = 12345.67;
    double total = 0;
    // Bill 2 is accepted at last, which proves that the refusals left it as it was. The client's
    // 12345.67 is ignored and 200.00 comes back through the reference.
    EXPECT_EQ(gera(b, l, {2}, outroTotal, Pagador, &total), QString());
    EXPECT_DOUBLE_EQ(total, 200.0);
    // The new invoice is 00000002, right after the first, so the refused calls used up no number.
    EXPECT_EQ(texto(QStringLiteral("Select ValorDaFatura from CONTARECEBER where Fatura='00000002'")), QStringLiteral("200"));
}

// Only documents the authority took are billed: a bill whose CT-e exists and is not authorised
// (rejected, denied, cancelled, in process, numbered but unanswered) is left out of every billing
// mode and refused by GerarFatura by name; an authorised CT-e and a paper bill go as before.
TEST_F(GeracaoDeFaturas, aBillWhoseCTeIsNotAuthorisedIsLeftOutOfEverySelectionAndRefused)
{
    struct Caso { int n; const char *status; bool chave; bool faturavel; };
    // The status alone does not decide. Bills 16 and 19 both have 000, but 16 has a key and is
    // refused, while 19 has none and counts as a paper bill. Bill 17 has no key either and is
    // refused by its status ENV.
    const Caso casos[] = {
        {11, "539", true, false}, {12, "225", true, false}, {13, "110", true, false}, {14, "101", true, false},
        {15, "105", true, false}, {16, "000", true, false}, {17, "ENV", false, false},
        {18, "100", true, true}, {19, "000", false, true},   // authorised CT-e; paper bill
    };
    QSet<QString> faturaveis;
    // The by-manifest selection needs a released manifest on a trip, so one of each is made to
    // hold all the bills of the table.
    db->exec(QStringLiteral("Insert into VIAGEM (Filial, NumeroDaViagem, Emissao, DataSaida, Situacao) values ('01', '00007001', :E, :E, "
                            "'VIAGEM LIBERADA')"),
             {d("E", Emissao)});
    db->exec(QStringLiteral("Insert into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao, Emissao) "
                            "values ('01', '00007001', 'UNI', '00007001', '02', 'MANIFESTO LIBERADO', :E)"),
             {d("E", Emissao)});
    for (const Caso &k : casos) {
        conhecimento(k.n, 10.0 * k.n);
        // The last four digits of the bill's number are set into the 44-digit key, so no two bills
        // share one. A bill without a key gets a null, not an empty text.
        db->exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte=:S, DACTE=:K where Controle=:C"),
                 {p("S", QLatin1String(k.status)),
                  p("K", k.chave ? QVariant(QStringLiteral("352612112223330001815700100000%1").arg(7000 + k.n, 4, 10, QLatin1Char('0'))
                                            + QStringLiteral("1000000011"))
                                 : QVariant()),
                  p("C", controle(k.n))});
        if (k.faturavel)
            faturaveis.insert(controle(k.n));
        // all on one manifest, for the by-manifest mode
        db->exec(QStringLiteral("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                                "Controle, Conhecimento, FilialDestino) values ('01', '00007001', 'UNI', '00007001', '01', :C, :N, '02')"),
                 {p("C", controle(k.n)), p("N", controle(k.n).right(8))});
    }
    // Rows of the demo data may come back too, so just the controls of this fixture are kept. The
    // set leaves aside order and repetition, which are not what this test is about.
    const auto listados = [&](const QString &sql, const Params &ps) {
        QSet<QString> out;
        const data::DataPacket r = db->query(sql, ps);
        const int i = r.indexOf(QStringLiteral("Controle"));
        for (const data::Row &l : r.rows)
            if (const QString c = l.value(i).toString().trimmed(); c.startsWith(QLatin1String("0000000070")))
                out.insert(c);
        return out;
    };
    // The last issue date, 2026-12-31, takes in the bills, issued from the 11th to the 19th, so
    // none is left out for its date.
    billing::EscolhasDaSelecao e;
    e.ate = QDate(2026, 12, 31);
    e.cnpj = QLatin1String(Pagador);
    e.empresa = QStringLiteral("01");
    for (const auto &[nome, modo] : {std::pair{"per client", billing::ModoDeFaturamento::Cliente},
                                     std::pair{"general", billing::ModoDeFaturamento::Geral},
                                     std::pair{"by bearer", billing::ModoDeFaturamento::Portador}}) {
        SCOPED_TRACE(nome);
        e.modo = modo;
        // The selection by bearer finds payers through their own bearer, and the fixture's payer
        // has none until this update.
        if (modo == billing::ModoDeFaturamento::Portador)
            db->exec(QStringLiteral("Update CLIENTE set Portador='002' where Cnpj=:C"), {p("C", QLatin1String(Pagador))});
        e.portador = QStringLiteral("002");
        const billing::InstrucaoDaSelecao a = billing::instrucaoDosPagadores(e);
        // The payer query has to return someone, since bills 18 and 19 are billable. Which bills
        // it rests on is checked by the second query.
        EXPECT_FALSE(db->query(a.sql, a.params).rows.isEmpty());
        const billing::InstrucaoDaSelecao b = billing::instrucaoDosConhecimentos(e, QLatin1String(Pagador));
        EXPECT_EQ(listados(b.sql, b.params), faturaveis);
    }
    e.modo = billing::ModoDeFaturamento::Conhecimento;
    // In this mode a single bill is chosen by its entry branch and control. Both queries must give
    // one row for a billable bill and none for the others, so a refused bill does not even bring
    // up its payer.
    for (const Caso &k : casos) {
        e.filialLancamento = QStringLiteral("01");
        e.controle = controle(k.n);
        const billing::InstrucaoDaSelecao a = billing::instrucaoDosPagadores(e);
        EXPECT_EQ(db->query(a.sql, a.params).rows.size(), k.faturavel ? 1 : 0) << k.status;
        const billing::InstrucaoDaSelecao b = billing::instrucaoDosConhecimentos(e, QLatin1String(Pagador));
        EXPECT_EQ(listados(b.sql, b.params).size(), k.faturavel ? 1 : 0) << k.status;
    }
    // The % passed for the two last parameters matches any text, so neither CIF/FOB nor the
    // payment condition narrows the result.
    const Params doManifesto{p("Filial", QStringLiteral("01")), p("NumeroDaViagem", QStringLiteral("00007001")), p("Serie", QStringLiteral("UNI")),
                             p("Manifesto", QStringLiteral("00007001")), p("CifFob2", QStringLiteral("%")), p("Condicao2", QStringLiteral("%"))};
    EXPECT_EQ(listados(QLatin1String(billing::consultas::ConhecimentosDoManifestoAFaturar), doManifesto), faturaveis);

    // GerarFatura refuses each of the others by name and writes nothing; the two go together
    auto &b = financeiro();
    const QString l = lote(b);
    const QString antes = estado();
    for (const Caso &k : casos) {
        if (k.faturavel)
            continue;
        SCOPED_TRACE(k.status);
        // The refused bill is placed between two billable ones. The message must name it with its
        // status, and neither neighbour may be invoiced without it.
        EXPECT_EQ(gera(b, l, {18, k.n, 19}),
                  QString::fromUtf8("Conhecimento 01-%1 não pode ser faturado: o CT-e não está autorizado pelo SEFAZ (status %2)!")
                      .arg(controle(k.n).right(8), QLatin1String(k.status)));
        EXPECT_EQ(estado().toStdString(), antes.toStdString());
    }
    // The authorised bill and the paper bill share one invoice, numbered 00000001, so the seven
    // refusals before it took no number.
    EXPECT_EQ(gera(b, l, {18, 19}), QString());
    EXPECT_EQ(vinculos(l), QStringLiteral("00000001/%1/FATURADO\n00000001/%2/FATURADO").arg(controle(18), controle(19)));
}

// "já esta Faturado" and the other refusals name a bill without a number yet by its control.
TEST(NomeDoConhecimento, aBillWithoutANumberIsNamedByItsControl)
{
    // The function works on the values alone, so this test needs no server or database. When a
    // bill number is present it is used with the branch beside it, and the control does not
    // appear.
    EXPECT_EQ(billing::geracao::nomeDoConhecimento({QStringLiteral("01"), QStringLiteral("000000009001"), QStringLiteral("01"),
                                                    QStringLiteral("00000101"), {}, {}, 0}),
              QStringLiteral("Conhecimento 01-00000101"));
    // Branch and number are both empty here, so the name falls back on the first two values, the
    // entry branch and the control.
    EXPECT_EQ(billing::geracao::nomeDoConhecimento({QStringLiteral("01"), QStringLiteral("000000009001"), QString(), QString(), {}, {}, 0}),
              QStringLiteral("Conhecimento 01-000000009001"));
}

TEST_F(GeracaoDeFaturas, batchesOfOneSecondAreDistinctAndSessionsNeverShareABillOrANumber)
{
    // two workstations pressing in the same second
    auto &b1 = financeiro();
    auto &b2 = financeiro();
    // Both sessions propose 10:30:00. The first gets it and the second is moved on to 10:30:01, so
    // the batch number stays unique.
    const QString l1 = lote(b1), l2 = lote(b2);
    EXPECT_EQ(l1, QStringLiteral("2026/12/19 10:30:00"));
    EXPECT_EQ(l2, QStringLiteral("2026/12/19 10:30:01"));
    // A text that is no date is not refused. The server answers with the next free second,
    // 10:30:02.
    EXPECT_EQ(lote(b1, QStringLiteral("qualquer coisa")), QStringLiteral("2026/12/19 10:30:02"));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from FATURAMENTOLOTE")), 3);

    // eight sessions, disjoint payers, five bills each
    constexpr int sessoes = 8;
    std::vector<remote::ConnectionBroker *> brokers;
    QStringList pagadores;
    // Session s owns bills 10 + 5s to 14 + 5s: session 0 has 10 to 14 and session 7 has 45 to 49.
    // No bill or payer is shared, so a refusal in this part could come only from the sessions
    // disturbing each other.
    for (int s = 0; s < sessoes; ++s) {
        const QString cnpj = QStringLiteral("33.000.00%1/0001-00").arg(s);
        pagadores << cnpj;
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, 'PAGADOR')"), {p("C", cnpj)});
        for (int k = 0; k < 5; ++k)
            conhecimento(10 + s * 5 + k, 10.0 + k);
        // The bills were inserted for Pagador and are handed to the session's payer here.
        // Comparing controls as text works because they are zero-filled to the same width.
        db->exec(QStringLiteral("Update CONHECIMENTO set CnpjResponsavelPeloFrete=:P where Controle>=:De and Controle<=:Ate"),
                 {p("P", cnpj), p("De", controle(10 + s * 5)), p("Ate", controle(14 + s * 5))});
        // The connections are opened on the main thread, one per session, before a thread starts.
        brokers.push_back(&financeiro());
    }
    std::mutex m;
    QStringList recusas;
    std::vector<std::thread> ts;
    // The session index is captured by value, because the loop goes on changing it while the
    // threads run. The rest is shared by reference and stays alive until the joins.
    for (int s = 0; s < sessoes; ++s)
        ts.emplace_back([&, s] {
            for (int k = 0; k < 5; ++k) {
                // The bytes are kept in a local because gera takes a bare pointer, which must stay
                // valid for the whole call.
                const QByteArray pag = pagadores[s].toLatin1();
                const QString r = gera(*brokers[s], l1, {10 + s * 5 + k}, {}, pag.constData());
                if (!r.isEmpty()) {
                    // The threads share this list, so adding to it is guarded. The main thread
                    // reads it after the joins and needs no lock.
                    std::lock_guard<std::mutex> g(m);
                    recusas << r;
                }
            }
        });
    for (std::thread &t : ts)
        t.join();
    EXPECT_TRUE(recusas.isEmpty()) << recusas.join(u'\n').toStdString();
    QStringList numeros = linhas(QStringLiteral("Select Fatura from CONTARECEBER where NumeroDoLote=:L Order By Fatura"), {p("L", l1)})
                              .split(u'\n');
    ASSERT_EQ(numeros.size(), sessoes * 5);
    // Forty invoices from eight sessions must be numbered 00000001 to 00000040 with no gap and no
    // repeat, whichever session took which.
    for (int i = 0; i < numeros.size(); ++i)
        EXPECT_EQ(numeros[i], QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0')));

    // two sessions given the same bill: one invoice holds it, the other session is told
    conhecimento(1, 100.00);
    QString r1, r2;
    // Each thread writes its own result, and both are read after the joins.
    std::thread a([&] { r1 = gera(b1, l2, {1}); });
    std::thread b([&] { r2 = gera(b2, l2, {1}); });
    a.join();
    b.join();
    // Either session may win, so the two results are compared as a set: one is empty, the other a
    // refusal. The 36 characters end within the word Faturado, which leaves the invoice number out
    // of the comparison.
    EXPECT_EQ(QSet<QString>({r1.left(36), r2.left(36)}),
              QSet<QString>({QString(), QStringLiteral("Conhecimento 01-00007001 já esta Fat")}));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from CONTARECEBERCONHECIMENTO where Controle=:C"), {p("C", controle(1))}), 1);
    // The losing session must leave no invoice header behind either, so its batch holds a single
    // invoice.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from CONTARECEBER where NumeroDoLote=:L"), {p("L", l2)}), 1);
}

// The first batch holds invoices 1 and 2, one bill each because of the grouping, and the second
// batch holds invoice 3. Bill 4 is never invoiced. Together they show that a cancellation reaches
// its own batch and nothing else.
TEST_F(GeracaoDeFaturas, aCancelledBatchPutsItsBillsAndDiscountsBackAndIsRefusedWholeWhenReceived)
{
    for (int n = 1; n <= 4; ++n)
        conhecimento(n, 100.0 * n);
    db->exec(QStringLiteral("Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, ValorDoDesconto, Saldo, Situacao) values "
                            "('01', :C, '01', :C, 25, 25, 'AGUARDANDO FATURAMENTO')"),
             {p("C", controle(1))});
    cliente(QStringLiteral("AgruparPor='CONHECIMENTO'"));
    auto &b = financeiro();
    const QString l = lote(b);
    ASSERT_EQ(gera(b, l, {1, 2}), QString());
    const QString outro = lote(b);
    ASSERT_EQ(gera(b, outro, {3}), QString());
    // the discount used by its bill's invoice: its state, no balance, the invoice's key
    EXPECT_EQ(linhas(QStringLiteral("Select Saldo, Situacao, Empresa, Fatura, SerieDaFatura from Desconto where Controle like '0000000070%'")).toStdString(),
              "0.00/DESCONTO EFETUADO/01/00000001/F01");
    // Unlike GerarFatura, a refused cancellation comes as a RemoteError, so the caller has to
    // catch it.
    const auto cancela = [&](const QString &numero) {
        return b.appServer().call(QStringLiteral("CancelaLoteFaturamento"), {numero, QStringLiteral("FALSO")});
    };

    // a received instalment refuses the whole batch, naming the invoice, and changes nothing
    db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                            "CodigoDeLancamento, Debito, Credito, Estornado) values ('01', '00000002', 'F01', '001/001', '002', '007', "
                            "0, 50, 'NAO')"));
    const QString antes = estado();
    try {
        cancela(l);
        ADD_FAILURE() << "a batch with a receipt was cancelled";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("O Lote de Faturamento %1 não pode ser cancelado. Faturas: 01-F01-00000002 (RECEBIMENTO NA DUPLICATA 001/001)").arg(l));
    }
    // Invoice 1 has no receipt, yet it must stay as it was too: the batch is cancelled whole or
    // not at all.
    EXPECT_EQ(estado().toStdString(), antes.toStdString());
    // Reversing the receipt, with the row still there, is enough to let the batch go.
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATACC set Estornado='SIM' where Fatura='00000002' and OrdemDeLancamento='002'"));

    // an instalment already at the bank is told to write it off
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set ArquivoRemessa='CB191201.REM', GeraRemessa='NAO' where Fatura='00000001'"));
    EXPECT_TRUE(cancela(l).toBool());
    EXPECT_EQ(linhas(QStringLiteral("Select Fatura, SituacaoDaFatura from CONTARECEBER Order By Fatura")).toStdString(),
              "00000001/CANCELADA\n00000002/CANCELADA\n00000003/ATIVA");
    // Invoice 1 was already in a bank file, so its instalment gets the occurrence 02 and is marked
    // for sending again. Invoice 2 never was, and its occurrence stays empty. Invoice 3 belongs to
    // the other batch and remains open.
    EXPECT_EQ(linhas(QStringLiteral("Select Fatura, SituacaoDaDuplicata, IdentificacaoDaOcorrencia, GeraRemessa from CONTARECEBERDUPLICATA "
                                    "Order By Fatura")).toStdString(),
              "00000001/CANCELADA/02/SIM\n00000002/CANCELADA//SIM\n00000003/ABERTA//SIM");
    EXPECT_EQ(vinculos(l).toStdString(), "00000001/000000007001/CANCELADO\n00000002/000000007002/CANCELADO");
    // Bills 1 and 2 are back under 001 beside bill 4, which never left. Bill 3 is missing because
    // its invoice still stands.
    EXPECT_EQ(linhas(QStringLiteral("Select Controle, CodigoDeBloqueio from CONHECIMENTOAFATURAR where Controle like '0000000070%' Order By Controle")).toStdString(),
              "000000007001/001\n000000007002/001\n000000007004/001");
    // The discount regains its whole balance of 25.00 and its waiting state, and the invoice
    // number is cleared from it, so a later invoice can use it.
    EXPECT_EQ(linhas(QStringLiteral("Select Saldo, Situacao, Fatura from Desconto where Controle like '0000000070%'")).toStdString(), "25.00/AGUARDANDO FATURAMENTO/");
    // Max compares the texts, and GERADA sorts after CANCELADA. This therefore shows that the line
    // of the generation was kept, and the count below finds the line added by the cancellation.
    EXPECT_EQ(texto(QStringLiteral("Select Max(Observacao) from ContaReceberHistorico where Fatura='00000001'")),
              QStringLiteral("FATURA GERADA NO LOTE %1 - Faturamento por Cliente TODAS").arg(l));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from ContaReceberHistorico where Fatura='00000001' and Observacao like 'FATURA CANCELADA COM O LOTE%'")), 1);

    // a second cancellation changes nothing
    const QString depois = estado();
    // Repeating the cancellation is answered with true, not with an error. The snapshot shows that
    // it adds no second history line and no second discount.
    EXPECT_TRUE(cancela(l).toBool());
    EXPECT_EQ(estado().toStdString(), depois.toStdString());

    // a bill whose invoice was cancelled may be changed again; one still invoiced may not
    const auto mudaPagador = [&](int n) {
        try {
            return b.appServer()
                .call(QStringLiteral("AlteraResponsavelPeloFrete"), {QStringLiteral("01"), controle(n), QString::fromLatin1(Pagador),
                                                                    QStringLiteral("QUALQUER"), QStringLiteral("OUTRO")})
                .toBool();
        } catch (const data::RemoteError &) {
            return false;
        }
    };
    EXPECT_TRUE(mudaPagador(2));
    EXPECT_FALSE(mudaPagador(3));

    // the bills are invoiced again, with their discount
    cliente({});
    const QString novo = lote(b);
    ASSERT_EQ(gera(b, novo, {1, 2}), QString());
    // With the grouping cleared, both bills share one invoice: 100 + 200 = 300.00, with the
    // discount of 25.00. Its number is 00000004, as the numbers of cancelled invoices are not used
    // again.
    EXPECT_EQ(faturas(novo).toStdString(), "00000004/F01/11.111.111/0001-91/300.00/25.00/000/0.00/0.00/AGUARDANDO IMPRESSAO/ATIVA/0000/0000");
    // Bill 1 has two links by now, the cancelled one and the new one.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from CONTARECEBERCONHECIMENTO where Controle=:C"), {p("C", controle(1))}), 2);
}

} // namespace

namespace {

// This test takes bills from the demo data rather than from conhecimento, so it sends them through
// a complete cycle without fixed amounts or numbers.
TEST_F(GeracaoDeFaturas, theDemosWaitingBillsBecomeAnInvoiceAndComeBackWithTheBatch)
{
    const data::DataPacket esperando = db->query(QStringLiteral(
        "Select C.FilialLancamento, C.Controle from CONHECIMENTO C inner join CONHECIMENTOAFATURAR F on "
        "(F.FilialLancamento=C.FilialLancamento and F.Controle=C.Controle) where C.CnpjResponsavelPeloFrete='33.445.566/0001-86' "
        "and C.Empresa='01' and F.CodigoDeBloqueio='001'"));
    // An empty list would let the rest pass without testing anything, so the test stops here if
    // the demo has no waiting bill for this payer.
    ASSERT_FALSE(esperando.rows.isEmpty());
    data::DataPacket pk;
    // The packet carries just the two columns that identify a bill, in the order of the query
    // above, because its rows are copied over as they are. With no freight column sent, the total
    // must come from the stored bills.
    for (const char *c : {"FilialLancamento", "Controle"}) {
        data::FieldDef f;
        f.name = QLatin1String(c);
        f.size = 12;
        pk.fields << f;
    }
    pk.rows = esperando.rows;
    auto &b = financeiro();
    const QString l = lote(b);
    double total = 0, referencia = 0;
    const QString login = QStringLiteral("MASTER").leftJustified(15);
    const QVariant r = b.appServer().call(
        QStringLiteral("GerarFatura"),
        {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("33.445.566/0001-86"), Emissao, remote::Arg::ref(total), l, 0.1, 2.0,
         QStringLiteral("002"), QStringLiteral("001"), 0.0, QDateTime(QDate(2027, 1, 18), QTime(0, 0)), QVariant::fromValue(pk), 0, 0,
         QStringLiteral("REGISTRADO"), QStringLiteral("LASER"), QString(), QString(), QString(), QStringLiteral("Faturamento Geral"),
         remote::Arg::ref(referencia), QStringLiteral("NAO") + login + QStringLiteral("00000")});
    ASSERT_EQ(r.toString(), QString());
    // The amount depends on the demo's bills, so it is just required to be positive.
    EXPECT_GT(total, 0);
    // The number of links equals the number of bills sent, so none was dropped on the way to the
    // invoice.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from CONTARECEBERCONHECIMENTO V inner join CONTARECEBER R on (R.Empresa=V.Empresa "
                                   "and R.Fatura=V.Fatura and R.SerieDaFatura=V.SerieDaFatura) where R.NumeroDoLote=:L"),
                    {p("L", l)}),
              esperando.rows.size());
    EXPECT_TRUE(b.appServer().call(QStringLiteral("CancelaLoteFaturamento"), {l, QStringLiteral("MASTER")}).toBool());
    // The selection took bills under 001, so after the cancellation each of them has to be back in
    // the queue with that same code.
    for (const data::Row &k : esperando.rows)
        EXPECT_EQ(texto(QStringLiteral("Select CodigoDeBloqueio from CONHECIMENTOAFATURAR where FilialLancamento=:F and Controle=:C"),
                        {p("F", k.value(0)), p("C", k.value(1))}),
                  QStringLiteral("001"));
}

} // namespace
