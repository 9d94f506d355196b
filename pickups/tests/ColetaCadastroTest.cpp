// The pickup register on the in-process server with the demo database: opening, searches, a new
// order with its defaults saved through the server, the save refusals, printing and its record,
// and the cubage and observation grids.
#include "appserver/db/Database.h"
#include "pickups/Col.h"
#include "pickups/ColetaCadastro.h"
#include "pickups/ColetaCadastroRegras.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextLayout.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;
namespace lay = cv::print::layout;

namespace {

// A client of the demo database that the tests use as sender when the sender itself is not what
// they check; saving without one is refused.
const char *const kRemetenteDemo = "77.889.900/0001-66";
// The time the server is set to. New orders take their day and entry time from it, and the
// printing test moves it forward to tell the two apart.
const QDateTime kAgora(QDate(2026, 12, 17), QTime(9, 41, 5));

// Runs the real form against the in-process server, with the printer and the message boxes
// replaced by recorders. Several settings it touches belong to the process and not to the form:
// configuration, printing broker, search brokers, layouts and output hook. Whatever `SetUp`
// changes there has to be undone in `TearDown`.
class ColetaCadastroTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the first change, because `TearDown` restores the configuration from this
        // copy.
        antes = shell::Config();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Sigla = QStringLiteral("SPO");
        shell::Config().NomeFantasia = QStringLiteral("DEMO");
        f.setClock(kAgora);
        DefineBrokerDaImpressaoDeColeta(coleta);
        shell::DefineBrokersDasConsultas(licenca, &f.broker(remote::identity::Comercial));
        // Defining a layout returns the one it replaces. The old ones are kept with their codes so
        // that `TearDown` can put them back.
        for (const char *codigo : {"0001", "1000"})
            layoutsAntes.append({QLatin1String(codigo), defineLayoutDeColeta(QLatin1String(codigo), layoutQueAnota(codigo))});
        // Documents land in `impressos` instead of a printer. They are recorded before the answer
        // is given, so a print that "fails" is in the list too.
        saidaAntes = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return impressoraResponde;
        });
    }
    void TearDown() override
    {
        // The hook and the two layouts capture this fixture, so they have to be replaced before it
        // is destroyed. `TearDown` runs while the members still exist, which keeps the server and
        // the brokers alive during the whole clean-up.
        print::setTextOutputHook(saidaAntes);
        for (const auto &[codigo, layout] : layoutsAntes)
            defineLayoutDeColeta(codigo, layout);
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        DefineBrokerDaImpressaoDeColeta(nullptr);
        LiberaForm_Col();
        shell::Config() = antes;
    }

    // A small layout that says which code printed, the order's number and the print time.
    LayoutDeColeta layoutQueAnota(const char *codigo)
    {
        // The code is copied into a string that the layout keeps, since the layout is called long
        // after this function has returned.
        const QString c = QLatin1String(codigo);
        return [this, c](TForm_Col &form, bool visualizar) {
            lay::LayoutPage pagina;
            pagina.lines = 3;
            pagina.columns = 60;
            const lay::TextLayout tabela{pagina,
                                         {lay::cell(1, 1, lay::lit(QStringLiteral("LAYOUT ") + c)),
                                          lay::cell(2, 1, lay::lit("NR ") + lay::fld("Coleta")),
                                          lay::cell(3, 1, lay::lit("IMP ") + lay::fld("DataHoraImpressao"))}};
            return imprimeLayoutDeTexto(tabela, form, visualizar);
        };
    }
    // Turns the first page of a recorded document into its text lines; the layout above has a
    // single page.
    QStringList linhasImpressas(int i) const { return print::textGrid(impressos.at(i).pages.first(), impressos.at(i).settings); }

    std::unique_ptr<TForm_ColetaCadastro> tela()
    {
        // Two forms made here share the brokers and the database, which lets a test play two
        // workstations or reload an order in a fresh form.
        auto t = std::make_unique<TForm_ColetaCadastro>(coleta, licenca);
        // The `unique_ptr` is the owner, so the form must not delete itself on closing as well.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // `EXPECT` is needed here: the fatal `ASSERT` macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(t->Abertura());
        return t;
    }
    static data::Field *campo(TForm_ColetaCadastro &t, const char *nome)
    {
        return t.ClientDataSet_Coleta->fieldByName(QLatin1String(nome));
    }
    // A new order with a sender, saved: its Controle.
    QString novaGravada(TForm_ColetaCadastro &t, double volumes = 5)
    {
        t.Novo();
        campo(t, "CnpjRemetente")->setValue(kRemetenteDemo);
        campo(t, "Volumes")->setValue(volumes);
        // On failure the sink's texts go into the test output, which shows the refusal the user
        // would have seen.
        EXPECT_TRUE(t.Confirmar()) << sink.texts().join(u'|').toStdString();
        // Read after the save, because the server assigns it; on a new order the field is still
        // empty.
        return campo(t, "Controle")->asString();
    }
    // Reads straight from the database and not from the form, so it proves what was stored. The
    // statement must take the order's Controle as `:C`.
    QVariant valor(const QString &sql, const QString &controle)
    {
        return db->scalar(sql, {{"C", controle}});
    }
    QStringList historico(const QString &controle)
    {
        QStringList l;
        // Sorted by sequence, so the list shows the order in which the events were recorded.
        for (const data::Row &r : db->query(QStringLiteral("SELECT Historico FROM ColetaHistorico WHERE Controle=:C ORDER BY Sequencia"),
                                            {{"C", controle}}).rows)
            l << r.value(0).toString();
        return l;
    }
    int ordens() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM Coleta")).toInt(); }

    // Has to stay first: the connection and both brokers below are initialised from it, and
    // members are built in this order and destroyed in reverse.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *coleta = &f.broker(remote::identity::Coleta);
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    ui::RecordingMessageSink sink;
    shell::TConfig antes;
    QList<std::pair<QString, LayoutDeColeta>> layoutsAntes;
    print::TextOutputHook saidaAntes;
    QList<print::TextDocument> impressos;
    // The answer the replaced printer gives; false plays a failed print.
    bool impressoraResponde = true;
};

TEST_F(ColetaCadastroTela, pagesToolbarAndABranchWithoutAFormSeriesClosesIt)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), "Cadastro de Coletas");
    QStringList abas;
    for (int i = 0; i < t->PageControl->count(); ++i)
        abas << t->PageControl->tabText(i);
    EXPECT_EQ(abas, (QStringList{"   &Pesquisar   ", QString::fromUtf8(" &Remetente-Destinatário "), "  &Dados da ordem de coleta  ",
                                 "Dados do Motorista", "Cubagem"}));
    QStringList barra, escondidos;
    for (QPushButton *b : {t->ToolButton_Novo, t->ToolButton_Confirmar, t->ToolButton_Cancelar, t->ToolButton_Deletar,
                           t->ToolButton_Anterior, t->ToolButton_Proximo, t->ToolButton_Email, t->ToolButton_Configurar,
                           t->ToolButton_Imprimir, t->ToolButton_Ajuda, t->ToolButton_Fechar}) {
        barra << b->text();
        // Without `show()` the buttons are not visible anyway; `isHidden` picks out those that
        // were hidden on purpose.
        if (b->isHidden())
            escondidos << b->text();
    }
    EXPECT_EQ(barra, (QStringList{"&Novo F5 ", "&Confirmar F6 ", "&Cancelar F7 ", "&Deletar  F8 ", "F9", "F10", "Enviar Email",
                                  "Configurar", "&Imprimir F11", "Ajuda", "&Fechar"}));
    EXPECT_EQ(escondidos, (QStringList{"&Deletar  F8 ", "Configurar"}));
    EXPECT_EQ(t->topicoDeAjuda(), "CadastroOcPesquisa");
    // Orders are not deleted from this screen: the call ends in the advice to cancel the order
    // instead.
    t->Deletar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não é possível Excluir...Cancele a Coleta")});

    // a branch with no pickup form series cannot use the register
    sink.clear();
    // Branch 02 loses its series, and the configuration then moves to that branch before the form
    // is created.
    db->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE Filial='02'"));
    shell::Config().Filial = QStringLiteral("02");
    // Not made with `tela()`, which expects the opening to succeed and turns self-deletion off.
    // Here the form has to close and delete itself, and the `QPointer` becomes null when that
    // happens.
    QPointer<TForm_ColetaCadastro> sem = new TForm_ColetaCadastro(coleta, licenca);
    sem->show();
    EXPECT_FALSE(sem->Abertura());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não um formulário e série cadastrada para esta Filial")});
    // No event loop runs in the test, so the pending deletion must be delivered by hand before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sem.isNull());
}

TEST_F(ColetaCadastroTela, aNewOrderTakesTheDayDefaultsAndTheServerNumbersIt)
{
    auto t = tela();
    t->Novo();
    EXPECT_EQ(t->PageControl->currentWidget(), t->TabSheet_RemetenteDestinatario);
    // Fatal, because the field values checked below mean something only while a new record is
    // open.
    ASSERT_EQ(t->ClientDataSet_Coleta->state(), data::DataSetState::Insert);
    // `Pedido` and `DataParaColeta` hold the day at midnight, whereas `PedidoDataHora` keeps the
    // time of entry, 09:41:05.
    const QDateTime dia(kAgora.date(), QTime(0, 0));
    // Columns and the values a new order starts with. `Coleta` and `Controle` stand here as empty:
    // the numbers come with the save.
    const std::pair<const char *, QVariant> esperados[] = {
        {"Empresa", "01"},       {"FilialOrigem", "01"},          {"FilialLancamento", "01"},
        {"Usuario", "MASTER"},   {"SerieDaColeta", "UNI"},        {"Pedido", dia},
        {"DataParaColeta", dia}, {"PedidoDataHora", kAgora},      {"RetirarDas", "08:00"},
        {"Almoco", "12:00 AS 13:00"}, {"RetirarAte", "18:00"},    {"CifFob", "CIF"},
        {"ColetaAutomatica", "NAO"}, {"SituacaoImpressao", "AGUARDANDO IMPRESSAO"},
        {"CadastroDestinatario", QString::fromUtf8("DESTINATÁRIO INFORMADO")},
        {"CobrarTarifaDeColeta", "NAO"}, {"TarifaDeColeta", 0.0}, {"Coleta", ""}, {"Controle", ""},
    };
    for (const auto &[nome, v] : esperados) {
        // Dates are compared as date and time, the rest as text with the blanks trimmed, so a
        // padded column still matches.
        if (v.metaType().id() == QMetaType::QDateTime)
            EXPECT_EQ(campo(*t, nome)->asDateTime(), v.toDateTime()) << nome;
        else
            EXPECT_EQ(campo(*t, nome)->value().toString().trimmed(), v.toString()) << nome;
    }
    // The state is left null on the form; the stored row checked at the end has "AGUARDANDO
    // COLETAR", filled in during the save.
    EXPECT_TRUE(campo(*t, "SituacaoDaColeta")->isNull());

    // a second workstation enters one at the same time; each gets its own numbers
    auto outra = tela();
    outra->Novo();
    campo(*outra, "CnpjRemetente")->setValue(kRemetenteDemo);
    campo(*t, "CnpjRemetente")->setValue(kRemetenteDemo);
    // The form opened second saves first. Numbers fixed at `Novo` could clash here; since they are
    // assigned by the save, the order of opening does not matter.
    ASSERT_TRUE(outra->Confirmar()) << sink.texts().join(u'|').toStdString();
    ASSERT_TRUE(t->Confirmar());
    const QString numero = campo(*t, "Coleta")->asString(), controle = campo(*t, "Controle")->asString();
    // The order number has 8 digits and the Controle 12, the widths that the number search and the
    // automatic numbering also work with.
    EXPECT_EQ(numero.size(), 8);
    EXPECT_EQ(controle.size(), 12);
    EXPECT_NE(numero, campo(*outra, "Coleta")->asString());
    EXPECT_NE(controle, campo(*outra, "Controle")->asString());
    EXPECT_EQ(t->DBEdit_Coleta->text().trimmed(), numero);   // shown after the save
    // The number on the form and the one in the table must be the same, which shows that the
    // server's values came back to the record being edited.
    EXPECT_EQ(valor(QStringLiteral("SELECT Coleta FROM Coleta WHERE Controle=:C"), controle).toString(), numero);
    EXPECT_EQ(valor(QStringLiteral("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C"), controle).toString(), "AGUARDANDO COLETAR");
    EXPECT_EQ(valor(QStringLiteral("SELECT PedidoDataHora FROM Coleta WHERE Controle=:C"), controle).toDateTime(), kAgora);
}

TEST_F(ColetaCadastroTela, saveRefusals)
{
    // Cases of fee flag, fee value and sender. With the flag at "NAO" a typed 40 is accepted but
    // stored as 0; with "SIM" the 25.5 is kept and a zero is refused. For the missing sender the
    // message has to contain the column's name.
    const struct {
        const char *caso;
        const char *cobrar;
        double tarifa;
        bool comRemetente;
        bool grava;
        const char *mensagem;
        double tarifaGravada;
    } casos[] = {
        {"fee charged without a value", "SIM", 0, true, false, "Você precisa informar o valor da Coleta!", 0},
        {"fee not charged", "NAO", 40, true, true, "", 0},
        {"fee charged", "SIM", 25.5, true, true, "", 25.5},
        {"no sender", "NAO", 0, false, false, "CnpjRemetente", 0},
    };
    auto t = tela();
    t->show();
    for (const auto &c : casos) {
        sink.clear();
        // Counted afresh in each round, since accepted cases add an order and so raise the total
        // for the next one.
        const int antesDe = ordens();
        t->PageControl->setCurrentWidget(t->TabSheet_Motorista);
        // After a refused case the previous record is still being edited, so this also shows that
        // a new order can be started from there.
        t->Novo();
        if (c.comRemetente)
            campo(*t, "CnpjRemetente")->setValue(kRemetenteDemo);
        campo(*t, "CobrarTarifaDeColeta")->setValue(QLatin1String(c.cobrar));
        campo(*t, "TarifaDeColeta")->setValue(c.tarifa);
        EXPECT_EQ(t->Confirmar(), c.grava) << c.caso;
        EXPECT_EQ(ordens(), antesDe + (c.grava ? 1 : 0)) << c.caso;
        if (c.grava) {
            EXPECT_TRUE(sink.texts().isEmpty()) << c.caso;
            EXPECT_EQ(valor(QStringLiteral("SELECT TarifaDeColeta FROM Coleta WHERE Controle=:C"), campo(*t, "Controle")->asString())
                          .toDouble(),
                      c.tarifaGravada)
                << c.caso;
        } else {
            ASSERT_EQ(sink.texts().size(), 1) << c.caso;
            EXPECT_TRUE(sink.texts().first().contains(QString::fromUtf8(c.mensagem))) << c.caso << sink.texts().first().toStdString();
            // A refusal keeps the record open, so the user can correct it without typing it again.
            EXPECT_TRUE(t->ClientDataSet_Coleta->isEditing()) << c.caso;
        }
    }
    // the fee refusal left the order-data page open on the fee
    sink.clear();
    t->Novo();
    campo(*t, "CnpjRemetente")->setValue(kRemetenteDemo);
    // The fee value is left at its default of 0, which is what makes the save fail.
    campo(*t, "CobrarTarifaDeColeta")->setValue("SIM");
    EXPECT_FALSE(t->Confirmar());
    EXPECT_EQ(t->PageControl->currentWidget(), t->TabSheet_Dados);
    // Besides refusing, the save takes the user to the field to be filled in.
    EXPECT_EQ(t->focusWidget(), t->DBEdit_TarifaDeColeta);

    // an order a bill of lading used is read-only
    sink.clear();
    // Takes an order of the demo data that already has a bill's branch in it; without such a row
    // the rest of the test would prove nothing, hence the assertion.
    const QString usada = db->scalar(QStringLiteral("SELECT Controle FROM Coleta WHERE FilialCte IS NOT NULL")).toString();
    ASSERT_FALSE(usada.isEmpty());
    // Drops the refused new order from above, so that the search starts with nothing being edited.
    t->Cancelar();
    t->Edit_Coleta->setText(valor(QStringLiteral("SELECT Coleta FROM Coleta WHERE Controle=:C"), usada).toString());
    // The search fills the result list, and the load then takes the list's current row into the
    // form; the two calls are needed in this order.
    ASSERT_TRUE(t->pesquisaNumero());
    ASSERT_TRUE(t->CarregaColeta());
    EXPECT_TRUE(t->somenteLeitura());
    // The attempt to edit is cut short by an exception before the record changes state.
    EXPECT_THROW(t->ClientDataSet_Coleta->edit(), data::SilentAbort);
    EXPECT_FALSE(t->Confirmar());
    // One message for both attempts, the edit and the save: the user is not told twice.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Impossível Alterar...Coleta já foi utilizada por um CT-e!")});
}

TEST_F(ColetaCadastroTela, searchesWithTheirMessages)
{
    auto t = tela();
    // number: padded to 8 digits
    t->Edit_Coleta->setText("1");
    // "1" is searched as "00000001", the form in which order numbers are stored.
    EXPECT_TRUE(t->pesquisaNumero());
    EXPECT_EQ(t->Edit_Coleta->text(), "00000001");
    EXPECT_EQ(t->ClientDataSet_Pesquisa->fieldByName("Coleta")->asString(), "00000001");
    EXPECT_EQ(t->ClientDataSet_Pesquisa->fieldByName("Usuario")->asString().trimmed(), "MASTER");
    t->Edit_Coleta->setText("123");
    EXPECT_FALSE(t->pesquisaNumero());
    // The padding is written back to the box even when no order has that number.
    EXPECT_EQ(t->Edit_Coleta->text(), "00000123");
    t->Edit_Coleta->setText("");
    // An empty box fails silently: the single message in the sink belongs to the search for 123.
    EXPECT_FALSE(t->pesquisaNumero());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coleta não encontrada")});

    // period
    sink.clear();
    t->ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaCadastro::PorPeriodo);
    // Visibility is asked relative to the form because the form itself is not on screen.
    EXPECT_TRUE(t->Panel_Periodo->isVisibleTo(t.get()));
    // The demo orders are dated around the real current day, not the server clock fixed by the
    // fixture, so the period is built from the machine's date.
    const QDate hoje = QDate::currentDate();   // the demo orders' days
    t->DateEdit_Inicial->setDate(hoje.addDays(-3));
    t->DateEdit_Final->setDate(hoje.addDays(-1));
    EXPECT_TRUE(t->pesquisaPeriodo());
    EXPECT_EQ(t->ClientDataSet_Pesquisa->recordCount(), 4);   // two of them the delivery lists' orders
    t->DateEdit_Inicial->setDate(hoje.addDays(-30));
    t->DateEdit_Final->setDate(hoje.addDays(-20));
    EXPECT_FALSE(t->pesquisaPeriodo());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coletas não encontradas neste período")});

    // client: a typed wildcard is literal; one match is taken
    sink.clear();
    t->ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaCadastro::RazaoSocialRem);
    EXPECT_EQ(t->SpeedButton_Cliente->toolTip(), QString::fromUtf8("Pesquisar por Razão Social Rem"));
    // Read from the database so that the test does not depend on how the demo client is called.
    const QString razao = db->scalar(QStringLiteral("SELECT RazaoSocial FROM Cliente WHERE Cnpj=:C"), {{"C", kRemetenteDemo}}).toString();
    ASSERT_FALSE(razao.isEmpty());
    // With a name such as "ABCDEFGH" this types "%BCDEF". As a pattern it would find the client;
    // taken literally it finds nobody, which is the result expected.
    t->Edit_Cliente->setText("%" + razao.mid(1, 5));
    t->saiDoCliente();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cliente não encontrado")});
    sink.clear();
    t->Edit_Cliente->setText(razao.left(12));
    t->saiDoCliente();
    // A unique match on the first 12 characters replaces the typed text with the full name.
    EXPECT_EQ(t->Edit_Cliente->text(), razao.trimmed());
    t->DateEdit_ClienteInicial->setDate(hoje.addDays(-10));
    t->DateEdit_ClienteFinal->setDate(hoje);
    EXPECT_TRUE(t->pesquisaCliente());
    EXPECT_EQ(t->ClientDataSet_Pesquisa->recordCount(), 4);
    // The same client looked up as consignee: the name is found, since no message comes from
    // leaving the box, but the client received nothing in the period. The note names the branch
    // that was searched.
    t->ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaCadastro::RazaoSocialDes);
    t->Edit_Cliente->setText(razao.left(12));
    t->saiDoCliente();
    EXPECT_FALSE(t->pesquisaCliente());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cliente não tem Movimento neste Período para Filial 01")});

    // loading the current row, and F10 to the next
    t->ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaCadastro::PorPeriodo);
    t->DateEdit_Inicial->setDate(hoje.addDays(-10));
    t->DateEdit_Final->setDate(hoje);
    ASSERT_TRUE(t->pesquisaPeriodo());
    // Going from the search page to a data page loads the list's current row; no explicit load is
    // called here.
    t->PageControl->setCurrentWidget(t->TabSheet_Dados);
    EXPECT_EQ(campo(*t, "Coleta")->asString(), t->ClientDataSet_Pesquisa->fieldByName("Coleta")->asString());
    EXPECT_EQ(t->DBEdit_RazaoSocial->text().trimmed(), razao.trimmed());
    // Moves the list and the form together, so both must still show the same order number.
    t->proximo();
    EXPECT_EQ(campo(*t, "Coleta")->asString(), t->ClientDataSet_Pesquisa->fieldByName("Coleta")->asString());

    // a new order from the search page with rows listed stays the new order
    t->PageControl->setCurrentWidget(t->TabSheet_Pesquisa);
    // Started from the search page with rows in the list, where the page change seen above would
    // load the selected row. The new record has to win, both now and when a further page is
    // opened.
    t->Novo();
    EXPECT_EQ(t->PageControl->currentWidget(), t->TabSheet_RemetenteDestinatario);
    EXPECT_EQ(t->ClientDataSet_Coleta->state(), data::DataSetState::Insert);
    EXPECT_EQ(campo(*t, "Coleta")->asString(), "");
    t->PageControl->setCurrentWidget(t->TabSheet_Dados);
    EXPECT_EQ(t->ClientDataSet_Coleta->state(), data::DataSetState::Insert);
}

TEST_F(ColetaCadastroTela, orderDataAndDriverRules)
{
    db->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, Rg, Telefone, Cnh) VALUES "
                            "('987.654.321-00', 'JOSE DA SILVA', '12.345.678-9', '(19)99999-1111', '01234567890')"));
    db->exec(QStringLiteral("DELETE FROM VeiculoTipo WHERE Tipo='TRU'"));   // the demo's own, for the toll values
    db->exec(QStringLiteral("INSERT INTO VeiculoTipo (Tipo, Descricao) VALUES ('TRU', 'TRUCK')"));
    // The vehicle refers to its type and its driver by their keys, so leaving the plate can follow
    // both: the plate gives the driver's document, which gives name, papers and telephone, and the
    // type gives "TRUCK".
    db->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Tipo, Motorista) VALUES ('XYZ-9876', 'TRU', '987.654.321-00')"));
    auto t = tela();
    t->Novo();
    t->saiDaNatureza();
    t->saiDaEspecie();
    t->saiDoPeso();
    EXPECT_EQ(campo(*t, "Natureza")->asString(), "CONF NF");
    EXPECT_EQ(campo(*t, "Especie")->asString(), "VOLUMES");
    EXPECT_EQ(campo(*t, "Peso")->asFloat(), 1.0);
    campo(*t, "Natureza")->setValue("TECIDOS");
    // A value already typed is not replaced by the default.
    t->saiDaNatureza();
    EXPECT_EQ(campo(*t, "Natureza")->asString(), "TECIDOS");

    campo(*t, "NotaFiscal")->setValue("4521");
    EXPECT_TRUE(t->saiDaNotaFiscal());
    // Digits are padded to 8, so 4521 becomes "00004521". A value with a letter is emptied and
    // reported instead.
    EXPECT_EQ(campo(*t, "NotaFiscal")->asString(), "00004521");
    campo(*t, "NotaFiscal")->setValue("45A");
    EXPECT_FALSE(t->saiDaNotaFiscal());
    EXPECT_EQ(campo(*t, "NotaFiscal")->asString(), "");
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Digite apenas Número neste Campo...")});

    sink.clear();
    t->dataParaColetaEscolhida(kAgora.date().addDays(2));
    EXPECT_TRUE(sink.texts().isEmpty());
    // The field is given the past day as well as the call, so the test can see it being set back.
    campo(*t, "DataParaColeta")->setValue(QDateTime(kAgora.date().addDays(-1), QTime(0, 0)));
    t->dataParaColetaEscolhida(kAgora.date().addDays(-1));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Data inválida para coletar, está menor que o a data de hoje")});
    // A day before today is replaced by the server's day, 17/12, and not by the one chosen before
    // it.
    EXPECT_EQ(campo(*t, "DataParaColeta")->asDate(), kAgora.date());

    campo(*t, "Placa")->setValue("XYZ-9876");
    t->saiDaPlaca();
    EXPECT_EQ(campo(*t, "Motorista")->asString(), "JOSE DA SILVA");
    EXPECT_EQ(campo(*t, "RG")->asString(), "12.345.678-9");
    EXPECT_EQ(campo(*t, "CNH")->asString(), "01234567890");
    EXPECT_EQ(campo(*t, "Telefone")->asString(), "(19)99999-1111");
    EXPECT_EQ(campo(*t, "TipoDeVeiculo")->asString(), "TRUCK");
    // A plate that is not registered empties the driver and vehicle fields; otherwise the data of
    // the previous plate would stay on the order.
    campo(*t, "Placa")->setValue("ZZZ-0000");
    t->saiDaPlaca();
    EXPECT_EQ(campo(*t, "Motorista")->asString(), "");
    EXPECT_EQ(campo(*t, "TipoDeVeiculo")->asString(), "");
}

// Walks one order through the print states: nothing selected, not yet saved, failed print, first
// print and reprint. The record in the database must follow the printer's answer and not the
// request.
TEST_F(ColetaCadastroTela, printingRecordsOnlyWhatThePrinterTook)
{
    auto t = tela();
    sink.clear();
    EXPECT_FALSE(t->Imprimir());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Coleta Selecionada para Impressão")});
    sink.clear();
    t->Novo();
    // The new order exists only on the form, without a number, so it has to be saved before it can
    // be printed.
    EXPECT_FALSE(t->Imprimir());
    EXPECT_EQ(sink.texts(), QStringList{"Confirme primeiramente os dados da Coleta, para depois imprimi-la"});
    campo(*t, "CnpjRemetente")->setValue(kRemetenteDemo);
    ASSERT_TRUE(t->Confirmar());
    const QString controle = campo(*t, "Controle")->asString();
    sink.clear();

    // the printer fails: nothing recorded, and the user is told
    impressoraResponde = false;
    EXPECT_FALSE(t->Imprimir());
    EXPECT_EQ(sink.texts().size(), 1);
    EXPECT_TRUE(historico(controle).isEmpty());
    // After the failed print the order still counts as not printed, so the next success is treated
    // as the first one.
    EXPECT_EQ(valor(QStringLiteral("SELECT SituacaoImpressao FROM Coleta WHERE Controle=:C"), controle).toString(), "AGUARDANDO IMPRESSAO");

    // first print: printed with the server's time, then recorded with that very time
    impressoraResponde = true;
    // One minute after the entry time, which gives 09:42:05 and separates the print time from the
    // order time 09:41:05.
    f.setClock(kAgora.addSecs(60));
    // The failed attempt was recorded by the hook too; without clearing, index 0 would be that
    // document.
    impressos.clear();
    ASSERT_TRUE(t->Imprimir());
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_EQ(linhasImpressas(0).value(0), "LAYOUT 0001");
    EXPECT_EQ(linhasImpressas(0).value(2), "IMP 17/12/2026 09:42:05");
    // The same time is on paper and in the table, so it is fetched once and used for both.
    EXPECT_EQ(valor(QStringLiteral("SELECT DataHoraImpressao FROM Coleta WHERE Controle=:C"), controle).toDateTime(), kAgora.addSecs(60));
    EXPECT_EQ(valor(QStringLiteral("SELECT SituacaoImpressao FROM Coleta WHERE Controle=:C"), controle).toString(), "IMPRESSAO EFETUADA");
    // The open form shows the new state without the order being loaded again.
    EXPECT_EQ(campo(*t, "SituacaoImpressao")->asString(), "IMPRESSAO EFETUADA");
    EXPECT_EQ(historico(controle), QStringList{"COLETA IMPRESSA"});
    EXPECT_EQ(valor(QStringLiteral("SELECT Usuario FROM ColetaHistorico WHERE Controle=:C"), controle).toString().trimmed(), "MASTER");

    // reprint: a history line and nothing else
    f.setClock(kAgora.addSecs(600));
    ASSERT_TRUE(t->Imprimir());
    EXPECT_EQ(historico(controle), (QStringList{"COLETA IMPRESSA", "COLETA RE-IMPRESSA"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT DataHoraImpressao FROM Coleta WHERE Controle=:C"), controle).toDateTime(), kAgora.addSecs(60));
    // Document 1 is the reprint; it still carries the time of the first print.
    EXPECT_EQ(linhasImpressas(1).value(2), "IMP 17/12/2026 09:42:05");
}

// The layout depends on the branch as well as on the code stored for the form series.
TEST_F(ColetaCadastroTela, oneInstallationPrintsTheLayoutOfItsBranch)
{
    // The installation is recognised by this configured name, so it has to be set before the forms
    // are opened.
    shell::Config().NomeFantasia = QStringLiteral("CABRUNEL");
    // Both branches get the same code, and neither expected layout bears it. What differs between
    // the two cases is thus the branch alone.
    db->exec(QStringLiteral("UPDATE FormularioSerieFilial SET CodigoDoFormulario='0004' WHERE TipoDeFormulario='COLETA'"));
    const struct {
        const char *filial;
        const char *layout;
    } casos[] = {{"02", "LAYOUT 1000"}, {"01", "LAYOUT 0001"}};
    for (const auto &c : casos) {
        // Set before `tela()`, so that form, order and print belong to the same branch. The
        // fixture's copy of the configuration restores it afterwards.
        shell::Config().Filial = QLatin1String(c.filial);
        auto t = tela();
        t->Novo();
        campo(*t, "CnpjRemetente")->setValue(kRemetenteDemo);
        ASSERT_TRUE(t->Confirmar()) << c.filial;
        impressos.clear();
        ASSERT_TRUE(t->Imprimir()) << c.filial;
        ASSERT_EQ(impressos.size(), 1) << c.filial;
        EXPECT_EQ(linhasImpressas(0).value(0), QLatin1String(c.layout)) << c.filial;
    }
}

// Follows one order's cubage rows through entry, change, limit check and deletion. The order's
// `PesoCubado` has to equal the sum of the rows at each stage, on the form and in the database.
TEST_F(ColetaCadastroTela, cubageRowsKeepTheOrderCubicMetres)
{
    auto t = tela();
    const QString controle = novaGravada(*t, 5);
    data::ClientDataSet *cub = t->ClientDataSet_Cubagem;
    // Types one row as a user would: start it, fill in the sizes and the quantity, then leave the
    // quantity, which checks and posts the row. The result says whether it was accepted.
    auto linha = [&](double a, double l, double c, int q) {
        t->novaCubagem();
        EXPECT_EQ(cub->state(), data::DataSetState::Insert);
        // A new row starts with this filler in place of an invoice number.
        EXPECT_EQ(cub->fieldByName("NotaFiscal")->asString(), "????????");
        cub->fieldByName("Altura")->setValue(a);
        cub->fieldByName("Largura")->setValue(l);
        cub->fieldByName("Comprimento")->setValue(c);
        cub->fieldByName("Quantidade")->setValue(q);
        return t->saiDaQuantidade();
    };
    // a first row of 6 packages on a 5-volume order is kept (nothing posted before it)
    ASSERT_TRUE(linha(0.5, 0.4, 0.3, 6));
    EXPECT_EQ(cub->state(), data::DataSetState::Insert);   // the next row already started
    // Accepting a row opens the next one at once; it is cancelled here so that the blank row does
    // not get in the way of the checks.
    cub->cancel();
    // 0.5 x 0.4 x 0.3 is 0.06 per package, times 6 gives 0.36.
    EXPECT_EQ(valor(QStringLiteral("SELECT MetragemCubica FROM ColetaCubagem WHERE Controle=:C"), controle).toDouble(), 0.36);
    EXPECT_EQ(valor(QStringLiteral("SELECT Ordem FROM ColetaCubagem WHERE Controle=:C"), controle).toString(), "001");
    // the next one is refused when its quantity is left
    EXPECT_FALSE(linha(0.5, 0.4, 0.3, 1));
    EXPECT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.value(0).text, QString::fromUtf8("Você Excedeu a quantidade total de volumes desta coleta!"));
    EXPECT_EQ(sink.messages.value(0).icon, ui::MessageIcon::None);
    // The refused row is not left behind in the grid.
    EXPECT_EQ(cub->recordCount(), 1);

    // 0.5 x 0.4 x 0.3 x 2 is 0.12; 2 to 3 adds one package
    t->ClientDataSet_Coleta->edit();
    // Raised far above the quantities used from here on, so that the volume limit plays no part in
    // the sums.
    campo(*t, "Volumes")->setValue(50);
    cub->first();
    cub->edit();
    cub->fieldByName("Quantidade")->setValue(2);
    ASSERT_TRUE(t->saiDaQuantidade());
    // As before, this discards the blank row that an accepted quantity opens.
    cub->cancel();
    EXPECT_EQ(campo(*t, "PesoCubado")->asFloat(), 0.12);
    cub->first();
    cub->edit();
    cub->fieldByName("Quantidade")->setValue(3);
    ASSERT_TRUE(t->saiDaQuantidade());
    cub->cancel();
    // 0.06 x 3. The changed row replaces its old share: adding it on top of the 0.12 would give
    // 0.30.
    EXPECT_EQ(campo(*t, "PesoCubado")->asFloat(), 0.18);
    // Stored already, although the order itself has not been confirmed since the change.
    EXPECT_EQ(valor(QStringLiteral("SELECT PesoCubado FROM Coleta WHERE Controle=:C"), controle).toDouble(), 0.18);
    ASSERT_TRUE(linha(1, 1, 1, 1));
    cub->cancel();
    // Row numbers have three digits and go on from the highest one: the second row kept is 002,
    // since the refused one took no number.
    EXPECT_EQ(valor(QStringLiteral("SELECT MAX(Ordem) FROM ColetaCubagem WHERE Controle=:C"), controle).toString(), "002");
    // The new row of 1 x 1 x 1 adds 1.00 to the 0.18 of the first.
    EXPECT_EQ(valor(QStringLiteral("SELECT PesoCubado FROM Coleta WHERE Controle=:C"), controle).toDouble(), 1.18);

    // a new row whose height is 0, or whose height box is empty when the width is left, is dropped
    t->novaCubagem();
    cub->fieldByName("Altura")->setValue(0.0);
    // A row without height has no volume, so leaving the height at 0 gives the row up and the grid
    // returns to browsing.
    t->saiDaAltura();
    EXPECT_EQ(cub->state(), data::DataSetState::Browse);
    t->novaCubagem();
    cub->fieldByName("Largura")->setValue(0.4);
    // The height was not touched here, so the check has to be repeated when the width is left.
    t->saiDaLargura();
    EXPECT_EQ(cub->state(), data::DataSetState::Browse);
    EXPECT_EQ(cub->recordCount(), 2);

    // a blank row is dropped by the save on the cubage page; deleting asks first
    t->PageControl->setCurrentWidget(t->TabSheet_Cubagem);
    t->novaCubagem();
    // Called with the blank row still open: the save discards it instead of refusing or storing
    // it, and the count below stays at 2.
    EXPECT_TRUE(t->Confirmar());
    EXPECT_EQ(cub->recordCount(), 2);
    sink.clear();
    sink.answerNo();
    // With the answer no, the call reports false and the row stays; the loop below still finds two
    // rows to delete.
    EXPECT_FALSE(t->excluiCubagem());
    EXPECT_EQ(sink.texts(), QStringList{"Deseja Excluir este Cubagem?"});
    // One answer is queued for each deletion, because the question comes up each time.
    for (int i = 0; i < 2; ++i) {
        sink.answerYes();
        cub->first();
        ASSERT_TRUE(t->excluiCubagem());
    }
    EXPECT_EQ(cub->recordCount(), 0);
    EXPECT_EQ(campo(*t, "PesoCubado")->asFloat(), 0.0);
    // Deleting subtracts as well: with no rows left, the order's stored total is back at 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT PesoCubado FROM Coleta WHERE Controle=:C"), controle).toDouble(), 0.0);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ColetaCubagem WHERE Controle=:C"), controle).toInt(), 0);
}

// Covers when an observation reaches the database: by the order's save, by leaving the grid, or at
// once when a line is deleted.
TEST_F(ColetaCadastroTela, observationLinesAreNumberedByTheServerAndProtectedLinesStay)
{
    auto t = tela();
    const QString controle = novaGravada(*t);
    data::ClientDataSet *obs = t->ClientDataSet_Observacao;
    // The second text is one the form protects, as the edit below shows; the first is an ordinary
    // note.
    for (const char *texto : {"PORTARIA 2", "COLETA ALTERADA APOS IMPRESSAO - MASTER"}) {
        t->novaObservacao();
        obs->fieldByName("Observacao")->setValue(texto);
        ASSERT_TRUE(t->Confirmar());
    }
    // Reads the stored lines, number first, so the checks compare what the server holds and not
    // what the grid shows.
    const auto linhas = [&] {
        QStringList l;
        for (const data::Row &r : db->query(QStringLiteral("SELECT Linha, Observacao FROM ColetaObservacao WHERE Controle=:C ORDER BY Linha"),
                                            {{"C", controle}}).rows)
            l << r.value(0).toString() + u' ' + r.value(1).toString();
        return l;
    };
    EXPECT_EQ(linhas(), (QStringList{"001 PORTARIA 2", "002 COLETA ALTERADA APOS IMPRESSAO - MASTER"}));

    // the protected line goes back to its stored text; the other changes
    obs->last();
    obs->edit();
    obs->fieldByName("Observacao")->setValue("OUTRA COISA");
    // Posting is where the protection acts: the edit is let in, but the stored text comes back in
    // place of the typed one.
    obs->post();
    EXPECT_EQ(obs->fieldByName("Observacao")->asString(), "COLETA ALTERADA APOS IMPRESSAO - MASTER");
    obs->first();
    obs->edit();
    obs->fieldByName("Observacao")->setValue("PORTARIA 3");
    t->saiDasObservacoes();   // leaving the grid while editing saves
    EXPECT_EQ(linhas(), (QStringList{"001 PORTARIA 3", "002 COLETA ALTERADA APOS IMPRESSAO - MASTER"}));
    // also a line the grid already posted
    t->novaObservacao();
    obs->fieldByName("Observacao")->setValue("LIGAR ANTES");
    // Posting keeps the line in the form's own data set; it reaches the server on leaving the
    // grid, even though nothing is being edited by then.
    obs->post();
    t->saiDasObservacoes();
    EXPECT_EQ(linhas().value(2), "003 LIGAR ANTES");

    // delete asks, and goes to the server at once
    sink.answerYes();
    obs->first();
    ASSERT_TRUE(t->excluiObservacao());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Deseja excluir esta linha de Observação?"));
    // The remaining lines keep their numbers: 002 and 003 do not move up to fill the gap.
    EXPECT_EQ(linhas(), (QStringList{"002 COLETA ALTERADA APOS IMPRESSAO - MASTER", "003 LIGAR ANTES"}));
}

} // namespace

// --- the sender and consignee page ---------------------------------------------------------------

namespace {

// Clients for the sender and consignee searches: one with a pickup address and pickup telephone,
// one whose same number is only a business contact, a CPF, two names that share a start, two
// consignees (a served city and one no branch serves), and a neighbourhood sector.
class ColetaPartesTela : public ColetaCadastroTela {
protected:
    void SetUp() override
    {
        // Runs first because it saves the configuration; the setting changed after it is then
        // undone by the inherited `TearDown`.
        ColetaCadastroTela::SetUp();
        // The clients below have made-up numbers that would not pass the check digits, so
        // searching them needs the setting that lets such numbers through.
        shell::Config().AceitaCnpjErrado = QStringLiteral("SIM");
        // Clients come before the addresses and contacts that carry their number. The pickup CEP
        // 04500-150 lies between 04500100 and 04500199, so the first client falls in sector
        // T000000001; the second client's 05000-000 is outside that range.
        const char *const comandos[] = {
            "INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) VALUES "
            "('11.111.111/0001-01', 'PTCOM', 'PARTE COM COLETA', 'RUA', 'PRINCIPAL UM', '1', 'CENTRO', 'SAO PAULO', 'SP', '01000-000')",
            "INSERT INTO ClienteColeta (Cnpj, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ColetaComplemento) VALUES "
            "('11.111.111/0001-01', 'AV', 'DA COLETA', '500', 'MOEMA', 'SAO PAULO', 'SP', '04500-150', 'PORTAO 2')",
            "INSERT INTO ClienteContato (Cnpj, TipoDeContato, Contato, Nome) VALUES ('11.111.111/0001-01', 'TELEFONE DE COLETA', '3030-1111', 'JOSE')",
            "INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) VALUES "
            "('22.222.222/0001-02', 'PTSEM', 'PARTE SEM COLETA', 'RUA', 'PRINCIPAL DOIS', '2', 'LAPA', 'SAO PAULO', 'SP', '05000-000')",
            "INSERT INTO ClienteContato (Cnpj, TipoDeContato, Contato, Nome) VALUES ('22.222.222/0001-02', 'TELEFONE COMERCIAL', '3030-1111', 'ANA')",
            "INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial, Endereco, Cidade, Uf) VALUES "
            "('123.456.789-01', 'PTCPF', 'PARTE PESSOA', 'RUA CPF', 'SAO PAULO', 'SP')",
            "INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial) VALUES ('55.555.555/0001-05', 'PTDUO A', 'PARTE DUO A')",
            "INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial) VALUES ('66.666.666/0001-06', 'PTDUO B', 'PARTE DUO B')",
            "INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial, Cidade, Uf) VALUES ('33.333.333/0001-03', 'PTLONGE', 'DESTINO LONGE', 'LONGINQUA', 'AC')",
            "INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial, Cidade, Uf) VALUES ('44.444.444/0001-04', 'PTPERTO', 'DESTINO PERTO', 'PERTINHO', 'SP')",
            "INSERT INTO ClienteContato (Cnpj, TipoDeContato, Contato, Nome) VALUES ('44.444.444/0001-04', 'TELEFONE COMERCIAL', '4040-4444', 'RITA')",
            "INSERT INTO Cidade (CodigoDaCidade, Uf, Cidade) VALUES ('T00001', 'AC', 'LONGINQUA')",
            "INSERT INTO Cidade (CodigoDaCidade, Uf, Cidade) VALUES ('T00002', 'SP', 'PERTINHO')",
            "INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('02', 'T00002')",
            "INSERT INTO Setor (ChaveDoSetor, TipoDeSetor, Bairro) VALUES ('T000000001', 'BAI', 'MOEMA')",
            "INSERT INTO SetorCep (CepInicial, CepFinal, ChaveDoSetor) VALUES ('04500100', '04500199', 'T000000001')",
        };
        for (const char *sql : comandos)
            db->exec(QString::fromUtf8(sql));
    }
    // The dialogs the page opens, recorded with their arguments; each answers what `resposta` holds.
    void gravaDialogos(TForm_ColetaCadastro &t)
    {
        // Stands in for the client register. The five arguments are joined with bars after the
        // dialog's name, so a test can compare a whole call as one text; an empty `resposta` plays
        // a dialog that was cancelled.
        t.cadastraParte = [this](const QString &a, const QString &b, const QString &c, const QString &d, const QString &e) {
            dialogos << QStringList{"cadastra", a, b, c, d, e}.join(u'|');
            return resposta;
        };
        // The same for the chooser that opens when a search finds several clients.
        t.pesquisaParte = [this](const QString &a, const QString &b, const QString &c, const QString &d, const QString &e) {
            dialogos << QStringList{"pesquisa", a, b, c, d, e}.join(u'|');
            return resposta;
        };
    }
    // Trimmed, so padded columns compare equal to plain text and an unset column reads as "".
    QString ordem(TForm_ColetaCadastro &t, const char *nome) { return campo(t, nome)->asString().trimmed(); }
    void busca(ui::MaskEdit *caixa, QComboBox *escolha, cadastro::BuscaDeParte b, const QString &texto)
    {
        // The kind is chosen before the text goes in, so the text is entered under the kind it is
        // searched by. The cast relies on the enum following the order of the items in the box.
        escolha->setCurrentIndex(int(b));
        caixa->setValue(texto);
    }
    // The client's contacts as "type|number|name", sorted by type and number so that the order of
    // insertion does not matter.
    QStringList contatos(const char *cnpj)
    {
        QStringList l;
        for (const data::Row &r : db->query(QStringLiteral("SELECT TipoDeContato, Contato, Nome FROM ClienteContato WHERE Cnpj=:C "
                                                           "ORDER BY TipoDeContato, Contato"), {{"C", QLatin1String(cnpj)}}).rows)
            l << r.value(0).toString().trimmed() + u'|' + r.value(1).toString().trimmed() + u'|' + r.value(2).toString().trimmed();
        return l;
    }
    QStringList dialogos;
    QString resposta;
};

} // namespace

// Each case finds one client, copies it into a new order and must not open a dialog.
TEST_F(ColetaPartesTela, theSenderIsFoundByEachKindAndCopiedIntoTheOrder)
{
    using B = cadastro::BuscaDeParte;
    // For each search: the client expected, and the address, reference, telephone and sector the
    // order must end up with.
    const struct {
        B busca;
        const char *texto, *cnpj, *endereco, *complemento, *telefone, *setor;
    } casos[] = {
        // a pickup address gives that address and its reference, and the sector of its CEP
        {B::Cnpj, "11.111.111/0001-01", "11.111.111/0001-01", "DA COLETA", "PORTAO 2", "3030-1111", "T000000001"},
        // a telephone search matches only the pickup telephone contact
        {B::Telefone, "3030-1111", "11.111.111/0001-01", "DA COLETA", "PORTAO 2", "3030-1111", "T000000001"},
        // no pickup address: the main address, the typed reference kept, no sector found
        {B::RazaoSocial, "PARTE SEM", "22.222.222/0001-02", "PRINCIPAL DOIS", "TYPED", "3030-1111", ""},
        // eleven digits typed in the CNPJ mask are searched as a CPF; a client with no contact has no telephone
        {B::Cnpj, "12.345.678/901 -  ", "123.456.789-01", "RUA CPF", "TYPED", "", ""},
        {B::Fantasia, "PTCPF", "123.456.789-01", "RUA CPF", "TYPED", "", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto);
        // A fresh form for each case, so that no sender, sector or remembered telephone is carried
        // over.
        auto t = tela();
        gravaDialogos(*t);
        t->Novo();
        // Typed before the search, to show whether the sender's own reference replaces it: "PORTAO
        // 2" does, while a client without a pickup address leaves it.
        campo(*t, "ColetaComplemento")->setValue("TYPED");
        busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, c.busca, QString::fromUtf8(c.texto));
        t->saiDoRemetente();
        EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u'\n').toStdString();
        EXPECT_EQ(ordem(*t, "CnpjRemetente"), c.cnpj);
        EXPECT_EQ(ordem(*t, "EnderecoRemetente"), c.endereco);
        EXPECT_EQ(ordem(*t, "ColetaComplemento"), c.complemento);
        // The business number serves as a fallback when copied: the second client gets 3030-1111
        // although a search for that number does not find it.
        EXPECT_EQ(ordem(*t, "TelefoneRemetente"), c.telefone);
        EXPECT_EQ(ordem(*t, "ChaveDoSetor"), c.setor);
        // The form also keeps the telephone it copied, apart from the field the user can change.
        EXPECT_EQ(t->telefoneLembrado(), c.telefone);
        EXPECT_EQ(t->DBEdit_RazaoSocialRemetente->text().trimmed(),
                  db->scalar(QStringLiteral("SELECT RazaoSocial FROM Cliente WHERE Cnpj=:C"), {{"C", QLatin1String(c.cnpj)}}).toString());
        // A formatted CPF has 14 characters and a CNPJ 18, so this picks the case with eleven
        // digits; the box is then rewritten in the CPF form.
        if (c.busca == B::Cnpj && QByteArray(c.cnpj).size() == 14)
            EXPECT_EQ(t->MaskEdit_Remetente->value(), "123.456.789-01");
        dialogos.clear();
    }
}

TEST_F(ColetaPartesTela, checksMissingAndSeveralSendersGoThroughTheirDialogs)
{
    using B = cadastro::BuscaDeParte;
    auto t = tela();
    gravaDialogos(*t);
    t->Novo();

    // an empty box or the blank CNPJ mask does nothing
    for (const char *vazio : {"", cadastro::MascaraVaziaDeCnpj}) {
        t->MaskEdit_Remetente->setValue(QString::fromLatin1(vazio));
        t->saiDoRemetente();
    }
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_TRUE(dialogos.isEmpty());
    // The client data set was not even opened, so an empty box costs no search.
    EXPECT_FALSE(t->ClientDataSet_Remetente->active());

    // wrong check digits: searched as typed with "SIM", refused with "NAO"
    busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, B::Cnpj, "11.111.111/0001-99");
    // The answer is queued before the box is left, because the question is asked within that call.
    sink.answer(ui::MessageResult::No);
    t->saiDoRemetente();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Remetente não Encontrado, Incluir agora ?")});
    EXPECT_EQ(t->MaskEdit_Remetente->value().trimmed(), QString::fromLatin1(cadastro::MascaraVaziaDeCnpj).trimmed());  // emptied
    EXPECT_TRUE(dialogos.isEmpty());
    sink.clear();
    shell::Config().AceitaCnpjErrado = QStringLiteral("NAO");
    busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, B::Cnpj, "11.111.111/0001-99");
    t->saiDoRemetente();
    // With "NAO" the number is refused before any search: the question about adding the sender
    // does not come.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(cadastro::MensagemRemetenteInvalido)});
    EXPECT_EQ(ordem(*t, "CnpjRemetente"), "");
    sink.clear();

    // a short name is refused by the search-text check before any read
    busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, B::Fantasia, "PT");
    t->saiDoRemetente();
    EXPECT_EQ(sink.texts().size(), 1);
    EXPECT_TRUE(dialogos.isEmpty());
    sink.clear();

    // missing, accepted: the register gets its arguments and its answer is taken
    busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, B::Fantasia, "NINGUEM 50%");
    sink.answer(ui::MessageResult::Yes);
    // The number the register hands back. The order must take this client, whatever was typed.
    resposta = QStringLiteral("22.222.222/0001-02");
    t->saiDoRemetente();
    // The typed text goes along unchanged, percent sign included, with the kind of search as the
    // last argument.
    EXPECT_EQ(dialogos, QStringList{QString::fromUtf8("cadastra|Inclusão|NINGUEM 50%|TELEFONE DE COLETA|Inclusão de Remetente|FANTASIA")});
    EXPECT_EQ(ordem(*t, "CnpjRemetente"), "22.222.222/0001-02");

    // several: the chooser; a cancelled look-up leaves the sender and its columns empty
    dialogos.clear();
    // Two clients begin with this text, so the form cannot pick one by itself.
    busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, B::RazaoSocial, "PARTE DUO");
    resposta.clear();
    t->saiDoRemetente();
    EXPECT_EQ(dialogos, QStringList{QString::fromUtf8("pesquisa|RAZÃO SOCIAL|PARTE DUO|Consultando Remetente|SIM|NAO")});
    EXPECT_EQ(ordem(*t, "CnpjRemetente"), "");
    EXPECT_EQ(ordem(*t, "EnderecoRemetente"), "");
    // Either a closed data set or an open one without rows will do; no client may remain loaded.
    EXPECT_FALSE(t->ClientDataSet_Remetente->active() && !t->ClientDataSet_Remetente->isEmpty());
    dialogos.clear();
    resposta = QStringLiteral("66.666.666/0001-06");
    // Nothing is typed again: after the cancelled chooser the text is still in the box, and
    // leaving it repeats the search.
    t->saiDoRemetente();
    EXPECT_EQ(ordem(*t, "CnpjRemetente"), "66.666.666/0001-06");

    // F2 reopens the register in change mode and copies the sender again
    dialogos.clear();
    resposta = QStringLiteral("66.666.666/0001-06");
    // The register gets the current sender's number instead of a search text, and the last
    // argument is empty because no search took place.
    t->AlteraRemetente();
    EXPECT_EQ(dialogos, QStringList{QString::fromUtf8("cadastra|Alteração|66.666.666/0001-06|TELEFONE DE COLETA|"
                                                      "Alteração dos dados do Remetente|")});
}

TEST_F(ColetaPartesTela, theConsigneeAndTheDestinationModes)
{
    using B = cadastro::BuscaDeParte;
    auto t = tela();
    gravaDialogos(*t);
    t->Novo();
    // A new order starts with the consignee panel; the city panel comes up when the mode changes.
    EXPECT_TRUE(t->Panel_Destinatario->isVisibleTo(t.get()));
    EXPECT_FALSE(t->Panel_Cidade->isVisibleTo(t.get()));

    // a city no branch serves is "FR"; a served one its branch; the first contact is shown
    busca(t->MaskEdit_Destinatario, t->ComboBox_PesquisaDestinatario, B::Cnpj, "33.333.333/0001-03");
    t->saiDoDestinatario();
    EXPECT_EQ(ordem(*t, "CnpjDestinatario"), "33.333.333/0001-03");
    // The client's city is registered but has no entry among the served cities, so the destination
    // is "FR".
    EXPECT_EQ(ordem(*t, "FilialDestino"), "FR");
    busca(t->MaskEdit_Destinatario, t->ComboBox_PesquisaDestinatario, B::Fantasia, "PTPERTO");
    t->saiDoDestinatario();
    EXPECT_EQ(ordem(*t, "CnpjDestinatario"), "44.444.444/0001-04");
    // PERTINHO is listed as served by branch 02. The second consignee replaces both the number and
    // the destination branch of the first.
    EXPECT_EQ(ordem(*t, "FilialDestino"), "02");
    EXPECT_EQ(t->DBEdit_FoneDestinatario->text().trimmed(), "4040-4444");

    // declining a missing consignee changes nothing; accepting passes the consignee's arguments
    busca(t->MaskEdit_Destinatario, t->ComboBox_PesquisaDestinatario, B::Cnpj, "99.999.999/0001-99");
    sink.answer(ui::MessageResult::No);
    t->saiDoDestinatario();
    // Unlike the sender, the consignee survives a declined inclusion: the order keeps the one it
    // had.
    EXPECT_EQ(ordem(*t, "CnpjDestinatario"), "44.444.444/0001-04");
    EXPECT_TRUE(dialogos.isEmpty());
    sink.answer(ui::MessageResult::Yes);
    resposta = QStringLiteral("33.333.333/0001-03");
    // The unknown number is still in the box, so leaving it again asks once more, and this time
    // the answer is yes.
    t->saiDoDestinatario();
    EXPECT_EQ(dialogos, QStringList{QString::fromUtf8("cadastra|Inclusão|99.999.999/0001-99|TELEFONE DE COLETA|"
                                                      "Inclusão de Destinatarário|")});
    EXPECT_EQ(ordem(*t, "CnpjDestinatario"), "33.333.333/0001-03");

    // each mode stores its text and clears the columns it does not use
    const struct {
        cadastro::ModoDoDestino modo;
        const char *cadastro, *cnpj, *cidade;
        bool painelDestinatario, painelCidade;
    } modos[] = {
        {cadastro::ModoDoDestino::Cidade, "CIDADE INFORMADA", "", "CAMPINAS", false, true},
        {cadastro::ModoDoDestino::NaoInformado, "NÃO INFORMADO", "", "", false, false},
        {cadastro::ModoDoDestino::Destinatario, "DESTINATÁRIO INFORMADO", "33.333.333/0001-03", "", true, false},
    };
    for (const auto &m : modos) {
        SCOPED_TRACE(m.cadastro);
        // Consignee, city and state are filled in before each mode, so that a column that comes
        // out empty was cleared by the mode and was not empty already.
        campo(*t, "CnpjDestinatario")->setValue("33.333.333/0001-03");
        campo(*t, "Cidade")->setValue("CAMPINAS");
        campo(*t, "Uf")->setValue("SP");
        t->escolheModoDoDestino(int(m.modo));
        EXPECT_EQ(ordem(*t, "CadastroDestinatario"), QString::fromUtf8(m.cadastro));
        EXPECT_EQ(ordem(*t, "CnpjDestinatario"), m.cnpj);
        EXPECT_EQ(ordem(*t, "Cidade"), m.cidade);
        EXPECT_EQ(t->Panel_Destinatario->isVisibleTo(t.get()), m.painelDestinatario);
        EXPECT_EQ(t->Panel_Cidade->isVisibleTo(t.get()), m.painelCidade);
    }

    // a stored order shows its mode and consignee when loaded
    t->escolheModoDoDestino(int(cadastro::ModoDoDestino::Cidade));
    campo(*t, "Cidade")->setValue("CAMPINAS");
    campo(*t, "Uf")->setValue("SP");
    // The save needs a sender, though this test is about the destination.
    campo(*t, "CnpjRemetente")->setValue(kRemetenteDemo);
    ASSERT_TRUE(t->Confirmar()) << sink.texts().join(u'|').toStdString();
    // A second form has no memory of the choices made in the first, so what it shows comes from
    // the stored order.
    auto outra = tela();
    outra->Edit_Coleta->setText(campo(*t, "Coleta")->asString());
    ASSERT_TRUE(outra->pesquisaNumero());
    ASSERT_TRUE(outra->CarregaColeta());
    EXPECT_EQ(outra->ComboBox_Destino->currentIndex(), int(cadastro::ModoDoDestino::Cidade));
    EXPECT_FALSE(outra->Panel_Cidade->isHidden());
    EXPECT_TRUE(outra->Panel_Destinatario->isHidden());
    EXPECT_EQ(outra->DBEdit_Cidade->text().trimmed(), "CAMPINAS");
}

// The client's own pickup data changes as a side effect of saving an order. The test holds this to
// a save the server accepted: not a refused one and not a print.
TEST_F(ColetaPartesTela, theSendersPickupAddressAndTelephoneFollowOnlyTheSavedOrder)
{
    using B = cadastro::BuscaDeParte;
    auto t = tela();
    gravaDialogos(*t);
    t->Novo();
    busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, B::Cnpj, "11.111.111/0001-01");
    t->saiDoRemetente();
    // Telephone, address and contact person are changed on the order, not in the client register;
    // the save has to carry them over.
    campo(*t, "TelefoneRemetente")->setValue("3030-9999");
    campo(*t, "EnderecoRemetente")->setValue("NOVO LUGAR");
    campo(*t, "Pessoa")->setValue("MARIA");

    ASSERT_TRUE(t->Confirmar()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Endereco FROM ClienteColeta WHERE Cnpj='11.111.111/0001-01'")).toString(), "NOVO LUGAR");
    // The reference was not changed on the order, so the client's stays as it was.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT ColetaComplemento FROM ClienteColeta WHERE Cnpj='11.111.111/0001-01'")).toString(),
              "PORTAO 2");
    // The pickup telephone is replaced, not added: one contact remains, now with the person typed
    // on the order.
    EXPECT_EQ(contatos("11.111.111/0001-01"), QStringList{"TELEFONE DE COLETA|3030-9999|MARIA"});

    // a change the server refuses (a bill took the order meanwhile) leaves the client as it was
    const QString controle = ordem(*t, "Controle");
    // Written behind the form's back. The form loaded the order before the bill existed, so it
    // still allows the edit, and the refusal has to come from the server.
    db->exec(QStringLiteral("UPDATE Coleta SET FilialCte='01', ControleCte='000000000077' WHERE Controle=:C"), {{"C", controle}});
    t->ClientDataSet_Coleta->edit();
    campo(*t, "TelefoneRemetente")->setValue("3030-7777");
    campo(*t, "EnderecoRemetente")->setValue("OUTRO LUGAR");
    EXPECT_FALSE(t->Confirmar());
    // Still the address from the accepted save; "OUTRO LUGAR" did not get through, nor did the new
    // telephone.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Endereco FROM ClienteColeta WHERE Cnpj='11.111.111/0001-01'")).toString(), "NOVO LUGAR");
    EXPECT_EQ(contatos("11.111.111/0001-01"), QStringList{"TELEFONE DE COLETA|3030-9999|MARIA"});
    // Frees the order again, so that it can be printed below, and `Cancelar` drops the refused
    // changes from the form.
    db->exec(QStringLiteral("UPDATE Coleta SET FilialCte=NULL, ControleCte=NULL WHERE Controle=:C"), {{"C", controle}});
    t->Cancelar();
    sink.clear();

    // the client changes its pickup address later; printing the old order for the first time leaves it
    db->exec(QStringLiteral("UPDATE ClienteColeta SET Endereco='MAIS NOVO' WHERE Cnpj='11.111.111/0001-01'"));
    // A first print also updates the order, since it records the print. That update must not push
    // the order's older address back onto the client.
    ASSERT_TRUE(t->Imprimir()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Endereco FROM ClienteColeta WHERE Cnpj='11.111.111/0001-01'")).toString(), "MAIS NOVO");

    // a sender with no pickup telephone gets one on save
    t->Novo();
    // This client has a business telephone but no pickup one.
    busca(t->MaskEdit_Remetente, t->ComboBox_PesquisaRemetente, B::Cnpj, "22.222.222/0001-02");
    t->saiDoRemetente();
    campo(*t, "TelefoneRemetente")->setValue("5050-5555");
    campo(*t, "Pessoa")->setValue("PEDRO");
    ASSERT_TRUE(t->Confirmar()) << sink.texts().join(u'|').toStdString();
    // The business contact is left alone and a pickup contact is added beside it.
    EXPECT_EQ(contatos("22.222.222/0001-02"),
              (QStringList{"TELEFONE COMERCIAL|3030-1111|ANA", "TELEFONE DE COLETA|5050-5555|PEDRO"}));
    // The address was copied from the main one and not edited, so the save creates no pickup
    // address for the client.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ClienteColeta WHERE Cnpj='22.222.222/0001-02'")).toInt(), 0);
}
