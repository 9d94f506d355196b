// The departure, summary and occurrence report screens against the real server on the demo
// database, on both engines: what each selects and prints, the departures count's text file
// read back byte for byte, and the adjustment frame.
#include "appserver/db/Database.h"
#include "delivery/reports/AcertoDeCanhotos.h"
#include "delivery/reports/OcorrenciasPendentes.h"
#include "delivery/reports/RelOcorrencia.h"
#include "delivery/reports/RelatorioDeSaidas.h"
#include "delivery/reports/ResumoDeOcorrencia.h"
#include "delivery/reports/ResumoDeRelacaoDeEntregas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/AlteracaoVeiculo.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;

namespace {

// The departures tests use this one day both as the emission date of the seeded lists and as the
// two ends of the searched period, so a search returns just the rows semeiaSaidas wrote. The
// comparison with the golden text file is made under this day too.
const QDate kDia(2030, 1, 15);

// Runs the report screens without a dialog or a printer. SetUp makes a database, starts the server
// fixture on its options and installs two print hooks: one answers the set-up step with confirma,
// the other appends the finished document to impressos. Screens come from tela, tied to the server
// by two brokers; a test then sets their controls, calls Imprimir and reads the page through grade
// or the message through mensagens. The hooks hold this, so they must be given back before the
// fixture is destroyed.
class TelasDeResumos : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvres_");
        // Built from the options of banco, so the database has to exist first.
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // Keeps today's date, so that periods the screens count from QDate::currentDate() agree
        // with the server, and sets the hour to 15:00 so that results do not hang on when the run
        // starts.
        f->setClock(QDateTime(QDate::currentDate(), QTime(15, 0)));
        // A reference to the object shell::Config() hands out, not a copy: what is written here
        // outlives the test, and TearDown clears only NomeFantasia.
        shell::TConfig &c = shell::Config();
        // The accented letters are needed: the text file test looks for Ç and Ã in this name as
        // the single bytes 80 and C7 hexadecimal.
        c.RazaoSocial = QString::fromUtf8("TRANSPORTADORA CONCEIÇÃO DE CARGAS PESADAS LTDA");
        c.TipoDeEndereco = QStringLiteral("RUA");
        c.Endereco = QStringLiteral("DAS FLORES");
        c.Numero = QStringLiteral("100");
        c.Cidade = QStringLiteral("CAMPINAS");
        c.Uf = QStringLiteral("SP");
        c.Filial = QStringLiteral("01");
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // The setter returns the hook it replaces, which is kept for TearDown. The lambda reads
        // confirma when it is called, not when it is installed.
        setup = print::setTextSetupHook([this](print::TextSettings &) { return confirma; });
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            // Appended before the PDF's name is put together, so the number in it counts from 1:
            // the second report of a test ends in 2.pdf.
            impressos.append(d);
            // CV_SHOTS: each printed report also as a PDF, to look at
            if (const QString pasta = qEnvironmentVariable("CV_SHOTS"); !pasta.isEmpty())
                print::writeTextPdf(d, pasta + u'/' + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                                           + QString::number(impressos.size()) + QStringLiteral(".pdf"));
            return true;
        });
    }
    // Gives back the hooks that SetUp replaced. The installed lambdas captured this, and a later
    // print would otherwise call into a destroyed fixture.
    void TearDown() override
    {
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
        shell::Config().NomeFantasia.clear();
    }
    // Builds a screen with its own arguments first and then the two brokers, licence before
    // operational. The leading pack lets the departures screen receive its saidas::Relatorio while
    // the other screens take nothing more than the brokers.
    template <typename T, typename... A> std::unique_ptr<T> tela(A... a)
    {
        auto t = std::make_unique<T>(a..., &f->broker(remote::identity::Licenca), &f->broker(remote::identity::Operacional));
        // The unique_ptr owns the screen. If Qt also deleted it on close, it would be destroyed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // Turns one page of one captured document into text rows, both indexes counted from 0. An
    // index out of range yields a default document or page instead of a crash, which is why the
    // tests assert the size of impressos before they read a grid.
    QStringList grade(int documento = 0, int pagina = 0) const
    {
        return print::textGrid(impressos.value(documento).pages.value(pagina), impressos.value(documento).settings);
    }
    // Gives the row's position counted from 1, so that 0 can mean not found. For a match at g[4]
    // it returns 5: the matching row is g.value(5 - 1), and g.value(5) is the row below it.
    static int linhaCom(const QStringList &g, const QString &t)
    {
        for (int i = 0; i < g.size(); ++i)
            if (g[i].contains(t))
                return i + 1;
        return 0;
    }
    void exec(const QString &sql, const data::Params &p = {}) { f->connection()->exec(sql, p); }
    // the proof-of-delivery shipper of the demo, whose bills the summaries' demo rows are
    QString remetenteDemo()
    {
        // Trimmed because the value is passed on as a client's key and is also written into an ini
        // line, where padding would become part of it.
        return f->connection()
            ->scalar(QStringLiteral("Select Cnpj from CLIENTE where RazaoSocial='COMPROVANTES DEMONSTRACAO LTDA'"))
            .toString()
            .trimmed();
    }
    // A vehicle of the test's own and four lists of one day far from the demo's: two printed and
    // one written off on it, one printed on a plate without a vehicle.
    void semeiaSaidas()
    {
        // Driver, type and brand go in before the vehicle, whose row names all three by their
        // keys.
        exec(QString::fromUtf8("Insert into MotoristaProprietario (CnpjCpf, Nome, Telefone, Celular) values ('555.555.555-55',"
                               " 'JOÃO DA CONCEIÇÃO', '(19)3333-4444', '(19)98888-7777')"));
        exec(QStringLiteral("Insert into VeiculoTipo (Tipo, Descricao) values ('099', 'BITREM ESPECIAL')"));
        exec(QStringLiteral("Insert into VeiculoMarca (Marca, Descricao) values ('099', 'MARCA DE TESTE')"));
        exec(QStringLiteral("Insert into Veiculo (Placa, Marca, Tipo, Motorista, VeiculoAtivo, ProprioParticular) values ('TST-0001',"
                            " '099', '099', '555.555.555-55', 'SIM', 'PROPRIO')"));
        // Incremented before use, so the order of the pairs below fixes the numbers the tests look
        // for: 90000001 and 90000002 are printed, 90000003 is written off and 90000004 has the
        // plate without a vehicle.
        int n = 90000000;
        // The emission time is 16:45, so a search from kDia to kDia finds these lists only when
        // its end takes in the whole day and not just midnight.
        for (const auto &[placa, situacao] : {std::pair{"TST-0001", "DOCUMENTO IMPRESSO"}, std::pair{"TST-0001", "DOCUMENTO IMPRESSO"},
                                              std::pair{"TST-0001", "BAIXADA"}, std::pair{"ZZZ-9999", "DOCUMENTO IMPRESSO"}})
            exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) values"
                                " ('01', 'REC', :N, :E, :P, '555.555.555-55', :S)"),
                 {{QStringLiteral("N"), QString::number(++n)}, {QStringLiteral("E"), QDateTime(kDia, QTime(16, 45)), data::FieldType::DateTime},
                  {QStringLiteral("P"), QLatin1String(placa)}, {QStringLiteral("S"), QLatin1String(situacao)}});
    }
    void periodo(QDateEdit *de, QDateEdit *ate, const QDate &a, const QDate &b)
    {
        de->setDate(a);
        ate->setDate(b);
    }

    // Declared before f and therefore destroyed after it: the server fixture goes first, while its
    // database still exists.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    // Gathers the message texts of every screen in the test until it is cleared, so a comparison
    // with the full list also proves that nothing else was said.
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
    bool confirma = true;
    // Holds documents in the order they were printed, across screens: the second screen of a test
    // does not start again at 0.
    QList<print::TextDocument> impressos;
};

// Both departures screens run over the same four seeded lists. The listing shows one row per list,
// the count one row per plate, and the fixed row and column positions are part of what is checked.
TEST_F(TelasDeResumos, SaidasListadasEContadas)
{
    semeiaSaidas();
    auto lista = tela<TForm_RelatorioDeSaidas>(saidas::Relatorio::PorRelacao);
    EXPECT_EQ(lista->ComboBox_Ordem->currentText(), QString::fromUtf8("Emissão da RE"));
    EXPECT_EQ(lista->ComboBox_Tipo->currentText(), QString::fromUtf8("Veículo da Casa"));
    periodo(lista->DateEdit_Inicial, lista->DateEdit_Final, kDia, kDia);
    // The checks that follow rely on this ordering putting the rows in ascending list number, with
    // 90000001 at row 6.
    lista->ComboBox_Ordem->setCurrentIndex(2);
    lista->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    QStringList g = grade();
    // the written-off list is listed; the plate without a vehicle only under "Todos"
    EXPECT_EQ(g.value(6).left(8), QStringLiteral("90000001"));
    EXPECT_EQ(g.value(8).left(8), QStringLiteral("90000003"));
    EXPECT_EQ(g.value(6).mid(120).trimmed(), QStringLiteral("PROPRIO"));
    // Three lists fill rows 6 to 8, so the closing rule falls on row 9. With the third vehicle
    // type chosen below, the fourth list takes that row.
    EXPECT_EQ(g.value(9), QString(132, u'-'));
    lista->ComboBox_Tipo->setCurrentIndex(2);
    lista->Imprimir();
    g = grade(1);
    EXPECT_EQ(g.value(9).left(8), QStringLiteral("90000004"));
    EXPECT_EQ(g.value(9).mid(70, 8), QStringLiteral("ZZZ-9999"));
    // This column shows PROPRIO for the registered vehicle. No vehicle row exists for ZZZ-9999, so
    // it stays blank instead of the list being dropped.
    EXPECT_EQ(g.value(9).mid(120).trimmed(), QString());

    auto conta = tela<TForm_RelatorioDeSaidas>(saidas::Relatorio::PorVeiculo);
    EXPECT_EQ(conta->ComboBox_Tipo->currentText(), QString::fromUtf8("Veículo Agregado"));
    periodo(conta->DateEdit_Inicial, conta->DateEdit_Final, kDia, kDia);
    conta->Imprimir();
    // The seeded vehicle is the house's own, so the default type finds nothing. This run adds a
    // message and no document, and the next one is therefore the third in impressos.
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não Existe Movimento para o Período Informado!!")});
    conta->ComboBox_Tipo->setCurrentIndex(2);
    conta->Imprimir();
    ASSERT_EQ(impressos.size(), 3);
    g = grade(2);
    // printed only, fewest first; the plate without a vehicle is not active
    EXPECT_EQ(g.value(6).left(8), QStringLiteral("TST-0001"));
    // Three seeded lists carry this plate but one is BAIXADA, so the count is 2.
    EXPECT_EQ(g.value(6).right(4), QStringLiteral("   2"));
    EXPECT_EQ(g.value(7), QString(132, u'-'));
    // Widens the count to plates that are not active vehicles. ZZZ-9999 with 1 then comes ahead of
    // TST-0001 with 2.
    conta->ComboBox_Ativo->setCurrentIndex(2);
    conta->Imprimir();
    g = grade(3);
    EXPECT_EQ(g.value(6).left(8), QStringLiteral("ZZZ-9999"));
    EXPECT_EQ(g.value(6).right(4), QStringLiteral("   1"));
    EXPECT_EQ(g.value(7).left(8), QStringLiteral("TST-0001"));
}

// With the text box ticked the count goes to a file and the print hook is not reached. The test
// writes it, writes it again with less data, and then makes the writing fail.
TEST_F(TelasDeResumos, ContagemGravadaEmTextoComoAImpressoraDeTexto)
{
    semeiaSaidas();
    test::TemporaryHome pasta;
    auto conta = tela<TForm_RelatorioDeSaidas>(saidas::Relatorio::PorVeiculo);
    periodo(conta->DateEdit_Inicial, conta->DateEdit_Final, kDia, kDia);
    conta->ComboBox_Tipo->setCurrentIndex(2);
    conta->ComboBox_Ativo->setCurrentIndex(2);
    conta->CheckBox_SalvarTxt->setChecked(true);
    conta->Imprimir();
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("TXT Gerado na Pasta C:\\Carrovelox 3.0")});
    QFile esperado(test::sourceDir() + QStringLiteral("/delivery/reports/tests/golden/saidas-por-veiculo.txt"));
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    const QByteArray bytes = esperado.readAll();
    // The path is asked of the code that decides it, since the message checked above names a fixed
    // folder while the test runs under a temporary one.
    QFile escrito(registers::TForm_AlteracaoVeiculo::ArquivoTxt());
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly)) << escrito.fileName().toStdString();
    EXPECT_EQ(escrito.readAll(), bytes);
    // Closed because the next run writes to the same path, and because this QFile is opened again
    // below, which fails on an object that is still open.
    escrito.close();
    EXPECT_EQ(bytes.count("\r\n"), 66);
    EXPECT_TRUE(bytes.contains("CONCEI\x80\xC7O"));

    // a second run replaces the file
    exec(QStringLiteral("Delete from RelacaoDeEntrega where Placa='ZZZ-9999'"));
    mensagens.clear();
    conta->Imprimir();
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray segundo = escrito.readAll();
    escrito.close();
    EXPECT_FALSE(segundo.contains("ZZZ-9999"));
    // The whole file cannot equal the golden one any more, so only its first 200 bytes are
    // compared.
    EXPECT_TRUE(segundo.startsWith(bytes.left(200)));
    // One vehicle fewer and still 66 line ends: the page is filled up to its length, not cut after
    // its last row.
    EXPECT_EQ(segundo.count("\r\n"), 66);

    // a folder that cannot be made: the failure, and no word of success
    QFile bloqueio(pasta.path() + QStringLiteral("/arquivo"));
    // An ordinary file is put where a parent folder will be needed. Creating a folder below it
    // fails whatever the permissions of the user running the test.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    qputenv("CARROVELOX_HOME", QFile::encodeName(bloqueio.fileName() + QStringLiteral("/Carrovelox 3.0")));
    mensagens.clear();
    conta->Imprimir();
    // Exactly one message, so the failure is not followed by the text that announces the file.
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().value(0).startsWith(QString::fromUtf8("Não foi possível gravar "))) << mensagens.texts().value(0).toStdString();
    EXPECT_TRUE(impressos.isEmpty());
}

// Feeds the printing function a packet made by hand, which gives exact control over the number of
// rows. Details start at row 6, so 54 of them fill rows 6 to 59, and the closing rule has to open
// a second page.
TEST_F(TelasDeResumos, CinquentaEQuatroSaidasEnchemUmaPaginaEARegraVaiParaASegunda)
{
    data::DataPacket p;
    // Two fields are enough here: the test looks at where rows fall, not at the other columns.
    for (const char *c : {"RelacaoDeEntrega", "Placa"}) {
        data::FieldDef d;
        d.name = QLatin1String(c);
        p.fields.append(d);
    }
    // The numbers are padded to eight digits, 00000001 to 00000054, so the last row can be
    // recognised on its page.
    for (int i = 0; i < 54; ++i)
        p.rows.append({QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0')), QStringLiteral("ABC-1234")});
    print::TextJob job(saidas::configuracao(saidas::Relatorio::PorRelacao, false));
    job.open();
    saidas::imprime(job, saidas::Relatorio::PorRelacao, p, {});
    // currentPage counts from 1, while the pages list read below counts from 0.
    ASSERT_EQ(job.currentPage(), 2);
    const QStringList p1 = print::textGrid(job.document().pages[0], job.document().settings);
    const QStringList p2 = print::textGrid(job.document().pages[1], job.document().settings);
    EXPECT_EQ(p1.value(59).left(8), QStringLiteral("00000054"));
    // Row 6 is the first detail row, so the second page repeats the full heading and then holds
    // the rule.
    EXPECT_EQ(p2.value(6), QString(132, u'-'));
    EXPECT_TRUE(p2.value(0).contains(QStringLiteral("PAGINA................: ")));
    // The page number takes three digits in the last columns, 129 to 131, of the 132-column line.
    EXPECT_EQ(p2.value(0).mid(129, 3), QStringLiteral("002"));
}

TEST_F(TelasDeResumos, ResumosDaDemonstracaoComTotaisGuardadosEVivos)
{
    // the written-off list keeps its stored totals after its bill changed; the printed one follows its bills
    exec(QStringLiteral("UpDate CONHECIMENTO set ValorDaNota=5000 where FilialLancamento='01' and Controle in ('000000015004', '000000015002')"));
    // Two summaries of the same demo lists, one by vehicle owner and one by client. The update
    // above must come first, because the difference between stored and recomputed totals appears
    // only once a bill has changed.
    auto t = tela<TForm_ResumoDeRelacaoDeEntregas>();
    EXPECT_EQ(t->ComboBox_Filial->currentText().left(3), QStringLiteral("01 "));
    EXPECT_EQ(t->ComboBox_Filial->itemText(t->ComboBox_Filial->count() - 1), QStringLiteral("TODAS"));
    // the demo's summary lists are branch 02's
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->count() - 1);
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QStringList g = grade();
    // The leading blanks belong to the search: they keep 1.320,00 from matching the end of a
    // longer amount such as 11.320,00.
    const int baixada = linhaCom(g, QStringLiteral("     1.320,00"));
    ASSERT_GT(baixada, 0) << g.join(u'\n').toStdString();
    const int impressa = linhaCom(g, QStringLiteral("    8.010,00"));
    ASSERT_GT(impressa, 0) << g.join(u'\n').toStdString();
    EXPECT_EQ(g.value(impressa - 1).mid(67, 7), QStringLiteral("      5"));   // invoices of its three bills
    mensagens.clear();
    t->MaskEdit_Titular->setText(QStringLiteral("000.000.000-00"));
    // Called directly, because setting the text from code does not move the focus and so would not
    // raise the field's exit.
    t->MaskEdit_TitularExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Motorista não cadastrado!")});

    auto c = tela<TForm_ResumoRelacaoEntregas>();
    // Run before a client is chosen: it ends in a message and prints nothing, so the next report
    // is the second document.
    c->Imprimir();
    EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Movimento nao encontrado para este periodo"));
    c->escolheCliente(remetenteDemo());
    EXPECT_EQ(c->DBEdit_RazaoSocial->text(), QStringLiteral("COMPROVANTES DEMONSTRACAO LTDA"));
    c->CheckBox_Analitico->setChecked(true);
    c->ComboBox_Filial->setCurrentIndex(c->ComboBox_Filial->count() - 1);
    c->Imprimir();
    ASSERT_EQ(impressos.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    const QStringList a = grade(1);
    // the carrier's damage shows negated and stays out of the list's total
    EXPECT_GT(linhaCom(a, QStringLiteral("00015001           -5")), 0) << a.join(u'\n').toStdString();
    const int re = linhaCom(a, QStringLiteral("TOTAL DA RE"));
    ASSERT_GT(re, 0);
    EXPECT_EQ(a.value(re - 1).mid(67, 7), QStringLiteral("      2"));
    // The screen's own counter has to agree with the 2 on the printed total line.
    EXPECT_EQ(c->RxCalcEdit_Reg->text(), QStringLiteral("2"));
}

TEST_F(TelasDeResumos, MolduraDoAcertoAbreVaziaEFecha)
{
    TForm_AcertoDeCanhotos t(&f->broker(remote::identity::Operacional));
    // This screen lives on the stack, so deletion by Qt on close would free memory that was not
    // allocated on the heap.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.show();
    EXPECT_FALSE(t.ClientDataSet_AcertoCanhoto->active());
    EXPECT_EQ(t.DBGrid_Pesquisa->model()->rowCount(), 0);
    // The five columns and their headings stand although the dataset is closed, so they do not
    // come from fetched data.
    EXPECT_EQ(t.DBGrid_Pesquisa->model()->columnCount(), 5);
    EXPECT_EQ(t.DBGrid_Pesquisa->model()->headerData(2, Qt::Horizontal).toString(), QString::fromUtf8("Relação de Entrega"));
    EXPECT_FALSE(t.Button_Novo->isEnabled() || t.Button_Salvar->isEnabled() || t.Button_Cancelar->isEnabled());
    t.Button_Fechar->click();
    EXPECT_FALSE(t.isVisible());
}

// Follows the chosen occurrence and plate from the controls, through escolha, to the printed
// listing. The first entry of the box means no filter and leaves all three fields of the choice
// empty.
TEST_F(TelasDeResumos, OcorrenciasDoDiaPeloFio)
{
    auto t = tela<TForm_RelOcorrencia>();
    EXPECT_EQ(t->ComboBox_Ocorrencia->currentText(), QStringLiteral("TODAS OCORRENCIAS"));
    const TForm_RelOcorrencia::Escolha todas = t->escolha();
    EXPECT_TRUE(todas.serie.isEmpty() && todas.codigo.isEmpty() && todas.placa.isEmpty());
    const int avaria = t->ComboBox_Ocorrencia->findText(QStringLiteral("009 0000015001 AVARIA NA MERCADORIA"));
    // Greater than 0, since findText gives -1 for a text it does not find and 0 is the entry for
    // all occurrences.
    ASSERT_GT(avaria, 0);
    t->ComboBox_Ocorrencia->setCurrentIndex(avaria);
    t->MaskEdit_Placa->setValue(QStringLiteral("DEM-1500"));
    const TForm_RelOcorrencia::Escolha uma = t->escolha();
    // The entry's text is taken apart: from 009 0000015001 AVARIA NA MERCADORIA the series is 009
    // and the code 0000015001.
    EXPECT_EQ(uma.serie, QStringLiteral("009"));
    EXPECT_EQ(uma.codigo, QStringLiteral("0000015001"));
    EXPECT_EQ(uma.placa, QStringLiteral("DEM-1500"));
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QStringList g = grade();
    EXPECT_TRUE(g.value(8).startsWith(QStringLiteral("0000015001  AVARIA NA MERCADORIA")));
    EXPECT_EQ(g.value(9).mid(60, 8), QStringLiteral("DEM-1500"));
    EXPECT_EQ(g.value(9).mid(69, 13), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(g.value(9).mid(100, 6), QStringLiteral("500101"));
    EXPECT_TRUE(g.value(11).contains(QStringLiteral("Total 1")));
    // The occurrence stays selected and only the plate changes, so the empty result comes from the
    // plate filter.
    t->MaskEdit_Placa->setValue(QStringLiteral("BRA-0000"));
    t->Imprimir();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Não há Movimento para o Período ou Placa Indicados!"));
}

TEST_F(TelasDeResumos, PendentesEReentregasDaDemonstracao)
{
    auto p = tela<TForm_OcoSemSolucao>();
    EXPECT_EQ(p->DateTimePicker_Inicial->date(), QDate::currentDate().addDays(-30));
    // isVisibleTo is asked because the screen is not shown in the test: isVisible would be false
    // for the panel in either case.
    EXPECT_FALSE(p->Panel_Cliente->isVisibleTo(p.get()));
    p->ComboBox_Descricao->setCurrentIndex(p->ComboBox_Descricao->findText(QStringLiteral("AVARIA NA MERCADORIA")));
    p->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    QStringList g = grade();
    // three invoices of one bill: three lines, three counted
    EXPECT_EQ(g.value(7).mid(126), QStringLiteral("500101"));
    // The invoices take rows 7 to 9, one line each, and the total follows at row 11.
    EXPECT_EQ(g.value(9).mid(126), QStringLiteral("500103"));
    EXPECT_EQ(g.value(11).left(35), QStringLiteral("TOTAL DE OCORRENCIAS:            3"));

    // the paying client priced at 6.5 % of the invoice, from the installation's setting
    test::TemporaryHome pasta;
    QFile ini(pasta.path() + QStringLiteral("/Host.Ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[Ocorrencias]\r\nClienteComFretePelaNota=" + remetenteDemo() + "\r\n").toLatin1());
    // Closed before the screen is built, so that the setting is on disk whenever the screen reads
    // it.
    ini.close();
    auto c = tela<TForm_RelatorioOcorrenciaPorCliente>();
    c->escolheCliente(remetenteDemo());
    c->Imprimir();
    ASSERT_EQ(impressos.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    g = grade(1);
    // only the client's absence: the carrier's damage and the normal delivery stay out
    EXPECT_TRUE(g.value(10).contains(QStringLiteral("DESTINATARIO AUSENTE")));
    // 61,75 is 6.5 % of 950,00. The total below repeats it, because this is the one row that
    // counts.
    EXPECT_EQ(g.value(10).mid(83, 11), QStringLiteral("      61,75"));
    EXPECT_EQ(g.value(11), QString(160, u'-'));
    EXPECT_EQ(g.value(12).mid(83, 11), QStringLiteral("      61,75"));
}

// Grouping makes sense only over all branches, so the box is hidden as soon as a single branch is
// picked and shown again with the first entry.
TEST_F(TelasDeResumos, ResumoDeOcorrenciasDaDemonstracao)
{
    auto t = tela<TForm_ResumoDeOcorrencia>();
    EXPECT_TRUE(t->CheckBox_AgruparFiliais->isVisibleTo(t.get()));
    t->ComboBox_Filial->setCurrentIndex(1);
    EXPECT_FALSE(t->CheckBox_AgruparFiliais->isVisibleTo(t.get()));
    t->ComboBox_Filial->setCurrentIndex(0);
    t->CheckBox_AgruparFiliais->setChecked(true);
    // The mode is derived from the controls: deliveries by default, grouped by the tick.
    EXPECT_EQ(t->modo(), resumos::ModoDoResumo::EntregasAgrupadas);
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    const QStringList g = grade();
    EXPECT_EQ(g.value(5), QStringLiteral("TODAS AS FILIAIS (AGRUPADAS)"));
    // grouped, the description stands over the code's last characters
    EXPECT_GT(linhaCom(g, QStringLiteral("AVARIA NA MERCADORIA")), 0);
    EXPECT_GT(linhaCom(g, QStringLiteral("DESTINATARIO AUSENTE")), 0);
    // Normal deliveries are stored as occurrences too, but the summary must leave them out.
    EXPECT_EQ(linhaCom(g, QStringLiteral("REALIZADA NORMALMENTE")), 0);
}

// The demo's pickup occurrence, the client's absence on yesterday's printed order, waits for its
// solution in the listing and is counted in the summary of pickups.
TEST_F(TelasDeResumos, OcorrenciaDeColetaDaDemonstracao)
{
    auto p = tela<TForm_OcoSemSolucao>();
    // Moves the listing from deliveries to pickups. The damage, which belongs to a delivery, must
    // then be absent here and in the summary.
    p->ComboBox_Tipo->setCurrentIndex(1);
    p->Imprimir();
    ASSERT_EQ(impressos.size(), 1) << mensagens.texts().join(u'\n').toStdString();
    QStringList g = grade();
    EXPECT_GT(linhaCom(g, QStringLiteral("COLETA NO PERIODO DE")), 0);
    const int linha = linhaCom(g, QStringLiteral("DESTINATARIO AUSENTE"));
    ASSERT_GT(linha, 0) << g.join(u'\n').toStdString();
    EXPECT_EQ(linhaCom(g, QStringLiteral("AVARIA NA MERCADORIA")), 0);

    auto r = tela<TForm_ResumoDeOcorrencia>();
    r->ComboBox_Tipo->setCurrentIndex(1);
    r->CheckBox_AgruparFiliais->setChecked(true);
    // The pickup type together with the grouping tick gives the fourth way of the summary, checked
    // before printing so that a wrong mode is told apart from a wrong report.
    EXPECT_EQ(r->modo(), resumos::ModoDoResumo::ColetasAgrupadas);
    r->Imprimir();
    ASSERT_EQ(impressos.size(), 2) << mensagens.texts().join(u'\n').toStdString();
    g = grade(1);
    EXPECT_GT(linhaCom(g, QStringLiteral("DESTINATARIO AUSENTE")), 0) << g.join(u'\n').toStdString();
    EXPECT_EQ(linhaCom(g, QStringLiteral("AVARIA NA MERCADORIA")), 0);
}

} // namespace
