// The blocking screen offscreen against the in-process server on SQLite or PostgreSQL: bills by
// number in every branch and series, by payer up to a date with invoiced ones listed but left,
// and a code never sent when none is chosen.
#include "appserver/db/Database.h"
#include "billing/registers/BloquearConhecimentos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Serves as sender, recipient and payer of every bill inserted here, so a search by this CNPJ can
// reach all of them.
constexpr auto Pagador = "33.445.566/0001-86";

// Drives the real screen through its widgets and checks the outcome in the database. Each test
// starts with three bills queued under 001 and one invoiced.
class BloquearConhecimentos : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        // Removes what an earlier run may have left under the control prefix shared by the test
        // bills, so the inserts below do not meet old rows.
        db->exec(QStringLiteral("Delete from CONHECIMENTOAFATURAR where Controle like '0000000077%'"));
        db->exec(QStringLiteral("Delete from CONTARECEBERCONHECIMENTO where Controle like '0000000077%'"));
        db->exec(QStringLiteral("Delete from CONHECIMENTO where Controle like '0000000077%'"));
        // number 00007701 in two branches and series; 7702 invoiced; 7703 issued after the date
        conhecimento("01", "000000007701", "01", "UNI", "00007701", QDate(2026, 12, 1), true);
        // Same number as the bill above but another control, branch and series, so a search by
        // number alone must find both.
        conhecimento("02", "000000007711", "02", "A", "00007701", QDate(2026, 12, 2), true);
        conhecimento("01", "000000007702", "01", "UNI", "00007702", QDate(2026, 12, 3), false);
        conhecimento("01", "000000007703", "01", "UNI", "00007703", QDate(2026, 12, 20), true);
        tela = new billing::TForm_BloquearConhecimentos(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        tela->show();
    }
    // The screen goes first because it was given brokers that belong to the fixture; the
    // connection is released before the server that supplied it.
    void TearDown() override
    {
        delete tela.data();
        db = {};
        f.reset();
    }
    // Inserts a printed bill and then one of two rows: a queue row with code 001 when naFila is
    // true, otherwise a link to invoice 00000099.
    void conhecimento(const char *filial, const char *controle, const char *origem, const char *serie, const char *numero, QDate emissao,
                      bool naFila)
    {
        // Both inserts share these parameters, though the second statement names only :F and :C.
        // The 15:00 issue time lets the date test show that the last day counts in full.
        const data::Params p{data::Param{QStringLiteral("F"), QLatin1String(filial)}, data::Param{QStringLiteral("C"), QLatin1String(controle)},
                             data::Param{QStringLiteral("O"), QLatin1String(origem)}, data::Param{QStringLiteral("S"), QLatin1String(serie)},
                             data::Param{QStringLiteral("N"), QLatin1String(numero)}, data::Param{QStringLiteral("P"), QLatin1String(Pagador)},
                             data::Param{QStringLiteral("E"), QDateTime(emissao, QTime(15, 0)), data::FieldType::DateTime}};
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal, SituacaoDaImpressaoDoCtrc) values (:F, :C, '01', :O, '02', "
                                ":S, :N, :E, :P, :P, :P, 'CIF', 100, 'DOCUMENTO IMPRESSO')"),
                 p);
        if (naFila)
            db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values (:F, :C, '001')"), p);
        else
            db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                    "values (:F, :C, '01', '00000099', 'A')"),
                     p);
    }
    // Sums up the queue in one line ordered by control, such as "7701=010 7703=001 7711=010". The
    // invoiced 7702 is absent as long as it has no queue row.
    QString codigos()
    {
        QStringList out;
        for (const data::Row &r : db->query(QStringLiteral("Select Controle, CodigoDeBloqueio from CONHECIMENTOAFATURAR where Controle like "
                                                           "'0000000077%' order by Controle"))
                 .rows)
            out << r.value(0).toString().trimmed().right(4) + u'=' + r.value(1).toString().trimmed();
        return out.join(u' ');
    }
    // Counts the history lines of the test bills; a block is expected to add one for each bill
    // changed.
    int historicos() { return db->scalar(QStringLiteral("Select count(*) from ConhecimentoHistoricoNova where Controle like '0000000077%'")).toInt(); }
    // Selects by the start of the item text, since the items carry more than the code. With no
    // match the selection stays as it was.
    void escolhe(const char *codigo)
    {
        for (int i = 0; i < tela->ComboBox_Codigo->count(); ++i)
            if (tela->ComboBox_Codigo->itemText(i).startsWith(QLatin1String(codigo)))
                tela->ComboBox_Codigo->setCurrentIndex(i);
    }

    // Declared before the fixture, which is built from its options, and therefore destroyed after
    // it.
    test::BancoDoTeste banco{"cvblq_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Becomes null if the screen is destroyed by other means, and deleting null in TearDown does
    // no harm.
    QPointer<billing::TForm_BloquearConhecimentos> tela;
    // Keeps the messages the screen shows, so the tests can read them back.
    ui::RecordingMessageSink mensagens;
};

TEST_F(BloquearConhecimentos, PorNumeroSemFilialNemSerieBloqueiaEmTodas)
{
    tela->Edit_Conhecimento->setText(QStringLiteral("7701"));
    // Emitted by hand because setText does not raise it, and the padding to eight digits depends
    // on it.
    emit tela->Edit_Conhecimento->editingFinished();
    EXPECT_EQ(tela->Edit_Conhecimento->text(), QStringLiteral("00007701"));
    tela->Button_OkNumero->click();
    // Controls 7701 and 7711 share the number across two branches and series.
    ASSERT_EQ(tela->ClientDataSet_Cnh->recordCount(), 2);
    escolhe("010");
    tela->Button_Confirmar->click();
    // Both bills found take the new code, while 7703, which has another number, keeps 001.
    EXPECT_EQ(codigos(), QStringLiteral("7701=010 7703=001 7711=010"));
    EXPECT_EQ(historicos(), 2);
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Alteração efetuada"));
    // The list itself must show the new block's description after confirming, not only the
    // database.
    tela->ClientDataSet_Cnh->first();
    EXPECT_EQ(tela->ClientDataSet_Cnh->fieldByName(QStringLiteral("DescricaoBloqueio"))->asString().trimmed(), QStringLiteral("FRETE CORTESIA"));
}

TEST_F(BloquearConhecimentos, PorCnpjListaOsFaturadosMasSoMudaAFila)
{
    tela->MaskEdit_Cnpj->setText(QLatin1String(Pagador));
    // 7702 was issued at 15:00 on this very day, so finding it shows that the limit covers the
    // whole day and not just midnight.
    tela->DateTimePicker_Data->setDate(QDate(2026, 12, 3));
    tela->Button_OkCnpj->click();
    QStringList listados;
    for (tela->ClientDataSet_Cnh->first(); !tela->ClientDataSet_Cnh->eof(); tela->ClientDataSet_Cnh->next())
        listados << tela->ClientDataSet_Cnh->fieldByName(QStringLiteral("Controle"))->asString().trimmed().right(4);
    // Sorted so the comparison does not depend on the order in which the screen lists the bills.
    listados.sort();
    // the invoiced 7702 is listed; 7703, issued after the date, is not
    EXPECT_EQ(listados.join(u' '), QStringLiteral("7701 7702 7711"));
    escolhe("010");
    tela->Button_Confirmar->click();
    EXPECT_EQ(codigos(), QStringLiteral("7701=010 7703=001 7711=010"));
    // Confirming must not create a queue row for the invoiced bill, even though it was in the
    // list.
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from CONHECIMENTOAFATURAR where Controle='000000007702'")).toInt(), 0);

    tela->MaskEdit_Cnpj->setText(QStringLiteral("99.999.999/0001-99"));
    tela->Button_OkCnpj->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Cliente não encontrado"));
}

// Leaves the code unselected with one bill loaded, and checks that neither the queue nor the
// history changes.
TEST_F(BloquearConhecimentos, SemCodigoEscolhidoNadaEEnviado)
{
    tela->Edit_FilialControle->setText(QStringLiteral("01"));
    tela->Edit_Controle->setText(QStringLiteral("000000007701"));
    tela->Button_OkControle->click();
    ASSERT_EQ(tela->ClientDataSet_Cnh->recordCount(), 1);
    // Index -1 clears the selection, whatever the screen had chosen on opening.
    tela->ComboBox_Codigo->setCurrentIndex(-1);
    tela->Button_Confirmar->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Escolha um código de bloqueio"));
    EXPECT_EQ(codigos(), QStringLiteral("7701=001 7703=001 7711=001"));
    EXPECT_EQ(historicos(), 0);
    // No bill has this control, so the search must end in the not-found message.
    tela->Edit_Controle->setText(QStringLiteral("000000009999"));
    tela->Button_OkControle->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Controle não encontrado"));
}

} // namespace
