// The payable instalments by unit against the in-process server on SQLite or PostgreSQL, read from
// the laid-out items of the three reports: the screen's lists and defaults, every statement with
// its parameters (a supplier holding a quote and "%"), the statuses, the CNPJ root, a unit of one
// instalment, the day groups (instalments without a payment date in a day of their own), a second
// printing with the same totals, and the demo's payables against what the tables hold.
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "billing/relatorios/ClienteDoReceber.h"
#include "finance/reports/DuplicatasAPagar.h"
#include "finance/reports/tests/GradeDasPaginas.h"
#include "finance/reports/tests/ServidorDosRelatorios.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/MaskEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QProgressBar>

#include <map>

using namespace cv;
using namespace cv::finance::relatorios;
namespace fs = cv::finance::server;

namespace {

// The first two share the root 11.222.333 and differ in the establishment, which is what the CNPJ
// root filter has to join; the third has another root.
constexpr auto RaizA1 = "11.222.333/0001-81", RaizA2 = "11.222.333/0002-62", OutroB = "45.678.901/0001-75";

// The expected figures in the tests come from the payables made in SetUp: unit 01 has 250,00 in
// instalments that count, of which 100,00 is paid, and unit 02 has 80,00. Changing a value, date
// or status there changes the lists and totals expected in nearly all the tests below.
class DuplicatasAPagarTela : public teste::ServidorDosRelatorios {
protected:
    DuplicatasAPagarTela() : ServidorDosRelatorios("cvdupapag_") {}
    void SetUp() override
    {
        ServidorDosRelatorios::SetUp();
        // The base may have skipped the test, and its skip does not end this function; without the
        // return the inserts would run on a fixture that was not prepared.
        if (IsSkipped())
            return;
        // Printed on the page and compared in RelatorioSimplesPorUnidade.
        shell::Config().Site = QStringLiteral("www.demo.com.br");
        // Both establishments get a name with a quote and a percent sign, so supplier data with
        // characters special to SQL passes through the reports.
        for (const auto &[cnpj, nome] : {std::pair{RaizA1, "O'BRIEN 100% PECAS"}, std::pair{RaizA2, "O'BRIEN 100% PECAS FILIAL"}})
            db::insertIfMissing(*db, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")},
                                {QStringLiteral("Cnpj"), QStringLiteral("Filial"), QStringLiteral("RazaoSocial")},
                                {QLatin1String(cnpj), QStringLiteral("01"), QLatin1String(nome)});
        // the first commercial telephone is the one shown
        for (const auto &[tipo, fone] : {std::pair{"TELEFONE COMERCIAL", "(11) 3333-0002"}, std::pair{"CELULAR", "(11) 0000-0000"},
                                         std::pair{"TELEFONE COMERCIAL", "(11) 3333-0001"}})
            db->exec(QStringLiteral("Insert into ClienteContato (Cnpj, TipoDeContato, Contato) values (:C, :T, :F)"),
                     {data::Param{QStringLiteral("C"), QLatin1String(RaizA1)}, data::Param{QStringLiteral("T"), QLatin1String(tipo)},
                      data::Param{QStringLiteral("F"), QLatin1String(fone)}});
        // unit 01: two instalments of 100 (the first paid on 10/03), one of 50 of the root's other
        // establishment and a cancelled one of 30; unit 02: one of 80 with 2,50 of interest
        p1 = conta("01", RaizA1, "NF'7%", 100, 2, QDate(2026, 3, 10));
        // Settles the first instalment in full: its balance drops to 0,00 while its value still
        // counts. From here on, value and balance totals of unit 01 differ by 100,00.
        pagaEmDinheiro(QStringLiteral("01"), p1, QStringLiteral("001/002"), 100, QDate(2026, 3, 10));
        conta("01", RaizA2, "2002", 50, 1, QDate(2026, 3, 12));
        const QString p3 = conta("02", OutroB, "3003", 80, 1, QDate(2026, 3, 15));
        // The interest is written straight to the instalment and the balance is left alone, so the
        // reports must show 2,50 of interest beside a balance of 80,00, not 82,50.
        db->exec(QStringLiteral("Update ContaPagarDuplicata set Juros=2.5 where Controle=:C and FilialLancamento='02'"),
                 {data::Param{QStringLiteral("C"), p3}});
        // Due on 12/03 like the 50,00 of the root's other establishment: if a cancelled instalment
        // slipped in, that day would total 80,00 and the unit 280,00.
        const QString p4 = conta("01", OutroB, "4004", 30, 1, QDate(2026, 3, 12));
        db->exec(QStringLiteral("Update ContaPagarDuplicata set SituacaoDaDuplicata='CANCELADA' where Controle=:C and FilialLancamento='01'"),
                 {data::Param{QStringLiteral("C"), p4}});
    }
    // valor is the value of one instalment, and the payable is created with valor times parcelas.
    // For p1 that is 100 x 2 = 200, split into 001/002 due on 10/03 and 002/002 due on 09/04.
    QString conta(const char *filial, const char *fornecedor, const char *chave, double valor, int parcelas, const QDate &vencimento)
    {
        // bought on the last day of the period, after midnight
        const QDateTime compra(QDate(2026, 3, 1), QTime(15, 30));
        // Designated initialisers must follow the order in which the struct declares its members,
        // so a field added here has to go in its declared place.
        const fs::NovaContaPagar n{.filialLancamento = QLatin1String(filial), .filial = QLatin1String(filial),
                                   .tipoDeConta = QStringLiteral("NOTA FISCAL"), .chave = QString::fromUtf8(chave),
                                   .fornecedor = QLatin1String(fornecedor), .diversos = QStringLiteral("FORNECEDOR ") + QLatin1String(chave),
                                   .valor = valor * parcelas, .parcelas = parcelas, .primeiroVencimento = vencimento, .dataDaCompra = compra,
                                   .conta = QStringLiteral("0003"), .centroDeCusto = QStringLiteral("0003")};
        // The payable is committed before its Controle is returned, so the payment and the updates
        // made by SetUp work on a stored row.
        db::Transaction tx(*db);
        const QString controle = fs::geraContaPagar(*db, n, compra);
        tx.commit();
        return controle;
    }
    // The screen is shown because the tests ask isVisible(), which is false for a child of a
    // hidden window. The period ends on 01/03/2026, the day of the purchases made at 15:30:
    // comparing with that day's midnight would lose them all.
    std::unique_ptr<TForm_DuplicatasAPagar> tela()
    {
        auto t = std::make_unique<TForm_DuplicatasAPagar>(&f->broker(remote::identity::Licenca));
        t->show();
        QApplication::processEvents();
        t->RzDateTimeEdit_Inicio->setDate(QDate(2026, 2, 1));
        t->RzDateTimeEdit_Fim->setDate(QDate(2026, 3, 1));
        return t;
    }
    // The supplier the look-up would have read.
    static void escolheFornecedor(TForm_DuplicatasAPagar &t, const char *cnpj)
    {
        {
            // Unticking the box opens the look-up at once. The runner answers it with Rejected, so
            // the test does not wait for a user, and the inner block limits that answer to this
            // one step.
            ui::ScopedModalRunner desiste([](QDialog &) { return int(QDialog::Rejected); });
            t.Fornecedor->CheckBox_Cliente->setChecked(false);
        }
        // Closed before P0 changes and opened after, so the record read belongs to this CNPJ and
        // not to the one of an earlier case.
        t.Fornecedor->ClientDataSet_Cliente->close();
        t.Fornecedor->ClientDataSet_Cliente->setParam(QStringLiteral("P0"), QLatin1String(cnpj));
        t.Fornecedor->ClientDataSet_Cliente->open();
    }
    // Gives a document without pages when there is nothing to print, so a comparison of items
    // fails with a readable difference where reading an empty optional would be undefined.
    static print::PageDocument imprime(TForm_DuplicatasAPagar &t)
    {
        std::optional<print::PageDocument> doc = t.MontaRelatorio();
        return doc ? *doc : print::PageDocument{};
    }
    QString p1;
};

} // namespace

TEST_F(DuplicatasAPagarTela, ListasEPadroesDaTela)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Relatorio de Duplicatas Recebidas (Contas a Pagar)"));
    EXPECT_EQ(t->objectName(), QStringLiteral("Form_DuplicatasAPagar"));
    EXPECT_EQ(t->ComboBox_Empresa->currentText(), QStringLiteral("TODAS"));
    // TODAS plus at least units 01 and 02, which the payables use.
    ASSERT_GE(t->ComboBox_Empresa->count(), 3);
    EXPECT_TRUE(t->ComboBox_Empresa->itemText(1).startsWith(QStringLiteral("01-")));
    EXPECT_EQ(t->ComboBox_Empresa->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);
    EXPECT_EQ(t->ComboBox_Periodo->currentText(), QString::fromUtf8("Data de Emissão"));
    EXPECT_EQ(t->ComboBox_Quebra->currentText(), QStringLiteral("Simples (Ordem de Documento)"));
    EXPECT_EQ(t->ComboBox_Quebra->count(), 5);
    EXPECT_EQ(t->ComboBox_Situacao->currentText(), QStringLiteral("Abertas e Liquidadas"));
    EXPECT_FALSE(t->ComboBox_Portador->isVisible());
    EXPECT_EQ(t->ComboBox_Portador->itemText(0), QStringLiteral("TODOS"));
    EXPECT_EQ(t->ComboBox_Portador->count(),
              1 + db->scalar(QStringLiteral("Select Count(*) from ContaBancaria")).toInt());
    EXPECT_TRUE(t->Fornecedor->CheckBox_Cliente->isChecked());
    EXPECT_FALSE(t->Fornecedor->MaskEdit_CnpjRem->isVisible());
    {
        // unticking shows the supplier's controls and opens the look-up at once
        ui::ScopedModalRunner desiste([](QDialog &) { return int(QDialog::Rejected); });
        // The signal runs the look-up inside setChecked, so the call count can be read on the next
        // line.
        t->Fornecedor->CheckBox_Cliente->setChecked(false);
        EXPECT_EQ(desiste.calls(), 1);
    }
    EXPECT_TRUE(t->Fornecedor->MaskEdit_CnpjRem->isVisible());
    EXPECT_TRUE(t->Fornecedor->CheckBox_Base->isVisible());
    EXPECT_EQ(t->Fornecedor->CheckBox_Base->text(), QStringLiteral("Utilizar Base de CNPJ"));
    // Saves a picture of the screen when CV_SHOTS names a folder; the checks do not depend on it.
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
        t->grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/DuplicatasAPagarFornecedor.png"));
    // a CNPJ typed without the look-up finds nothing
    t->Fornecedor->MaskEdit_CnpjRem->setText(QLatin1String(RaizA1));
    // The supplier typed has payables in the period, so the empty result comes from the rejected
    // look-up, which left no record to filter by.
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Sem Movimento para os Parametros Informado!")});
    t->Fornecedor->CheckBox_Cliente->setChecked(true);
    EXPECT_FALSE(t->Fornecedor->MaskEdit_CnpjRem->isVisible());
    // a period without payables
    mensagens.clear();
    t->RzDateTimeEdit_Inicio->setDate(QDate(2025, 1, 1));
    t->RzDateTimeEdit_Fim->setDate(QDate(2025, 1, 31));
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    // Compares the whole list and not its last text, which is why the messages were cleared after
    // the earlier empty report.
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Sem Movimento para os Parametros Informado!")});
    // The maximum is the number of rows read, so an empty report leaves it at zero.
    EXPECT_EQ(t->ProgressBar_Progresso->maximum(), 0);
}

// Runs each combination of filter, status and grouping: 4 x 3 x 5 = 60 statements. The other
// options are derived from the grouping number, which varies them without further loops.
TEST_F(DuplicatasAPagarTela, CadaConsultaRodaComSeusParametros)
{
    remote::ConnectionBroker *b = &f->broker(remote::identity::Licenca);
    int rodadas = 0;
    for (int filtro = 0; filtro < 4; ++filtro)
        for (int situacao = 0; situacao < 3; ++situacao)
            for (int quebra = 0; quebra < 5; ++quebra) {
                SelecaoDasDuplicatasAPagar s;
                // Groupings 1 and 3 ask for a unit holding a quote; the others leave it empty,
                // which means no unit filter.
                s.filial = quebra % 2 ? QStringLiteral("0'") : QString();
                s.inicio = QDate(2026, 1, 1);
                s.fim = QDate(2026, 12, 31);
                s.filtro = FiltroDasDuplicatasAPagar(filtro);
                s.situacao = SituacaoDasDuplicatasAPagar(situacao);
                s.quebra = QuebraDasDuplicatasAPagar(quebra);
                // Grouping 0 is the one case with neither a unit nor a supplier filter, and so the
                // one whose result is not required to be empty.
                s.todosOsFornecedores = quebra == 0;
                s.baseDoCnpj = quebra % 2 == 0;
                // The quote and the percent sign sit in the first part of the CNPJ, so they are
                // also present when groupings 2 and 4 filter by the root.
                s.cnpj = QStringLiteral("11.2'2%.333/0001-81");
                const ConsultaDoRelatorio q = consultaDasDuplicatasAPagar(s);
                SCOPED_TRACE(q.sql.toStdString());
                // Not one quote in the text: the values above are not pasted into the statement,
                // and it has no quoted literals of its own either. All text must travel as
                // parameters.
                EXPECT_FALSE(q.sql.contains(QLatin1Char('\'')));
                data::ClientDataSet ds;
                preparaConsulta(ds, b, q);
                // Opening is the real check, since the database rejects a malformed statement or a
                // parameter that does not fit. The trace above prints the statement that failed.
                ASSERT_NO_THROW(ds.open());
                // the quote in the values matches no payable
                if (!s.filial.isEmpty() || !s.todosOsFornecedores)
                    EXPECT_TRUE(ds.isEmpty());
                ++rodadas;
            }
    // Guards the loops themselves: a changed bound or an early skip would otherwise let the test
    // pass with fewer statements run.
    EXPECT_EQ(rodadas, 60);
}

TEST_F(DuplicatasAPagarTela, SituacoesEBaseDoCnpj)
{
    auto t = tela();
    // situacao is the index in the status box, a null fornecedor means all suppliers, and
    // documentos lists the expected keys in printing order. NF'7% comes twice when both of its
    // instalments qualify and once when the status keeps just the open or the paid one.
    struct Caso {
        int situacao;
        const char *fornecedor;
        bool base;
        QStringList documentos;
    };
    // unit 01 before unit 02, by document inside each
    const Caso casos[] = {
        {2, nullptr, false, {"2002", "NF'7%", "NF'7%", "3003"}},   // every status but CANCELADA
        {0, nullptr, false, {"2002", "NF'7%", "3003"}},
        {1, nullptr, false, {"NF'7%"}},
        {2, RaizA1, false, {"NF'7%", "NF'7%"}},
        {2, RaizA1, true, {"2002", "NF'7%", "NF'7%"}},   // every establishment of the root
        {2, OutroB, true, {"3003"}},
    };
    // The same screen serves all the cases, so each pass sets status, supplier and root again; a
    // setting left out here would carry over from the case before.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.situacao);
        SCOPED_TRACE(c.fornecedor ? c.fornecedor : "todos");
        t->ComboBox_Situacao->setCurrentIndex(c.situacao);
        if (c.fornecedor)
            escolheFornecedor(*t, c.fornecedor);
        else
            t->Fornecedor->CheckBox_Cliente->setChecked(true);
        t->Fornecedor->CheckBox_Base->setChecked(c.base);
        const print::PageDocument doc = imprime(*t);
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Chave"), c.documentos);
        // One step for each line printed, so the bar's maximum must agree with the number of
        // documents.
        EXPECT_EQ(t->ProgressBar_Progresso->maximum(), c.documentos.size());
    }
    // A case that printed nothing would have left the no-movement message here, so this also
    // confirms that each one produced a report.
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}

// Reads the page item by item. The lists follow the printed lines: 2002, the two instalments of
// NF'7%, then 3003. The telephone shown is the lower commercial number, although 3333-0002 was
// inserted before it, and the mobile number is ignored.
TEST_F(DuplicatasAPagarTela, RelatorioSimplesPorUnidade)
{
    auto t = tela();
    const print::PageDocument doc = imprime(*t);
    // Stops here if nothing was printed, because first() needs a page. The reference p stays valid
    // as long as doc lives and is not changed.
    ASSERT_EQ(doc.pages.size(), 1);
    const print::Page &p = doc.pages.first();
    EXPECT_TRUE(doc.setup.landscape);
    EXPECT_EQ(doc.setup.title, QString::fromUtf8("Relatório de Duplicatas Recebidas"));
    EXPECT_EQ(p.find(QStringLiteral("QRLabel_Empresa"))->text, QStringLiteral("TRANSPORTES DEMO LTDA"));
    EXPECT_EQ(p.find(QStringLiteral("QRLabel_Titulo"))->text, QString::fromUtf8("RELATÓRIO DE DUPLICATAS A PAGAR"));
    EXPECT_EQ(p.find(QStringLiteral("QRLabel_Titulo1"))->text, QStringLiteral("Empresa TODAS - Portador TODOS"));
    EXPECT_EQ(p.find(QStringLiteral("QRLabel_Titulo2"))->text,
              QString::fromUtf8("Quebra Simples (Ordem de Documento) - Filtro Data de Emissão"));
    EXPECT_EQ(p.find(QStringLiteral("QRLabel_Periodo"))->text, QString::fromUtf8("Período de  01/02/2026 a 01/03/2026"));
    EXPECT_EQ(p.find(QStringLiteral("QRSysData_Pagina"))->text, QStringLiteral("1"));
    EXPECT_EQ(p.find(QStringLiteral("QRLabel_Site"))->text, QStringLiteral("www.demo.com.br"));
    // the first commercial telephone, on the supplier's lines only
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Contato"), (QStringList{"", "(11) 3333-0001", "(11) 3333-0001", ""}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Ordem"), (QStringList{"001/001", "001/002", "002/002", "001/001"}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Fornecedor"), (QStringList{RaizA2, RaizA1, RaizA1, OutroB}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Vencimento"), (QStringList{"12/03/2026", "10/03/2026", "09/04/2026", "15/03/2026"}));
    // Just the paid instalment has a settlement date; the three open ones print an empty text, so
    // the list keeps one entry for each line.
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_DataDaLiquidacao"), (QStringList{"", "10/03/2026", "", ""}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Valor"), (QStringList{"50,00", "100,00", "100,00", "80,00"}));
    // each unit in bold with its abbreviation, then its totals of value, interest and balance
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Filial"), (QStringList{"01", "02"}));
    EXPECT_TRUE(p.find(QStringLiteral("QRDBText_Filial"))->font.bold);
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_TotalUnidade"), (QStringList{"TOTAL FILIAL", "TOTAL FILIAL"}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_FilialDoTotal"), (QStringList{"01", "02"}));
    // The abbreviations come from the database, so the totals are compared with the unit headings
    // and not with fixed texts.
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_SiglaDoTotal"), teste::itensDasPaginas(doc, "QRDBText_SiglaFilialConta"));
    // Unit 01: 50 + 100 + 100 = 250,00, without the cancelled 30,00.
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeValor"), (QStringList{"250,00", "80,00"}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeJuros"), (QStringList{"0,00", "2,50"}));
    // Unit 01: 50 + 0 + 100 = 150,00, as the paid instalment has no balance left. Unit 02 keeps
    // 80,00, which shows that interest is not added to the balance.
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeSaldo"), (QStringList{"150,00", "80,00"}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_TotalGeral"), QStringList{"TOTAL GERAL"});
    // 250,00 + 80,00; likewise the general balance below is 150,00 + 80,00 = 230,00.
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_GeralValor"), QStringList{"330,00"});
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_GeralJuros"), QStringList{"2,50"});
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_GeralSaldo"), QStringList{"230,00"});
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(doc, test::binDir() + QStringLiteral("/shots/DuplicatasAPagar.pdf"));
}

// With a single instalment, the totals of the day, the unit and the whole report must be the same
// figures, so a group that is not closed at the end of the data, or is counted twice, shows up at
// once.
TEST_F(DuplicatasAPagarTela, UnidadeDeUmaParcelaNosTresRelatorios)
{
    auto t = tela();
    t->ComboBox_Empresa->setCurrentIndex(t->ComboBox_Empresa->findText(QStringLiteral("02-"), Qt::MatchStartsWith));
    // findText gives -1 when there is no match, and 0 is TODAS; either would print the wrong
    // selection.
    ASSERT_GT(t->ComboBox_Empresa->currentIndex(), 0);
    // titulo1 holds a place for the unit's text. dia is the label of the day group, null for the
    // report without day groups, and semColuna is the date column that a day report leaves out.
    struct Caso {
        int quebra;
        const char *total, *titulo1, *dia, *semColuna;
    };
    const QString unidade = t->ComboBox_Empresa->currentText();
    const Caso casos[] = {
        {2, "TOTAL FILIAL", "Empresa %1 - Portador TODOS", nullptr, nullptr},
        {3, "TOTAL UNIDADE", "Unidade %1 - Situação  Abertas e Liquidadas", "Venctos em ", "QRDBText_Vencimento"},
        {4, "TOTAL UNIDADE", "Unidade %1 - Situação  Abertas e Liquidadas", "Liquidação em", "QRDBText_DataDaLiquidacao"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quebra);
        t->ComboBox_Quebra->setCurrentIndex(c.quebra);
        const print::PageDocument doc = imprime(*t);
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRDBText_Chave"), QStringList{"3003"});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_Titulo1"), QStringList{QString::fromUtf8(c.titulo1).arg(unidade)});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_TotalUnidade"), QStringList{QLatin1String(c.total)});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeValor"), QStringList{"80,00"});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeJuros"), QStringList{"2,50"});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeSaldo"), QStringList{"80,00"});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_GeralValor"), QStringList{"80,00"});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_GeralJuros"), QStringList{"2,50"});
        // Leaves before dia and semColuna are used, as both are null in this case.
        if (!c.dia) {
            EXPECT_TRUE(teste::itensDasPaginas(doc, "QRLabel_UnidadeGeradora").isEmpty());
            continue;
        }
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeGeradora"), QStringList{"UNIDADE GERADORA"});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_Dia"), QStringList{QString::fromUtf8(c.dia)});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_DiaValor"), QStringList{"80,00"});
        EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_DiaJuros"), QStringList{"2,50"});
        // the day reports print one date: the one they do not group by
        EXPECT_TRUE(teste::itensDasPaginas(doc, c.semColuna).isEmpty());
    }
}

// Grouping 4 goes by settlement date. In unit 01 it gives two days: 10/03/2026 with the paid
// 100,00, and one without a date for the open 50,00 and 100,00.
TEST_F(DuplicatasAPagarTela, ParcelasSemPagamentoFormamSeuDia)
{
    auto t = tela();
    t->ComboBox_Empresa->setCurrentIndex(t->ComboBox_Empresa->findText(QStringLiteral("01-"), Qt::MatchStartsWith));
    t->ComboBox_Quebra->setCurrentIndex(4);
    const print::PageDocument doc = imprime(*t);
    const QStringList dias = teste::itensDasPaginas(doc, "QRLabel_DataDoTotal"), valores = teste::itensDasPaginas(doc, "QRLabel_DiaValor"),
                      saldos = teste::itensDasPaginas(doc, "QRLabel_DiaSaldo");
    // Both sizes are checked before the loop below indexes the lists.
    ASSERT_EQ(dias.size(), 2);
    ASSERT_EQ(valores.size(), 2);
    // Looked up by date and not by position, because rows without a date do not sort alike: in
    // ascending order SQLite puts nulls first and PostgreSQL puts them last.
    std::map<QString, std::pair<QString, QString>> porDia;
    for (int i = 0; i < 2; ++i)
        porDia[dias[i]] = {valores[i], saldos[i]};
    // The group without a date prints an empty text. A null QString compares equal to an empty
    // one, so this key finds it.
    EXPECT_EQ(porDia[QString()], (std::pair{QStringLiteral("150,00"), QStringLiteral("150,00")}));
    EXPECT_EQ(porDia[QStringLiteral("10/03/2026")], (std::pair{QStringLiteral("100,00"), QStringLiteral("0,00")}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_TotalDoDia"), (QStringList{"TOTAL DO DIA", "TOTAL DO DIA"}));
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeValor"), QStringList{"250,00"});
    EXPECT_EQ(teste::itensDasPaginas(doc, "QRLabel_UnidadeSaldo"), QStringList{"150,00"});

    // by due date: a day for 10/03, 12/03 and 09/04, in that order
    t->ComboBox_Quebra->setCurrentIndex(3);
    const print::PageDocument vencimentos = imprime(*t);
    // The order is by date and not by text, which would put 09/04 first. The 12/03 group stays at
    // 50,00 because the cancelled 30,00 due that day is left out.
    EXPECT_EQ(teste::itensDasPaginas(vencimentos, "QRDBText_Dia"), (QStringList{"10/03/2026", "12/03/2026", "09/04/2026"}));
    EXPECT_EQ(teste::itensDasPaginas(vencimentos, "QRLabel_DiaValor"), (QStringList{"100,00", "50,00", "100,00"}));
    EXPECT_EQ(teste::itensDasPaginas(vencimentos, "QRLabel_DiaSaldo"), (QStringList{"0,00", "50,00", "100,00"}));
}

// Prepares the same report object twice. The totals are accumulated while the lines are laid out,
// so they have to start from zero each time; otherwise the second general value would be 660,00.
TEST_F(DuplicatasAPagarTela, ImprimirDuasVezesDaOsMesmosTotais)
{
    auto t = tela();
    for (int quebra : {0, 3, 4}) {
        SCOPED_TRACE(quebra);
        t->ComboBox_Quebra->setCurrentIndex(quebra);
        const std::unique_ptr<RelatorioDasDuplicatasAPagar> r = t->criaRelatorio();
        ASSERT_TRUE(r);
        const print::PageDocument primeira = r->prepara();
        const print::PageDocument segunda = r->prepara();
        // The day labels are compared for the simple report too, where both lists are empty and
        // therefore equal.
        for (const char *n : {"QRLabel_UnidadeValor", "QRLabel_UnidadeJuros", "QRLabel_UnidadeSaldo", "QRLabel_GeralValor", "QRLabel_GeralJuros",
                              "QRLabel_GeralSaldo", "QRLabel_DiaValor", "QRLabel_DiaJuros"})
            EXPECT_EQ(teste::itensDasPaginas(segunda, n), teste::itensDasPaginas(primeira, n)) << n;
        // Checked against fixed figures as well, since two wrong but equal printings would pass
        // the comparison above.
        EXPECT_EQ(teste::itensDasPaginas(segunda, "QRLabel_GeralValor"), QStringList{"330,00"});
        EXPECT_EQ(teste::itensDasPaginas(segunda, "QRLabel_GeralJuros"), QStringList{"2,50"});
    }
}

namespace {

// Derives from the common base and not from the fixture above, so the payables made in that SetUp
// do not mix with the demo's.
class DuplicatasAPagarDaDemo : public teste::ServidorDosRelatorios {
protected:
    // Set in the constructor because googletest calls SetUp after it, and the option has to be in
    // place by then.
    DuplicatasAPagarDaDemo() : ServidorDosRelatorios("cvdupapagdemo_") { banco.opcoes.contasPagasDaDemo = true; }
};

} // namespace

TEST_F(DuplicatasAPagarDaDemo, TodasAsParcelasDaDemoComSeusTotais)
{
    // The screen is not shown here: the test reads the printed items and no control's visibility.
    TForm_DuplicatasAPagar t(&f->broker(remote::identity::Licenca));
    // A century wide, so the period excludes none of the demo's instalments and the report can be
    // compared with whole-table counts and sums.
    t.RzDateTimeEdit_Inicio->setDate(QDate(2000, 1, 1));
    t.RzDateTimeEdit_Fim->setDate(QDate(2100, 1, 1));
    t.ComboBox_Periodo->setCurrentIndex(1);
    t.ComboBox_Quebra->setCurrentIndex(3);
    const std::optional<print::PageDocument> doc = t.MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // Leaves out cancelled instalments, as the report does. The check that follows keeps an empty
    // table from passing as a match.
    const int parcelas = db->scalar(QStringLiteral("Select Count(*) from ContaPagarDuplicata where SituacaoDaDuplicata<>'CANCELADA'")).toInt();
    ASSERT_GT(parcelas, 0);
    EXPECT_EQ(teste::itensDasPaginas(*doc, "QRDBText_Chave").size(), parcelas);
    // Sums a column in the database and formats it for comparison with the printed total. The
    // pattern has no thousands separator, so the report must print none either. The column name is
    // joined into the statement, so pass fixed names only.
    const auto soma = [&](const char *coluna) {
        return text::formatFloat(u"0.00", db->scalar(QStringLiteral("Select Sum(") + QLatin1String(coluna)
                                                     + QStringLiteral(") from ContaPagarDuplicata where SituacaoDaDuplicata<>'CANCELADA'"))
                                             .toDouble());
    };
    EXPECT_EQ(teste::itensDasPaginas(*doc, "QRLabel_GeralValor"), QStringList{soma("Valor")});
    EXPECT_EQ(teste::itensDasPaginas(*doc, "QRLabel_GeralSaldo"), QStringList{soma("Saldo")});
    // One heading for each unit with payables; the demo's are spread over two.
    EXPECT_EQ(teste::itensDasPaginas(*doc, "QRLabel_UnidadeGeradora").size(), 2);
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/DuplicatasAPagarPorVencimento.pdf"));
}
