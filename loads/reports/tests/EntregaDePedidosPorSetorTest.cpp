// The delivery of orders and bills per sector on SQLite and PostgreSQL: the statements
// prepared and choosing the documents (states, branch, trip, period, parties, the load they
// are on), both layouts by golden grids, a sector continued on a new page, the result read
// once while nothing changed, the state boxes, the empty boxes and the registered sender.
#include "loads/reports/ConsultasDeEntrega.h"
#include "loads/reports/EntregaDePedidosPorSetor.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using loads::reports::DocumentoDaEntrega;
using loads::reports::DocumentosDaEntrega;
using loads::reports::EscolhaDaEntrega;
using loads::reports::TForm_EntregaDePedidosPorSetor;

namespace {

// The pages on the report's own grid of columns and lines.
QStringList gradeDaEntrega(const print::PageDocument &d)
{
    // The cell size comes from the layout's own functions, so the grid follows the report if its
    // pitch changes. A form feed stands as an entry of its own between pages, which lets the
    // golden files show where a page ends.
    QStringList out;
    const QList<QStringList> paginas =
        print::plainTextLines(d, 25.4 / loads::reports::colunaDaEntrega(), 25.4 / loads::reports::linhaDaEntrega());
    for (qsizetype i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("\f");
        out << paginas[i];
    }
    return out;
}

DocumentoDaEntrega documento(const char *chave, const char *bairro, const char *numero, double valor, double peso,
                             const char *carga = "")
{
    // The fields not taken as arguments are the same in every document. The date matters to the
    // full-page test, which counts printed rows by it; an empty `carga` means the document is on
    // no load.
    DocumentoDaEntrega d;
    d.chaveDoSetor = QLatin1String(chave);
    d.bairro = QLatin1String(bairro);
    d.numero = QLatin1String(numero);
    d.emissao = QDate(2026, 6, 10);
    d.destinatario = QStringLiteral("MERCADO DO BAIRRO DE CIMA LTDA");
    d.cidade = QStringLiteral("SAO PAULO");
    d.bairroDoDestinatario = QStringLiteral("CENTRO");
    d.valor = valor;
    d.peso = peso;
    d.carga = QLatin1String(carga);
    return d;
}

const loads::reports::CabecaDaEntrega kCabeca{QStringLiteral("30/06/2026 17:45:10"), QStringLiteral("01/06/2026"),
                                              QStringLiteral("30/06/2026")};

// Two documents without sector (a bill and an order), a sector of two and one of one.
QList<DocumentoDaEntrega> documentosDeSetores()
{
    // Deliberately out of order, with the rows of each sector apart, so that the layouts come out
    // right only after ordenaDocumentosDaEntrega has brought them together.
    return {documento("ZE00000002", "VILA NOVA", "00098002", 1000, 20),
            documento("ZE00000001", "BOM RETIRO", "00098001", 1234567.5, 10.25, "000000000055"),
            documento("", "", "PD0000000002", 80, 4),
            documento("ZE00000001", "BOM RETIRO", "PD0000000001", 150, 3.5, "000000000056"),
            documento("", "", "00098007", 20, 1)};
}

TEST(EntregaDePedidosPorSetorLayout, bothLayoutsByGoldenGrid)
{
    // Both layouts run on the same rows, so a difference between the two golden files comes from
    // the layout and its ordering alone.
    struct Caso { bool analitico; const char *arquivo; };
    for (const Caso &k : {Caso{false, "EntregaPorSetorSintetico"}, Caso{true, "EntregaPorSetorAnalitico"}}) {
        QList<DocumentoDaEntrega> linhas = documentosDeSetores();
        loads::reports::ordenaDocumentosDaEntrega(linhas, k.analitico);
        // The progress callback has to run once per document, five here, whichever layout is
        // printed.
        int passos = 0;
        const print::PageDocument d = loads::reports::relatorioDaEntrega(linhas, k.analitico, kCabeca, [&] { ++passos; });
        EXPECT_EQ(passos, 5) << k.arquivo;
        EXPECT_EQ(d.setup.title, QStringLiteral("Demonstrativo Financeiro"));
        EXPECT_FALSE(d.setup.landscape);
        const QStringList g = gradeDaEntrega(d);
        EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("loads/reports/tests/golden/%1.txt").arg(QLatin1String(k.arquivo))));
        const QString texto = g.join(u'\n');
        // 1,000.00 + 1,234,567.50 + 80.00 + 150.00 + 20.00 = 1,235,817.50, printed with Brazilian
        // separators.
        EXPECT_TRUE(texto.contains(QStringLiteral("1.235.817,50"))) << "the grand total of the values";
        if (k.analitico) {
            // a page per sector; the sector of one row has no total, the documents without sector share one
            EXPECT_EQ(d.pages.size(), 3);
            EXPECT_EQ(g.filter(QStringLiteral("TOTAL SETOR")).size(), 2);
            EXPECT_FALSE(texto.contains(QStringLiteral("TOTAL SETOR ZE00000002")));
        } else {
            EXPECT_EQ(d.pages.size(), 1);
            // The two BOM RETIRO documents are summed into one line, so the name appears once.
            EXPECT_EQ(g.filter(QStringLiteral("BOM RETIRO")).size(), 1);
        }
    }
}

TEST(EntregaDePedidosPorSetorLayout, aFullPageContinuesTheSectorUnderTheSameHeading)
{
    // Sixty rows of one sector, numbered 00000000 to 00000059 and already in order, so they go to
    // the report without the sorting step.
    QList<DocumentoDaEntrega> linhas;
    for (int i = 0; i < 60; ++i)
        linhas << documento("ZE00000001", "BOM RETIRO", qPrintable(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))), 10, 1);
    const print::PageDocument d = loads::reports::relatorioDaEntrega(linhas, true, kCabeca);
    // Fatal on purpose: the checks below index the second page, which would be out of range if the
    // report had fewer.
    ASSERT_EQ(d.pages.size(), 2);
    const QStringList g = gradeDaEntrega(d);
    // The heading is printed once per page, and its repetition on page 2 shows that the sector was
    // continued and not started anew.
    EXPECT_EQ(g.filter(QStringLiteral("SETOR BOM RETIRO")).size(), 2);
    EXPECT_EQ(g.filter(QStringLiteral("Pagina: 2")).size(), 1);
    // lines 10 to 62 on the first page: 53 rows, the other 7 after the repeated heading
    EXPECT_EQ(d.pages[0].texts().filter(QStringLiteral("10/06/2026")).size(), 53);
    EXPECT_EQ(d.pages[1].texts().filter(QStringLiteral("10/06/2026")).size(), 7);
    // the sector's total covers every row, on whichever page it ends
    EXPECT_EQ(g.filter(QRegularExpression(QStringLiteral("TOTAL SETOR ZE00000001 +600,00 +60,00"))).size(), 1) << g.join(u'\n').toStdString();
}

// These must stay equal to the numbers semeia writes into CLIENTE. Its SQL repeats them as
// literals, the recipient's also in the bills and the orders, so a change here has to be made
// there too.
constexpr auto RemetenteDaEntrega = "78.101.234/0001-10";
constexpr auto OutroRemetente = "78.102.345/0001-20";
constexpr auto DestinoDaEntrega = "78.103.456/0001-30";

// Each test gets its own server and seeded documents. The print and preview hooks catch the
// finished page document, so nothing reaches a printer or a window and the tests can examine what
// the screen produced.
class EntregaPorSetorNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        // The clock is fixed because the report's head prints the server's time, which the screen
        // test looks for as 30/06/2026 17:45:10.
        f->setClock(QDateTime(QDate(2026, 6, 30), QTime(17, 45, 10)));
        c = f->connection();
        // The screen and the statements reach the database through the shell's global connection,
        // so it is pointed at this fixture's socket before any form is created.
        shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        cfg.Filial = QStringLiteral("01");
        semeia();
        // The hook keeps the last document and counts the calls; the one it replaces is stored so
        // that TearDown can put it back.
        impressora = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            impresso = d;
            ++impressoes;
            return true;
        });
        previa = print::setPagePreviewHook([this](const print::PageDocument &d) {
            impresso = d;
            ++previas;
        });
    }
    void TearDown() override
    {
        // The hooks go back first because the installed ones capture this fixture and must not
        // outlive it. The connection handle is then released before the server it came from, and
        // the global configuration returns to its defaults for the next test.
        print::setPagePrintHook(impressora);
        print::setPagePreviewHook(previa);
        c = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }

    // Bills of branch 01: waiting for delivery (in a sector, on a load), waiting for shipment,
    // without sector; those to leave out: on a trip already, in another branch, another state,
    // outside the period. Orders of branch 01 (one on a load, one without sector) and of 02.
    void semeia()
    {
        c->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Bairro, Uf) values "
                               "('78.101.234/0001-10', 'REMETENTE DA ENTREGA LTDA', 'REMENTREGA', 'SAO PAULO', 'BRAS', 'SP'), "
                               "('78.102.345/0001-20', 'OUTRO REMETENTE SA', 'OUTRO', 'SAO PAULO', 'MOOCA', 'SP'), "
                               "('78.103.456/0001-30', 'MERCADO DESTINO LTDA', 'MERCADO', 'OSASCO', 'CENTRO', 'SP')"));
        c->exec(QStringLiteral("Insert into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro, FilialDestino) values "
                               "('ZE00000001', 'BAI', '978100', '978201', 'BOM RETIRO', '01'), "
                               "('ZE00000002', 'BAI', '978100', '978202', 'VILA NOVA', '01')"));
        c->exec(QStringLiteral("Insert into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) values ('ZEG0000001', '01', '1', 'ROTA DA ENTREGA')"));
        c->exec(QStringLiteral("Insert into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) values ('01', 'ZEG0000001', 'ZE00000001', 1)"));
        // A null `viagem` or `setor` is written as SQL NULL, meaning no trip or no sector. The
        // value 999 marks the bills that must be left out, so one of them slipping into a total
        // would show at once.
        struct Nota { const char *controle, *atual, *situacao, *viagem, *remetente, *setor; int dia; double valor; };
        const Nota notas[] = {
            {"000000098001", "01", "AGUARDANDO ENTREGA", nullptr, RemetenteDaEntrega, "ZE00000001", 10, 100},
            {"000000098002", "01", "AGUARDANDO EMBARQUE", nullptr, OutroRemetente, "ZE00000002", 11, 200},
            {"000000098003", "01", "EM VIAGEM", nullptr, RemetenteDaEntrega, "ZE00000001", 12, 999},
            {"000000098004", "02", "AGUARDANDO ENTREGA", nullptr, RemetenteDaEntrega, "ZE00000001", 12, 999},
            {"000000098005", "01", "AGUARDANDO ENTREGA", "03", RemetenteDaEntrega, "ZE00000001", 12, 999},
            {"000000098006", "01", "AGUARDANDO ENTREGA", nullptr, RemetenteDaEntrega, "ZE00000001", 31, 999},
            {"000000098007", "01", "AGUARDANDO ENTREGA", nullptr, RemetenteDaEntrega, nullptr, 13, 50},
        };
        for (const Nota &n : notas) {
            // Day 31 does not exist in June; it stands for 1 July, the first day outside the
            // period the tests ask for.
            const QDate dia = n.dia > 30 ? QDate(2026, 7, 1) : QDate(2026, 6, n.dia);
            const data::Params p{{QStringLiteral("C"), QLatin1String(n.controle)},
                                 {QStringLiteral("N"), QLatin1String(n.controle).right(8)},
                                 data::Param{QStringLiteral("E"), QDateTime(dia, QTime(23, 30)), data::FieldType::DateTime},
                                 {QStringLiteral("R"), QLatin1String(n.remetente)},
                                 {QStringLiteral("St"), n.setor ? QVariant(QLatin1String(n.setor)) : QVariant()},
                                 data::Param{QStringLiteral("V"), n.valor, data::FieldType::Float}};
            // The second row of each bill holds what changes on the way: the branch where it is
            // now, its situation and its trip. It belongs to the first through the launching
            // branch and the control, so both inserts must use the same pair.
            const data::Params aEmbarcar{{QStringLiteral("C"), QLatin1String(n.controle)},
                                 {QStringLiteral("A"), QLatin1String(n.atual)},
                                 {QStringLiteral("S"), QLatin1String(n.situacao)},
                                 {QStringLiteral("Vg"), n.viagem ? QVariant(QLatin1String(n.viagem)) : QVariant()}};
            c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                                   "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, ChaveDoSetor, "
                                   "Peso, ValorDaNota, FreteTotal) values ('01', :C, '01', '01', '01', 'UNI', :N, :E, :R, "
                                   "'78.103.456/0001-30', :R, :St, 1.5, :V, 10)"),
                    p);
            c->exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, FilialDestino, "
                                   "Situacao, Filial) values (:A, '01', :C, '01', '01', :S, :Vg)"),
                    aEmbarcar);
        }
        // Every order is worth 30 and weighs 2, figures that the screen test adds to those of the
        // bills. The one of branch 02 must never be selected for branch 01.
        struct Pedido { const char *filial, *controle, *pedido, *setor; };
        for (const Pedido &o : {Pedido{"01", "000000000901", "PD0000000001", "ZE00000001"}, Pedido{"01", "000000000902", "PD0000000002", nullptr},
                                Pedido{"02", "000000000903", "PD0000000003", "ZE00000001"}})
            c->exec(QStringLiteral("Insert into LogisticaPedido (FilialLancamento, Controle, Pedido, SerieDoPedido, Emissao, Cliente, Remetente, "
                                   "Destinatario, Situacao, ChaveDoSetor, ValorDaNota, Peso) values (:F, :C, :P, '1', :E, :R, :R, "
                                   "'78.103.456/0001-30', 'AGUARDANDO EMBARQUE', :St, 30, 2)"),
                    {{QStringLiteral("F"), QLatin1String(o.filial)}, {QStringLiteral("C"), QLatin1String(o.controle)},
                     {QStringLiteral("P"), QLatin1String(o.pedido)},
                     data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 6, 20), QTime(8, 0)), data::FieldType::DateTime},
                     {QStringLiteral("R"), QLatin1String(RemetenteDaEntrega)},
                     {QStringLiteral("St"), o.setor ? QVariant(QLatin1String(o.setor)) : QVariant()}});
        // The third item puts bill 00098002 on a load of branch 02. The expected lists show that
        // bill without a load, so a load counts only when it belongs to the right branch, not
        // merely because the bill's number matches.
        c->exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie) values "
                               "('01', '000000000055', 'NF/CNH', '01', '000000098001', '00098001', 'UNI'), "
                               "('01', '000000000056', 'PEDIDO', '01', '000000000901', 'PD0000000001', '1'), "
                               "('02', '000000000057', 'NF/CNH', '01', '000000098002', '00098002', 'UNI')"));
    }

    EscolhaDaEntrega escolhaDoMes(DocumentosDaEntrega documentos) const
    {
        // The states, the sender and the recipient keep the defaults of the structure; a test that
        // depends on them sets them itself.
        EscolhaDaEntrega e;
        e.documentos = documentos;
        e.inicio = QDate(2026, 6, 1);
        e.fim = QDate(2026, 6, 30);
        e.filial = QStringLiteral("01");
        return e;
    }

    std::unique_ptr<TForm_EntregaDePedidosPorSetor> tela()
    {
        auto t = std::make_unique<TForm_EntregaDePedidosPorSetor>();
        // The unique_ptr owns the form. If closing also deleted it, the pointer would free it a
        // second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->DateEdit_Inicial->setDate(QDate(2026, 6, 1));
        t->DateEdit_Final->setDate(QDate(2026, 6, 30));
        return t;
    }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    // Print and preview share this document, so the counters below tell which of the two produced
    // it.
    print::PageDocument impresso;
    int impressoes = 0, previas = 0;
    print::PagePrintHook impressora;
    print::PagePreviewHook previa;
};

// The documents a choice selects: number and the load each is on.
QStringList documentosDaEscolha(const EscolhaDaEntrega &e)
{
    // Uses the same helper and statement builder as the report, then reduces each document to text
    // such as 00098001@000000000055, or the bare number when it is on no load. Sorting makes the
    // comparison independent of the order in which the server returns rows.
    data::ClientDataSet ds;
    shell::preparaConsulta(ds, shell::dmConexao().ConnectionBroker_Licenca, loads::reports::consultaDaEntrega(e));
    ds.open();
    QStringList out;
    for (const DocumentoDaEntrega &d : loads::reports::documentosDaEntrega(ds))
        out << d.numero + (d.carga.isEmpty() ? QString() : u'@' + d.carga);
    out.sort();
    return out;
}

TEST_F(EntregaPorSetorNoBanco, theStatementsChooseTheBranchsWaitingBillsAndItsOrders)
{
    {
        // The look-up by CNPJ must find exactly the one seeded client; the sender box relies on
        // such a look-up to tell whether a client is registered.
        data::ClientDataSet ds;
        shell::preparaConsulta(ds, shell::dmConexao().ConnectionBroker_Licenca,
                               {QLatin1String(loads::reports::consulta::ClienteDaEntrega), {{QStringLiteral("cnpj"), QLatin1String(DestinoDaEntrega)}}});
        ds.open();
        EXPECT_EQ(ds.recordCount(), 1);
    }
    const QString entrega = QStringLiteral("00098001@000000000055"), embarque = QStringLiteral("00098002"),
                  semSetor = QStringLiteral("00098007"), noCarregamento = QStringLiteral("PD0000000001@000000000056"),
                  semSetorPedido = QStringLiteral("PD0000000002");
    struct Caso { const char *nome; DocumentosDaEntrega documentos; bool aEntregar, aEmbarcar; const char *remetente, *destinatario; QStringList esperados; };
    // "%" takes every client. Bills 00098003 to 00098006 appear in no expected list: each fails
    // one condition, in turn the state, the branch, the trip and the period. With neither state
    // chosen, the bills waiting for delivery are taken, and the states have no effect on orders.
    const QList<Caso> casos{
        {"both states", DocumentosDaEntrega::Notas, true, true, "%", "%", {entrega, embarque, semSetor}},
        {"waiting for delivery", DocumentosDaEntrega::Notas, true, false, "%", "%", {entrega, semSetor}},
        {"waiting for shipment", DocumentosDaEntrega::Notas, false, true, "%", "%", {embarque}},
        {"no state is delivery", DocumentosDaEntrega::Notas, false, false, "%", "%", {entrega, semSetor}},
        {"orders ignore the states", DocumentosDaEntrega::Pedidos, false, true, "%", "%", {noCarregamento, semSetorPedido}},
        {"both kinds", DocumentosDaEntrega::Ambos, true, true, "%", "%", {entrega, embarque, semSetor, noCarregamento, semSetorPedido}},
        {"a sender", DocumentosDaEntrega::Ambos, true, true, OutroRemetente, "%", {embarque}},
        {"a recipient", DocumentosDaEntrega::Pedidos, true, true, "%", DestinoDaEntrega, {noCarregamento, semSetorPedido}},
        {"a quote is a value", DocumentosDaEntrega::Ambos, true, true, "%' or '1'='1", "%", {}},
    };
    for (const Caso &k : casos) {
        // Each case starts from a fresh choice, so nothing set by the previous one carries over.
        EscolhaDaEntrega e = escolhaDoMes(k.documentos);
        e.aguardandoEntrega = k.aEntregar;
        e.aguardandoEmbarque = k.aEmbarcar;
        e.remetente = QLatin1String(k.remetente);
        e.destinatario = QLatin1String(k.destinatario);
        // The table lists the documents in a readable order, while documentosDaEscolha returns
        // them sorted, so a copy is sorted before comparing.
        QStringList esperados = k.esperados;
        esperados.sort();
        EXPECT_EQ(documentosDaEscolha(e), esperados) << k.nome;
    }
}

TEST_F(EntregaPorSetorNoBanco, theScreenPrintsReadsOnceWhileNothingChangesAndTicksTheFirstState)
{
    auto t = tela();
    // Entry 2 takes bills and orders together, as the sums below show by containing both.
    t->ComboBox_Selecionar->setCurrentIndex(2);
    t->CheckBox_AguardandoEntrega->setChecked(false);
    t->CheckBox_AguardandoEmbarque->setChecked(false);
    t->RadioButton_Sintetico->setChecked(true);
    t->Imprimir();
    // The recorded messages are added to the failure text, because a screen that refuses to print
    // says why there.
    ASSERT_EQ(impressoes, 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(t->CheckBox_AguardandoEntrega->isChecked()) << "none ticked ticks the first";
    const QStringList g = gradeDaEntrega(impresso);
    EXPECT_TRUE(g.join(u'\n').contains(QStringLiteral("30/06/2026 17:45:10"))) << "the server's clock in the head";
    // the order and the bill without sector share one line, BOM RETIRO holds a bill and an order
    EXPECT_EQ(g.filter(QRegularExpression(QStringLiteral("^ *BOM RETIRO +130,00 +3,50$"))).size(), 1) << g.join(u'\n').toStdString();
    EXPECT_EQ(g.filter(QRegularExpression(QStringLiteral("^ +80,00 +3,50$"))).size(), 1) << g.join(u'\n').toStdString();

    // the same choice prints what was read, though the documents left the server; the layout may change
    c->exec(QStringLiteral("Delete from LogisticaPedido"));
    // The orders are gone from the server by now, so finding PD0000000001 in the preview proves
    // that the rows came from memory. It also shows that changing the layout does not cause a new
    // reading.
    t->RadioButton_Analitico->setChecked(true);
    t->Preview();
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(gradeDaEntrega(impresso).filter(QStringLiteral("PD0000000001")).size(), 1);
    // another choice reads again
    t->ComboBox_Selecionar->setCurrentIndex(1);
    // Entry 1 takes orders alone, to which the states do not apply, so the shipment box is
    // disabled.
    EXPECT_FALSE(t->CheckBox_AguardandoEmbarque->isEnabled());
    t->Preview();
    // The new reading finds no orders left, so the screen gives its message and opens no preview;
    // the count stays at the one made before.
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não foram encontrados registros com os critérios informados!")});
}

TEST_F(EntregaPorSetorNoBanco, theClientBoxesTakeAllWhenEmptyAndASenderMustBeRegistered)
{
    auto t = tela();
    // An empty box becomes "%", so the statement needs no separate form for "all clients".
    EXPECT_EQ(t->escolha().remetente, QStringLiteral("%"));
    EXPECT_EQ(t->escolha().destinatario, QStringLiteral("%"));
    QStringList consultados;
    // Stands in for the client search and records the text it was called with, so the test can
    // tell whether the search was opened and choose what it returns.
    t->consultaCliente = [&](const QString &texto) {
        consultados << texto;
        return QString::fromLatin1(OutroRemetente);
    };
    t->MaskEdit_Remetente->setValue(QLatin1String(RemetenteDaEntrega));
    // Setting the value from code does not move the focus, so the handler for leaving the box is
    // called directly. A registered sender passes without a message or a search.
    t->saiuDoCliente(t->MaskEdit_Remetente);
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_TRUE(consultados.isEmpty());
    t->MaskEdit_Remetente->setValue(QStringLiteral("11.111.111/0001-11"));
    t->saiuDoCliente(t->MaskEdit_Remetente);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("É necessário informar um cliente cadastrado!")});
    // An unregistered number gives the message and then opens the search once; the client it
    // returns replaces what was typed.
    ASSERT_EQ(consultados.size(), 1);
    EXPECT_EQ(t->escolha().remetente, QLatin1String(OutroRemetente)) << "the look-up's client in the box";
    t->Imprimir();
    ASSERT_EQ(impressoes, 1) << sink.texts().join(u'\n').toStdString();
    // Only 00098002 has the sender the search returned. It is waiting for shipment, so its
    // presence also shows that this state is chosen when the screen opens.
    EXPECT_EQ(gradeDaEntrega(impresso).filter(QStringLiteral("00098002")).size(), 1);
    EXPECT_TRUE(gradeDaEntrega(impresso).filter(QStringLiteral("00098001")).isEmpty());
}

} // namespace
