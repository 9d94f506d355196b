// The one-bill correction screens on the in-process server with the demo database: renumbering
// found by number or invoice, the series before printing, and the deletion.
#include "appserver/db/Database.h"
#include "billoflading/AlterarSerie.h"
#include "billoflading/ConhecimentoNumero.h"
#include "billoflading/ExcluiConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Drives the correction screens against an in-process server and checks the messages they leave,
// the state of their widgets and the rows in the database. Each test starts from the six bills
// that SetUp writes, and each screen reaches them through one of the fixture's brokers. A test
// scripts the answer to a question before the call that asks it, and clears the recorded texts
// between steps so that it can compare the whole list. Screens are local to the tests, so they are
// destroyed before the server and connection they use.
class CorrecoesDoConhecimento : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Pins the fixture's clock one week after the issue date given to the bills, 2026-12-10,
        // so the day on which the tests run does not matter.
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        // The demo bills go first, so a search by number or invoice meets the six bills below and
        // no others.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The text is stored as written here: twelve digits for a control, eight for a printed
        // number. Bill 34, still waiting for printing, carries its control as its number.
        struct Ctrc {
            const char *filial, *controle, *origem, *serie, *numero, *situacao;
        };
        // 31 and 32 share invoice 00007777; 33 is cancelled; 34 waits for printing; 35 is invoiced
        const Ctrc ctrcs[] = {
            {"01", "000000000031", "01", "UNI", "00000401", "DOCUMENTO IMPRESSO"},
            {"02", "000000000032", "02", "UNI", "00000402", "DOCUMENTO IMPRESSO"},
            {"01", "000000000033", "01", "UNI", "00000403", "CANCELADO"},
            {"01", "000000000034", "01", "NF", "000000000034", "AGUARDANDO IMPRESSAO"},
            {"01", "000000000035", "01", "UNI", "00000405", "DOCUMENTO IMPRESSO"},
            {"01", "000000000036", "01", "NF", "00000406", "CTRC AGRUPADO"},
        };
        // The parameter name is given without the colon of the statement: p("F", ...) fills :F.
        const auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        for (const Ctrc &t : ctrcs)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, DataDeEmissao, "
                                    "SituacaoDaImpressaoDoCtrc, FreteTotal) VALUES (:F, :C, '01', :O, '02', :S, :N, '61.234.567/0001-17', "
                                    "'45.789.123/0001-91', '2026-12-10 00:00:00', :Sit, 99.5)"),
                     {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("O", QLatin1String(t.origem)),
                      p("S", QLatin1String(t.serie)), p("N", QLatin1String(t.numero)), p("Sit", QLatin1String(t.situacao))});
        // The columns are branch, control, invoice, volumes and value. The two rows of 34 feed the
        // totals of the series screen: 4 + 6 = 10 volumes and 100.25 + 200.5 = 300.75.
        const char *notas[][5] = {{"01", "000000000031", "00007777", "3", "10.5"},
                                  {"02", "000000000032", "00007777", "2", "20"},
                                  {"01", "000000000034", "00008881", "4", "100.25"},
                                  {"01", "000000000034", "00008882", "6", "200.5"}};
        // The last column goes to both Peso and ValorDaNota, because :P appears twice in the
        // statement.
        for (const auto &n : notas)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                    "Volumes, Peso, ValorDaNota) VALUES (:F, :C, '61.234.567/0001-17', :N, '1', '01', :V, :P, :P)"),
                     {p("F", QLatin1String(n[0])), p("C", QLatin1String(n[1])), p("N", QLatin1String(n[2])),
                      p("V", QByteArray(n[3]).toInt()), p("P", QByteArray(n[4]).toDouble())});
        // Bill 35 is printed just like 31. This link to invoice 00000088 is what gets it refused
        // as already invoiced.
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                "VALUES ('01', '000000000035', '01', '00000088', 'A')"));
    }
    // Reads one column of a bill. The column name is pasted into the statement because a parameter
    // cannot stand for an identifier. The lookup uses the control alone, which is enough while the
    // seeded controls are unique. A bill that no longer exists gives an empty text, which the
    // deletion test relies on.
    QString coluna(const char *col, const char *controle)
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM CONHECIMENTO WHERE Controle=:C").arg(QLatin1String(col)),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    // The unique_ptr owns the screen, so delete-on-close is switched off; otherwise closing the
    // screen would free it a second time.
    std::unique_ptr<TForm_ConhecimentoNumero> renumeracao()
    {
        auto t = std::make_unique<TForm_ConhecimentoNumero>(licenca, operacional);
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    // Selects the search by number, fills the three keys and searches. The number is typed without
    // zeros: after a hit, "401" reads 00000401 in MaskEdit_Antigo.
    static void porNumero(TForm_ConhecimentoNumero &t, const char *filial, const char *serie, const char *numero)
    {
        t.ComboBox_Consulta->setCurrentIndex(0);
        t.MaskEdit_Filial->setText(QLatin1String(filial));
        t.MaskEdit_Serie->setText(QLatin1String(serie));
        t.MaskEdit_Antigo->setText(QLatin1String(numero));
        t.Pesquisar();
    }

    // Must stay ahead of the members below: they are initialised from it in declaration order and
    // destroyed before it. The broker pointers do not own anything.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    remote::ConnectionBroker *acesso = &f.broker(remote::identity::Acesso);
    ui::RecordingMessageSink mensagens;
};

TEST_F(CorrecoesDoConhecimento, renumberingChecksTheBillFoundAndTheNumberOfThePanel)
{
    auto t = renumeracao();
    // nothing shown: nothing to confirm
    EXPECT_FALSE(t->BitBtn_Atualizar->isEnabled());
    // No seeded bill has number 999. A miss by number is silent, unlike a miss by invoice, which
    // gives a message.
    porNumero(*t, "01", "UNI", "999");
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_FALSE(t->BitBtn_Atualizar->isEnabled());

    // The refusal comes from the search itself, before a new number is typed, and quotes the
    // situation stored in the bill.
    porNumero(*t, "01", "UNI", "403");
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("Não é Permitido esta Alteração neste Documento, Motivo... Documento na Situação CANCELADO")});
    EXPECT_FALSE(t->BitBtn_Atualizar->isEnabled());
    mensagens.clear();
    porNumero(*t, "01", "UNI", "405");
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("Não é Permitido esta Alteração neste Documento, Motivo... Conhecimento já Faturado")});
    EXPECT_FALSE(t->BitBtn_Atualizar->isEnabled());

    // 401 is found; 402 exists only for origin 02, the panel's branch, so it is refused even
    // though the bill found is of origin 01
    mensagens.clear();
    // The recorded texts were cleared just before, so the later comparison holds the duplicate
    // message alone.
    porNumero(*t, "01", "UNI", "401");
    ASSERT_TRUE(t->BitBtn_Atualizar->isEnabled());
    EXPECT_EQ(t->MaskEdit_Antigo->text(), "00000401");
    // Changing the branch does not search again: bill 31 stays loaded while the panel now says 02,
    // which is where 402 exists.
    t->MaskEdit_Filial->setText(QStringLiteral("02"));
    t->MaskEdit_Novo->setText(QStringLiteral("402"));
    t->BitBtn_Atualizar->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Este Conhecimento já existe, não pode ser Trocado o Número")});
    EXPECT_EQ(coluna("Conhecimento", "000000000031"), "00000401");

    mensagens.clear();
    t->MaskEdit_Filial->setText(QStringLiteral("01"));
    t->MaskEdit_Novo->setText(QStringLiteral("410"));
    // The answer has to be set before the click, because the question is asked and answered inside
    // it.
    mensagens.answerYes();
    t->BitBtn_Atualizar->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Deseja Alterar o Número do Conhecimento 00000401 para este Núemro 00000410 ?")});
    // The typed 410 is padded to eight digits both in the question and in the stored number.
    EXPECT_EQ(coluna("Conhecimento", "000000000031"), "00000410");
    // A successful change closes the dataset and disables the button, so another change needs a
    // new search.
    EXPECT_FALSE(t->BitBtn_Atualizar->isEnabled());
    EXPECT_FALSE(t->ClientDataSet_Cto->active());
}

TEST_F(CorrecoesDoConhecimento, anInvoiceOfTwoBillsOpensTheChooser)
{
    auto t = renumeracao();
    // Index 1 switches to the search by invoice, which relabels the search button and hides the
    // panel of the number keys.
    t->ComboBox_Consulta->setCurrentIndex(1);
    EXPECT_EQ(t->BitBtn_Pesquisar->text(), "Consultar Nota Fiscal");
    EXPECT_TRUE(t->Panel_Conhecimento->isHidden());
    QStringList escolhas;
    std::pair<QString, QString> resposta;
    // Replaces the chooser dialog. It records the invoice asked about and returns resposta,
    // captured by reference so the test can change the answer between searches. The pair is branch
    // and control; an empty pair stands for a cancelled choice.
    t->escolheConhecimento = [&](const QString &nota) {
        escolhas << nota;
        return resposta;
    };
    t->MaskEdit_NotaFiscal->setText(QStringLiteral("00007777"));
    t->Pesquisar();   // cancelled: nothing changes
    EXPECT_EQ(escolhas, QStringList{QStringLiteral("00007777")});
    EXPECT_FALSE(t->ClientDataSet_Cto->active());
    EXPECT_FALSE(t->BitBtn_Atualizar->isEnabled());
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // The chosen pair decides which bill is loaded: 32 of branch 02, numbered 00000402, although
    // the configured branch is 01.
    resposta = {QStringLiteral("02"), QStringLiteral("000000000032")};
    t->Pesquisar();
    ASSERT_TRUE(t->ClientDataSet_Cto->active());
    EXPECT_EQ(t->Label_Conhecimento->text(), "00000402");
    EXPECT_TRUE(t->BitBtn_Atualizar->isEnabled());

    // one bill: no chooser
    escolhas.clear();
    t->MaskEdit_NotaFiscal->setText(QStringLiteral("00008881"));
    t->Pesquisar();
    EXPECT_TRUE(escolhas.isEmpty());
    EXPECT_EQ(t->ClientDataSet_Cto->fieldByName(QStringLiteral("Controle"))->asString(), "000000000034");
    // The messages have accumulated since the start of the test, so just the last one is compared.
    t->MaskEdit_NotaFiscal->setText(QStringLiteral("00000001"));
    t->Pesquisar();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Nota Fiscal não Cadastrada"));
}

TEST_F(CorrecoesDoConhecimento, seriesChangesBeforePrintingAndShowsTheInvoiceTotals)
{
    // The screen lives on the stack, so it must not delete itself when closed.
    TForm_AlterarSerie t(operacional);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.show();
    EXPECT_EQ(t.dxBarCombo_Serie->currentText(), "UNI");
    t.AlterarSerie();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Conhecimento para Alterar a Série.")});

    struct Caso {
        const char *controle, *mensagem;
    };
    // 31 is printed and 36 is grouped, so both are refused; control 99 does not exist.
    const Caso recusas[] = {{"31", "Série desta Nota náo pode mais ser Alterada."},
                            {"36", "Série desta Nota náo pode mais ser Alterada."},
                            {"99", "Nota não Cadastrada..."}};
    for (const Caso &c : recusas) {
        mensagens.clear();
        t.Edit_Controle->setText(QLatin1String(c.controle));
        // The text is set by code, so the padding to twelve digits is asked for explicitly before
        // the search.
        ASSERT_TRUE(t.completaControle());
        t.Pesquisar();
        // For a missing control the search gives the message and leaves the dataset empty, so
        // there is nothing to change. For the other cases the list is compared after the attempt,
        // which also proves that search and change together give one message.
        if (t.ClientDataSet_Conhecimento->isEmpty()) {
            EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.controle;
            continue;
        }
        t.AlterarSerie();
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.controle;
    }

    mensagens.clear();
    t.Edit_Controle->setText(QStringLiteral("34"));
    ASSERT_TRUE(t.completaControle());
    EXPECT_EQ(t.Edit_Controle->text(), "000000000034");
    t.Pesquisar();
    // Sums over the two invoices of bill 34; the value 300.75 is shown with a decimal comma.
    EXPECT_EQ(t.Label_TVolumes->text(), "10");
    EXPECT_EQ(t.Label_TValorDaNota->text(), "300,75");
    EXPECT_EQ(t.Label_Situacao->text(), "AGUARDANDO IMPRESSAO");
    // the series it already has still asks and calls
    t.dxBarCombo_Serie->setCurrentText(QStringLiteral("NF"));
    mensagens.answerYes();
    t.AlterarSerie();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Deseja Alterar a Série da Nota para NF ?")});
    EXPECT_FALSE(t.ClientDataSet_Conhecimento->active());
    // Even without a different series the call reached the server, which wrote one history row.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Controle='000000000034'")).toInt(), 1);

    // The previous change closed the dataset, so the bill is searched again; the edit still holds
    // the padded control.
    t.Pesquisar();
    t.dxBarCombo_Serie->setCurrentText(QStringLiteral("UNI"));
    mensagens.answerYes();
    t.AlterarSerie();
    EXPECT_EQ(coluna("SerieDoConhecimento", "000000000034"), "UNI");
    EXPECT_EQ(coluna("CodigoDoErroCte", "000000000034"), "000");
}

TEST_F(CorrecoesDoConhecimento, deletionPadsTheControlAndRefusesAnInvoicedBillBeforeAsking)
{
    // This screen works through the Acesso broker and is never shown; the test calls its deletion
    // directly.
    TForm_ExcluiConhecimento t(acesso);
    EXPECT_EQ(t.Edit_Filial->text(), "01");
    t.Edit_Controle->setText(QStringLiteral("35"));
    // Comparing the whole list proves that the refusal came without a question; no answer was
    // scripted either.
    t.Excluir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Este Conhecimento já esta Faturado e não poderá ser Excluido!")});
    EXPECT_EQ(coluna("Conhecimento", "000000000035"), "00000405");

    mensagens.clear();
    t.Edit_Controle->setText(QStringLiteral("x1"));
    t.Excluir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Utilize apenas números para este campo!")});

    mensagens.clear();
    // Answering No keeps the row. The question already shows the padded control, 34 as
    // 000000000034.
    mensagens.answerNo();
    t.Edit_Controle->setText(QStringLiteral("34"));
    t.Excluir();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Deseja Escluir o Controle 01/000000000034?")});
    EXPECT_EQ(coluna("Controle", "000000000034"), "000000000034");

    mensagens.clear();
    mensagens.answerYes();
    // The edit still holds control 34, so the same bill is asked about again, this time with Yes.
    t.Excluir();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Conhecimento Excluido com Sucesso!"));
    EXPECT_EQ(coluna("Controle", "000000000034"), "");
    // Both invoice rows of the bill go along with it.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE Controle='000000000034'")).toInt(), 0);
    mensagens.clear();
    // A second deletion of the same control finds no bill and says so without asking.
    t.Excluir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Conhecimento não Cadastrado!")});
}

} // namespace
