/*
 * Presses the buttons of two import screens, TForm_ImportarQuimbel and TForm_AntigoNovo, and
 * checks the messages, the counter labels and the rows that end up in CLIENTE. Each test builds
 * its own source in a temporary directory, either a DBF put together byte by byte or an SQLite
 * database holding the old tables. The screens work through the fixture's brokers, while the
 * assertions query the fixture's connection directly. Messages pile up in one recording sink, so a
 * test clears it before expecting an exact text from the next step. The tests rely on the fixture
 * already having client 61.234.567/0001-17, which serves as the duplicate.
 */
#include "appserver/db/Database.h"
#include "platform/office/Dbf.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/AntigoNovo.h"
#include "registers/ImportaClientes.h"
#include "registers/ImportarQuimbel.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;

namespace {

// CLIE.DBF of the former system: the columns the import reads, in dBASE III layout.
QByteArray clieDbf(const QList<QList<QByteArray>> &linhas)
{
    // The order here must match the order of values in each row passed in, since values are
    // matched to columns by position only.
    struct Campo { const char *nome; char tipo; int tamanho; };
    const Campo campos[] = {{"CGCCLI", 'C', 14}, {"NOMCLI", 'C', 55}, {"ENDCLI", 'C', 35}, {"BAICLI", 'C', 20}, {"CIDCLI", 'C', 20},
                            {"ESTADO", 'C', 2},  {"CPOSTAL", 'C', 10}, {"INSCLI", 'C', 15}, {"TELEFONE", 'C', 15}, {"FONE", 'N', 10},
                            {"CONTATO", 'C', 35}};
    // Starts at 1 for the deletion flag that precedes every record. The widths add up to 231, so a
    // record takes 232 bytes.
    int registro = 1;
    for (const Campo &c : campos)
        registro += c.tamanho;
    QByteArray b(32, '\0');
    b[0] = 0x03;
    const int n = int(linhas.size());
    // Multi-byte numbers in a DBF header are little-endian. Only the low 16 bits of the row count
    // are written, which is ample for test tables.
    b[4] = char(n & 0xff);
    b[5] = char(n >> 8);
    // Header block, one 32-byte descriptor for each of the 11 columns and the closing carriage
    // return: 385 bytes, stored as 0x81 then 0x01. A reader finds the first record through this
    // number, so adding a column means changing both 11s in this function.
    const int cabecalho = 32 + 32 * 11 + 1;
    b[8] = char(cabecalho & 0xff);
    b[9] = char(cabecalho >> 8);
    b[10] = char(registro & 0xff);
    b[11] = char(registro >> 8);
    for (const Campo &c : campos) {
        QByteArray d(32, '\0');
        // Overwrites the leading zeros in place, so the descriptor stays 32 bytes and the name
        // stays zero-terminated.
        d.replace(0, int(qstrlen(c.nome)), c.nome);
        d[11] = c.tipo;
        d[16] = char(c.tamanho);
        b += d;
    }
    b += '\r';
    for (const auto &l : linhas) {
        // A space as the deletion flag marks the record as live; an asterisk would mark it
        // deleted.
        b += ' ';
        for (int i = 0; i < 11; ++i) {
            // value() gives an empty array past the end of the row, so a short row is filled up
            // with blanks.
            QByteArray v = l.value(i);
            // Numbers are padded on the left, text on the right. Text that is too long is cut to
            // the column width, but a number longer than its column is not, and would shift every
            // field after it.
            b += campos[i].tipo == 'N' ? v.rightJustified(campos[i].tamanho, ' ') : v.leftJustified(campos[i].tamanho, ' ', true);
        }
    }
    b += '\x1a';
    return b;
}

class ImportaClientesTeste : public ::testing::Test {
protected:
    // Writes the bytes under a fixed name, replacing an earlier file, and returns the path. The
    // QFile is closed as it goes out of scope, so the content is on disk before the caller uses
    // the path.
    QString grava(const QByteArray &bytes)
    {
        const QString path = dir.filePath("CLIE.DBF");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Joins all messages since the last clear; an empty result means that no message was shown.
    std::string textos() const { return sink.texts().join(" | ").toStdString(); }

    test::ServerFixture f;
    // Must be declared after f, because members are initialised in declaration order and this one
    // is taken from the fixture.
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    QTemporaryDir dir;
};

} // namespace

// Of the four rows, a CNPJ and a CPF are accepted, one CNPJ has a wrong last check digit (62
// instead of 61) and one is already registered. That gives 4 read, 2 written and 2 cancelled.
TEST_F(ImportaClientesTeste, clieDbfImportFromTheScreenCountsWhatWentInAndWhatWasRefused)
{
    const QByteArray tabela = clieDbf({
        {"11444777000161", "CASA DAS FERRAGENS LTDA", "RUA A 10", "CENTRO", "CAMPINAS", "SP", "13015001", "", "(19)3232-1000", "32321000", "PEDRO"},
        {"52998224725", "MARIA DA SILVA", "RUA B 20", "VILA NOVA", "CIDADE SEM CADASTRO", "SP", "01001000", "", "", "", ""},
        {"11444777000162", "CHAVE ERRADA", "", "", "", "", "", "", "", "", ""},
        {"61234567000117", "METALURGICA PAULISTA LTDA", "", "", "SAO PAULO", "SP", "", "", "", "", ""},
    });
    TForm_ImportarQuimbel tela(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca));
    tela.BitBtn_ImportarClick();
    EXPECT_EQ(textos(), "Arquivo Origem não foi informado....");
    sink.clear();
    // Stands in for the file dialog: the Procurar click gets its path from this function.
    tela.escolheArquivo = [&] { return grava(tabela); };
    tela.BitBtn_ProcurarClick();
    tela.BitBtn_ImportarClick();
    EXPECT_EQ(textos(), "Processo Terminado...Favor verificar os erros encontrados....");
    EXPECT_EQ(tela.Label_Lido->text(), "4");
    EXPECT_EQ(tela.Label_Atualizado->text(), "2");
    EXPECT_EQ(tela.Label_Cancelado->text(), "2");
    const QString erros = tela.Memo_Erros->toPlainText();
    EXPECT_TRUE(erros.contains("C.P.F INVALIDO -> 11444777000162"));
    // Both refusals are worded as C.P.F errors, even though the two rows carry a 14-digit CNPJ.
    EXPECT_TRUE(erros.contains("C.P.F JÁ CADASTRADO, VERIFICAR ENDEREÇO ->  SAO PAULO-SP"));

    // exempt, with its telephone contact; the unknown city goes to SAO PAULO, without a contact
    EXPECT_EQ(scalar("SELECT Inscricao || '/' || Cidade || '/' || Filial || '/' || ClassificacaoFiscal FROM CLIENTE "
                     "WHERE Cnpj='11.444.777/0001-61'").toString(),
              "ISENTO/CAMPINAS/01/352");
    EXPECT_EQ(scalar("SELECT Contato || '/' || Nome FROM CLIENTECONTATO WHERE Cnpj='11.444.777/0001-61'").toString(), "(19)3232-1000/PEDRO");
    EXPECT_EQ(scalar("SELECT Cidade || '/' || Uf FROM CLIENTE WHERE Cnpj='529.982.247-25'").toString(), "SAO PAULO/SP");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTECONTATO WHERE Cnpj='529.982.247-25'").toInt(), 0);

    // the same file again only cancels
    sink.clear();
    tela.BitBtn_ImportarClick();
    // The counters start afresh on each run. The two rows accepted before are now duplicates and
    // join the two refused ones, hence 0 and 4.
    EXPECT_EQ(tela.Label_Atualizado->text(), "0");
    EXPECT_EQ(tela.Label_Cancelado->text(), "4");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj IN ('11.444.777/0001-61', '529.982.247-25')").toInt(), 2);
}

TEST_F(ImportaClientesTeste, formerWindowsVersionIsReadThroughItsConnectionSetting)
{
    const QString antigo = dir.filePath("antigo.db");
    {
        // The inner block releases the connection and the database before the screen opens the
        // same file.
        auto banco = db::Database::open("sqlite:" + antigo);
        auto c = banco->connect();
        c->exec("CREATE TABLE TBCliente (Cgc_Cpf VARCHAR(20), Inscricao VARCHAR(20), Fantasia VARCHAR(30), Nome VARCHAR(60), "
                "Tipo_Rua VARCHAR(10), Endereco VARCHAR(60), Numero VARCHAR(10), Bairro VARCHAR(30), Cidade VARCHAR(30), Uf VARCHAR(2), "
                "Cep VARCHAR(9), Tipo_Rua_Cob VARCHAR(10), Endereco_Cob VARCHAR(60), Numero_Cob VARCHAR(10), Bairro_Cob VARCHAR(30), "
                "Cidade_Cob VARCHAR(30), Uf_Cob VARCHAR(2), Cep_Cob VARCHAR(9), Prazo INTEGER, CFOP VARCHAR(10), Cadastro DATE)");
        // Values go in by position, 21 per row. The second client is already registered under
        // another name, which shows whether the import overwrites it.
        c->exec("INSERT INTO TBCliente VALUES ('11.444.777/0001-61','ISENTO','FERRAGENS','FERRAGENS LTDA','RUA','A','1','CENTRO','SANTOS',"
                "'SP','11010140','RUA','A','1','CENTRO','SANTOS','SP','11010140',15,NULL,'2008-02-03'), "
                "('61.234.567/0001-17','ISENTO','JA EXISTE','JA EXISTE','','','','','','','','','','','','','','',0,'5102',NULL)");
    }
    TForm_AntigoNovo tela(&f.broker(remote::identity::Comercial));
    tela.Edit_ConexaoWindows->setText(antigo);
    // the bar knows the number of rows from the start
    QList<int> maximos;
    // Connected before the click so that no step is missed. Every recorded maximum must be 2,
    // which fails if the bar moves before its range is set.
    QObject::connect(tela.ProgressBar, &QProgressBar::valueChanged, [&] { maximos << tela.ProgressBar->maximum(); });
    tela.findChild<QPushButton *>("BitBtn_ClientesWindows")->click();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(tela.Label_Registros->text(), "1 / 2");   // the client already there is skipped
    EXPECT_GE(maximos.size(), 2);
    EXPECT_EQ(maximos.count(2), maximos.size());
    // In SQL, joining with a NULL gives NULL, so this comparison also proves that none of the
    // three columns was left NULL.
    EXPECT_EQ(scalar("SELECT ClassificacaoFiscal || '/' || Prazo || '/' || CobCidade FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").toString(),
              "353/15/SANTOS");
    EXPECT_EQ(scalar("SELECT Fantasia FROM CLIENTE WHERE Cnpj='61.234.567/0001-17'").toString(), "METALURGICA PAULISTA");

    // The directory itself is missing. SQLite by default creates a missing file, but not a missing
    // directory, so opening fails.
    tela.Edit_ConexaoDos->setText(dir.filePath("nao-ha/dos.db"));
    tela.BitBtn_ClientesDosClick();
    EXPECT_EQ(sink.texts().size(), 1);   // the unreadable old database is reported, nothing imported
}

TEST_F(ImportaClientesTeste, dosButtonCountsTheOldRowsAndImportWritesThem)
{
    const QString antigo = dir.filePath("dos.db");
    // Kept open for the whole test, because rows are added between two clicks on the same screen.
    auto banco = db::Database::open("sqlite:" + antigo);
    auto c = banco->connect();
    c->exec("CREATE TABLE CLIENTES (CGC_CPF VARCHAR(20), INSCRICAO VARCHAR(20), CLIENTE VARCHAR(60), ENDERECO VARCHAR(60), BAIRRO VARCHAR(30), "
            "CIDADE VARCHAR(30), ESTADO VARCHAR(2), CEP VARCHAR(9))");
    TForm_AntigoNovo tela(&f.broker(remote::identity::Comercial));
    tela.Edit_ConexaoDos->setText(antigo);
    auto *dos = tela.findChild<QPushButton *>("BitBtn_Dos");
    ASSERT_NE(dos, nullptr);
    EXPECT_EQ(dos->text(), "Dos");
    dos->click();
    EXPECT_EQ(textos(), "Sem Movimento para este cliente");

    sink.clear();
    // The second number is the CPF 52998224725 followed by three zeros and laid out in the CNPJ
    // mask. The import is expected to take it, giving 2 / 2 below.
    c->exec("INSERT INTO CLIENTES VALUES ('11.444.777/0001-61','ISENTO','FERRAGENS DOS LTDA','RUA A','CENTRO','SANTOS','SP','11010140'), "
            "('52.998.224/7250-00','ISENTO','OUTRO','RUA B','CENTRO','SANTOS','SP','11010140')");
    dos->click();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(tela.Label_Registros->text(), "2");
    EXPECT_EQ(tela.ProgressBar->maximum(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").toInt(), 0) << "counting writes nothing";

    tela.findChild<QPushButton *>("BitBtn_ClientesDos")->click();
    EXPECT_EQ(textos(), "");
    EXPECT_EQ(tela.Label_Registros->text(), "2 / 2");
    tela.findChild<QTabWidget *>()->setCurrentIndex(1);
    tela.resize(600, 260);
    // Saving an image does not create directories, so the folder has to exist first.
    QDir().mkpath(test::binDir() + "/shots");
    tela.grab().save(test::binDir() + "/shots/AntigoNovo_Dos.png");
    // The old table has no billing columns, so the billing city is filled from CIDADE.
    EXPECT_EQ(scalar("SELECT RazaoSocial || '/' || CobCidade || '/' || ClassificacaoFiscal FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'").toString(),
              "FERRAGENS DOS LTDA/SANTOS/353");
}

// The old bills' senders and recipients: five parties (one on two bills, two already clients),
// one with a wrong CNPJ and a bill with no parties at all.
TEST_F(ImportaClientesTeste, theOldBillsPartiesBecomeClientsOnceAndTheRegisteredOnesStayAsTheyWere)
{
    // Makes sure the three parties expected to be new are absent, whatever the fixture holds. The
    // next statement does the reverse for 33.445.566/0001-86 without inserting it twice.
    db->exec("DELETE FROM CLIENTE WHERE Cnpj IN ('11.444.777/0001-61', '529.982.247-25', '77.889.900/0001-66')");
    db->exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia) SELECT '33.445.566/0001-86', 'JA CLIENTE LTDA', 'JA CLIENTE' "
             "WHERE NOT EXISTS (SELECT 1 FROM CLIENTE WHERE Cnpj='33.445.566/0001-86')");
    const QString antigo = dir.filePath("dos.db");
    {
        auto banco = db::Database::open("sqlite:" + antigo);
        auto c = banco->connect();
        QStringList colunas;
        // The side is the outer loop, so all nine sender columns come before the nine recipient
        // ones. The INSERT below depends on this order: the number, then REME, then DEST.
        for (const char *lado : {"REME", "DEST"})
            for (const char *raiz : {"CGC", "INSCRI", "FANTA", "CLIENT", "ENDERE", "BAIRRO", "CIDADE", "ESTADO", "CEP"})
                colunas << QLatin1String(raiz) + QLatin1String(lado) + " VARCHAR(60)";
        c->exec("CREATE TABLE BDCONHEC (NUMERO VARCHAR(8), " + colunas.join(", ") + ")");
        c->exec("INSERT INTO BDCONHEC VALUES "
                "('00000001', '11444777000161', '', 'FERRAGENS', 'CASA DAS FERRAGENS LTDA', 'RUA A 10', 'CENTRO', 'CAMPINAS', 'SP', '13015001', "
                "             '61234567000117', '', 'OUTRO NOME', 'OUTRA RAZAO', 'RUA Z', 'BAIRRO Z', 'SANTOS', 'SP', '11010140'), "
                "('00000002', '11444777000161', '', 'FERRAGENS', 'CASA DAS FERRAGENS LTDA', 'RUA A 10', 'CENTRO', 'CAMPINAS', 'SP', '13015001', "
                "             '529.982.247-25', '', '', 'MARIA DA SILVA', 'RUA B 20', 'VILA NOVA', 'SAO PAULO', 'SP', '01001000'), "
                "('00000003', '33.445.566/0001-86', '', 'X', 'NAO MUDA', '', '', '', '', '', "
                "             '77889900000166', '110.042.490.114', 'ALGODAO', 'CEM POR CENTO ALGODAO LTDA', 'AV B 5', 'BRAS', 'SAO PAULO', 'SP', '03001000'), "
                "('00000004', '', '', '', '', '', '', '', '', '', '12345678000100', '', '', 'CNPJ ERRADO', '', '', '', '', ''), "
                "('00000005', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
    }
    // Set before the import, since the registration date checked below is expected to come from
    // this clock.
    f.setClock(QDateTime(QDate(2026, 12, 18), QTime(11, 0)));
    const QString jaCliente = scalar("SELECT RazaoSocial || '/' || Fantasia || '/' || Cidade FROM CLIENTE WHERE Cnpj='33.445.566/0001-86'").toString();
    const int clientes = scalar("SELECT COUNT(*) FROM CLIENTE").toInt();
    const int coletas = scalar("SELECT COUNT(*) FROM CLIENTECOLETA").toInt();
    TForm_AntigoNovo tela(&f.broker(remote::identity::Comercial));
    tela.Edit_ConexaoDos->setText(antigo);
    auto *botao = tela.findChild<QPushButton *>("BitBtn_ClientesConhecimentos");
    ASSERT_NE(botao, nullptr);
    botao->click();
    // Parties are counted once, not per bill: 11444777000161 is on two bills but is one of the 3
    // new ones. Blank and NULL numbers are passed over, and only 12345678000100 counts as invalid.
    EXPECT_EQ(textos(), "Importação terminada: 3 clientes novos, 2 já cadastrados, 1 sem CNPJ/CPF válido.");
    EXPECT_EQ(tela.Label_Registros->text(), "3 clientes novos, 2 já cadastrados, 1 sem CNPJ/CPF válido");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE").toInt(), clientes + 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTECOLETA").toInt(), coletas);
    // The bare digits of the bill are stored in masked form, and the billing address repeats the
    // only address a bill has.
    EXPECT_EQ(scalar("SELECT RazaoSocial || '/' || Fantasia || '/' || Endereco || '/' || Cidade || '/' || Uf || '/' || Cep || '/' || "
                     "CobEndereco || '/' || CobCidade || '/' || ClassificacaoFiscal FROM CLIENTE WHERE Cnpj='11.444.777/0001-61'")
                  .toString(),
              "CASA DAS FERRAGENS LTDA/FERRAGENS/RUA A 10/CAMPINAS/SP/13015001/RUA A 10/CAMPINAS/353");
    EXPECT_EQ(scalar("SELECT Inscricao FROM CLIENTE WHERE Cnpj='77.889.900/0001-66'").toString(), "110.042.490.114");
    EXPECT_EQ(scalar("SELECT RazaoSocial FROM CLIENTE WHERE Cnpj='529.982.247-25'").toString(), "MARIA DA SILVA");
    EXPECT_EQ(scalar("SELECT Cadastro FROM CLIENTE WHERE Cnpj='529.982.247-25'").toDateTime().date(), QDate(2026, 12, 18));
    EXPECT_EQ(scalar("SELECT RazaoSocial || '/' || Fantasia || '/' || Cidade FROM CLIENTE WHERE Cnpj='33.445.566/0001-86'").toString(),
              jaCliente);
    EXPECT_EQ(scalar("SELECT Fantasia FROM CLIENTE WHERE Cnpj='61.234.567/0001-17'").toString(), "METALURGICA PAULISTA");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE WHERE RazaoSocial='CNPJ ERRADO'").toInt(), 0);

    sink.clear();
    botao->click();
    // The 3 clients just created join the 2 that were there before, making 5.
    EXPECT_EQ(textos(), "Importação terminada: 0 clientes novos, 5 já cadastrados, 1 sem CNPJ/CPF válido.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE").toInt(), clientes + 3);

    sink.clear();
    tela.Edit_ConexaoDos->setText(dir.filePath("nao-ha/dos.db"));
    botao->click();
    EXPECT_EQ(sink.texts().size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CLIENTE").toInt(), clientes + 3);
}
