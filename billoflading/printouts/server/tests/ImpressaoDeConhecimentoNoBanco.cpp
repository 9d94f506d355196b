// The print data of one bill of lading on each back end (SQLite here, PostgreSQL with the test
// command's cluster): every field in its order with its type and size, the parties, branches,
// cities, redispatch and delivery address joined, the nested invoices and observation lines, a bill
// whose parties are not registered, and every statement of the holder.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "billoflading/printouts/Consultas.h"
#include "billoflading/printouts/server/ImpressaoDeConhecimentoServidor.h"
#include "platform/data/ClientDataSet.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;
using data::FieldType;
namespace srv = cv::billoflading::printouts::server;

namespace {

// The record as the layouts rely on it: name, kind (F fixed text, S text, R real, I integer,
// D date-time, N nested) and size of texts.
constexpr auto RegistroEsperado =
    "FilialLancamento F2 Controle F12 Servico F2 Empresa F2 FilialOrigem F2 FilialDestino F2 SerieDoConhecimento S12 "
    "Conhecimento F12 TipoDeDocumento F4 MeioDeTransporte F2 DataDeCadastro D DataDeColeta D DataDeEmissao D "
    "PrevisaoDeEntrega D DataDeEntrega D CnpjRemetente F20 CnpjDestinatario F20 CnpjResponsavelPeloFrete F20 "
    "CnpjConsignatario F20 CifFob F3 Natureza S30 Especie S30 Volumes I Peso R PesoCubado R MetragemCubica R FretePeso R "
    "FreteValor R FretePercentual R FretePesoExcedente R FreteCat R FreteDespacho R FretePorNotaFiscal R FreteTaxas R "
    "FreteGris R FretePedagio R FreteSeguro R FreteColeta R FreteEntrega R FreteOutros R FreteIcmsIss R FreteBaseDeCalculo R "
    "FreteAliquotaIcms R FreteIcms R FreteAliquotaIss R FreteIss R FreteTotal R LocalDeColeta F6 LocalDeEntrega F6 "
    "CalculadoDe F6 CalculadoAte F6 ClasseCfop F1 Cfop S10 Usuario F15 CepParaSetorizar F8 SituacaoDoCalculoDoFrete S20 "
    "SituacaoDaImpressaoDoCtrc S20 SetorDoCliente S20 ChaveDoSetor S10 DiasGastosNaEntrega I RegiaoCliente F20 "
    "CodigoDaRegiao F6 RegistroTransferido F3 PlacaDoVeiculo S10 TabelaDoVeiculo S3 Tabela S20 Vigencia S3 Rota S5 Tarifa S5 "
    "InscricaoRemetente S20 RazaoSocialRemetente S60 TipoDeEnderecoRemetente S26 EnderecoRemetente S60 NumeroRemetente S40 "
    "BairroRemetente S60 CidadeRetente S60 UfRemetente F2 CepRemetente F9 "
    "InscricaoDestinatario S20 RazaoSocialDestinatario S60 TipoDeEnderecoDestinatario S26 EnderecoDestinatario S60 "
    "NumeroDestinatario S40 BairroDestinatario S60 CidadeDestinatario S60 UfDestinatario F2 CepDestinatario F9 "
    "InscricaoRFrete S20 RazaoSocialRFrete S60 TipoDeEnderecoRFrete S26 EnderecoRFrete S60 NumeroRFrete S40 BairroRFrete S60 "
    "CidadeRFrete S60 UfRFrete F2 CepRFrete F9 FatasiaRFrete S30 "
    "InscricaoConsig S20 RazaoSocialConsig S60 TipoDeEnderecoConsig S26 EnderecoConsig S60 NumeroConsig S40 BairroConsig S60 "
    "CidadeConsig S60 UfConsig F2 CepConsig F9 UfDe F2 CidadeDe S60 UfAte F2 CidadeAte S60 CnpjFilOrigem F20 "
    "InscricaoFilOrigem S20 FilialFilOrigem F2 SiglaFilOrigem F6 TipoDeEnderecoFilOrigem S26 EnderecoFilOrigem S60 "
    "NumeroFilOrigem S10 BairroFilOrigem S60 CidadeFilOrigem S60 UfFilOrigem F2 CepFilOrigem F9 FoneFilOrigem S40 "
    "Observacao1FilOrigem S150 SiglaFilDestino F6 FilialLancamentoRedespacho F2 RedespachoCifFob F3 CnpjRedespacho F20 "
    "InscricaoRedespacho F20 FantasiaRedespacho S30 EmpresaRedespacho S60 TipoDeEnderecoRedespacho S20 EnderecoRedespacho S60 "
    "NumeroRedespacho S40 BairroRedespacho S60 CidadeRedespacho S60 UfRedespacho F2 CepRedespacho F9 FoneRedespacho S60 "
    "SQLDataSet_CtrcObsImpNova N SQLDataSet_CtrcNfImpNova N UfLocalColeta F2 CidadeLocalColeta S60 "
    "TipoDeEnderecoEndEntrega S20 UfLocalEntrega F2 CidadeLocalEntrega S60 EnderecoEndEntrega S60 NumeroEndEntrega S40 "
    "BairroEndEntrega S60 CidadeEndEntrega S60 UfEndEntrega F2 CepEndEntrega F9 ValorDaNota R FreteTotalSubstituicao R "
    "TotalDePalete I CnpjRedespachoNovo F20 FantasiaRedespachoNovo S30 RedespachoRazaoSocialNovo S60 "
    "RedespachoTipoDeEnderecoNovo S26 RedespachoEnderecoNovo S60 RedespachoNumeroNovo S40 RedespachoBairroNovo S60 "
    "RedespachoCidadeNovo S60 RedespachoUfNovo F2 RedespachoCepNovo F9 RedespachoInscricaoNovo S20 "
    "RedespachoComplEnderecoNovo F30 Cobranca S10 FreteAdeme_1 R";

// Writes a field in the notation of the expected record, for instance "Cep" of fixed size 9 as
// "Cep F9" and a float as "Peso R".
QString descreve(const data::Field &f)
{
    static const QHash<FieldType, QString> letras{{FieldType::FixedChar, "F"}, {FieldType::String, "S"},
                                                   {FieldType::Float, "R"},     {FieldType::Integer, "I"},
                                                   {FieldType::DateTime, "D"},  {FieldType::Nested, "N"}};
    // A type without a letter falls back to its full type name, so an unexpected type shows up
    // readably in the failed comparison instead of as a blank.
    QString d = f.fieldName() + ' ' + letras.value(f.dataType(), data::fieldTypeName(f.dataType()));
    // Sizes are written for the two text kinds alone; the expected text gives none for numbers,
    // dates and nested sets.
    if (f.dataType() == FieldType::FixedChar || f.dataType() == FieldType::String)
        d += QString::number(f.size());
    return d;
}

// Keeps the order of the fields, so comparing two such lists also checks positions.
QStringList descricao(const ClientDataSet &ds)
{
    QStringList out;
    for (int i = 0; i < ds.fieldCount(); ++i)
        out << descreve(*ds.field(i));
    return out;
}

// Cuts the expected text into one entry per field: "Controle F12 Servico F2" becomes "Controle
// F12" and "Servico F2". A comparison of lists then points at the field that differs. Names and
// kinds must alternate strictly, since one missing word would shift each pair after it.
QStringList pares(const QString &texto)
{
    const QStringList partes = texto.split(' ', Qt::SkipEmptyParts);
    QStringList out;
    for (int i = 0; i + 1 < partes.size(); i += 2)
        out << partes[i] + ' ' + partes[i + 1];
    return out;
}

} // namespace

// Gives each test a provider session on the engine under test, without a server or a wire between
// them, and the helpers that fill the tables. A test calls completa for the sample bills and then
// abre to read one; tests that need other rows, or none, leave completa out.
class ImpressaoDeConhecimentoNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp ends that function but not this one, so it has to be
        // checked before the connection is used.
        if (IsSkipped())
            return;
        // The provider is registered before the session is created on the same shared registry, so
        // the session can find it by name.
        registry->add(srv::providerDeCtrcImpNova());
        sessao = std::make_unique<db::ProviderSession>(*conn, registry);
        sessao->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01")});
    }

    void exec(const QString &sql, const data::Params &p = {}) { conn->exec(sql, p); }

    // Fantasia is the first ten characters of the name, so "PAGADOR COMERCIO LTDA" is stored as
    // "PAGADOR CO". Without a cobranca argument the column gets a database null, not an empty
    // text.
    void cliente(const char *cnpj, const char *nome, const char *cidade, const char *cobranca = nullptr)
    {
        exec("Insert Into CLIENTE (Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, ComplementoEndereco, "
             "Bairro, Cidade, Uf, Cep, Cobranca) Values (:C, 'ISENTO', :F, :N, 'RUA', 'DAS FLORES', '10', 'FUNDOS', 'CENTRO', :Ci, "
             "'SP', '13000-000', :Co)",
             {P("C", cnpj), P("F", QString(nome).left(10)), P("N", nome), P("Ci", cidade),
              P("Co", cobranca ? QVariant(cobranca) : QVariant())});
    }

    // Only the key and the three parties vary. Each bill gets the same cities, amounts and
    // redispatch CNPJ, 33.333.333/0001-33, so a bill without a ConhecimentoRedespacho row still
    // names a redispatch partner.
    void conhecimento(const char *controle, const char *remetente, const char *destinatario, const char *pagador)
    {
        exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Volumes, Peso, "
             "FretePeso, FreteTotal, LocalDeColeta, LocalDeEntrega, CalculadoDe, CalculadoAte, ClasseCfop, Cfop, Usuario, "
             "CnpjRedespacho, FreteAdeme, ValorDaNota) Values ('01', :Ctl, '01', '01', '02', 'UNI', '123456', :D, :R, :De, :Pg, "
             "'CIF', 3, 1234.6, 100.5, 250.25, '990001', '990002', '990001', '990002', '5', '353', 'ANA', "
             "'33.333.333/0001-33', 4.5, 15000)",
             {P("Ctl", controle), P("D", QDateTime(QDate(2026, 12, 17), QTime(0, 0))), P("R", remetente), P("De", destinatario),
              P("Pg", pagador)});
    }

    // Fills two contrasting bills. The first has registered parties, a redispatch row, invoices
    // and observations; the second has a delivery address and none of those extra rows. Several
    // expected values in the tests below are read straight from these inserts, so a change here
    // has to be followed there.
    void completa()
    {
        cliente("11.111.111/0001-11", "REMETENTE LTDA", "CAMPINAS");
        cliente("22.222.222/0001-22", "DESTINO SA", "SANTOS");
        // The payer is the one client with a Cobranca value, so finding CARTEIRA on the bill shows
        // that the field comes from the payer and not from the sender or the receiver.
        cliente("44.444.444/0001-44", "PAGADOR COMERCIO LTDA", "SOROCABA", "CARTEIRA");
        cliente("33.333.333/0001-33", "PARCEIRO REDESPACHO LTDA", "CURITIBA");
        // Two cities in different states let the tests tell origin from destination: the bills use
        // 990001 for collection and the start of the calculation, 990002 for delivery and its end.
        exec("Insert Into CIDADE (CodigoDaCidade, Uf, Cidade) Values ('990001', 'SP', 'CAMPINAS')");
        exec("Insert Into CIDADE (CodigoDaCidade, Uf, Cidade) Values ('990002', 'PR', 'CURITIBA')");
        conhecimento("000000000001", "11.111.111/0001-11", "22.222.222/0001-22", "44.444.444/0001-44");
        // This row carries the CNPJ 55.555.555/0001-55, while the bill itself names
        // 33.333.333/0001-33. The difference lets a test tell which of the two redispatch blocks a
        // value came from.
        exec("Insert Into ConhecimentoRedespacho (FilialLancamento, Controle, Filial, Codigo, Fantasia, Empresa, TipoDeEndereco, "
             "Endereco, Numero, Bairro, Cidade, Uf, Cep, Fone, Cnpj, Inscricao) Values ('01', '000000000001', '01', '990001', "
             "'RAPIDO SUL', 'RAPIDO SUL TRANSPORTES LTDA', 'AV', 'DAS TORRES', '900', 'CAJURU', 'CURITIBA', 'PR', '82900-000', "
             "'(41)3333-0000', '55.555.555/0001-55', '9012345678')");
        // Inserted in descending order on purpose for the ordering check: rows that came back
        // merely as inserted would start with 000222. The observation lines below are reversed in
        // the same way.
        for (const char *nf : {"000222", "000111"})
            exec("Insert Into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, "
                 "Peso, ValorDaNota) Values ('01', '000000000001', '11.111.111/0001-11', :N, '1', '01', 2, 10.5, 7500)",
                 {P("N", nf)});
        for (const char *linha : {"002", "001"})
            exec("Insert Into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) Values ('01', '000000000001', "
                 ":L, :O)",
                 {P("L", linha), P("O", QStringLiteral("OBS ") + linha)});
        // a second bill: no redispatch, a delivery address, a sender nobody registered
        conhecimento("000000000002", "99.999.999/0001-99", "22.222.222/0001-22", "22.222.222/0001-22");
        // Its street differs from the registered address of the receiver, so the delivery block
        // cannot be mistaken for the client's own address.
        exec("Insert Into ConhecimentoLocalDeEntrega (FilialLancamento, Controle, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, "
             "Uf, Cep) Values ('01', '000000000002', 'RUA', 'DO ARMAZEM', '5', 'PORTO', 'SANTOS', 'SP', '11010-000')");
    }

    // Follows the order a client has to keep: prepare the bill in the session, then point the data
    // set at that session and provider, then open. The data set keeps a plain pointer to the
    // session, which the fixture owns.
    void abre(ClientDataSet &ds, const char *filial, const char *controle)
    {
        srv::preparaImpressaoDeCtrcNovo(*sessao, filial, controle);
        ds.setRemoteServer(sessao.get());
        ds.setProviderName(srv::ProviderCtrcImpNova);
        ds.open();
    }

    // Created with the fixture object, so it exists before SetUp adds to it. Being declared before
    // the session, it is also destroyed after it.
    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    std::unique_ptr<db::ProviderSession> sessao;
};

namespace {

// Walks the data set from its first row and leaves the cursor at the end. A check on the current
// row must therefore come before this call.
QStringList linhas(ClientDataSet *ds, const char *campo)
{
    QStringList out;
    for (ds->first(); !ds->eof(); ds->next())
        out << ds->fieldByName(QLatin1String(campo))->asString();
    return out;
}

} // namespace

// Compares the whole record at once, so that a missing, extra, moved or resized field fails, and
// then does the same for the columns of the two nested sets.
TEST_F(ImpressaoDeConhecimentoNoBanco, theRecordHasEveryFieldInItsOrderTypeAndSize)
{
    completa();
    ClientDataSet ds;
    abre(ds, "01", "000000000001");
    // Stops the test here when the bill is missing, because the nested sets below are reached
    // through the current row.
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(descricao(ds), pares(QLatin1String(RegistroEsperado)));

    // The nested sets are reached through fields of the bill's row and belong to it, so ds must
    // stay open on that row while they are used.
    ClientDataSet *nf = ds.fieldByName("SQLDataSet_CtrcNfImpNova")->nestedDataSet();
    ClientDataSet *obs = ds.fieldByName("SQLDataSet_CtrcObsImpNova")->nestedDataSet();
    EXPECT_EQ(descricao(*nf), QStringList({"NotaFiscal F12", "ValorDaNota R", "Volumes I", "Peso R"}));
    EXPECT_EQ(descricao(*obs), QStringList({"Observacao S100"}));
    // the nested sets start on their first row, in their stored order
    EXPECT_EQ(nf->fieldByName("NotaFiscal")->asString(), "000111      ");
    EXPECT_EQ(obs->fieldByName("Observacao")->asString(), "OBS 001");
    // These calls move the cursors, which is why the first-row checks stand above. Since the rows
    // were stored in reverse, the ascending result shows that the statements sort them.
    EXPECT_EQ(linhas(nf, "NotaFiscal"), QStringList({"000111      ", "000222      "}));
    EXPECT_EQ(linhas(obs, "Observacao"), QStringList({"OBS 001", "OBS 002"}));
}

// Follows each join by a value that only its source row has, so that a join on the wrong key gives
// a different name instead of passing unnoticed.
TEST_F(ImpressaoDeConhecimentoNoBanco, aBillWithARedispatchJoinsItsPartiesAndBlocks)
{
    completa();
    ClientDataSet ds;
    abre(ds, "01", "000000000001");
    const auto v = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
    EXPECT_EQ(v("Conhecimento"), "123456      ");   // fixed texts come padded, whatever the column
    EXPECT_EQ(v("Usuario"), "ANA            ");
    EXPECT_EQ(v("RazaoSocialRemetente"), "REMETENTE LTDA");
    EXPECT_EQ(v("CidadeRetente"), "CAMPINAS");
    EXPECT_EQ(v("CepRemetente"), "13000-000");
    EXPECT_EQ(v("RazaoSocialDestinatario"), "DESTINO SA");
    EXPECT_EQ(v("RazaoSocialRFrete"), "PAGADOR COMERCIO LTDA");
    // The ten-character Fantasia of the payer, under the record's own spelling of the field.
    EXPECT_EQ(v("FatasiaRFrete"), "PAGADOR CO");
    EXPECT_EQ(v("Cobranca"), "CARTEIRA");
    // The bill is inserted without a consignee, so its block stays null while the bill itself is
    // still returned.
    EXPECT_TRUE(ds.fieldByName("RazaoSocialConsig")->isNull());
    // CidadeDe comes from code 990001 in CalculadoDe and UfAte from 990002 in CalculadoAte. The
    // collection and delivery cities below use the same two codes through LocalDeColeta and
    // LocalDeEntrega.
    EXPECT_EQ(v("CidadeDe"), "CAMPINAS");
    EXPECT_EQ(v("UfAte"), "PR");
    EXPECT_EQ(v("CidadeLocalColeta"), "CAMPINAS");
    EXPECT_EQ(v("CidadeLocalEntrega"), "CURITIBA");
    EXPECT_EQ(v("FilialLancamentoRedespacho"), "01");
    EXPECT_EQ(v("EmpresaRedespacho"), "RAPIDO SUL TRANSPORTES LTDA");
    // This is the CNPJ of the redispatch row, 18 characters padded to 20, and not the one written
    // on the bill.
    EXPECT_EQ(v("CnpjRedespacho"), "55.555.555/0001-55  ");
    EXPECT_EQ(v("FoneRedespacho"), "(41)3333-0000");
    // The delivery address belongs to the second bill, so a value here would mean that rows of
    // another bill leaked into the join.
    EXPECT_TRUE(ds.fieldByName("EnderecoEndEntrega")->isNull());
    // The block ending in Novo comes from the client registered under the bill's own redispatch
    // CNPJ, not from the redispatch row checked above.
    EXPECT_EQ(v("RedespachoRazaoSocialNovo"), "PARCEIRO REDESPACHO LTDA");
    // The six letters of the client's address complement are followed by 24 blanks, as the field
    // has a fixed size of 30.
    EXPECT_EQ(v("RedespachoComplEnderecoNovo"), QStringLiteral("FUNDOS").leftJustified(30));
    // Checks the type held in the value and not just its number, because an engine may deliver a
    // whole number in a wider type than the record declares.
    EXPECT_EQ(ds.fieldByName("Volumes")->value().typeId(), QMetaType::Int);
    EXPECT_DOUBLE_EQ(ds.fieldByName("Peso")->asFloat(), 1234.6);
    EXPECT_DOUBLE_EQ(ds.fieldByName("FreteAdeme_1")->asFloat(), 4.5);
    EXPECT_EQ(ds.fieldByName("DataDeEmissao")->asDateTime(), QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
}

// Covers the joins that find nothing: the bill must still arrive as one row, with nulls in the
// blocks that have no source.
TEST_F(ImpressaoDeConhecimentoNoBanco, aBillWithoutRedispatchCarriesItsDeliveryAddressAndUnregisteredParties)
{
    completa();
    ClientDataSet ds;
    abre(ds, "01", "000000000002");
    ASSERT_EQ(ds.recordCount(), 1);
    // The first two fields are null for want of a redispatch row, the other two because the sender
    // 99.999.999/0001-99 has no client record.
    for (const char *n : {"FilialLancamentoRedespacho", "EmpresaRedespacho", "RazaoSocialRemetente", "CidadeRetente"})
        EXPECT_TRUE(ds.fieldByName(QLatin1String(n))->isNull()) << n;
    EXPECT_EQ(ds.fieldByName("EnderecoEndEntrega")->asString(), "DO ARMAZEM");
    EXPECT_EQ(ds.fieldByName("CepEndEntrega")->asString(), "11010-000");
    // The CNPJ is kept on the bill itself, so it survives although the sender's name and address
    // are null.
    EXPECT_EQ(ds.fieldByName("CnpjRemetente")->asString(), "99.999.999/0001-99  ");
    // A bill without invoices or observations still has its two nested sets; they are present and
    // empty, so a reader can walk them without a special case.
    EXPECT_TRUE(ds.fieldByName("SQLDataSet_CtrcNfImpNova")->nestedDataSet()->isEmpty());
    EXPECT_TRUE(ds.fieldByName("SQLDataSet_CtrcObsImpNova")->nestedDataSet()->isEmpty());
}

TEST_F(ImpressaoDeConhecimentoNoBanco, anUnknownKeyGivesNoRowAndAPreparedBillCannotBeWritten)
{
    completa();
    ClientDataSet vazio;
    // A key that matches no bill is not an error: the data set opens normally and is empty, which
    // is what a caller has to test for.
    abre(vazio, "01", "000000000404");
    EXPECT_TRUE(vazio.isEmpty());

    ClientDataSet ds;
    abre(ds, "01", "000000000001");
    // Editing and posting change the client's own copy. Nothing is sent to the provider until
    // applyUpdates.
    ds.edit();
    ds.fieldByName("Natureza")->setValue("OUTRA");
    ds.post();
    // A refusal may come back as a count of rejected rows or as an exception. The exception is
    // recorded as -1, so either way the result differs from 0, the value for an update that was
    // accepted.
    int recusadas = 0;
    try {
        recusadas = ds.applyUpdates(0);
    } catch (const std::exception &) {
        recusadas = -1;
    }
    EXPECT_NE(recusadas, 0);
    // Asks the database directly, so a refusal that had nevertheless written the row would still
    // fail the test.
    EXPECT_EQ(conn->scalar("Select Count(*) From CONHECIMENTO where Natureza='OUTRA'").toInt(), 0);
}

// Runs the statements against the real tables of the engine, so a misspelled column or a construct
// that one back end does not accept fails here instead of at print time. The rows returned are not
// examined.
TEST_F(ImpressaoDeConhecimentoNoBanco, everyStatementOfTheHolderRunsOnTheEngine)
{
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    for (const char *texto : billoflading::printouts::consulta::TodasDoConhecimento) {
        const QString sql = QString::fromUtf8(texto);
        data::Params ps;
        // Collects the parameters from the statement text itself, so a new statement in the list
        // needs no entry here.
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            // A name used twice in a statement, such as :Controle in two conditions, is bound
            // once.
            if (!std::any_of(ps.begin(), ps.end(), [&](const data::Param &p) { return p.name == nome; }))
                ps.append(P(nome, QStringLiteral("01")));
        }
        // The statement text is added to the message, so a failure names its statement, and the
        // loop goes on to the remaining ones.
        EXPECT_NO_THROW(conn->query(sql, ps)) << texto;
    }
}

// Two of the three brackets start at 0, so the lower bound cannot settle their order: 0 to 50 must
// come before 0 to 100 by its upper bound. They are inserted with the heaviest first, so insertion
// order would not pass.
TEST_F(ImpressaoDeConhecimentoNoBanco, theWeightBracketsComeInWeightOrder)
{
    for (const auto &[de, ate, minimo] : {std::tuple{100.0, 200.0, 30.0}, std::tuple{0.0, 100.0, 10.0}, std::tuple{0.0, 50.0, 5.0}})
        exec("Insert Into IcmsCabrunelCE (PesoDe, PesoAte, TabelaPercentual, FreteMinimo, Taxas, Icms) Values (:D, :A, 1, :M, 0, 12)",
             {P("D", de), P("A", ate), P("M", minimo)});
    const data::DataPacket p = conn->query(QString::fromUtf8(billoflading::printouts::consulta::IcmsCabrunelCE));
    // The minimum freight serves as the label of each bracket: 5 for 0 to 50, 10 for 0 to 100 and
    // 30 for 100 to 200.
    QList<double> minimos;
    for (const data::Row &r : p.rows)
        minimos << r.value(p.indexOf("FreteMinimo")).toDouble();
    EXPECT_EQ(minimos, QList<double>({5.0, 10.0, 30.0}));
}

// Applies the check of the holder's statements to three further lists, for forms, client forms and
// minutas.
TEST_F(ImpressaoDeConhecimentoNoBanco, theContinuousFormStatementsRunOnTheEngine)
{
    static const QRegularExpression parametroDoFormulario(QStringLiteral(":([A-Za-z0-9_]+)"));
    // Joins the three lists into one, so a single loop covers them. The entries are pointers to
    // the statement constants; no text is copied here.
    QList<const char *> textos(std::begin(billoflading::printouts::consulta::DosFormularios),
                               std::end(billoflading::printouts::consulta::DosFormularios));
    textos.append(QList<const char *>(std::begin(billoflading::printouts::consulta::DasFormasDeCliente),
                                      std::end(billoflading::printouts::consulta::DasFormasDeCliente)));
    textos.append(QList<const char *>(std::begin(billoflading::printouts::consulta::DasMinutas),
                                      std::end(billoflading::printouts::consulta::DasMinutas)));
    for (const char *texto : textos) {
        const QString sql = QString::fromUtf8(texto);
        data::Params ps;
        // Parameters are gathered and bound as in the test of the holder's statements: each
        // distinct name once, with "01" as its value.
        for (auto it = parametroDoFormulario.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            if (!std::any_of(ps.begin(), ps.end(), [&](const data::Param &p) { return p.name == nome; }))
                ps.append(P(nome, QStringLiteral("01")));
        }
        EXPECT_NO_THROW(conn->query(sql, ps)) << texto;
    }
}
