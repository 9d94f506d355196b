// The older load screen on the in-process server with the demo database, on both engines: the
// load search, the document trees with their exclusions, moves and pruning, the load kind on
// save, the checks before a delivery list, the totals computed beside the screen (stale results
// dropped, closing while they run), and the return file that marks exactly its loads.
#include "appserver/db/Database.h"
#include "loads/assembly/Carga.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "loads/assembly/TotaisDaArvore.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QThread>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <tuple>

using namespace cv;
using namespace cv::loads;
using data::Param;

namespace {

// Expected messages with accents are written as plain narrow literals, so they are decoded as
// UTF-8 here before being compared with the QString texts the sink recorded.
QString textoUtf8(const char *t) { return QString::fromUtf8(t); }

// Gives the tests a database, a server and a connection of their own, rebuilt by SetUp for each
// test. The tests drive the screen through its public widgets and handlers, and read the outcome
// both from the screen and, through valor, straight from the tables.
class TelaDeCarga : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The order matters: the server is started with the options of this database, and the
        // connection below is obtained from the server.
        banco = std::make_unique<test::BancoDoTeste>("cvantiga_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // The time is fixed at 09:15 but the day is the real one, so rows that the tests date from
        // QDate::currentDate() fall on the same calendar as the server's clock.
        f->setClock(QDateTime(QDate::currentDate(), QTime(9, 15)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // A reference to settings that live outside the fixture: the values stay after a test
        // ends, and the next SetUp writes them again.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Nivel = QStringLiteral("9");
        // Read from the branch's own row instead of being written as a number here, so the setting
        // agrees with the demo data. A value that cannot be converted becomes 0.
        c.QuantidadeDeRE = (*db)->scalar(QStringLiteral("Select QuantidadeDeRE from FILIAL where Filial='01'")).toInt();
    }
    std::unique_ptr<TForm_Carga> tela()
    {
        auto t = std::make_unique<TForm_Carga>(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        // The unique_ptr owns the screen. With delete-on-close left on, a close would free it and
        // the pointer would then free it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    // First value of a query as text. Trimming lets padded columns compare equal to the short
    // literals, and a null comes back as an empty string, so the tests cannot tell null from blank
    // here.
    QString valor(const QString &sql, const data::Params &p = {}) { return (*db)->scalar(sql, p).toString().trimmed(); }
    // The calculations report back through the event loop, so waiting has to process events; a
    // plain sleep would leave the count where it is. It gives up after 20 seconds and fails. The
    // ASSERT leaves this helper alone, and the calling test goes on.
    static void esperaCalculos(TForm_Carga &t)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (t.calculosPendentes() > 0 && relogio.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(t.calculosPendentes(), 0);
    }
    // Returns the first node, parents before children, whose first column contains the text, or
    // null. A short number may therefore match a line higher up the tree, which is why some
    // searches carry a prefix such as "PEDIDO 8801".
    static QTreeWidgetItem *procura(QTreeWidget *t, const QString &parte)
    {
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if ((*it)->text(0).contains(parte))
                return *it;
        return nullptr;
    }
    // Counts the leaves below a node, and a leaf counts itself as 1. A sector with two recipients
    // holding 3 and 1 documents gives 0 + 3 + 1 = 4.
    static int linhasDoNo(QTreeWidgetItem *no)
    {
        int n = no->childCount() == 0;
        for (int i = 0; i < no->childCount(); ++i)
            n += linhasDoNo(no->child(i));
        return n;
    }
    // The leaf count for a whole tree, 0 when it is empty. A recipient, sector or group left
    // behind without children would be counted as a document too, so faulty pruning shows up as a
    // wrong total.
    static int documentos(QTreeWidget *t)
    {
        int n = 0;
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            n += (*it)->childCount() == 0;
        return n;
    }
    // A new load on the demo vehicle with the documents whose numbers are given, saved.
    QString cargaCom(TForm_Carga &t, const QStringList &numeros, bool pedidos = false)
    {
        t.Nova();
        t.ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("BRA2E19"));
        (pedidos ? t.RadioButton_Ambos : t.RadioButton_NotasFiscais)->setChecked(true);
        // The search has to come after the choice of kind above and before the moves, since
        // procura can find only nodes that are already in the tree.
        t.PesquisarDocumentos();
        for (const QString &n : numeros) {
            QTreeWidgetItem *no = procura(t.TreeView_Disponiveis, n);
            // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns
            // void. The streamed number tells which document was not offered.
            EXPECT_NE(no, nullptr) << n.toStdString();
            t.move(no, true);
        }
        esperaCalculos(t);
        t.Salvar();
        // Read after Salvar, because a load that has not been saved still carries the CargaNova
        // mark in this field; callers can compare with it to learn that the save did not go
        // through.
        return t.ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->asString().trimmed();
    }

    // Members are destroyed in reverse order of declaration: the connection first, then the server
    // it came from, and the database last. Reordering these three lines would pull the database
    // away from under a running server.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
};

} // namespace

TEST_F(TelaDeCarga, pesquisaDeCargasPorSituacaoETipo)
{
    // Declared before the screen, here and in the other tests, so it is destroyed after it and is
    // still there for a message raised while the screen goes away.
    ui::RecordingMessageSink sink;
    (*db)->exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo) values ('01', '000000008151', "
                               ":D, 'AGUARDANDO EXPORTACAO', 'NF/CNH')"),
                {Param{QStringLiteral("D"), QDateTime(QDate::currentDate().addDays(-20), QTime(0, 0)), data::FieldType::DateTime}});
    auto t = tela();
    // Reads the rows of the latest search by index. It captures by reference, so the same lambda
    // serves again after every Pesquisar.
    const auto numeros = [&] {
        QStringList out;
        for (int i = 0; i < t->ClientDataSet_Carga->recordCount(); ++i)
            out << t->ClientDataSet_Carga->valueAt(i, t->ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))).toString().trimmed();
        return out;
    };
    // an empty driver adds no condition; the chain's store loads belong to the newer screen
    t->ComboBox_TipoDePesquisa->setCurrentText(QStringLiteral("POR MOTORISTA"));
    for (QCheckBox *c : {t->CheckBox_Abertas, t->CheckBox_Geradas, t->CheckBox_Exportadas})
        c->setChecked(true);
    t->Pesquisar();
    // 8151 is the row inserted above, found although it is 20 days old; the other two come from
    // the demo data. The comparison also fixes the order, ascending by number.
    EXPECT_EQ(numeros(), (QStringList{QStringLiteral("000000006950"), QStringLiteral("000000006951"), QStringLiteral("000000008151")}));
    // none ticked: the open ones
    for (QCheckBox *c : {t->CheckBox_Abertas, t->CheckBox_Geradas, t->CheckBox_Exportadas})
        c->setChecked(false);
    t->Pesquisar();
    // The search ticks the box itself, so the screen shows the filter that was really applied. Of
    // the three loads found before, the one awaiting export remains.
    EXPECT_TRUE(t->CheckBox_Abertas->isChecked());
    EXPECT_EQ(numeros(), QStringList{QStringLiteral("000000008151")});

    t->ComboBox_TipoDePesquisa->setCurrentText(QStringLiteral("POR INTERVALO DE CARGA"));
    t->Edit_CargaIni->setText(QStringLiteral("12"));
    t->Edit_CargaFim->clear();
    // setText does not move the focus, so the exit handler is called by hand. It pads 12 to twelve
    // digits and, as the end of the range is empty, copies the start into it.
    t->CargaIniExit();
    EXPECT_EQ(t->Edit_CargaIni->text(), QStringLiteral("000000000012"));
    EXPECT_EQ(t->Edit_CargaFim->text(), QStringLiteral("000000000012"));
    t->Edit_CargaFim->setText(QStringLiteral("5"));
    t->CargaFimExit();
    // The end, 5, lies below the start, 12. value() with index -1 returns an empty string, so a
    // sink without messages fails the comparison instead of reading outside the list.
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1), textoUtf8("Intervalo inválido!"));
}

TEST_F(TelaDeCarga, arvoresOferecemSoOQueNaoEstaEmCargaEPodamAoMover)
{
    ui::RecordingMessageSink sink;
    // bill 9102 and order 8801 already ride on another load of the branch; bill 9103 has no sector
    (*db)->exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo) values ('01', '000000008152', "
                               ":D, 'AGUARDANDO EXPORTACAO', 'AMBOS')"),
                {Param{QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(0, 0)), data::FieldType::DateTime}});
    (*db)->exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie) "
                               "values ('01', '000000008152', 'NF/CNH', '02', '000000009102', '00009102', 'UNI')"));
    // Looked up by order number and not written out, so the item inserted below points to the
    // order whatever control number the demo data gave it.
    const QString controle8801 = valor(QStringLiteral("Select Controle from LogisticaPedido where Pedido='8801'"));
    (*db)->exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie, "
                               "CnpjRemetente) values ('01', '000000008152', 'PEDIDO', '01', :C, '8801', 'UNICA', '61.234.567/0001-17')"),
                {Param{QStringLiteral("C"), controle8801}});
    (*db)->exec(QStringLiteral("Update Conhecimento set ChaveDoSetor=null, SetorDoCliente=null where FilialLancamento='02' and "
                               "Controle='000000009103'"));
    auto t = tela();
    t->Nova();
    t->RadioButton_Pedidos->setChecked(true);
    // With orders alone the two situation filters are switched off; choosing both kinds brings
    // them back.
    EXPECT_FALSE(t->CheckBox_AguardandoEntrega->isEnabled());
    EXPECT_FALSE(t->CheckBox_AguardandoEmbarque->isEnabled());
    t->RadioButton_Ambos->setChecked(true);
    EXPECT_TRUE(t->CheckBox_AguardandoEntrega->isEnabled());
    t->PesquisarDocumentos();
    esperaCalculos(*t);
    QTreeWidget *disponiveis = t->TreeView_Disponiveis;
    for (const char *n : {"00009101", "00009106", "00009107", "8802"})
        EXPECT_NE(procura(disponiveis, QLatin1String(n)), nullptr) << n;
    EXPECT_EQ(procura(disponiveis, QStringLiteral("00009102")), nullptr) << "a bill already in a load of the branch";
    EXPECT_EQ(procura(disponiveis, QStringLiteral("PEDIDO 8801")), nullptr) << "an order already in a load of the branch";

    // the bill without sector under both undefined nodes, and its totals once computed
    QTreeWidgetItem *doc = procura(disponiveis, QStringLiteral("00009103"));
    ASSERT_NE(doc, nullptr);
    ASSERT_NE(doc->parent(), nullptr);
    EXPECT_TRUE(doc->parent()->parent()->text(0).startsWith(QStringLiteral("000000 SETOR NAO DEFINIDO")));
    EXPECT_TRUE(doc->parent()->parent()->parent()->text(0).startsWith(QStringLiteral("0000 GRUPO NAO DEFINIDO")));
    // a recipient's totals: blanks for its deliveries, its documents counted
    const QString destinatario = doc->parent()->text(0);
    // A recipient's line has fixed columns: 77 characters, then 53 of totals, 130 in all. The
    // positions below depend on that: 7 characters from 77 for the deliveries, 6 from 90 for the
    // document count. The totals are there because esperaCalculos ran first.
    ASSERT_EQ(destinatario.size(), 77 + 53);
    EXPECT_TRUE(destinatario.mid(77, 7).trimmed().isEmpty());
    EXPECT_EQ(destinatario.mid(90, 6).trimmed(), QString::number(doc->parent()->childCount()));
    EXPECT_EQ(t->TotaisDisponiveis.notas->text(), QString::number(documentos(disponiveis)));

    // the undefined group into the load: one item per document, the group gone from the available
    QTreeWidgetItem *grupo = doc->parent()->parent()->parent();
    // Counted before the move, because afterwards the group is no longer in the available tree and
    // its node should not be read again.
    const int doGrupo = linhasDoNo(grupo);
    t->move(grupo, true);
    EXPECT_EQ(t->ClientDataSet_CargaItem->recordCount(), doGrupo);
    EXPECT_EQ(procura(disponiveis, QStringLiteral("GRUPO NAO DEFINIDO")), nullptr);
    EXPECT_FALSE(t->PageControl->isTabVisible(t->PageControl->indexOf(t->TabSheet_Pesquisa))) << "hidden while the load changes";
    // and back document by document: the last one of each recipient takes its recipient, and the
    // very last its sector and group, out of the selected tree
    for (int i = 0; i < doGrupo; ++i) {
        // Walks down the first children to a leaf. It starts again from the top in each round,
        // since the move before may have removed the nodes used then.
        QTreeWidgetItem *folha = t->TreeView_Selecionados->topLevelItem(0);
        while (folha && folha->childCount() > 0)
            folha = folha->child(0);
        ASSERT_NE(folha, nullptr);
        ASSERT_NE(folha->parent(), nullptr);
        // the recipient leaves with its last document, whoever it is in the demo
        QTreeWidgetItem *doDestinatario = folha->parent();
        // Both facts are noted before the move, which may delete the recipient's node.
        const bool ultimoDoDestinatario = doDestinatario->childCount() == 1;
        const QString destinatario = doDestinatario->text(0);
        // The same call that took the group into the load takes a document out of it: the
        // direction follows from the tree the node is in.
        t->move(folha, true);
        // The last round is left to the checks after the loop, as the tree is then empty. With
        // three documents, rounds 0 and 1 are checked here and round 2 there.
        if (i + 1 < doGrupo) {
            bool aindaLa = false;
            for (QTreeWidgetItemIterator it(t->TreeView_Selecionados); *it; ++it)
                aindaLa |= (*it)->text(0) == destinatario;
            // A recipient that had two documents must still be found after losing one; a recipient
            // that had a single document must not.
            EXPECT_EQ(aindaLa, !ultimoDoDestinatario) << destinatario.toStdString();
            EXPECT_NE(procura(t->TreeView_Selecionados, QStringLiteral("GRUPO NAO DEFINIDO")), nullptr) << "the group while it holds others";
        }
    }
    EXPECT_EQ(t->TreeView_Selecionados->topLevelItemCount(), 0);
    EXPECT_EQ(t->ClientDataSet_CargaItem->recordCount(), 0);
    esperaCalculos(*t);
    // An emptied tree shows "0" and not a blank, and the available total is back to the full leaf
    // count.
    EXPECT_EQ(t->TotaisSelecionados.notas->text(), QStringLiteral("0"));
    EXPECT_EQ(t->TotaisDisponiveis.notas->text(), QString::number(documentos(disponiveis)));
    EXPECT_NE(procura(disponiveis, QStringLiteral("GRUPO NAO DEFINIDO")), nullptr);
}

TEST_F(TelaDeCarga, tipoDaCargaAoSalvar)
{
    ui::RecordingMessageSink sink;
    // The documents to put in the load and the kind expected in the table. No document appears in
    // two cases, because all the loads are saved in the same database and a document that is
    // already in a load is no longer offered.
    struct Caso {
        QStringList documentos;
        const char *tipo;
    } casos[] = {{{}, ""},
                 {{QStringLiteral("00009101")}, "NF/CNH"},
                 {{QStringLiteral("PEDIDO 8801")}, "PEDIDO"},
                 {{QStringLiteral("00009106"), QStringLiteral("PEDIDO 8802")}, "AMBOS"}};
    auto t = tela();
    for (const Caso &c : casos) {
        const QString numero = cargaCom(*t, c.documentos, true);
        // A number still equal to CargaNova means the save was turned down; the recorded messages
        // then say why.
        ASSERT_NE(numero, QLatin1String(loads::CargaNova)) << sink.texts().join(u'\n').toStdString();
        // COALESCE and valor both turn null into an empty string, so the load without documents
        // passes whether its kind is stored as null or as blank.
        EXPECT_EQ(valor(QStringLiteral("Select COALESCE(Tipo, '') from Carga where FilialLancamento='01' and NumeroDaCarga=:N"),
                        {Param{QStringLiteral("N"), numero}}),
                  QLatin1String(c.tipo))
            << c.documentos.join(u',').toStdString();
        EXPECT_EQ(t->tipoDaCarga(), QLatin1String(c.tipo));
    }
}

TEST_F(TelaDeCarga, geracaoRecusaCargaDePedidosEGeraADeConhecimentos)
{
    ui::RecordingMessageSink sink;
    auto t = tela();
    // The number returned is not needed: the saved load stays current on the screen, and the two
    // generations below act on it.
    cargaCom(*t, {QStringLiteral("PEDIDO 8801")}, true);
    t->GerarRelacaoDeEntrega();
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1),
              textoUtf8("Esta carga possui apenas pedidos. Não será possível gerar a relação de entrega!"));
    t->GerarManifesto();
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1), textoUtf8("Esta carga possui apenas pedidos. Não será possível gerar o manifesto!"));

    const QString numero = cargaCom(*t, {QStringLiteral("00009101"), QStringLiteral("00009106")});
    // Drops the refusals recorded above, so the last message can only come from this generation.
    // The yes has to be set beforehand, because the call does not return until it is finished.
    sink.clear();
    sink.answerYes();
    t->GerarRelacaoDeEntrega();
    EXPECT_EQ(sink.texts().value(sink.texts().size() - 1), textoUtf8("Relação de Entrega Gerada com sucesso!"));
    // Checked on the screen and then in the table, since either could change without the other.
    EXPECT_EQ(t->situacao(), QLatin1String(CargaGerada));
    EXPECT_EQ(valor(QStringLiteral("Select Situacao from Carga where FilialLancamento='01' and NumeroDaCarga=:N"),
                    {Param{QStringLiteral("N"), numero}}),
              QLatin1String(CargaGerada));
    // a generated load takes no document, by Enter as by a drop
    t->PageControl->setCurrentWidget(t->TabSheet_Manutencao);
    t->PesquisarDocumentos();
    QTreeWidgetItem *outro = procura(t->TreeView_Disponiveis, QStringLiteral("00009107"));
    ASSERT_NE(outro, nullptr);
    t->move(outro, true);
    EXPECT_EQ(procura(t->TreeView_Selecionados, QStringLiteral("00009107")), nullptr);
    // Pending changes are counted and not records, because the load rightly keeps its two saved
    // items; a refused move must add nothing to them.
    EXPECT_EQ(t->ClientDataSet_CargaItem->changeCount(), 0);
}

TEST_F(TelaDeCarga, resultadoVelhoEDescartadoEOsTotaisSaoOsDaArvoreFinal)
{
    ui::RecordingMessageSink sink;
    auto t = tela();
    t->Nova();
    t->RadioButton_Ambos->setChecked(true);
    t->PesquisarDocumentos();
    // No events are processed between the search and the two moves, so the search's results cannot
    // have been taken in yet. The number noted here must have grown after the moves, which is how
    // older results are recognised.
    const quint64 geracao = t->geracao(t->TreeView_Disponiveis);
    // moved before the search's calculations report: theirs describe trees that no longer are
    t->move(procura(t->TreeView_Disponiveis, QStringLiteral("00009101")), true);
    t->move(procura(t->TreeView_Disponiveis, QStringLiteral("PEDIDO 8802")), true);
    EXPECT_GT(t->geracao(t->TreeView_Disponiveis), geracao);
    esperaCalculos(*t);
    double peso = 0, valorTotal = 0;
    const data::ClientDataSet &d = *t->ClientDataSet_Disponiveis;
    for (QTreeWidgetItemIterator it(t->TreeView_Selecionados); *it; ++it)
        if ((*it)->childCount() == 0) {
            // A leaf carries the row of its document in the available dataset, and keeps it after
            // moving to the selected tree. The expected sums are thus built from the data and not
            // from the totals being tested.
            const int linha = (*it)->data(0, Qt::UserRole).toInt();
            peso += d.valueAt(linha, d.fieldByName(QStringLiteral("Peso"))).toDouble();
            valorTotal += d.valueAt(linha, d.fieldByName(QStringLiteral("Valor"))).toDouble();
        }
    EXPECT_EQ(t->TotaisSelecionados.notas->text(), QStringLiteral("2"));
    EXPECT_EQ(t->TotaisSelecionados.entregas->text(), QStringLiteral("2"));
    // Compared as text with two decimals, so tiny differences from adding doubles in another order
    // do not matter.
    EXPECT_EQ(t->TotaisSelecionados.peso->text(), text::formatFloat(u",#0.00", peso));
    EXPECT_EQ(t->TotaisSelecionados.valor->text(), text::formatFloat(u",#0.00", valorTotal));
    EXPECT_EQ(t->tipoDaCarga(), QLatin1String(TipoAmbos));
    EXPECT_EQ(t->ListView_Documentos->topLevelItemCount(), 2);
    EXPECT_EQ(t->TotaisDisponiveis.notas->text(), QString::number(documentos(t->TreeView_Disponiveis)));
}

TEST_F(TelaDeCarga, fecharComCalculosEmCursoNaoDerruba)
{
    ui::RecordingMessageSink sink;
    for (int i = 0; i < 15; ++i) {
        // Made with plain new and not through tela(), because here the screen must keep its
        // delete-on-close behaviour.
        auto *t = new TForm_Carga(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
        QPointer<TForm_Carga> vivo(t);
        t->show();
        t->Nova();
        t->RadioButton_Ambos->setChecked(true);
        t->PesquisarDocumentos();
        t->move(procura(t->TreeView_Disponiveis, QStringLiteral("00009101")), true);
        // Makes sure the round closes the screen with work still running. Nothing has processed
        // events since the search, so the count cannot have dropped.
        ASSERT_GT(t->calculosPendentes(), 0);
        // half the time the results are already queued when the screen goes
        if (i % 2)
            QThread::msleep(5);
        t->close();  // frees itself
        QApplication::processEvents();
        // processEvents does not carry out a deferred delete posted at this loop level. Without
        // this explicit delivery the screen would still exist and vivo would not be null.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(vivo.isNull()) << "closing frees the screen";
    }
    // the threads' results, had any been posted to a freed screen, would be delivered here
    QThread::msleep(50);
    QApplication::processEvents();
}

TEST_F(TelaDeCarga, arquivoRetornoMarcaExatamenteSuasCargas)
{
    ui::RecordingMessageSink sink;
    auto t = tela();
    // Two loads with one order each and a third with a bill only: the return file speaks of
    // orders, so the third is the one that must stay unmarked.
    const QString primeira = cargaCom(*t, {QStringLiteral("PEDIDO 8801")}, true);
    const QString segunda = cargaCom(*t, {QStringLiteral("PEDIDO 8802")}, true);
    const QString semPedido = cargaCom(*t, {QStringLiteral("00009101")});
    t->PageControl->setCurrentWidget(t->TabSheet_Pesquisa);
    t->ComboBox_TipoDePesquisa->setCurrentText(QStringLiteral("POR DATA"));
    t->Pesquisar();
    // The count shows that the grid holds these three loads and no other, so the choices below
    // start from a known list.
    ASSERT_EQ(t->ClientDataSet_Carga->recordCount(), 3);
    const auto situacao = [&](const QString &n) {
        return valor(QStringLiteral("Select Situacao from Carga where FilialLancamento='01' and NumeroDaCarga=:N"),
                     {Param{QStringLiteral("N"), n}});
    };
    // Grid rows and dataset rows share their index. The selection is cleared first because Select
    // adds to what is already chosen, which is also what lets the loop pick several rows.
    const auto escolhe = [&](const QStringList &numeros) {
        t->DBGrid_Cargas->clearSelection();
        for (int i = 0; i < t->ClientDataSet_Carga->recordCount(); ++i)
            if (numeros.contains(t->ClientDataSet_Carga->valueAt(i, t->ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga")))
                                     .toString()
                                     .trimmed()))
                t->DBGrid_Cargas->selectionModel()->select(t->DBGrid_Cargas->model()->index(i, 0),
                                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    QTemporaryDir pasta;
    QStringList remetentesVistos;
    bool tipoHabilitado = false;
    QString destino = pasta.path();
    // Takes the place of showing the dialog: it notes what the dialog offers, fills it in and
    // returns true as if confirmed. It captures by reference, so changing destino between two runs
    // sends the second to another folder.
    t->executaRetorno = [&](TForm_MontagemCargaArquivoRetorno &d) {
        for (int i = 0; i < d.ListBox_Remetentes->count(); ++i)
            remetentesVistos << d.ListBox_Remetentes->item(i)->text();
        tipoHabilitado = d.RadioButton_Transbordo->isEnabled();
        d.RadioButton_Transbordo->setChecked(true);
        d.definePasta(destino);
        d.Edit_NomeDoArquivo->setText(QStringLiteral("retorno"));
        return true;
    };

    // a folder that cannot take the file: nothing is marked
    destino = pasta.filePath(QStringLiteral("nao/existe"));
    escolhe({primeira, segunda, semPedido});
    t->GerarArquivoRetorno();
    // Read from the table after the failed write: both loads must still be waiting, so no mark may
    // survive when the file could not be made.
    EXPECT_EQ(situacao(primeira), QLatin1String(CargaAguardando));
    EXPECT_EQ(situacao(segunda), QLatin1String(CargaAguardando));

    destino = pasta.path();
    escolhe({primeira, segunda, semPedido});
    // The hook adds to this list on every run; without clearing it, the shippers noted on the
    // first attempt would be compared as well.
    remetentesVistos.clear();
    t->GerarArquivoRetorno();
    // Both orders have the same shipper, who is listed once, and the load with only a bill adds
    // nobody.
    EXPECT_EQ(remetentesVistos, QStringList{QStringLiteral("61.234.567/0001-17\tMETALURGICA PAULISTA")});
    EXPECT_TRUE(tipoHabilitado) << "the demo's shipper is the rule's";
    // The dialog was given "retorno" without an extension; the file is expected with .TXT in
    // capitals, which matters where file names are case-sensitive.
    QFile arquivo(pasta.filePath(QStringLiteral("retorno.TXT")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << sink.texts().join(u'\n').toStdString();
    // One line per order: plate, kind, shipper and the order number padded to ten digits, so 8801
    // becomes 0000008801. Each line ends in CR LF, the last included; the file is read without
    // text mode, so these bytes are compared as written.
    EXPECT_EQ(QString::fromLatin1(arquivo.readAll()),
              QStringLiteral("BRA2E19,TRANSBORDO,61.234.567/0001-17,0000008801\r\nBRA2E19,TRANSBORDO,61.234.567/0001-17,0000008802\r\n"));
    EXPECT_EQ(situacao(primeira), QLatin1String(CargaExportada));
    EXPECT_EQ(situacao(segunda), QLatin1String(CargaExportada));
    EXPECT_EQ(situacao(semPedido), QLatin1String(CargaAguardando)) << "chosen, but the file tells nothing of it";
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Arquivo \"") + QDir::toNativeSeparators(arquivo.fileName())
                                      + QStringLiteral("\" gerado com sucesso")));
}

TEST_F(TelaDeCarga, detalhesDoSetorEDocumentosEmOrdemDeTexto)
{
    ui::RecordingMessageSink sink;
    // two orders of one recipient: the 5th of February is shown before the 10th of January
    for (const auto &[controle, pedido, emissao] : {std::tuple{"000000008161", "8161", QDate(2026, 1, 10)},
                                                    std::tuple{"000000008162", "8162", QDate(2026, 2, 5)}})
        (*db)->exec(QStringLiteral("Insert into LogisticaPedido (FilialLancamento, Controle, Pedido, SerieDoPedido, Emissao, Remetente, "
                                   "Destinatario, ChaveDoSetor, ValorDaNota, Peso) values ('01', :C, :P, 'UNICA', :E, '61.234.567/0001-17', "
                                   "'33.445.566/0001-86', (Select Min(ChaveDoSetor) from SETOR where CodigoDoSetor='000102'), 10, 1)"),
                    {Param{QStringLiteral("C"), QLatin1String(controle)}, Param{QStringLiteral("P"), QLatin1String(pedido)},
                     Param{QStringLiteral("E"), QDateTime(emissao, QTime(0, 0)), data::FieldType::DateTime}});
    auto t = tela();
    t->Nova();
    t->RadioButton_Ambos->setChecked(true);
    t->PesquisarDocumentos();
    esperaCalculos(*t);
    QTreeWidgetItem *janeiro = procura(t->TreeView_Disponiveis, QStringLiteral("PEDIDO 8161"));
    QTreeWidgetItem *fevereiro = procura(t->TreeView_Disponiveis, QStringLiteral("PEDIDO 8162"));
    ASSERT_TRUE(janeiro && fevereiro);
    // Both orders must hang from the same recipient, otherwise their child indexes could not be
    // compared.
    ASSERT_EQ(janeiro->parent(), fevereiro->parent());
    // The dates are ordered as text with the day first: 05/02 comes before 10/01. The control and
    // order numbers rise the other way, so sorting by them would not pass.
    EXPECT_LT(fevereiro->parent()->indexOfChild(fevereiro), janeiro->parent()->indexOfChild(janeiro));

    // the sector of the bills 9101, 9102, 9106 and the order 8801: four documents of two recipients
    QString item, texto;
    // Runs in place of the modal dialog, which would otherwise wait for a user. The label texts
    // are copied out while the dialog exists, and the runner has to be in place before the key is
    // sent.
    ui::ScopedModalRunner captura([&](QDialog &d) {
        item = d.findChild<QLabel *>(QStringLiteral("Item"))->text();
        texto = d.findChild<QLabel *>(QStringLiteral("DetalhesItem"))->text();
        return int(QDialog::Accepted);
    });
    QTreeWidgetItem *setor = procura(t->TreeView_Disponiveis, QStringLiteral("000101 CENTRO SAO PAULO"));
    ASSERT_NE(setor, nullptr);
    t->TreeView_Disponiveis->setCurrentItem(setor);
    // Ctrl+Return asks for the details of the current item, hence setCurrentItem first. sendEvent
    // delivers at once, so item and texto are filled when it returns.
    QKeyEvent detalhes(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(t->TreeView_Disponiveis, &detalhes);
    EXPECT_EQ(item, QStringLiteral("SETOR CENTRO SAO PAULO"));
    // The count takes in bills as well as orders: three bills and one order make 4. The two orders
    // inserted above went to sector 000102 and so do not change it.
    EXPECT_EQ(texto, textoUtf8("Pertence ao grupo 0001 ROTA SAO PAULO e contém 4 pedido(s) de 2 cliente(s).")) << texto.toStdString();
}
