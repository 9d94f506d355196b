// The freight-contract re-print against the in-process server on the demo database: the number
// fields, each search kind on printed contracts of the chosen branch only, the screen without a
// contract series, and the print call.
#include "contracts/carriers/ReimpressaoContratoDeFrete.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using contracts::carriers::TForm_ReimpressaoContratoDeFrete;

namespace {

// Drives the re-print screen against an in-process server holding four contracts, and catches the
// print call before anything is printed. The contracts are chosen so that a search ignoring the
// branch, the status or the hour of issue would return a wrong list. Each test builds its own
// screen, fills the fields, runs the search and compares the control numbers found, the messages
// shown or the arguments of the print call. The print function is shared by the class, so it is
// put back at the end.
class Reimpressao : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = std::make_unique<test::ServerFixture>();
        c = f->connection();
        // The screen finds its data through this shared broker, which must lead to this test's
        // server before the screen is built.
        shell::dmConexao().ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        shell::Config().Filial = QStringLiteral("01");
        // The driver comes before the contracts that name him. Contracts 1 and 3 share a number
        // but not a branch; contract 2 has the plate and trip of contract 1 but is cancelled;
        // contract 4 has another plate and was issued at 15:00 on the last day searched.
        for (const char *sql : {
                 "INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('111.111.111-11', 'JOSE DA SILVA')",
                 "INSERT INTO ContratoDeFrete (Filial, Controle, Serie, Contrato, FilialDestino, Emissao, Placa, Motorista, Situacao, "
                 "FilialViagem, NumeroDaViagem) VALUES "
                 "('01', '000000000001', 'CF', '000000000123', '02', '2026-06-10 09:00:00', 'ABC-1234', '111.111.111-11', "
                 "'DOCUMENTO IMPRESSO', '01', '00000045'), "
                 "('01', '000000000002', 'CF', '000000000124', '02', '2026-06-12 15:00:00', 'ABC-1234', '111.111.111-11', "
                 "'CANCELADO', '01', '00000045'), "
                 "('02', '000000000003', 'CF', '000000000123', '01', '2026-06-10 10:00:00', 'ABC-1234', '111.111.111-11', "
                 "'DOCUMENTO IMPRESSO', '02', '00000045'), "
                 "('01', '000000000004', 'CF', '000000000125', '02', '2026-06-12 15:00:00', 'XYZ-9876', '111.111.111-11', "
                 "'DOCUMENTO IMPRESSO', '01', '00000046')"})
            c->exec(QString::fromUtf8(sql));
        m_impressora = TForm_ReimpressaoContratoDeFrete::impressora();
        // Takes the place of the real print function and writes its six arguments down as text,
        // the preview flag as SIM or NAO. It returns true, so the screen goes on as after a good
        // print.
        TForm_ReimpressaoContratoDeFrete::impressora() = [this](const QString &filial, const QString &controle, const QString &viagem,
                                                                 const QString &codigo, int copias, bool visualizar) {
            impressoes << QStringList{filial, controle, viagem, codigo, QString::number(copias), visualizar ? "SIM" : "NAO"};
            return true;
        };
    }
    void TearDown() override
    {
        TForm_ReimpressaoContratoDeFrete::impressora() = m_impressora;
        c = {};
        f.reset();
    }
    // Lists the control numbers in the result. A data set that is not open counts as nothing
    // found, and the sorting makes the comparison independent of the order in which the server
    // sends the rows.
    QStringList controles(TForm_ReimpressaoContratoDeFrete &t)
    {
        QStringList r;
        data::ClientDataSet *ds = t.ClientDataSet_Contrato;
        if (!ds->active())
            return r;
        for (int i = 0; i < ds->recordCount(); ++i)
            r << ds->valueAt(i, ds->fieldByName(QStringLiteral("Controle"))).toString().trimmed();
        r.sort();
        return r;
    }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    QList<QStringList> impressoes;
    TForm_ReimpressaoContratoDeFrete::Impressora m_impressora;
};

TEST_F(Reimpressao, osNumerosSaoCompletadosComZerosOuPedemSoNumeros)
{
    TForm_ReimpressaoContratoDeFrete t;
    // A case holds the field, its full width, the text typed, the text that must remain and
    // whether it is accepted.
    struct Caso { QLineEdit *campo; int digitos; const char *digitado, *fica; bool ok; };
    const Caso casos[] = {{t.Edit_Contrato, 12, "123", "000000000123", true},
                          {t.Edit_Viagem, 8, "45", "00000045", true},
                          {t.Edit_Contrato, 12, "12A", "12A", false},
                          {t.Edit_Viagem, 8, "X", "X", false}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.digitado);
        // The sink serves all the cases, so it is emptied for each one to be counted alone.
        sink.messages.clear();
        k.campo->setText(QLatin1String(k.digitado));
        // Leaving the field fills a number with zeros up to its width, "45" becoming "00000045"
        // for 8 digits. A text with a letter stays as typed, so the user can correct it, and
        // brings one message.
        EXPECT_EQ(t.SaiuDoNumero(k.campo, k.digitos), k.ok);
        EXPECT_EQ(k.campo->text(), QLatin1String(k.fica));
        EXPECT_EQ(sink.messages.size(), k.ok ? 0 : 1);
        if (!k.ok)
            EXPECT_EQ(sink.messages.first().text, QString::fromUtf8("Utilize somente Números para este Campo"));
    }
}

TEST_F(Reimpressao, cadaPesquisaAchaSoOsImpressosDaFilialEscolhida)
{
    TForm_ReimpressaoContratoDeFrete t;
    EXPECT_FALSE(t.semSerie());
    // The branch of the configuration is selected from the start, without any action by the user.
    EXPECT_TRUE(t.ComboBox_Filial->currentText().startsWith("01-"));
    EXPECT_EQ(t.ComboBox_Filial->findText("FR", Qt::MatchStartsWith), -1);
    const QDate inicio(2026, 6, 10), fim(2026, 6, 12);
    // The screen has two pairs of dates, one for the search by period and one for plate and
    // period; both get the same three days.
    t.DateEdit_Inicio->setDate(inicio);
    t.DateEdit_Fim->setDate(fim);
    t.DateEdit_InicioPlaca->setDate(inicio);
    t.DateEdit_FimPlaca->setDate(fim);
    struct Caso { int tipo; const char *texto; QStringList achados; };
    // The first three searches must all come down to contract 1: its number also exists in branch
    // 02, and its plate and trip also belong to the cancelled contract 2.
    const Caso casos[] = {{0, "123", {"000000000001"}},
                          {1, "ABC-1234", {"000000000001"}},
                          {2, "45", {"000000000001"}},
                          // the contract issued at 15:00 on the last day is in the period
                          {3, "", {"000000000001", "000000000004"}},
                          {4, "XYZ-9876", {"000000000004"}}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.tipo);
        t.ComboBox_TipoDePesquisa->setCurrentIndex(k.tipo);
        // Indexed by the kind of search. Kind 3 goes by dates alone and has no text field, hence
        // the null that is tested before use.
        QLineEdit *campos[] = {t.Edit_Contrato, t.MaskEdit_Placa, t.Edit_Viagem, nullptr, t.MaskEdit_PlacaPeriodo};
        if (campos[k.tipo])
            campos[k.tipo]->setText(QLatin1String(k.texto));
        t.Pesquisa();
        EXPECT_EQ(controles(t), k.achados);
    }
    // the other branch's printed contract of the same number
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText("02-", Qt::MatchStartsWith));
    t.ComboBox_TipoDePesquisa->setCurrentIndex(0);
    t.Edit_Contrato->setText("123");
    t.Pesquisa();
    EXPECT_EQ(controles(t), QStringList{"000000000003"});
    // None of the six searches so far came back empty, so no message may have appeared.
    EXPECT_TRUE(sink.messages.isEmpty());

    // the cancelled contract is never listed: its number finds nothing
    t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText("01-", Qt::MatchStartsWith));
    t.Edit_Contrato->setText("124");
    // A cancelled contract gets the same answer as a number that does not exist: an empty list and
    // one message.
    t.Pesquisa();
    EXPECT_TRUE(controles(t).isEmpty());
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.first().text, QString::fromUtf8("Contrato não Cadastrado ou não Disponível para Re-Impressão"));
}

TEST_F(Reimpressao, impressaoRecebeOsSeisArgumentosEORecusaDoCancelado)
{
    TForm_ReimpressaoContratoDeFrete t;
    t.Edit_Contrato->setText("123");
    t.Pesquisa();
    t.Impressao();
    ASSERT_EQ(impressoes.size(), 1);
    // Number and trip go out at full width, with one copy and the preview on.
    EXPECT_EQ(impressoes.first(), QStringList({"01", "000000000001", "00000045", "9999", "1", "SIM"}));
    // Printing again leaves the contract's status as it was.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Situacao from ContratoDeFrete where Controle='000000000001'")).toString().trimmed(),
              "DOCUMENTO IMPRESSO");
    // a row that reads cancelled (changed after the search) is refused
    t.ClientDataSet_Contrato->fieldByName("Situacao")->setReadOnly(false);
    // The change is made in the client's row and not sent, so the refusal below comes from what
    // the screen holds at that moment.
    t.ClientDataSet_Contrato->edit();
    t.ClientDataSet_Contrato->fieldByName("Situacao")->setValue(QStringLiteral("CANCELADO"));
    t.ClientDataSet_Contrato->post();
    t.Impressao();
    // Still the one call from before: the cancelled row was stopped ahead of the print function.
    EXPECT_EQ(impressoes.size(), 1);
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, QString::fromUtf8("Não é possível ReImprimir este Contrato de Frete porque ele está Cancelado!"));
}

TEST_F(Reimpressao, filialSemSerieDeContratoFechaATela)
{
    c->exec(QStringLiteral("DELETE FROM FormularioSerieFilial where TipoDeFormulario='CONTRATO DE FRETE'"));
    // The screen deletes itself, so it lives on the heap and is watched through a QPointer, which
    // turns null once the object is gone.
    QPointer<TForm_ReimpressaoContratoDeFrete> t = new TForm_ReimpressaoContratoDeFrete;
    EXPECT_TRUE(t->semSerie());
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.first().text, QString::fromUtf8("Não há uma serie de \"CONTRATO DE FRETE\" cadastrada para esta filial"));
    t->show();
    // Qt does not deliver deferred deletions from processEvents(), so they are sent explicitly.
    // The loop stops as soon as the screen is gone, and after five rounds at the latest, so a
    // screen that stays open fails the test instead of hanging it.
    for (int i = 0; i < 5 && t; ++i) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(t.isNull());
}

} // namespace
