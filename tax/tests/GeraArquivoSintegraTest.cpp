// The state tax file's screen against the in-process server, on SQLite or the test command's
// PostgreSQL, over a fixture branch of March 2010: a sender that pays (its invoices carry the
// receiver), a payer without registration ("ISENTO"), a cancelled bill without invoices, the
// bills the file leaves out; the file against its golden copy and the tests' reader; a second
// run that asks the server nothing; problems one box each, then the closing message; the
// installation that leaves one sender out; and every statement prepared on the engine.
#include "tax/sintegra/GeraArquivoSintegra.h"

#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"
#include "tax/Consultas.h"
#include "tax/Instalacao.h"
#include "tax/tests/VerificadorSintegra.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::sintegra;

namespace {

// The text type is given explicitly, so a value made only of digits, such as a control number, is
// still bound as text.
data::Param txt(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }

// The bills in SetUp refer to these rows by position, so reordering them changes who sends,
// receives and pays.
struct Conta {
    const char *cnpj, *inscricao, *uf;
};
const Conta kClientes[] = {
    {"33.444.555/0001-81", "110.042.490.114", "SP"},   // sender who pays
    {"44.555.666/0001-81", "81.234.567", "RJ"},        // receiver
    {"55.666.777/0001-81", nullptr, "MG"},             // payer without registration
};

// Each test gets its own database, server and screen data, rebuilt in SetUp; the tests then change
// rows or the configuration directly and watch the message texts, the file and the count of
// selections.
class GeraArquivoSintegra : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The server's day is fixed because the final date is checked against it: March 2010 lies
        // wholly in the past and 16 April is already too late.
        f->setClock(QDateTime(QDate(2010, 4, 15), QTime(9, 0)));
        db = f->connection();
        // Rows the branch may already hold are removed, invoices before their bills, so that the
        // counts and the golden copy depend only on the bills inserted below.
        db->exec(QStringLiteral("Delete from ConhecimentoNotaFiscal where FilialLancamento='01'"));
        db->exec(QStringLiteral("Delete from CONHECIMENTO where FilialLancamento='01'"));
        // These values reach the file: the golden copy and the tests on the house number, the
        // postal code and the registration rely on them.
        db->exec(QStringLiteral("Update FILIAL set Inscricao='110.042.490.114', Numero='123A', Cep='01001-000', Fone='(11)3333-4444', "
                                "Fax=null, Uf='SP', Cidade='SAO PAULO', Bairro='CENTRO', Endereco='DAS OFICINAS' where Filial='01'"));
        for (const Conta &k : kClientes) {
            // Deleting first keeps the insert from meeting a row with the same CNPJ.
            db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {txt("C", QLatin1String(k.cnpj))});
            // A null registration is bound as a typed null and not as an empty text, which gives
            // the payer the file declares as "ISENTO".
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, Filial, Inscricao, RazaoSocial, Uf) values (:C, '01', :I, 'CLIENTE', :U)"),
                     {txt("C", QLatin1String(k.cnpj)), data::Param{QStringLiteral("I"), k.inscricao ? QVariant(QString::fromLatin1(k.inscricao)) : QVariant(), data::FieldType::String},
                      txt("U", QLatin1String(k.uf))});
        }
        struct Conhecimento {
            const char *controle, *numero, *serie, *situacao, *servico, *cifFob;
            // The first three are positions in kClientes; the last is how many invoices the bill
            // gets.
            int pagador, remetente, destinatario, notas;
            double frete, base;
        };
        // The first three bills belong in the file, the second as cancelled. The others each break
        // one condition: a "MINUTA" series, a bill still waiting to be printed, and a number that
        // is the whole twelve-character control number. The third has service 04 and a base below
        // its freight, 300.00 against 320.75.
        const Conhecimento bills[] = {
            {"000000009901", "00009901", "UNI", "DOCUMENTO IMPRESSO", "01", "CIF", 0, 0, 1, 2, 1500.00, 1500.00},
            {"000000009902", "00009902", "UNI", "CANCELADO", "01", "FOB", 2, 0, 1, 1, 410.00, 410.00},
            {"000000009903", "00009903", "UNI", "DOCUMENTO IMPRESSO", "04", "FOB", 2, 0, 1, 1, 320.75, 300.00},
            {"000000009904", "00009904", "MINUTA", "DOCUMENTO IMPRESSO", "01", "CIF", 0, 0, 1, 1, 99.00, 99.00},
            {"000000009905", "00009905", "UNI", "AGUARDANDO IMPRESSAO", "01", "CIF", 0, 0, 1, 1, 88.00, 88.00},
            {"000000009906", "000000009906", "UNI", "DOCUMENTO IMPRESSO", "01", "CIF", 0, 0, 1, 1, 77.00, 77.00},
        };
        int dia = 0;
        for (const Conhecimento &b : bills) {
            ++dia;
            // Class '5' with '353' makes the code 5353 for every bill, which is why selecting one
            // of the narrower operations finds none. The tax follows from the base at 12 per cent:
            // 1500.00 gives 180.00.
            db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                    "FreteTotal, FreteBaseDeCalculo, FreteAliquotaIcms, FreteIcms, FreteOutros, ClasseCfop, Cfop, "
                                    "DataDeEmissao, SituacaoDaImpressaoDoCtrc) values ('01', :K, :S, '01', '01', :Serie, :N, :Rem, :Des, "
                                    ":Pag, :Cif, :F, :B, 12, :I, 0, '5', '353', :D, :Sit)"),
                     {txt("K", QLatin1String(b.controle)), txt("S", QLatin1String(b.servico)), txt("Serie", QLatin1String(b.serie)),
                      txt("N", QLatin1String(b.numero)), txt("Rem", QLatin1String(kClientes[b.remetente].cnpj)),
                      txt("Des", QLatin1String(kClientes[b.destinatario].cnpj)), txt("Pag", QLatin1String(kClientes[b.pagador].cnpj)),
                      txt("Cif", QLatin1String(b.cifFob)), data::Param{QStringLiteral("F"), b.frete}, data::Param{QStringLiteral("B"), b.base},
                      data::Param{QStringLiteral("I"), b.base * 0.12},
                      data::Param{QStringLiteral("D"), QDateTime(QDate(2010, 3, 30 + dia % 2), QTime(10, 0)), data::FieldType::DateTime},
                      txt("Sit", QLatin1String(b.situacao))});
            // The first bill's invoices are "NF-100001" and "NF-100002", worth 1000 and 2000. The
            // prefix leaves the file something other than digits to deal with.
            for (int n = 1; n <= b.notas; ++n)
                db->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                        "ValorDaNota) values ('01', :K, :Rem, :Nf, '1', '01', :V)"),
                         {txt("K", QLatin1String(b.controle)), txt("Rem", QLatin1String(kClientes[b.remetente].cnpj)),
                          txt("Nf", QStringLiteral("NF-%1%2").arg(dia).arg(n, 5, 10, QLatin1Char('0'))), data::Param{QStringLiteral("V"), 1000.0 * n}});
        }
        // The configuration is shared by the whole process, and one test changes the trade name,
        // so all three fields are set again for each test.
        shell::TConfig &c = shell::Config();
        c.Filial = QStringLiteral("01");
        c.Login = QStringLiteral("MASTER");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // Installation data read in an earlier test must not answer for this one.
        shell::esqueceDadosDaInstalacao();
    }
    std::unique_ptr<TForm_GeraArquivoSintegra> tela()
    {
        auto t = std::make_unique<TForm_GeraArquivoSintegra>(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Operacional),
                                                             &f->broker(remote::identity::OperacionalCadastro));
        // The unique_ptr owns the screen; if closing also deleted it, it would be destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // The run with the save dialog answered by `caminho`.
    void gera(TForm_GeraArquivoSintegra &t, const QString &de, const QString &ate, const QString &caminho)
    {
        t.edData01->setText(de);
        t.edData02->setText(ate);
        // The runner answers the save dialog in place of a user and has to be alive during the
        // click. Any dialog run this way is taken to be a file dialog, since the cast is
        // unchecked.
        ui::ScopedModalRunner salvar([&](QDialog &d) {
            auto &fd = static_cast<QFileDialog &>(d);
            EXPECT_EQ(fd.windowTitle(), QStringLiteral("Salvar arquivo"));
            fd.selectFile(caminho);
            return int(QDialog::Accepted);
        });
        // The click returns once the run has ended, so callers can look at the messages and the
        // file straight away.
        t.btnGerar->click();
    }
    static QByteArray conteudo(const QString &caminho)
    {
        QFile x(caminho);
        // A file that is absent or cannot be opened reads as empty, so tests that need a real file
        // also assert that the content is not empty or compare it with a known text.
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }
    QStringList textos() const
    {
        QStringList r;
        for (const ui::Message &m : sink.messages)
            r << m.text;
        return r;
    }

    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvsinteg_"};
    // Declared after banco, whose options it is built from, and so destroyed before it. It is a
    // pointer because it can only be made in SetUp.
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
    QTemporaryDir dir;
};

}  // namespace

TEST(NumeroDoEndereco, leadingDigitsAndTheRestAsComplement)
{
    struct Caso { const char *numero; int n; const char *complemento; };
    // At most four digits are read: "12345" gives 1234 and the fifth digit is lost, not moved to
    // the complement. Spaces at both ends go, but the one after the number stays, so " 7 B "
    // leaves " B".
    for (const Caso &c : {Caso{"123A", 123, "A"}, {"45", 45, ""}, {"12345", 1234, ""}, {"S/N", 0, "S/N"}, {" 7 B ", 7, " B"}, {"", 0, ""}}) {
        const NumeroDoEndereco r = numeroDoEndereco(QString::fromLatin1(c.numero));
        EXPECT_EQ(r.numero, c.n) << c.numero;
        EXPECT_EQ(r.complemento, QString::fromLatin1(c.complemento)) << c.numero;
    }
}

TEST_F(GeraArquivoSintegra, theBranchFileOfThePeriodAgainstItsGoldenCopy)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Gerar arquivo para entregra"));
    // The responsible person starts as the login set in SetUp.
    EXPECT_EQ(t->Edit_Responsavel->text(), QStringLiteral("MASTER"));
    ASSERT_GE(t->ComboBox_Filial->count(), 1);
    EXPECT_TRUE(t->ComboBox_Filial->itemText(0).startsWith(QStringLiteral("01-"))) << t->ComboBox_Filial->itemText(0).toStdString();
    const QString caminho = dir.filePath(QStringLiteral("sintegra.txt"));
    gera(*t, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    // Comparing the whole list also shows that no warning came before the success box.
    ASSERT_EQ(textos(), QStringList{QStringLiteral("Arquivo \"%1\" gerado com exito!").arg(QDir::toNativeSeparators(caminho))});
    EXPECT_EQ(sink.messages[0].caption, QStringLiteral("Geração"));
    const QByteArray bytes = conteudo(caminho);
    cv::tax::testes::ContagemSintegra c;
    const QStringList problemas = cv::tax::testes::problemasDoSintegra(bytes, &c);
    EXPECT_TRUE(problemas.isEmpty()) << problemas.join(u'\n').toStdString();
    // Bills 9901, 9902 and 9903; the other three are left out.
    EXPECT_EQ(c.porTipo.value(QStringLiteral("70")), 3);
    // Two invoices of 9901 and one of 9903.
    EXPECT_EQ(c.porTipo.value(QStringLiteral("71")), 3) << "the cancelled bill's invoice is not declared";
    const QByteArray dourado = conteudo(QStringLiteral(CV_TAX_TESTES "/golden/sintegra-tela.txt"));
    // On a mismatch the new output is kept in the temporary directory, where it can be compared
    // with the golden copy; the test still fails below.
    if (bytes != dourado) {
        QFile g(QDir::temp().filePath(QStringLiteral("sintegra-tela.txt")));
        if (g.open(QIODevice::WriteOnly))
            g.write(bytes);
    }
    EXPECT_EQ(bytes, dourado);
    const QList<QByteArray> linhas = bytes.split('\n');
    // The house number "123A" splits into 00123 and the complement "A".
    EXPECT_EQ(linhas[1].mid(36, 6), "00123A");
    // The sender pays: its invoices carry the receiver; the payer without registration is exempt.
    EXPECT_EQ(linhas[5].mid(51, 30), "RJ44555666000181" + QByteArray("81234567").leftJustified(14, ' '));
    EXPECT_EQ(linhas[4].mid(16, 14), QByteArray("ISENTO").leftJustified(14, ' '));
    EXPECT_EQ(linhas[3].mid(125, 1), "S");
}

TEST_F(GeraArquivoSintegra, aSecondRunReusesTheSelectionUntilAChoiceChanges)
{
    auto t = tela();
    const QString caminho = dir.filePath(QStringLiteral("a.txt"));
    gera(*t, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    const QByteArray primeira = conteudo(caminho);
    ASSERT_FALSE(primeira.isEmpty());
    // selecoes counts the trips to the server, so a reused selection leaves it unchanged.
    EXPECT_EQ(t->selecoes(), 1);
    // The server's bills are gone: a run with the same choices still writes them, the purpose
    // changed only in record 10.
    db->exec(QStringLiteral("Delete from ConhecimentoNotaFiscal where FilialLancamento='01'"));
    db->exec(QStringLiteral("Delete from CONHECIMENTO where FilialLancamento='01'"));
    // The purpose is not part of what is selected, so changing it must not cause a new selection.
    t->defineIndice(t->rgFinalidade, 1);
    gera(*t, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    EXPECT_EQ(t->selecoes(), 1);
    QByteArray esperada = primeira;
    // Offset 125 is the last character of the first record, where the purpose code goes; every
    // other byte has to stay as it was.
    esperada[125] = '2';
    EXPECT_EQ(conteudo(caminho), esperada);
    // Another operation selects again and finds nothing; the same choices then select again
    // instead of reusing a closed selection.
    sink.messages.clear();
    t->defineIndice(t->rgOperacao, 2);
    gera(*t, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    gera(*t, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    // One selection from the first run and one from each of the two empty runs.
    EXPECT_EQ(t->selecoes(), 3);
    EXPECT_EQ(textos(), QStringList(2, QStringLiteral("Não há movimento para o período informado!")));
    EXPECT_EQ(conteudo(caminho), esperada) << "nothing written without bills";
}

TEST_F(GeraArquivoSintegra, problemsOneBoxEachThenTheClosingMessageAndNoFile)
{
    // The postal code is from Rio de Janeiro's range while the branch is in Sao Paulo.
    db->exec(QStringLiteral("Update FILIAL set Cep='20000-000', Inscricao=null where Filial='01'"));
    auto t = tela();
    const QString caminho = dir.filePath(QStringLiteral("erros.txt"));
    // The server's day is 15/04/2010: April's final date lies after it.
    gera(*t, QStringLiteral("02/04/2010"), QStringLiteral("30/04/2010"), caminho);
    // The final date is in the future here too, yet only the lack of bills is reported: that is
    // settled before the dates are checked.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não há movimento para o período informado!")});
    sink.messages.clear();
    // This period holds the bills of 30 and 31 March, so the run gets as far as the checks. It
    // starts on the 2nd and ends one day after the server's date, which gives the two problems of
    // record 10; the missing registration adds none.
    gera(*t, QStringLiteral("02/03/2010"), QStringLiteral("16/04/2010"), caminho);
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Registro 10: Data final não pode ser maior que a Data atual"),
                                     QStringLiteral("Registro 10: Data inicial deve corresponder ao primeiro dia do mês informado!"),
                                     QStringLiteral("Registro 11: CEP Informado não é válido"), QStringLiteral("Foram encontrados erros!")}));
    EXPECT_EQ(sink.messages[0].icon, ui::MessageIcon::None);
    // One problem is enough to keep the file from being written.
    EXPECT_FALSE(QFile::exists(caminho));

    // The branch without registration is declared exempt; a date that is no date is named.
    db->exec(QStringLiteral("Update FILIAL set Cep='01001-000' where Filial='01'"));
    auto t2 = tela();
    sink.messages.clear();
    // February has no 31st, so the run stops with one box and, as the count of 0 shows, before
    // asking the server for bills.
    gera(*t2, QStringLiteral("31/02/2010"), QStringLiteral("31/03/2010"), caminho);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("Período"))) << sink.messages[0].text.toStdString();
    EXPECT_EQ(t2->selecoes(), 0);
    gera(*t2, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    // The same screen recovers once the date is right. The registration follows the two-character
    // type and the fourteen-digit CNPJ, hence offset 16.
    EXPECT_EQ(conteudo(caminho).mid(16, 14), QByteArray("ISENTO").leftJustified(14, ' '));
}

TEST_F(GeraArquivoSintegra, theInstallationThatLeavesOneSenderAndTwoServicesOut)
{
    // The trade name alone turns this installation's rule on; it is set before the screen is
    // created.
    shell::Config().NomeFantasia = QStringLiteral("ZEMBA TRANSPORTES");
    auto t = tela();
    const QString caminho = dir.filePath(QStringLiteral("zemba.txt"));
    gera(*t, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    // Without the key the run refuses and names what is missing, rather than writing a file that
    // includes the sender to be left out.
    EXPECT_EQ(textos(), QStringList{QStringLiteral("É necessário informar Sintegra.RemetenteExcluidoZemba nos Dados da Instalação")});
    EXPECT_FALSE(QFile::exists(caminho));

    db->exec(QStringLiteral("Insert into DadoDaInstalacao (Chave, Valor) values (:C, :V)"),
             {txt("C", QLatin1String(tax::instalacao::chave::RemetenteExcluidoDoSintegra)), txt("V", QStringLiteral("44.555.666/0001-81"))});
    // Points the access connection at the fixture's server so that the key just inserted can be
    // read.
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
    // The first run found no key; that answer has to be forgotten before the second.
    shell::esqueceDadosDaInstalacao();
    // Only 9901 gets the excluded sender. The same client receives the other bills, which does not
    // exclude them.
    db->exec(QStringLiteral("Update CONHECIMENTO set CnpjRemetente='44.555.666/0001-81' where Controle='000000009901'"));
    auto t2 = tela();
    gera(*t2, QStringLiteral("01/03/2010"), QStringLiteral("31/03/2010"), caminho);
    cv::tax::testes::ContagemSintegra c;
    EXPECT_TRUE(cv::tax::testes::problemasDoSintegra(conteudo(caminho), &c).isEmpty());
    // 9901 (the excluded sender) and 9903 (service 04) are left out; the cancelled one stays.
    EXPECT_EQ(c.porTipo.value(QStringLiteral("70")), 1);
    EXPECT_TRUE(conteudo(caminho).contains("009902"));
    // The socket belongs to the fixture and ends with the test, while the connection module is
    // shared, so the pointer is cleared here.
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(nullptr);
    shell::esqueceDadosDaInstalacao();
}

TEST_F(GeraArquivoSintegra, everyStatementPreparesOnTheEngine)
{
    using tax::consulta::Operacao;
    // The end is 23:59:59 because the bills carry an hour: 9901 and 9903 are dated 31 March at
    // 10:00.
    data::Params p{txt("FilialLancamento", QStringLiteral("01")),
                   data::Param{QStringLiteral("DataInicial"), QDateTime(QDate(2010, 3, 1), QTime(0, 0)), data::FieldType::DateTime},
                   data::Param{QStringLiteral("DataFinal"), QDateTime(QDate(2010, 3, 31), QTime(23, 59, 59)), data::FieldType::DateTime}};
    EXPECT_EQ(db->query(QString::fromLatin1(tax::consulta::DeclaranteSintegra), {txt("Filial", QStringLiteral("01"))}).rows.size(), 1);
    EXPECT_NO_THROW(db->query(QString::fromLatin1(tax::consulta::FiliaisSintegra)));
    // The count statement runs with the three values above; the selections also need the series
    // and situations they filter by. The excluded sender "x" matches no bill, so only the service
    // rule can remove one.
    const data::Params todos = p + data::Params{txt("SerieNfst", QStringLiteral("NFST")), txt("SerieMinuta", QStringLiteral("MINUTA")),
                                                txt("Cancelado", QStringLiteral("CANCELADO")), txt("Impresso", QStringLiteral("DOCUMENTO IMPRESSO")),
                                                txt("RemetenteExcluido", QStringLiteral("x"))};
    // Every bill has class 5: only the whole of the operations takes them.
    const int esperados[] = {3, 0, 0};
    for (int o = 0; o < 3; ++o)
        for (bool zemba : {false, true}) {
            SCOPED_TRACE(o);
            EXPECT_NO_THROW(db->query(tax::consulta::contagemSintegra(Operacao(o)), p));
            // With the whole of the operations the installation's variant returns 3 - 1 = 2, as
            // 9903 of service 04 drops out; the other operations stay at zero either way.
            EXPECT_EQ(db->query(tax::consulta::conhecimentosSintegra(Operacao(o), zemba), todos).rows.size(), size_t(esperados[o] - (zemba && o == 0)));
            EXPECT_NO_THROW(db->query(tax::consulta::notasSintegra(Operacao(o), zemba), todos));
        }
}
