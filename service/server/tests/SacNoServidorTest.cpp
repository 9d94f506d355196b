// The customer-service searches through the wire, on each engine: the statement built from the
// screen's options (a bill once per invoice, names ignoring case and accents with a typed "%"
// taken literally, the CNPJ/CPF of any of the three parties inside the period only, cancelled
// pickups never), the nested sets with their orders, the menu right, the providers that take no
// delta and no SQL, and the history line written for the session's user.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "service/ConsultasDoSAC.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <set>

// named, so the merged test program's other sources keep their own file-local names
namespace sac_no_servidor {

using namespace cv;
using data::ClientDataSet;
using data::Param;
namespace sac = cv::service::sac;

const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));
QString s(const char *t) { return QString::fromUtf8(t); }

const char *const kJoao = "741.852.963-55";          // a person: the CPF
const char *const kCemPorCento = "74.123.654/0001-49";
const char *const kMilECinco = "74.123.655/0001-93";

class SacNoServidor : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgora);
        c = f->connection();
        // one session: the search's statement lives in it until its provider opens
        licenca = &f->socket(remote::identity::Licenca);
        broker.setConnection(licenca);
        semeia();
    }
    void TearDown() override
    {
        c = {};
        f.reset();
    }

    void cliente(const char *cnpj, const char *razao)
    {
        c->exec(s("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) values (:C, :R, 'CURITIBA', 'PR')"),
                {Param{s("C"), s(cnpj)}, Param{s("R"), s(razao)}});
    }
    void conhecimento(const char *controle, const char *rem, const char *des, const char *tom, int diasAtras)
    {
        c->exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                  "Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, DataDeCadastro, SituacaoDaImpressaoDoCtrc, "
                  "FreteTotal) values ('01', :C, '01', '01', '02', 'UNI', :N, :R, :D, :T, :Dt, 'DOCUMENTO IMPRESSO', 100)"),
                {Param{s("C"), s(controle)}, Param{s("N"), s(controle).right(8)}, Param{s("R"), s(rem)}, Param{s("D"), s(des)},
                 Param{s("T"), s(tom)},
                 Param{s("Dt"), kAgora.addDays(-diasAtras).addSecs(-3600), data::FieldType::DateTime}});
    }
    void semeia()
    {
        cliente(kJoao, "JOÃO DA SILVA");
        cliente(kCemPorCento, "TRANSPORTES 100% LTDA");
        cliente(kMilECinco, "TRANSPORTES 1005 LTDA");
        conhecimento("000000007401", kJoao, kCemPorCento, kCemPorCento, 2);
        conhecimento("000000007402", kCemPorCento, kJoao, kCemPorCento, 3);
        conhecimento("000000007403", kMilECinco, kMilECinco, kJoao, 0);   // entered this morning: the last day counts whole
        conhecimento("000000007404", kMilECinco, kMilECinco, kJoao, 30);
        for (const char *nf : {"00007401", "00007402", "00007403"})
            c->exec(s("Insert into CONHECIMENTONOTAFISCAL (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, DANFE) "
                      "values ('01', '000000007401', :R, :N, '1', '01', 2, :K)"),
                    {Param{s("R"), s(kJoao)}, Param{s("N"), s(nf)}, Param{s("K"), s("4126 1274 ") + s(nf)}});
    }

    // The search as the screen sends it, then the tab's provider opened.
    std::unique_ptr<ClientDataSet> pesquisa(const char *aba, const char *modo, const QString &texto, int diasAtras = 10)
    {
        licenca->appServer().call(QLatin1String(sac::MetodoPesquisa), {QString::fromLatin1(aba), QString::fromLatin1(modo), texto,
                                                        kAgora.date().addDays(-diasAtras), kAgora.date()});
        auto ds = std::make_unique<ClientDataSet>();
        ds->setRemoteServer(&broker);
        ds->setProviderName(QLatin1String(QByteArray(aba) == sac::AbaColeta ? sac::ProviderSACColeta : sac::ProviderSAC));
        ds->open();
        return ds;
    }
    static std::set<QString> controles(ClientDataSet &ds)
    {
        std::set<QString> r;
        for (ds.first(); !ds.eof(); ds.next())
            r.insert(ds.fieldByName("Controle")->asString().trimmed().right(4));
        return r;
    }

    test::BancoDoTeste banco{"cvsacpesq_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    remote::SocketConnection *licenca = nullptr;
    remote::ConnectionBroker broker;
};

TEST_F(SacNoServidor, aBillIsListedOncePerShipperInvoice)
{
    auto ds = pesquisa(sac::AbaCTe, sac::ModoControle, s("000000007401"));
    ASSERT_EQ(ds->recordCount(), 3);
    QStringList notas;
    for (ds->first(); !ds->eof(); ds->next())
        notas << ds->fieldByName("NotaFiscal")->asString().trimmed();
    EXPECT_EQ(notas, (QStringList{s("00007401"), s("00007402"), s("00007403")}));
    EXPECT_EQ(ds->fieldByName("RazaoSocialRem")->asString().trimmed(), s("JOÃO DA SILVA"));
    EXPECT_EQ(ds->fieldByName("SiglaOri")->asString().trimmed().isEmpty(), false);
}

TEST_F(SacNoServidor, searchesByModeFindTheirBills)
{
    struct Caso {
        const char *modo;
        QString texto;
        int dias;
        std::set<QString> esperados;
    } casos[] = {
        // sender, recipient or payer, whatever the case and accents
        {sac::ModoRazao, s("joao"), 10, {s("7401"), s("7402"), s("7403")}},
        {sac::ModoRazao, s("jOãO dA"), 40, {s("7401"), s("7402"), s("7403"), s("7404")}},
        // a typed "%" is a percent sign, not "anything"
        {sac::ModoRazao, s("100%"), 40, {s("7401"), s("7402")}},
        {sac::ModoRazao, s("_00"), 40, {}},
        // the CPF of any party, inside the period only
        {sac::ModoCnpj, s(kJoao), 10, {s("7401"), s("7402"), s("7403")}},
        {sac::ModoCnpj, s(kJoao), 40, {s("7401"), s("7402"), s("7403"), s("7404")}},
        // the number modes ignore the period
        {sac::ModoCTe, s("00007404"), 1, {s("7404")}},
        {sac::ModoNFe, s("00007402"), 1, {s("7401")}},
    };
    for (const Caso &k : casos) {
        auto ds = pesquisa(sac::AbaCTe, k.modo, k.texto, k.dias);
        std::set<QString> achados = controles(*ds);
        // the demo's own bills never carry these names
        std::erase_if(achados, [](const QString &x) { return !x.startsWith(u"74"); });
        EXPECT_EQ(achados, k.esperados) << k.modo << " " << k.texto.toStdString() << " " << k.dias;
    }
}

TEST_F(SacNoServidor, unknownModesAndEmptyTextsAreRefused)
{
    for (const auto &[aba, modo, texto] : {std::tuple{"CTE", "COLETA", "00000001"}, std::tuple{"COLETA", "FATURA", "00000001"},
                                           std::tuple{"NADA", "RAZAO", "JOAO"}, std::tuple{"CTE", "RAZAO", "   "}}) {
        try {
            pesquisa(aba, modo, s(texto));
            ADD_FAILURE() << aba << "/" << modo << " was searched";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), s("input")) << aba << "/" << modo;
        }
    }
}

TEST_F(SacNoServidor, cancelledPickupsAreNeverFound)
{
    for (const auto &[controle, situacao] : {std::pair{"000000007411", "AGUARDANDO IMPRESSAO"}, std::pair{"000000007412", "CANCELADA"}})
        c->exec(s("Insert into COLETA (FilialLancamento, Controle, Empresa, FilialOrigem, DataParaColeta, CadastroDestinatario, Coleta, SerieDaColeta, Pedido, PedidoDataHora, CnpjRemetente, "
                  "CnpjDestinatario, SituacaoImpressao, SituacaoDaColeta, CidadeRemetente, UfRemetente) values ('01', :C, '01', '01', :P, 'CADASTRADO', :N, 'UNI', :P, :P, "
                  ":R, :D, :S, 'AGUARDANDO COLETA', 'CURITIBA', 'PR')"),
                {Param{s("C"), s(controle)}, Param{s("N"), s(controle).right(8)},
                 Param{s("P"), kAgora.addDays(-1), data::FieldType::DateTime}, Param{s("R"), s(kJoao)}, Param{s("D"), s(kCemPorCento)},
                 Param{s("S"), s(situacao)}});
    auto porNome = pesquisa(sac::AbaColeta, sac::ModoRazao, s("joão"));
    EXPECT_EQ(controles(*porNome), (std::set<QString>{s("7411")}));
    auto porNumero = pesquisa(sac::AbaColeta, sac::ModoColeta, s("00007412"));
    EXPECT_TRUE(porNumero->isEmpty());
    auto aberta = pesquisa(sac::AbaColeta, sac::ModoColeta, s("00007411"));
    ASSERT_EQ(aberta->recordCount(), 1);
    EXPECT_EQ(aberta->fieldByName("RazaoSocialDes")->asString().trimmed(), s("TRANSPORTES 100% LTDA"));
    for (const char *nivel : {"SQLDataSet_SACColetaRE", "SQLDataSet_SACColetaOCO", "SQLDataSet_SACColetaOBS", "SQLDataSet_SACColetaHST"})
        EXPECT_NE(aberta->findField(QLatin1String(nivel)), nullptr) << nivel;
}

TEST_F(SacNoServidor, theNestedSetsCarryTheirRowsInTheScreensOrder)
{
    const auto x = [this](const char *sql) { c->exec(s(sql)); };
    x("Insert into ConhecimentoHistorico (FilialLancamento, Controle, Historico) values ('01', '000000007401', 'LINHA ANTIGA')");
    x("Insert into ConhecimentoObservacao (FilialLancamento, Controle, Linha, Observacao) values ('01', '000000007401', '001', 'FRAGIL')");
    // two trips: the newest comes first, which the status text reads
    x("Insert into Viagem (Filial, NumeroDaViagem, Emissao, Situacao) values ('01', '00007401', '2026-12-10 08:00:00', 'VIAGEM RECEBIDA')");
    x("Insert into Viagem (Filial, NumeroDaViagem, Emissao, Situacao) values ('01', '00007402', '2026-12-16 08:00:00', 'EM VIAGEM')");
    for (const char *v : {"00007401", "00007402"}) {
        c->exec(s("Insert into ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) values ('01', :V, 'UNI', :V, '02')"),
                {Param{s("V"), s(v)}});
        c->exec(s("Insert into ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) values "
                  "('01', :V, 'UNI', :V, '01', '000000007401')"),
                {Param{s("V"), s(v)}});
    }
    x("Insert into CodigoDaReceita (CodigoDaReceita, Descricao) values ('74010', 'ICMS SUBSTITUICAO')");
    x("Insert into DocArrecadacaoEstadual (Filial, Lancamento, FilialLancamento, Controle, CodigoDaReceita, ValorDaDAE, Situacao) values "
      "('01', '000000007401', '01', '000000007401', '74010', 12.5, 'ABERTO')");
    x("Insert into ConhecimentoHistoricoNova (FilialLancamento, Controle, Filial, Data, Usuario, Historico) values "
      "('01', '000000007401', '01', '2026-12-17 09:00:00', 'ANA', 'SEGUNDA')");
    x("Insert into ConhecimentoHistoricoNova (FilialLancamento, Controle, Filial, Data, Usuario, Historico) values "
      "('01', '000000007401', '01', '2026-12-15 09:00:00', 'ANA', 'PRIMEIRA')");
    for (const char *lote : {"001", "002"}) {
        c->exec(s("Insert into ConhecimentoCartaDeCorrecao (FilialLancamento, Controle, Lote, DataCadastro, CodigoDoErroCCe) values "
                  "('01', '000000007401', :L, '2026-12-17 09:00:00', '135')"),
                {Param{s("L"), s(lote)}});
        c->exec(s("Insert into ConhecimentoCartaDeCorrecaoItens (FilialLancamento, Controle, Lote, OrdemDeAlteracao, Codigo, NovoValor, "
                  "Descricao) values ('01', '000000007401', :L, '001', '01', :V, 'NATUREZA')"),
                {Param{s("L"), s(lote)}, Param{s("V"), s("VALOR DO LOTE ") + s(lote)}});
    }
    auto ds = pesquisa(sac::AbaCTe, sac::ModoControle, s("000000007401"));
    ASSERT_FALSE(ds->isEmpty());
    const auto nivel = [&](const char *nome) { return ds->fieldByName(QLatin1String(nome))->nestedDataSet(); };
    const auto valores = [](ClientDataSet *d, const char *campo) {
        QStringList r;
        for (d->first(); !d->eof(); d->next())
            r << d->fieldByName(QLatin1String(campo))->asString().trimmed();
        return r;
    };
    EXPECT_EQ(valores(nivel("SQLDataSet_SACHistorico"), "Historico"), QStringList{s("LINHA ANTIGA")});
    EXPECT_EQ(valores(nivel("SQLDataSet_SACObservacao"), "Observacao"), QStringList{s("FRAGIL")});
    EXPECT_EQ(valores(nivel("SQLDataSet_Veigam"), "NumeroDaViagem"), (QStringList{s("00007402"), s("00007401")}));
    EXPECT_EQ(valores(nivel("SQLDataSet_SACDAE"), "Descricao"), QStringList{s("ICMS SUBSTITUICAO")});
    EXPECT_EQ(valores(nivel("SQLDataSet_SACOCONova"), "Historico"), (QStringList{s("PRIMEIRA"), s("SEGUNDA")}));
    EXPECT_EQ(valores(nivel("SQLDataSet_CCe"), "NovoValor"), QStringList{s("VALOR DO LOTE 002")});
    EXPECT_EQ(valores(nivel("SQLDataSet_SACNFe"), "DANFE").size(), 3);
    // every set the tabs read, with the fields they show
    const std::pair<const char *, std::initializer_list<const char *>> campos[] = {
        {"SQLDataSet_SACCubagem", {"Ordem", "NotaFiscal", "Altura", "Largura", "Comprimento", "Quantidade", "MetragemCubica"}},
        {"SQLDataSet_ContatosRem", {"Contato", "Nome"}},
        {"SQLDataSet_ContatosDes", {"Contato", "Nome"}},
        {"SQLDataSet_ContatosCon", {"Contato", "Nome"}},
        {"SQLDataSet_Veigam", {"Situacao", "Emissao", "DataHoraChegada", "DataPrevisaoChegada", "NomeMotorista", "SiglaDestino"}},
        {"SQLDataSet_ContaReceberDCC", {"CodigoDeLancamento", "DataDoLancamento", "Debito", "Credito", "Descricao"}},
        {"SQLDataSet_SACDAE", {"Filial", "Lancamento", "CodigoDaReceita", "ValorDaDAE", "DataDepagto", "Situacao"}},
        {"SQLDataSet_SACAvaria", {"Filial", "Lancamento", "CnpjIndenizado", "RazaoSocial", "ValorDaIndenizacao", "SQLDataSet_SACAVariaNFe"}},
        {"SQLDataSet_SACRE", {"Filial", "Serie", "RelacaoDeEntrega", "Emissao", "Situacao", "NomeMotorista", "SQLDataSet_SACRECOCO"}},
        {"SQLDataSet_SACCTEOCO", {"DataDaOcorrencia", "Descricao", "SituacaoDaOcorrencia", "Responsavel", "SQLDataSet_SACOCOHST"}},
        {"SQLDataSet_SACOCONova", {"Filial", "Sigla", "Data", "Usuario", "Historico"}},
        {"SQLDataSet_CCe", {"Descricao", "NovoValor"}},
    };
    for (const auto &[nome, lista] : campos)
        for (const char *campo : lista)
            EXPECT_NE(nivel(nome)->findField(QLatin1String(campo)), nullptr) << nome << "." << campo;
    // the contacts travel typed as the screen declares them, on both engines
    EXPECT_EQ(ds->fieldByName("TelefoneTom")->dataType(), data::FieldType::String);
    EXPECT_EQ(ds->fieldByName("TelefoneTom")->size(), 60);
}

TEST_F(SacNoServidor, theProvidersTakeNoDeltaAndNoSql)
{
    auto ds = pesquisa(sac::AbaCTe, sac::ModoControle, s("000000007402"));
    ASSERT_EQ(ds->recordCount(), 1);
    data::Field *frete = ds->fieldByName("FreteTotal");
    frete->setReadOnly(false);
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->field(i)->setRequired(false);
    ds->edit();
    frete->setValue(1.0);
    ds->post();
    bool recusado = false;
    try {
        recusado = ds->applyUpdates(0) > 0;
    } catch (const data::RemoteError &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
    EXPECT_DOUBLE_EQ(c->scalar(s("Select FreteTotal from CONHECIMENTO where Controle='000000007402'")).toDouble(), 100.0);
    for (const char *provider : {sac::ProviderSAC, sac::ProviderSACColeta}) {
        ClientDataSet sql;
        sql.setRemoteServer(&broker);
        sql.setProviderName(QLatin1String(provider));
        sql.setCommandText(s("Select Login, Senha from USUARIO"));
        EXPECT_THROW(sql.open(), data::RemoteError) << provider;
    }
}

TEST_F(SacNoServidor, theHistoryLineIsTheSessionsUsersWhateverLoginIsSent)
{
    const QVariant r = f->socket(remote::identity::Operacional)
                           .appServer()
                           .call(QLatin1String(sac::MetodoHistoricoNovo),
                                 {s("01"), s("000000007401"), s("CLIENTE LIGOU COBRANDO"), s("SIM"), s("FULANO")});
    EXPECT_TRUE(r.toBool());
    const auto linha = c->query(s("Select Usuario, Data, Filial, Historico from ConhecimentoHistoricoNova where "
                                  "FilialLancamento='01' and Controle='000000007401'"));
    ASSERT_EQ(linha.rows.size(), 1);
    EXPECT_EQ(linha.rows[0][0].toString().trimmed(), s("MASTER"));
    EXPECT_EQ(linha.rows[0][1].toDateTime(), kAgora);
    EXPECT_EQ(linha.rows[0][3].toString(), s("CLIENTE LIGOU COBRANDO"));
    try {
        f->socket(remote::identity::Operacional)
            .appServer()
            .call(QLatin1String(sac::MetodoHistoricoNovo), {s("01"), s("000000999999"), s("NADA"), s("NAO"), s("MASTER")});
        ADD_FAILURE() << "a line was written for a bill that does not exist";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), s("not-found"));
    }
}

TEST(SacDireitos, aUserWithoutTheScreensRightIsRefused)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvsacdir_"};
    test::ServerFixtureOptions o = banco.opcoes;
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    const std::pair<const remote::ServerIdentity *, std::pair<const char *, QList<remote::Arg>>> chamadas[] = {
        {&remote::identity::Licenca, {sac::MetodoPesquisa, {s("CTE"), s("CONTROLE"), s("000000009101"), QDate(), QDate()}}},
        {&remote::identity::Operacional, {sac::MetodoHistoricoNovo, {s("02"), s("000000009101"), s("X"), s("SIM"), s("JOAO")}}},
    };
    for (const auto &[id, chamada] : chamadas) {
        try {
            f.socket(*id).appServer().call(QLatin1String(chamada.first), chamada.second);
            ADD_FAILURE() << chamada.first << " ran without the menu right";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), s("denied")) << chamada.first;
        }
    }
    EXPECT_EQ(f.connection()->scalar(s("Select Count(*) from ConhecimentoHistoricoNova where Historico='X'")).toInt(), 0);
}

} // namespace sac_no_servidor
