// The delivery road end to end on the demo database, on each engine, through the methods and
// providers the screens use: a trip of branch 02 released and its manifest received at the demo
// branch, a list of three of its bills and a pickup on a seeded truck, printed through the
// dispatcher, a blocking occurrence posted on one bill through the list, the write-off, the held
// bill refused on a new list, the write-off reversed to the states before it, and the occurrence
// solved so that the bill goes onto a new list.
#include "appserver/db/Database.h"
#include "billoflading/Consultas.h"
#include "delivery/lists/RegrasDaBaixa.h"
#include "delivery/printouts/ImpressaoRE.h"
#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using data::Param;

namespace {

Param pc(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
// Carries the DateTime type explicitly, which pc leaves at its default.
Param pdia(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, data::FieldType::DateTime}; }
// The control number padded to twelve digits: 1 gives 000000007701. Its last eight digits,
// 00007701, serve as both bill and invoice number.
QString ctrl(int i) { return QStringLiteral("%1").arg(7700 + i, 12, 10, QLatin1Char('0')); }

// One fixture for one long scenario. Its helpers act as the screens do, calling a method to
// prepare a list and opening the provider over the same broker b, while exec, texto and linhas
// work on the database directly over c. Printing is caught by hooks, and the server's clock is
// fixed so that the written times can be compared exactly.
class CaminhoDaEntrega : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvcam_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // The write-off stamps its posting time from this clock; the expected rows further down
        // contain the same 16:20.
        f->setClock(agora);
        c = std::make_unique<db::ConnectionHandle>(f->connection());
        shell::TConfig &cfg = shell::Config();
        // The same user and branch that the calls below pass as arguments.
        cfg.Login = QStringLiteral("MASTER");
        cfg.Filial = QStringLiteral("01");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        b = &f->broker(remote::identity::Operacional);
        // Set up with the broker before anything is printed; TearDown releases it.
        delivery::Form_ImpressaoRE(b);
        // Replaces the text output with a counter that reports success, so nothing reaches a
        // printer. The hook captures this, so the previous one has to be put back before the
        // fixture goes away.
        saidaAntes = print::setTextOutputHook([this](const print::TextDocument &) {
            ++impressoes;
            return true;
        });
        // Accepts the print settings as they come, so that no one has to answer a setup question.
        setupAntes = print::setTextSetupHook([](print::TextSettings &) { return true; });
        viagemDaFilial02();
    }
    void TearDown() override
    {
        // b is still null when SetUp ended before the broker was made. No hook was saved then, and
        // restoring would install empty ones.
        if (!b)
            return;
        print::setTextOutputHook(saidaAntes);
        print::setTextSetupHook(setupAntes);
        delivery::LiberaForm_ImpressaoRE();
    }
    void exec(const char *sql, const data::Params &p = {}) { (*c)->exec(QString::fromUtf8(sql), p); }
    // Trimmed, so that a blank-filled column compares equal to the bare text; a null reads as an
    // empty string.
    QString texto(const char *sql, const data::Params &p = {}) { return (*c)->scalar(QString::fromUtf8(sql), p).toString().trimmed(); }
    QVariant chama(const char *metodo, const remote::Args &args) { return b->appServer().call(QLatin1String(metodo), args); }
    // Turns each row into one string with its fields joined by '|', so that states can be compared
    // as text. A null leaves its place empty: a waiting bill with no document reads 01|AGUARDANDO
    // ENTREGA|||.
    QStringList linhas(const char *sql, const data::Params &p = {})
    {
        QStringList out;
        for (const data::Row &r : (*c)->query(QString::fromUtf8(sql), p).rows) {
            QStringList l;
            // Dates get one fixed format, so the text does not depend on how an engine or Qt would
            // render them.
            for (const QVariant &v : r)
                l << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : v.toString().trimmed());
            out << l.join(u'|');
        }
        return out;
    }

    // Trip 02/00000077 with manifest VIA 00000077 to branch 01: bills 7701-7703 of branch 02, one
    // invoice each, travelling; a pickup of branch 01 waiting to be collected.
    void viagemDaFilial02()
    {
        // Four days before today: the write-off, with delivery today, is expected to record 4 days
        // spent.
        const QDateTime emissao(hoje.addDays(-4), QTime(8, 0));
        exec("UPDATE FILIAL SET ForcarCheckList='NAO' WHERE Filial='02'");
        // The trip starts in the state that the release at the beginning of the test works from.
        exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Emissao, Situacao) VALUES ('02', '00000077', 'ABC-1234', :E, "
             "'AGUARDANDO LIBERACAO')",
             {pdia("E", emissao)});
        exec("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino, Situacao) VALUES ('02', "
             "'00000077', 'VIA', '00000077', '01', 'DOCUMENTO IMPRESSO')");
        for (int i = 1; i <= 3; ++i) {
            // One parameter set serves the four inserts of the loop, although the last two use
            // just :C.
            const data::Params k{pc("C", ctrl(i)), pc("N", ctrl(i).right(8)), pdia("E", emissao)};
            exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                 "Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, Peso, "
                 "ValorDaNota, FreteTotal, Volumes, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc) VALUES ('02', :C, '01', '02', "
                 "'01', 'UNI', :N, :E, :E, '61.234.567/0001-17', '33.445.566/0001-86', '61.234.567/0001-17', 'CIF', 30, 500, 60, 2, "
                 "'FRETE CALCULADO', 'DOCUMENTO IMPRESSO')",
                 k);
            exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
                 "ValorDaNota) VALUES ('02', :C, '61.234.567/0001-17', :N, '1', '01', 2, 30, 500)",
                 k);
            exec("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle) "
                 "VALUES ('02', '00000077', 'VIA', '00000077', '02', :C)",
                 k);
            // Filial, Serie and Numero name the document the bill is currently on, here manifest
            // VIA 00000077. Receiving the manifest empties them and a delivery list fills them
            // again.
            exec("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, Situacao, "
                 "Filial, Serie, Numero) VALUES ('02', '02', :C, '02', '01', 'EM VIAGEM', '02', 'VIA', '00000077')",
                 k);
        }
        // Already printed and still to be collected, so it can go on the list and be marked as
        // collected by the write-off.
        exec("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, SerieDaColeta, Pedido, DataParaColeta, "
             "CadastroDestinatario, CnpjRemetente, Volumes, Peso, SituacaoDaColeta, SituacaoImpressao) VALUES ('01', '000000007777', "
             "'01', '01', '00007777', 'COLETA', :P, :P, 'CADASTRADO', '61.234.567/0001-17', 1, 10, 'AGUARDANDO COLETAR', "
             "'IMPRESSAO EFETUADA')",
             {pdia("P", QDateTime(hoje.addDays(-1), QTime(0, 0)))});
    }
    QString embarque(int i)
    {
        // Several rows would be joined with ';' and none gives an empty text, so comparing with a
        // single expected row also catches a duplicated or lost one.
        return linhas("SELECT FilialAtual, Situacao, Filial, Serie, Numero FROM ConhecimentoAEmbarcar WHERE FilialLancamento='02' AND "
                      "Controle=:C",
                      {pc("C", ctrl(i))})
            .join(u';');
    }
    // A new list of the branch on the demo's truck, with these bills and pickups: its number, or
    // the server's refusal of a row.
    QString novaLista(const QList<int> &conhecimentos, bool comColeta, QString *recusa)
    {
        // Has to come before the open below, which reads what this call prepared for the session.
        chama("ConsultaRelacaoDeEntregaNova", {"", "", "", "RE"});
        ClientDataSet lista;
        lista.setRemoteServer(b);
        lista.setProviderName(QStringLiteral("DataSetProvider_RENova"));
        // Called for a row the server rejects. The text is written through the pointer, so recusa
        // must not be null, and with several rejected rows the last message stays.
        lista.onReconcileError = [recusa](data::ReconcileEvent &e) {
            *recusa = e.error.message;
            return data::ReconcileAction::Cancel;
        };
        lista.open();
        lista.append();
        // The "1" is just a value to fill the key; the server assigns the real number, which is
        // read back at the end.
        for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
                 {"Filial", "01"}, {"Serie", "REC"}, {"RelacaoDeEntrega", "1"}, {"Placa", "ABC-1234"},
                 {"Emissao", QDateTime(hoje, QTime(0, 0))}, {"Situacao", "AGUARDANDO IMPRESSAO"}, {"TipoDeVeiculo", "002"},
                 {"Motorista", "111.444.777-35"}, {"Proprietario", "11.444.777/0001-61"}, {"TitularRPA", "111.444.777-35"},
                 {"CodigoTabelaPagto", "001"}})
            lista.fieldByName(QLatin1String(campo))->setValue(valor);
        // The list's own row is posted before its nested rows are added.
        lista.post();
        ClientDataSet *cnh = lista.fieldByName(QStringLiteral("SQLDataSet_RECNova"))->nestedDataSet();
        // The nested dataset may already be active with its parent, so it is opened only when it
        // is not.
        if (!cnh->active())
            cnh->open();
        // For bill 3 the row carries control 000000007703 and 00007703 as both bill and invoice,
        // with the volumes, weight and value seeded for it.
        for (int i : conhecimentos) {
            cnh->append();
            for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
                     {"FilialLancamento", "02"}, {"Controle", ctrl(i)}, {"FilialOrigem", "02"}, {"SerieDoConhecimento", "UNI"},
                     {"Conhecimento", ctrl(i).right(8)}, {"NotaFiscal", ctrl(i).right(8)}, {"Volumes", 2}, {"Peso", 30.0},
                     {"ValorDaNota", 500.0}})
                cnh->fieldByName(QLatin1String(campo))->setValue(valor);
            cnh->post();
        }
        // A pickup goes into a nested dataset of its own, beside the bills.
        if (comColeta) {
            ClientDataSet *col = lista.fieldByName(QStringLiteral("SQLDataSet_RECLNova"))->nestedDataSet();
            if (!col->active())
                col->open();
            col->append();
            col->fieldByName(QStringLiteral("FilialLancamento"))->setValue(QStringLiteral("01"));
            col->fieldByName(QStringLiteral("Controle"))->setValue(QStringLiteral("000000007777"));
            col->fieldByName(QStringLiteral("Coleta"))->setValue(QStringLiteral("00007777"));
            col->post();
        }
        // Sends the list with all its nested rows in one go. A nonzero result is a refusal,
        // returned as an empty number with the reason in recusa.
        if (lista.applyUpdates(0) != 0)
            return {};
        // The dataset now holds the number given by the server in place of the "1" sent.
        return lista.fieldByName(QStringLiteral("RelacaoDeEntrega"))->asString().trimmed();
    }
    // What the write-off changes and its reversal must give back.
    QStringList estado(const QString &numero)
    {
        const data::Params k{pc("N", numero)};
        // The pattern leaves one digit open after 00000000770, which takes in the seeded 7701 to
        // 7703. The sorting keeps the rows of each query in a fixed order, so that two snapshots
        // can be compared line by line.
        return linhas("SELECT Controle, DataDeEntrega, DataLactoDataDeEntrega, DiasGastosNaEntrega FROM CONHECIMENTO WHERE "
                      "FilialLancamento='02' AND Controle LIKE '00000000770%' ORDER BY Controle")
               + linhas("SELECT Controle, FilialAtual, Situacao, Filial, Serie, Numero FROM ConhecimentoAEmbarcar WHERE "
                        "FilialLancamento='02' ORDER BY Controle")
               + linhas("SELECT SituacaoDaColeta, DataDaColeta FROM Coleta WHERE Controle='000000007777'")
               + linhas("SELECT Situacao, DataDaBaixa FROM RelacaoDeEntrega WHERE Filial='01' AND Serie='REC' AND RelacaoDeEntrega=:N", k)
               + linhas("SELECT Count(*) FROM MovimentoDeAutonomo WHERE Filial='01' AND Serie='REC' AND RelacaoDeEntrega=:N", k)
               + linhas("SELECT Controle, DataDeEntregaDaBaixa FROM RelacaoDeEntregaConhecimento WHERE RelacaoDeEntrega=:N ORDER BY "
                        "Controle",
                        k);
    }
    // The list as the write-off screen reads it, and the packet of its invoices dated today.
    struct ListaDaBaixa {
        // Held by pointer, so the open dataset stays in place while the struct is returned by
        // value.
        std::unique_ptr<ClientDataSet> lista;
        // notas is built here by leBaixa, coletas is taken as the server sent it.
        data::DataPacket notas, coletas;
    };
    // Serves both the write-off and its reversal, so each gets a packet of the same form made from
    // the list as it stands at that moment.
    ListaDaBaixa leBaixa(const QString &numero)
    {
        ListaDaBaixa l;
        chama("ConsultaREBaixa", {"01", "REC", numero, "R"});
        l.lista = std::make_unique<ClientDataSet>();
        l.lista->setRemoteServer(b);
        l.lista->setProviderName(QStringLiteral("DataSetProvider_ConsultaREBaixa"));
        l.lista->open();
        ClientDataSet *nf = l.lista->fieldByName(QStringLiteral("SQLDataSet_ConsultaREBaixaNF"))->nestedDataSet();
        ClientDataSet *col = l.lista->fieldByName(QStringLiteral("SQLDataSet_ConsultaREBaixaCol"))->nestedDataSet();
        if (!nf->active())
            nf->open();
        if (!col->active())
            col->open();
        ClientDataSet pacote;
        // The layout comes from the delivery code instead of being repeated here, and has to be
        // set before createDataSet builds the empty dataset.
        pacote.fieldDefs() = delivery::camposDoPacoteDaBaixa();
        pacote.createDataSet();
        // One row for each invoice the list returns, all with delivery today at midnight. The keys
        // are trimmed, since the columns may come blank-filled.
        for (nf->first(); !nf->eof(); nf->next()) {
            pacote.append();
            pacote.fieldByName(QStringLiteral("DataDeEntrega"))->setValue(QDateTime(hoje, QTime(0, 0)));
            for (const char *k : {"FilialLancamento", "Controle", "NotaFiscal", "SerieDaNota"})
                pacote.fieldByName(QLatin1String(k))->setValue(nf->fieldByName(QLatin1String(k))->asString().trimmed());
            pacote.post();
        }
        // Taken after the last row is posted, so that the packet holds them all.
        l.notas = pacote.data();
        l.coletas = col->data();
        return l;
    }

    // Read once for the test, so the seeds, the packets and the expected texts share one day.
    const QDate hoje = QDate::currentDate();
    const QDateTime agora{QDate::currentDate(), QTime(16, 20)};
    // The database, the server and the connection are made in SetUp, after the engine check. Their
    // order here makes the connection go first and the database last.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> c;
    remote::ConnectionBroker *b = nullptr;
    // Its recorded texts explain a failed print in the assertion's message.
    ui::RecordingMessageSink mensagens;
    print::TextOutputHook saidaAntes;
    print::TextSetupHook setupAntes;
    int impressoes = 0;
};

// Each step starts from the state the one before it left, so the steps cannot be reordered or run
// alone; the ASSERTs end the test where going on would make no sense.
TEST_F(CaminhoDaEntrega, manifestoListaImpressaoOcorrenciaBaixaEstornoESolucao)
{
    // the trip is released at its branch and its manifest received at the demo branch
    ASSERT_TRUE(chama("LiberarMotorista", {"02", "00000077", "MASTER"}).toBool());
    ASSERT_TRUE(chama("ReceberManifesto", {"02", "00000077", "VIA", "00000077", "01", QVariant::fromValue(data::DataPacket{}),
                                           QVariant::fromValue(data::DataPacket{}), "MASTER"})
                    .toBool());
    // Each bill has gone from 02|EM VIAGEM|02|VIA|00000077 to this: at branch 01, waiting, and on
    // no document.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(embarque(i), QStringLiteral("01|AGUARDANDO ENTREGA|||")) << i;

    // a list of the three bills and the pickup on the demo's truck, numbered by the server
    QString recusa;
    const QString numero = novaLista({1, 2, 3}, true, &recusa);
    ASSERT_FALSE(numero.isEmpty()) << recusa.toStdString();
    // Neither the "1" sent padded to eight digits nor the demo's own list 00000001.
    EXPECT_NE(numero, QStringLiteral("00000001"));
    EXPECT_EQ(texto("SELECT Situacao FROM RelacaoDeEntrega WHERE Filial='01' AND Serie='REC' AND RelacaoDeEntrega=:N", {pc("N", numero)}),
              QStringLiteral("AGUARDANDO IMPRESSAO"));

    // printed through the dispatcher in the branch's layout, then marked by the server
    delivery::ResultadoDaImpressaoRE resultado = delivery::ResultadoDaImpressaoRE::NaoImpressa;
    // resultado starts as NaoImpressa, so finding Impressa afterwards shows that the call set it.
    ASSERT_TRUE(delivery::ImprimeRelacaoDeEntrega("01", "REC", numero, false, QStringLiteral("0001"), false, &resultado))
        << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(resultado, delivery::ResultadoDaImpressaoRE::Impressa);
    // One document reached the output hook.
    EXPECT_EQ(impressoes, 1);
    // The state is changed by a call of its own, sent after the printing has succeeded.
    ASSERT_TRUE(chama("AtualizaSituacaoRE", {"01", "REC", numero}).toBool());
    EXPECT_EQ(texto("SELECT Situacao FROM RelacaoDeEntrega WHERE Filial='01' AND Serie='REC' AND RelacaoDeEntrega=:N", {pc("N", numero)}),
              QStringLiteral("DOCUMENTO IMPRESSO"));
    // The document columns now name the delivery list, so each bill can be traced to it.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(embarque(i), QStringLiteral("01|EM ENTREGA|01|REC|") + numero) << i;

    // a blocking occurrence (MERCADORIA AVARIADA) on bill 3 through the list, as the posting screen sends it
    {
        // Lancamento goes in as "0" and the number the server gave is read from the table below.
        // FilialRE, SerieRE and RelacaoDeEntregaRE tie the occurrence to the list the bill is out
        // on.
        ClientDataSet oco;
        QString recusaDaOcorrencia;
        oco.setRemoteServer(b);
        oco.setProviderName(QLatin1String(billoflading::ProviderCnhOcoNova));
        oco.onReconcileError = [&recusaDaOcorrencia](data::ReconcileEvent &e) {
            recusaDaOcorrencia = e.error.message;
            return data::ReconcileAction::Cancel;
        };
        oco.open();
        oco.append();
        for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
                 {"Filial", "01"}, {"Lancamento", "0"}, {"FilialLancamento", "02"}, {"Controle", ctrl(3)},
                 {"DataDaOcorrencia", QDateTime(hoje, QTime(0, 0))}, {"SerieDaOcorrencia", "001"}, {"CodigoDaOcorrencia", "0000000003"},
                 {"TodasNfs", "NAO"}, {"Nfs", ctrl(3).right(8)}, {"FilialRE", "01"}, {"SerieRE", "REC"}, {"RelacaoDeEntregaRE", numero}})
            oco.fieldByName(QLatin1String(campo))->setValue(valor);
        oco.post();
        ASSERT_EQ(oco.applyUpdates(0), 0) << recusaDaOcorrencia.toStdString();
    }
    const QString lancamento = texto("SELECT Lancamento FROM ConhecimentoOcorrencia WHERE FilialLancamento='02' AND Controle=:C",
                                     {pc("C", ctrl(3))});
    ASSERT_FALSE(lancamento.isEmpty());
    // The posting itself takes bill 3 off delivery and back to waiting at the branch, before any
    // write-off. The snapshot taken next therefore already contains this.
    EXPECT_EQ(embarque(3), QStringLiteral("01|AGUARDANDO ENTREGA|||"));

    // the write-off: two bills delivered today with their days, the held one back at the branch,
    // the pickup collected, the carrier's pay movement made
    const QStringList antes = estado(numero);
    {
        // Read after the occurrence was posted, so the write-off works on the list as it stands
        // now.
        ListaDaBaixa l = leBaixa(numero);
        const auto campo = [&](const char *n) { return l.lista->fieldByName(QLatin1String(n))->asString().trimmed(); };
        // Vehicle, people and payment table come from the list just read; the test adds the date,
        // the user and the invoice packet.
        ASSERT_TRUE(chama("BaixarRelacaoDeEntrega", {campo("Filial"), campo("Serie"), campo("RelacaoDeEntrega"), hoje, campo("Placa"),
                                                     campo("CodigoTabelaPagto"), campo("Motorista"), campo("Proprietario"),
                                                     campo("TitularRPA"), QStringLiteral("MASTER"), QVariant::fromValue(l.notas)})
                        .toBool());
    }
    // The part after the control number: delivery today at 00:00:00 from the packet, posting at
    // 16:20:00 from the fixed clock, and 4 days since the issue date.
    const QString entregue = u'|' + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00|") +
                             agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral("|4");
    // Bill 3 ends in three empty fields: no delivery date, no posting time and no days. The rows
    // are joined into one text so that a failure shows them all together.
    EXPECT_EQ(linhas("SELECT Controle, DataDeEntrega, DataLactoDataDeEntrega, DiasGastosNaEntrega FROM CONHECIMENTO WHERE "
                     "FilialLancamento='02' AND Controle LIKE '00000000770%' ORDER BY Controle")
                  .join(u'\n')
                  .toStdString(),
              (QStringList{ctrl(1) + entregue, ctrl(2) + entregue, ctrl(3) + "|||"}).join(u'\n').toStdString());
    EXPECT_EQ(embarque(3), QStringLiteral("01|AGUARDANDO ENTREGA|||"));
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000007777'"), QStringLiteral("COLETA EFETUADA"));
    // Exactly one movement, so a write-off that paid twice would fail here.
    EXPECT_EQ(texto("SELECT Count(*) FROM MovimentoDeAutonomo WHERE Filial='01' AND Serie='REC' AND RelacaoDeEntrega=:N", {pc("N", numero)}),
              QStringLiteral("1"));

    // held by its open blocking occurrence, the bill is refused on a new list
    recusa.clear();
    // An empty number means refused, and the next line checks that the reason names the
    // occurrence.
    EXPECT_TRUE(novaLista({3}, false, &recusa).isEmpty());
    EXPECT_TRUE(recusa.contains(QStringLiteral("MERCADORIA AVARIADA"))) << recusa.toStdString();

    // the reversal gives back every date, state and movement the write-off changed
    {
        // The list is read again because the write-off has changed it; the reversal is given the
        // list, its invoices and its pickups as they are now.
        ListaDaBaixa l = leBaixa(numero);
        ASSERT_TRUE(chama("EstornoDeRE", {QVariant::fromValue(l.lista->data()), QVariant::fromValue(l.notas),
                                          QVariant::fromValue(l.coletas)})
                        .toBool());
    }
    // Covers bills, shipping states, pickup, list, movement count and the list's lines at once.
    // Bill 3 comes back as waiting, not as out for delivery, since the snapshot was taken after
    // its occurrence.
    EXPECT_EQ(estado(numero).join(u'\n').toStdString(), antes.join(u'\n').toStdString());
    // the held bill keeps its occurrence
    EXPECT_EQ(texto("SELECT SituacaoDaOcorrencia FROM ConhecimentoOcorrencia WHERE Filial='01' AND Lancamento=:L", {pc("L", lancamento)}),
              QStringLiteral("AGUARDANDO SOLUCAO"));

    // solved with "1": available again, and taken by a new list
    ASSERT_TRUE(chama("SolucionarOcorrencia", {"01", lancamento, "02", ctrl(3), "1", "01", "001",
                                               QStringLiteral("SOLUCIONADO EM: ") + hoje.toString(QStringLiteral("dd/MM/yyyy")) +
                                                   QStringLiteral(" POR: MASTER"),
                                               "CLIENTE ACEITOU A TROCA", "", ""})
                    .toBool());
    // Emptied so that a failure below does not show the earlier refusal's text.
    recusa.clear();
    const QString nova = novaLista({3}, false, &recusa);
    EXPECT_FALSE(nova.isEmpty()) << recusa.toStdString();
    // The bill is out again under the new list's number, with the first list no longer named.
    EXPECT_EQ(embarque(3), QStringLiteral("01|EM ENTREGA|01|REC|") + nova);
}

} // namespace
