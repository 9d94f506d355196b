// Bills by shipper invoice number: NFMaisDeUma over the wire on the demo database (SQLite, or a
// fresh database of the test command's PostgreSQL cluster), and the search other screens call,
// with its per-mode filter and messages.
#include "appserver/db/Database.h"
#include "invoices/Consultas.h"
#include "invoices/CtrcNf.h"
#include "invoices/NotasRecebidas.h"
#include "invoices/server/ServidorNotasRecebidas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDialog>
#include <QDir>
#include <QTableView>
#include <QUrl>
#include <QUuid>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {


// Leaves the field type open, so a value that may be null, like Entrega in conhecimento(), builds
// its data::Param directly with a type.
data::Param p(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// The bills differ just where the modes and the situation text look: delivery date, row in
// ConhecimentoAEmbarcar, branch in FilialAtual, open occurrence. So the filters give different
// subsets of 801 to 804: "BO" drops the delivered 801, and "RE" keeps 802 and 804, the two with an
// embarkation row. Tests reach the data in two ways: lista() calls the server method and opens its
// provider, while the search tests go through PesquisaConhecimentoPelaNota with a runner in place
// of the user. A changed row here shifts the expected lists of several tests.
class NFMaisDeUma : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // one invoice number on four bills of different senders
        conhecimento("000000000801", "61.234.567/0001-17", QDateTime(QDate(2026, 12, 10), QTime(15, 0)));   // delivered
        conhecimento("000000000802", "45.789.123/0001-91", {});   // on embarkation at branch 02
        conhecimento("000000000803", "33.445.566/0001-86", {});   // plain, with an unsolved occurrence
        conhecimento("000000000804", "10.203.040/0001-94", {});   // on embarkation here
        conhecimento("000000000805", "61.234.567/0001-17", {});   // another number, at branch 02 only
        for (const char *c : {"000000000801", "000000000802", "000000000803", "000000000804"})
            nota(c, "00004711");
        nota("000000000805", "00004712");
        // Service '01' may already be in the database, and then its own description stays. The
        // list test therefore reads the text back instead of expecting 'NORMAL'.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTOSERVICO (Servico, Descricao) SELECT '01', 'NORMAL' "
                                "WHERE NOT EXISTS (SELECT 1 FROM CONHECIMENTOSERVICO WHERE Servico='01')"));
        // FilialAtual is 02 although the bill was entered at 01, so a filter by FilialLancamento
        // would wrongly keep it for branch 01.
        embarque("000000000802", "02", "AGUARDANDO EMBARQUE");
        embarque("000000000804", "01", "");
        embarque("000000000805", "02", "EM TRANSITO");
        db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES "
                                "('001', '0000000007', 'MERCADORIA AVARIADA NO TRANSPORTE ENTRE FILIAIS')"));
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, "
                                "SerieDaOcorrencia, CodigoDaOcorrencia, Solucionada) VALUES "
                                "('01', '1', '01', '000000000803', '001', '0000000007', 'NAO')"));
        // The search finds its broker through this shell-wide setting, not through an argument, so
        // it has to be set before the search runs and cleared in TearDown.
        shell::DefineBrokersDasConsultas(&f->broker(remote::identity::Licenca), nullptr);
        shell::Config().Filial = QStringLiteral("01");
    }
    // Undoes SetUp backwards: the shell lets go of the broker and the connection handle is dropped
    // while the fixture they came from still exists.
    void TearDown() override
    {
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        db = {};
        f.reset();
    }
    // Controle doubles as the bill number. Every bill goes from branch 01 to 02, to one recipient,
    // and is issued on 1 December 2026, inside the November to December period the report
    // statements ask for.
    void conhecimento(const char *controle, const char *remetente, const QDateTime &entrega)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, DataDeEmissao, DataDeEntrega) "
                                "VALUES ('01', :Controle, '01', '01', '02', 'UNI', :Controle, :Remetente, '77.889.900/0001-66', "
                                ":Emissao, :Entrega)"),
                 {p("Controle", QLatin1String(controle)), p("Remetente", QLatin1String(remetente)),
                  p("Emissao", QDateTime(QDate(2026, 12, 1), QTime(0, 0))),
                  data::Param{QStringLiteral("Entrega"), entrega.isValid() ? QVariant(entrega) : QVariant(), data::FieldType::DateTime}});
    }
    void nota(const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                "Servico, Volumes, Peso, ValorDaNota) VALUES ('01', :Controle, '00.000.000/0000-00', :Nota, '1', "
                                "'01', 3, 12.5, 1500.25)"),
                 {p("Controle", QLatin1String(controle)), p("Nota", QLatin1String(numero))});
    }
    // A bill counts as on embarkation by having a row here, even with an empty situacao, as 804
    // shows in "RE".
    void embarque(const char *controle, const char *filialAtual, const char *situacao)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, Situacao) "
                                "VALUES (:FilialAtual, '01', :Controle, :Situacao)"),
                 {p("FilialAtual", QLatin1String(filialAtual)), p("Controle", QLatin1String(controle)),
                  p("Situacao", QLatin1String(situacao))});
    }

    // The controls the provider lists after NFMaisDeUma(numero, modo), in order.
    QStringList lista(const QString &numero, const QString &modo)
    {
        remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
        // Has to come before open(): the dataset gets neither parameters nor a statement, so the
        // number and the mode reach the provider only through this call on the same broker.
        b.appServer().call(QStringLiteral("NFMaisDeUma"), {numero, modo});
        ClientDataSet ds;
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(invoices::server::ProviderCNFMaisDeUma));
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        return out;
    }

    // Declared before f, so it is destroyed after it: the fixture runs on the options of this
    // database.
    test::BancoDoTeste banco{"cvnfmu_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// Blanks around the number are ignored, an empty mode lists every bill of the number, and an
// unknown mode such as "XX" lists nothing instead of falling back to all four.
TEST_F(NFMaisDeUma, eachModeListsItsBills)
{
    struct Caso {
        const char *numero, *modo;
        QStringList esperados;
    };
    const Caso casos[] = {
        {"00004711", "", {"000000000801", "000000000802", "000000000803", "000000000804"}},
        {" 00004711 ", "", {"000000000801", "000000000802", "000000000803", "000000000804"}},
        {"00004711", "BO", {"000000000802", "000000000803", "000000000804"}},
        {"00004711", "RE", {"000000000802", "000000000804"}},
        {"00009999", "", {}},
        {"00004711", "XX", {}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(lista(QLatin1String(c.numero), QLatin1String(c.modo)), c.esperados) << c.numero << " / " << c.modo;
}

TEST_F(NFMaisDeUma, theListCarriesThePartiesServiceAndEmbarkation)
{
    remote::ConnectionBroker &b = f->broker(remote::identity::Licenca);
    b.appServer().call(QStringLiteral("NFMaisDeUma"), {QStringLiteral("00004711"), QStringLiteral("RE")});
    ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QLatin1String(invoices::server::ProviderCNFMaisDeUma));
    ds.open();
    // Asserted, because the checks below read the row that locate() stops on; "RE" also lists 804.
    ASSERT_TRUE(ds.locate(QStringLiteral("Controle"), QStringLiteral("000000000802")));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("RazaoSocialRem"))->asString().trimmed(), "DISTRIBUIDORA CENTRO COMERCIO S/A");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("RazaoSocialDes"))->asString().trimmed(), "CEM POR CENTO ALGODAO CONFECCOES LTDA");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("FilialAtual"))->asString().trimmed(), "02");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Situacao"))->asString().trimmed(), "AGUARDANDO EMBARQUE");
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DataDeEmissao"))->asDate(), QDate(2026, 12, 1));
    EXPECT_DOUBLE_EQ(ds.fieldByName(QStringLiteral("ValorDaNota"))->asFloat(), 1500.25);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Volumes"))->asInteger(), 3);
    const QString servico = db->scalar(QStringLiteral("Select Descricao from CONHECIMENTOSERVICO where Servico='01'")).toString();
    // Without this, a missing description would let two empty texts compare as equal.
    ASSERT_FALSE(servico.trimmed().isEmpty());
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DescricaoServico"))->asString().trimmed(), servico.trimmed());
    // the client sends no SQL of its own
    ClientDataSet outro;
    outro.setRemoteServer(&b);
    outro.setProviderName(QLatin1String(invoices::server::ProviderCNFMaisDeUma));
    outro.setCommandText(QStringLiteral("Select * from USUARIO"));
    EXPECT_THROW(outro.open(), std::exception);
}

// Precedence is state, then delivery date, then occurrence, and a state of blanks counts as none.
// The prefix "OCOR. AGUARD. SOLUÇÃO -> " takes 25 characters and the whole text stops at 30, so "
// AVARIA " is trimmed and cut to "AVARI". Cutting before trimming would give " AVAR".
TEST(SituacaoDupla, isTheStateTheDeliveryOrTheOpenOccurrence)
{
    struct Caso {
        const char *situacao;
        QDate entrega;
        const char *ocorrencia, *esperado;
    };
    const Caso casos[] = {
        {"  AGUARDANDO EMBARQUE   ", QDate(2026, 12, 10), "AVARIA", "AGUARDANDO EMBARQUE"},
        {"", QDate(2026, 12, 10), "AVARIA", "ENTREGUE EM 10/12/2026"},
        {"   ", {}, " AVARIA ", "OCOR. AGUARD. SOLUÇÃO -> AVARI"},
        {"", {}, "", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(invoices::SituacaoDupla(QString::fromUtf8(c.situacao), c.entrega, QString::fromUtf8(c.ocorrencia)),
                  QString::fromUtf8(c.esperado))
            << c.situacao << "|" << c.ocorrencia;
}

// What the dialog showed and which row its runner picked.
struct EscolhaNoDialogo {
    QStringList controles, situacoes;
    QString escolher;          // the Controle to pick; empty cancels
    // Adds up over all showings and is never reset, so 0 proves that no dialog was opened.
    int vezes = 0;
    // Plays the user at the modal dialog: reads the rows from the dialog's own dataset, then
    // answers with the code the search takes as confirm or cancel.
    int operator()(QDialog &d)
    {
        ++vezes;
        auto &tela = dynamic_cast<invoices::TForm_CtrcNf &>(d);
        ClientDataSet *ds = tela.ClientDataSet_CNFMaisDeUma;
        controles.clear();
        situacoes.clear();
        for (ds->first(); !ds->eof(); ds->next()) {
            controles << ds->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
            situacoes << ds->fieldByName(QStringLiteral("SituacaoDupla"))->asString();
        }
        // the dialog as the user sees it, for review
        QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
        d.resize(1060, 300);
        d.grab().save(test::binDir() + QStringLiteral("/shots/CtrcNf.png"));
        // locate() also brings the dataset back from the end of the loop to the picked row. A
        // Controle that the list does not hold cancels, just as an empty one does.
        if (escolher.isEmpty() || !ds->locate(QStringLiteral("Controle"), escolher))
            return QDialog::Rejected;
        return QDialog::Accepted;
    }
};

TEST_F(NFMaisDeUma, theSearchReturnsThePickedBillAndFiltersByTheSessionsBranch)
{
    ui::RecordingMessageSink mensagens;
    EscolhaNoDialogo escolha;
    // Catches escolha by reference: the test changes escolher between calls and reads the lists
    // afterwards, which a copied functor would miss.
    ui::ScopedModalRunner runner([&](QDialog &d) { return escolha(d); });

    // numero works both ways, the invoice number going in and the bill's Controle coming out.
    // filial starts as "xx" to show that it is overwritten.
    QString numero = QStringLiteral("00004711"), filial = QStringLiteral("xx");
    escolha.escolher = QStringLiteral("000000000803");
    invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("COMUM"), filial);
    EXPECT_EQ(escolha.controles, QStringList({"000000000801", "000000000802", "000000000803", "000000000804"}));
    EXPECT_EQ(escolha.situacoes,
              QStringList({"ENTREGUE EM 10/12/2026", "AGUARDANDO EMBARQUE", "OCOR. AGUARD. SOLUÇÃO -> MERCA", ""}));
    EXPECT_EQ(numero.trimmed(), "000000000803");
    EXPECT_EQ(filial.trimmed(), "01");

    // only the bill on embarkation at this branch
    numero = QStringLiteral("00004711");
    escolha.escolher = QStringLiteral("000000000804");
    // 802 is on embarkation too, but its FilialAtual is 02 while the session's Filial is 01, so
    // one of the two "RE" bills remains.
    invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("ESPECIALRE"), filial);
    EXPECT_EQ(escolha.controles, QStringList({"000000000804"}));
    EXPECT_EQ(numero.trimmed(), "000000000804");

    // the filter of the last call does not follow into the next
    numero = QStringLiteral("00004711");
    escolha.escolher.clear();
    invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("COMUM"), filial);
    EXPECT_EQ(escolha.controles.size(), 4);
    EXPECT_TRUE(numero.isEmpty());
    EXPECT_TRUE(filial.isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
}

// The message follows the mode, not the reason the list is empty: "00009999" is on none of the
// bills, yet "BO" still says it was delivered.
TEST_F(NFMaisDeUma, nothingFoundGivesTheModesMessageAndEmptyKeys)
{
    ui::RecordingMessageSink mensagens;
    EscolhaNoDialogo escolha;
    ui::ScopedModalRunner runner([&](QDialog &d) { return escolha(d); });
    struct Caso {
        const char *numero, *modo, *mensagem;
    };
    const Caso casos[] = {
        {"00009999", "COMUM", "Nota fiscal não encontrada!"},
        {"00009999", "BO", "Nota fiscal não pode ser alterada! Ela já foi entregue."},
        // its one bill is on embarkation at another branch
        {"00004712", "ESPECIALRE", "Nota fiscal não está disponível para EMBARQUE/ENTREGA."},
    };
    for (const Caso &c : casos) {
        mensagens.clear();
        // filial begins filled, so finding it empty shows that the search cleared it.
        QString numero = QLatin1String(c.numero), filial = QStringLiteral("01");
        invoices::PesquisaConhecimentoPelaNota(numero, QLatin1String(c.modo), filial);
        EXPECT_TRUE(numero.isEmpty()) << c.modo;
        EXPECT_TRUE(filial.isEmpty()) << c.modo;
        ASSERT_EQ(mensagens.messages.size(), 1) << c.modo;
        EXPECT_EQ(mensagens.messages.first().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mensagens.messages.first().icon, ui::MessageIcon::Warning);
    }
    EXPECT_EQ(escolha.vezes, 0);
    // the same number in "COMUM" is found at the other branch
    QString numero = QStringLiteral("00004712"), filial;
    escolha.escolher = QStringLiteral("000000000805");
    invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("COMUM"), filial);
    EXPECT_EQ(numero.trimmed(), "000000000805");
}

} // namespace

namespace {

// The reports' statements, every variant, run on this engine with their parameters.
TEST_F(NFMaisDeUma, theReportStatementsRunOnThisEngine)
{
    using namespace invoices;
    // Two suppliers, two report types and three orders give 12 selections; the older reports add
    // two for each of two dates, so 16 statements run.
    QList<SelecaoDoRelatorio> selecoes;
    for (auto fornecedor : {TipoDeFornecedor::Loja, TipoDeFornecedor::Fabrica})
        for (auto tipo : {TipoDeRelatorio::EmDeposito, TipoDeRelatorio::Entregue})
            for (auto ordem : {OrdemDeSaida::NotaFiscal, OrdemDeSaida::DataSaidaEntrada, OrdemDeSaida::MinutaControle}) {
                // Sender of 801 and 805, the recipient of every bill, and a period that covers the
                // issue date and 801's delivery, so rows can be found.
                EscolhasNotasRecebidas e{fornecedor, tipo, ordem, QDate(2026, 11, 1), QDate(2026, 12, 31),
                                         QStringLiteral("61.234.567/0001-17"), QStringLiteral("77.889.900/0001-66")};
                selecoes << selecaoNotasRecebidas(e);
            }
    for (auto data : {DataDoAntigo::Emissao, DataDoAntigo::Cadastro}) {
        const EscolhasNotasRecebidasAntigo e{QStringLiteral("77.889.900/0001-66"), QDate(2026, 11, 1), QDate(2026, 12, 31), data};
        selecoes << selecaoNotasRecebidasAntigo(e) << selecaoFreteRecebidoAntigo(e);
    }
    int linhas = 0;
    for (const SelecaoDoRelatorio &s : selecoes) {
        EXPECT_NO_THROW(linhas += int(db->query(s.sql, s.params).rows.size())) << s.sql.toStdString();
    }
    // Asks only that some statement found rows, not that each did.
    EXPECT_GT(linhas, 0);
    const auto consulta = [&](const char *sql, const data::Params &ps) { return db->query(QString::fromUtf8(sql), ps).rows.size(); };
    // Matches the single occurrence SetUp files on 803 with Solucionada 'NAO'.
    EXPECT_EQ(consulta(invoices::consulta::OcorrenciaNaoSolucionada,
                       {p("P0", QStringLiteral("01")), p("P1", QStringLiteral("000000000803")), p("P2", QStringLiteral("NAO"))}),
              1);
    EXPECT_EQ(consulta(invoices::consulta::ContatosDoRelatorio, {p("Cnpj", QStringLiteral("x")), p("TipoDeContato", QStringLiteral("E-MAIL"))}), 0);
    EXPECT_EQ(consulta(invoices::consulta::ParteDoRelatorio, {p("Cnpj", QStringLiteral("77.889.900/0001-66"))}), 1);
}

} // namespace
