// The delivery-efficiency selections on each engine (SQLite here, PostgreSQL with the test
// command's cluster): what each run counts and lists, the whole final day, the client-
// attributable occurrence, series as data, the altered-emission twin; every statement prepared.
#include "appserver/db/tests/DbFixture.h"
#include "delivery/reports/ConsultasDeEficiencia.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::eficiencia;
using cv::db::test::P;

namespace {

// Digits without punctuation, written the same way to the client rows, the bills and the filters,
// so they compare equal as text.
const QString kRemetente = QStringLiteral("11111111000111"), kDestinatario = QStringLiteral("22222222000122");

// Day and hour in December 2026; without an hour the value is midnight at the start of the day.
QVariant dia(int d, int h = 0) { return QDateTime(QDate(2026, 12, d), QTime(h, 0)); }

// One row of test data for CONHECIMENTO. An empty {} leaves the date or day count without a value.
struct Cnh {
    const char *controle, *serie, *situacao;
    QVariant emissao, previsao, entrega, agendamento, emissaoAlterada;
    // The days spent on delivery are stored values, one counted from the emission and one from the
    // altered emission. The queries read them, so they have to be set by hand to suit the dates.
    QVariant dias, diasAlterado;
    QString destinatario = kDestinatario;
    const char *destino = "02";
};

class ConsultasDeEficiencia : public db::test::DbTest {
protected:
    // Builds eight bills around the period of 10 to 12 December, each with a property that some
    // run must include or leave out. Their expected states follow from the forecast, the delivery
    // and the occurrence.
    void SetUp() override
    {
        DbTest::SetUp();
        // The base class may have skipped the test, and that does not stop this function by
        // itself.
        if (IsSkipped())
            return;
        // The consignee 99999999000199 of bill 4 gets no row here, which is what separates the
        // client summary from the listing and the branch run.
        for (const auto &[cnpj, nome] : {std::pair{kRemetente, "REMETENTE LTDA"}, std::pair{kDestinatario, "DESTINO SA"}})
            conn->exec(QStringLiteral("Insert Into CLIENTE (Cnpj, RazaoSocial, Uf, Cidade) Values (:c, :n, 'SP', 'CAMPINAS')"),
                       {P("c", cnpj), P("n", QLatin1String(nome))});
        const Cnh bills[] = {
            {"000000000001", "1", "DOCUMENTO IMPRESSO", dia(10, 9), dia(15), dia(14), {}, dia(14), 4, 4},
            // issued in the evening of the final day; late with an occurrence the client answers for
            {"000000000002", "1", "DOCUMENTO IMPRESSO", dia(12, 18), dia(13), dia(16), {}, dia(11), 4, 3},
            {"000000000003", "1", "CANCELADO", dia(11), dia(15), dia(14), {}, {}, 3, {}},
            // a consignee with no client record, still pending within its deadline
            {"000000000004", "1", "DOCUMENTO IMPRESSO", dia(11), dia(20), {}, {}, {}, {}, {},
             QStringLiteral("99999999000199")},
            {"000000000005", "X'1", "DOCUMENTO IMPRESSO", dia(11), dia(15), dia(14), {}, {}, 3, {}},
            {"000000000006", "1", "DOCUMENTO IMPRESSO", dia(13), dia(15), dia(14), {}, {}, 1, {}},
            // late with an occurrence only the carrier answers for
            {"000000000007", "1", "DOCUMENTO IMPRESSO", dia(11), dia(12), dia(13), {}, {}, 2, {}, kDestinatario, "03"},
            // issued before the period, altered into it; its schedule counts only in the first report
            {"000000000008", "1", "DOCUMENTO IMPRESSO", dia(9), dia(10), dia(12), dia(14), dia(10, 8), 2, 3},
        };
        for (const Cnh &b : bills) {
            auto d = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v, data::FieldType::DateTime}; };
            // Bill 4 has no day count yet, and an empty QVariant does not say that it stands for a
            // number, so the type is given.
            auto i = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v, data::FieldType::Integer}; };
            // :des fills both the consignee and the freight payer, so the sender pays for none of
            // these bills; the series check by freight payer relies on that.
            conn->exec(QStringLiteral(
                           "Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino,"
                           " SerieDoConhecimento, Conhecimento, SituacaoDaImpressaoDoCtrc, DataDeEmissao, PrevisaoDeEntrega,"
                           " DataDeEntrega, Agendamento, EmissaoAlterada, DiasGastosNaEntrega, DiasGastosNaEntregaAlterado,"
                           " CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, RegiaoCliente, CodigoDaRegiao, Volumes,"
                           " Peso, ValorDaNota) Values ('01', :ctl, '01', '01', :dst, :ser, :ctl, :sit, :emi, :pre, :ent, :age, :alt,"
                           " :dias, :diasalt, :rem, :des, :des, :rc, '000001', 1, 10.5, 100)"),
                       {P("ctl", QLatin1String(b.controle)), P("dst", QLatin1String(b.destino)), P("ser", QString::fromUtf8(b.serie)),
                        P("sit", QLatin1String(b.situacao)), d("emi", b.emissao), d("pre", b.previsao), d("ent", b.entrega),
                        d("age", b.agendamento), d("alt", b.emissaoAlterada), i("dias", b.dias), i("diasalt", b.diasAlterado),
                        P("rem", kRemetente), P("des", b.destinatario), P("rc", kRemetente)});
        }
        // Responsavel decides how a late bill is counted: the entry of the client excuses bill 2,
        // the entry of the carrier leaves bill 7 simply late.
        conn->exec(QStringLiteral("Insert Into Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Responsavel) Values"
                                  " ('901', 'C1', 'CLIENTE AUSENTE', 'CLIENTE'), ('901', 'T1', 'VEICULO QUEBRADO', 'TRANSPORTE')"));
        int lancamento = 0;
        for (const auto &[controle, codigo] : {std::pair{"000000000002", "C1"}, std::pair{"000000000007", "T1"}})
            conn->exec(QStringLiteral("Insert Into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle,"
                                      " SerieDaOcorrencia, CodigoDaOcorrencia) Values ('01', :l, '01', :c, '901', :o)"),
                       {P("l", QString::number(++lancamento)), P("c", QLatin1String(controle)), P("o", QLatin1String(codigo))});
    }

    // The common starting point: the sender's bills of 10 to 12 December in series 1. Role,
    // variant, branches and the client or branch choice stay at the defaults of Filtro until a
    // test changes them.
    Filtro filtro(Execucao e, QStringList series = {QStringLiteral("1")}) const
    {
        Filtro f;
        f.execucao = e;
        f.cnpj = kRemetente;
        f.inicio = QDate(2026, 12, 10);
        f.fim = QDate(2026, 12, 12);
        f.series = series;
        return f;
    }

    // Lets the code under test turn the filter into a statement with its parameters, then runs
    // both on the engine of the test.
    data::DataPacket roda(const Filtro &f)
    {
        const Selecao s = selecaoDeEficiencia(f);
        return conn->query(s.sql, s.params);
    }

    // Reduces a control to its last digit, which is unique only while the fixture has fewer than
    // ten bills. Row order is kept, so the comparisons check sorting too.
    static QStringList controles(const data::DataPacket &p)
    {
        QStringList c;
        const int i = p.indexOf(QStringLiteral("Controle"));
        for (const data::Row &r : p.rows)
            c.append(r.value(i).toString().trimmed().right(1));
        return c;
    }

    // A fixed present day after the deliveries; bill 4, forecast for the 20th, is therefore
    // pending but not late.
    const QDateTime hoje{QDate(2026, 12, 18), QTime(0, 0)};
};

// In the summary branch 02 comes before branch 03, and within a branch the day counts ascend: bill
// 4 with none, bills 1 and 2 with 4, then bill 7. SQLite and PostgreSQL place nulls differently by
// default, so that first place has to hold on both.
TEST_F(ConsultasDeEficiencia, CadaExecucaoContaEListaOsSeus)
{
    CV_REQUIRE_ENGINE();
    // the client summary counts the bill whose consignee is not a client; the cancelled bill,
    // the one after the period and the other series stay out
    const data::DataPacket resumo = roda(filtro(Execucao::Resumo));
    // the empty days value comes first in its group
    EXPECT_EQ(controles(resumo), (QStringList{QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7")}));
    // The rows become lines and the lines become counters. Bill 1 arrived on the 14th for the
    // 15th, bill 2 on the 16th for the 13th, bill 7 on the 13th for the 12th, and bill 4 is
    // pending: one bill for each state checked here.
    const Contadores c = resume(linhasDoResumo(resumo, Variante::Emissao), hoje, Variante::Emissao).contadores;
    EXPECT_EQ(c.quantos(Estado::NoPrazo), 1);
    EXPECT_EQ(c.quantos(Estado::AtrasoComOcorrencia), 1);
    EXPECT_EQ(c.quantos(Estado::ForaDoPrazo), 1);
    EXPECT_EQ(c.quantos(Estado::NaoEntregueNoPrazo), 1);
    const int iOc = resumo.indexOf(QStringLiteral("Ocorrencia"));
    // Skips the 13 characters in front of the description. Row 2 is bill 2.
    EXPECT_EQ(resumo.rows[2].value(iOc).toString().mid(13), QStringLiteral("CLIENTE AUSENTE"));
    // Bill 7 does have an occurrence, but it is the carrier's, so the column stays empty and the
    // bill counts as late.
    EXPECT_TRUE(resumo.rows[3].value(iOc).toString().isEmpty());

    // the listing leaves it out and comes by destination and emission
    const data::DataPacket listagem = roda(filtro(Execucao::Listagem));
    EXPECT_EQ(controles(listagem), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("7")}));
    // The name comes from the client record, which explains why bill 4 cannot show up in this
    // list.
    EXPECT_EQ(listagem.rows[0].value(listagem.indexOf(QStringLiteral("Destinatario"))).toString().trimmed(),
              QStringLiteral("DESTINO SA"));

    // the branch run neither counts nor lists it; its branch filters travel as parameters
    Filtro filial = filtro(Execucao::Resumo);
    // Switches from the client summary to the branch summary; bills 1, 2 and 7 remain.
    filial.porCliente = false;
    EXPECT_EQ(controles(roda(filial)).size(), 3);
    // The branch arrives with its abbreviation, and only the code 03 may be compared. Bill 7 is
    // the one bill going there.
    filial.filialDestino = QStringLiteral("03 STR");
    EXPECT_EQ(controles(roda(filial)), QStringList{QStringLiteral("7")});
    // The destination is cleared first, so that the empty result comes from the origin alone; all
    // the bills leave from branch 01.
    filial.filialDestino.clear();
    filial.filialOrigem = QStringLiteral("02");
    EXPECT_TRUE(roda(filial).rows.isEmpty());

    // the consignee's role finds the bills by its column
    Filtro destinatario = filtro(Execucao::Resumo);
    // The role picks the column the CNPJ is compared with, so both have to change together. Bills
    // 1, 2 and 7 fit the consignee, the period and the series.
    destinatario.papel = Papel::Destinatario;
    destinatario.cnpj = kDestinatario;
    EXPECT_EQ(controles(roda(destinatario)).size(), 3);
    // A blank CNPJ finds nothing instead of dropping the condition.
    destinatario.cnpj.clear();
    EXPECT_TRUE(roda(destinatario).rows.isEmpty());
}

// Series names go into the statement as parameters, so a quote inside one is an ordinary
// character.
TEST_F(ConsultasDeEficiencia, SerieComAspaEhSoDado)
{
    CV_REQUIRE_ENGINE();
    EXPECT_EQ(controles(roda(filtro(Execucao::Resumo, {QStringLiteral("X'1")}))), QStringList{QStringLiteral("5")});
    // A series may come with its description behind it, and the code in front is what counts.
    // Series 1 gives bills 1, 2, 4 and 7, and X'1 adds bill 5.
    EXPECT_EQ(controles(roda(filtro(Execucao::Resumo, {QStringLiteral("1       DESCRICAO"), QStringLiteral("X'1")}))).size(), 5);
    // Pasted into the statement this text would make the condition true for all rows; as a value
    // it equals no series.
    EXPECT_TRUE(roda(filtro(Execucao::Resumo, {QStringLiteral("1' or '1'='1")})).rows.isEmpty());

    // Offers the distinct series of a client without a period: the eight bills yield just two
    // names.
    const Selecao s = seriesDoCliente(Papel::Remetente, kRemetente);
    QStringList series;
    for (const data::Row &r : conn->query(s.sql, s.params).rows)
        series.append(r.value(0).toString().trimmed());
    EXPECT_EQ(series, (QStringList{QStringLiteral("1"), QStringLiteral("X'1")}));
    // The sender pays the freight of no bill here, so this role finds no series. The parameter is
    // written out by hand, which also fixes its name as cnpj.
    EXPECT_TRUE(conn->query(seriesDoCliente(Papel::ResponsavelPeloFrete, kRemetente).sql, {P("cnpj", kRemetente)}).rows.isEmpty());
}

TEST_F(ConsultasDeEficiencia, VarianteAlteradaLeAEmissaoAlterada)
{
    CV_REQUIRE_ENGINE();
    Filtro f = filtro(Execucao::Resumo);
    // Moves both the period and the day count to the altered emission. Bills with no altered
    // emission, such as 4 and 7, fall out.
    f.variante = Variante::EmissaoAlterada;
    const data::DataPacket resumo = roda(f);
    // bill 1 was altered out of the period, bill 8 into it
    EXPECT_EQ(controles(resumo), (QStringList{QStringLiteral("2"), QStringLiteral("8")}));
    // The variant is passed again to the conversion and to the count; it must be the one the
    // selection was built with.
    const Resumo r = resume(linhasDoResumo(resumo, Variante::EmissaoAlterada), hoje, Variante::EmissaoAlterada);
    ASSERT_EQ(r.dias.size(), 1);
    // Bills 2 and 8 both hold 3 in the altered day count, so they share one group. With the
    // ordinary counts of 4 and 2 there would be two groups.
    EXPECT_EQ(r.dias[0].dias, QStringLiteral("3"));
    EXPECT_EQ(r.dias[0].quantidade, 2);
    EXPECT_EQ(r.contadores.quantos(Estado::AtrasoComOcorrencia), 1);
    // Bill 8 was delivered on the 12th for a forecast of the 10th. Its schedule for the 14th would
    // have made it punctual.
    EXPECT_EQ(r.contadores.quantos(Estado::ForaDoPrazo), 1); // its schedule is not read here

    f.execucao = Execucao::Listagem;
    // The listing sorts by the altered emission: bill 8 on the 10th, bill 2 on the 11th.
    EXPECT_EQ(controles(roda(f)), (QStringList{QStringLiteral("8"), QStringLiteral("2")}));
}

TEST_F(ConsultasDeEficiencia, RelatorioSimplificado)
{
    CV_REQUIRE_ENGINE();
    const QDate inicio(2026, 12, 10), fim(2026, 12, 12);
    // Hides the member of the same name, which takes a Filtro; the simplified report has functions
    // that return a finished selection.
    auto roda = [this](const Selecao &s) { return conn->query(s.sql, s.params); };
    // "Data Entrega" lists by bill number; printed bills only, the evening of the last day included
    const data::DataPacket cnh = roda(conhecimentosDoSimplificado(QStringLiteral("01-MTZ"), kRemetente, inicio, fim,
                                                                  QStringLiteral("Data Entrega")));
    // Bill 5 is listed although its series differs, since this report has no series filter, and
    // bill 4 although its consignee has no client record. The cancelled bill 3 is left out.
    EXPECT_EQ(controles(cnh), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"),
                                           QStringLiteral("7")}));
    // With no client given the report stays empty rather than covering all clients.
    EXPECT_TRUE(roda(conhecimentosDoSimplificado(QStringLiteral("01"), QString(), inicio, fim, QStringLiteral("Conhecimento")))
                    .rows.isEmpty());
    // The order changes the sorting and must not lose or repeat rows, so just the count is
    // checked. The labels are read as UTF-8 because of the accent.
    for (const char *ordem : {"Destinatário", "Dias Gastos na Entrega", "Nota Fiscal"})
        EXPECT_EQ(roda(conhecimentosDoSimplificado(QStringLiteral("01"), kRemetente, inicio, fim, QString::fromUtf8(ordem)))
                      .rows.size(),
                  5)
            << ordem;

    // only the other series' occurrences so far: the second block counts nothing
    EXPECT_TRUE(roda(ocorrenciasDoSimplificado(QStringLiteral("01"), kRemetente, inicio, fim)).rows.isEmpty());
    // Has to come after the empty check above, which depends on series 001 not being used by any
    // of these bills yet.
    conn->exec(QStringLiteral("Insert Into Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Responsavel) Values"
                              " ('001', '0000000777', 'AVARIA DE TESTE', 'TRANSPORTE')"));
    // Branch 01 already holds entries 1 and 2 from SetUp, so these continue at 11 and 12.
    int lancamento = 10;
    // Both occurrences go to bill 4, the undelivered one, but a single row is expected from them:
    // the damage entry with code 0000000777.
    for (const char *codigo : {"0000000777", "0000000001"})
        conn->exec(QStringLiteral("Insert Into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle,"
                                  " SerieDaOcorrencia, CodigoDaOcorrencia) Values ('01', :l, '01', '000000000004', '001', :o)"),
                   {P("l", QString::number(++lancamento)), P("o", QLatin1String(codigo))});
    const data::DataPacket oc = roda(ocorrenciasDoSimplificado(QStringLiteral("01"), kRemetente, inicio, fim));
    ASSERT_EQ(oc.rows.size(), 1);
    EXPECT_EQ(oc.rows[0].value(oc.indexOf(QStringLiteral("Descricao"))).toString().trimmed(), QStringLiteral("AVARIA DE TESTE"));
    // The same occurrence looked up for one bill has to give one row as well, not one per stored
    // entry.
    const data::DataPacket uma = roda(ocorrenciaDoConhecimentoNaoEntregue(QStringLiteral("01"), kRemetente, inicio, fim,
                                                                          QStringLiteral("000000000004")));
    ASSERT_EQ(uma.rows.size(), 1);
    // Bill 1 is delivered and has no occurrence, so it yields nothing.
    EXPECT_TRUE(roda(ocorrenciaDoConhecimentoNaoEntregue(QStringLiteral("01"), kRemetente, inicio, fim,
                                                         QStringLiteral("000000000001")))
                    .rows.isEmpty());
}

// Checks that the engine accepts each statement with its parameters, whatever it returns; a column
// or syntax that one engine lacks shows up here.
TEST_F(ConsultasDeEficiencia, TodasAsConsultasPreparam)
{
    CV_REQUIRE_ENGINE();
    // The constant statements name their parameters P0 and P1, and the values must be given in
    // that meaning: first the branch, then the control.
    EXPECT_NO_THROW(conn->query(QString::fromUtf8(consultas::NotasDoConhecimento),
                                {P("P0", QStringLiteral("01")), P("P1", QStringLiteral("000000000001"))}));
    EXPECT_NO_THROW(conn->query(QString::fromUtf8(consultas::NomeDaRegiao),
                                {P("P0", QStringLiteral("000001")), P("P1", kRemetente)}));
    EXPECT_NO_THROW(conn->query(QString::fromUtf8(consultas::SeriesDeConhecimento)));
    // Two variants, two runs, client or branch, and three roles make 24 statements, which covers
    // combinations the other tests do not reach.
    for (Variante v : {Variante::Emissao, Variante::EmissaoAlterada})
        for (Execucao e : {Execucao::Listagem, Execucao::Resumo})
            for (bool porCliente : {true, false})
                for (Papel p : {Papel::Remetente, Papel::Destinatario, Papel::ResponsavelPeloFrete}) {
                    // Two series make the statement carry more than one series parameter.
                    Filtro f = filtro(e, {QStringLiteral("1"), QStringLiteral("2")});
                    f.variante = v;
                    f.porCliente = porCliente;
                    f.papel = p;
                    // Setting both branches brings their optional conditions into the statement,
                    // so these are prepared too.
                    f.filialOrigem = QStringLiteral("01");
                    f.filialDestino = QStringLiteral("02");
                    // The enum values are printed as numbers to tell which combination failed.
                    EXPECT_NO_THROW(roda(f)) << int(v) << int(e) << porCliente << int(p);
                }
}

} // namespace
