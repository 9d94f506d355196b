// The invoice, duplicata and label print screens offscreen against the in-process server: the
// selections, the run from the current row, the print mark only after a print, the layout each
// installation and bearer asks, the labels' jobs; and the text layouts through the dispatcher.
#include "appserver/db/Database.h"
#include "billing/tests/LayoutsTrocados.h"
#include "billing/ImpDuplicata.h"
#include "billing/ImpressaoDeEtiquetasDaEmpresa.h"
#include "billing/ImpressaoDeEtiquetasDeFatura.h"
#include "billing/ImpressaoDeFaturas.h"
#include "billing/ImprimeFatura.h"
#include "billing/layouts/LayoutsDeTexto.h"
#include "billing/printouts/FormulariosDaFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;
using Situacao = ResultadoDaFatura::Situacao;

namespace {

// Exercises the print screens by calling their methods directly on forms that are never shown,
// then checks what reached the outside. A test seeds or alters rows through the server connection,
// sets the configuration, builds a form on the billing broker, selects rows and calls Imprimir.
// Results come back through shared fixture records: impressoes for calls to the page layouts,
// textos for text jobs, mensagens for what the user was told, and situacao() for the print mark in
// the table. The last test calls ImprimeFatura without a screen. Configuration must be set before
// the form is built, and the list cursor placed just before printing.
struct Impressao {
    QString codigo, fatura;
    bool visualizar;
};

// Key shared by the FATURAMENTOLOTE row and the invoices' NumeroDoLote; the batch selection finds
// nothing unless both hold this same text.
const char *const Lote = "2026/12/10 09:00:00";

// Replaces process-wide state for one test: an environment variable, the configuration, the
// dispatcher's broker, the text output hook and the layout table. What SetUp replaces, TearDown or
// the destructor of layouts must put back, or the next test in the program inherits it.
class ImpressaoDeFaturasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("CARROVELOX_HOME", home.path().toUtf8());
        // Copied before the fields below are overwritten, because Config() hands out the one
        // shared object; TearDown assigns this copy back.
        anterior = shell::Config();
        shell::Config().Empresa = QStringLiteral("07");
        shell::Config().Filial = QStringLiteral("03");
        shell::Config().NomeFantasia = QStringLiteral("TRANSPORTES DEMO");
        DefineBrokerDaFatura(&f.broker(remote::identity::Faturamento));
        // The document is recorded before the answer is given, so a refused job still counts in
        // textos. The hook that was in place is kept in saida.
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            textos << d;
            return !falhaNoTexto;
        });
        // every code the screens call answers through a recorder that says how it went
        for (const char *codigo : {"0000", "FARC", "9999", "9998", "0001"}) {
            // Captured by value below, since the loop variable is gone by the time a screen calls
            // the layout.
            const QString c = QLatin1String(codigo);
            layouts.troca(c, [this, c](const DadosDaFatura &d, const PedidoDaFatura &p) {
                const QString fatura = d.fatura.texto(QStringLiteral("Fatura")).trimmed();
                impressoes.append({c, fatura, p.Visualizar});
                ResultadoDaFatura r;
                // The failure test comes before the preview test, so the invoice named in falha
                // fails in either mode. Any other invoice answers according to the Visualizar flag
                // of the request.
                r.situacao = fatura == falha ? Situacao::Falhou : p.Visualizar ? Situacao::Visualizada : Situacao::Impressa;
                return r;
            });
        }
        auto c = f.connection();
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep) "
                "Values ('11.222.333/0001-44', 'LOJAS REUNIDAS LTDA', 'RUA', 'DAS FLORES', '45', 'CENTRO', 'CAMPINAS', 'SP', '13010-000'), "
                "('22.333.444/0001-55', 'ATACADO DO NORTE SA', 'AV', 'BRASIL', '1000', 'JARDINS', 'SAO PAULO', 'SP', '01430-000')");
        c->exec(QStringLiteral("Insert Into FATURAMENTOLOTE (NumeroDoLote) Values ('%1')").arg(QLatin1String(Lote)));
        // The seed rows differ in one trait at a time: 801 has two instalments, 802 another
        // customer, 803 is already printed, 804 is cancelled, 805 has no value and no batch.
        // Number 803 exists in companies 07 and 08, so a selection that ignores the company shows
        // both. Expected lists and totals in the tests below depend on these rows.
        fatura("07", "00000801", "AGUARDANDO IMPRESSAO", "ATIVA", 300, 2);
        fatura("07", "00000802", "AGUARDANDO IMPRESSAO", "ATIVA", 200, 1, "22.333.444/0001-55");
        fatura("07", "00000803", "FATURA IMPRESSA", "ATIVA", 100, 1);
        fatura("07", "00000804", "AGUARDANDO IMPRESSAO", "CANCELADA", 100, 1);
        fatura("07", "00000805", "AGUARDANDO IMPRESSAO", "ATIVA", 0, 1, "11.222.333/0001-44", false);
        fatura("08", "00000803", "AGUARDANDO IMPRESSAO", "ATIVA", 50, 1, "11.222.333/0001-44", false);
    }
    void TearDown() override
    {
        // The hook set in SetUp captures this fixture, so it has to be out of place before the
        // object is destroyed.
        print::setTextOutputHook(saida);
        // the real layouts back in the dispatcher's table
        RegistraLayoutsDePagina();
        RegistraLayoutsDeTexto();
        LiberaForm_Fat();
        // The broker belongs to the server fixture, which is destroyed after TearDown; the
        // dispatcher must not keep its address.
        DefineBrokerDaFatura(nullptr);
        shell::Config() = anterior;
        qunsetenv("CARROVELOX_HOME");
    }
    // Writes one invoice of series F01 with its instalments. The instalment values do not follow
    // valor: they are fixed at 100, so a test that needs matching sums cannot take them from here.
    void fatura(const char *empresa, const char *numero, const char *impressao, const char *situacao, double valor, int duplicatas,
                const char *cnpj = "11.222.333/0001-44", bool noLote = true)
    {
        auto c = f.connection();
        // Used by both inserts, so the instalments always carry the company and number of their
        // invoice.
        const data::Params chave{{QStringLiteral("E"), QLatin1String(empresa)}, {QStringLiteral("F"), QLatin1String(numero)}};
        c->exec("Insert Into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, Refaturado, "
                "NumeroDoLote, SituacaoImpressao, SituacaoDaFatura) Values (:E, :F, 'F01', :C, :D, :V, 0, 0, :L, :I, :S)",
                chave + data::Params{{QStringLiteral("C"), QLatin1String(cnpj)},
                                     {QStringLiteral("D"), QDateTime(QDate(2026, 12, 10), QTime(0, 0))},
                                     {QStringLiteral("V"), valor},
                                     {QStringLiteral("L"), noLote ? QVariant(QLatin1String(Lote)) : QVariant(QString())},
                                     {QStringLiteral("I"), QLatin1String(impressao)},
                                     {QStringLiteral("S"), QLatin1String(situacao)}});
        // Ordem is position over count, each padded to three digits: with two instalments the rows
        // are 001/002 due on 11 January 2027 and 002/002 due on the 12th. The day is 10 + i, so
        // the date stays valid up to 21 instalments.
        for (int i = 1; i <= duplicatas; ++i)
            c->exec("Insert Into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, ValorDaDuplicata, "
                    "Saldo) Values (:E, :F, 'F01', :O, :V, '001', 100, 100)",
                    chave + data::Params{{QStringLiteral("O"), QStringLiteral("%1/%2").arg(i, 3, 10, QLatin1Char('0')).arg(duplicatas, 3, 10, QLatin1Char('0'))},
                                         {QStringLiteral("V"), QDateTime(QDate(2027, 1, 10 + i), QTime(0, 0))}});
    }
    // Reads the mark from the table instead of the screen's dataset, so it proves that the change
    // was stored. The series is fixed to F01, as fatura() writes it.
    QString situacao(const char *empresa, const char *numero)
    {
        return f.connection()
            ->scalar(QStringLiteral("Select SituacaoImpressao From CONTARECEBER where Empresa=:E and Fatura=:F and SerieDaFatura='F01'"),
                     {{QStringLiteral("E"), QLatin1String(empresa)}, {QStringLiteral("F"), QLatin1String(numero)}})
            .toString()
            .trimmed();
    }
    // Gives the rows as company/number, for example 07/00000801, in list order. It walks the
    // dataset's own cursor and leaves it on the last row, so a test must position the cursor again
    // before calling Imprimir.
    static QStringList faturas(const data::ClientDataSet &ds)
    {
        QStringList r;
        for (int i = 0; i < ds.recordCount(); ++i) {
            auto &d = const_cast<data::ClientDataSet &>(ds);
            // Record numbers start at 1 while the loop counts from 0.
            d.setRecNo(i + 1);
            r << d.fieldByName(QStringLiteral("Empresa"))->asString().trimmed() + u'/' + d.fieldByName(QStringLiteral("Fatura"))->asString().trimmed();
        }
        return r;
    }
    // Invoice numbers in the order the layouts were called. A failed print is included, because
    // the recorder notes the call before it decides the outcome.
    QStringList impressas() const
    {
        QStringList r;
        for (const Impressao &i : impressoes)
            r << i.fatura;
        return r;
    }
    // Setting the text of a field does not move the focus, so the exit handlers are called by
    // hand. They pad the number: 801 becomes 00000801, the form in which it is stored.
    static void faixa(ImpressaoDeFaturasBase &t, const QString &inicial, const QString &final)
    {
        t.Edit_FaturaInicial->setText(inicial);
        t.FaturaInicialExit();
        t.Edit_FaturaFinal->setText(final);
        t.FaturaFinalExit();
    }
    void selecionaPorNumero(TForm_ImpressaoDeFaturas &t) { t.ComboBox_Selecionar->setCurrentIndex(1); }

    // Declared first and therefore destroyed last, so the server outlives the other members.
    test::ServerFixture f;
    QTemporaryDir home;
    // Messages pile up over the whole test, in order; tests read them by position, so an
    // unexpected earlier message shifts the index and fails the check.
    ui::RecordingMessageSink mensagens;
    shell::TConfig anterior;
    print::TextOutputHook saida;
    QList<print::TextDocument> textos;
    // When true, the output hook refuses the text jobs, which is how a printer failure reaches the
    // label screens and the text layouts.
    bool falhaNoTexto = false;
    QList<Impressao> impressoes;
    // Number of the invoice whose layout call must answer Falhou, in the padded eight-digit form.
    QString falha;
    // the stand-in layouts capture this fixture: they go when it goes
    test::LayoutsTrocados layouts;
};

TEST_F(ImpressaoDeFaturasTest, waitingInvoicesOfTheSessionCompanyAreListedOnceEach)
{
    TForm_ImpressaoDeFaturas t(&f.broker(remote::identity::Faturamento));
    EXPECT_EQ(t.windowTitle(), QString::fromUtf8("Impressão de Faturas"));
    // The series is F followed by the branch, here 03. The seeded invoices are F01 and are still
    // listed below, so the waiting list does not filter on this field.
    EXPECT_EQ(t.Edit_Serie->text(), QStringLiteral("F03"));
    EXPECT_EQ(t.Edit_Empresa->text(), QStringLiteral("07"));
    ASSERT_EQ(t.ComboBox_Selecionar->count(), 3);
    EXPECT_TRUE(t.CheckBox_Marcado->isChecked());
    t.NaoImpressos();
    // two instalments, one row; the printed, cancelled, zero-value and other company's are left out
    EXPECT_EQ(faturas(*t.ClientDataSet_Fatura), (QStringList{"07/00000801", "07/00000802"}));
    // Counts invoices and not instalments: 801 has two and still adds one.
    EXPECT_EQ(t.RxCalcEdit_Total->text(), QStringLiteral("2"));
    // 300 for invoice 801 plus 200 for 802; an invoice repeated per instalment would give 800.
    EXPECT_EQ(t.DBEdit_ValorTotalFatura->text(), QStringLiteral("500,00"));

    // Leaves company 07 with nothing waiting. The waiting invoice of company 08 must not fill the
    // list.
    f.connection()->exec("Update CONTARECEBER set SituacaoImpressao='FATURA IMPRESSA' where Empresa='07'");
    t.NaoImpressos();
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Não há Faturas aguardando Impressão"));
    // The list is empty at this point; Imprimir gives its own message, second after the one from
    // NaoImpressos.
    t.Imprimir();
    EXPECT_EQ(mensagens.texts().value(1), QStringLiteral("Não há Faturas para serem impressas"));
}

TEST_F(ImpressaoDeFaturasTest, markedOnlyPrintsTheCurrentRowAndUncheckedRunsToTheLast)
{
    TForm_ImpressaoDeFaturas t(&f.broker(remote::identity::Faturamento));
    selecionaPorNumero(t);
    // The field starts at F03, from the branch, while the seeded invoices belong to F01.
    t.Edit_Serie->setText(QStringLiteral("F01"));
    faixa(t, QStringLiteral("801"), QStringLiteral("803"));
    EXPECT_EQ(t.Edit_FaturaInicial->text(), QStringLiteral("00000801"));
    t.PorNumero();
    // The selection by number keeps 803 although it is already printed, and leaves out the invoice
    // of the same number in company 08.
    ASSERT_EQ(faturas(*t.ClientDataSet_Fatura), (QStringList{"07/00000801", "07/00000802", "07/00000803"}));

    // Needed after faturas(), which left the cursor on the third row. Starting in the middle shows
    // that the current row is printed and not the first.
    t.ClientDataSet_Fatura->setRecNo(2);
    t.Imprimir();
    EXPECT_EQ(impressas(), QStringList{"00000802"});
    EXPECT_EQ(situacao("07", "00000802"), QStringLiteral("FATURA IMPRESSA"));
    EXPECT_EQ(situacao("07", "00000801"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(t.ClientDataSet_Fatura->recNo(), 3);   // the cursor waits on the next one

    // Forgets the first run, so that the check below sees the second one alone.
    impressoes.clear();
    t.CheckBox_Marcado->setChecked(false);
    t.ClientDataSet_Fatura->setRecNo(2);
    t.Imprimir();
    // from the current row, not the first; the printed invoice prints again
    EXPECT_EQ(impressas(), (QStringList{"00000802", "00000803"}));
    // The bar counts the rows this run handled, two, and not the three in the list.
    EXPECT_EQ(t.ProgressBar->value(), 2);
    EXPECT_EQ(situacao("07", "00000803"), QStringLiteral("FATURA IMPRESSA"));
    // Row 1 lies before the starting row, so neither run may touch its mark.
    EXPECT_EQ(situacao("07", "00000801"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    for (const Impressao &i : impressoes)
        EXPECT_EQ(i.codigo, QStringLiteral("0000"));
}

TEST_F(ImpressaoDeFaturasTest, aFailedPrintStopsTheRunAndLeavesItsInvoiceWaiting)
{
    TForm_ImpressaoDeFaturas t(&f.broker(remote::identity::Faturamento));
    t.CheckBox_Marcado->setChecked(false);
    t.NaoImpressos();
    // The recorder will refuse 802, the middle one of the three rows listed below.
    falha = QStringLiteral("00000802");
    // Added after the first listing, so the list has to be opened again before 806 appears in it.
    fatura("07", "00000806", "AGUARDANDO IMPRESSAO", "ATIVA", 10, 1);
    t.NaoImpressos();
    ASSERT_EQ(t.ClientDataSet_Fatura->recordCount(), 3);
    t.ClientDataSet_Fatura->first();
    t.Imprimir();
    // 802 is here because it was attempted; 806 is not, because the run ended at the failure.
    EXPECT_EQ(impressas(), (QStringList{"00000801", "00000802"}));
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Fatura não Impressa"));
    // The mark is written invoice by invoice: the one printed before the failure keeps it, and a
    // later run does not list it as waiting.
    EXPECT_EQ(situacao("07", "00000801"), QStringLiteral("FATURA IMPRESSA"));
    EXPECT_EQ(situacao("07", "00000802"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(situacao("07", "00000806"), QStringLiteral("AGUARDANDO IMPRESSAO"));
}

TEST_F(ImpressaoDeFaturasTest, theLayoutComesFromTheInstallationOrTheBearer)
{
    // The account's receipt flag is stored padded, as 'SIM ', and must still select the receipt
    // layout further down.
    f.connection()->exec("Insert Into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, ImpReciboNaFatura) Values "
                         "('701', 'BANCO', 'BANCO COM RECIBO', 'SIM ')");
    // Ties branch 03 and series F03 to form 0001. The series is the one the form shows, not the
    // F01 of the seeded invoices.
    f.connection()->exec("Insert Into FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) Values "
                         "('03', 'F03', 'FATURA', '0001')");
    // Four firms that print on the branch's form; the last name has a trailing space to show that
    // the comparison trims.
    for (const char *instalacao : {"RODOVIARIO KDW", "ZANQUESA", "PRUVANEL", "LONVERDE "}) {
        impressoes.clear();
        // The previous pass marked 801 as printed. Without this reset it would drop off the
        // waiting list and the next pass would print 802 in its place.
        f.connection()->exec("Update CONTARECEBER set SituacaoImpressao='AGUARDANDO IMPRESSAO' where Empresa='07' and Fatura='00000801'");
        shell::Config().NomeFantasia = QLatin1String(instalacao);
        // Built inside the loop, after the name is set, so that each form starts under the
        // installation being tested.
        TForm_ImpressaoDeFaturas t(&f.broker(remote::identity::Faturamento));
        t.CheckBox_Visualizar->setChecked(true);
        t.NaoImpressos();
        t.Imprimir();
        ASSERT_EQ(impressoes.size(), 1) << instalacao;
        EXPECT_EQ(impressoes[0].codigo, QStringLiteral("0001")) << instalacao;
        // The preview box is ticked above, yet the request goes out as a direct print: these
        // installations ignore the box.
        EXPECT_FALSE(impressoes[0].visualizar) << instalacao;
    }
    shell::Config().NomeFantasia = QStringLiteral("TRANSPORTES DEMO");
    // Puts 801 back so that both invoices are waiting for the run with a bearer.
    f.connection()->exec("Update CONTARECEBER set SituacaoImpressao='AGUARDANDO IMPRESSAO' where Empresa='07' and Fatura='00000801'");
    TForm_ImpressaoDeFaturas t(&f.broker(remote::identity::Faturamento));
    const int recibo = t.ComboBox_Portador->findText(QStringLiteral("701-BANCO COM RECIBO"));
    // findText gives -1 when the bearer is absent, and an index of -1 would clear the selection
    // and test another case.
    ASSERT_GE(recibo, 0);
    t.CheckBox_Marcado->setChecked(false);
    t.CheckBox_Visualizar->setChecked(true);
    t.ComboBox_Portador->setCurrentIndex(recibo);
    impressoes.clear();
    t.NaoImpressos();
    t.Imprimir();
    ASSERT_EQ(impressoes.size(), 2);
    // The installation no longer decides, so the bearer with a receipt does: FARC, with the
    // preview box respected.
    EXPECT_EQ(impressoes[0].codigo, QStringLiteral("FARC"));
    EXPECT_TRUE(impressoes[0].visualizar);
    // a preview counts as done
    EXPECT_EQ(situacao("07", "00000802"), QStringLiteral("FATURA IMPRESSA"));
    // Any index other than the current one: choosing the same entry again emits no change, and the
    // list would stay open.
    t.ComboBox_Portador->setCurrentIndex(recibo == 0 ? 1 : 0);
    EXPECT_FALSE(t.ClientDataSet_Fatura->active());   // a change of bearer closes the list
}

TEST_F(ImpressaoDeFaturasTest, oneInstallationStartsUncheckedAndTheBatchListsItsInvoices)
{
    // Set before the form is built, because the box's initial state comes from the installation
    // name.
    shell::Config().NomeFantasia = QStringLiteral("ZNQ");
    TForm_ImpressaoDeFaturas t(&f.broker(remote::identity::Faturamento));
    EXPECT_FALSE(t.CheckBox_Marcado->isChecked());
    t.ComboBox_Selecionar->setCurrentIndex(2);
    // The form itself is never shown, so isVisible() would be false for both panels; isVisibleTo()
    // tells which one would appear with it.
    EXPECT_TRUE(t.Panel_Lote->isVisibleTo(&t));
    EXPECT_FALSE(t.Panel_Fatura->isVisibleTo(&t));
    EXPECT_EQ(t.DBEdit_NumeroDoLote->text().trimmed(), QLatin1String(Lote));
    t.PorLote();
    // The batch keeps the printed 803 and drops the cancelled 804. Invoice 805 and the one of
    // company 08 were seeded without a batch.
    EXPECT_EQ(faturas(*t.ClientDataSet_Fatura), (QStringList{"07/00000801", "07/00000802", "07/00000803"}));
    // Empties the batch but leaves its FATURAMENTOLOTE row, so the form still has a batch to
    // select and finds no invoice in it.
    f.connection()->exec("Delete From CONTARECEBER where NumeroDoLote is not null");
    t.PorLote();
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Faturas não encontrada neste Lote"));
}

TEST_F(ImpressaoDeFaturasTest, deleteTakesTheInvoiceOffTheListOnly)
{
    TForm_ImpressaoDeFaturas t(&f.broker(remote::identity::Faturamento));
    t.NaoImpressos();
    // Refusing the confirmation must leave both rows in the list.
    mensagens.answerNo();
    t.ExcluiDaLista();
    EXPECT_EQ(t.ClientDataSet_Fatura->recordCount(), 2);
    mensagens.answerYes();
    t.ExcluiDaLista();
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Confirma a exclusão desta Fatura da lista de Impressão ? "));
    // The current row goes, which after opening the list is the first one, 801.
    EXPECT_EQ(faturas(*t.ClientDataSet_Fatura), QStringList{"07/00000802"});
    EXPECT_EQ(t.RxCalcEdit_Total->text(), QStringLiteral("1"));
    // Reading again brings 801 back: the deletion touched the list in memory and not the table.
    t.NaoImpressos();
    EXPECT_EQ(t.ClientDataSet_Fatura->recordCount(), 2);
}

TEST_F(ImpressaoDeFaturasTest, duplicatasCoverEveryCompanyAndTakeTheInstallationsLayout)
{
    for (const char *instalacao : {"JLM", "TRANSPORTES DEMO"}) {
        impressoes.clear();
        shell::Config().NomeFantasia = QLatin1String(instalacao);
        TForm_ImpDuplicata t(&f.broker(remote::identity::Faturamento));
        EXPECT_FALSE(t.CheckBox_Visualizar->isChecked());
        // The object name differs from the member name; code that looks the box up by name has to
        // use CheckBox_Regime.
        EXPECT_EQ(t.CheckBox_Visualizar->objectName(), QStringLiteral("CheckBox_Regime"));
        faixa(t, QStringLiteral("803"), QStringLiteral("805"));
        t.PorNumero();
        // Ordered by number and then by company. Unlike the waiting list, it takes printed
        // invoices and the zero-value 805, while the cancelled 804 stays out. The second pass
        // expects the same rows although the first one marked them.
        EXPECT_EQ(faturas(*t.ClientDataSet_Fatura), (QStringList{"07/00000803", "08/00000803", "07/00000805"}));
        t.CheckBox_Marcado->setChecked(false);
        // faturas() left the cursor on the last row, and an unchecked run starts at the current
        // one; without this a single invoice would print.
        t.ClientDataSet_Fatura->first();
        t.Imprimir();
        ASSERT_EQ(impressoes.size(), 3);
        EXPECT_EQ(impressoes[0].codigo, QLatin1String(instalacao) == QLatin1String("JLM") ? QStringLiteral("9998") : QStringLiteral("9999"));
    }
    // The mark went to the invoice's own company, 08, and not to the session company, 07.
    EXPECT_EQ(situacao("08", "00000803"), QStringLiteral("FATURA IMPRESSA"));
    TForm_ImpDuplicata t(&f.broker(remote::identity::Faturamento));
    faixa(t, QStringLiteral("900"), QStringLiteral("901"));
    t.PorNumero();
    // Position 0 also shows that the two passes above gave no message.
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Faturas não encontrada"));
}

TEST_F(ImpressaoDeFaturasTest, invoiceLabelsPrintFromTheCurrentRowWithFormCodeOne)
{
    auto c = f.connection();
    // Leaves exactly two label forms, so that the next and previous buttons move between 0001 and
    // 0002.
    c->exec("Delete From FORMULARIOCODIGO where TipoDeFormulario='ETIQUETAS PARA FATURAS'");
    c->exec("Insert Into FORMULARIOCODIGO (TipoDeFormulario, CodigoDoFormulario, Descricao) Values "
            "('ETIQUETAS PARA FATURAS', '0001', 'ETIQUETA 6 X 50'), ('ETIQUETAS PARA FATURAS', '0002', 'OUTRA ETIQUETA')");
    // Moves the invoices but not their instalments, which stay under 07; the label list still
    // finds all three, so it does not need them.
    c->exec("Update CONTARECEBER set Empresa='01' where Empresa='07'");
    shell::Config().Filial = QStringLiteral("01");
    TForm_ImpressaoDeEtiquetasDeFatura t(&f.broker(remote::identity::Faturamento));
    // The company shown is 01 although the configuration still says 07.
    EXPECT_EQ(t.Edit_Empresa->text(), QStringLiteral("01"));
    EXPECT_EQ(t.Edit_Serie->text(), QStringLiteral("F01"));
    // A reversed range is not swapped: 805 to 801 finds nothing. The leading space in the first
    // number must not prevent the field from being left.
    faixa(t, QStringLiteral(" 805"), QStringLiteral("801"));
    EXPECT_EQ(t.Edit_FaturaFinal->text(), QStringLiteral("00000801"));
    t.PorNumero();
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Faturas não encontrada"));

    faixa(t, QStringLiteral("801"), QStringLiteral("803"));
    t.PorNumero();
    ASSERT_EQ(t.ClientDataSet_Fatura->recordCount(), 3);
    t.CheckBox_Marcado->setChecked(false);
    // Starts at the second of three, so two labels are expected.
    t.ClientDataSet_Fatura->setRecNo(2);
    t.Imprimir();
    ASSERT_EQ(textos.size(), 2);   // one job per label: the second and third invoices
    const QStringList segunda = print::documentGrid(textos[0]);
    ASSERT_EQ(segunda.size(), 6);
    // The label keeps its first line blank, and the others begin with one space, which puts the
    // text in the second column.
    EXPECT_EQ(segunda[0], QString());
    EXPECT_EQ(segunda[1], QStringLiteral(" ATACADO DO NORTE SA"));
    EXPECT_EQ(segunda[2], QStringLiteral(" AV BRASIL 1000 JARDINS"));
    EXPECT_EQ(segunda[3], QStringLiteral(" SAO PAULO SP"));
    EXPECT_EQ(segunda[4], QStringLiteral(" 01430-000"));
    EXPECT_EQ(textos[0].settings.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(textos[0].settings.columns, 50);
    EXPECT_EQ(print::documentGrid(textos[1])[1], QStringLiteral(" LOJAS REUNIDAS LTDA"));
    // labels write nothing
    EXPECT_EQ(situacao("01", "00000802"), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // another form code prints nothing, and the cursor still walks to the end
    textos.clear();
    t.Button_FormularioProximo->click();
    EXPECT_EQ(t.DBEdit_Formulario->text(), QStringLiteral("0002"));
    // Changing the form closes the list, so it has to be selected again before printing.
    EXPECT_FALSE(t.ClientDataSet_Fatura->active());
    t.PorNumero();
    t.ClientDataSet_Fatura->first();
    t.Imprimir();
    EXPECT_TRUE(textos.isEmpty());
    EXPECT_TRUE(t.ClientDataSet_Fatura->eof());
    // The bar advances for rows that printed nothing, so it ends at the size of the list.
    EXPECT_EQ(t.ProgressBar->value(), 3);

    // a label that did not print ends the run
    t.Button_FormularioAnterior->click();
    t.PorNumero();
    falhaNoTexto = true;
    t.Imprimir();
    // One job and not three: the hook recorded the refused label, and the run stopped there.
    EXPECT_EQ(textos.size(), 1);
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Etiqueta não Impressa"));
}

TEST_F(ImpressaoDeFaturasTest, companyLabelsCountTheQuantityDownToZero)
{
    auto c = f.connection();
    c->exec("Delete From FORMULARIOCODIGO where TipoDeFormulario='ETIQUETAS DA EMPRESA'");
    c->exec("Insert Into FORMULARIOCODIGO (TipoDeFormulario, CodigoDoFormulario, Descricao) Values "
            "('ETIQUETAS DA EMPRESA', '0001', 'ETIQUETA 6 X 50'), ('ETIQUETAS DA EMPRESA', '0003', 'OUTRA')");
    TForm_ImpressaoDeEtiquetasDaEmpresa t(&f.broker(remote::identity::Faturamento));
    // The company label takes its text from this dataset; without a branch the field comparisons
    // below would prove nothing.
    ASSERT_FALSE(t.ClientDataSet_Filial->isEmpty());
    EXPECT_EQ(t.RxCalcEdit_Total->text(), QStringLiteral("1"));
    t.RxCalcEdit_Total->setText(QStringLiteral("3"));
    t.Imprimir();
    ASSERT_EQ(textos.size(), 3);
    // The quantity field is itself the counter: 3 labels bring it from 3 to 0, so it must be
    // filled in again before another run.
    EXPECT_EQ(t.RxCalcEdit_Total->text(), QStringLiteral("0"));
    // The last of the three, which shows that the content does not change as the count falls.
    const QStringList g = print::documentGrid(textos[2]);
    ASSERT_EQ(g.size(), 6);
    EXPECT_EQ(g[1], u' ' + t.ClientDataSet_Filial->fieldByName(QStringLiteral("RazaoSocial"))->asString());
    EXPECT_EQ(g[3], u' ' + t.ClientDataSet_Filial->fieldByName(QStringLiteral("Bairro"))->asString());

    textos.clear();
    t.Formulario(true);
    EXPECT_EQ(t.DBEdit_Formulario->text(), QStringLiteral("0003"));
    t.RxCalcEdit_Total->setText(QStringLiteral("2"));
    t.Imprimir();
    EXPECT_TRUE(textos.isEmpty());
    // The form 0003 has no label, yet the count still runs down from 2 to 0.
    EXPECT_EQ(t.RxCalcEdit_Total->text(), QStringLiteral("0"));
}

TEST_F(ImpressaoDeFaturasTest, theDispatcherPrintsTheFiveTextLayoutsAndNothingForAnotherCode)
{
    // Puts the real text layouts over the recorders SetUp registered; otherwise 0001 would reach a
    // recorder and textos would stay empty.
    RegistraLayoutsDeTexto();
    auto c = f.connection();
    // A bill whose sender and recipient are the two seeded customers; the next insert links it to
    // invoice 801, so the layouts have a bill to print.
    c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
            "Conhecimento, CnpjRemetente, CnpjDestinatario, CifFob, FreteTotal) Values ('01', '000000080101', '01', '01', '02', 'UNI', "
            "'00080101', '22.333.444/0001-55', '11.222.333/0001-44', 'CIF', 123.4567)");
    c->exec("Insert Into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) Values "
            "('01', '000000080101', '07', '00000801', 'F01', 'FATURADO')");
    c->exec("Insert Into EMPRESA (Empresa, Cnpj, RazaoSocial) Values ('07', '77.777.777/0001-77', 'EMPRESA SETE LTDA')");
    struct Caso {
        // The columns are the layout code, the page length in lines that its job must ask for, and
        // whether the result is a preview. Code 0014 answers Visualizada although its call is the
        // same as the others.
        const char *codigo;
        int linhas;
        bool previa;
    } casos[] = {{"0001", 33, false}, {"0002", 78, false}, {"0005", 66, false}, {"0013", 48, false}, {"0014", 66, true}};
    for (const Caso &k : casos) {
        textos.clear();
        const ResultadoDaFatura r = ImprimeFatura("07", "F01", "00000801", QLatin1String(k.codigo), false, false, false);
        EXPECT_EQ(r.situacao, k.previa ? Situacao::Visualizada : Situacao::Impressa) << k.codigo;
        ASSERT_EQ(textos.size(), 1) << k.codigo;
        EXPECT_EQ(textos[0].settings.lines, k.linhas) << k.codigo;
        // 080101 ends the linked bill's number, so finding it shows that the layout reached the
        // invoice's bills, whether or not leading zeros are printed.
        EXPECT_TRUE(print::documentGrid(textos[0]).join(u'\n').contains(QLatin1String("080101"))) << k.codigo;
    }
    // the receipt's issuer is the invoice's company, read on the server
    textos.clear();
    ImprimeFatura("07", "F01", "00000801", QStringLiteral("0005"), false, false, false);
    EXPECT_TRUE(print::documentGrid(textos[0]).join(u'\n').contains(QLatin1String("EMPRESA SETE LTDA")));

    textos.clear();
    // A code with no registered layout is a result of its own, distinct from a failure, and sends
    // no job to the output.
    EXPECT_EQ(ImprimeFatura("07", "F01", "00000801", QStringLiteral("0003"), false, false, false).situacao, Situacao::SemLayout);
    EXPECT_TRUE(textos.isEmpty());
    falhaNoTexto = true;
    const ResultadoDaFatura r = ImprimeFatura("07", "F01", "00000801", QStringLiteral("0001"), false, false, false);
    // The hook's refusal travels back through the layout to the caller, along with the text for
    // the user.
    EXPECT_EQ(r.situacao, Situacao::Falhou);
    EXPECT_EQ(r.mensagem, QString::fromUtf8("Fatura não Impressa"));
}

} // namespace
