// The load assembly screen on the in-process server with the demo database, on both engines:
// the search's number corrections, the transport's fields on save, the resend right, the two
// document trees with their moves and items, the delivery date per store, a bill typed by
// number, the delivery list made from the load, and the separation map and loading forecast.
#include "appserver/db/Database.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "loads/assembly/CargaNova.h"
#include "loads/assembly/Consultas.h"
#include "loads/assembly/DetalhesCarga.h"
#include "loads/assembly/FiltrarCarga.h"
#include "loads/assembly/MontagemCargaManifestoParametros.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::loads;
using data::Param;

namespace {

// Turns the UTF-8 literals with accents into the texts the screen shows.
QString u8(const char *t) { return QString::fromUtf8(t); }

// Each test gets its own database, an in-process server over it and a direct connection to the
// same data. A test drives the screen through its public widgets and methods, then checks the
// result both on the screen and with plain SQL through the connection.
class CargaNova : public ::testing::Test {
protected:
    // The order matters: the server needs the options of the database, the connection comes from
    // the server, and one of the settings is read through that connection.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvcarga_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // The server's day is the real current day, so the dates the tests derive from
        // QDate::currentDate agree with it; only the time is set, to 9:15.
        f->setClock(QDateTime(QDate::currentDate(), QTime(9, 15)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // The settings are shared by the whole process. Setting them here for each test undoes
        // what an earlier one changed, such as the level that the first test lowers to 1.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Nivel = QStringLiteral("9");
        c.QuantidadeDeRE = valor("Select QuantidadeDeRE from FILIAL where Filial='01'").toInt();
        c.AceitaCnpjErrado = QStringLiteral("SIM");
    }
    // Opens a screen over the fixture's server. The brokers belong to the server fixture, so a
    // screen must be gone before the fixture is torn down; as a local of the test it is.
    std::unique_ptr<TForm_CargaNova> tela()
    {
        auto t = std::make_unique<TForm_CargaNova>(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Logistica),
                                                   &f->broker(remote::identity::Promocional), &f->broker(remote::identity::Licenca));
        // The unique_ptr owns the screen. If closing it also deleted it, the pointer would delete
        // it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    // Reads one value as trimmed text. A null comes back as an empty text, and counts can be
    // compared as text, such as "2".
    QString valor(const QString &sql, const data::Params &p = {}) { return (*db)->scalar(sql, p).toString().trimmed(); }
    // A result that is not a number counts as 0.
    int conta(const char *sql) { return valor(QString::fromUtf8(sql)).toInt(); }
    // The tree as one line per node, parents before children, with one > for each level: a top
    // node has none and a store two levels down starts with >>. Tests use the number of lines as
    // the node count and print them when a check fails.
    static QStringList textos(QTreeWidget *t)
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(t); *it; ++it) {
            int nivel = 0;
            for (auto *p = (*it)->parent(); p; p = p->parent())
                ++nivel;
            out << QString(nivel, u'>') + (*it)->text(0).trimmed();
        }
        return out;
    }
    // The first node in tree order whose text contains the part, with case respected, or null when
    // there is none.
    static QTreeWidgetItem *procura(QTreeWidget *t, const QString &parte)
    {
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if ((*it)->text(0).contains(parte))
                return *it;
        return nullptr;
    }
    // Presses Enter on a node as the user would. The event is handled before this returns and may
    // move the node out of the tree, so callers read what they need from it first and look nodes
    // up again afterwards.
    static void enter(QTreeWidget *t, QTreeWidgetItem *no, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        t->setCurrentItem(no);
        QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, m);
        QApplication::sendEvent(t, &k);
    }
    // A new load on the demo vehicle, saved; the screen on it.
    QString novaCargaSalva(TForm_CargaNova &t)
    {
        // The number exists only after saving: until then the field holds NOVA CARGA. The answer
        // is trimmed so that it can go straight into a query or a search field.
        t.Nova();
        t.ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("BRA2E19"));
        t.ClientDataSet_Carga->fieldByName(QStringLiteral("Pallets"))->setValue(2);
        t.ClientDataSet_Carga->fieldByName(QStringLiteral("Frete"))->setValue(150.0);
        t.Salvar();
        return t.ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->asString().trimmed();
    }

    // Members are destroyed in reverse order: the connection first, then the server it came from,
    // then the database under both. Moving one of these lines changes that.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
};

} // namespace

TEST_F(CargaNova, pesquisaCorrigeOsNumerosEMarcaAbertas)
{
    // Declared before the screen, so it outlives it and can still take a message while the screen
    // closes.
    ui::RecordingMessageSink sink;
    auto t = tela();
    // A text that is not a number becomes load 1, filled with zeros to twelve digits, and the end
    // of the range follows it.
    t->Edit_CargaIni->setText(QStringLiteral("abc"));
    t->CargaIniExit();
    EXPECT_EQ(t->Edit_CargaIni->text(), QStringLiteral("000000000001"));
    EXPECT_EQ(t->Edit_CargaFim->text(), QStringLiteral("000000000001"));
    t->Edit_CargaIni->setText(QStringLiteral("5"));
    t->CargaIniExit();
    // The start is 5 by now, so an end of 3 makes the range run backwards, which is told when the
    // field is left.
    t->Edit_CargaFim->setText(QStringLiteral("3"));
    t->CargaFimExit();
    // Stops the test here if nothing was told, since last() on an empty list is not allowed.
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, u8("Intervalo inválido!"));

    t->ComboBox_TipoDePesquisa->setCurrentText(QStringLiteral("POR DATA"));
    t->Pesquisar();
    // The search itself ticks the open loads; nothing in the test touches either box.
    EXPECT_TRUE(t->CheckBox_Abertas->isChecked());
    EXPECT_FALSE(t->CheckBox_Geradas->isChecked());

    // only level 9 resends
    shell::Config().Nivel = QStringLiteral("1");
    // The right is settled when a screen is built: the new one gets the button disabled, while the
    // one opened under level 9 keeps it enabled.
    auto outra = tela();
    EXPECT_FALSE(outra->BitBtn_ReenviarEmail->isEnabled());
    EXPECT_TRUE(t->BitBtn_ReenviarEmail->isEnabled());
}

TEST_F(CargaNova, parceiroLimpaAPlacaEProprioLimpaOParceiro)
{
    ui::RecordingMessageSink sink;
    auto t = tela();
    t->Nova();
    EXPECT_EQ(t->DBEdit_NumeroDaCarga->text().trimmed(), QStringLiteral("NOVA CARGA"));
    // The plate is set first on purpose, so the save as a partner's load has something to clear.
    t->ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("BRA2E19"));
    t->RadioButton_Parceiro->setChecked(true);
    t->ComboBox_TipoParceiro->setCurrentText(QStringLiteral("CNPJ"));
    t->MaskEdit_Parceiro->setValue(QStringLiteral("45.321.098/0001-17"));
    // Called in place of moving the focus away; leaving the field is what looks the CNPJ up and
    // fills in the company name.
    t->ParceiroExit();
    EXPECT_EQ(t->ClientDataSet_Carga->fieldByName(QStringLiteral("RazaoSocialParceiro"))->asString().trimmed(),
              QStringLiteral("PARCEIRA LOGISTICA DEMONSTRACAO LTDA"));
    t->Salvar();
    const QString numero = t->ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->asString().trimmed();
    ASSERT_NE(numero, QStringLiteral("NOVA CARGA"));
    // COALESCE turns a null plate into an empty text, so the check passes whether the column was
    // cleared to null or to blank. Nothing before the bar means the plate is gone.
    EXPECT_EQ(valor(QStringLiteral("Select COALESCE(PlacaDoVeiculo, '') || '|' || CnpjParceiro from Carga where NumeroDaCarga=:N"),
                    {Param{QStringLiteral("N"), numero}}),
              QStringLiteral("|45.321.098/0001-17"));

    // The same load is saved again as an own one, under the number read above. The plate has to be
    // given anew because the first save cleared it, and this time the partner's CNPJ must go.
    t->RadioButton_Proprio->setChecked(true);
    t->ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("BRA2E19"));
    t->Salvar();
    EXPECT_EQ(valor(QStringLiteral("Select PlacaDoVeiculo || '|' || COALESCE(CnpjParceiro, '') from Carga where NumeroDaCarga=:N"),
                    {Param{QStringLiteral("N"), numero}}),
              QStringLiteral("BRA2E19|"));
}

TEST_F(CargaNova, arvoresMovemItensELojaRecebeDataDeEntrega)
{
    ui::RecordingMessageSink sink;
    // Every question the screen asks is answered with yes, so no step waits for a user.
    sink.defaultAnswer = ui::MessageResult::Yes;
    auto t = tela();
    // a new load is filled before its first save
    t->Nova();
    t->ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(QStringLiteral("BRA2E19"));
    t->PesquisarDocumentos();
    // the stored invoices of the campaign stores; the warehouse's own demo invoice waits for its receiving list
    ASSERT_EQ(conta("Select Count(*) from NotaFiscalDeEntrada where Situacao = 'ARMAZENADA'"), 2);
    ASSERT_EQ(t->ClientDataSet_Disponiveis->recordCount(), 2);
    QTreeWidgetItem *loja = procura(t->TreeView_Disponiveis, QStringLiteral("LOJA"));
    ASSERT_NE(loja, nullptr) << textos(t->TreeView_Disponiveis).join(u'\n').toStdString();
    const QStringList antes = textos(t->TreeView_Disponiveis);
    EXPECT_EQ(antes.size(), 1 + 1 + 2 + 2 + 2) << antes.join(u'\n').toStdString();   // situation, group, 2 stores, dates, invoices
    EXPECT_TRUE(antes[1].endsWith(QStringLiteral("MAGAZINE")));

    // the group with both stores: one item per document
    enter(t->TreeView_Disponiveis, t->TreeView_Disponiveis->topLevelItem(0)->child(0));
    EXPECT_EQ(t->TreeView_Disponiveis->topLevelItemCount(), 0);
    EXPECT_EQ(t->ClientDataSet_CargaItem->recordCount(), 2);
    // The same number of nodes on the other side shows that the path above the documents was built
    // there again, not just the documents.
    EXPECT_EQ(textos(t->TreeView_Selecionados).size(), antes.size());

    // one store back: its item goes, the other store stays
    QTreeWidgetItem *umaLoja = t->TreeView_Selecionados->topLevelItem(0)->child(0)->child(0);
    // Taken before the move, since the node may not survive it. The name lies in the first 33
    // characters of the text; what follows is cut off.
    const QString nomeDaLoja = umaLoja->text(0).left(33).trimmed();
    enter(t->TreeView_Selecionados, umaLoja);
    // Only the item of the store sent back is gone; the other store keeps its own.
    EXPECT_EQ(t->ClientDataSet_CargaItem->recordCount(), 1);
    EXPECT_NE(procura(t->TreeView_Disponiveis, nomeDaLoja), nullptr);

    // the last document of a date: its date, store, group and situation go with it
    QTreeWidgetItem *doc = t->TreeView_Disponiveis->topLevelItem(0)->child(0)->child(0)->child(0)->child(0);
    enter(t->TreeView_Disponiveis, doc);
    EXPECT_EQ(t->TreeView_Disponiveis->topLevelItemCount(), 0);
    EXPECT_EQ(t->ClientDataSet_CargaItem->recordCount(), 2);

    // a store's delivery date ends its node text
    QTreeWidgetItem *lojaSel = t->TreeView_Selecionados->topLevelItem(0)->child(0)->child(0);
    // Making a store the current node is enough to enable the delivery date box.
    t->TreeView_Selecionados->setCurrentItem(lojaSel);
    ASSERT_TRUE(t->GroupBox_DataDeEntrega->isEnabled());
    const QDate entrega = QDate::currentDate().addDays(1);
    t->defineDataDeEntrega(entrega);
    // The date is searched for as the node shows it, day first.
    EXPECT_NE(procura(t->TreeView_Selecionados, entrega.toString(QStringLiteral("dd/MM/yyyy"))), nullptr)
        << textos(t->TreeView_Selecionados).join(u'\n').toStdString();
    t->Salvar();
    const QString numero = t->ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->asString().trimmed();
    ASSERT_NE(numero, QStringLiteral("NOVA CARGA"));
    // Counted in the database, so it proves that the items filled before the first save were
    // stored under the number the load got from it.
    ASSERT_EQ((*db)->scalar(QStringLiteral("Select Count(*) from CargaItem where NumeroDaCarga=:N"), {Param{QStringLiteral("N"), numero}}).toInt(), 2);

    // another load sees neither invoice: both are in the first one
    auto outra = tela();
    // The second load is saved as well, so the two invoices are missing because another load holds
    // them and not because this one is new.
    novaCargaSalva(*outra);
    outra->PesquisarDocumentos();
    EXPECT_EQ(outra->TreeView_Disponiveis->topLevelItemCount(), 0);
    EXPECT_EQ(outra->TreeView_Selecionados->topLevelItemCount(), 0);
}

TEST_F(CargaNova, conhecimentoPorNumeroERelacaoDeEntregaDaCarga)
{
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    // the local bill's last list was written off: told, and the steps go on
    (*db)->exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Placa, Situacao, Emissao) values ('01', 'REC', "
                               "'00000990', 'ABC-1234', 'BAIXADA', :E)"),
                {Param{QStringLiteral("E"), QDateTime(QDate::currentDate().addDays(-10), QTime(0, 0)), data::FieldType::DateTime}});
    (*db)->exec(QStringLiteral("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                               "values ('01', 'REC', '00000990', '01', '000000009401')"));
    // Opened after the rows above were inserted, so the screen finds the earlier list when the
    // bill is typed.
    auto t = tela();
    const QString numero = novaCargaSalva(*t);
    t->PesquisarDocumentos();
    // The top node holds both stores, so one Enter takes both invoices.
    enter(t->TreeView_Disponiveis, t->TreeView_Disponiveis->topLevelItem(0));
    ASSERT_EQ(t->ClientDataSet_CargaItem->recordCount(), 2);
    t->Edit_SerieCnh->setText(QStringLiteral("UNI"));
    // Typed short; the confirmation below shows it as 00009401, filled with zeros to eight digits.
    t->Edit_NumeroCnh->setText(QStringLiteral("9401"));
    t->IncluirConhecimento();
    QStringList textosVistos;
    // All messages are gathered because two are expected from one call and neither has to be the
    // last.
    for (const auto &m : sink.messages)
        textosVistos << m.text;
    // The text carries a bare carriage return between its two lines, which must match exactly.
    EXPECT_TRUE(textosVistos.contains(u8("Conhecimento já possui Relação de Entrega 00000990\re a mesma já foi BAIXADA")))
        << textosVistos.join(u'\n').toStdString();
    EXPECT_TRUE(textosVistos.contains(u8("Confirma a Inclusão do Conhecimento '00009401'")));
    // The two invoices plus two items that came with the one typed bill.
    EXPECT_EQ(t->ClientDataSet_CargaItem->recordCount(), 4);

    // every store needs its delivery date before the list
    for (int i = 0; i < t->ClientDataSet_CargaItem->recordCount(); ++i) {
        // Records count from 1, hence i + 1. Each record is put into edit and posted before the
        // next one is reached.
        t->ClientDataSet_CargaItem->setRecNo(i + 1);
        t->ClientDataSet_CargaItem->edit();
        t->ClientDataSet_CargaItem->fieldByName(QStringLiteral("DataEntrega"))->setValue(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
        t->ClientDataSet_CargaItem->post();
    }
    // Writes the dates before the list is generated, and also the items of the typed bill, which
    // are counted next.
    t->Salvar();
    EXPECT_EQ(valor(QStringLiteral("Select Count(*) from CargaItem where NumeroDaCarga=:N and Controle='000000000000'"),
                    {Param{QStringLiteral("N"), numero}}),
              QStringLiteral("2"));

    // the shipment notice goes to a loopback mail server
    net::test::FakeSmtpServer smtp;
    {
        // The account is read, only its port is changed, and it is written back, so the other
        // settings stay as the demo data has them. This has to happen before the list is
        // generated, because that step sends the notices. The local name hides the fixture's conta
        // inside this block.
        auto conta = freight::server::leContaDeEmail(**db, QStringLiteral("01"), QStringLiteral("AVISO DE EMBARQUE"));
        ASSERT_TRUE(conta.has_value());
        conta->Porta = smtp.port();
        freight::server::gravaContaDeEmail(**db, QStringLiteral("01"), QStringLiteral("AVISO DE EMBARQUE"), *conta);
    }
    // Drops the earlier questions, so the check on the last message concerns this step alone.
    sink.clear();
    t->GerarRelacaoDeEntrega();
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text,
              u8("Relação de entrega gerada com sucesso. - E-Mail 2 loja(s) avisada(s), 0 sem e-mail cadastrado, 0 falha(s)"));
    // The message on the screen only claims two notices; two sessions on the mail server show that
    // they went out.
    EXPECT_EQ(smtp.sessions(2).size(), 2);
    EXPECT_EQ(valor(QStringLiteral("Select Situacao from Carga where NumeroDaCarga=:N"), {Param{QStringLiteral("N"), numero}}),
              QStringLiteral("CARGA GERADA"));
    const QString lista = valor(QStringLiteral("Select RelacaoDeEntrega from Carga where NumeroDaCarga=:N"), {Param{QStringLiteral("N"), numero}});
    // Three bills for four items: a bill is counted once however many items it brought into the
    // load. The list's number is read from the load, which also proves that the load points to it.
    EXPECT_EQ(valor(QStringLiteral("Select Count(*) from ConhecimentoAEmbarcar where Situacao='EM ENTREGA' and Numero=:L"),
                    {Param{QStringLiteral("L"), lista}}),
              QStringLiteral("3"));
    EXPECT_EQ(t->situacao(), QStringLiteral("CARGA GERADA"));

    // the generated load: Enter moves nothing, deleting is refused
    t->PageControl->setCurrentWidget(t->TabSheet_Manutencao);
    // Rebuilds the selected tree from the stored state, so the check concerns a generated load as
    // a user would open it.
    t->reconstroiSelecionados();
    const int itens = t->TreeView_Selecionados->topLevelItemCount();
    // Without a node to press Enter on, the comparison after it would prove nothing.
    ASSERT_GT(itens, 0);
    enter(t->TreeView_Selecionados, t->TreeView_Selecionados->topLevelItem(0));
    EXPECT_EQ(t->TreeView_Selecionados->topLevelItemCount(), itens);
    sink.clear();
    t->Deletar();
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, u8("Essa carga não pode ser excluída pois já foi gerado Manifesto ou Relação de Entrega!"));
}

TEST_F(CargaNova, parametrosDoManifestoEDetalhes)
{
    ui::RecordingMessageSink sink;
    (*db)->exec(QStringLiteral("Insert into FormularioSerieFilial (Filial, Serie, TipoDeFormulario) Select '01', 'MNF', 'MANIFESTO DE VIAGEM' "
                               "where not exists (Select 1 from FormularioSerieFilial where Filial='01' and Serie='MNF' and "
                               "TipoDeFormulario='MANIFESTO DE VIAGEM')"));
    // Uses the branch that surely has a manifest series after the insert above, which adds one
    // only where there is none.
    TForm_MontagemCargaManifestoParametros p(&f->broker(remote::identity::Operacional), QStringLiteral("01"));
    p.show();
    QStringList destinos;
    for (int i = 0; i < p.ComboBox_FilialDestino->count(); ++i)
        destinos << p.ComboBox_FilialDestino->itemText(i);
    EXPECT_FALSE(destinos.isEmpty());
    // The list leaves out the branch itself and the entries that start with FR.
    for (const QString &d : destinos)
        EXPECT_FALSE(d.startsWith(QStringLiteral("01")) || d.startsWith(QStringLiteral("FR"))) << d.toStdString();
    EXPECT_TRUE(p.BitBtn_Ok->isEnabled());
    // With a single destination there is nothing to choose, so the box is disabled.
    EXPECT_EQ(p.ComboBox_FilialDestino->isEnabled(), destinos.size() > 1);
    p.ComboBox_Serie->setCurrentText(QStringLiteral("MNF"));
    p.accept();
    // The code is the first two characters of the chosen line, and the first line is chosen when
    // the user picks none.
    EXPECT_EQ(p.filialDestino(), destinos.first().left(2));
    EXPECT_EQ(p.serie(), QStringLiteral("MNF"));

    // a branch without manifest series is told so and cannot confirm
    TForm_MontagemCargaManifestoParametros semSerie(&f->broker(remote::identity::Operacional), QStringLiteral("XX"));
    semSerie.show();
    EXPECT_FALSE(semSerie.BitBtn_Ok->isEnabled());
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, u8("Não há série de manifesto cadastrada para essa filial"));

    // the details refuse a row without its required fields
    TForm_DetalhesCarga d;
    d.ClientDataSet_Pedidos->append();
    d.ClientDataSet_Pedidos->fieldByName(QStringLiteral("Tipo"))->setValue(QStringLiteral("NF/CNH"));
    // Only the kind is filled in. The refused post leaves the row in edit, so it has to be
    // cancelled, or it would get in the way of the row added next.
    EXPECT_ANY_THROW(d.ClientDataSet_Pedidos->post());
    d.ClientDataSet_Pedidos->cancel();
    // The values go by position: number, kind, date, six fields left empty, then weight and value.
    d.adiciona({QStringLiteral("7301"), QStringLiteral("NF/CNH"), QDateTime(QDate(2026, 12, 30), QTime(0, 0)), {}, {}, {}, {}, {}, {}, 35.5, 1250});
    d.defineCabecalho(QStringLiteral("LOJA SE"), QStringLiteral("1 documento"), 35.5, 1250, true);
    // Shown in the Brazilian form, with a point for thousands and a comma for decimals.
    EXPECT_EQ(d.StaticText_TotalValor->text(), QStringLiteral("1.250,00"));
    EXPECT_EQ(d.ClientDataSet_Pedidos->recordCount(), 1);
}

TEST_F(CargaNova, filtroDeRemetentesEDestinatarios)
{
    // Stands for the lists the calling screen owns: five text fields, in memory only. The fields
    // must be added before createDataSet builds the set from them.
    const auto lista = [] {
        auto ds = std::make_unique<data::ClientDataSet>();
        for (const char *n : {"Cnpj", "Nome", "Bairro", "Cidade", "Uf"}) {
            data::FieldDef def;
            def.name = QLatin1String(n);
            def.size = 60;
            ds->addField(def);
        }
        ds->createDataSet();
        // the caller's list takes each client once
        ds->beforePost = [](data::ClientDataSet &d) {
            const QString cnpj = d.fieldByName(QStringLiteral("Cnpj"))->asString();
            for (int i = 0; i < d.recordCount(); ++i)
                if (i + 1 != d.recNo() && d.valueAt(i, d.fieldByName(QStringLiteral("Cnpj"))).toString() == cnpj)
                    throw std::runtime_error("repetido");
        };
        return ds;
    };
    // Declared before the form, which works on them through plain pointers, so they are still
    // there when the form is destroyed.
    auto remetentes = lista(), destinatarios = lista();
    TForm_FiltrarCarga filtro(&f->broker(remote::identity::Licenca));
    filtro.defineListas(remetentes.get(), destinatarios.get());
    EXPECT_FALSE(filtro.remetentesMudaram());
    EXPECT_FALSE(filtro.BitBtn_ExcluiRemetente->isEnabled());

    // the look-up cancelled: nothing added, the flag as it was
    QString escolhido;
    QString titulo;
    // Replaces the look-up window. It answers whatever escolhido holds at that moment, so the test
    // changes the choice without setting the function again, and it keeps the title to show which
    // list asked.
    filtro.consultaCliente = [&](const QString &, const QString &, const QString &t) { titulo = t; return escolhido; };
    filtro.incluiRemetente();
    EXPECT_EQ(remetentes->recordCount(), 0);
    EXPECT_FALSE(filtro.remetentesMudaram());
    EXPECT_EQ(titulo, QStringLiteral("Consultar Remetente"));

    escolhido = QStringLiteral("73.444.555/0001-04");
    // Sent to the form itself, to show that the key works without the focus being on a given
    // field.
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QApplication::sendEvent(&filtro, &insert);
    ASSERT_EQ(remetentes->recordCount(), 1);
    // The look-up gave only the CNPJ; the name was fetched from the server by it.
    EXPECT_EQ(remetentes->fieldByName(QStringLiteral("Nome"))->asString().trimmed(), QStringLiteral("MAGAZINE DEMONSTRACAO LTDA"));
    EXPECT_TRUE(filtro.remetentesMudaram());
    EXPECT_FALSE(filtro.destinatariosMudaram());
    EXPECT_TRUE(filtro.BitBtn_ExcluiRemetente->isEnabled());
    // the same client again is refused by the list and its row cancelled
    filtro.incluiRemetente();
    // The list's beforePost throws for the repeated client. The form must catch that and cancel
    // the new row, or the list would stay in edit with a half-made record.
    EXPECT_EQ(remetentes->recordCount(), 1);
    EXPECT_FALSE(remetentes->isEditing());

    // Ctrl with the numeric-pad keys works on the recipients
    QKeyEvent mais(QEvent::KeyPress, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QApplication::sendEvent(&filtro, &mais);
    EXPECT_EQ(titulo, QStringLiteral("Consultar Destinatario"));
    ASSERT_EQ(destinatarios->recordCount(), 1);
    EXPECT_TRUE(filtro.destinatariosMudaram());
    QKeyEvent menos(QEvent::KeyPress, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    QApplication::sendEvent(&filtro, &menos);
    // The sender stays, so Ctrl with minus reached only the recipients.
    EXPECT_EQ(destinatarios->recordCount(), 0);
    EXPECT_EQ(remetentes->recordCount(), 1);
}

TEST_F(CargaNova, localizaUmaNotaNaArvore)
{
    ui::RecordingMessageSink sink;
    auto t = tela();
    t->Nova();
    t->PesquisarDocumentos();
    ASSERT_GT(t->TreeView_Disponiveis->topLevelItemCount(), 0);
    // Replaces the input window, which would otherwise wait for a user. The answer is in small
    // letters while the node says NF, so the search must ignore case.
    t->perguntaTexto = [](const QString &, const QString &rotulo) {
        EXPECT_EQ(rotulo, QStringLiteral("Digite o numero: "));
        return QStringLiteral("nf:00007302");
    };
    t->TreeView_Disponiveis->setFocus();
    // The shortcut goes to the tree and has to lead to the question and then to the found node as
    // the current one.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier);
    QApplication::sendEvent(t->TreeView_Disponiveis, &k);
    ASSERT_NE(t->TreeView_Disponiveis->currentItem(), nullptr);
    EXPECT_TRUE(t->TreeView_Disponiveis->currentItem()->text(0).contains(QStringLiteral("NF:00007302")));
    // Called directly with a number no node has, which skips the question and tests only the
    // message.
    t->localiza(t->TreeView_Disponiveis, QStringLiteral("99999"));
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, u8("Pedido/NF não encontrada!"));
}

TEST_F(CargaNova, mapaDeSeparacaoEPrevisaoDaCarga)
{
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    QList<print::PageDocument> previas;
    // Collects each previewed document in place of opening a window, so the pages can be read as
    // text.
    print::setPagePreviewHook([&previas](const print::PageDocument &d) { previas << d; });
    // The hook is global and refers to the local list. The guard removes it even when an ASSERT
    // leaves the test early, and before the list is destroyed, since it is declared after it.
    const auto semHook = qScopeGuard([] { print::setPagePreviewHook({}); });
    auto t = tela();
    // Searches a single load by giving its number as both ends of the range. The screen is
    // captured by reference, so after t is replaced near the end of the test these calls act on
    // the new screen.
    const auto porIntervalo = [&](const QString &numero) {
        t->ComboBox_TipoDePesquisa->setCurrentText(QStringLiteral("POR INTERVALO DE CARGA"));
        t->Edit_CargaIni->setText(numero);
        t->Edit_CargaFim->setText(numero);
        t->Pesquisar();
    };
    // The last message, or an empty text when there is none, so a check fails normally where
    // last() would not be allowed.
    const auto ultima = [&] { return sink.messages.isEmpty() ? QString() : sink.messages.last().text; };

    // no load, then the demo's load without items
    porIntervalo(QStringLiteral("999999999990"));
    t->BitBtn_MapaSeparacao->click();
    EXPECT_EQ(ultima(), QStringLiteral("Nada para imprimir!"));
    porIntervalo(QStringLiteral("000000009611"));
    ASSERT_EQ(t->ClientDataSet_Carga->recordCount(), 1);
    t->BitBtn_MapaSeparacao->click();
    EXPECT_EQ(ultima(), u8("Não há itens nessa carga!"));
    EXPECT_TRUE(previas.isEmpty());

    // both demo invoices in a new load
    const QString numero = novaCargaSalva(*t);
    t->PesquisarDocumentos();
    enter(t->TreeView_Disponiveis, t->TreeView_Disponiveis->topLevelItem(0));
    ASSERT_EQ(t->ClientDataSet_CargaItem->recordCount(), 2);
    t->Salvar();

    // the statements' figures: a row per product line, or per invoice with its sums
    const data::Params daCarga{Param{QStringLiteral("Filial"), QStringLiteral("01")}, Param{QStringLiteral("CargaIni"), numero},
                               Param{QStringLiteral("CargaFim"), numero}};
    // Runs the statement straight on the connection, so a wrong figure can be told apart from a
    // fault in how the page is laid out.
    const data::DataPacket analitico = (*db)->query(QString::fromUtf8(cv::loads::consulta::MapaDeSeparacaoAnalitico), daCarga);
    // Two product lines of invoice 00007301 and one of 00007302.
    ASSERT_EQ(analitico.rows.size(), 3);
    // the row of an invoice (and product) wherever the store names put it
    const auto v = [](const data::DataPacket &p, const char *nota, const char *produto, const char *campo) {
        for (const data::Row &r : p.rows)
            if (r.value(p.indexOf(QStringLiteral("NotaFiscal"))).toString().trimmed() == QLatin1String(nota)
                && (!produto || r.value(p.indexOf(QStringLiteral("CodigoDoProdutoCliente"))).toString().trimmed() == QLatin1String(produto)))
                return r.value(p.indexOf(QLatin1String(campo)));
        return QVariant();
    };
    // The same product has factor 100 in one invoice and 1 in the other, so the factor follows the
    // code on the invoice line, box or piece, and not the product.
    EXPECT_DOUBLE_EQ(v(analitico, "00007301", "PAR-10", "Fator").toDouble(), 100);   // the box's DUN-14
    EXPECT_DOUBLE_EQ(v(analitico, "00007301", "PAR-10", "QuantidadeCaixa").toDouble(), 2);
    EXPECT_DOUBLE_EQ(v(analitico, "00007301", "KIT-FIX", "Fator").toDouble(), 1);
    EXPECT_DOUBLE_EQ(v(analitico, "00007302", "PAR-10", "Fator").toDouble(), 1);      // the piece's EAN-13
    EXPECT_EQ(v(analitico, "00007301", "PAR-10", "Pedido").toString().trimmed(), QStringLiteral("000001"));
    EXPECT_EQ(v(analitico, "00007302", "PAR-10", "Pedido").toString().trimmed(), QStringLiteral("000002"));
    // within an invoice the products by the client's code
    EXPECT_EQ(analitico.rows[1].value(analitico.indexOf(QStringLiteral("NotaFiscal"))).toString(),
              analitico.rows[2].value(analitico.indexOf(QStringLiteral("NotaFiscal"))).toString());
    // Rows 1 and 2 share an invoice, and only 00007301 has two rows, so 00007302 is row 0. Within
    // the invoice KIT-FIX comes before PAR-10.
    EXPECT_EQ(analitico.rows[1].value(analitico.indexOf(QStringLiteral("CodigoDoProdutoCliente"))).toString().trimmed(), QStringLiteral("KIT-FIX"));
    const data::DataPacket sintetico = (*db)->query(QString::fromUtf8(cv::loads::consulta::MapaDeSeparacaoSintetico), daCarga);
    ASSERT_EQ(sintetico.rows.size(), 2);
    // The sums of both product lines of the invoice. The two boxes are those of PAR-10 alone, so
    // KIT-FIX adds none.
    EXPECT_DOUBLE_EQ(v(sintetico, "00007301", nullptr, "QuantidadeUnidade").toDouble(), 210);
    EXPECT_DOUBLE_EQ(v(sintetico, "00007301", nullptr, "QuantidadeCaixa").toDouble(), 2);
    EXPECT_DOUBLE_EQ(v(sintetico, "00007302", nullptr, "QuantidadeUnidade").toDouble(), 50);

    // the screen's map of the saved load, in both kinds
    t->BitBtn_MapaSeparacao->click();
    t->ComboBox_TipoMapa->setCurrentText(QStringLiteral("SINTETICO"));
    t->BitBtn_MapaSeparacao->click();
    ASSERT_EQ(previas.size(), 2) << ultima().toStdString();
    // value(0) gives an empty page when a document has none, so the checks below fail with their
    // text and do not crash.
    const QStringList a = previas[0].pages.value(0).texts(), s = previas[1].pages.value(0).texts();
    EXPECT_TRUE(previas[0].setup.landscape);
    for (const QString &texto : {QStringLiteral("CARGA: ") + numero, QStringLiteral("NF: 00007301"), QStringLiteral("NF: 00007302"),
                                 QStringLiteral("17891234567892"), QStringLiteral("7891234567901"), QStringLiteral("PRODUTO")})
        EXPECT_TRUE(a.contains(texto)) << texto.toStdString();
    // The texts are compared whole, so the blanks count: the quantity is set to the right in six
    // characters.
    EXPECT_TRUE(s.contains(QStringLiteral("   210")));
    // The summed map has one row per invoice and therefore no product column.
    EXPECT_FALSE(s.contains(QStringLiteral("PRODUTO")));

    // the branch's forecast: both invoices wait for delivery, one store each
    t->BitBtn_CargaDisponivel->click();
    // The third document in the list, after the two maps. It covers the branch, not the load on
    // the screen, and is printed upright.
    ASSERT_EQ(previas.size(), 3);
    EXPECT_FALSE(previas[2].setup.landscape);
    const QStringList p = previas[2].pages.value(0).texts();
    // One subtotal for each of the two stores.
    EXPECT_EQ(p.count(QStringLiteral("SUB TOTAL")), 2);
    EXPECT_TRUE(p.contains(QStringLiteral("   2500,00"))) << p.join(u'|').toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("      6")));

    // a load whose only item is a typed bill has no invoice lines to pick
    auto outra = tela();
    // Saved empty; its item is then written straight to the database, so this screen does not know
    // it until the load is searched again.
    const QString soConhecimento = novaCargaSalva(*outra);
    (*db)->exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, Serie, "
                               "ControleCNH) values ('01', :N, 'NF/CNH', '01', '000000000000', '00007401', '1', '000000009401')"),
                {Param{QStringLiteral("N"), soConhecimento}});
    // Destroys the first screen and puts the second in its place. outra is null from here on, and
    // porIntervalo now drives the new screen.
    t = std::move(outra);
    porIntervalo(soConhecimento);
    // Proves that the item was loaded, so the message that follows comes from the statement
    // finding no rows and not from a load without items.
    ASSERT_EQ(t->ClientDataSet_CargaItem->recordCount(), 1);
    t->BitBtn_MapaSeparacao->click();
    EXPECT_EQ(ultima(), QStringLiteral("Nenhum registro encontrado!"));
    // Still the two maps and the forecast: nothing was previewed for this load.
    EXPECT_EQ(previas.size(), 3);
}
