// The printouts' statements on each engine: the items (one row per invoice, one for a bill
// without invoices, the pickup with its sender's address, occurrences through this list only),
// the delivery count, the additional values per sector, every named statement prepared; and the
// server's mark of a printed list.
#include "appserver/db/tests/DbFixture.h"
#include "delivery/printouts/ConsultasDaImpressao.h"
#include "delivery/server/ImpressaoDaRelacao.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
namespace sv = cv::delivery::server;
namespace cs = cv::delivery::consulta;

namespace {

// Runs the printouts' SQL against a real database, on a small data set built before each test.
// SetUp stores customers, three bills, one pickup and two lists, and puts every item on the first
// list, so the second one stays empty. The tests then query by the list's key, which lista() and
// posicional() supply under the two parameter naming styles the statements use. The expected row
// counts and totals all derive from the numbers in SetUp, so a change there shifts the results of
// several tests at once.
class ImpressaoNoBanco : public db::test::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up may skip the test. A skip there only returns from the base method, so it
        // has to be asked about here before the connection is used.
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // Every customer is in CAMPINAS, while the pickup below carries VALINHOS, so a printed
        // city shows which of the two tables it came from.
        for (const auto &[cnpj, nome] : {std::pair{"10", "REMETENTE UM"}, std::pair{"20", "DESTINO DOIS"}, std::pair{"30", "DESTINO TRES"}})
            conn->exec(QStringLiteral("INSERT INTO Cliente (Cnpj, RazaoSocial, Cidade, Uf) VALUES (:C, :N, 'CAMPINAS', 'SP')"),
                       {P("C", QLatin1String(cnpj)), P("N", QLatin1String(nome))});
        // Invoices per bill are 3, 0 and 1. Together with the pickup this gives 1 + 3 + 1 + 1 = 6
        // printed rows. Bills 1 and 3 share recipient and sector, which the delivery count and the
        // sector totals rely on.
        conhecimento("000000000001", "00000001", "20", "SET1", 3);
        conhecimento("000000000002", "00000002", "30", "SET2", 0);
        conhecimento("000000000003", "00000003", "20", "SET1", 1);
        // The pickup holds its own sender address, different from anything in Cliente, and both a
        // sender and a recipient, although the printout is expected to leave the recipient blank.
        conn->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                  "CadastroDestinatario, CnpjRemetente, CnpjDestinatario, Volumes, Peso, TipoDeEnderecoRemetente, "
                                  "EnderecoRemetente, NumeroRemetente, BairroRemetente, CidadeRemetente, UfRemetente) VALUES ('01', "
                                  "'000000000009', '01', '01', '00000009', :D, :D, 'X', '10', '30', 2, 35, 'AVENIDA', 'DA COLETA', '45', "
                                  "'CENTRO', 'VALINHOS', 'SP')"),
                   {P("D", QDateTime(QDate(2026, 12, 15), QTime(0, 0)))});
        // Both lists start as AGUARDANDO IMPRESSAO. Only the first gets items, so the second
        // serves as the list that cannot be marked as printed.
        for (const char *n : {"00000001", "00000002"})
            conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Situacao) VALUES ('01', 'REC', :N, "
                                      "'AGUARDANDO IMPRESSAO')"),
                       {P("N", QLatin1String(n))});
        for (const char *c : {"000000000001", "000000000002", "000000000003"})
            item("00000001", c);
        conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                  "VALUES ('01', 'REC', '00000001', '01', '000000000009')"));
    }
    // Stores one bill from sender 10 with a freight of 99.5, plus as many invoices as asked for.
    // The sender is fixed, so two bills form different sender-recipient pairs only through the
    // recipient.
    void conhecimento(const char *controle, const char *numero, const char *destinatario, const char *setor, int notas)
    {
        conn->exec(QStringLiteral("INSERT INTO Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, FreteTotal, ChaveDoSetor) VALUES "
                                  "('01', :C, '01', '01', '01', 'UNI', :N, '10', :D, 99.5, :S)"),
                   {P("C", QLatin1String(controle)), P("N", QLatin1String(numero)), P("D", QLatin1String(destinatario)),
                    P("S", QLatin1String(setor))});
        // Invoices are numbered from 501, so three of them become 501, 502 and 503. With zero the
        // loop does not run and the bill has no invoice row at all, which is the case an inner
        // join would lose.
        for (int i = 1; i <= notas; ++i)
            conn->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                      "Servico, Volumes, Peso, ValorDaNota) VALUES ('01', :C, '10', :N, '1', '01', 1, 10, 100)"),
                       {P("C", QLatin1String(controle)), P("N", QStringLiteral("50%1").arg(i))});
    }
    void item(const char *numero, const char *controle)
    {
        conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, "
                                  "Controle) VALUES ('01', 'REC', :N, '01', :C)"),
                   {P("N", QLatin1String(numero)), P("C", QLatin1String(controle))});
    }
    // The list's key under its column names, for statements written with :Filial, :Serie and
    // :RelacaoDeEntrega.
    data::Params lista(const char *numero = "00000001") const
    {
        return {P("Filial", QStringLiteral("01")), P("Serie", QStringLiteral("REC")), P("RelacaoDeEntrega", QLatin1String(numero))};
    }
    // The same key as P0, P1 and P2, for statements with numbered parameters. The order branch,
    // series, number is part of the contract: swapping two values still runs but finds nothing.
    data::Params posicional(const char *numero = "00000001") const
    {
        return {P("P0", QStringLiteral("01")), P("P1", QStringLiteral("REC")), P("P2", QLatin1String(numero))};
    }
    // Reads one column by name and trims it, so padding from fixed-width columns does not upset
    // the comparisons. The row must exist, so tests check the row count with an ASSERT before they
    // index.
    QString campo(const data::DataPacket &p, int linha, const char *nome) const
    {
        return p.rows.at(linha).value(p.indexOf(QLatin1String(nome))).toString().trimmed();
    }
};

TEST_F(ImpressaoNoBanco, ItensUmaLinhaPorNotaEColetaComEnderecoDoRemetente)
{
    CV_REQUIRE_ENGINE();
    data::DataPacket p = conn->query(QString::fromUtf8(cs::ItensDaImpressao), lista());
    // ordered by Tipo: the pickup ("COL") before the bills ("ENT")
    ASSERT_EQ(p.rows.size(), 6);   // 1 pickup, 3 invoices, 1 bill without invoices, 1 invoice
    EXPECT_EQ(campo(p, 0, "Tipo"), QStringLiteral("COL"));
    EXPECT_EQ(campo(p, 0, "Conhecimento"), QStringLiteral("00000009"));
    // The pickup has recipient 30 stored, yet its row must show none: what is printed for a pickup
    // is the sender's place.
    EXPECT_TRUE(campo(p, 0, "Destinatario").isEmpty());
    EXPECT_EQ(campo(p, 0, "Endereco"), QStringLiteral("DA COLETA"));
    EXPECT_EQ(campo(p, 0, "Cidade"), QStringLiteral("VALINHOS"));
    EXPECT_EQ(campo(p, 0, "Remetente"), QStringLiteral("REMETENTE UM"));
    // The bill's data repeats on each of its invoice rows, freight included. Adding FreteTotal
    // over these rows would give 298.5 instead of 99.5, so a total has to count each bill once.
    // The loop index also fixes the invoice order: row 1 is 501, row 3 is 503.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(campo(p, i, "Tipo"), QStringLiteral("ENT"));
        EXPECT_EQ(campo(p, i, "Conhecimento"), QStringLiteral("00000001"));
        EXPECT_EQ(campo(p, i, "Destinatario"), QStringLiteral("DESTINO DOIS"));
        EXPECT_DOUBLE_EQ(p.rows.at(i).value(p.indexOf(QStringLiteral("FreteTotal"))).toDouble(), 99.5);
        EXPECT_EQ(campo(p, i, "NotaFiscal"), QStringLiteral("50%1").arg(i));
    }
    EXPECT_EQ(campo(p, 4, "Conhecimento"), QStringLiteral("00000002"));
    EXPECT_TRUE(campo(p, 4, "NotaFiscal").isEmpty());
    // The weight must come back as NULL and not as zero, since there is no invoice to take it
    // from.
    EXPECT_TRUE(p.rows.at(4).value(p.indexOf(QStringLiteral("Peso"))).isNull());
    EXPECT_EQ(campo(p, 4, "Destinatario"), QStringLiteral("DESTINO TRES"));

    // an occurrence through this list counts; one through another list does not
    conn->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, "
                              "FilialOcorrencia, Lancamento) VALUES ('01', '000000000002', '01', 'REC', '00000001', '01', '1'), "
                              "('01', '000000000003', '01', 'REC', '00000002', '01', '2')"));
    // Occurrences of pickups live in a table of their own, so the statement has to look in both to
    // fill the same column.
    conn->exec(QStringLiteral("INSERT INTO COLETAOCORRENCIARE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega) VALUES "
                              "('01', '000000000009', '01', 'REC', '00000001')"));
    // The query runs again because the first packet was read before the occurrences were stored.
    p = conn->query(QString::fromUtf8(cs::ItensDaImpressao), lista());
    QStringList comOcorrencia;
    // Collects the rows marked with an occurrence, in print order. Bill 3 must be absent, as its
    // occurrence belongs to list 00000002, and the pickup comes first because of the ordering by
    // Tipo.
    for (int i = 0; i < p.rows.size(); ++i)
        if (p.rows.at(i).value(p.indexOf(QStringLiteral("Ocorrencias"))).toInt() > 0)
            comOcorrencia << campo(p, i, "Conhecimento");
    EXPECT_EQ(comOcorrencia, (QStringList{"00000009", "00000002"}));

    // deliveries: sender-recipient pairs of the bills, the pickup left out
    EXPECT_EQ(conn->scalar(QString::fromUtf8(cs::QtdeEntregaDaImpressao), posicional()).toInt(), 2);
    EXPECT_EQ(conn->query(QString::fromUtf8(cs::ParesDaImpressao), posicional()).rows.size(), 2);
}

// Checks the extra amount per sector: which sectors appear, in what order, and how many bills each
// one counts.
TEST_F(ImpressaoNoBanco, AdicionalSoSetoresPagosMaiorPrimeiro)
{
    CV_REQUIRE_ENGINE();
    conn->exec(QStringLiteral("INSERT INTO Grupo (ChaveDoGrupo, Filial, NomeDoGrupo) VALUES ('G1', '01', 'GRUPO NORTE')"));
    conn->exec(QStringLiteral("INSERT INTO SETOR (ChaveDoSetor, CodigoDoSetor, Bairro) VALUES ('SET1', 'S1', 'CENTRO'), "
                              "('SET2', 'S2', 'TAQUARAL'), ('SET3', 'S3', 'CAMBUI')"));
    // SET1 pays 15, SET2 pays 40 and SET3 pays 0. The two paying sectors must come back with 40
    // ahead of 15, which is the reverse of the order they are stored in.
    conn->exec(QStringLiteral("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, ValorAdicional) VALUES ('01', 'G1', 'SET1', "
                              "15), ('01', 'G1', 'SET2', 40), ('01', 'G1', 'SET3', 0)"));
    data::DataPacket p = conn->query(QString::fromUtf8(cs::AdicionalDaRE), posicional());
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(campo(p, 0, "CodigoDoSetor"), QStringLiteral("S2"));
    EXPECT_EQ(campo(p, 1, "CodigoDoSetor"), QStringLiteral("S1"));
    // Sector S1 holds bills 1 and 3, so its count is 2.
    EXPECT_EQ(p.rows.at(1).value(p.indexOf(QStringLiteral("ctrcs"))).toInt(), 2);
    // a bill whose occurrence on this list does not pay the delivery is not counted
    conn->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, PagarEntrega) VALUES ('1', '01', 'NAO')"));
    // Three rows together take a bill out of the count: the occurrence type with PagarEntrega set
    // to NAO, the occurrence posted on bill 3, and the link below that ties the same Lancamento to
    // this list.
    conn->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                              "CodigoDaOcorrencia) VALUES ('01', '000000000001', '01', '000000000003', '1', '01')"));
    conn->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, "
                              "FilialOcorrencia, Lancamento) VALUES ('01', '000000000003', '01', 'REC', '00000001', '01', "
                              "'000000000001')"));
    p = conn->query(QString::fromUtf8(cs::AdicionalDaRE), posicional());
    ASSERT_EQ(p.rows.size(), 2);
    // Bill 3 drops out and bill 1 stays, so S1 goes from 2 to 1. The sector itself is still listed
    // because one bill in it pays.
    EXPECT_EQ(p.rows.at(1).value(p.indexOf(QStringLiteral("ctrcs"))).toInt(), 1);
}

// Runs each statement in the table once and asks only that it does not throw, which catches a
// wrong column name, a syntax one engine rejects or a parameter mismatch. The results are not
// looked at, so a statement that returns wrong rows still passes here.
TEST_F(ImpressaoNoBanco, TodasAsConsultasPreparam)
{
    CV_REQUIRE_ENGINE();
    const data::Params chave = lista(), pos = posicional();
    // Six numbered parameters: P0 to P2 are the list's key, and P3 to P5 are appended after them.
    const data::Params seis = pos + data::Params{P("P3", QStringLiteral("01")), P("P4", QStringLiteral("REC")), P("P5", QStringLiteral("1"))};
    struct Consulta {
        const char *nome, *sql;
        data::Params params;
    };
    // Each entry pairs a statement with exactly the parameters it names. A new statement gets this
    // check only once it is entered here.
    const QList<Consulta> consultas{
        {"RelacaoDeEntregaParaImpressao", cs::RelacaoDeEntregaParaImpressao, chave},
        {"ObservacoesParaImpressao", cs::ObservacoesParaImpressao, chave},
        {"ConhecimentosParaImpressao", cs::ConhecimentosParaImpressao, chave},
        {"FilialDaImpressao", cs::FilialDaImpressao, {P("P0", QStringLiteral("01"))}},
        {"PrimeirasNotasDaImpressao", cs::PrimeirasNotasDaImpressao, pos},
        {"FormularioSerieDaImpressao", cs::FormularioSerieDaImpressao, {P("Filial", QStringLiteral("01"))}},
        {"TipoEMarcaDoVeiculo", cs::TipoEMarcaDoVeiculo, {P("Placa", QStringLiteral("ABC-1234"))}},
        {"DestinatariosDasColetas", cs::DestinatariosDasColetas, pos},
        {"PesosCubadosDaImpressao", cs::PesosCubadosDaImpressao, pos},
        {"EnderecosDeColetaDaImpressao", cs::EnderecosDeColetaDaImpressao, pos},
        {"DiariaDoVeiculo", cs::DiariaDoVeiculo, {P("Filial", QStringLiteral("01")), P("Placa", QStringLiteral("ABC-1234"))}},
        {"ColetasDaImpressao", cs::ColetasDaImpressao, pos},
        {"FretesCarreteiroDaImpressao", cs::FretesCarreteiroDaImpressao, pos},
        {"CampanhasDaImpressao", cs::CampanhasDaImpressao, pos},
        {"SiglaDaFilial", cs::SiglaDaFilial, {P("P0", QStringLiteral("01"))}},
        {"FreteDaRE", cs::FreteDaRE, chave},
        {"REAguardandoImpressao", cs::REAguardandoImpressao, {P("P0", QStringLiteral("AGUARDANDO IMPRESSAO")), P("P1", QStringLiteral("01"))}},
        {"REParaReImpressao", cs::REParaReImpressao,
         {P("P0", QStringLiteral("00000001")), P("P1", QStringLiteral("00000009")), P("P2", QStringLiteral("01"))}},
        {"FormulariosDaFilial", cs::FormulariosDaFilial, {P("P0", QStringLiteral("01"))}},
        {"ItensDaRESelecionada", cs::ItensDaRESelecionada, seis},
    };
    // EXPECT rather than ASSERT lets the loop go on after a failure, so one run reports every
    // broken statement by name.
    for (const Consulta &k : consultas)
        EXPECT_NO_THROW(conn->query(QString::fromUtf8(k.sql), k.params)) << k.nome;
}

// Walks the server's mark through its outcomes. The order matters: the successful call changes the
// list, so the refusals that need it untouched come first.
TEST_F(ImpressaoNoBanco, MarcaImpressaSoAguardandoComItensDaFilial)
{
    CV_REQUIRE_ENGINE();
    using M = sv::MarcaDaImpressao;
    EXPECT_EQ(sv::atualizaSituacaoRE(*conn, "01", "01", "REC", "00000002"), M::SemItens);
    EXPECT_EQ(sv::atualizaSituacaoRE(*conn, "01", "01", "REC", "00000099"), M::NaoEncontrada);
    // The first argument is the branch asking and the second the list's own branch. When they
    // differ the call throws instead of returning an outcome.
    EXPECT_THROW(sv::atualizaSituacaoRE(*conn, "02", "01", "REC", "00000001"), data::RemoteError);
    EXPECT_EQ(sv::atualizaSituacaoRE(*conn, "01", "01", "REC", "00000001"), M::Marcada);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'")).toString().trimmed(),
              QStringLiteral("DOCUMENTO IMPRESSO"));
    // The same call again finds the list already printed and reports that, so a repeated request
    // does not mark it twice.
    EXPECT_EQ(sv::atualizaSituacaoRE(*conn, "01", "01", "REC", "00000001"), M::OutraSituacao);
    // The attempt on the empty list at the start must have left its status as it was.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000002'")).toString().trimmed(),
              QStringLiteral("AGUARDANDO IMPRESSAO"));
}

} // namespace
