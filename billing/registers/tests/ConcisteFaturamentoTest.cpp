// The billing consistency check offscreen against the in-process server on SQLite or PostgreSQL:
// the period's end date left out, bills in both tables listed and taken out of the queue only
// while an invoice bills them, and printed bills in neither table.
#include "appserver/db/Database.h"
#include "billing/registers/ConcisteFaturamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// The client used as sender, recipient and payer of every bill in these tests.
constexpr auto Pagador = "33.445.566/0001-86";

// Seeds six bills that differ in date, in being in the queue and in their link to an invoice, then
// runs the check on the screen for November 2026. Tests read the result from the memo through
// listados and the queue from the database through naFila.
class ConcisteFaturamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        // Clears only the control numbers used here, and the bill itself last, after the queue and
        // invoice rows that refer to it.
        for (const char *t : {"CONHECIMENTOAFATURAR", "CONTARECEBERCONHECIMENTO", "CONHECIMENTO"})
            db->exec(QStringLiteral("Delete from %1 where Controle like '0000000066%'").arg(QLatin1String(t)));
        conhecimento("000000006601", QDate(2026, 11, 10), true, nullptr);          // waiting: consistent
        conhecimento("000000006602", QDate(2026, 11, 11), true, "FATURADO");       // both tables
        conhecimento("000000006603", QDate(2026, 11, 12), true, "CANCELADO");      // back in the queue
        conhecimento("000000006604", QDate(2026, 11, 13), false, nullptr);         // neither
        conhecimento("000000006605", QDate(2026, 11, 30), true, "FATURADO");       // on the end date
        conhecimento("000000006606", QDate(2026, 11, 1), false, nullptr);          // on the start date, neither
        // Created after the seeding; the two dates below set the period that the tests start from.
        tela = new billing::TForm_ConcisteFaturamento(&f->broker(remote::identity::Faturamento));
        tela->show();
        tela->DateTimePicker_Data->setDate(QDate(2026, 11, 1));
        tela->DateTimePicker_DataFim->setDate(QDate(2026, 11, 30));
    }
    void TearDown() override
    {
        // The QPointer turns null if the window has already been destroyed, and deleting null does
        // nothing. The screen goes before the server whose broker it uses.
        delete tela.data();
        db = {};
        f.reset();
    }
    void conhecimento(const char *controle, QDate emissao, bool naFila, const char *vinculo)
    {
        // One parameter list for all three statements, each using the names it needs. A null
        // vinculo becomes an empty text here, but is never stored, as the link row is then not
        // inserted.
        const data::Params p{data::Param{QStringLiteral("C"), QLatin1String(controle)}, data::Param{QStringLiteral("P"), QLatin1String(Pagador)},
                             data::Param{QStringLiteral("E"), QDateTime(emissao, QTime(10, 0)), data::FieldType::DateTime},
                             data::Param{QStringLiteral("V"), QLatin1String(vinculo ? vinculo : "")}};
        // Issued at ten in the morning, so a bill of 30/11 lies after the midnight that begins the
        // end date.
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', '02', "
                                "'UNI', :C, :E, :P, :P, :P, 'CIF', 150.5, 'DOCUMENTO IMPRESSO')"),
                 p);
        if (naFila)
            db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"), p);
        if (vinculo)
            db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                    "values ('01', :C, '01', '00000055', 'A', :V)"),
                     p);
    }
    QStringList listados()
    {
        QStringList out;
        // Takes the second word of each line and its last four digits: "01 000000006602 Cnh" gives
        // "6602".
        for (const QString &l : tela->Memo_Resultado->toPlainText().split(u'\n', Qt::SkipEmptyParts))
            out << l.section(u' ', 1, 1).right(4);
        return out;
    }
    bool naFila(const char *controle)
    {
        // The query gives 1 when the bill is in the queue and null when there is no row.
        return !db->scalar(QStringLiteral("Select 1 from CONHECIMENTOAFATURAR where Controle=:C"), {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
                    .isNull();
    }

    test::BancoDoTeste banco{"cvcon_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QPointer<billing::TForm_ConcisteFaturamento> tela;
    ui::RecordingMessageSink mensagens;
};

TEST_F(ConcisteFaturamento, NasDuasTabelasRetiraDaFilaSoOQueAFaturaAindaCobra)
{
    tela->ComboBox_Tipo->setEditText(QStringLiteral("CNH nas 2 Tabelas"));
    tela->CheckBox_Apaga->setChecked(true);
    tela->ToolButton_Verificar->click();
    // 6605 was issued on the end date; 6603's link was cancelled
    EXPECT_EQ(listados(), QStringList{QStringLiteral("6602")});
    // Pins the whole line once, with the date, the spacing and the decimal comma; the other checks
    // look only at the control numbers.
    EXPECT_EQ(tela->Memo_Resultado->toPlainText().trimmed(),
              QStringLiteral("01 000000006602 Cnh 000000006602 CNPJ 33.445.566/0001-86 TECIDOS CAMPINAS IND - 11/11/2026       Frete 150,5"));
    // Of the three bills in both tables only 6602 leaves the queue: the link of 6603 is cancelled
    // and 6605 is outside the period.
    EXPECT_FALSE(naFila("000000006602"));
    EXPECT_TRUE(naFila("000000006603"));
    EXPECT_TRUE(naFila("000000006605"));
    EXPECT_TRUE(tela->ToolButton_Fechar->isEnabled());
    // Running the check again finds nothing, because 6602 is now in one table only.
    tela->ToolButton_Verificar->click();
    EXPECT_TRUE(listados().isEmpty());

    // the server itself keeps the queue row of a bill no invoice bills
    data::DataPacket chaves;
    // Builds by hand the key packet for the server call, bypassing the screen's own choice of
    // bills.
    for (const char *nome : {"FilialLancamento", "Controle"}) {
        data::FieldDef d;
        d.name = QLatin1String(nome);
        d.size = 12;
        chaves.fields << d;
    }
    chaves.rows << data::Row{QStringLiteral("01"), QStringLiteral("000000006603")};
    // Bill 6603 has a link row, but a cancelled one, so the server removes no row and answers 0.
    EXPECT_EQ(f->broker(remote::identity::Faturamento).appServer().call(QStringLiteral("RetiraDaFilaDeFaturamento"), {QVariant::fromValue(chaves)}).toInt(), 0);
    EXPECT_TRUE(naFila("000000006603"));
}

TEST_F(ConcisteFaturamento, NaoFaturadoListaOsImpressosForaDasDuasTabelas)
{
    // No type has been chosen yet, so the check must stop with a message.
    tela->ToolButton_Verificar->click();
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Escolha o Tipo de Verificação!"));
    tela->ComboBox_Tipo->setEditText(QString::fromUtf8("CNH não Faturado"));
    tela->CheckBox_Apaga->setChecked(true);
    tela->ToolButton_Verificar->click();
    // The start date counts, as 6606 was issued on it. It comes after 6604 although it is older,
    // so the list is not in date order.
    EXPECT_EQ(listados(), (QStringList{QStringLiteral("6604"), QStringLiteral("6606")}));
    EXPECT_TRUE(naFila("000000006602"));   // the option does nothing here

    // A period without any of the seeded bills, to reach the message for an empty result.
    tela->DateTimePicker_Data->setDate(QDate(2020, 1, 1));
    tela->DateTimePicker_DataFim->setDate(QDate(2020, 1, 2));
    tela->ToolButton_Verificar->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não CTRC para ser Verificado!"));
}

} // namespace
