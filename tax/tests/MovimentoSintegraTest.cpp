// The CTRC movement file: its 264-character line as a table of the layout's cases, and the screen
// against the in-process server on SQLite or the test command's PostgreSQL (one line per invoice
// of the branch's bills of the series, the period's last day whole, the empty period's message
// with no file, the file name renewed with the start date).
#include "tax/sintegra/MovimentoSintegra.h"

#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::sintegra;

namespace {

// Checks the movement file at two levels. linhaDoMovimento is called directly with the sample pair
// built here, first for the whole line and then with one change at a time, so layout errors show
// without a server. The fixture then fills a database with four bills and drives the form: the
// period sets the file name, the button writes the file, and the test reads it back as bytes.
// Config's branch and the bills must be in place before the form is created and run.
ParDoMovimento parDoMovimento()
{
    ParDoMovimento p;
    p.emissao = QDateTime(QDate(2026, 11, 10), QTime(9, 30));
    p.serie = QStringLiteral("UNI");
    p.conhecimento = QStringLiteral("00088001");
    p.cfop = QStringLiteral("353");
    p.classeCfop = QStringLiteral("5");
    p.cifFob = QStringLiteral("CIF");
    p.notaFiscal = QStringLiteral("000123");
    p.cnpjRemetente = QStringLiteral("33.444.555/0001-81");
    p.remInscricao = QStringLiteral("110.042.490.114");
    p.remUf = QStringLiteral("SP");
    p.remCidade = QStringLiteral("SAO PAULO");
    p.cnpjDestinatario = QStringLiteral("123.456.789-09");
    p.desInscricao = QStringLiteral("ISENTO");
    p.desUf = QStringLiteral("RJ");
    p.desCidade = QStringLiteral("RIO DE JANEIRO");
    p.valorTotalNota = 3000;
    p.base = 1000;
    p.aliquota = 12;
    p.icms = 120;
    p.freteTotal = 1000;
    return p;
}

// positions are 1-based as the layout counts them
QString em(const QString &linha, int posicao, int largura) { return linha.mid(posicao - 1, largura); }

TEST(MovimentoSintegra, theLineOfABillAndInvoicePair)
{
    const QString l = linhaDoMovimento(parDoMovimento());
    ASSERT_EQ(l.size(), 264);
    EXPECT_EQ(l, QStringLiteral("00088001UNI5353 10/11/2026000001000.00000001000.0012000000120.00C") + QString(41, u' ') +
                     QStringLiteral("33444555000181110.042.490.11SAO PAULO                SP12345678909   ISENTO        RIO DE JANEIRO           RJ"
                                    "00000123000000000003000.0010/11/2026000000000.00"))
        << l.toStdString();
    // A case is one change to the sample pair and the slice of the line it must affect. The
    // expected text has to fill the whole width, blanks included, because the slice is compared
    // untrimmed.
    struct Caso {
        const char *nome;
        std::function<void(ParDoMovimento &)> muda;
        int posicao, largura;
        const char *esperado;
    };
    // The first three cases belong together: with a rate of 12 the freight of 1234.5 stands at 27,
    // and with a rate of zero it appears at 253, where the sample line has 000000000.00.
    const Caso casos[] = {
        {"rate zero: 00 and the freight at 253", [](ParDoMovimento &p) { p.aliquota = 0; }, 51, 2, "00"},
        {"rate zero's freight at 253", [](ParDoMovimento &p) { p.aliquota = 0; p.freteTotal = 1234.5; }, 253, 12, "000001234.50"},
        {"a freight of 1234.5", [](ParDoMovimento &p) { p.freteTotal = 1234.5; }, 27, 12, "000001234.50"},
        {"a bill of nine digits keeps eight", [](ParDoMovimento &p) { p.conhecimento = QStringLiteral("123456789"); }, 1, 8, "12345678"},
        {"a short bill number", [](ParDoMovimento &p) { p.conhecimento = QStringLiteral(" 000123 "); }, 1, 8, "00000123"},
        {"an empty bill number", [](ParDoMovimento &p) { p.conhecimento.clear(); }, 1, 8, "00000000"},
        {"an invoice that is not a number", [](ParDoMovimento &p) { p.notaFiscal = QStringLiteral("NF-12"); }, 217, 8, "00000000"},
        {"an invoice of nine digits", [](ParDoMovimento &p) { p.notaFiscal = QStringLiteral("123456789"); }, 217, 8, "12345678"},
        {"FOB", [](ParDoMovimento &p) { p.cifFob = QStringLiteral("FOB"); }, 65, 1, "F"},
        {"a CPF sender: eleven digits and three blanks", [](ParDoMovimento &p) { p.cnpjRemetente = QStringLiteral("123.456.789-09"); }, 107, 14,
         "12345678909   "},
        {"the series' first three characters", [](ParDoMovimento &p) { p.serie = QStringLiteral("MINUTA"); }, 9, 3, "MIN"},
    };
    for (const Caso &k : casos) {
        // A fresh copy per case, so that changes do not add up.
        ParDoMovimento p = parDoMovimento();
        k.muda(p);
        const QString linha = linhaDoMovimento(p);
        EXPECT_EQ(em(linha, k.posicao, k.largura), QString::fromLatin1(k.esperado)) << k.nome << "\n" << linha.toStdString();
        // One field too long or too short would shift all that follow it, so the width is checked
        // for every case as well.
        EXPECT_EQ(linha.size(), 264) << k.nome;
    }
    // Letters in the bill number stop the line with an exception, whereas an invoice that is not a
    // number becomes zeros in the table above.
    ParDoMovimento semNumero = parDoMovimento();
    semNumero.conhecimento = QStringLiteral("A0001");
    EXPECT_THROW(linhaDoMovimento(semNumero), shell::ErroDeConversao);
}

// Server, database and recorder for the form tests. Members are destroyed in reverse order, so the
// connection and the server are gone before the database they use.
class TelaDoMovimento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        const auto t = [](const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; };
        // Deleting first makes the insert work whether or not the client already exists, and gives
        // both clients known data.
        for (const char *cnpj : {"33.444.555/0001-81", "123.456.789-09"}) {
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {t("C", QLatin1String(cnpj))});
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, Filial, RazaoSocial, Inscricao, Uf, Cidade) values (:C, '01', 'CLIENTE', "
                                    "'ISENTO', 'SP', 'SAO PAULO')"),
                     {t("C", QLatin1String(cnpj))});
        }
        struct Bill {
            const char *controle, *numero, *serie;
            int notas;
            QDateTime emissao;
        };
        // Two bills should reach the file and two should not. 77002 is stamped 23:10 on the
        // period's last day, so comparing with that day's midnight would lose it; 77003 has
        // another series and 77004 has no invoice.
        const Bill bills[] = {{"000000077001", "00077001", "UNI", 3, QDateTime(QDate(2026, 11, 10), QTime(0, 0))},
                              {"000000077002", "00077002", "UNI", 1, QDateTime(QDate(2026, 11, 12), QTime(23, 10))},
                              {"000000077003", "00077003", "MINUTA", 1, QDateTime(QDate(2026, 11, 10), QTime(0, 0))},
                              {"000000077004", "00077004", "UNI", 0, QDateTime(QDate(2026, 11, 10), QTime(0, 0))}};
        for (const Bill &b : bills) {
            // All the bills are stored as CANCELADO and the test still expects 77001 and 77002 in
            // the file, so this state must not exclude them.
            db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, FreteTotal, FreteBaseDeCalculo, "
                                    "FreteAliquotaIcms, FreteIcms, ClasseCfop, Cfop, DataDeEmissao, CifFob, SituacaoDaImpressaoDoCtrc) values "
                                    "('01', :K, '01', '01', '01', :S, :N, '33.444.555/0001-81', '123.456.789-09', 1000, 1000, 12, 120, '5', "
                                    "'353', :D, 'CIF', 'CANCELADO')"),
                     {t("K", QLatin1String(b.controle)), t("S", QLatin1String(b.serie)), t("N", QLatin1String(b.numero)),
                      data::Param{QStringLiteral("D"), b.emissao, data::FieldType::DateTime}});
            // Invoices are numbered from 501 and worth 100 times their order: the three of 77001
            // are worth 100, 200 and 300, which gives the 600.00 expected below.
            for (int n = 1; n <= b.notas; ++n)
                db->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                        "ValorDaNota) values ('01', :K, '33.444.555/0001-81', :Nf, '1', '01', :V)"),
                         {t("K", QLatin1String(b.controle)), t("Nf", QStringLiteral("%1").arg(500 + n)), data::Param{QStringLiteral("V"), 100.0 * n}});
        }
        shell::Config().Filial = QStringLiteral("01");
    }

    test::BancoDoTeste banco{"cvmov_"};
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

TEST_F(TelaDoMovimento, oneLinePerInvoiceOfTheSeriesAndTheEmptyPeriodWritesNothing)
{
    // The last argument stands in for today's date, which keeps the test independent of the clock.
    // Thirty days before 12/11/2026 is 13/10/2026, and the file name takes its day and month:
    // CNH1310.TXT.
    TForm_MovimentoSintegra t(&f->broker(remote::identity::Operacional), nullptr, QDate(2026, 11, 12));
    // The form lives on the stack, so closing it must not delete it.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.DateTimePicker_Inicio->date(), QDate(2026, 10, 13));
    EXPECT_TRUE(t.edit("Edit_Salvar")->text().endsWith(QStringLiteral("CNH1310.TXT"))) << t.edit("Edit_Salvar")->text().toStdString();
    ASSERT_GE(t.ComboBox_Filial->count(), 1);
    EXPECT_TRUE(t.ComboBox_Filial->itemText(0).startsWith(QStringLiteral("01 - ")));
    for (int i = 0; i < t.ComboBox_Filial->count(); ++i)
        EXPECT_FALSE(t.ComboBox_Filial->itemText(i).startsWith(QStringLiteral("FR")));
    t.DateTimePicker_Inicio->setDate(QDate(2026, 11, 10));
    EXPECT_TRUE(t.edit("Edit_Salvar")->text().endsWith(QStringLiteral("CNH1011.TXT")));
    // Read after the date change, since the new start date has renamed the file.
    const QString arquivo = t.caminho("Edit_Salvar");
    t.Gerar->click();
    QFile file(arquivo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << arquivo.toStdString() << " " << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    const QList<QByteArray> linhas = file.readAll().split('\n');
    // three invoices of 77001 and the one of 77002, stamped late on the last day; no MINUTA, no bill without invoices
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_TRUE(linhas[4].isEmpty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(linhas[i].endsWith('\r'));
        // The 264 characters of the layout plus the carriage return; the split has removed the
        // line feed.
        EXPECT_EQ(linhas[i].size(), 265);
    }
    // Lines of one bill may differ only in the invoice number at 217 to 224. Offsets here count
    // from zero, so mid(224) starts at position 225, the total.
    EXPECT_EQ(linhas[0].left(216), linhas[1].left(216));
    EXPECT_EQ(linhas[0].mid(224), linhas[2].mid(224)) << "the same invoices' total on every line of the bill";
    EXPECT_EQ(linhas[0].mid(216, 8), "00000501");
    EXPECT_EQ(linhas[2].mid(216, 8), "00000503");
    EXPECT_EQ(linhas[0].mid(224, 18), "000000000000600.00");
    EXPECT_EQ(linhas[3].left(8), "00077002");
    EXPECT_EQ(t.Edit_QtdeRegistros->text(), QStringLiteral("4"));
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, QStringLiteral("Arquivo Gerado com Sucesso!"));

    // another period: its message and no file
    TForm_MovimentoSintegra outra(&f->broker(remote::identity::Operacional), nullptr, QDate(2026, 9, 30));
    outra.setAttribute(Qt::WA_DeleteOnClose, false);
    // The success message of the first form is still in the sink and would spoil the exact count
    // below.
    sink.messages.clear();
    const QString vazio = outra.caminho("Edit_Salvar");
    outra.Gerar->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Não há Movimento para o Período Informado! Verifique se está correto a Filial e a Série."));
    // With a start date of 31/08/2026 this name differs from the first form's, so the file written
    // earlier cannot be mistaken for it.
    EXPECT_FALSE(QFile::exists(vazio));
}

}  // namespace
