// Per-invoice labels: the running number, where the numbered forms place each item, what each
// installation prints from the screen and from the entry's button, and the screen's searches.
#include "invoices/Etiquetas.h"

#include "invoices/EtiquetasDoConhecimento.h"
#include "invoices/tests/DadosDasEtiquetas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TextoDoPdf.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;

namespace {

// One invoice row as the numbered forms read it.
data::DataPacket linhaNumerada(bool znq)
{
    using data::FieldType;
    data::DataPacket p;
    // The two forms differ in the first column alone: one prints the entry date, the other the
    // bill number. The field type changes with it.
    p.fields = {{znq ? QStringLiteral("DataDeCadastro") : QStringLiteral("Conhecimento"), znq ? FieldType::DateTime : FieldType::String, 12},
                {QStringLiteral("FilialLancamento"), FieldType::String, 2}, {QStringLiteral("Controle"), FieldType::String, 12},
                {QStringLiteral("RazaoSocialRem"), FieldType::String, 60}, {QStringLiteral("RazaoSocialDes"), FieldType::String, 60},
                {QStringLiteral("NotaFiscal"), FieldType::String, 12}, {QStringLiteral("Peso"), FieldType::Float},
                {QStringLiteral("Volumes"), FieldType::Integer}, {QStringLiteral("Cidade"), FieldType::String, 60},
                {QStringLiteral("uf"), FieldType::String, 2}, {QStringLiteral("Sigla"), FieldType::String, 6}};
    // Values are matched to fields by position, so a new field needs its value at the same place
    // here. The weight 12.5 is expected in print as "12,500" and the 3 volumes as "00003".
    p.rows = {{znq ? QVariant(QDateTime(QDate(2026, 6, 14), QTime(0, 0))) : QVariant(QStringLiteral("00000011")), QStringLiteral("01"),
               QStringLiteral("000000000011"), QStringLiteral("REMETENTE UM LTDA"), QStringLiteral("DESTINO DOIS SA"), QStringLiteral("1001"),
               12.5, 3, QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("SAOPAULO")}};
    return p;
}

// The label as a PDF read back; kept in CV_SHOTS when set, to be looked at. The engine's title
// band reads the row where the last pass left it: back to the first row for this second pass.
QString textoDaEtiqueta(print::Report &rep, print::RowSource &linha, const QString &nome)
{
    linha.first();
    // Static, so one directory serves the calls of the whole run and is removed at exit. The PDFs
    // share it and therefore need different names.
    static QTemporaryDir dir;
    const QString shots = qEnvironmentVariable("CV_SHOTS");
    const QString pdf = rep.exportPdf((shots.isEmpty() ? dir.path() : shots) + QLatin1Char('/') + nome);
    EXPECT_FALSE(pdf.isEmpty());
    return test::textoDoPdf(pdf);
}

// Parts are looked for one by one, so a failure names the missing part and prints the full text.
// They are read as UTF-8 because captions may have accents.
void contemTodos(const QString &texto, std::initializer_list<const char *> partes)
{
    for (const char *p : partes)
        EXPECT_TRUE(texto.contains(QString::fromUtf8(p))) << p << "\n" << texto.toStdString();
}

// Expected place of one item, in millimetres from the page margins rather than from the paper
// edge. `direita` tells whether the text is aligned right.
struct Posicao {
    const char *nome;
    double x, y, w;
    bool direita;
    const char *texto;
};

// Compares named items of a one-page document with their expected place, alignment and text. Items
// that are not listed are not looked at.
void confere(const print::PageDocument &doc, double margemX, double margemY, std::initializer_list<Posicao> posicoes)
{
    ASSERT_EQ(doc.pages.size(), 1);
    const print::Page &p = doc.pages[0];
    for (const Posicao &e : posicoes) {
        SCOPED_TRACE(e.nome);
        // captions and fields may share a name ("Peso", "Controle"): find the one at that place
        const print::PageItem *achado = nullptr;
        // The left edge is part of the search, so an item moved sideways is reported as not found
        // rather than as a wrong position. With "Peso" at 42.9 and 51.6, the x value tells caption
        // from field.
        for (const print::PageItem &i : p.items)
            if (i.name == QString::fromUtf8(e.nome) && std::abs(i.rectMm.left() - (margemX + e.x)) < 0.01)
                achado = &i;
        // Leaves the function before the null pointer would be read by the checks below.
        ASSERT_NE(achado, nullptr);
        EXPECT_NEAR(achado->rectMm.top(), margemY + e.y, 0.01);
        EXPECT_NEAR(achado->rectMm.width(), e.w, 0.01);
        EXPECT_EQ(bool(achado->align & Qt::AlignRight), e.direita);
        EXPECT_EQ(achado->text, QString::fromUtf8(e.texto));
    }
}

// Records page documents that would go to the printer. Like other hook holders it keeps `this` in
// the lambda, so it must be alive while the button is clicked and must not be moved.
class ImpressoesDePagina {
public:
    ImpressoesDePagina()
    {
        // Answering true makes the caller treat the page as printed. The second argument is not
        // recorded.
        m_antes = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            docs << d;
            return true;
        });
    }
    // Restores the hook found at construction, so recorders can follow one another in the same
    // test.
    ~ImpressoesDePagina() { print::setPagePrintHook(m_antes); }
    QList<print::PageDocument> docs;
    // The running numbers in print order, one per document. Documents without that item are
    // skipped, so this suits the numbered forms.
    QStringList numeros() const
    {
        QStringList r;
        for (const auto &d : docs)
            if (const print::PageItem *i = d.pages.value(0).find(QStringLiteral("NumeroDaEtiqueta")))
                r << i->text;
        return r;
    }
    // Invoice and copies as "1003x2". The forms by copies print one document per invoice and leave
    // the repetition to the copy count, so counting documents alone would miss it.
    QStringList notas() const
    {
        QStringList r;
        for (const auto &d : docs)
            if (const print::PageItem *i = d.pages.value(0).find(QStringLiteral("NotaFiscal")))
                r << i->text.trimmed() + QLatin1Char('x') + QString::number(d.setup.copies);
        return r;
    }

private:
    print::PagePrintHook m_antes;
};

// Gives each test a seeded server, the session branch "01", and a recorder of messages. The tests
// set the installation name themselves, and it decides which form the screen prints.
class EtiquetasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace test::etiquetas;
        semeiaCadastros(f);
        const QString dois = QStringLiteral("22.222.222/0001-22");
        // Volumes of 3, 0 and 2 give the tests an ordinary row, one with nothing to print, and a
        // second ordinary one to tell the current row from the rest.
        conhecimento(f, "01", "000000000011", "00000011", 5, "71", "72", dois, {{"1001", 3, 12.5}, {"1002", 0, 1.0}, {"1003", 2, 2.0}});
        // This bill alone is dated 10 June, which lets the search by period pick it out.
        conhecimento(f, "01", "000000000012", "00000012", 1, "71", "72", dois, {{"1201", 1, 1.0}}, QStringLiteral("UNI"), QDate(2026, 6, 10));
        // Repeats bill number 00000011 and invoice 1001 in another branch. A search limited to the
        // session branch must miss it, and a search across branches must find it.
        conhecimento(f, "02", "000000000013", "00000011", 1, "72", "71", dois, {{"1001", 4, 1.0}});
        DefineBrokerDasEtiquetas(&f.broker(remote::identity::Operacional));
        cfg.Filial = QStringLiteral("01");
        // Kept because the configuration is shared by the whole process and the tests overwrite
        // the name.
        m_nome = cfg.NomeFantasia;
    }
    // Runs while `f` still exists, so the broker pointer is cleared before the server it belongs
    // to is destroyed.
    void TearDown() override
    {
        cfg.NomeFantasia = m_nome;
        DefineBrokerDasEtiquetas(nullptr);
    }
    // The screen with the bill "00000011" listed (rows 1001, 1002, 1003).
    std::unique_ptr<TForm_Etiquetas> telaComConhecimento11()
    {
        auto t = std::make_unique<TForm_Etiquetas>();
        // Setting the text from code does not emit editingFinished, so it is emitted by hand to
        // get the padding to "00000011" that a user leaving the field would get.
        t->Edit_ConhecimentoInicio->setText(QStringLiteral("11"));
        emit t->Edit_ConhecimentoInicio->editingFinished();
        EXPECT_TRUE(t->Pesquisa());
        // Fixes the row order by invoice, so the tests do not depend on the order in which the
        // server returned the rows.
        t->ClientDataSet_Ctrc->setIndexFieldNames(QStringLiteral("NotaFiscal"));
        return t;
    }
    // Changes the label count of one invoice through edit, set and post, the order a dataset
    // needs. It moves the current row, so tests that depend on that row call vaiPara afterwards.
    void qtde(TForm_Etiquetas &t, const char *nota, int q)
    {
        data::ClientDataSet &ds = *t.ClientDataSet_Ctrc;
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed() == QLatin1String(nota)) {
                ds.edit();
                ds.fieldByName(QStringLiteral("Qtde"))->setAsInteger(q);
                ds.post();
                return;
            }
        // Reached when no row matched. It fails the test by naming the invoice instead of letting
        // it go on with an unchanged count.
        ADD_FAILURE() << nota;
    }
    // Leaves the dataset standing on the invoice. That is the purpose of the call: the print
    // button works from the current row.
    void vaiPara(TForm_Etiquetas &t, const char *nota)
    {
        data::ClientDataSet &ds = *t.ClientDataSet_Ctrc;
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed() == QLatin1String(nota))
                return;
        ADD_FAILURE() << nota;
    }

    test::ServerFixture f;
    shell::TConfig &cfg = shell::Config();
    // Collects the messages so that they can be compared, in order, instead of appearing on
    // screen.
    ui::RecordingMessageSink mensagens;
    QString m_nome;
};

// Answers the input box with `texto`.
ui::ModalRunner responde(const QString &texto, QStringList *titulos = nullptr)
{
    // `texto` is copied into the lambda because the runner is used after this function returns.
    // `titulos` is just a pointer, so the caller's list must outlive the runner.
    return [texto, titulos](QDialog &d) {
        // The cast is unchecked, so this runner suits only places where the dialog is an input
        // box.
        auto &c = static_cast<QInputDialog &>(d);
        // Noted before the answer is written, so the third part is the default the box offered and
        // not `texto`.
        if (titulos)
            *titulos << c.windowTitle() + QLatin1Char('|') + c.labelText() + QLatin1Char('|') + c.textValue();
        c.setTextValue(texto);
        return int(QDialog::Accepted);
    };
}

} // namespace

TEST(Etiquetas, numeroDaEtiquetaComCincoDigitos)
{
    // Padded with zeros to five digits. A longer number keeps its first five, so 123456 becomes
    // "12345".
    const std::pair<int, const char *> casos[] = {{1, "00001"}, {42, "00042"}, {99999, "99999"}, {123456, "12345"}};
    for (const auto &[n, esperado] : casos)
        EXPECT_EQ(NumeroDaEtiqueta(n), QString::fromLatin1(esperado)) << n;
}

TEST(Etiquetas, formaPelaInstalacaoAparada)
{
    // A local configuration, so the shared one stays untouched. Outer spaces do not matter, and an
    // empty or unlisted name gives Nenhuma.
    shell::TConfig c;
    const std::pair<const char *, FormaDeEtiqueta> casos[] = {{"LONVERDE", FormaDeEtiqueta::Lonverde}, {" NOBRISCA ", FormaDeEtiqueta::Nobrisca},
                                                              {"FELQUIRO", FormaDeEtiqueta::Felquiro}, {"ZNQ ", FormaDeEtiqueta::Znq},
                                                              {"ZEMBA", FormaDeEtiqueta::Nenhuma}, {"", FormaDeEtiqueta::Nenhuma}};
    for (const auto &[nome, forma] : casos) {
        c.NomeFantasia = QString::fromLatin1(nome);
        EXPECT_EQ(FormaDeEtiquetaDa(c), forma) << nome;
    }
}

TEST(Etiquetas, modeloZnqNasPosicoesDaEtiqueta)
{
    const data::DataPacket linha = linhaNumerada(true);
    // The source stands on the packet and the report on the source, so both are named locals that
    // last until the PDF has been read back.
    print::PacketRowSource fonte(linha);
    auto rep = RelatorioEtiquetaZnq(fonte, 7);
    const print::PageDocument &doc = rep->prepare();
    // Paper of 100 by 50 mm with margins of 3 left, 10 top, 2 right and 10 bottom. The first two
    // are passed to confere so that the table can use offsets within the margins.
    EXPECT_EQ(doc.setup.paperMm, QSizeF(100, 50));
    EXPECT_EQ(doc.setup.marginsMm, QMarginsF(3, 10, 2, 10));
    // "Remetente" at 0.8 and 2.4 therefore stands 3.8 mm from the left edge and 12.4 mm from the
    // top. "Cidade " with a final space is the caption and "Cidade" the field, so that space
    // matters.
    confere(doc, 3, 10,
            {{"Remetente", 0.8, 2.4, 18, false, "Remetente"},
             {"RazaoSocialRem", 19.6, 2.4, 49.2, false, "REMETENTE UM LTDA"},
             {"Destinatário", 0.8, 7.9, 18, false, "Destinatário"},
             {"RazaoSocialDes", 19.6, 7.9, 49.2, false, "DESTINO DOIS SA"},
             {"Cidade ", 0.8, 13.2, 18, false, "Cidade "},
             {"Cidade", 19.6, 13.2, 38.1, false, "CAMPINAS"},
             {"Uf", 59.3, 13.2, 9.8, true, "SP"},
             {"NF-e", 0.8, 18.8, 18, false, "NF-e"},
             {"NotaFiscal", 19.6, 18.8, 19.3, false, "1001"},
             {"Peso", 42.9, 18.8, 8.5, false, "Peso"},
             {"Peso", 51.6, 18.8, 17.5, true, "12,500"},
             {"Volume", 0.8, 24.3, 18, false, "Volume"},
             {"NumeroDaEtiqueta", 19.6, 24.3, 9.5, false, "00007"},
             {"/", 30.2, 24.3, 2, false, "/"},
             {"Volumes", 32.3, 24.3, 12.4, false, "00003"},
             {"Entr", 45.2, 24.3, 6.5, false, "Entr"},
             {"DataDeCadastro", 51.9, 24.3, 17.2, false, "14/06/2026"},
             {"Controle", 0.8, 30.4, 18, false, "Controle"},
             {"FilialLancamento", 19.6, 30.2, 6.6, false, "01"},
             {"Sigla", 28.0, 30.2, 10.6, false, "SAOPAULO"},
             {"Controle", 40.7, 30.2, 28.0, true, "000000000011"}});
    // Captions are bold and values are not, at the same size. One of each stands for the rest.
    const print::PageItem *rotulo = doc.pages[0].find(QStringLiteral("Remetente"));
    const print::PageItem *valor = doc.pages[0].find(QStringLiteral("RazaoSocialRem"));
    EXPECT_TRUE(rotulo->font.bold);
    EXPECT_EQ(rotulo->font.family, "Arial Narrow");
    EXPECT_EQ(rotulo->font.pointSize, 10);
    EXPECT_FALSE(valor->font.bold);
    EXPECT_EQ(valor->font.pointSize, 10);
    EXPECT_NEAR(valor->rectMm.height(), 4.5, 0.01);
    // A second pass through the PDF engine: the positions above come from the prepared document,
    // while this shows that the text also reaches the file.
    contemTodos(textoDaEtiqueta(*rep, fonte, QStringLiteral("etiqueta_znq.pdf")),
                {"Remetente", "REMETENTE UM LTDA", "DESTINO DOIS SA", "CAMPINAS", "SP", "1001", "12,500", "00007", "/", "00003",
                 "14/06/2026", "SAOPAULO", "000000000011"});
}

TEST(Etiquetas, modeloFelquiroNasPosicoesDaEtiqueta)
{
    const data::DataPacket linha = linhaNumerada(false);
    print::PacketRowSource fonte(linha);
    // The label number is an argument of the report and not a column, so 2 appears as "00002" next
    // to the row's own 3 volumes.
    auto rep = RelatorioEtiquetaFelquiro(fonte, 2);
    const print::PageDocument &doc = rep->prepare();
    EXPECT_EQ(doc.setup.paperMm, QSizeF(100, 60));
    EXPECT_EQ(doc.setup.marginsMm, QMarginsF(0, 0, 0, 0));
    // This paper has no margins, so the offsets in the table are also the distances from the paper
    // edge.
    confere(doc, 0, 0,
            {{"FELQUIRO", 37.3, 1.9, 30, false, "FELQUIRO"},
             {"Remetente", 1.9, 8.2, 20, false, "Remetente"},
             {"RazaoSocialRem", 22.0, 8.2, 76.2, false, "REMETENTE UM LTDA"},
             {"Destinatário", 1.9, 17.2, 20, false, "Destinatário"},
             {"RazaoSocialDes", 22.0, 17.2, 75.9, false, "DESTINO DOIS SA"},
             {"Cidade ", 1.9, 24.6, 20, false, "Cidade "},
             {"Cidade", 22.0, 24.6, 64.3, false, "CAMPINAS"},
             {"Uf", 89.4, 24.6, 8.5, true, "SP"},
             {"NF-e", 1.9, 31.8, 20, false, "NF-e"},
             {"NotaFiscal", 22.0, 31.8, 26.5, false, "1001"},
             {"Peso", 51.1, 31.8, 10, false, "Peso"},
             {"Peso", 61.6, 31.8, 36.2, true, "12,500"},
             {"Volume", 1.9, 38.9, 20, false, "Volume"},
             {"NumeroDaEtiqueta", 22.0, 38.9, 16.1, false, "00002"},
             {"/", 41.0, 38.9, 3.5, false, "/"},
             {"Volumes", 44.7, 38.9, 18.3, false, "00003"},
             {"CT-e", 1.9, 47.1, 20, false, "CT-e"},
             {"FilialLancamento", 22.0, 46.8, 6.6, false, "01"},
             {"Sigla", 30.4, 46.8, 10.6, false, "SAOPAULO"},
             {"Conhecimento", 43.1, 46.8, 26.7, true, "00000011"}});
    const print::Page &p = doc.pages[0];
    // The slash is larger than the captions: 16 points in a box 6.6 mm high against 12 points in
    // 5.6 mm.
    EXPECT_EQ(p.find(QStringLiteral("/"))->font.pointSize, 16);
    EXPECT_NEAR(p.find(QStringLiteral("/"))->rectMm.height(), 6.6, 0.01);
    EXPECT_EQ(p.find(QStringLiteral("Volume"))->font.pointSize, 12);
    EXPECT_NEAR(p.find(QStringLiteral("Volume"))->rectMm.height(), 5.6, 0.01);
    contemTodos(textoDaEtiqueta(*rep, fonte, QStringLiteral("etiqueta_felquiro.pdf")),
                {"FELQUIRO", "REMETENTE UM LTDA", "DESTINO DOIS SA", "CAMPINAS", "00002", "00003", "CT-e", "00000011"});
}

TEST(Etiquetas, modeloPorCopiasMostraOsDadosDaLinha)
{
    using data::FieldType;
    // This form reads other column names than the numbered ones, such as "Remetente" for
    // "RazaoSocialRem", so it cannot share linhaNumerada.
    data::DataPacket linha;
    linha.fields = {{QStringLiteral("DataDeEmissao"), FieldType::DateTime}, {QStringLiteral("Conhecimento"), FieldType::String, 12},
                    {QStringLiteral("Volumes"), FieldType::Integer}, {QStringLiteral("Remetente"), FieldType::String, 60},
                    {QStringLiteral("Destinatario"), FieldType::String, 60}, {QStringLiteral("Cidade"), FieldType::String, 60},
                    {QStringLiteral("Uf"), FieldType::String, 2}, {QStringLiteral("Empresa"), FieldType::String, 60},
                    {QStringLiteral("FilialDeOrigem"), FieldType::String, 6}, {QStringLiteral("FilialDeDestino"), FieldType::String, 6},
                    {QStringLiteral("NotaFiscal"), FieldType::String, 12}};
    linha.rows = {{QDateTime(QDate(2026, 6, 15), QTime(0, 0)), QStringLiteral("00000011"), 3, QStringLiteral("REMETENTE UM LTDA"),
                   QStringLiteral("DESTINO DOIS SA"), QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("EMPRESA DEMO LTDA"),
                   QStringLiteral("SAOPAULO"), QStringLiteral("RIOJAN"), QStringLiteral("1001")}};
    print::PacketRowSource fonte(linha);
    auto rep = RelatorioEtiquetaPorCopias(fonte, 4);
    // The 4 ends up as the copy count of the page setup while the document keeps a single page.
    // The numbered forms differ here, since their labels carry different numbers and need separate
    // documents.
    EXPECT_EQ(rep->prepare().setup.copies, 4);
    EXPECT_EQ(rep->document().pages.size(), 1);
    contemTodos(textoDaEtiqueta(*rep, fonte, QStringLiteral("etiqueta_por_copias.pdf")),
                {"EMPRESA DEMO LTDA", "REMETENTE UM LTDA", "DESTINO DOIS SA", "CAMPINAS", "SP", "SAOPAULO", "RIOJAN", "00000011", "1001",
                 "15/06/2026"});
}

TEST_F(EtiquetasTest, entradaZnqImprimeONumeroDigitadoMaisUm)
{
    ImpressoesDePagina impressas;
    QStringList titulos;
    {
        // The inner block limits the answering runner to this one call.
        ui::ScopedModalRunner r(responde(QStringLiteral("3"), &titulos));
        ImprimeEtiquetasDaEntrada(false, QStringLiteral("01"), QStringLiteral("000000000011"), QStringLiteral("1001"), 3);
    }
    // The box opens with the volumes passed as the last argument, here 3.
    EXPECT_EQ(titulos, QStringList{"Quantidade de Etiqueta|Etiquetas|3"});
    // The run goes from 1 to the typed number plus one, so 3 gives four labels.
    EXPECT_EQ(impressas.numeros(), (QStringList{"00001", "00002", "00003", "00004"}));
    for (const print::PageDocument &d : impressas.docs) {
        EXPECT_EQ(d.pages[0].find(QStringLiteral("/"))->text, "/");
        // The total comes from the row and does not follow the typed number: the fourth label
        // reads 00004 / 00003.
        EXPECT_EQ(d.pages[0].find(QStringLiteral("Volumes"))->text, "00003");
        EXPECT_EQ(d.pages[0].find(QStringLiteral("NotaFiscal"))->text.trimmed(), "1001");
    }
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(EtiquetasTest, entradaZnqMensagensECancelamento)
{
    ImpressoesDePagina impressas;
    {
        ui::ScopedModalRunner r(responde(QStringLiteral("3")));
        // True stands for an entry not yet saved. It is refused before the quantity is asked,
        // which the zero dialog calls confirm.
        ImprimeEtiquetasDaEntrada(true, QStringLiteral("01"), QStringLiteral("000000000011"), QStringLiteral("1001"), 3);
        EXPECT_EQ(r.calls(), 0);
    }
    {
        // "3a" is not a number: the box is shown once, the message follows and nothing is printed.
        ui::ScopedModalRunner r(responde(QStringLiteral("3a")));
        ImprimeEtiquetasDaEntrada(false, QStringLiteral("01"), QStringLiteral("000000000011"), QStringLiteral("1001"), 3);
    }
    EXPECT_EQ(mensagens.texts(), (QStringList{"Atenção! Você precisa Salvar os Dados antes de imprimir a Etiqueta...",
                                              "Atenção! Digite apenas núemros para este campo..."}));
    EXPECT_TRUE(impressas.docs.isEmpty());
    {
        // cancelling keeps the default: the row's volumes plus one
        ui::ScopedModalRunner r([](QDialog &) { return int(QDialog::Rejected); });
        // With 2 volumes the default run is 1 to 3, so cancelling the box does not cancel the
        // printing.
        ImprimeEtiquetasDaEntrada(false, QStringLiteral("01"), QStringLiteral("000000000011"), QStringLiteral("1003"), 2);
    }
    EXPECT_EQ(impressas.numeros(), (QStringList{"00001", "00002", "00003"}));
}

TEST_F(EtiquetasTest, telaZnqPerguntaAPartirDaEtiqueta)
{
    cfg.NomeFantasia = QStringLiteral("ZNQ");
    auto t = telaComConhecimento11();
    // Row 1003 has 2 volumes, which is both the default in the box and the last label number.
    vaiPara(*t, "1003");
    ImpressoesDePagina impressas;
    QStringList titulos;
    {
        // The answer is the number to start from: 1 with an end of 2 prints two labels.
        ui::ScopedModalRunner r(responde(QStringLiteral("1"), &titulos));
        t->dxBarButton_Etiquetas->click();
    }
    EXPECT_EQ(titulos, QStringList{"A Partir da Etiqueta|Etiquetas|2"});
    EXPECT_EQ(impressas.numeros(), (QStringList{"00001", "00002"}));
}

TEST_F(EtiquetasTest, telaFelquiroImprimeAQtdeDaLinhaAtual)
{
    cfg.NomeFantasia = QStringLiteral("FELQUIRO");
    auto t = telaComConhecimento11();
    ImpressoesDePagina impressas;
    // The count is lowered to 2 while the row's volumes stay at 3, so two labels prove that the
    // editable count is the one used.
    qtde(*t, "1001", 2);
    vaiPara(*t, "1001");
    t->dxBarButton_Etiquetas->click();
    EXPECT_EQ(impressas.numeros(), (QStringList{"00001", "00002"}));
    EXPECT_EQ(impressas.docs.at(0).pages[0].find(QStringLiteral("Conhecimento"))->text, "00000011");
    // Emptied so that the next check sees just what the second click printed.
    impressas.docs.clear();
    // A count of 0 prints nothing, although the volumes are still 3.
    qtde(*t, "1001", 0);
    vaiPara(*t, "1001");
    t->dxBarButton_Etiquetas->click();
    EXPECT_TRUE(impressas.docs.isEmpty());
}

TEST_F(EtiquetasTest, telaPorCopiasLinhaAtualOuTodas)
{
    struct Caso {
        const char *instalacao;
        int escolha;   // -1: combo untouched
        QStringList esperado;
    };
    // Choice 0 and an untouched combo both mean the current row, 1003. Choice 1 means the whole
    // list, where 1001 has the 4 copies set below and 1002 is skipped because its count is 0.
    const Caso casos[] = {
        {"LONVERDE", -1, {"1003x2"}},
        {"LONVERDE", 0, {"1003x2"}},
        {"LONVERDE", 1, {"1001x4", "1003x2"}},
        {"NOBRISCA", -1, {"1003x2"}},
        {"NOBRISCA", 1, {"1001x4", "1003x2"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + " " + std::to_string(c.escolha));
        cfg.NomeFantasia = QString::fromLatin1(c.instalacao);
        // A new screen per case, because the choice and the edited counts stay with the screen.
        auto t = telaComConhecimento11();
        qtde(*t, "1001", 4);
        vaiPara(*t, "1003");
        if (c.escolha >= 0) {
            t->dxBarCombo_Imp->setCurrentIndex(c.escolha);
            // A combo emits activated for a user's choice and not for setCurrentIndex, so the
            // signal is sent by hand.
            emit t->dxBarCombo_Imp->activated(c.escolha);
        }
        ImpressoesDePagina impressas;
        t->dxBarButton_Etiquetas->click();
        EXPECT_EQ(impressas.notas(), c.esperado);
        // Taking the first document with value(0) keeps this check from reading out of range if
        // nothing was printed.
        EXPECT_EQ(impressas.docs.value(0).setup.title, "Impressão de Etiquetas");
    }
    // the current row with nothing to print prints nothing
    cfg.NomeFantasia = QStringLiteral("LONVERDE");
    auto t = telaComConhecimento11();
    // Invoice 1002 was seeded with no volumes, so its count starts at 0.
    vaiPara(*t, "1002");
    ImpressoesDePagina impressas;
    t->dxBarButton_Etiquetas->click();
    EXPECT_TRUE(impressas.docs.isEmpty());
}

TEST_F(EtiquetasTest, outraInstalacaoNaoImprime)
{
    cfg.NomeFantasia = QStringLiteral("ZEMBA");
    auto t = telaComConhecimento11();
    ImpressoesDePagina impressas;
    // The runner is there to notice a dialog: an installation without a form must neither print
    // nor ask anything.
    ui::ScopedModalRunner r(responde(QStringLiteral("1")));
    t->dxBarButton_Etiquetas->click();
    EXPECT_TRUE(impressas.docs.isEmpty());
    EXPECT_EQ(r.calls(), 0);
}

TEST_F(EtiquetasTest, pesquisasPorTipo)
{
    // Built directly instead of through the helper, so that the screen's starting state can be
    // checked before a search changes it.
    TForm_Etiquetas t;
    // Branch, invoice and label count of the rows in list order. The branch is included because
    // one of the searches crosses branches.
    auto notas = [&t] {
        QStringList r;
        data::ClientDataSet &ds = *t.ClientDataSet_Ctrc;
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.fieldByName(QStringLiteral("FilialLancamento"))->asString() + QLatin1Char('/') +
                     ds.fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed() + QLatin1Char('/') +
                     ds.fieldByName(QStringLiteral("Qtde"))->asString();
        return r;
    };
    EXPECT_EQ(t.ComboBox_Tipo->currentText(), "Conhecimento");
    // The screen is not shown in this test, so isVisible would be false for its panels.
    // isVisibleTo tells whether they would appear together with it.
    EXPECT_TRUE(t.Panel_Conhecimento->isVisibleTo(&t));
    EXPECT_FALSE(t.Panel_Periodo->isVisibleTo(&t));
    EXPECT_EQ(t.DateEdit_Inicio->date(), QDate::currentDate());
    EXPECT_EQ(t.dxBarCombo_Imp->currentIndex(), -1);
    EXPECT_EQ(t.dxBarCombo_Imp->placeholderText(), "Um CTRC");

    // the range of the session branch only; an empty edit becomes eight zeros
    emit t.Edit_ConhecimentoInicio->editingFinished();
    EXPECT_EQ(t.Edit_ConhecimentoInicio->text(), "00000000");
    // From 00000000 to 00000012 takes in both bills of branch 01. The bill 00000011 of branch 02
    // is in range too and must stay out.
    t.Edit_ConhecimentoFim->setText(QStringLiteral("12"));
    emit t.Edit_ConhecimentoFim->editingFinished();
    EXPECT_EQ(t.Edit_ConhecimentoFim->text(), "00000012");
    ASSERT_TRUE(t.Pesquisa());
    EXPECT_EQ(notas(), (QStringList{"01/1001/3", "01/1002/0", "01/1003/2", "01/1201/1"}));

    t.EscolheTipo(1);
    EXPECT_TRUE(t.Panel_Periodo->isVisibleTo(&t));
    EXPECT_FALSE(t.Panel_Conhecimento->isVisibleTo(&t));
    // Start and end on the same day must still find that day's bill, so both ends of the period
    // count.
    t.DateEdit_Inicio->setDate(QDate(2026, 6, 10));
    t.DateEdit_Fim->setDate(QDate(2026, 6, 10));
    ASSERT_TRUE(t.Pesquisa());
    EXPECT_EQ(notas(), QStringList{"01/1201/1"});

    t.EscolheTipo(2);
    EXPECT_TRUE(t.Panel_Documento->isVisibleTo(&t));
    t.Edit_Documento->setText(QStringLiteral("13"));
    emit t.Edit_Documento->editingFinished();
    // For this type the text is padded to twelve digits, the length of a control number, and not
    // to the eight of a bill number.
    EXPECT_EQ(t.Edit_Documento->text(), "000000000013");
    EXPECT_FALSE(t.Pesquisa());   // branch 02's bill
    // A search that finds nothing leaves an empty list, not the rows of the one before.
    EXPECT_EQ(notas(), QStringList{});

    t.EscolheTipo(3);
    t.Edit_Documento->setText(QStringLiteral("1001"));
    emit t.Edit_Documento->editingFinished();
    // The same edit now pads to eight digits: the padding follows the chosen type.
    EXPECT_EQ(t.Edit_Documento->text(), "00001001");
    // every branch: the invoice number is no branch's own
    t.Edit_Documento->setText(QStringLiteral("1001"));
    // The text was set again without editingFinished, so the search runs with the plain "1001",
    // the form in which the invoices were stored.
    ASSERT_TRUE(t.Pesquisa());
    EXPECT_EQ(notas(), (QStringList{"01/1001/3", "02/1001/4"}));

    t.Edit_Documento->setText(QStringLiteral("1x"));
    // The number check runs when the field is left, before a search is asked for.
    emit t.Edit_Documento->editingFinished();
    t.EscolheTipo(0);
    // No seeded bill has number 00000090 or above, and the end of the range is still 00000012, so
    // the search must fail.
    t.Edit_ConhecimentoInicio->setText(QStringLiteral("90"));
    emit t.Edit_ConhecimentoInicio->editingFinished();
    EXPECT_FALSE(t.Pesquisa());
    // The messages follow the order of the steps: the control number of another branch, the text
    // that is not a number, and the range without bills.
    EXPECT_EQ(mensagens.texts(), (QStringList{"Documento não Cadastrado!", "Digite apenas números para este campo!",
                                              "Conhecimento não Cadastrado!"}));
}

TEST_F(EtiquetasTest, cliqueNoTituloOrdenaALista)
{
    auto t = telaComConhecimento11();
    // Removes the order by invoice that the helper had set, so the order seen below can come from
    // the clicks alone.
    t->ClientDataSet_Ctrc->setIndexFieldNames(QString());
    auto ordem = [&t](const char *campo) {
        QStringList r;
        data::ClientDataSet &ds = *t->ClientDataSet_Ctrc;
        for (ds.first(); !ds.eof(); ds.next())
            r << ds.fieldByName(QLatin1String(campo))->asString().trimmed();
        return r;
    };
    // The counts are 3, 0 and 2 for 1001, 1002 and 1003, so ascending order puts 1002 first and
    // 1001 last. The section numbers follow the grid's columns and change if a column is moved.
    emit t->DBGrid_Ctrc->horizontalHeader()->sectionClicked(6);   // "Qtde Etiq."
    EXPECT_EQ(ordem("NotaFiscal"), (QStringList{"1002", "1003", "1001"}));
    emit t->DBGrid_Ctrc->horizontalHeader()->sectionClicked(4);   // NotaFiscal
    EXPECT_EQ(ordem("NotaFiscal"), (QStringList{"1001", "1002", "1003"}));
}

TEST_F(EtiquetasTest, chaveSemLinhaImprimeEtiquetaVazia)
{
    ImpressoesDePagina impressas;
    // Bill 11 has no invoice 9999. One label is still printed, with its row fields empty; the
    // number is filled because it does not come from the row.
    ImprimeEtiquetasNumeradas(FormaDeEtiqueta::Felquiro, QStringLiteral("01"), QStringLiteral("000000000011"), QStringLiteral("9999"), 1);
    ASSERT_EQ(impressas.docs.size(), 1);
    EXPECT_EQ(impressas.docs[0].pages[0].find(QStringLiteral("RazaoSocialRem"))->text, "");
    EXPECT_EQ(impressas.docs[0].pages[0].find(QStringLiteral("NumeroDaEtiqueta"))->text, "00001");
}

TEST_F(EtiquetasTest, soAQtdeEEditavel)
{
    auto t = telaComConhecimento11();
    data::ClientDataSet &ds = *t->ClientDataSet_Ctrc;
    // The comparison holds when a field is read-only exactly if it is not "Qtde". New columns are
    // covered without a change here, and one left editable fails with its name.
    for (int i = 0; i < ds.fieldCount(); ++i)
        EXPECT_EQ(ds.field(i)->readOnly(), ds.field(i)->fieldName() != QLatin1String("Qtde")) << ds.field(i)->fieldName().toStdString();
}
