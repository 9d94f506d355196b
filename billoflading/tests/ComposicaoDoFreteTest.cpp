// The freight composition reports through the in-process server, on SQLite or a fresh PostgreSQL
// database: the plain statement (range of padded numbers, one invoice per bill, payer and
// recipient with client rows), the grouped sums per payer and series, series bound as values,
// the selection screens' filter and number fields, and both layouts' PDF with their totals.
#include "appserver/db/Database.h"
#include "billoflading/ComposicaoDoFrete.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPixmap>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Stands in for the message boxes: it keeps each text and answers at once, so a form that warns
// the user doesn't wait for a click.
class MensagensDaComposicao : public ui::MessageSink {
public:
    // Registration lasts as long as the object. The destructor clears the sink, so no form can
    // reach a destroyed object through it.
    MensagensDaComposicao() { ui::setMessageSink(this); }
    ~MensagensDaComposicao() override { ui::setMessageSink(nullptr); }
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        return ui::MessageResult::Ok;
    }
    // Tests read it with takeLast, which removes the text, so a later check can't be satisfied by
    // an earlier message.
    QStringList textos;
};

data::Param pcf(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// The one day used as both start and end of the period. The bills issued on it carry a later hour,
// so they are found only if the last day counts whole.
const QDate kEmissao(2026, 12, 10);

// tomador is written as both sender and payer of the bill.
struct BillCf {
    const char *controle, *numero, *serie, *tomador;
    QDate emissao;
    double base;   // every component is a multiple of it
};

// Data shared by the tests: bills whose amounts reveal which of them entered a sum, plus helpers
// that run the statements directly or drive the forms.
class ComposicaoDoFrete : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Lists and sums are compared exactly, so bills and invoices from elsewhere must go.
        // Invoices are deleted first, so none is left without its bill.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        const char *clientes[][2] = {{"11.111.111/0001-11", "TOMADOR UM LTDA"}, {"22.222.222/0001-22", "TOMADOR DOIS SA"},
                                     {"33.333.333/0001-33", "DESTINO COMPOSICAO ME"}};
        for (const auto &c : clientes)
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES (:C, :R)"),
                     {pcf("C", QLatin1String(c[0])), pcf("R", QLatin1String(c[1]))});
        // The bases are powers of two, so every combination of bills has its own sum: 11 can only
        // be 1 + 2 + 8. Each bill also has a reason to be left out of some query: bill 3 its
        // series and high number, bill 4 its later date, bill 5 its payer.
        const BillCf bills[] = {
            {"000000000001", "00000009", "UNI", "11.111.111/0001-11", kEmissao, 1},
            {"000000000002", "00000010", "UNI", "11.111.111/0001-11", kEmissao, 2},
            {"000000000003", "00000100", "NF", "11.111.111/0001-11", kEmissao, 4},
            {"000000000004", "00000011", "UNI", "22.222.222/0001-22", kEmissao.addDays(5), 8},
            {"000000000005", "00000012", "UNI", "99.999.999/0001-99", kEmissao, 16},   // payer without a client row
        };
        for (const BillCf &b : bills)
            insere(b);
        // Three invoices on one bill would turn it into three rows under a plain join, which the
        // statement must avoid.
        for (const char *nf : {"00000301", "00000302", "00000303"})
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                    "Servico) VALUES ('01', '000000000001', '11.111.111/0001-11', :N, '1', '01')"),
                     {pcf("N", QLatin1String(nf))});
        // Config returns a reference to shared settings. The report heading is built from them,
        // and the printing test looks for these values in the PDF.
        shell::TConfig &cfg = shell::Config();
        cfg.RazaoSocial = QStringLiteral("TRANSPORTES COMPOSICAO LTDA");
        cfg.TipoDeEndereco = QStringLiteral("RUA");
        cfg.Endereco = QStringLiteral("DOS FRETES");
        cfg.Numero = QStringLiteral("77");
        cfg.Cidade = QStringLiteral("CAMPINAS");
        cfg.Uf = QStringLiteral("SP");
    }
    void TearDown() override
    {
        // Handle first, server second, since the connection belongs to the fixture.
        db = {};
        f.reset();
    }
    // Writes one bill whose component number i is base times i. With base 2, Peso is 2,
    // ValorDaNota 4 and FreteTotal 36.
    void insere(const BillCf &b)
    {
        // The two lists grow in step, one column and one placeholder per pass. Each piece starts
        // with a comma because it is appended after Volumes and its value 3.
        QString colunas, valores;
        data::Params p{pcf("C", QLatin1String(b.controle)), pcf("N", QLatin1String(b.numero)), pcf("S", QLatin1String(b.serie)),
                       pcf("T", QLatin1String(b.tomador)),
                       data::Param{QStringLiteral("D"), QDateTime(b.emissao, QTime(18, 30)), data::FieldType::DateTime}};
        // Starting at 1 keeps every component above zero, so a column missing from a sum would
        // show.
        int i = 1;
        for (const char *campo : componentes()) {
            colunas += QStringLiteral(", ") + QLatin1String(campo);
            valores += QStringLiteral(", :V%1").arg(i);
            p << data::Param{QStringLiteral("V%1").arg(i), b.base * i, data::FieldType::Float};
            ++i;
        }
        // :T fills sender and payer alike, and the recipient is always the client with a row, so
        // only the payer side can drop a bill. Volumes is a constant 3, which makes a grouped sum
        // three times the number of bills.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "DataDeEmissao, Volumes") +
                     colunas +
                     QStringLiteral(") VALUES ('01', :C, '01', '01', '02', :S, :N, :T, '33.333.333/0001-33', :T, 'CIF', :D, 3") + valores +
                     u')',
                 p);
    }
    // The position is the multiplier, so moving or inserting a name changes the expected totals in
    // the tests. FreteTotal is stored as 18 times the base and is not the sum of the other
    // seventeen, which would be 153 times; a report that recomputed it would print another figure.
    static QList<const char *> componentes()
    {
        return {"Peso", "ValorDaNota", "FretePeso", "FreteValor", "FretePercentual", "FretePesoExcedente", "FreteCat", "FreteDespacho",
                "FretePorNotaFiscal", "FreteTaxas", "FreteGris", "FretePedagio", "FreteSeguro", "FreteColeta", "FreteEntrega", "FreteOutros",
                "FreteIcms", "FreteTotal"};
    }
    // Returns the whole packet with the rows in the statement's order, so the tests can check that
    // order too.
    data::DataPacket abre(const ConsultaDaComposicao &q)
    {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(q.sql);
        ds.params() = q.params;
        ds.open();
        return ds.data();
    }
    // Names are compared without case because PostgreSQL folds unquoted column names to lower
    // case. A null value comes out as an empty string, and padding is trimmed.
    static QStringList coluna(const data::DataPacket &p, const char *nome)
    {
        int i = 0;
        while (i < p.fields.size() && p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) != 0)
            ++i;
        QStringList out;
        for (const data::Row &r : p.rows)
            out << r.value(i).toString().trimmed();
        return out;
    }
    // Builds either form behind the base type and fills in branch 01 and the single-day period. No
    // series is chosen here; that is left to marca.
    std::unique_ptr<TForm_RelatorioComposicaoFrete> tela(bool agrupado)
    {
        auto *op = &f->broker(remote::identity::Operacional), *li = &f->broker(remote::identity::Licenca);
        std::unique_ptr<TForm_RelatorioComposicaoFrete> t(agrupado ? new TForm_RelatorioComposicaoFreteAgrupado(op, li)
                                                                   : new TForm_RelatorioComposicaoFrete(op, li));
        // The unique_ptr owns the form. If closing it also deleted it, the pointer would delete it
        // a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // The combo text has more than the code, hence the match on its beginning.
        t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        t->DateEdit_Inicial->setDate(kEmissao);
        t->DateEdit_Final->setDate(kEmissao);
        return t;
    }
    // Sets every item, so a series checked earlier and not named now is unchecked. A name that
    // isn't in the list is ignored.
    static void marca(TForm_RelatorioComposicaoFrete &t, const QStringList &series)
    {
        for (int i = 0; i < t.CheckListBox_Serie->count(); ++i)
            t.CheckListBox_Serie->item(i)->setCheckState(series.contains(t.CheckListBox_Serie->item(i)->text()) ? Qt::Checked
                                                                                                                : Qt::Unchecked);
    }

    test::BancoDoTeste banco{"cvcomp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Being a member, it is registered before SetUp and so before any form exists.
    MensagensDaComposicao mensagens;
};

TEST_F(ComposicaoDoFrete, thePlainStatementSelectsByPeriodOrPaddedRangeWithOneInvoicePerBill)
{
    // The branch is given with a name after its code, while the bills are stored under plain '01'
    // and must still be found. The two dates are the same day, and the last flag chooses between
    // the plain and grouped statements.
    EscolhasDaComposicao e{QStringLiteral("01 MATRIZ"), {QStringLiteral("UNI")}, false, kEmissao, kEmissao, {}, {}, false};
    // Of the five bills, number 3 is out by its series and number 4 by its date, five days later.
    data::DataPacket p = abre(consultaDaComposicao(e));
    // the payer without a client row is left out; the bill with three invoices is listed once
    EXPECT_EQ(coluna(p, "Conhecimento"), QStringList({"00000009", "00000010"}));
    // Which of the three invoices is listed is left open: 00000301 to 00000303 share their first
    // seven characters.
    EXPECT_EQ(coluna(p, "NotaFiscal").first().left(7), QStringLiteral("0000030"));
    // The second bill has no invoice and must still be listed, with the field empty.
    EXPECT_EQ(coluna(p, "NotaFiscal").last(), QString());
    EXPECT_EQ(coluna(p, "Remetente").first(), QStringLiteral("TOMADOR UM LTDA"));

    // the range: only the numbers select, whatever the dates
    e.faixa = true;
    // Both ends are included. Padding makes text order agree with numeric order: unpadded, "9"
    // would sort after "11" and the range would be empty. Bill 00000011 now enters despite its
    // later date, and 00000100 stays out although its series is chosen.
    e.ctrc1 = QStringLiteral("00000009");
    e.ctrc2 = QStringLiteral("00000011");
    e.series = {QStringLiteral("UNI"), QStringLiteral("NF")};
    EXPECT_EQ(coluna(abre(consultaDaComposicao(e)), "Conhecimento"), QStringList({"00000009", "00000010", "00000011"}));

    // a quote in a series is a value
    e.series = {QStringLiteral("UNI') or ('1'='1")};
    // Pasted into the statement, this text would close the list and add a condition true for every
    // row. Bound as a value, it is just a series that no bill has.
    EXPECT_EQ(abre(consultaDaComposicao(e)).rows.size(), 0);
    // The quoted list is the form in which the printed report names its series.
    EXPECT_EQ(listaDeSeries({QStringLiteral("UNI"), QStringLiteral("2")}), QStringLiteral("('UNI', '2')"));
}

TEST_F(ComposicaoDoFrete, theGroupedStatementSumsOnePayersBillsPerSeries)
{
    // Gives payer two a bill inside the period. Its other bill is dated five days later, so this
    // group holds only the new one.
    insere({"000000000006", "00000013", "UNI", "22.222.222/0001-22", kEmissao, 32});
    EscolhasDaComposicao e{QStringLiteral("01"), {QStringLiteral("UNI"), QStringLiteral("NF")}, false, kEmissao, kEmissao, {}, {}, true};
    const data::DataPacket p = abre(consultaDaComposicao(e));
    // Rows come ordered by payer and then by series, NF before UNI. The indexes used below depend
    // on that: 0 is payer one's NF and 1 is the same payer's UNI.
    EXPECT_EQ(coluna(p, "CnpjResponsavelPeloFrete"),
              QStringList({"11.111.111/0001-11", "11.111.111/0001-11", "22.222.222/0001-22"}));
    EXPECT_EQ(coluna(p, "SerieDoConhecimento"), QStringList({"NF", "UNI", "UNI"}));
    // UNI of payer one: bases 1 and 2; FreteTotal is the 18th component
    EXPECT_DOUBLE_EQ(coluna(p, "FreteTotal")[1].toDouble(), 3 * 18);
    // Two bills of 3 volumes each.
    EXPECT_DOUBLE_EQ(coluna(p, "Volumes")[1].toDouble(), 6);
    EXPECT_DOUBLE_EQ(coluna(p, "FreteTotal")[0].toDouble(), 4 * 18);
}

TEST_F(ComposicaoDoFrete, theScreensAskForASeriesPadNumbersAndPrintThePlainLayout)
{
    auto t = tela(false);
    QStringList series;
    for (int i = 0; i < t->CheckListBox_Serie->count(); ++i)
        series << t->CheckListBox_Serie->item(i)->text();
    // The test requires each series once and leaves the order of the list open.
    series.sort();
    EXPECT_EQ(series, QStringList({"NF", "UNI"}));
    // ASSERT, because the test goes on to select the second entry.
    ASSERT_EQ(t->ComboBox_Filtro->count(), 2);
    test::TemporaryHome casa;
    const QString pdf = casa.path() + QStringLiteral("/composicao.pdf");
    // Nothing is checked yet, so printing must stop with the message and return false.
    EXPECT_FALSE(t->Imprimir(pdf));
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("É necessário escolher pelo menos uma serie"));

    // the range filter shows the numbers and keeps the dates
    t->show();
    EXPECT_TRUE(t->Edit_CTRC1->isHidden());
    t->ComboBox_Filtro->setCurrentIndex(1);
    // With CV_SHOTS set to a folder, the screen is also saved there as an image; no check depends
    // on it.
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        t->grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/composicao-tela.png"));
    EXPECT_FALSE(t->Edit_CTRC1->isHidden());
    EXPECT_FALSE(t->Edit_CTRC2->isHidden());
    EXPECT_FALSE(t->DateEdit_Inicial->isHidden());
    t->Edit_CTRC1->setText(QStringLiteral("9"));
    // setText doesn't emit editingFinished, so the signal is sent by hand to trigger the padding a
    // user gets on leaving the field.
    emit t->Edit_CTRC1->editingFinished();
    EXPECT_EQ(t->Edit_CTRC1->text(), QStringLiteral("00000009"));
    // The second character is the letter O, not a zero. The form must complain and leave the text
    // as typed.
    t->Edit_CTRC2->setText(QStringLiteral("1O"));
    emit t->Edit_CTRC2->editingFinished();
    EXPECT_EQ(mensagens.textos.takeLast(), QStringLiteral("Escolha apenas números para este campo!"));
    EXPECT_EQ(t->Edit_CTRC2->text(), QStringLiteral("1O"));
    // An empty field counts as number zero and is padded to eight zeros without a message.
    t->Edit_CTRC2->setText(QString());
    emit t->Edit_CTRC2->editingFinished();
    EXPECT_EQ(t->Edit_CTRC2->text(), QStringLiteral("00000000"));
    t->Edit_CTRC2->setText(QStringLiteral("11"));
    emit t->Edit_CTRC2->editingFinished();
    // dates that select nothing: the numbers alone decide
    t->DateEdit_Inicial->setDate(kEmissao.addYears(-1));
    t->DateEdit_Final->setDate(kEmissao.addYears(-1));
    marca(*t, {QStringLiteral("UNI")});
    ASSERT_TRUE(t->Imprimir(pdf));
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/composicao.pdf"));
    // Amounts are checked as printed, with a decimal comma. The selected bases add up to 11, so
    // the weight is 11, the second and third components 22,00 and 33,00, and the eighteenth
    // 198,00.
    const QString texto = test::textoDoPdf(pdf);
    for (const char *presente : {"TRANSPORTES COMPOSICAO LTDA", "RELATÓRIO PARA ANÁLISE DE FRETE (COMPOSIÇÃO DO FRETE)", "Impresso em ",
                                 "RUA DOS FRETES 77", "CAMPINAS SP", "Filial Emissão-01", "Filtro-Faixa de Conheimento",
                                 "CT-e nº    - 00000009", "Até o nº", "Séries-('UNI')", "TOMADOR SERVIÇO", "PEDÁGIO",
                                 "00000009", "00000010", "00000011", "TOMADOR DOIS SA", "TOTAIS",
                                 // totals of bases 1+2+8 = 11: weight "0", money "0.00"
                                 "11", "22,00", "33,00", "198,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(presente))) << presente << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("00000100")));
    // Number 12 lies past the end of the range, and its payer has no client row either.
    EXPECT_FALSE(texto.contains(QStringLiteral("00000012")));

    // back to the period: the numbers hide
    t->ComboBox_Filtro->setCurrentIndex(0);
    EXPECT_TRUE(t->Edit_CTRC1->isHidden());
    EXPECT_FALSE(t->Imprimir(pdf));
    EXPECT_EQ(mensagens.textos.takeLast(), QString::fromUtf8("Sem Movimento neste Período"));
}

TEST_F(ComposicaoDoFrete, theGroupedScreenPrintsOneLinePerPayerAndSeriesWithTotals)
{
    auto t = tela(true);
    // The grouped report is chosen by period alone, so there is no range entry to select.
    EXPECT_EQ(t->ComboBox_Filtro->count(), 1);
    marca(*t, {QStringLiteral("UNI"), QStringLiteral("NF")});
    test::TemporaryHome casa;
    const QString pdf = casa.path() + QStringLiteral("/agrupado.pdf");
    ASSERT_TRUE(t->Imprimir(pdf));
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/composicao-agrupado.pdf"));
    const QString texto = test::textoDoPdf(pdf);
    // The series print as NF, UNI although marca was given UNI first: it only checks items, and
    // the form knows nothing of the order of its argument.
    for (const char *presente : {"ANÁLISE DE FRETE (AGRUPADO POR CLIENTE)", "Filtro-Período", "Período de - 10/12/2026",
                                 "Séries-('NF', 'UNI')", "CNPJ", "11.111.111/0001-11", "TOMADOR UM LTDA", "TOTAIS",
                                 // bases 1+2 (UNI) and 4 (NF): FreteTotal 54 and 72, total 7 * 18
                                 "54,00", "72,00", "126,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(presente))) << presente << "\n" << texto.toStdString();
    // The name is printed once for each of the payer's series, so two groups give two lines.
    EXPECT_EQ(texto.count(QStringLiteral("TOMADOR UM LTDA")), 2);
    EXPECT_FALSE(texto.contains(QStringLiteral("TOMADOR DOIS SA")));   // emitted after the period
}

} // namespace
