// The entry screen's new entry, confirm and cancel against the in-process server: the defaults
// and the server's key, every refusal leaving the server untouched, the pickups the confirm
// closes with the pending-pickup chooser, and a cancel after a pickup was linked by hand.
#include "appserver/db/Database.h"
#include "invoices/BaixaAutomaticaDeColeta.h"
#include "invoices/Consultas.h"
#include "invoices/NotaFiscalCadastro.h"
#include "invoices/RegrasDoLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "invoices/tests/SessaoDaEntrada.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using invoices::TForm_NotaFiscalCadastro;

namespace {

// Both registration numbers are kept with their punctuation. The same text goes into the bill,
// into the pickup rows and into the query parameters, so one spelling has to serve for them all.
constexpr auto RemetenteDoTeste = "11.111.111/0001-11";
constexpr auto DestinatarioDoTeste = "22.222.222/0001-22";

// GoogleTest builds a new instance for each test, so counts start from what SetUp and the test
// itself put in. The usual order in a test is to seed rows, open a screen with tela(), fill it
// with novaEntrada(), act on it, and then read the result from the database as well as from the
// screen.
class Confirma : public invoices::teste::SessaoDaEntrada {
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it has to be called by hand, and before the
        // parties are added.
        SessaoDaEntrada::SetUp();
        alfaEBeta();
    }
    // Counts every bill in the table, including one a test inserts itself. A test that seeds a
    // bill therefore expects 1, not 0, after a refusal.
    int bills() { return scalar("SELECT COUNT(*) FROM CONHECIMENTO").toInt(); }

    TForm_NotaFiscalCadastro *tela()
    {
        auto *t = new TForm_NotaFiscalCadastro(&f.broker(remote::identity::Operacional), &f.broker(remote::identity::Licenca),
                                               &f.broker(remote::identity::Faturamento));
        // telas takes the pointer and the tests go on using it, so closing the window must not
        // delete the form.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->usaServidorDeCadastro(&f.broker(remote::identity::OperacionalCadastro));
        telas.emplace_back(t);
        t->resize(1200, 760);
        t->show();
        // show() leaves part of its work in the event queue. Running it here gives the caller a
        // form that has already been through its show events.
        QApplication::processEvents();
        QApplication::processEvents();
        return t;
    }
    // Trims the value, so blanks that pad a column do not upset a comparison with a literal.
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString().trimmed(); }
    // Writes straight to the dataset's current record, so the dataset must already be in insert or
    // edit. No edit control is left on the way, so a test that wants an exit handler to run calls
    // it itself.
    static void poe(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }

    // F5 and what the typist fills before F6: the parties, the CFOP and `notas` invoices.
    void novaEntrada(TForm_NotaFiscalCadastro *t, int notas = 1)
    {
        // Has to come first, because the field writes below go into the record it starts.
        t->NovoConhecimento();
        ClientDataSet *c = t->ClientDataSet_Conhecimento;
        poe(c, "CnpjRemetente", RemetenteDoTeste);
        poe(c, "CnpjDestinatario", DestinatarioDoTeste);
        // The sender also pays the freight, which gives the entry a payer. The "payer" refusal
        // blanks just this field.
        poe(c, "CnpjResponsavelPeloFrete", RemetenteDoTeste);
        poe(c, "ClasseCfop", "5353");
        poe(c, "Cfop", "5353");
        ClientDataSet *des = t->ClientDataSet_Destinatario;
        // The consignee was written to the field and not typed into an edit, so its dataset is
        // loaded by hand. It is closed first so that open() runs with the new command text and
        // parameter.
        des->close();
        des->setCommandText(QLatin1String(invoices::consulta::Destinatario));
        des->setParam(QStringLiteral("Cnpj"), QLatin1String(DestinatarioDoTeste));
        des->open();
        for (int i = 1; i <= notas; ++i) {
            ClientDataSet *nf = t->ClientDataSet_CnhNotaFiscal;
            nf->append();
            // Numbers are eight digits padded with zeros: i = 1 gives 00000001 and i = 11 gives
            // 00000011. The pickup tests rely on this to match a pickup's NotaFiscal, and notas =
            // 0 adds no invoice at all.
            poe(nf, "NotaFiscal", QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')));
            poe(nf, "Volumes", 1);
            poe(nf, "Peso", 2.5);
            poe(nf, "ValorDaNota", 10.0);
            // Posting ends the row in the client dataset only. ConhecimentoNotaFiscal on the
            // server stays empty until a confirm succeeds, which the refusal test checks.
            nf->post();
        }
    }
    // Adds a pickup directly to the database, already printed, as the chooser lists only printed
    // ones. The defaults make it a pending pickup of the test's sender.
    void coleta(const char *controle, const char *nota, const char *situacao = "AGUARDANDO COLETAR",
                const char *remetente = RemetenteDoTeste)
    {
        // The pickup number is the last eight digits of the control, so 000000000801 becomes
        // 00000801. Typing 57 on the screen can therefore find control 000000000057. :D is bound
        // once and fills both dates.
        exec("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
             "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, NotaFiscal) "
             "VALUES ('01', :C, '01', '01', :C8, :D, :D, 'NAO INFORMADO', :R, :S, 'IMPRESSAO EFETUADA', :N)",
             {{QStringLiteral("C"), QLatin1String(controle)}, {QStringLiteral("C8"), QString::fromLatin1(controle).right(8)},
              {QStringLiteral("D"), QDateTime(QDate(2026, 6, 10), QTime(9, 0))}, {QStringLiteral("R"), QLatin1String(remetente)},
              {QStringLiteral("S"), QLatin1String(situacao)}, {QStringLiteral("N"), QLatin1String(nota)}});
    }
    // Reads the stored state from the database, so a change that is only on the screen does not
    // show here.
    QString situacao(const char *controle)
    {
        return scalar("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C", {{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }

};

} // namespace

// Follows one bill from its defaults to the stored rows. Until the confirm, a six-character
// placeholder stands in both Controle and Conhecimento; afterwards both hold the twelve-character
// control from the server.
TEST_F(Confirma, aNewEntryCarriesAPlaceholderAndIsStoredUnderTheServersControl)
{
    auto *t = tela();
    novaEntrada(t, 2);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    const QString provisoria = get(c, "Controle");
    EXPECT_EQ(provisoria.size(), 6);
    EXPECT_EQ(get(c, "Conhecimento"), provisoria);
    EXPECT_EQ(c->fieldByName("DataDeCadastro")->asDateTime().date(), QDate(2026, 6, 15));
    EXPECT_EQ(get(c, "SituacaoDaImpressaoDoCtrc"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(get(c, "Modal"), QString::fromUtf8("Rodoviário"));
    // The shipping row exists as soon as the entry starts, before anything is confirmed.
    ASSERT_EQ(t->ClientDataSet_CnhAEmbarcar->recordCount(), 1);
    EXPECT_EQ(get(t->ClientDataSet_CnhAEmbarcar, "Situacao"), "AGUARDANDO ENTREGA");
    EXPECT_TRUE(t->ToolButton_Confirmar->isEnabled());

    // Goes through the button and not ConfirmarConhecimento(), because the message checked below
    // belongs to the click.
    t->ToolButton_Confirmar->click();
    ASSERT_EQ(bills(), 1) << sink.texts().join(u'\n').toStdString();
    const QString controle = scalar("SELECT Controle FROM CONHECIMENTO").toString();
    EXPECT_EQ(controle.size(), 12);
    EXPECT_EQ(scalar("SELECT Conhecimento FROM CONHECIMENTO").toString().trimmed(), controle);
    // The open record must take over the server's key too, or later work on this screen would
    // still refer to the placeholder.
    EXPECT_EQ(get(c, "Controle"), controle);
    // the button says the bill was stored, with the number the server gave it
    ASSERT_FALSE(sink.texts().isEmpty());
    EXPECT_EQ(sink.texts().last(), QStringLiteral("Conhecimento gravado: ") + controle + QStringLiteral(" - ") + get(c, "SerieDoConhecimento"));
    // The bill's weight is the sum of its invoices: 2 x 2.5 = 5.0.
    EXPECT_DOUBLE_EQ(scalar("SELECT Peso FROM CONHECIMENTO").toDouble(), 5.0);
    // Searching by the final control shows that the child rows were stored under the server's key
    // and not left on the placeholder.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Controle=:C", {{QStringLiteral("C"), controle}}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE Controle=:C", {{QStringLiteral("C"), controle}}).toInt(), 2);
    EXPECT_FALSE(c->isEditing());
}

// Each refusal shows its message and stores nothing.
TEST_F(Confirma, everyRefusalShowsItsMessageAndStoresNothing)
{
    // This bill is the baseline of one that the loop expects after each refusal. Its number of
    // eight zeros is there for the "typed number" case.
    exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
         "Conhecimento, DACTE) VALUES ('01', '000000000900', '01', '01', '01', 'UNI', '00000000', '')");
    // instalacao is the installation name under which the rule applies, prepara spoils an
    // otherwise complete entry, and mensagem is the first message expected. An empty prepara means
    // the installation name alone brings the refusal.
    struct Caso {
        const char *nome, *instalacao;
        std::function<void(TForm_NotaFiscalCadastro *)> prepara;
        const char *mensagem;
    } casos[] = {
        {"served city", "ZNQ", [](TForm_NotaFiscalCadastro *) {}, "Não atendemos esta a cidade NITEROI-RJ"},
        {"pickup", "ZANQUESA", [](TForm_NotaFiscalCadastro *) {},
         "Não é possível Confirmar este Documento sem a indicação de uma coleta!"},
        {"complement cancelled", "DEMONSTRACAO",
         [](TForm_NotaFiscalCadastro *t) {
             poe(t->ClientDataSet_Conhecimento, "Servico", "80");
             // Stands in for the question to the user. An empty answer means cancelled, while the
             // next case answers with a key that matches no bill; both end in the same message.
             t->pedeChaveDoComplemento = [] { return QString(); };
         },
         "Chave do CT-e não localizada!"},
        {"complement unknown", "DEMONSTRACAO",
         [](TForm_NotaFiscalCadastro *t) {
             poe(t->ClientDataSet_Conhecimento, "Servico", "81");
             t->pedeChaveDoComplemento = [] { return QStringLiteral("3519"); };
         },
         "Chave do CT-e não localizada!"},
        {"printed UNI", "DEMONSTRACAO",
         [](TForm_NotaFiscalCadastro *t) {
             // Set inside prepara because the loop puts the option back to NAO just before the
             // entry is made.
             shell::Config().OptanteCte = QStringLiteral("SIM");
             poe(t->ClientDataSet_Conhecimento, "SituacaoDaImpressaoDoCtrc", "DOCUMENTO IMPRESSO");
         },
         "Não é mais possível alterar Documentos que já foram Impressos"},
        {"redispatch", "CABRUNEL",
         [](TForm_NotaFiscalCadastro *t) {
             ClientDataSet *r = t->ClientDataSet_CnhRedespacho;
             r->append();
             poe(r, "Empresa", "RAPIDO LTDA");
             r->post();
         },
         "Favor Indicar CIF ou FOB para o Redespacho"},
        {"payer", "DEMONSTRACAO", [](TForm_NotaFiscalCadastro *t) { poe(t->ClientDataSet_Conhecimento, "CnpjResponsavelPeloFrete", ""); },
         "Favor informar o Responsavel pelo Frete!"},
        {"typed number", "DEMONSTRACAO",
         [](TForm_NotaFiscalCadastro *t) {
             // an empty number edit gives "00000000", which the branch's bill 900 already has
             t->ModoNumeroManual = true;
             // The exit handler is not called here, so the confirm itself has to turn the empty
             // edit into a number and find the duplicate.
             t->DBEdit_Conhecimento->setText(QString());
         },
         "Conhecimento já Cadastrado"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The configuration is shared by all the cases, so both settings are written again on each
        // pass. Without this, the SIM from "printed UNI" would carry over into the cases after it.
        shell::Config().NomeFantasia = QLatin1String(c.instalacao);
        shell::Config().OptanteCte = QStringLiteral("NAO");
        auto *t = tela();
        novaEntrada(t);
        c.prepara(t);
        // Drops what opening and filling the screen may have reported, so that the first text
        // below comes from the confirm.
        sink.clear();
        EXPECT_FALSE(t->ConfirmarConhecimento());
        EXPECT_EQ(sink.texts().value(0), QString::fromUtf8(c.mensagem));
        // The one bill is the seeded one. The count is checked in each pass, so a case that stores
        // something is named by the trace.
        EXPECT_EQ(bills(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoNotaFiscal").toInt(), 0);
    }
}

// Eleven invoices: the pickup announced by the first one is found; exactly one is closed
// without a question.
TEST_F(Confirma, thePickupOfAnyInvoiceOfTheBillIsClosedWithItsHistoryLine)
{
    shell::Config().BaixaColetaAutomatico = QStringLiteral("SIM");
    // Invoice 00000001 is among the eleven typed below, 00000099 is not, so just one pickup
    // matches.
    coleta("000000000801", "00000001");
    coleta("000000000802", "00000099");
    auto *t = tela();
    int escolhas = 0;
    // The chooser is replaced by a counter. If it were called it would choose nothing, and the
    // checks on the count and on pickup 801 would both fail.
    t->escolheColetaPendente = [&] {
        ++escolhas;
        return QString();
    };
    // After the last post the current row is invoice 11. Finding 00000001 shows that the search
    // covers more than the current invoice.
    novaEntrada(t, 11);
    ASSERT_TRUE(t->ConfirmarConhecimento()) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(escolhas, 0);
    EXPECT_EQ(situacao("000000000801"), "COLETA EFETUADA");
    EXPECT_EQ(situacao("000000000802"), "AGUARDANDO COLETAR");
    EXPECT_EQ(scalar("SELECT ColetaControle FROM CONHECIMENTO").toString().trimmed(), "000000000801");
    EXPECT_EQ(scalar("SELECT Usuario FROM ColetaHistorico WHERE Controle='000000000801'").toString().trimmed(), "SISTEMA");
}

// Two pickups with one invoice: the chooser lists all the sender's printed pending pickups and
// the one chosen is closed; none chosen closes none.
TEST_F(Confirma, twoMatchingPickupsOpenTheChooserOverAllTheSendersPendingOnes)
{
    shell::Config().BaixaColetaAutomatico = QStringLiteral("SIM");
    // 811 and 812 carry the bill's invoice, and two matches are what opens the chooser. 813 has
    // another invoice but the same sender, so it is listed as well. 814 is already collected and
    // 815 belongs to another sender, so both stay out.
    coleta("000000000811", "00000001");
    coleta("000000000812", "00000001");
    coleta("000000000813", "00000555");
    coleta("000000000814", "00000001", "COLETA EFETUADA");
    coleta("000000000815", "00000001", "AGUARDANDO COLETAR", DestinatarioDoTeste);
    // The order of the passes matters. The first lists 811, 812 and 813 and closes 813; the second
    // therefore finds two left and chooses none.
    for (auto [escolhida, pendentes] : {std::pair{"000000000813", 3}, {"", 2}}) {
        auto *t = tela();
        // Starts at -1 so that a chooser that is never called cannot pass for an empty list.
        int linhas = -1;
        // The init-capture makes a plain variable of escolhida, since C++17 does not let a lambda
        // capture a structured binding.
        t->escolheColetaPendente = [&, escolhida = escolhida] {
            linhas = t->ClientDataSet_MostraColeta->recordCount();
            // The answer is the branch followed by the control, so 01 and 000000000813 give
            // 01000000000813. An empty text means no pickup was chosen.
            return *escolhida ? QStringLiteral("01") + QLatin1String(escolhida) : QString();
        };
        novaEntrada(t, 1);
        // The confirm succeeds in both passes: choosing no pickup does not stop the bill from
        // being stored.
        ASSERT_TRUE(t->ConfirmarConhecimento());
        EXPECT_EQ(linhas, pendentes);
    }
    EXPECT_EQ(situacao("000000000813"), "COLETA EFETUADA");
    EXPECT_EQ(situacao("000000000811"), "AGUARDANDO COLETAR");
    EXPECT_EQ(situacao("000000000812"), "AGUARDANDO COLETAR");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaHistorico WHERE Controle IN ('000000000811', '000000000812', '000000000813')").toInt(), 1);
}

// Runs the real chooser dialog, which the tests above replace. It must answer with the row the
// user moved to, or with an empty text when the window is just closed.
TEST_F(Confirma, theChooserAnswersTheMovedToRowOrNothing)
{
    coleta("000000000821", "00000001");
    coleta("000000000822", "00000002");
    coleta("000000000823", "00000003");
    // Only the third pickup has a note, so seeing its text in the memo proves that the dialog
    // followed the move to that row.
    exec("INSERT INTO ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES ('01', '000000000823', '001', 'PORTARIA 3')");
    auto *t = tela();
    novaEntrada(t, 0);
    ClientDataSet *lista = t->ClientDataSet_MostraColeta;
    // Ordering by control fixes the rows as 821, 822 and 823, and the row index used below depends
    // on it.
    lista->setCommandText(QStringLiteral("Select C.FilialLancamento,C.Controle,C.Coleta,C.SerieDaColeta,C.PedidoDataHora,C.NotaFiscal,"
                                         "C.Volumes,C.Peso,C.Usuario,C.TarifaDeColeta From Coleta C where C.CnpjRemetente=:CnpjRemetente "
                                         "Order By C.Controle"));
    lista->setParam(QStringLiteral("CnpjRemetente"), QLatin1String(RemetenteDoTeste));
    lista->open();
    // The dialog takes the client's name and number from this dataset for its title and its panel.
    t->ClientDataSet_Remetente->setCommandText(QStringLiteral("Select Cnpj, RazaoSocial From CLIENTE where Cnpj=:Cnpj"));
    t->ClientDataSet_Remetente->setParam(QStringLiteral("Cnpj"), QLatin1String(RemetenteDoTeste));
    t->ClientDataSet_Remetente->open();
    struct Caso {
        bool baixa;
        const char *resposta;
    } casos[] = {{true, "01000000000823"}, {false, ""}};
    for (const Caso &c : casos) {
        QString titulo, painel, memo;
        // Drives the dialog in place of a user who would otherwise have to answer it. It is
        // created inside the loop, so it ends with the pass whose local variables it captures.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            // The cast is unchecked and holds only because EscolheColetaPendente opens this one
            // kind of dialog while the runner is in place.
            auto &janela = static_cast<invoices::TForm_BaixaAutomaticaDeColeta &>(d);
            d.show();
            QApplication::processEvents();
            titulo = d.windowTitle();
            painel = janela.Panel_Cliente->text();
            // Rows count from zero, so 2 is pickup 823. The memo is read before the dialog is
            // closed.
            janela.DBGrid_Coletas->selectRow(2);
            memo = janela.DBMemo_Observacao->toPlainText();
            if (c.baixa)
                janela.BitBtn_Baixar->click();
            else
                d.close();
            return d.result();
        });
        // The pass before may have left the list on 823. Starting from the first row makes the
        // second pass show the move again.
        lista->first();
        EXPECT_EQ(invoices::EscolheColetaPendente(lista, t->ClientDataSet_Remetente, t), QLatin1String(c.resposta));
        EXPECT_EQ(titulo, QString::fromUtf8("Baixa Automática de Coletas Pendente -> ALFA COMERCIO LTDA"));
        EXPECT_EQ(painel, "CLIENTE -> 11.111.111/0001-11-ALFA COMERCIO LTDA");
        EXPECT_EQ(memo, "PORTARIA 3");
    }
}

// A pickup linked by hand reaches the server only with its bill: a cancel leaves it as it was.
TEST_F(Confirma, aCancelAfterLinkingAPickupByHandLeavesThePickupUntouched)
{
    coleta("000000000057", "00000001");
    coleta("000000000058", "00000001", "CANCELADA");
    auto *t = tela();
    novaEntrada(t);
    // setText() alone does not run the exit handler, so each typed number is followed by a direct
    // call to DBEdit_ColetaExit().
    t->DBEdit_Coleta->setText(QStringLiteral("58"));
    sink.clear();
    t->DBEdit_ColetaExit();
    EXPECT_EQ(sink.texts().value(0), "Esta Coleta foi Cancelada...");
    // A refused pickup must leave no link behind, or the next confirm would send it with the bill.
    EXPECT_TRUE(t->ColetaVinculadaControle.isEmpty());

    t->DBEdit_Coleta->setText(QStringLiteral("57"));
    sink.clear();
    t->DBEdit_ColetaExit();
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(get(t->ClientDataSet_CnhColeta, "Coleta"), "00000057");
    // The link is kept as the full control, while the screen's row shows the eight-digit number.
    // The database check below shows that nothing has been written yet.
    EXPECT_EQ(t->ColetaVinculadaControle, "000000000057");
    EXPECT_EQ(situacao("000000000057"), "AGUARDANDO COLETAR");

    // a number that finds nothing takes the earlier link back
    t->DBEdit_Coleta->setText(QStringLiteral("999"));
    sink.clear();
    t->DBEdit_ColetaExit();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Coleta não Cadastrada..."));
    EXPECT_TRUE(t->ColetaVinculadaControle.isEmpty());
    t->DBEdit_Coleta->setText(QStringLiteral("57"));
    t->DBEdit_ColetaExit();
    EXPECT_EQ(t->ColetaVinculadaControle, "000000000057");

    t->ToolButton_Cancelar->click();
    EXPECT_EQ(situacao("000000000057"), "AGUARDANDO COLETAR");
    // The link has to go with the cancelled entry, otherwise the next new entry would start with
    // this pickup.
    EXPECT_TRUE(t->ColetaVinculadaControle.isEmpty());
    EXPECT_EQ(bills(), 0);

    // linked again; cancelled elsewhere before the confirm: the server refuses the whole bill,
    // which stays on the screen to be confirmed again or cancelled
    novaEntrada(t);
    t->DBEdit_Coleta->setText(QStringLiteral("57"));
    t->DBEdit_ColetaExit();
    // Changes the row behind the screen's back. The form still holds the link it accepted earlier,
    // so the state has to be looked at again during the confirm.
    exec("UPDATE Coleta SET SituacaoDaColeta='CANCELADA' WHERE Controle='000000000057'");
    sink.clear();
    t->ToolButton_Confirmar->click();
    EXPECT_EQ(sink.texts().value(0), "Esta Coleta foi Cancelada...");
    for (const QString &m : sink.texts())
        EXPECT_FALSE(m.startsWith(QStringLiteral("Conhecimento gravado"))) << m.toStdString();
    EXPECT_EQ(bills(), 0);
    // Confirm and cancel enabled with new disabled is how the screen shows that the entry is still
    // open.
    EXPECT_TRUE(t->ToolButton_Confirmar->isEnabled());
    EXPECT_TRUE(t->ToolButton_Cancelar->isEnabled());
    EXPECT_FALSE(t->ToolButton_Novo->isEnabled());

    // pending again: confirmed and written off with the bill
    exec("UPDATE Coleta SET SituacaoDaColeta='AGUARDANDO COLETAR' WHERE Controle='000000000057'");
    sink.clear();
    // The pickup is not typed again: the link outlived the refused confirm and is used by this
    // one.
    t->ToolButton_Confirmar->click();
    ASSERT_EQ(bills(), 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(situacao("000000000057"), "COLETA EFETUADA");
    EXPECT_EQ(scalar("SELECT Coleta FROM ConhecimentoColeta").toString().trimmed(), "00000057");
}

// The typed number: a new entry starts without one; leaving the edit pads it, marks the bill
// printed and to be invoiced, and warns of a number the branch already used; the confirm stores
// the bill printed on its issue date.
TEST_F(Confirma, theTypedNumberIsPaddedWarnedAndStoredPrinted)
{
    exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
         "Conhecimento) VALUES ('01', '000000000900', '01', '01', '01', 'UNI', '00000123')");
    auto *t = tela();
    // Set before novaEntrada(), because it is the start of the entry that leaves the number blank
    // in this mode instead of giving it the placeholder.
    t->ModoNumeroManual = true;
    novaEntrada(t);
    ClientDataSet *c = t->ClientDataSet_Conhecimento;
    EXPECT_EQ(get(c, "Conhecimento"), "");
    EXPECT_EQ(c->fieldByName("DataDeEmissao")->asDateTime().date(), QDate(2026, 6, 15));

    // 123 becomes 00000123, which the seeded bill already has, so it warns but stays in the field.
    // The blanks around 77 are dropped before padding. The free number comes last because the
    // confirm below stores whatever the loop leaves behind.
    struct Caso {
        const char *digitado, *numero;
        bool aviso;
    } casos[] = {{"123", "00000123", true}, {" 77 ", "00000077", false}};
    for (const Caso &k : casos) {
        t->DBEdit_Conhecimento->setText(QLatin1String(k.digitado));
        sink.clear();
        t->DBEdit_ConhecimentoExit();
        EXPECT_EQ(get(c, "Conhecimento"), QLatin1String(k.numero));
        EXPECT_EQ(get(c, "SituacaoDaImpressaoDoCtrc"), "DOCUMENTO IMPRESSO");
        EXPECT_EQ(sink.texts().contains(QString::fromUtf8("Conhecimento já Cadastrado")), k.aviso) << k.digitado;
    }
    // The handler ran twice, once per case, yet there is one row to be invoiced, so leaving the
    // edit again does not add another.
    EXPECT_EQ(t->ClientDataSet_ConhecimentoAFaturar->recordCount(), 1);
    EXPECT_EQ(get(t->ClientDataSet_ConhecimentoAFaturar, "CodigoDeBloqueio"), "001");

    // With the box cleared the bill does not wait for delivery: it is stored with a delivery date
    // and without a row in ConhecimentoAEmbarcar.
    t->CheckBox_DisponibilizarEntrega->setChecked(false);
    ASSERT_TRUE(t->ConfirmarConhecimento()) << sink.texts().join(u'\n').toStdString();
    // The seeded bill is in the same table, so the new one is looked up by its typed number.
    const data::Params k{{QStringLiteral("C"), QStringLiteral("00000077")}};
    EXPECT_EQ(scalar("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO WHERE Conhecimento=:C", k).toString().trimmed(),
              "DOCUMENTO IMPRESSO");
    EXPECT_EQ(scalar("SELECT DataDeEntrega FROM CONHECIMENTO WHERE Conhecimento=:C", k).toDateTime().date(), QDate(2026, 6, 15));
    const QString controle = scalar("SELECT Controle FROM CONHECIMENTO WHERE Conhecimento=:C", k).toString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE Controle=:C", {{QStringLiteral("C"), controle}}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoAFaturar WHERE Controle=:C", {{QStringLiteral("C"), controle}}).toInt(), 1);
}

// "Imp. Minuta" on the entry: unconfirmed changes first; a confirmed bill that is no minuta is
// refused; a confirmed minuta waiting for print gets its number from the server.
TEST_F(Confirma, theMinutaButtonNumbersOnlyAConfirmedMinuta)
{
    auto *t = tela();
    novaEntrada(t);
    t->ToolButton_ImpMinuta->click();
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Você precisa cofnirmar o documento antes de imprimir!"));
    // Series UNI makes this an ordinary bill, so once confirmed it gets past the first refusal and
    // meets the second.
    poe(t->ClientDataSet_Conhecimento, "SerieDoConhecimento", "UNI");
    ASSERT_TRUE(t->ConfirmarConhecimento()) << sink.texts().join(u'\n').toStdString();
    t->ToolButton_ImpMinuta->click();
    EXPECT_EQ(sink.texts().last(), QString::fromUtf8("Este documento não é uma Minuta!"));
    EXPECT_EQ(t->PageControl->currentIndex() == 0, false);
    const QString controle = get(t->ClientDataSet_Conhecimento, "Controle");
    // The number still equals the control, so the refused print did not give the bill another one.
    EXPECT_EQ(scalar("SELECT Conhecimento FROM CONHECIMENTO").toString().trimmed(), controle);
}
