// The proof-of-delivery selections on each engine (SQLite here, PostgreSQL with the test
// command's cluster): who is listed, the whole final day, the current invoice, the deadline
// day table from the database, the open documents by branch choice and the memo's choices.
#include "appserver/db/tests/DbFixture.h"
#include "delivery/reports/ConsultasDeComprovantes.h"
#include "delivery/reports/ImpressaoDeComprovantes.h"
#include "delivery/reports/PrazoDeEntregas.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::comprovantes;
using cv::db::test::P;

namespace {

// The punctuated form is used both for the CLIENTE rows and for the bills, so the two match as
// plain text; a change of format has to be made in both.
const QString kRemetente = QStringLiteral("11.111.111/0001-11"), kDestinatario = QStringLiteral("22.222.222/0001-22");

// The month comes last because nearly all the data sits in December 2026; dia(12, 18) is 12
// December at 18:00, while dia(12) is midnight at the start of that day.
QVariant dia(int d, int h = 0, int mes = 12) { return QDateTime(QDate(2026, mes, d), QTime(h, 0)); }

// One row of test data for CONHECIMENTO. The members with defaults stand last so that an ordinary
// bill can leave them out of its braces.
struct Cnh {
    const char *controle, *serie, *situacao, *origem, *destino;
    // An empty {} in one of these stands for a date that has not happened, such as the delivery of
    // a bill that is still open. cadastro also fills the emission and the altered emission.
    QVariant cadastro, previsao, entrega, lacto;
    QString remetente = kRemetente, destinatario = kDestinatario;
    // How many invoice rows the bill receives; selections that list by invoice return the bill
    // that many times.
    int notas = 1;
};

class ConsultasDeComprovantes : public db::test::DbTest {
protected:
    // Builds the same data for each test, from clients and branches to bills and then the rows
    // that point at those bills. The expected lists below depend on these exact dates, so a new
    // bill can change several tests.
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // the connection is used.
        if (IsSkipped())
            return;
        // The consumer gets a client row as well, so bill 8 cannot drop out of a list merely
        // because its consignee is unknown. The sender 99.999.999/0001-99 of bill 3 is
        // deliberately left without one.
        for (const auto &[cnpj, nome] : {std::pair{kRemetente, "REMETENTE LTDA"}, std::pair{kDestinatario, "DESTINO SA"},
                                         std::pair{QStringLiteral("00.000.000/0000-00"), "CONSUMIDOR"}})
            conn->exec(QStringLiteral("Insert Into CLIENTE (Cnpj, RazaoSocial, Uf, Cidade) Values (:c, :n, 'SP', 'CAMPINAS')"),
                       {P("c", cnpj), P("n", QLatin1String(nome))});
        // The company and the branches are inserted only when absent, so a database that already
        // holds them does not get a second row.
        if (conn->scalar(QStringLiteral("Select count(*) From EMPRESA Where Empresa='01'")).toInt() == 0)
            conn->exec(QStringLiteral("Insert Into EMPRESA (Empresa, RazaoSocial) Values ('01', 'TRANSPORTES')"));
        // The city is built from the code, so branch 02 lies in "CIDADE 02", the city the deadline
        // row further down refers to.
        for (const char *f : {"01", "02", "03"})
            if (conn->scalar(QStringLiteral("Select count(*) From FILIAL Where Filial=:f"), {P("f", QLatin1String(f))}).toInt() == 0)
                conn->exec(QStringLiteral("Insert Into FILIAL (Filial, Empresa, Sigla, Cidade, Uf) Values (:f, '01', :s, :c, 'SP')"),
                           {P("f", QLatin1String(f)), P("s", QStringLiteral("F") + QLatin1String(f)),
                            P("c", QStringLiteral("CIDADE ") + QLatin1String(f))});
        const Cnh bills[] = {
            // delivered in the evening of the final day, two invoices
            {"000000000001", "UNI", "DOCUMENTO IMPRESSO", "01", "02", dia(1), dia(11), dia(12, 18), dia(12, 19), kRemetente,
             kDestinatario, 2},
            {"000000000002", "UNI", "CANCELADO", "01", "02", dia(1), dia(11), dia(11), dia(11, 9)},
            // its sender is no client
            {"000000000003", "UNI", "DOCUMENTO IMPRESSO", "01", "02", dia(1), dia(11), dia(11), dia(11, 9),
             QStringLiteral("99.999.999/0001-99")},
            {"000000000004", "X", "DOCUMENTO IMPRESSO", "01", "02", dia(1), dia(11), dia(11), dia(11, 9)},
            // after the period
            {"000000000005", "UNI", "DOCUMENTO IMPRESSO", "01", "02", dia(1), dia(11), dia(13), dia(13)},
            // still open: at branch 01 waiting, on a manifest to 02, to a consumer, cancelled, forecast ahead
            {"000000000006", "UNI", "DOCUMENTO IMPRESSO", "02", "01", dia(2), dia(10), {}, {}, kRemetente, kDestinatario, 3},
            {"000000000007", "UNI", "DOCUMENTO IMPRESSO", "01", "02", dia(3), dia(10), {}, {}},
            {"000000000008", "UNI", "DOCUMENTO IMPRESSO", "01", "02", dia(3), dia(10), {}, {}, kRemetente,
             QStringLiteral("00.000.000/0000-00")},
            {"000000000009", "UNI", "CANCELADO", "01", "02", dia(3), dia(10), {}, {}},
            {"000000000010", "UNI", "DOCUMENTO IMPRESSO", "01", "02", dia(5), dia(20), {}, {}},
            // entered after the "Até" date
            {"000000000011", "UNI", "DOCUMENTO IMPRESSO", "01", "02", dia(16), dia(20), {}, {}},
        };
        for (const Cnh &b : bills) {
            // The type is given explicitly because an empty QVariant cannot tell that it stands
            // for a date.
            auto d = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v, data::FieldType::DateTime}; };
            // Some parameters fill several columns: :cad sets the registration, emission and
            // altered emission, :ctl the control and bill number, :rem the sender and the region's
            // client. The two emission dates are therefore equal for all these bills.
            conn->exec(QStringLiteral(
                           "Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino,"
                           " SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc, DataDeCadastro, DataDeEmissao,"
                           " PrevisaoDeEntrega, DataDeEntrega, DataLactoDataDeEntrega, EmissaoAlterada, CnpjRemetente,"
                           " CnpjDestinatario, RegiaoCliente, CodigoDaRegiao, Volumes, Peso, PesoCubado, ValorDaNota, FreteTotal,"
                           " CifFob) Values ('01', :ctl, '01', :ori, :dst, :ser, :ctl, :sit, :cad, :cad, :pre, :ent, :lac, :cad,"
                           " :rem, :des, :rem, '000001', 3, 10.5, 0, 100, 20, 'CIF')"),
                       {P("ctl", QLatin1String(b.controle)), P("ori", QLatin1String(b.origem)), P("dst", QLatin1String(b.destino)),
                        P("ser", QLatin1String(b.serie)), P("sit", QLatin1String(b.situacao)), d("cad", b.cadastro),
                        d("pre", b.previsao), d("ent", b.entrega), d("lac", b.lacto), P("rem", b.remetente),
                        P("des", b.destinatario)});
            // The invoice number is the last two digits of the control followed by a counter: bill
            // 1 with two invoices gives 011 and 012, bill 2 gives 021. The expected invoice lists
            // rely on this.
            for (int n = 1; n <= b.notas; ++n)
                conn->exec(QStringLiteral("Insert Into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal,"
                                          " SerieDaNota, Servico, Volumes, Peso, ValorDaNota) Values ('01', :ctl, :rem, :nf, '1',"
                                          " '01', 1, 2, 30)"),
                           {P("ctl", QLatin1String(b.controle)), P("rem", b.remetente),
                            P("nf", QLatin1String(b.controle).right(2) + QString::number(n))});
        }
        // the first bill was invoiced twice: only the current link counts
        conn->exec(QStringLiteral("Insert Into CONTARECEBERCONHECIMENTO (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle,"
                                  " Situacao) Values ('01', '00000011', 'U', '01', '000000000001', 'REFATURADO'),"
                                  " ('01', '00000012', 'U', '01', '000000000001', 'FATURADO')"));
        // bill 6 waits at branch 01; bill 7 travels on a manifest of branch 01 to 02
        conn->exec(QStringLiteral("Insert Into CONHECIMENTOAEMBARCAR (FilialAtual, FilialLancamento, Controle, FilialOrigem,"
                                  " FilialDestino, Situacao) Values ('01', '01', '000000000006', '02', '01', 'AGUARDANDO ENTREGA')"));
        // The trip, its manifest and the bills on it are tied by branch 01, trip 00000001, series
        // UNI and manifest 00000001; these values must agree in the three inserts.
        conn->exec(QStringLiteral("Insert Into VIAGEM (Filial, NumeroDaViagem) Values ('01', '00000001')"));
        conn->exec(QStringLiteral("Insert Into VIAGEMMANIFESTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao)"
                                  " Values ('01', '00000001', 'UNI', '00000001', '02', 'EM VIAGEM')"));
        // Bills 8 and 9 travel on the manifest too, so when they are missing from the open
        // documents the reason is the consumer or the cancellation, not a missing link.
        for (const char *c : {"000000000007", "000000000008", "000000000009", "000000000010"})
            conn->exec(QStringLiteral("Insert Into VIAGEMMANIFESTOCONHECIMENTO (Filial, NumeroDaViagem, Serie, Manifesto,"
                                      " FilialLancamento, Controle) Values ('01', '00000001', 'UNI', '00000001', '01', :c)"),
                       {P("c", QLatin1String(c))});
        // The city here is that of branch 02, the destination of bill 7 and not its origin; the
        // deadline of 4 days expected for that bill comes from this row.
        conn->exec(QStringLiteral("Insert Into PRAZODEENTREGA (Cliente, CodigoDaRegiao, UfOrigem, CidadeOrigem, Prazo) Values"
                                  " (:c, '000001', 'SP', 'CIDADE 02', 4)"),
                   {P("c", kRemetente)});
        conn->exec(QStringLiteral("Insert Into Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) Values"
                                  " ('001', '0000000003', 'AVARIA'), ('001', '0000000007', 'FECHADO')"));
        // Both entries belong to branch 01, so the counter gives them different numbers.
        int lancamento = 0;
        // Bill 7 gets two occurrences, so a selection that joined them without reducing them to
        // one would list the bill twice.
        for (const auto &[controle, codigo] : {std::pair{"000000000007", "0000000003"}, std::pair{"000000000007", "0000000007"}})
            conn->exec(QStringLiteral("Insert Into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle,"
                                      " SerieDaOcorrencia, CodigoDaOcorrencia) Values ('01', :l, '01', :c, '001', :o)"),
                       {P("l", QString::number(++lancamento)), P("c", QLatin1String(controle)), P("o", QLatin1String(codigo))});
    }

    // The statement and its parameters come from the same Selecao and are passed on together, so
    // the tests run what the report builders produce.
    data::DataPacket roda(const Selecao &s) { return conn->query(s.sql, s.params); }

    // Returns one column as text in row order, so a comparison checks the sorting as well as the
    // content. With direita above zero just the last characters are kept: 000000000010 with 2
    // becomes "10".
    static QStringList coluna(const data::DataPacket &p, const char *nome, int direita = 0)
    {
        QStringList c;
        const int i = p.indexOf(QLatin1String(nome));
        for (const data::Row &r : p.rows) {
            // Trimming makes the comparison independent of padding in fixed-width columns.
            const QString t = r.value(i).toString().trimmed();
            c.append(direita ? t.right(direita) : t);
        }
        return c;
    }
    // Shortens the expected lists. The literals are read as Latin-1, so text with UTF-8 accents
    // does not belong here.
    static QStringList l(std::initializer_list<const char *> t)
    {
        QStringList r;
        for (const char *s : t)
            r.append(QLatin1String(s));
        return r;
    }
};

// The period is 11 to 12 December. Bill 2 was delivered on the 11th and bill 1 on the 12th at
// 18:00, which an end bound at midnight of the 12th would lose.
TEST_F(ConsultasDeComprovantes, EntreguesPorDia)
{
    CV_REQUIRE_ENGINE();
    // The destination is passed as code plus abbreviation here and as the bare code further down;
    // both must reach the same branch.
    const data::DataPacket p = roda(entreguesPorDia(QStringLiteral("01"), QStringLiteral("02 F02"), QStringLiteral("UNI"),
                                                    QDate(2026, 12, 11), QDate(2026, 12, 12)));
    // the cancelled bill stays, the non-client sender, the other series and the day after do not
    EXPECT_EQ(coluna(p, "Controle", 1), l({"2", "1"}));
    // Bill 2 has no invoice link and still appears, with an empty number. Bill 1 has one link
    // marked REFATURADO and one marked FATURADO, and shows the latter without being doubled.
    EXPECT_EQ(coluna(p, "Fatura"), l({"", "00000012"}));
    // The converted bills keep the order of the rows, so index 0 is the cancelled bill 2 and index
    // 1 is bill 1.
    const QList<ConhecimentoEntregue> bills = conhecimentosEntregues(p);
    EXPECT_TRUE(bills[0].cancelado);
    // The stored row holds 3 volumes, a weight of 10.5 and the values 100 and 20, so the zero
    // shows that a cancelled bill's figures are suppressed on the way to the report.
    EXPECT_EQ(bills[0].volumes + bills[0].peso + bills[0].valorDaNota + bills[0].freteTotal, 0);
    // The 3 comes from the bill's own row; its two invoices carry one volume each and would add up
    // to 2.
    EXPECT_EQ(bills[1].volumes, 3);
    EXPECT_EQ(bills[1].remetente, QStringLiteral("REMETENTE LTDA"));

    // a blank series takes every series
    EXPECT_EQ(coluna(roda(entreguesPorDia(QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("  "), QDate(2026, 12, 11),
                                          QDate(2026, 12, 12))),
                     "Controle", 1),
              l({"2", "4", "1"}));
    // no origin chosen finds nothing
    EXPECT_TRUE(roda(entreguesPorDia(QString(), QStringLiteral("02"), QStringLiteral("UNI"), QDate(2026, 12, 1),
                                     QDate(2026, 12, 31)))
                    .rows.isEmpty());
}

// Runs the whole path of the deadline table: the selection by branch and month, the conversion of
// its rows, then the count per emission day.
TEST_F(ConsultasDeComprovantes, TabelaDePrazoPeloBanco)
{
    CV_REQUIRE_ENGINE();
    const QList<DiaDoPrazo> dias = contaPrazos(conhecimentosDoPrazo(roda(prazoDeEntregas(QStringLiteral("02-F02"), 12, 2026))));
    // December's bills to branch 02 without the two cancelled ones, in date order
    ASSERT_EQ(dias.size(), 4);
    // The four days are 1, 3, 5 and 16 December. Bill 6 is missing because it goes to branch 01.
    EXPECT_EQ(dias[0].emissao.date(), QDate(2026, 12, 1));
    // Bills 1, 3, 4 and 5 count. Neither the series nor a missing client record of the sender
    // matters in this table.
    EXPECT_EQ(dias[0].quant, 4);
    EXPECT_EQ(dias[0].noPrazo, 2);       // bills 3 and 4 on their forecast day
    EXPECT_EQ(dias[0].foraPrazo, 2);     // bills 1 (in the evening after it) and 5, without occurrence
    EXPECT_EQ(dias[1].emissao.date(), QDate(2026, 12, 3));
    EXPECT_EQ(dias[1].quant, 2);
    // Bills 7 and 8 have no delivery date; the consumer's bill counts here, unlike in the list of
    // open documents.
    EXPECT_EQ(dias[1].nentregues, 2);
    // The bills all belong to December, so asking for November must come back empty.
    EXPECT_TRUE(roda(prazoDeEntregas(QStringLiteral("02"), 11, 2026)).rows.isEmpty());
}

TEST_F(ConsultasDeComprovantes, ComprovantesDeEntrega)
{
    CV_REQUIRE_ENGINE();
    // No series is passed, so bill 4 of series X is listed along with the UNI bills.
    const data::DataPacket p = roda(comprovantesDeEntrega(QStringLiteral("01 F01"), true, kRemetente, QDate(2026, 12, 11),
                                                          QDate(2026, 12, 12)));
    // one row per invoice; the cancelled bill was delivered too, the sender who is no client is not
    EXPECT_EQ(coluna(p, "NotaFiscal"), l({"011", "012", "021", "041"}));
    const QList<NotaEntregue> notas = notasEntregues(p);
    EXPECT_EQ(notas[0].cliente.razaoSocial, QStringLiteral("REMETENTE LTDA"));
    // The hour of delivery has to survive the query and the conversion, not just the day.
    EXPECT_EQ(notas[0].entrega, dia(12, 18).toDateTime());
    // every client, and one client with a blank CNPJ
    EXPECT_EQ(roda(comprovantesDeEntrega(QStringLiteral("01"), false, QString(), QDate(2026, 12, 11), QDate(2026, 12, 13))).rows.size(),
              5);
    // This is the CNPJ mask with no digits typed. With the one-client switch on it must match
    // nobody, rather than widen the list to the five invoices just counted.
    EXPECT_TRUE(roda(comprovantesDeEntrega(QStringLiteral("01"), true, QStringLiteral("  .   .   /    -  "), QDate(2026, 12, 11),
                                           QDate(2026, 12, 13)))
                    .rows.isEmpty());
}

TEST_F(ConsultasDeComprovantes, DocumentosSemDataDeEntregaPorFilial)
{
    CV_REQUIRE_ENGINE();
    // No client filter, no "De" date, entries up to 15 December, and a fixed present moment of 18
    // December at 15:00, so the day counts do not depend on the real clock.
    FiltroDoAberto f{QStringLiteral("01 F01"), QStringLiteral("01"), false, QString(), std::nullopt, QDate(2026, 12, 15),
                     QDateTime(QDate(2026, 12, 18), QTime(15, 0))};
    // the own branch: the bill waiting there with its three invoices, whatever its origin
    data::DataPacket p = roda(documentosSemDataDeEntrega(f));
    // The three rows are bill 6 once per invoice. It is found through its waiting row at branch 01
    // although it originates at branch 02.
    EXPECT_EQ(coluna(p, "Controle", 2), l({"06", "06", "06"}));
    EXPECT_EQ(coluna(p, "FilialDestino"), l({"01", "01", "01"}));
    QList<DocumentoAberto> docs = documentosAbertos(p);
    // From the forecast on the 10th to the 18th makes 8 days; the 15:00 of the present moment does
    // not add another.
    EXPECT_EQ(docs[0].dias, 8);

    // another branch: what left this branch on a manifest to it, never the consumer's or the
    // cancelled bill; the highest occurrence code; the forecast ahead counts down
    f.filialDestino = QStringLiteral("02 F02");
    p = roda(documentosSemDataDeEntrega(f));
    EXPECT_EQ(coluna(p, "Controle", 2), l({"07", "10"}));
    // Index 0 is bill 7 and index 1 is bill 10, following the order just checked.
    docs = documentosAbertos(p);
    EXPECT_EQ(docs[0].codigoDaOcorrencia, QStringLiteral("0000000007"));
    EXPECT_EQ(docs[0].prazo, 4);
    EXPECT_EQ(docs[0].siglaOrigem, QStringLiteral("F01"));
    // The forecast is the 20th and the present day the 18th, hence minus 2.
    EXPECT_EQ(docs[1].dias, -2);
    // A bill without occurrences stays in the list with an empty code.
    EXPECT_TRUE(docs[1].codigoDaOcorrencia.isEmpty());
    // "TODAS" still goes by the manifests: bill 6, which merely waits at branch 01, does not join
    // the list.
    f.filialDestino = QStringLiteral("TODAS");
    EXPECT_EQ(coluna(roda(documentosSemDataDeEntrega(f)), "Controle", 2), l({"07", "10"}));
    // "De" keeps to the bills entered from that day; a branch with no manifest finds nothing
    f.de = QDate(2026, 12, 4);
    // Bill 7 was entered on the 3rd and drops out, bill 10 was entered on the 5th and stays.
    EXPECT_EQ(coluna(roda(documentosSemDataDeEntrega(f)), "Controle", 2), l({"10"}));
    // The filter is changed step by step and carries over between checks, so the lower bound has
    // to be removed before the client is tested.
    f.de.reset();
    f.umCliente = true;
    f.remetente = kRemetente;
    EXPECT_EQ(coluna(roda(documentosSemDataDeEntrega(f)), "Controle", 2), l({"07", "10"}));
    // another sender, or one client with none looked up, finds nothing
    for (const QString &r : {kDestinatario, QString(), QStringLiteral("%")}) {
        // The percent sign would match all senders if the value were used as a pattern. The
        // streamed text tells which sender failed.
        f.remetente = r;
        EXPECT_TRUE(roda(documentosSemDataDeEntrega(f)).rows.isEmpty()) << r.toStdString();
    }
    // The loop leaves "%" as the sender; without switching the client filter off, the empty result
    // for branch 03 would prove nothing about the branch.
    f.umCliente = false;
    f.filialDestino = QStringLiteral("03 F03");
    EXPECT_TRUE(roda(documentosSemDataDeEntrega(f)).rows.isEmpty());
}

TEST_F(ConsultasDeComprovantes, EscolhasDoMemorando)
{
    CV_REQUIRE_ENGINE();
    // Starts with one row per bill, a period on the posting of the delivery, unsent bills and one
    // sender, from 11 to 12 December.
    FiltroDoMemorando f{QStringLiteral("01"), false, TipoDePeriodo::LancamentoDaEntrega, true, true, kRemetente,
                        QDate(2026, 12, 11), QDate(2026, 12, 12)};
    // Bill 1 was posted on the 12th at 19:00 and still counts. Bill 3 has another sender and bill
    // 5 was posted on the 13th.
    EXPECT_EQ(coluna(roda(itensDoMemorando(f)), "Controle", 2), l({"01", "02", "04"}));
    f.porNota = true;
    data::DataPacket p = roda(itensDoMemorando(f));
    EXPECT_EQ(coluna(p, "NotaFiscal"), l({"011", "012", "021", "041"}));
    // Four invoices belong to three bills, so the controls have to be reduced to distinct ones.
    // The flag passed in must agree with porNota, which shaped the rows.
    EXPECT_EQ(controlesDoMemorando(itensDoMemorando(p, true)).size(), 3);
    // by emission the period applies to the emission, delivered or not; the invoices always
    // to the posting
    f.porNota = false;
    // The period is chosen by its label, which has an accent and therefore has to be read as
    // UTF-8.
    f.periodo = tipoDePeriodo(QString::fromUtf8("Data de Emissão"));
    f.inicio = QDate(2026, 12, 2);
    f.fim = QDate(2026, 12, 3);
    // Bill 6 was issued on the 2nd and bills 7, 8 and 9 on the 3rd. None of them is delivered, and
    // the cancelled bill 9 is listed too.
    EXPECT_EQ(coluna(roda(itensDoMemorando(f)), "Controle", 2), l({"06", "07", "08", "09"}));
    f.periodo = tipoDePeriodo(QString::fromUtf8("Emissão Alterada"));
    // The same bills return because the fixture stores one date in both emission columns.
    EXPECT_EQ(coluna(roda(itensDoMemorando(f)), "Controle", 2), l({"06", "07", "08", "09"}));
    f.porNota = true;
    // These bills do have invoices, but no delivery was posted on the 2nd or 3rd, and by invoice
    // the emission choice is not applied.
    EXPECT_TRUE(roda(itensDoMemorando(f)).rows.isEmpty());
    f.porNota = false;
    // sent bills only when unchecked
    conn->exec(QStringLiteral("UpDate CONHECIMENTO set Memorando='SIM' where Controle='000000000007'"));
    // Switching this off does not add the sent bills to the others; it lists the sent ones alone,
    // so bill 7 is the single result.
    f.somenteNaoEnviadas = false;
    EXPECT_EQ(coluna(roda(itensDoMemorando(f)), "Controle", 2), l({"07"}));
    // A blank CNPJ must find nothing, even though bill 7 still meets the other conditions.
    f.cnpj.clear();
    EXPECT_TRUE(roda(itensDoMemorando(f)).rows.isEmpty());
}

} // namespace
