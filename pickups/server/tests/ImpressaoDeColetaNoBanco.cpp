// The print data of a pickup order on each back end (SQLite here, PostgreSQL with the test
// command's cluster): every field at its size, the parties, pickup address and sector joined,
// the three nested sets, and an order whose parties are missing.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "pickups/ConsultasImpressao.h"
#include "pickups/server/ImpressaoDeColetaServidor.h"
#include "platform/data/ClientDataSet.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;
using data::FieldType;

namespace {

// Opens the print provider through a provider session on the test's own connection, so the rows a
// test inserts by SQL are read back as a client would receive them.
class ImpressaoDeColetaNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // When the base has skipped the test, the session is not created and sessao stays null.
        if (IsSkipped())
            return;
        registry->add(pickups::server::providerDeImpressaoDeColeta());
        sessao = std::make_unique<db::ProviderSession>(*conn, registry);
        sessao->setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01")});
    }

    void exec(const QString &sql, const data::Params &p = {}) { conn->exec(sql, p); }

    // Only the key, name and city vary. 'FUNDOS' and 'LIGAR ANTES' are read back later as
    // ComplementoEndereco and Observacao, two fields that ordem() leaves unset on the order
    // itself.
    void cliente(const char *cnpj, const char *nome, const char *cidade)
    {
        exec("Insert Into CLIENTE (Cnpj, Inscricao, RazaoSocial, TipoDeEndereco, Endereco, Numero, ComplementoEndereco, Bairro, "
             "Cidade, Uf, Cep, Observacao_Coleta) Values (:C, 'ISENTO', :N, 'RUA', 'DAS FLORES', '10', 'FUNDOS', 'CENTRO', :Ci, 'SP', "
             "'13000-000', 'LIGAR ANTES')",
             {P("C", cnpj), P("N", nome), P("Ci", cidade)});
    }

    // Stores one order with fixed number 00000077. The consignee is a QVariant so that it can be
    // null. :D is the day at midnight and :DH the same day at 09:30; each is bound once and used
    // in two columns.
    void ordem(const char *controle, const char *remetente, const QVariant &destinatario, const char *setor)
    {
        exec("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, PedidoDataHora, DataParaColeta, "
             "CadastroDestinatario, CnpjRemetente, CnpjDestinatario, Usuario, CifFob, NotaFiscal, Volumes, Peso, RetirarAte, "
             "CidadeRemetente, UfRemetente, ChaveDoSetor, SituacaoImpressao, DataHoraImpressao) "
             "Values ('01', :Ctl, '01', '01', '00000077', :D, :DH, :D, 'DESTINATÁRIO INFORMADO', :R, :De, 'ANA', 'CIF', '123', 2, "
             "35.5, '18:00', 'CAMPINAS', 'SP', :S, 'IMPRESSAO EFETUADA', :DH)",
             {P("Ctl", controle), P("D", QDateTime(QDate(2026, 12, 17), QTime(0, 0))),
              P("DH", QDateTime(QDate(2026, 12, 17), QTime(9, 30))), P("R", remetente), P("De", destinatario), P("S", setor)});
    }

    // Loads the order whose key is branch 01 plus the given control number. The dataset keeps
    // working through the fixture's session, so it should be a local of the test and not outlive
    // it.
    void abre(ClientDataSet &ds, const char *controle)
    {
        ds.setRemoteServer(sessao.get());
        ds.setProviderName(pickups::server::ProviderColetaImp);
        ds.setParam("FilialLancamento", "01");
        ds.setParam("Controle", controle);
        ds.open();
    }

    // Fills one complete order, together with rows that a loose join would wrongly pick up: a
    // second telephone, an e-mail contact, a pickup address for each party and a group of another
    // branch.
    void completa()
    {
        cliente("11.111.111/0001-11", "REMETENTE LTDA", "CAMPINAS");
        cliente("22.222.222/0001-22", "DESTINO SA", "SANTOS");
        exec("Insert Into ClienteColeta (Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ColetaComplemento) "
             "Values ('11.111.111/0001-11', 'AVENIDA', 'BRASIL', '500', 'JARDIM', 'CAMPINAS', 'SP', '13010-000', 'PORTARIA 2')");
        // Both parties have a pickup address because the print data uses both: the consignee's is
        // joined into the Ccol fields, the sender's comes as a nested set.
        exec("Insert Into ClienteColeta (Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ColetaComplemento) "
             "Values ('22.222.222/0001-22', 'RUA', 'DO PORTO', '7', 'CAIS', 'SANTOS', 'SP', '11010-000', 'DOCA 3')");
        // The sender has two pickup telephones and an e-mail, of which ContatoRem shows one
        // telephone. The consignee's contact has no name; the empty text is stored as null.
        for (const auto &[cnpj, tipo, contato, nome] :
             {std::tuple{"11.111.111/0001-11", "TELEFONE DE COLETA", "(19)3232-4545", "MARIA"},
              std::tuple{"11.111.111/0001-11", "TELEFONE DE COLETA", "(19)9999-0000", "JOSE"},
              std::tuple{"11.111.111/0001-11", "E-MAIL COLETA", "a@b.com", "MARIA"},
              std::tuple{"22.222.222/0001-22", "TELEFONE DE COLETA", "(13)3333-1111", ""}})
            exec("Insert Into CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) Values (:C, :T, :Co, :N)",
                 {P("C", cnpj), P("T", tipo), P("Co", contato), P("N", *nome ? QVariant(nome) : QVariant())});
        exec("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDoSetor, Bairro) Values ('S000000001', 'BAI', '000101', "
             "'JARDIM DAS PALMEIRAS')");
        exec("Insert Into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) Values ('G1', '01', 'G01', 'ZONA NORTE')");
        // Same OrdemDoGrupo as the group above but in branch 02. A join that left out the branch
        // could return this name or double the order's row.
        exec("Insert Into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) Values ('G2', '02', 'G01', 'OUTRA FILIAL')");
        // ChaveDoGrupo holds 'G01' here, which is the OrdemDoGrupo of the ZONA NORTE row and not
        // its ChaveDoGrupo 'G1'. The group's name is found through that value.
        exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor) Values ('01', 'G01', 'S000000001')");
        exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor) Values ('02', 'G02', 'S000000001')");
        ordem("000000000001", "11.111.111/0001-11", "22.222.222/0001-22", "S000000001");
        // Inserted in descending order on purpose of the check: the test expects 001 before 002,
        // so the order has to come from the query and not from the insertion. The cubage rows
        // below do the same.
        for (const char *linha : {"002", "001"})
            exec("Insert Into ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) Values ('01', '000000000001', :L, :O)",
                 {P("L", linha), P("O", QStringLiteral("OBS ") + linha)});
        for (const char *o : {"002", "001"})
            exec("Insert Into ColetaCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, Quantidade, "
                 "MetragemCubica) Values ('01', '000000000001', :O, '123', 0.5, 0.4, 0.3, 2, 0.12)",
                 {P("O", o)});
    }

    // Declared before sessao, so the session that uses it is destroyed first.
    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Created in SetUp because it needs the connection that the base class opens there.
    std::unique_ptr<db::ProviderSession> sessao;
};

// One expected field. The size is compared for String and FixedChar; for the other types the 0 is
// just a filler.
struct Campo {
    const char *nome;
    FieldType tipo;
    int tamanho;   // texts only
};

// The print data's fields as the printed forms rely on them.
const QList<Campo> &camposDaImpressao()
{
    using T = FieldType;
    // Built once and kept for the whole run, so the returned reference stays valid. Names such as
    // CnpjRemetente are the order's own columns, while CnpjRem and its like come from the joined
    // client and are null when that client does not exist.
    static const QList<Campo> campos = {
        {"FilialLancamento", T::FixedChar, 2}, {"Controle", T::FixedChar, 12}, {"Empresa", T::FixedChar, 2},
        {"FilialOrigem", T::FixedChar, 2}, {"Coleta", T::FixedChar, 8}, {"SerieDaColeta", T::String, 12},
        {"ColetaAutomatica", T::FixedChar, 3}, {"Pedido", T::DateTime, 0}, {"PedidoDataHora", T::DateTime, 0},
        {"DataParaColeta", T::DateTime, 0}, {"DataHoraImpressao", T::DateTime, 0}, {"DataDaColeta", T::DateTime, 0},
        {"CadastroDestinatario", T::String, 25}, {"CnpjRemetente", T::FixedChar, 20}, {"CnpjDestinatario", T::FixedChar, 20},
        {"Usuario", T::FixedChar, 15}, {"Pessoa", T::String, 30}, {"CifFob", T::FixedChar, 3}, {"NotaFiscal", T::String, 50},
        {"Natureza", T::String, 30}, {"Especie", T::String, 30}, {"Volumes", T::Float, 0}, {"Peso", T::Float, 0},
        {"PesoCubado", T::Float, 0}, {"RetirarDas", T::String, 5}, {"RetirarAte", T::FixedChar, 5}, {"Almoco", T::String, 14},
        {"Uf", T::FixedChar, 2}, {"Cidade", T::String, 60}, {"Observacao", T::Memo, 0}, {"ComplementoEndereco", T::String, 30},
        {"ChaveDoSetor", T::FixedChar, 10}, {"SituacaoImpressao", T::String, 20}, {"SituacaoDaColeta", T::String, 60},
        {"SerieDaRelacaoDeEntregaColeta", T::FixedChar, 3}, {"RelacaoDeEntregaColeta", T::FixedChar, 8},
        {"TipoDeEnderecoRemetente", T::String, 26}, {"EnderecoRemetente", T::String, 60}, {"NumeroRemetente", T::String, 40},
        {"BairroRemetente", T::String, 60}, {"CidadeRemetente", T::String, 60}, {"UfRemetente", T::FixedChar, 2},
        {"CepRemetente", T::FixedChar, 9}, {"TelefoneRemetente", T::String, 20}, {"Placa", T::String, 10},
        {"Motorista", T::String, 60}, {"RG", T::String, 20}, {"CNH", T::String, 20}, {"Telefone", T::String, 20},
        {"TipoDeVeiculo", T::String, 50},
        {"CnpjRem", T::FixedChar, 20}, {"InscricaoRem", T::String, 20}, {"RazaoSocialRem", T::String, 60},
        {"TipoDeEnderecoRem", T::String, 26}, {"EnderecoRem", T::String, 60}, {"NumeroRem", T::String, 40},
        {"BairroRem", T::String, 60}, {"CidadeRem", T::String, 60}, {"UfRem", T::FixedChar, 2}, {"CepRem", T::FixedChar, 9},
        {"ContatoRem", T::String, 121},
        {"CnpjDes", T::FixedChar, 20}, {"InscricaoDes", T::String, 20}, {"RazaoSocialDes", T::String, 60},
        {"TipoDeEnderecoDes", T::String, 26}, {"EnderecoDes", T::String, 60}, {"NumeroDes", T::String, 40},
        {"BairroDes", T::String, 60}, {"CidadeDes", T::String, 60}, {"UfDes", T::FixedChar, 2}, {"CepDes", T::FixedChar, 9},
        {"ContatoDes", T::String, 121},
        {"TipoDeEnderecoCcol", T::String, 26}, {"EnderecoCcol", T::String, 60}, {"NumeroCcol", T::String, 40},
        {"BairroCcol", T::String, 60}, {"CidadeCcol", T::String, 60}, {"UfCcol", T::FixedChar, 2}, {"CepCcol", T::FixedChar, 9},
        {"NomeDoGrupo", T::String, 60}, {"BairroSetor", T::String, 72},
    };
    return campos;
}

// Looks each expected field up by name, so neither the position of the fields nor extra ones
// matter. It returns void because the ASSERT inside needs that; a missing field ends this
// function, while the calling test goes on.
void confereCampos(const ClientDataSet &ds, const QList<Campo> &campos)
{
    for (const Campo &c : campos) {
        const data::Field *f = ds.findField(QLatin1String(c.nome));
        ASSERT_NE(f, nullptr) << c.nome;
        EXPECT_EQ(f->dataType(), c.tipo) << c.nome << " is " << data::fieldTypeName(f->dataType()).toStdString();
        if (c.tipo == FieldType::String || c.tipo == FieldType::FixedChar)
            EXPECT_EQ(f->size(), c.tamanho) << c.nome;
    }
}

// Collects one field from every row in the dataset's own order, without sorting or trimming, so
// callers can check the order too. It moves the cursor and leaves it at the end.
QStringList linhas(ClientDataSet *ds, const char *campo)
{
    QStringList out;
    for (ds->first(); !ds->eof(); ds->next())
        out << ds->fieldByName(QLatin1String(campo))->asString();
    return out;
}

} // namespace

TEST_F(ImpressaoDeColetaNoBanco, anOrderLoadsWithEveryFieldAtItsSizeAndItsPartiesJoined)
{
    completa();
    ClientDataSet ds;
    abre(ds, "000000000001");
    // Exactly one row, although the sender has two telephones, the sector is in two branches'
    // groups and there are two notes and two cubages: none of the joins may multiply the order.
    ASSERT_EQ(ds.recordCount(), 1);
    confereCampos(ds, camposDaImpressao());

    const auto v = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
    // The number has 18 characters and the field 20, hence two trailing blanks. Usuario is padded
    // in the same way, from 3 to 15, while the String fields below carry no padding.
    EXPECT_EQ(v("CnpjRemetente"), "11.111.111/0001-11  ");   // fixed texts come padded
    EXPECT_EQ(v("Usuario"), "ANA            ");
    EXPECT_EQ(v("RazaoSocialRem"), "REMETENTE LTDA");
    EXPECT_EQ(v("CnpjDes"), "22.222.222/0001-22  ");
    EXPECT_EQ(v("RazaoSocialDes"), "DESTINO SA");
    EXPECT_EQ(v("ContatoRem"), "(19)3232-4545 MARIA");      // the first pickup telephone, not the e-mail
    // With a null name the telephone stands alone, without the separating blank and without the
    // whole text turning null.
    EXPECT_EQ(v("ContatoDes"), "(13)3333-1111");
    EXPECT_EQ(v("EnderecoCcol"), "DO PORTO");                // the consignee's pickup address
    EXPECT_EQ(v("CidadeCcol"), "SANTOS");
    EXPECT_EQ(v("NomeDoGrupo"), "ZONA NORTE");               // the group of the order's own branch
    EXPECT_EQ(v("BairroSetor"), "JARDIM DAS PALMEIRAS");
    EXPECT_EQ(v("Observacao"), "LIGAR ANTES");
    EXPECT_EQ(v("ComplementoEndereco"), "FUNDOS");
    EXPECT_EQ(v("DataHoraImpressao"), "17/12/2026 09:30:00");
    // A value at midnight is shown as the date alone, while the 09:30 above brings its time along.
    EXPECT_EQ(v("Pedido"), "17/12/2026");

    // The detail sets arrive as fields of the order's row, one dataset inside each.
    ClientDataSet *obs = ds.fieldByName("SQLDataSet_ColetaObservacao")->nestedDataSet();
    ClientDataSet *end = ds.fieldByName("SQLDataSet_ClienteColetaImp")->nestedDataSet();
    ClientDataSet *cub = ds.fieldByName("SQLDataSet_ColetaImpCubagem")->nestedDataSet();
    EXPECT_EQ(linhas(obs, "Observacao"), QStringList({"OBS 001", "OBS 002"}));
    EXPECT_EQ(obs->fieldByName("Observacao")->size(), 100);
    EXPECT_EQ(linhas(end, "Endereco"), QStringList{"BRASIL"});   // the sender's, not the consignee's
    EXPECT_EQ(linhas(end, "ColetaComplemento"), QStringList{"PORTARIA 2"});
    confereCampos(*end, {{"TipoDeEndereco", FieldType::String, 26}, {"Endereco", FieldType::String, 60},
                         {"Numero", FieldType::String, 40}, {"Bairro", FieldType::String, 60}, {"Cidade", FieldType::String, 60},
                         {"Uf", FieldType::FixedChar, 2}, {"Cep", FieldType::FixedChar, 9},
                         {"ColetaComplemento", FieldType::String, 60}});
    EXPECT_EQ(linhas(cub, "Ordem"), QStringList({"001", "002"}));
    // NotaFiscal is a fixed text of 12 here, unlike the order's own field of the same name, which
    // is a String of 50.
    confereCampos(*cub, {{"FilialLancamento", FieldType::FixedChar, 2}, {"Controle", FieldType::FixedChar, 12},
                         {"Ordem", FieldType::FixedChar, 3}, {"NotaFiscal", FieldType::FixedChar, 12},
                         {"Altura", FieldType::Float, 0}, {"Largura", FieldType::Float, 0},
                         {"Comprimento", FieldType::Float, 0}, {"MetragemCubica", FieldType::Float, 0}});
    // The cubage's fields must keep their required mark in the print data as well.
    for (const char *k : {"FilialLancamento", "Controle", "Ordem", "NotaFiscal"})
        EXPECT_TRUE(cub->fieldByName(QLatin1String(k))->required()) << k;
}

TEST_F(ImpressaoDeColetaNoBanco, anOrderWhosePartiesAreMissingStillLoads)
{
    // Every link is broken: the sender's number has no client row, the consignee is null and no
    // sector was inserted. An inner join on any of them would lose the order, so the single row
    // expected below shows that the order is kept.
    ordem("000000000009", "99.999.999/0001-99", QVariant(), "");
    ClientDataSet ds;
    abre(ds, "000000000009");
    ASSERT_EQ(ds.recordCount(), 1);
    // Fields from the joined tables must be null rather than blank text, and Observacao is among
    // them because it comes from the client.
    for (const char *n : {"CnpjRem", "RazaoSocialRem", "ContatoRem", "CnpjDes", "TipoDeEnderecoCcol", "NomeDoGrupo", "BairroSetor",
                          "Observacao"})
        EXPECT_TRUE(ds.fieldByName(QLatin1String(n))->isNull()) << n;
    EXPECT_EQ(ds.fieldByName("Coleta")->asString(), "00000077");
    // A detail without rows is still a dataset that can be opened and asked, only empty.
    EXPECT_TRUE(ds.fieldByName("SQLDataSet_ClienteColetaImp")->nestedDataSet()->isEmpty());
    EXPECT_TRUE(ds.fieldByName("SQLDataSet_ColetaObservacao")->nestedDataSet()->isEmpty());
}

TEST_F(ImpressaoDeColetaNoBanco, anUnknownKeyLoadsNoRowAndTheDataCannotBeWritten)
{
    completa();
    ClientDataSet vazio;
    abre(vazio, "000000000404");
    // A key that matches nothing opens normally with zero rows; it is not an error.
    EXPECT_TRUE(vazio.isEmpty());

    ClientDataSet ds;
    abre(ds, "000000000001");
    ds.edit();
    ds.fieldByName("Pessoa")->setValue("OUTRA");
    // Editing and posting succeed because they only change the local copy. The refusal is expected
    // when the change is sent.
    ds.post();
    // The refusal may come back as a count of rejected rows or as an exception, which is recorded
    // as -1. Either is accepted; only 0, meaning the update went through, fails the test.
    int recusadas = 0;
    try {
        recusadas = ds.applyUpdates(0);
    } catch (const std::exception &) {
        recusadas = -1;
    }
    EXPECT_NE(recusadas, 0);
    // Reads the table itself, so the test does not depend on the reported result alone.
    EXPECT_EQ(conn->scalar("Select Count(*) From Coleta where Pessoa='OUTRA'").toInt(), 0);
}

// Runs each print statement on the engine under test, to catch SQL that one of the back ends does
// not accept. The rows returned are not looked at.
TEST_F(ImpressaoDeColetaNoBanco, everyPrintStatementRunsOnTheEngine)
{
    // Takes every colon followed by letters, digits or underscores as a parameter name, so the
    // parameters need no list of their own here.
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    for (const char *texto : pickups::consulta::TodasDaImpressao) {
        const QString sql = QString::fromUtf8(texto);
        data::Params ps;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            // A name that appears several times in a statement is bound once. All of them get the
            // text '01', which is enough for the statement to run, whether or not it finds rows.
            if (!std::any_of(ps.begin(), ps.end(), [&](const data::Param &p) { return p.name == nome; }))
                ps.append(P(nome, QStringLiteral("01")));
        }
        EXPECT_NO_THROW(conn->query(sql, ps)) << texto;
    }
}
