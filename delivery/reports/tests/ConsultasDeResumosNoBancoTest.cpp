// The summary and occurrence selections on each engine (SQLite here, PostgreSQL with the test
// command's cluster): every named statement runs, the stored against the live totals, who
// answers for a bill's occurrence, what the occurrence listings find and what never counts.
#include "appserver/db/tests/DbFixture.h"
#include "delivery/reports/ConsultasDeResumos.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::resumos;
using cv::db::test::P;

namespace {

// kSemCadastro is deliberately never inserted into CLIENTE, so a selection that required a client
// row for the sender would lose its bill. kOutro is the recipient of every bill below.
const QString kCliente = QStringLiteral("11.111.111/0001-11"), kOutro = QStringLiteral("22.222.222/0001-22"),
              kSemCadastro = QStringLiteral("99.999.999/0001-99");
// Serves as both the first and the last day of the periods, so a selection finds a row stamped
// 17:30 or 23:30 only if its upper bound covers the whole last day.
const QDate kDia(2026, 12, 10);

// Binds the value with an explicit DateTime type; the other parameters go through P without one.
data::Param momento(const char *n, const QDateTime &v) { return {QLatin1String(n), v, data::FieldType::DateTime}; }

// Fixture that refills the tables before each test. The expected lists and counts below are worked
// out from these rows, so an extra bill, list or occurrence here shifts the results of several
// tests at once.
class ConsultasDeResumos : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp only leaves that function. Without this return the
        // inserts below would still run on a connection the base may not have opened.
        if (IsSkipped())
            return;
        for (const auto &[cnpj, nome] : {std::pair{kCliente, "CLIENTE LTDA"}, std::pair{kOutro, "OUTRO SA"}})
            conn->exec(QStringLiteral("Insert Into CLIENTE (Cnpj, RazaoSocial, Uf, Cidade) Values (:c, :n, 'SP', 'CAMPINAS')"),
                       {P("c", cnpj), P("n", QLatin1String(nome))});
        // The lower CPF belongs to the later name, so ordering by driver name gives a different
        // result from ordering by CPF or by list number.
        for (const auto &[cpf, nome] : {std::pair{"111.111.111-11", "ZELIA"}, std::pair{"222.222.222-22", "ANTONIO"}})
            conn->exec(QStringLiteral("Insert Into MOTORISTAPROPRIETARIO (CnpjCpf, Nome) Values (:c, :n)"),
                       {P("c", QLatin1String(cpf)), P("n", QLatin1String(nome))});
        // bills: 1 and 2 of the client (1 with three invoices), 3 of another sender who is no client, 4 cancelled
        struct Cnh {
            // remetente is a one-letter tag, C for kCliente and S for kSemCadastro; notas is how
            // many invoice rows the bill receives.
            const char *controle, *remetente, *situacao;
            int notas;
            double valor;
        };
        const QString semCadastro = kSemCadastro;
        // The values are chosen so that sums reveal their source: bills 1 and 2 give 1000 + 200 =
        // 1200, while counting bill 1 once per invoice would give 3200.
        for (const Cnh &b : {Cnh{"000000000001", "C", "DOCUMENTO IMPRESSO", 3, 1000}, Cnh{"000000000002", "C", "DOCUMENTO IMPRESSO", 1, 200},
                             Cnh{"000000000003", "S", "DOCUMENTO IMPRESSO", 1, 50}, Cnh{"000000000004", "C", "CANCELADO", 1, 10}}) {
            const QString rem = *b.remetente == 'C' ? kCliente : semCadastro;
            // The sender is bound to both CnpjRemetente and CnpjResponsavelPeloFrete, so sender
            // and freight payer are the same here. Each bill has 2 volumes, weight 1.5 and freight
            // 10, which the volume sums and the freight checks rely on.
            conn->exec(QStringLiteral("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, DataDeEmissao,"
                                      " SituacaoDaImpressaoDoCtrc, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, Volumes,"
                                      " Peso, ValorDaNota, FreteTotal) Values ('01', :ctl, '01', '01', '02', 'UNI', :ctl, :em, :sit, :rem, :des, :rem, 2,"
                                      " 1.5, :val, 10)"),
                       {P("ctl", QLatin1String(b.controle)), momento("em", QDateTime(kDia, QTime(17, 30))),
                        P("sit", QLatin1String(b.situacao)), P("rem", rem), P("des", kOutro), P("val", b.valor)});
            // An invoice number is the last three digits of the control followed by a counter:
            // bill 000000000001 gets 0011, 0012 and 0013, bill 000000000002 gets 0021.
            for (int n = 1; n <= b.notas; ++n)
                conn->exec(QStringLiteral("Insert Into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota,"
                                          " Servico) Values ('01', :ctl, :rem, :nf, '1', '01')"),
                           {P("ctl", QLatin1String(b.controle)), P("rem", rem),
                            P("nf", QLatin1String(b.controle).right(3) + QString::number(n))});
        }
        // lists of the day: 1 written off with stored totals, 2 printed with bills 1 and 2, 3 printed
        // empty, 4 cancelled; 5 of branch 02
        struct Lista {
            const char *filial, *numero, *motorista, *situacao, *placa;
        };
        // Every list stores the same totals (7 notes, 6 deliveries, 5 volumes and so on), which
        // differ from the sums of its bills. A total read from the wrong source therefore shows up
        // in the comparison.
        for (const Lista &l : {Lista{"01", "00000001", "111.111.111-11", "BAIXADA", "AAA-0001"},
                               Lista{"01", "00000002", "222.222.222-22", "DOCUMENTO IMPRESSO", "AAA-0002"},
                               Lista{"01", "00000003", "111.111.111-11", "DOCUMENTO IMPRESSO", "AAA-0001"},
                               Lista{"01", "00000004", "111.111.111-11", "CANCELADA", "AAA-0001"},
                               Lista{"02", "00000005", "111.111.111-11", "DOCUMENTO IMPRESSO", "AAA-0001"}})
            conn->exec(QStringLiteral("Insert Into RELACAODEENTREGA (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao,"
                                      " CtrcNotas, Entregas, Volumes, Peso, ValorDaNota, Frete) Values (:f, 'REC', :n, :e, :p, :m, :s, 7,"
                                      " 6, 5, 4.5, 3.5, 2.5)"),
                       {P("f", QLatin1String(l.filial)), P("n", QLatin1String(l.numero)), momento("e", QDateTime(kDia, QTime(0, 0))),
                        P("p", QLatin1String(l.placa)), P("m", QLatin1String(l.motorista)), P("s", QLatin1String(l.situacao))});
        // Bill 2 is on the printed list 2 and also on the cancelled list 4, so a selection that
        // forgot to leave cancelled lists out would return it twice. Lists 3 and 5 get no bills.
        for (const auto &[lista, controle] : {std::pair{"00000001", "000000000003"}, std::pair{"00000002", "000000000001"},
                                              std::pair{"00000002", "000000000002"}, std::pair{"00000004", "000000000002"}})
            conn->exec(QStringLiteral("Insert Into RELACAODEENTREGACONHECIMENTO (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle)"
                                      " Values ('01', 'REC', :n, '01', :c)"),
                       {P("n", QLatin1String(lista)), P("c", QLatin1String(controle))});
        // Code 3 is the one with Sistema filled, and code 0 stands for no occurrence; the summary
        // has to leave both out. Responsavel separates the carrier's occurrence, code 1, from the
        // client's.
        conn->exec(QStringLiteral(
            "Insert Into OCORRENCIA (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Responsavel, TipoDeOcorrencia, Sistema) Values"
            " ('901', '0000000001', 'AVARIA', 'TRANSPORTE', 'AVARIA', Null),"
            " ('901', '0000000002', 'AUSENTE', 'CLIENTE', 'REENTREGA', Null),"
            " ('901', '0000000003', 'ENTREGA REALIZADA NORMALMENTE', 'CLIENTE', 'ENTREGA', 'ENTREGA'),"
            " ('901', '0000000000', 'SEM OCORRENCIA', 'CLIENTE', 'NENHUMA', Null)"));
        // occurrences at branch 01: on bill 1 the carrier's (through list 2), on bill 2 the client's
        // (late on the period's last day), a normal delivery and a null code on bill 1
        struct Oco {
            const char *lancamento, *controle, *codigo, *situacao;
            QTime hora;
        };
        // Code 2 appears twice, on bills 2 and 3, and the others once. Only launch 3 is already
        // solved, which leaves four occurrences waiting for a solution.
        for (const Oco &o : {Oco{"1", "000000000001", "0000000001", "AGUARDANDO SOLUCAO", QTime(9, 0)},
                             Oco{"2", "000000000002", "0000000002", "AGUARDANDO SOLUCAO", QTime(23, 30)},
                             Oco{"3", "000000000001", "0000000003", "SOLUCIONADA", QTime(9, 0)},
                             Oco{"4", "000000000001", "0000000000", "AGUARDANDO SOLUCAO", QTime(9, 0)},
                             Oco{"5", "000000000003", "0000000002", "AGUARDANDO SOLUCAO", QTime(9, 0)}})
            conn->exec(QStringLiteral("Insert Into CONHECIMENTOOCORRENCIA (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia,"
                                      " SerieDaOcorrencia, CodigoDaOcorrencia, SituacaoDaOcorrencia) Values ('01', :l, '01', :c, :d, '901',"
                                      " :k, :s)"),
                       {P("l", QLatin1String(o.lancamento)), P("c", QLatin1String(o.controle)), momento("d", QDateTime(kDia, o.hora)),
                        P("k", QLatin1String(o.codigo)), P("s", QLatin1String(o.situacao))});
        // Only launch 1 is tied to a delivery list. The other occurrences have no list, hence no
        // plate, even when their bill is on one.
        conn->exec(QStringLiteral("Insert Into CONHECIMENTOOCORRENCIARE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega,"
                                  " FilialOcorrencia, Lancamento) Values ('01', '000000000001', '01', 'REC', '00000002', '01', '1')"));
    }

    // Runs the statement with the parameters the selection itself carries, so the tests exercise
    // both together.
    data::DataPacket roda(const Selecao &s) { return conn->query(s.sql, s.params); }
    // Collects one column over the rows in result order, so comparing with a list checks content
    // and sorting together. A result without rows gives an empty list.
    static QStringList coluna(const data::DataPacket &p, const char *nome)
    {
        QStringList c;
        const int i = p.indexOf(QLatin1String(nome));
        for (const data::Row &r : p.rows)
            c.append(r.value(i).toString().trimmed());
        // The values were trimmed above, so fixed-width columns padded with blanks compare equal
        // on either engine.
        return c;
    }
    // Gives a single cell untrimmed, leaving the conversion to int or double to the caller.
    static QVariant campo(const data::DataPacket &p, int linha, const char *nome)
    {
        return p.rows.value(linha).value(p.indexOf(QLatin1String(nome)));
    }
};

TEST_F(ConsultasDeResumos, CadaSelecaoNomeadaRodaNesteBanco)
{
    // Checks only that the engine accepts each statement; the rows are judged in the tests below.
    // The SQL is added to the failure message, and a failing statement does not stop the others.
    for (const Selecao &s : todasAsSelecoes())
        EXPECT_NO_THROW(roda(s)) << s.sql.toStdString();
}

TEST_F(ConsultasDeResumos, ResumoDasRelacoesComTotaisGuardadosEVivos)
{
    // The empty driver means no driver filter, and false keeps the order by list number.
    const data::DataPacket p = roda(resumoDeRelacoes(QStringLiteral("01"), kDia, kDia, QString(), false));
    // The cancelled list 00000004 must be absent. This is an ASSERT because the checks below
    // address rows 0, 1 and 2 by position.
    ASSERT_EQ(coluna(p, "RelacaoDeEntrega"), (QStringList{"00000001", "00000002", "00000003"}));
    // the printed list's live sums: three invoices, one sender-recipient pair, two bills
    EXPECT_EQ(campo(p, 1, "QuantTotalNotas").toInt(), 4);
    // Both bills go from kCliente to kOutro, so they count as one delivery.
    EXPECT_EQ(campo(p, 1, "EntregasGrupo").toInt(), 1);
    EXPECT_DOUBLE_EQ(campo(p, 1, "ValorDaNotaTotal").toDouble(), 1200.0);
    // Two bills of 2 volumes each; repeating bill 1 for its three invoices would give 8.
    EXPECT_DOUBLE_EQ(campo(p, 1, "ValorVolumeTotal").toDouble(), 4.0);
    // a list without bills: zeros, not nothing
    EXPECT_EQ(campo(p, 2, "QuantTotalNotas").toInt(), 0);
    EXPECT_EQ(campo(p, 2, "EntregasGrupo").toInt(), 0);
    EXPECT_DOUBLE_EQ(campo(p, 2, "ValorFreteTotal").toDouble(), 0.0);
    // the stored totals come along for the written-off one
    EXPECT_EQ(campo(p, 0, "CtrcNotas").toInt(), 7);
    // An empty branch takes in all branches, which adds list 00000005 of branch 02 after the three
    // of branch 01.
    EXPECT_EQ(coluna(roda(resumoDeRelacoes(QString(), kDia, kDia, QString(), false)), "Filial"), (QStringList{"01", "01", "01", "02"}));
    EXPECT_EQ(coluna(roda(resumoDeRelacoes(QString(), kDia, kDia, QStringLiteral("222.222.222-22"), false)), "RelacaoDeEntrega"),
              QStringList{"00000002"});
    // "Ordem alfabética": one day's lists by driver
    EXPECT_EQ(coluna(roda(resumoDeRelacoes(QStringLiteral("01"), kDia, kDia, QString(), true)), "Nome"),
              (QStringList{"ANTONIO", "ZELIA", "ZELIA"}));
}

TEST_F(ConsultasDeResumos, RelacoesDoClienteEQuemRespondePelaOcorrencia)
{
    // The list appears once although two of its bills belong to the client, and the cancelled list
    // holding bill 2 stays out.
    EXPECT_EQ(coluna(roda(relacoesDoCliente(QString(), kDia, kDia, kCliente)), "RelacaoDeEntrega"), QStringList{"00000002"});
    // An empty client finds nothing, unlike an empty branch, which means no filter.
    EXPECT_TRUE(roda(relacoesDoCliente(QString(), kDia, kDia, QString())).rows.isEmpty());
    const data::DataPacket b = roda(conhecimentosDaRelacaoDoCliente(QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000002"), kCliente));
    EXPECT_EQ(coluna(b, "Controle"), (QStringList{"000000000001", "000000000002"}));
    // Bill 1 also has occurrences whose Responsavel is CLIENTE, yet it stays on one row and shows
    // TRANSPORTE, from the occurrence tied to this list.
    EXPECT_EQ(coluna(b, "Responsavel"), (QStringList{"TRANSPORTE", ""}));
}

TEST_F(ConsultasDeResumos, OcorrenciasDaFilialPorCodigoEPlaca)
{
    // every code and plate: the late one of the last day included, by code
    EXPECT_EQ(coluna(roda(ocorrenciasDaFilial({QStringLiteral("01"), kDia, kDia, {}, {}, {}})), "CodigoDaOcorrencia"),
              (QStringList{"0000000000", "0000000001", "0000000002", "0000000002", "0000000003"}));
    // Series and code narrow the five rows to launches 5 and 2. Bill 3 comes first, in line with
    // the times 09:00 and 23:30 and against the order of the controls.
    EXPECT_EQ(coluna(roda(ocorrenciasDaFilial({QStringLiteral("01"), kDia, kDia, QStringLiteral("901"), QStringLiteral("0000000002"), {}})),
                     "Controle"),
              (QStringList{"000000000003", "000000000002"}));
    // the plate of the list the occurrence went through
    EXPECT_EQ(coluna(roda(ocorrenciasDaFilial({QStringLiteral("01"), kDia, kDia, {}, {}, QStringLiteral("AAA-0002")})), "Controle"), QStringList{"000000000001"});
    // Bill 3 is on list 1, which has this plate, but its occurrence is not tied to that list. The
    // plate is therefore matched through the occurrence's own link, not through the bill.
    EXPECT_TRUE(roda(ocorrenciasDaFilial({QStringLiteral("01"), kDia, kDia, {}, {}, QStringLiteral("AAA-0001")})).rows.isEmpty());
    EXPECT_EQ(coluna(roda(notasDoConhecimento(QStringLiteral("01"), QStringLiteral("000000000001"))), "NotaFiscal"),
              (QStringList{"0011", "0012", "0013"}));
    // The driver is reached through the list that carries the bill: bill 1 is on list 2, driven by
    // ANTONIO.
    EXPECT_EQ(coluna(roda(motoristaDoConhecimento(QStringLiteral("01"), QStringLiteral("000000000001"))), "Nome"), QStringList{"ANTONIO"});
}

TEST_F(ConsultasDeResumos, AguardandoSolucaoUmaLinhaPorNotaETodosSemCliente)
{
    // Starts with no client and the description AVARIA; the same filter is then changed step by
    // step, so each check builds on the fields set before it.
    FiltroSemSolucao f{false, QStringLiteral("01"), kDia, kDia, {}, false, QStringLiteral("AVARIA")};
    // One occurrence on a bill with three invoices gives three rows.
    EXPECT_EQ(coluna(roda(ocorrenciasSemSolucao(f)), "NotaFiscal"), (QStringList{"0011", "0012", "0013"}));
    // no client chosen: also the sender who is no client
    f.descricao.clear();
    // Eight rows: launches 1 and 4 on bill 1 give 3 each, launch 5 on bill 3 gives 1 and launch 2
    // on bill 2 gives 1. The solved launch 3 is missing, and the 23:30 one comes last.
    EXPECT_EQ(coluna(roda(ocorrenciasSemSolucao(f)), "Controle"),
              (QStringList{"000000000001", "000000000001", "000000000001", "000000000001", "000000000001", "000000000001",
                           "000000000003", "000000000002"}));
    f.cliente = kCliente;
    EXPECT_FALSE(coluna(roda(ocorrenciasSemSolucao(f)), "Controle").contains(QStringLiteral("000000000003")));
    // Makes the client filter look at the recipient instead of the sender. kOutro receives every
    // bill, so all eight rows return, bill 3 included.
    f.destinatario = true;
    f.cliente = kOutro;
    EXPECT_EQ(roda(ocorrenciasSemSolucao(f)).rows.size(), 8);
}

TEST_F(ConsultasDeResumos, ReentregasDoClienteComOPercentualDaInstalacao)
{
    // the carrier's occurrence, the normal delivery and the other sender's bill stay out
    data::DataPacket p = roda(ocorrenciasDoCliente(kCliente, QStringLiteral("01"), kDia, kDia, QString()));
    EXPECT_EQ(coluna(p, "Controle"), (QStringList{"000000000002", "000000000001"}));
    // Code 0 does appear in this listing, although the summary does not count it.
    EXPECT_EQ(coluna(p, "Descricao"), (QStringList{"AUSENTE", "SEM OCORRENCIA"}));
    EXPECT_DOUBLE_EQ(campo(p, 0, "Frete").toDouble(), 10.0);
    p = roda(ocorrenciasDoCliente(kCliente, QStringLiteral("01"), kDia, kDia, kCliente));
    // Passing kCliente as the last argument raises the freight by 30 percent, 10 to 13; with it
    // empty, as above, the freight stays as stored.
    EXPECT_DOUBLE_EQ(campo(p, 0, "Frete").toDouble(), 13.0);
    // The fixture records its occurrences at branch 01 only.
    EXPECT_TRUE(roda(ocorrenciasDoCliente(kCliente, QStringLiteral("02"), kDia, kDia, QString())).rows.isEmpty());
}

TEST_F(ConsultasDeResumos, ResumoNaoContaSistemaNemCodigoNulo)
{
    const data::DataPacket a = roda(resumoDeOcorrencias(ModoDoResumo::EntregasPorFilial, QString(), kDia, kDia));
    // The more frequent code comes first: code 2 with two occurrences, then code 1 with one.
    EXPECT_EQ(coluna(a, "CodigoDaOcorrencia"), (QStringList{"0000000002", "0000000001"}));
    EXPECT_EQ(coluna(a, "QuantidadeOcorrencia"), (QStringList{"2", "1"}));
    // The total behind the rows: five occurrences less the normal delivery and code 0.
    EXPECT_EQ(campo(a, 0, "COLUMN1").toInt(), 3);
    EXPECT_EQ(campo(a, 0, "COLUMN2").toInt(), 3);   // the cancelled bill is not issued
    const data::DataPacket b = roda(resumoDeOcorrencias(ModoDoResumo::EntregasAgrupadas, QString(), kDia, kDia));
    EXPECT_EQ(coluna(b, "QuantidadeOcorrencia"), (QStringList{"2", "1"}));
    // Four bills less the cancelled one, the same figure the summary carries in COLUMN2.
    EXPECT_EQ(roda(documentosEmitidos(false, kDia, kDia)).rows.value(0).value(0).toInt(), 3);
    // Must agree with the summary's own rows, 2 + 1.
    EXPECT_EQ(roda(ocorrenciasContadas(false, kDia, kDia)).rows.value(0).value(0).toInt(), 3);
    EXPECT_TRUE(roda(resumoDeOcorrencias(ModoDoResumo::EntregasPorFilial, QStringLiteral("02"), kDia, kDia)).rows.isEmpty());
}

} // namespace
