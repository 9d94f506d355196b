// The client movement screen offscreen against the in-process server on SQLite or PostgreSQL: the
// search taking an apostrophe and "%" literally, the two refused roles, the recipients of one
// CNPJ or of every establishment of its root, the 100-column page and its totals, the text file
// against its golden bytes (Windows-1252, CR LF) and the message when it cannot be written.
#include "billing/relatorios/MovCliente.h"
#include "billing/relatorios/MovimentoCliente.h"
#include "billing/relatorios/tests/LivroDeReceber.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

using namespace cv;
using namespace cv::billing::relatorios;

namespace {

// Gives every test a fresh ledger of six freight bills chosen so that each filter of the screen
// changes a figure the tests can check. SetUp inserts the clients and bills, abre builds the form
// with a fixed period, and procura drives the search the way a user would. A test must find a
// client before it clicks print, since the print button stays disabled until then. Results are
// then read back through the captured messages, the captured print documents, the form's datasets
// and the file written under a temporary folder.
class MovimentoCliente : public test::LivroDeReceber {
protected:
    void SetUp() override
    {
        // The base fixture must run first, because the inserts below use its db. A skip raised
        // there only leaves that function, so IsSkipped has to be asked here before going on.
        test::LivroDeReceber::SetUp();
        if (IsSkipped())
            return;
        // The two names part only after "100": a "%" taken as a wildcard would match both, a
        // literal one just the first.
        cliente(QStringLiteral("33.333.333/0001-33"), QString::fromUtf8("D'ÁGUA 100% LTDA"));
        cliente(QStringLiteral("33.333.333/0002-14"), QString::fromUtf8("D'ÁGUA 1000 SA"));
        // alfa and filial share the root 11.111.111 and differ in the establishment number, which
        // is what the root filter test relies on.
        const QString alfa = QStringLiteral("11.111.111/0001-11"), filial = QStringLiteral("11.111.111/0002-92"),
                      beta = QStringLiteral("22.222.222/0001-22"), agua = QStringLiteral("33.333.333/0001-33");
        conhecimento(1, alfa, beta, QDate(2026, 4, 3), QStringLiteral("CIF"), 1000.4, 5000, 50, 3, 400, 300, 100);
        conhecimento(2, alfa, beta, QDate(2026, 4, 4), QStringLiteral("FOB"), 200.2, 1000, 10, 1, 100, 80, 20);
        conhecimento(3, filial, beta, QDate(2026, 4, 4), QStringLiteral("CIF"), 10, 0, 0, 1, 30, 30, 0);
        conhecimento(4, alfa, agua, QDate(2026, 4, 3), QStringLiteral("CIF"), 55.5, 2000, 20, 2, 220, 200, 20);
        // Same parties and day as bill 1, so its status alone can keep it out of the count.
        conhecimento(5, alfa, beta, QDate(2026, 4, 3), QStringLiteral("CIF"), 1, 1, 0, 1, 1, 1, 0, QStringLiteral("CANCELADO"));
        // Dated one day after the final date that abre sets, so the period alone excludes it.
        conhecimento(6, alfa, beta, QDate(2026, 4, 5), QStringLiteral("CIF"), 1, 1, 0, 1, 1, 1, 0);
    }
    void conhecimento(int n, const QString &remetente, const QString &destinatario, const QDate &emissao, const QString &cifFob, double peso,
                      double notas, double icms, int volumes, double frete, double fretePeso, double freteValor,
                      const QString &situacao = QStringLiteral("IMPRESSO"))
    {
        // Zero-padded to 12 digits: n = 1 gives 000000900001, stored as both Controle and
        // Conhecimento.
        const QString numero = QStringLiteral("%1").arg(900000 + n, 12, 10, QLatin1Char('0'));
        // Emission is stored at 14:00, so bills 2 and 3, issued on the final day, are counted only
        // if the period runs past that day's midnight.
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CifFob, Peso, "
                                "ValorDaNota, FreteIcmsIss, Volumes, FreteTotal, FretePeso, FreteValor, SituacaoDaImpressaoDoCtrc) values "
                                "('01', :N, '01', '01', '01', 'UNI', :N, :D, :R, :De, :C, :P, :Nt, :I, :V, :F, :Fp, :Fv, :S)"),
                 {data::Param{QStringLiteral("N"), numero}, quando("D", QDateTime(emissao, QTime(14, 0))),
                  data::Param{QStringLiteral("R"), remetente}, data::Param{QStringLiteral("De"), destinatario},
                  data::Param{QStringLiteral("C"), cifFob}, data::Param{QStringLiteral("P"), peso}, data::Param{QStringLiteral("Nt"), notas},
                  data::Param{QStringLiteral("I"), icms}, data::Param{QStringLiteral("V"), volumes}, data::Param{QStringLiteral("F"), frete},
                  data::Param{QStringLiteral("Fp"), fretePeso}, data::Param{QStringLiteral("Fv"), freteValor},
                  data::Param{QStringLiteral("S"), situacao}});
    }
    // The caller owns the form and deletes it at the end of the test.
    TForm_MovCliente *abre()
    {
        auto *t = new TForm_MovCliente(&f->broker(remote::identity::Faturamento));
        t->DateTimePicker_Inicial->setDate(QDate(2026, 4, 3));
        t->DateTimePicker_Final->setDate(QDate(2026, 4, 4));
        t->ComboBox_Situacao->setCurrentText(QStringLiteral("Destinatario"));
        // The lambda reads arquivo when the form asks for the name, not when it is installed, so a
        // test may set the path before or after opening the form.
        t->nomeDoArquivo = [this] { return arquivo; };
        return t;
    }
    // The tests pass tipo 0 with a name and 2 with a full CNPJ.
    void procura(TForm_MovCliente *t, int tipo, const QString &texto)
    {
        t->ComboBox_Pesquisar->setCurrentIndex(tipo);
        t->Edit_Pesquisa->setValue(texto);
        t->Button_Pesquisar->click();
    }

    test::ImpressosDeTexto texto;
    // A reference into texto, so it must stay declared after it; clearing it empties the capture
    // itself.
    QList<print::TextDocument> &impressos = texto.documentos;
    QTemporaryDir pasta;
    QString arquivo;
};

TEST_F(MovimentoCliente, APesquisaTomaApostrofoEPorCentoLiteralmente)
{
    auto *tela = abre();
    EXPECT_FALSE(tela->BitBtn_Imprimir->isEnabled());
    procura(tela, 0, QString::fromUtf8("D'ÁGUA 100%"));
    EXPECT_EQ(tela->ClientDataSet_Cliente->recordCount(), 1);
    EXPECT_TRUE(tela->BitBtn_Imprimir->isEnabled());
    // A failed search after a good one must disable printing again, not leave the earlier client
    // printable.
    procura(tela, 0, QStringLiteral("NINGUEM_"));
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Cliente não encontrado"));
    EXPECT_FALSE(tela->BitBtn_Imprimir->isEnabled());
    delete tela;
}

TEST_F(MovimentoCliente, AmbosEResponsavelSaoRecusados)
{
    auto *tela = abre();
    procura(tela, 2, QStringLiteral("11.111.111/0001-11"));
    // Exactly one client is required here, so the refusals below come from the chosen role and not
    // from an empty search.
    ASSERT_EQ(tela->ClientDataSet_Cliente->recordCount(), 1);
    for (const char *s : {"Ambos", "Responsavel Pelo Frete"}) {
        tela->ComboBox_Situacao->setCurrentText(QLatin1String(s));
        tela->BitBtn_Imprimir->click();
        EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Opção de Filtro Invalida para Arquivo Thyssen")) << s;
    }
    EXPECT_TRUE(impressos.isEmpty());
    delete tela;
}

TEST_F(MovimentoCliente, OsDestinatariosDeUmCnpjNaPaginaENoArquivo)
{
    arquivo = pasta.filePath(QStringLiteral("movimento.txt"));
    auto *tela = abre();
    procura(tela, 2, QStringLiteral("11.111.111/0001-11"));
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Arquivo de exportação gerado: ") + arquivo);
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = print::textGrid(impressos[0].pages[0], impressos[0].settings);
    const int titulo = int(g.value(0).indexOf(QStringLiteral("Relatorio de Movimento do Cliente")));
    // The title has 33 characters, so the tolerance accepts a start offset of 32 to 34; a missing
    // title gives -1 and fails.
    EXPECT_NEAR(titulo + 33 / 2.0, 49.5, 1.0);   // centred on column 50
    EXPECT_EQ(g.value(0).left(99).right(10), QStringLiteral("Pagina:  1"));
    EXPECT_EQ(g.value(2).trimmed(), QStringLiteral("Cliente:ALFA PECAS LTDA") + QString(49, u' ') + QStringLiteral("De:03/04/2026 Ate:04/04/2026"));
    EXPECT_TRUE(g.value(4).startsWith(QStringLiteral("Remetente") + QString(14, u' ') + QStringLiteral("Conheciment.")));
    // BETA: two bills (the cancelled and the late ones left out), D'AGUA: one
    EXPECT_EQ(g.value(7).left(31), QStringLiteral("BETA MOVEIS S/A").leftJustified(29) + QStringLiteral("SP"));
    // Written as column minus one, since the grid's columns count from 1 and mid counts from 0.
    EXPECT_EQ(g.value(7).mid(35 - 1, 1), QStringLiteral("2"));
    EXPECT_EQ(g.value(7).mid(43 - 1, 1), QStringLiteral("4"));
    // Bills 1 and 2 weigh 1000.4 + 200.2 = 1200.6, printed as a whole number.
    EXPECT_EQ(g.value(7).mid(47, 4), QStringLiteral("1201"));
    EXPECT_EQ(g.value(7).mid(55, 8), QStringLiteral("6.000,00"));
    EXPECT_EQ(g.value(7).mid(67, 6), QStringLiteral("500,00"));
    // The percentage is freight less ICMS over the invoice value: (500 - 60) / 6000 = 7.333%.
    // Without taking off the ICMS it would be 8.333%.
    EXPECT_EQ(g.value(7).mid(75, 5), QStringLiteral("7,333"));
    EXPECT_TRUE(g.value(8).startsWith(QString::fromUtf8("D'ÁGUA 100% LTDA")));
    EXPECT_EQ(g.value(9).trimmed(), QString(100, u'-'));
    // right-aligned to end before column 40
    EXPECT_EQ(g.value(10).left(39), QStringLiteral("Conhecimentos:").leftJustified(38) + u'3');
    // The total adds the weights as printed, 1201 + 56 = 1257; rounding the raw sum 1256.1 to the
    // nearest would give 1256.
    EXPECT_EQ(g.value(12).left(39), QStringLiteral("Peso :").leftJustified(35) + QStringLiteral("1257"));
    // Worked from the totals, (720 - 80) / 8000 = 8%, not as the mean of the rows' 7.333% and 10%.
    EXPECT_EQ(g.value(15).left(39), QStringLiteral("Percentual:").leftJustified(34) + QStringLiteral("8,000"));
    QFile golden(test::sourceDir() + QStringLiteral("/billing/relatorios/tests/golden/MovimentoCliente.txt"));
    // Both files are opened without text translation, so line endings and encoding are compared
    // byte for byte.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QFile escrito(arquivo);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), golden.readAll());
    delete tela;
}

TEST_F(MovimentoCliente, ABaseDoCnpjJuntaOsEstabelecimentosEUmArquivoQueNaoGravaAvisa)
{
    // The subfolder is never created, and opening a file for writing does not create its parent,
    // so the write must fail.
    arquivo = pasta.filePath(QStringLiteral("nao-existe/movimento.txt"));
    auto *tela = abre();
    procura(tela, 2, QStringLiteral("11.111.111/0001-11"));
    tela->CheckBox_BaseCnpj->setChecked(true);
    // CIF drops bill 2, while the root brings in bill 3 from the second establishment.
    tela->ComboBox_CifFob->setCurrentText(QStringLiteral("CIF"));
    tela->BitBtn_Imprimir->click();
    // One row per recipient: BETA with bills 1 and 3, D'ÁGUA with bill 4. The check that follows
    // reads the dataset's current row, expected to be BETA's.
    ASSERT_EQ(tela->ClientDataSet_Filtro->recordCount(), 2);
    // the CIF bills of both establishments to BETA: 1 and 3
    EXPECT_EQ(tela->ClientDataSet_Filtro->fieldByName(QStringLiteral("Conhecimento"))->asString().toInt(), 2);
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não foi possível gravar o arquivo ") + arquivo);
    EXPECT_FALSE(QFile::exists(arquivo));
    // None of the six bills falls in this period, so the same client now has nothing to print.
    tela->DateTimePicker_Inicial->setDate(QDate(2026, 1, 1));
    tela->DateTimePicker_Final->setDate(QDate(2026, 1, 2));
    // Emptied so that the last check speaks only of the second click.
    impressos.clear();
    tela->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.messages.last().text, QStringLiteral("Sem movimento"));
    EXPECT_TRUE(impressos.isEmpty());
    delete tela;
}

} // namespace
