// Putting a bill or a pickup on an open delivery list and a pickup on a partner list, on the demo
// over the in-process server, with the server's answers faked where a stop needs them: each stop
// shows its text and calls nothing after it, a Yes moves the item in the line's own transaction,
// and a line the server refuses leaves the list, the pickup's RE column and the answer as they were.
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "service/AdicaoNaRelacao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QObject>
#include <gtest/gtest.h>

namespace adicao_na_relacao_teste {

using namespace cv;
using data::ClientDataSet;
using data::FieldDef;
using data::FieldType;
using delivery::ColetaDaInclusao;
using delivery::EmbarqueDaInclusao;
using delivery::ListaDaInclusao;

QString ta(const char *t) { return QString::fromUtf8(t); }
FieldDef campoDef(const char *nome, FieldType tipo, int tamanho = 0)
{
    FieldDef d;
    d.name = ta(nome);
    d.type = tipo;
    d.size = tamanho;
    return d;
}

// The real server's answers unless a case sets its own; every call but the reloads recorded.
class ServidorFalso : public service::ServidorDaAdicao {
public:
    service::ServidorDaAdicao *real = nullptr;
    QStringList chamadas;
    std::optional<QList<ListaDaInclusao>> re;
    std::optional<bool> embarque, existe;
    std::optional<std::optional<EmbarqueDaInclusao>> aEmbarcar;
    std::optional<std::optional<ColetaDaInclusao>> coleta;
    std::optional<std::optional<QString>> ocorrencia;
    std::optional<std::optional<ListaDaInclusao>> lista, parceria;
    std::optional<QString> recusaDaParceria;
    bool esqueceConcordancia = false;   // the agreement never reaches the server
    std::function<void()> depoisDaConcordancia;   // another desk acting between the Yes and the line

    template <class T, class F>
    T responde(const char *nome, const std::optional<T> &resposta, F &&doReal)
    {
        chamadas << ta(nome);
        return resposta ? *resposta : doReal();
    }
    QList<ListaDaInclusao> consultaRE(const QString &fl, const QString &c) override
    {
        return responde("consultaRE", re, [&] { return real->consultaRE(fl, c); });
    }
    bool consultaCnhEmbarque(const QString &fl, const QString &c) override
    {
        return responde("consultaCnhEmbarque", embarque, [&] { return real->consultaCnhEmbarque(fl, c); });
    }
    std::optional<EmbarqueDaInclusao> consultaCnhAEmb(const QString &fl, const QString &c) override
    {
        return responde("consultaCnhAEmb", aEmbarcar, [&] { return real->consultaCnhAEmb(fl, c); });
    }
    void concordaComMudanca(char tipo, const QString &fl, const QString &c, const ListaDaInclusao &de) override
    {
        chamadas << ta("concordaComMudanca");
        if (!esqueceConcordancia)
            real->concordaComMudanca(tipo, fl, c, de);
        if (depoisDaConcordancia)
            depoisDaConcordancia();
    }
    QString cidadeDoConhecimento(const QString &fl, const QString &c) override
    {
        return responde("cidadeDoConhecimento", std::optional<QString>{}, [&] { return real->cidadeDoConhecimento(fl, c); });
    }
    bool existeColeta(const QString &f, const QString &c) override
    {
        return responde("existeColeta", existe, [&] { return real->existeColeta(f, c); });
    }
    std::optional<ColetaDaInclusao> leColeta(const QString &f, const QString &c) override
    {
        return responde("leColeta", coleta, [&] { return real->leColeta(f, c); });
    }
    std::optional<QString> ocorrenciaDaColeta(const QString &fl, const QString &c) override
    {
        return responde("ocorrenciaDaColeta", ocorrencia, [&] { return real->ocorrenciaDaColeta(fl, c); });
    }
    std::optional<ListaDaInclusao> listaDaColeta(const QString &fl, const QString &c) override
    {
        return responde("listaDaColeta", lista, [&] { return real->listaDaColeta(fl, c); });
    }
    std::optional<ListaDaInclusao> parceriaDaColeta(const QString &fl, const QString &c) override
    {
        return responde("parceriaDaColeta", parceria, [&] { return real->parceriaDaColeta(fl, c); });
    }
    QString adicionaNaParceria(const service::LinhaDaParceria &l) override
    {
        return responde(l.mover ? "adicionaNaParceria SIM" : "adicionaNaParceria", recusaDaParceria,
                        [&] { return real->adicionaNaParceria(l); });
    }
    void preparaListas(const QString &f) override { real->preparaListas(f); }
    void preparaParcerias(const QString &f) override { real->preparaParcerias(f); }
};

class AdicaoNaRelacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        shell::Config().Login = ta("MASTER");
        shell::Config().Filial = ta("01");
        db = f->connection();
        // a second list awaiting printing and a second open partner list, both newer than the demo's
        db->exec(ta("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Situacao, NomeDoMotorista) VALUES "
                    "('01', 'REC', '00000081', :E, 'ABC-1234', 'AGUARDANDO IMPRESSAO', 'JOSE DA SILVA')"),
                 {data::Param{ta("E"), QDateTime(QDate(2026, 12, 30), QTime(0, 0)), FieldType::DateTime}});
        db->exec(ta("INSERT INTO REParceria (Filial, Serie, NumeroRE, DataEmissao, Situacao) VALUES ('01', 'PAR', '00000087', :E, "
                    "'ABERTA')"),
                 {data::Param{ta("E"), QDateTime(QDate(2026, 12, 30), QTime(0, 0)), FieldType::DateTime}});
        db->exec(ta("UPDATE CLIENTE SET Cidade='CAMPINAS', Uf='SP' WHERE Cnpj='33.445.566/0001-86'"));
        operacional = &f->broker(remote::identity::Operacional);
        remoto = std::make_unique<service::ServidorDaAdicaoRemoto>(&dono, operacional, &f->broker(remote::identity::Licenca));
        falso.real = remoto.get();
        for (auto [ds, provedor] : {std::pair{&listas, "DataSetProvider_RENova"}, std::pair{&parcerias, "DataSetProvider_ConsultaREParceria"}}) {
            ds->setRemoteServer(operacional);
            ds->setProviderName(ta(provedor));
        }
        conhecimentos.fieldDefs() = {campoDef("FilialLancamento", FieldType::String, 2), campoDef("Controle", FieldType::String, 12),
                                     campoDef("FilialOrigem", FieldType::String, 2), campoDef("SerieDoConhecimento", FieldType::String, 12),
                                     campoDef("Conhecimento", FieldType::String, 12), campoDef("Volumes", FieldType::Integer),
                                     campoDef("Peso", FieldType::Float), campoDef("ValorDaNota", FieldType::Float)};
        conhecimentos.createDataSet();
        conhecimentos.appendRecord({ta("02"), ta("000000009101"), ta("02"), ta("UNI"), ta("00009101"), 3, 35.5, 1250.0});
        coletas.fieldDefs() = {campoDef("FilialLancamento", FieldType::String, 2), campoDef("Controle", FieldType::String, 12),
                               campoDef("Coleta", FieldType::String, 8), campoDef("CnpjTransportadora", FieldType::String, 20),
                               campoDef("Volumes", FieldType::Float), campoDef("Peso", FieldType::Float),
                               campoDef("RelacaoDeEntrega", FieldType::String, 8)};
        coletas.createDataSet();
        coletas.appendRecord({ta("01"), ta("000000009201"), ta("00009201"), QString(), 6.0, 48.0, QString()});
        coletas.mergeChangeLog();
        service::TelaDaAdicao tela{&listas, &parcerias, &conhecimentos, &coletas, ta("01"), [this] { ++focos; }};
        adicao = std::make_unique<service::AdicaoNaRelacao>(falso, tela);
        adicao->recarregaListas(ta("01"));
        adicao->recarregaParcerias();
    }
    void TearDown() override
    {
        adicao.reset();
        remoto.reset();
        db = {};
        f.reset();
    }
    // The lists holding the item, "list:number" for delivery lists and "PAR:number" for partner lists.
    QStringList ondeEsta(const char *controle)
    {
        QStringList r;
        // the bill is branch 02's, the pickup branch 01's
        const data::Params k{data::Param{ta("C"), QLatin1String(controle)},
                             data::Param{ta("F"), QLatin1String(controle) == QLatin1String("000000009101") ? ta("02") : ta("01")}};
        for (const data::Row &l : db->query(ta("SELECT RelacaoDeEntrega FROM RelacaoDeEntregaConhecimento WHERE FilialLancamento=:F and Controle=:C "
                                               "UNION ALL SELECT RelacaoDeEntrega FROM RelacaoDeEntregaColeta WHERE FilialLancamento=:F and Controle=:C"),
                                            k)
                                      .rows)
            r << ta("RE:") + l.value(0).toString().trimmed();
        for (const data::Row &l : db->query(ta("SELECT NumeroRE FROM REParceriaConhecimento WHERE FilialLancamento=:F and Controle=:C"), k).rows)
            r << ta("PAR:") + l.value(0).toString().trimmed();
        r.sort();
        return r;
    }
    QString reDaColeta() const { return coletas.fieldByName(ta("RelacaoDeEntrega"))->asString().trimmed(); }
    void escolhe(ClientDataSet &ds, const char *campo, const char *numero) { ASSERT_TRUE(ds.locate(QLatin1String(campo), QLatin1String(numero))); }
    int linhas(const char *nivel) { return listas.fieldByName(QLatin1String(nivel))->nestedDataSet()->recordCount(); }

    test::BancoDoTeste banco{"cvadre_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    remote::ConnectionBroker *operacional = nullptr;
    QObject dono;
    std::unique_ptr<service::ServidorDaAdicaoRemoto> remoto;
    ServidorFalso falso;
    ClientDataSet listas, parcerias, conhecimentos, coletas;
    std::unique_ptr<service::AdicaoNaRelacao> adicao;
    int focos = 0;
    ui::RecordingMessageSink mensagens;
};

ListaDaInclusao listaEm(const char *numero, const char *situacao) { return {ta("01"), ta("REC"), ta(numero), ta(situacao)}; }
ColetaDaInclusao coletaEm(const char *origem, const char *situacao)
{
    ColetaDaInclusao c;
    c.filialLancamento = ta("01");
    c.controle = ta("000000009201");
    c.filialOrigem = ta(origem);
    c.coleta = ta("00009201");
    c.situacaoDaColeta = ta(situacao);
    return c;
}

TEST_F(AdicaoNaRelacao, eachStopOfTheBillShowsItsTextAndCallsNothingAfter)
{
    struct Caso {
        const char *nome;
        std::function<void(ServidorFalso &)> prepara;
        const char *texto;
        QStringList chamadas;
    };
    const Caso casos[] = {
        {"on a list awaiting printing, No", [](ServidorFalso &s) { s.re = QList{listaEm("00000009", "AGUARDANDO IMPRESSAO")}; },
         "Este Conhecimento já está na Relação de Entrega nº: 00000009. Deseja colocá-lo nesta Relação de Entrega? ", {ta("consultaRE")}},
        {"out on a printed list",
         [](ServidorFalso &s) {
             s.re = QList{listaEm("00000002", "DOCUMENTO IMPRESSO")};
             s.embarque = false;
         },
         "Conhecimento já está EM ENTREGA na Filial 01 Relação de Entrega 00000002", {ta("consultaRE"), ta("consultaCnhEmbarque")}},
        {"written off",
         [](ServidorFalso &s) {
             s.re = QList{listaEm("00000001", "CANCELADA"), listaEm("00000003", "BAIXADA")};
             s.aEmbarcar = std::optional<EmbarqueDaInclusao>{};
         },
         "Nota Fiscal está na Relação de Entrega 00000003\re a mesma já foi BAIXADA", {ta("consultaRE"), ta("consultaCnhAEmb")}},
        {"not waiting", [](ServidorFalso &s) { s.aEmbarcar = std::optional<EmbarqueDaInclusao>{}; },
         "Conhecimento não está Disponível para Embarque", {ta("consultaRE"), ta("consultaCnhAEmb")}},
        {"another branch's delivery",
         [](ServidorFalso &s) { s.aEmbarcar = EmbarqueDaInclusao{ta("02"), ta("02"), ta("AGUARDANDO ENTREGA"), {}}; },
         "Conhecimento não está Disponível para Entrega nesta Filial", {ta("consultaRE"), ta("consultaCnhAEmb")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        falso = ServidorFalso{};
        falso.real = remoto.get();
        c.prepara(falso);
        mensagens.clear();
        EXPECT_FALSE(adicao->AdicionaNaRelacaoDeEntrega(true));
        EXPECT_EQ(mensagens.texts(), QStringList{ta(c.texto)});
        EXPECT_EQ(falso.chamadas, c.chamadas);
        EXPECT_EQ(linhas("SQLDataSet_RECNova"), 0);
        EXPECT_EQ(listas.changeCount(), 0);
    }
    EXPECT_EQ(ondeEsta("000000009101"), QStringList{});

    // no open list at all: the message, and no call
    adicao->recarregaListas(ta("02"));
    falso.chamadas.clear();
    mensagens.clear();
    EXPECT_FALSE(adicao->AdicionaNaRelacaoDeEntrega(true));
    EXPECT_EQ(mensagens.texts(), QStringList{ta("Nenhuma Relação de Entrega aberta para esta Filial.")});
    EXPECT_TRUE(falso.chamadas.isEmpty());
}

TEST_F(AdicaoNaRelacao, eachStopOfAPickupShowsItsTextCallsNothingAfterAndFocusesThePickups)
{
    struct Caso {
        const char *nome;
        bool parceria;
        std::function<void(ServidorFalso &)> prepara;
        bool sim;
        const char *texto;
        QStringList chamadas;
    };
    const QStringList ate4{ta("existeColeta"), ta("leColeta"), ta("ocorrenciaDaColeta")};
    const Caso casos[] = {
        {"unknown", false, [](ServidorFalso &s) { s.existe = false; }, false, "Coleta não Cadastrada!", {ta("existeColeta")}},
        {"cancelled", false, [](ServidorFalso &s) { s.coleta = coletaEm("01", "CANCELADA"); }, false,
         "Coleta não está Disponível... Coleta foi Cancelada!", {ta("existeColeta"), ta("leColeta")}},
        {"collected", true, [](ServidorFalso &s) { s.coleta = coletaEm("01", "COLETA EFETUADA"); }, false, "Coleta já foi Efetuada!",
         {ta("existeColeta"), ta("leColeta")}},
        {"another branch's", false, [](ServidorFalso &s) { s.coleta = coletaEm("02", "AGUARDANDO COLETAR"); }, false,
         "Coleta indisponível para esta Filial!", {ta("existeColeta"), ta("leColeta")}},
        {"occurrence", false, [](ServidorFalso &s) { s.ocorrencia = ta("REMETENTE FECHADO"); }, false,
         "Coleta com Ocorrência REMETENTE FECHADO Aguardando Solução! ", ate4},
        {"occurrence, partner", true, [](ServidorFalso &s) { s.ocorrencia = ta("REMETENTE FECHADO"); }, false,
         "Coleta com Ocorrência REMETENTE FECHADO Aguardando Solução ", ate4},
        {"printed list", false, [](ServidorFalso &s) { s.lista = listaEm("00000002", "DOCUMENTO IMPRESSO"); }, false,
         "Esta Coleta já esta na Relação de Entrega nro 00000002 \rna seguinte situação -> (DOCUMENTO IMPRESSO) e não pode mais ser alterado",
         ate4 + QStringList{ta("listaDaColeta")}},
        {"printed list, partner", true, [](ServidorFalso &s) { s.lista = listaEm("00000002", "DOCUMENTO IMPRESSO"); }, false,
         "Esta Coleta já está na Relação de Entrega Nro.: 00000002\rna seguinte situação -> (DOCUMENTO IMPRESSO) e não pode mais ser alterada!",
         ate4 + QStringList{ta("listaDaColeta")}},
        {"list awaiting printing, No", false, [](ServidorFalso &s) { s.lista = listaEm("00000001", "AGUARDANDO IMPRESSAO"); }, false,
         "Esta Coleta já esta na Relação de Entrega nro: 00000001. Deseja coloca-la nesta Relação de Entrega? ",
         ate4 + QStringList{ta("listaDaColeta")}},
        {"list awaiting printing, partner, No", true, [](ServidorFalso &s) { s.lista = listaEm("00000001", "AGUARDANDO IMPRESSAO"); }, false,
         "Esta Coleta já esta na Relação de Entrega Nro.: 00000001. Deseja coloca-la nesta RE Parceria? ",
         ate4 + QStringList{ta("listaDaColeta")}},
        {"written-off partner list", false,
         [](ServidorFalso &s) { s.parceria = ListaDaInclusao{ta("01"), ta("PAR"), ta("00000002"), ta("BAIXADA")}; }, false,
         "Esta Coleta já está na RE Parceria Nro.: 00000002\rna seguinte situação -> (BAIXADA) e não pode mais ser alterada!",
         ate4 + QStringList{ta("listaDaColeta"), ta("parceriaDaColeta")}},
        {"open partner list, partner, No", true,
         [](ServidorFalso &s) { s.parceria = ListaDaInclusao{ta("01"), ta("PAR"), ta("00000001"), ta("ABERTA")}; }, false,
         "Esta Coleta já está na RE Parceria Nro.: 00000001. Deseja coloca-la nesta RE Parceria? ",
         ate4 + QStringList{ta("listaDaColeta"), ta("parceriaDaColeta")}},
        {"refused by the server, partner", true, [](ServidorFalso &s) { s.recusaDaParceria = ta("RE Parceria de outra Filial"); }, false,
         "RE Parceria de outra Filial", ate4 + QStringList{ta("listaDaColeta"), ta("parceriaDaColeta"), ta("adicionaNaParceria")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        falso = ServidorFalso{};
        falso.real = remoto.get();
        c.prepara(falso);
        mensagens.clear();
        if (c.sim)
            mensagens.answerYes();
        focos = 0;
        EXPECT_FALSE(c.parceria ? adicao->AdicionaColetaNaREParceria() : adicao->AdicionaNaRelacaoDeEntrega(false));
        EXPECT_EQ(mensagens.texts(), QStringList{ta(c.texto)});
        EXPECT_EQ(falso.chamadas, c.chamadas);
        EXPECT_EQ(focos, 1);
        EXPECT_EQ(reDaColeta(), QString());
        EXPECT_EQ(linhas("SQLDataSet_RECLNova"), 0);
    }
    EXPECT_EQ(ondeEsta("000000009201"), QStringList{});

    // a written-off partner list and one already holding the pickup stop before any call
    db->exec(ta("INSERT INTO REParceriaConhecimento (Filial, Serie, NumeroRE, FilialLancamento, Controle, Coleta) VALUES ('01', 'PAR', "
                "'00000087', '01', '000000009201', '00009201')"));
    adicao->recarregaParcerias();
    falso = ServidorFalso{};
    falso.real = remoto.get();
    mensagens.clear();
    EXPECT_FALSE(adicao->AdicionaColetaNaREParceria());
    EXPECT_EQ(mensagens.texts(), QStringList{ta("Esta Coleta já está nesta RE Parceria!")});
    db->exec(ta("UPDATE REParceria SET Situacao='BAIXADA' WHERE NumeroRE='00000087'"));
    // as a grid loaded before another desk wrote it off still shows it
    parcerias.edit();
    parcerias.fieldByName(ta("Situacao"))->setValue(ta("BAIXADA"));
    parcerias.post();
    mensagens.clear();
    EXPECT_FALSE(adicao->AdicionaColetaNaREParceria());
    EXPECT_EQ(mensagens.texts(), QStringList{ta("A RE Parceria já foi Baixada e não poderá mais ser alterada!")});
    EXPECT_TRUE(falso.chamadas.isEmpty());
}

TEST_F(AdicaoNaRelacao, aYesMovesTheItemWhenTheLineIsStoredLeavingItOnOneList)
{
    // the bill on the newest list, then moved to the demo's open one
    ASSERT_TRUE(adicao->AdicionaNaRelacaoDeEntrega(true)) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(ondeEsta("000000009101"), QStringList{ta("RE:00000081")});
    EXPECT_EQ(listas.fieldByName(ta("RelacaoDeEntrega"))->asString().trimmed(), ta("00000081")) << "the grid back on the list";
    ClientDataSet *cnh = listas.fieldByName(ta("SQLDataSet_RECNova"))->nestedDataSet();
    ASSERT_EQ(cnh->recordCount(), 1);
    EXPECT_EQ(cnh->fieldByName(ta("Cidade"))->asString().trimmed(), ta("CAMPINAS-SP"));
    mensagens.clear();
    EXPECT_FALSE(adicao->AdicionaNaRelacaoDeEntrega(true));
    EXPECT_EQ(mensagens.texts(), QStringList{ta("Este Conhecimento já está nesta Relação de Entrega")});

    escolhe(listas, "RelacaoDeEntrega", "00000001");
    mensagens.clear();
    falso.chamadas.clear();
    mensagens.answerYes();
    ASSERT_TRUE(adicao->AdicionaNaRelacaoDeEntrega(true)) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(mensagens.texts(),
              QStringList{ta("Este Conhecimento já está na Relação de Entrega nº: 00000081. Deseja colocá-lo nesta Relação de Entrega? ")});
    EXPECT_TRUE(falso.chamadas.contains(ta("concordaComMudanca")));
    EXPECT_EQ(ondeEsta("000000009101"), QStringList{ta("RE:00000001")});

    // the pickup: on the newest list, moved to the demo's, then to a partner list and back
    escolhe(listas, "RelacaoDeEntrega", "00000081");
    ASSERT_TRUE(adicao->AdicionaNaRelacaoDeEntrega(false)) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(reDaColeta(), ta("00000081"));
    escolhe(listas, "RelacaoDeEntrega", "00000001");
    mensagens.clear();
    mensagens.answerYes();
    ASSERT_TRUE(adicao->AdicionaNaRelacaoDeEntrega(false)) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(mensagens.texts(), QStringList{ta("Esta Coleta já esta na Relação de Entrega nro: 00000081. Deseja coloca-la nesta Relação de Entrega? ")});
    EXPECT_EQ(ondeEsta("000000009201"), QStringList{ta("RE:00000001")});
    EXPECT_EQ(reDaColeta(), ta("00000001"));

    escolhe(parcerias, "NumeroRE", "00000087");
    mensagens.clear();
    falso.chamadas.clear();
    mensagens.answerYes();
    ASSERT_TRUE(adicao->AdicionaColetaNaREParceria()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(mensagens.texts(), QStringList{ta("Esta Coleta já esta na Relação de Entrega Nro.: 00000001. Deseja coloca-la nesta RE Parceria? ")});
    EXPECT_EQ(falso.chamadas.last(), ta("adicionaNaParceria SIM"));
    EXPECT_EQ(ondeEsta("000000009201"), QStringList{ta("PAR:00000087")});
    EXPECT_EQ(reDaColeta(), ta("00000087")) << "the partner list's number shown at once";
    EXPECT_EQ(parcerias.fieldByName(ta("NumeroRE"))->asString().trimmed(), ta("00000087"));
    EXPECT_EQ(parcerias.fieldByName(ta("SQLDataSet_REParceriaCnh"))->nestedDataSet()->recordCount(), 1);

    mensagens.clear();
    falso.chamadas.clear();
    mensagens.answerYes();
    ASSERT_TRUE(adicao->AdicionaNaRelacaoDeEntrega(false)) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(mensagens.texts(), QStringList{ta("Esta Coleta já esta na RE Parceria Nro.: 00000087. Deseja coloca-la nesta Relação de Entrega? ")});
    EXPECT_TRUE(falso.chamadas.contains(ta("concordaComMudanca")));
    EXPECT_EQ(ondeEsta("000000009201"), QStringList{ta("RE:00000001")});
}

TEST_F(AdicaoNaRelacao, aPickupLeavesItsPartnerListOnlyWithTheLineThatTakesIt)
{
    escolhe(parcerias, "NumeroRE", "00000087");
    ASSERT_TRUE(adicao->AdicionaColetaNaREParceria()) << mensagens.texts().join(u'|').toStdString();
    ASSERT_EQ(ondeEsta("000000009201"), QStringList{ta("PAR:00000087")});
    QStringList recusas;
    listas.onReconcileError = [&](data::ReconcileEvent &e) {
        recusas << e.error.message;
        return data::ReconcileAction::Cancel;
    };
    // between the Yes and the line another desk puts the pickup on the newest list: the line is
    // refused and the pickup keeps its partner list (it was taken off first and left on the other)
    falso.depoisDaConcordancia = [&] {
        db->exec(ta("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, Coleta) VALUES "
                    "('01', 'REC', '00000081', '01', '000000009201', '00009201')"));
    };
    escolhe(listas, "RelacaoDeEntrega", "00000001");
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_FALSE(adicao->AdicionaNaRelacaoDeEntrega(false));
    EXPECT_EQ(recusas.size(), 1);
    EXPECT_EQ(ondeEsta("000000009201"), (QStringList{ta("PAR:00000087"), ta("RE:00000081")}));

    // without the other desk: off the partner list and on the chosen one, in one saving
    db->exec(ta("DELETE FROM RelacaoDeEntregaColeta WHERE RelacaoDeEntrega='00000081' and Controle='000000009201'"));
    falso.depoisDaConcordancia = {};
    adicao->recarregaListas(ta("01"));
    escolhe(listas, "RelacaoDeEntrega", "00000001");
    mensagens.clear();
    mensagens.answerYes();
    ASSERT_TRUE(adicao->AdicionaNaRelacaoDeEntrega(false)) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(ondeEsta("000000009201"), QStringList{ta("RE:00000001")});
}

TEST_F(AdicaoNaRelacao, aRefusedLineMeetsTheReconcileDialogAndChangesNothing)
{
    ASSERT_TRUE(adicao->AdicionaNaRelacaoDeEntrega(false)) << mensagens.texts().join(u'|').toStdString();
    ASSERT_EQ(reDaColeta(), ta("00000081"));
    QStringList recusas;
    listas.onReconcileError = [&](data::ReconcileEvent &e) {
        recusas << e.error.message;
        return data::ReconcileAction::Cancel;
    };
    // the Yes never reaches the server, which then refuses the line
    falso.esqueceConcordancia = true;
    escolhe(listas, "RelacaoDeEntrega", "00000001");
    const int antes = linhas("SQLDataSet_RECLNova");   // the demo's collected pickup is on it
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_FALSE(adicao->AdicionaNaRelacaoDeEntrega(false));
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_TRUE(recusas.first().contains(ta("já está na Relação de Entrega"))) << recusas.first().toStdString();
    EXPECT_EQ(listas.changeCount(), 0);
    EXPECT_EQ(listas.fieldByName(ta("RelacaoDeEntrega"))->asString().trimmed(), ta("00000001"));
    EXPECT_EQ(linhas("SQLDataSet_RECLNova"), antes);
    EXPECT_EQ(reDaColeta(), ta("00000081")) << "the pickup shows the list it is on";
    EXPECT_EQ(ondeEsta("000000009201"), QStringList{ta("RE:00000081")});
}

} // namespace adicao_na_relacao_teste
