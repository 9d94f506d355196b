// Cargo labels: the label grid of each installation variant, the job's printer bytes, and the
// screen on the in-process server (period, numbers of other branches, edited volumes, batch).
#include "appserver/db/Database.h"
#include "billoflading/EtiquetaParaCarga.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;

namespace {

// Captures the cargo label jobs instead of printing them.
struct JobsDeCarga {
    // The hook belongs to the whole process and captures this object's address, so the object must
    // stay where it is while installed. The previous hook is kept and put back by the destructor,
    // which lets one capture follow another in separate scopes.
    JobsDeCarga()
    {
        anterior = print::setTextOutputHook([this](const print::TextDocument &d) {
            docs << d;
            // Read at the moment of each job, so a test can start refusing jobs halfway. The
            // document is stored before the answer is given, and refused jobs are therefore
            // counted in docs too.
            return ok;
        });
    }
    ~JobsDeCarga() { print::setTextOutputHook(anterior); }
    // Renders each captured job to its rows of text. The page count is checked with EXPECT because
    // gtest's ASSERT macros cannot be used in a function that returns a value.
    QList<QStringList> grades() const
    {
        QList<QStringList> out;
        for (const print::TextDocument &d : docs) {
            EXPECT_EQ(d.pages.size(), 1);
            out << print::textGrid(d.pages.first(), d.settings);
        }
        return out;
    }
    print::TextOutputHook anterior;
    QList<print::TextDocument> docs;
    bool ok = true;
};

// The texts are longer than a label line, so each expected line shows where its field is cut.
EtiquetaDeCarga etiquetaLonga()
{
    EtiquetaDeCarga e;
    e.empresa = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    e.fone = QStringLiteral("(11) 5555-1234 RAMAL 22");
    e.remetente = QStringLiteral("REMETENTE INDUSTRIAL SA");
    e.destinatario = QStringLiteral("DESTINATARIO COMERCIO DE ALIMENTOS");
    e.notaFiscal = QStringLiteral("0001234567");
    e.cidade = QStringLiteral("SAO JOSE DOS CAMPOS");
    e.uf = QStringLiteral("SP");
    e.peso = 12.5;
    e.volumes = 3;
    return e;
}

TEST(EtiquetaDeCarga, eachInstallationHasItsLinesCutToTheirSlots)
{
    // Asks for volume 2 of 3, printed as "0002/0003". The limit is 15 characters: "Dest:SAO
    // JOS-SP" is 5 of prefix, 7 of the city and 3 for the state, and the invoice "0001234567"
    // keeps its first eight digits, "00012345". The last variant ends with the weight, 12.5
    // written with a decimal comma, where the others end with the city.
    struct Caso {
        const char *instalacao;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"CALVENTO",
         {"TRANSPORTADORA.", "(11) 5555-1234 ", " DESTINATARIO ", "DESTINATARIO CO", "N F.: 00012345", "Vol.: 0002/0003",
          "Dest:SAO JOS-SP"}},
        {"QUENDORA",
         {"TRANSPORTADORA ", "---------------", "REM.:REMETENTE ", "DES.:DESTINATAR", "N F.:00012345", "Vol.:0002/0003",
          "Dest:SAO JOS-SP"}},
        {"OUTRA",
         {"TRANSPORTADORA ", "(11) 5555-1234 ", " DESTINATARIO ", "DESTINATARIO CO", "N F.: 00012345", "Vol.: 0002/0003",
          "Peso: 12,5"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(LinhasDaEtiquetaDeCarga(QString::fromLatin1(c.instalacao), etiquetaLonga(), 2), c.linhas) << c.instalacao;
}

TEST(EtiquetaDeCarga, oneJobIsANinePageOfThirtyColumnsAt17CpiForTheEpson)
{
    JobsDeCarga jobs;
    // The volume is passed as text, "3", and comes out padded to four digits in "0003/0003".
    ASSERT_TRUE(ImprimeEtiquetaDeCarga(QStringLiteral("OUTRA"), etiquetaLonga(), QStringLiteral("3")));
    ASSERT_EQ(jobs.docs.size(), 1);
    const print::TextDocument &d = jobs.docs.first();
    EXPECT_EQ(d.settings.title, QString::fromUtf8("Impressão de Etiquetas de Carga"));
    EXPECT_FALSE(d.settings.preview.enabled);
    EXPECT_TRUE(d.settings.useSpooler);
    const QStringList grade = jobs.grades().first();
    ASSERT_EQ(grade.size(), 9);
    // Row 5, counted from zero, holds the volume line, the same position linhasDoVolume reads. The
    // label has seven lines of text, so row 7 of the nine is blank.
    EXPECT_EQ(grade.at(5).trimmed(), "Vol.: 0003/0003");
    EXPECT_EQ(grade.at(7).trimmed(), "");
    // reset, 1/6 inch, a page of 9 lines, 17 characters per inch
    const QByteArray inicio = QByteArray("\x1b@\x1b" "2\x1b" "C\x09\x1bP\x0f", 9);
    EXPECT_TRUE(print::escpBytes(d).startsWith(inicio)) << print::escpBytes(d).left(12).toHex().toStdString();

    // a job the printer refuses is reported, not thrown
    jobs.ok = false;
    // With ok false the hook answers false, and the routine hands that back as its own result.
    EXPECT_FALSE(ImprimeEtiquetaDeCarga(QStringLiteral("OUTRA"), etiquetaLonga(), QStringLiteral("1")));
}

class EtiquetaParaCargaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        // This name selects the label variant whose last line is the weight, which the "Peso:
        // 7,25" check depends on.
        c.NomeFantasia = QStringLiteral("OUTRA");
        c.RazaoSocial = QStringLiteral("TRANSPORTADORA TESTE");
        c.Fone = QStringLiteral("1133334444");
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        // Removes the two clients first, so that the insert below cannot meet rows with the same
        // Cnpj.
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj IN ('66.666.666/0001-66', '55.555.555/0001-55')"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('66.666.666/0001-66', 'REMETENTE CARGA', "
                                "'CAMPINAS', 'SP'), ('55.555.555/0001-55', 'DESTINO CARGA', 'CURITIBA', 'PR')"));
        struct Ctrc {
            const char *filial, *controle, *numero, *cadastro, *nota;
            int volumes;
        };
        // 61 at 18:00 of the period's last day; 62 the day after; 63 of another branch
        const Ctrc ctrcs[] = {
            {"01", "000000000061", "00000701", "2026-12-15 18:00:00", "00004401", 3},
            {"01", "000000000062", "00000702", "2026-12-16 08:00:00", "00004402", 2},
            {"02", "000000000063", "00000703", "2026-12-14 09:00:00", "00004403", 2},
            {"01", "000000000064", "00000704", "2026-12-14 10:00:00", "00004404", 2},
        };
        // Shortens a named parameter whose type follows from its value. The registration date is
        // bound without it because its field type is given explicitly as DateTime.
        const auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        for (const Ctrc &t : ctrcs) {
            // :F fills both the entry branch and the origin branch, so bill 63 belongs to branch
            // 02 in either sense.
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, DataDeCadastro, "
                                    "SituacaoDaImpressaoDoCtrc) VALUES (:F, :C, '01', :F, '02', 'UNI', :N, '66.666.666/0001-66', "
                                    "'55.555.555/0001-55', :D, 'DOCUMENTO IMPRESSO')"),
                     {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("N", QLatin1String(t.numero)),
                      data::Param{QStringLiteral("D"), QDateTime::fromString(QLatin1String(t.cadastro), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  data::FieldType::DateTime}});
            // Each bill gets one invoice under the same branch and control number. The volume
            // count and the weight that the labels print are stored here, not in the bill's own
            // row.
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                    "Volumes, Peso, ValorDaNota) VALUES (:F, :C, '66.666.666/0001-66', :N, '1', '01', :V, 7.25, 100)"),
                     {p("F", QLatin1String(t.filial)), p("C", QLatin1String(t.controle)), p("N", QLatin1String(t.nota)), p("V", t.volumes)});
        }
    }
    std::unique_ptr<TForm_EtiquetaParaCarga> tela()
    {
        auto t = std::make_unique<TForm_EtiquetaParaCarga>(&f.broker(remote::identity::Operacional));
        // The unique_ptr owns the form; with delete-on-close left on, closing the window would
        // destroy it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    // Walks the dataset and returns to the first row, so a test that needs a certain current row
    // must position it after this call.
    static QStringList numeros(TForm_EtiquetaParaCarga &t)
    {
        QStringList out;
        data::ClientDataSet &ds = *t.ClientDataSet_Etiqueta;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed();
        ds.first();
        return out;
    }
    static QStringList linhasDoVolume(const QList<QStringList> &grades)
    {
        QStringList out;
        for (const QStringList &g : grades)
            out << g.at(5).trimmed();
        return out;
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink mensagens;
};

TEST_F(EtiquetaParaCargaTela, thePeriodIncludesTheWholeLastDayOfTheSessionsBranch)
{
    auto t = tela();
    EXPECT_EQ(t->ComboBox_Pesquisa->currentText(), QString::fromUtf8("Período"));
    // Three bills probe the limits of 14 to 15 December: 701, at 18:00 on the 15th, is lost if the
    // end date means midnight; 702, at 08:00 on the 16th, must stay out; 703 has a fitting date
    // but belongs to branch 02.
    t->DateEdit_Inicio->setDate(QDate(2026, 12, 14));
    t->DateEdit_Fim->setDate(QDate(2026, 12, 15));
    t->Pesquisar();
    QStringList achados = numeros(*t);
    // Sorted because the order in which the server returns the rows is not part of this check.
    achados.sort();
    EXPECT_EQ(achados, (QStringList{"00000701", "00000704"}));   // 701 entered at 18:00 of the 15th
    EXPECT_TRUE(mensagens.texts().isEmpty());

    t->DateEdit_Inicio->setDate(QDate(2026, 12, 20));
    t->DateEdit_Fim->setDate(QDate(2026, 12, 20));
    t->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Dados não Encontrado!")});
}

TEST_F(EtiquetaParaCargaTela, numbersFindRowsOfEveryBranchAndArePadded)
{
    auto t = tela();
    struct Caso {
        int modo;
        const char *digitado, *esperado;
    };
    const Caso casos[] = {{PesquisaPorConhecimento, "703", "00000703"}, {PesquisaPorNota, "4403", "00000703"}};
    for (const Caso &c : casos) {
        t->ComboBox_Pesquisa->setCurrentIndex(c.modo);
        t->Edit_Numero->setText(QLatin1String(c.digitado));
        // Leaving the field pads the number, and the search needs that form: "703" becomes
        // "00000703" and "4403" becomes "00004403", the invoice of bill 703. The session is in
        // branch 01, yet the row found is of branch 02.
        ASSERT_TRUE(t->SaiDoNumero());
        t->Pesquisar();
        EXPECT_EQ(numeros(*t), QStringList{QLatin1String(c.esperado)}) << c.digitado;
        EXPECT_EQ(t->ClientDataSet_Etiqueta->fieldByName(QStringLiteral("FilialLancamento"))->asString(), "02");
    }
    // The middle character is the letter O, not a zero.
    t->Edit_Numero->setText(QStringLiteral("7O3"));
    EXPECT_FALSE(t->SaiDoNumero());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Utilize apenas números para este Item!")});
}

TEST_F(EtiquetaParaCargaTela, oneLabelPerVolumeFromTheCurrentRowWithTheEditedCount)
{
    auto t = tela();
    t->DateEdit_Inicio->setDate(QDate(2026, 12, 14));
    // The end date is one day later than in the period test, so 702 joins 701 and 704: the three
    // rows counted further down.
    t->DateEdit_Fim->setDate(QDate(2026, 12, 16));
    t->Pesquisar();
    data::ClientDataSet &ds = *t->ClientDataSet_Etiqueta;
    // locate also makes the row current, and Imprimir in its initial mode prints the current row.
    ASSERT_TRUE(ds.locate(QStringLiteral("Conhecimento"), QStringLiteral("00000701")));
    EXPECT_FALSE(ds.fieldByName(QStringLiteral("Volumes"))->readOnly());
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("Peso"))->readOnly());

    {
        JobsDeCarga jobs;
        t->Imprimir();   // only the marked row
        const QList<QStringList> grades = jobs.grades();
        EXPECT_EQ(linhasDoVolume(grades), (QStringList{"Vol.: 0001/0003", "Vol.: 0002/0003", "Vol.: 0003/0003"}));
        EXPECT_EQ(grades.first().at(3).trimmed(), "DESTINO CARGA");
        EXPECT_EQ(grades.first().at(6).trimmed(), "Peso: 7,25");
    }

    // the user types 1 volume: one label, and the database keeps its count
    ASSERT_TRUE(ds.locate(QStringLiteral("Conhecimento"), QStringLiteral("00000701")));
    // The edit is posted to the client dataset alone. The count of 1 drives the labels, while the
    // server's table keeps 3, as the query below confirms.
    ds.edit();
    ds.fieldByName(QStringLiteral("Volumes"))->setAsInteger(1);
    ds.post();
    {
        JobsDeCarga jobs;
        t->Imprimir();
        EXPECT_EQ(linhasDoVolume(jobs.grades()), QStringList{"Vol.: 0001/0001"});
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Volumes FROM ConhecimentoNotaFiscal WHERE Controle='000000000061'")).toInt(), 3);

    // all items from the current row on: rows above it are left out, a refused job skips only itself
    ASSERT_EQ(ds.recordCount(), 3);
    // Summed from the rows themselves because their order is not fixed. The counts are now 1 for
    // 701 and 2 each for 702 and 704, so rows 2 and 3 add up to 3 or 4, which is why the check
    // below asks for at least 3.
    int esperadas = 0;
    for (ds.setRecNo(2); !ds.eof(); ds.next())
        esperadas += ds.fieldByName(QStringLiteral("Volumes"))->asInteger();
    // The summing loop ended past the last row; the cursor has to return to row 2, where the batch
    // is to begin.
    ds.setRecNo(2);
    // Index 1 switches from the marked row to all items from the current one.
    t->ComboBox_Imprime->setCurrentIndex(1);
    JobsDeCarga jobs;
    // Each job is refused but still recorded, so a total equal to esperadas shows that a refusal
    // does not stop the batch.
    jobs.ok = false;
    t->Imprimir();
    EXPECT_EQ(jobs.docs.size(), esperadas);
    EXPECT_GE(esperadas, 3);
    // The batch leaves the cursor at the end instead of going back to the row where it started.
    EXPECT_TRUE(ds.eof());
}

} // namespace
