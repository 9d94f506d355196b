// The remittance window and the bloqueto screen against the in-process billing server on SQLite
// or PostgreSQL: file names and numbering by bank, the numbers the server gives, the file
// written and confirmed, the failures that leave nothing recorded as sent, the print status
// written only after a print, and the refusal of a number another instalment holds.
#include "collection/printouts/tests/FixtureDoBloqueto.h"
#include "collection/screens/tests/SessaoDeCobranca.h"

#include "appserver/DbService.h"
#include "collection/Consultas.h"
#include "collection/NossoNumero.h"
#include "collection/PastaDoBanco.h"
#include "registers/Comum.h"
#include "collection/server/RemessaNoServidor.h"
#include "collection/screens/ImpressaoDeBloquetos.h"
#include "collection/screens/LayoutRemessaBanco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/GoldenGrid.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <atomic>
#include <mutex>
#include <thread>

using namespace cv;
using namespace cv::collection;
using namespace cv::collection::screens;
using namespace cv::collection::printouts::teste;

namespace {

// Adds to the bloqueto fixture the direct view of the tables that these tests need. A test sets up
// numbering with numeracao and titles with aRemeter, runs the window from janela or calls the
// server function itself, and then reads back the counters, the bank numbers, the print status and
// the rows recorded as sent. TelaDeBloquetos further down extends it for the bloqueto screen.
class RemessaEBloquetos : public FixtureDoBloqueto {
protected:
    void SetUp() override
    {
        FixtureDoBloqueto::SetUp();
        // Leaves the folder and brokers unset when there is no server, so CV_REQUIRE_ENGINE has to
        // come first in each test.
        if (!f)
            return;
        screens::teste::entraNaSessaoDeCobranca();
        // Just the path. The folder is not created here, because one test checks that a run
        // without titles does not create it either.
        pasta = home.filePath(QStringLiteral("Bradesco"));
        m_fat = &f->broker(remote::identity::Faturamento);
        m_lic = &f->broker(remote::identity::Licenca);
    }
    void TearDown() override
    {
        // The connection goes back before the base fixture takes the database down, and the modal
        // runner is cleared so that no handler set during a test outlives it.
        m_db = {};
        ui::setModalRunner({});
        FixtureDoBloqueto::TearDown();
    }
    // Opens the connection on first use and then hands out the same one for the whole test. A
    // Transaction started on db() therefore also covers what the helpers run until it is
    // committed.
    db::Connection &db()
    {
        if (!m_db)
            m_db = f->connection();
        return *m_db;
    }
    db::ConnectionHandle m_db;
    remote::ConnectionBroker *fat() { return m_fat; }
    remote::ConnectionBroker *lic() { return m_lic; }
    remote::ConnectionBroker *m_fat = nullptr, *m_lic = nullptr;

    // open duplicatas to send: the fixture's invoice, ready for the bank
    void aRemeter(const char *numero, const char *conta, const char *nosso = "", int parcelas = 1,
                  const char *situacao = AguardandoImpressao)
    {
        fatura(numero, conta, 0, nosso, 100.0, 0, "01", parcelas);
        // Makes the titles ready for the bank: flagged, open and with the given print status,
        // which by default is still waiting to be printed.
        db().exec("Update CONTARECEBERDUPLICATA set GeraRemessa='SIM', SituacaoDaDuplicata='ABERTA', SituacaoImpressaoBloqueto=:S "
                  "where Fatura=:F",
                  {{"F", QLatin1String(numero)}, {"S", QLatin1String(situacao)}});
        // An empty number has to be stored as null to count as not numbered. A title given a
        // number here keeps it, which the Bradesco test checks with one of each kind.
        if (!*nosso)
            db().exec("Update CONTARECEBERDUPLICATA set NossoNumero=null where Fatura=:F", {{"F", QLatin1String(numero)}});
    }
    // Inserts the numbering row of an account, so call it once per account in a test. numero is
    // the remittance number, which moves with every remittance; contador is the counter that goes
    // into the file name, and some banks do not use it.
    void numeracao(const char *conta, const char *numero, const char *contador, const char *extensao)
    {
        db().exec("Insert Into RemessaBanco (CodigoDaConta, TipoDeOperacao, NumeroDaRemessa, FormatoNumeroSequencial, ExtensaoDoArquivo) "
                  "Values (:C, 'REMESSA', :N, :K, :E)",
                  {{"C", QLatin1String(conta)}, {"N", QLatin1String(numero)}, {"K", QLatin1String(contador)}, {"E", QLatin1String(extensao)}});
    }
    // A column name cannot be a bound parameter, so it is put into the text of the statement; pass
    // a literal from the test and nothing else. The value is trimmed because the column may come
    // back padded.
    QString remessa(const char *conta, const char *coluna)
    {
        return db().scalar(QStringLiteral("Select %1 from RemessaBanco where CodigoDaConta=:C").arg(QLatin1String(coluna)),
                           {{"C", QLatin1String(conta)}})
            .toString()
            .trimmed();
    }
    // A null number and a row that does not exist both come back as an empty string, so ordem has
    // to be written exactly as stored: 002/003 for the second of three instalments, 001/001 for a
    // single one.
    QString nossoNumero(const char *fatura, const char *ordem = "001/001")
    {
        return db().scalar("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura=:F and Ordem=:O",
                           {{"F", QLatin1String(fatura)}, {"O", QLatin1String(ordem)}})
            .toString()
            .trimmed();
    }
    QString situacao(const char *fatura, const char *ordem = "001/001")
    {
        return db().scalar("Select SituacaoImpressaoBloqueto from CONTARECEBERDUPLICATA where Fatura=:F and Ordem=:O",
                           {{"F", QLatin1String(fatura)}, {"O", QLatin1String(ordem)}})
            .toString()
            .trimmed();
    }
    // Counts the titles recorded as sent. These rows appear when a batch is confirmed, so a batch
    // that was numbered but left pending does not change the count.
    int enviadas() { return db().scalar("Select Count(*) from CONTARECEBERDUPLICATAREMRET where TipoDeOcorrencia='REMESSA'").toInt(); }

    // Fills in by hand what the calling screen would hand over: the range of invoices, the bearer
    // and the account's company, branch and type. The window is not shown, which is why the tests
    // ask isVisibleTo instead of isVisible.
    std::unique_ptr<TForm_LayoutRemessaBanco> janela(const char *conta, const char *banco, const char *de, const char *ate)
    {
        auto j = std::make_unique<TForm_LayoutRemessaBanco>(fat(), lic());
        j->ModoSelecao = 3;
        j->FaturaInicial = QLatin1String(de);
        j->FaturaFinal = QLatin1String(ate);
        j->Portador = QLatin1String(conta);
        j->BancoPortador = QLatin1String(banco);
        j->NomePortador = QStringLiteral("CONTA DE COBRANCA");
        j->EmpresaConta = QStringLiteral("01");
        j->TipoConta = QStringLiteral("BANCO");
        // The account is looked up by company, branch and type as well as by its code, so the row
        // must carry the same branch 01 that is given to the window.
        db().exec("Update CONTABANCARIA set Filial='01' where CodigoDaConta=:C", {{"C", QLatin1String(conta)}});
        j->FilialConta = QStringLiteral("01");
        return j;
    }

    QString pasta;
};

// Splits a remittance into its records. Latin-1 turns every byte into one character, so the length
// of a line is its length in the file. The line break after the last record would leave an empty
// entry, which is dropped. A file that cannot be opened gives an empty list, and the size check of
// the caller then fails.
QStringList linhasDe(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

TEST_F(RemessaEBloquetos, bradescoNamesTheFileByDayAndCounterNumbersTheEmptyDuplicatasAndConfirmsAfterTheWrite)
{
    CV_REQUIRE_ENGINE();
    f->setClock(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
    numeracao("701", "0000041", "07", "REM");
    // Has no bank number, so the server must give one: invoice 00001234 is padded to eleven
    // digits, 00000001234, and followed by the digit 6, which makes 000000012346.
    aRemeter("00001234", "701");
    // Already numbered, as a printed bloqueto would be. The server must leave this number alone,
    // or the title at the bank would no longer match the paper the payer holds.
    aRemeter("00001235", "701", "99999999999");
    auto j = janela("701", "237", "00001234", "00001235");
    const ResultadoDaRemessa r = j->GeraRemessaBanco(pasta);
    ASSERT_TRUE(r.gerada) << r.erro.toStdString();
    // The name is CB, the day 05, the month 03 and the counter 07.
    EXPECT_EQ(r.arquivo, QDir(pasta).filePath(QStringLiteral("CB050307.REM")));
    EXPECT_EQ(j->Label_Aguarde->text(), QStringLiteral("Arquivo de Remessa Gerado com Sucesso em:"));
    EXPECT_TRUE(j->BitBtn_Fechar->isVisibleTo(j.get()));
    // Both sequences have moved on after one remittance, the counter from 07 to 08 and the number
    // from 41 to 42. They hold the next values, not the ones just used.
    EXPECT_EQ(remessa("701", "FormatoNumeroSequencial"), QStringLiteral("08"));
    EXPECT_EQ(remessa("701", "NumeroDaRemessa"), QStringLiteral("0000042"));
    // the empty one took the bank's rule; the numbered one kept its own
    EXPECT_EQ(nossoNumero("00001234"), QStringLiteral("000000012346"));
    EXPECT_EQ(nossoNumero("00001235"), QStringLiteral("99999999999"));
    const QStringList linhas = linhasDe(r.arquivo);
    ASSERT_EQ(linhas.size(), 4);   // header, two titles, trailer
    // Every record of this layout has 400 characters, and the bank reads the fields by position,
    // so one field that is too long or too short would shift all that follow it.
    for (const QString &l : linhas)
        EXPECT_EQ(l.size(), 400);
    // the file carries the number read before the update
    EXPECT_EQ(linhas[0].mid(110, 7).toInt(), 41) << linhas[0].toStdString();
    EXPECT_EQ(enviadas(), 2);
    // One row per title, with the user of the session. The name is compared by its ending because
    // the path of the temporary folder comes before it.
    EXPECT_EQ(db().scalar("Select Count(*) from CONTARECEBERDUPLICATAREMRET where CodigoDaOcorrencia='01' and Usuario='MASTER' and "
                          "NomeArquivo like '%CB050307.REM'")
                  .toInt(),
              2);
}

TEST_F(RemessaEBloquetos, fileNamesAndCountersByBank)
{
    CV_REQUIRE_ENGINE();
    struct Caso { QDate dia; const char *banco, *contador, *extensao, *conta, *nome; };
    // Three ways to name a file. Bank 237 uses CB, day, month and counter. Bank 748 uses the
    // account, one character for the month and the day: 9 February gives 12345, 2 and 09, while
    // October is written O and December D, so that the month stays one character wide. Bank 001
    // has a fixed name and ignores the account and the counter.
    const Caso casos[] = {
        {QDate(2027, 3, 5), "237", "07", "REM", "", "CB050307.REM"},
        {QDate(2027, 3, 5), "237", "99", "REM", "", "CB050399.REM"},
        {QDate(2027, 10, 31), "748", "", "CRM", "12345", "12345O31.CRM"},
        {QDate(2027, 2, 9), "748", "", "CRM", "12345", "12345209.CRM"},
        {QDate(2027, 12, 1), "748", "", "CRM", "12345", "12345D01.CRM"},
        {QDate(2027, 10, 31), "001", "07", "REM", "12345", "Remessa.REM"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(server::nomeDoArquivoDeRemessa(QLatin1String(c.banco), c.dia, QLatin1String(c.conta), QLatin1String(c.contador),
                                                 QLatin1String(c.extensao)),
                  QLatin1String(c.nome))
            << c.nome;
    // 99 is followed by 100; a bank other than 237 and 748 carries file number 0
    numeracao("701", "0000099", "99", "REM");
    // A second account with the same counter but a bank that has no counter in its file name, so
    // the two can be told apart below.
    numeracao("703", "0000041", "07", "REM");
    aRemeter("00001301", "701");
    aRemeter("00001302", "703");
    f->setClock(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
    for (const char *conta : {"701", "703"}) {
        // The numbering runs in one transaction with the reading of the titles, and the counters
        // and batches count from the commit.
        db::Transaction tx(db());
        // The packet carries just the four key columns of each title; what goes into the file is
        // read again by the server.
        const data::DataPacket dados = db().query("Select Empresa, Fatura, SerieDaFatura, Ordem from CONTARECEBERDUPLICATA where Portador=:C",
                                                  {{"C", QLatin1String(conta)}});
        const data::DataPacket r = server::atualizaGeraRemessaLote(db(), dados, QLatin1String(conta), QStringLiteral("001"),
                                                                   {QStringLiteral("MASTER"), QDateTime(QDate(2027, 3, 5), QTime(10, 0))});
        tx.commit();
        ASSERT_EQ(r.rows.size(), 1);
        const bool bradesco = QLatin1String(conta) == QLatin1String("701");
        EXPECT_EQ(r.rows[0].value(r.indexOf(QStringLiteral("NomeArquivo"))).toString(),
                  bradesco ? QStringLiteral("CB050399.REM") : QStringLiteral("Remessa.REM"));
        EXPECT_EQ(r.rows[0].value(r.indexOf(QStringLiteral("NumeroArquivo"))).toLongLong(), bradesco ? 99 : 0);
    }
    // The counter grows to three digits instead of going back to 00, so 99 becomes 100. The
    // remittance number keeps its seven digits, from 0000099 to 0000100.
    EXPECT_EQ(remessa("701", "FormatoNumeroSequencial"), QStringLiteral("100"));
    EXPECT_EQ(remessa("701", "NumeroDaRemessa"), QStringLiteral("0000100"));
    // The counter of this account stays at 07 because its file name does not use it, while its
    // remittance number still moves from 41 to 42.
    EXPECT_EQ(remessa("703", "FormatoNumeroSequencial"), QStringLiteral("07"));
    EXPECT_EQ(remessa("703", "NumeroDaRemessa"), QStringLiteral("0000042"));
    // the pending batches were never confirmed: nothing counts as sent
    EXPECT_EQ(enviadas(), 0);
}

TEST_F(RemessaEBloquetos, titleFilledByBankRules)
{
    CV_REQUIRE_ENGINE();
    // Builds a packet of one row from pairs of name and value. The field and its value are
    // appended in the same step, so the position of a column in the fields matches its position in
    // the row.
    const auto pacote = [](std::initializer_list<std::pair<const char *, QVariant>> campos) {
        data::DataPacket d;
        data::Row r;
        for (const auto &[n, v] : campos) {
            data::FieldDef fd;
            fd.name = QLatin1String(n);
            d.fields.append(fd);
            r.append(v);
        }
        d.rows.append(r);
        return d;
    };
    // The first five members go into the title, while nosso, dias and aceite are what must come
    // out of it.
    struct Caso { const char *banco, *fatura, *instrucao, *complemento, *especie; const char *nosso, *dias; bool aceite; };
    // The stored number is 77 in every case. Bank 748 replaces it with 14, 2 and the invoice
    // padded to five digits, and bank 341 with the invoice and one more digit, while 041 and 237
    // keep 77. The days also follow the bank: for 341 instruction 81 takes them from the
    // complement 5 and instruction 10 leaves them empty, and for 041 they are the instruction 09
    // itself.
    const Caso casos[] = {
        {"748", "123", "", "", "01", "14200123", "", false},
        {"341", "00012345", "81", "5", "01", "000123450", "5", false},
        {"341", "00012345", "10", "5", "01", "000123450", "", false},
        {"041", "00000500", "09", "3", "01", "77", "09", true},
        {"237", "00000500", "", "", "01", "77", "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        DadosDoTitulo d;
        d.dup = pacote({{"Empresa", "01"}, {"Fatura", QLatin1String(c.fatura)}, {"SerieDaFatura", "F01"}, {"Ordem", "001/001"},
                        {"Emissao", QDateTime(QDate(2014, 5, 2), QTime(0, 0))}, {"Vencimento", QDateTime(QDate(2014, 6, 2), QTime(0, 0))},
                        {"Saldo", 80.0}, {"ValorDaDuplicata", 100.0}, {"NossoNumero", "77"}, {"Cnpj", "11.222.333/0001-44"},
                        {"InstrucaoCodificada", QLatin1String(c.instrucao)}, {"ComplementoInstrucaoCodificada", QLatin1String(c.complemento)},
                        {"InstrucaoLivre01", "AVALISTA"}, {"IdentificacaoDaOcorrencia", "02"}});
        d.conta = pacote({{"Banco", QLatin1String(c.banco)}, {"Agencia", "0123"}, {"ContaCorrente", "45678"}});
        // The portfolio and the assignor's code are the same for every bank, so the differences in
        // the result come from the rules of the bank and not from the account.
        d.blq = pacote({{"Carteira", "09"}, {"Especie", QLatin1String(c.especie)}, {"CodigoDoCedente", "55"}, {"DigitoDoCedente", "1"}});
        d.portador = pacote({{"Aceite", "N"}});
        d.sacado = pacote({{"Cnpj", "11.222.333/0001-44"}, {"RazaoSocial", "LOJAS"}, {"CobTipoDeEndereco", "RUA"}, {"CobEndereco", "X"}});
        d.hoje = QDate(2014, 5, 3);
        // The blank after 500 is deliberate: numbers arrive padded from the table and must be
        // trimmed before they are joined into CTRC-500-501. With no CT-e the instruction is just
        // CTRC.
        d.conhecimentos = QLatin1String(c.banco) == QLatin1String("237") ? QStringList{} : QStringList{QStringLiteral("500 "), QStringLiteral("501")};
        TbolTitulo t;
        preencheTitulo(t, d);
        EXPECT_EQ(t.NossoNumero, QLatin1String(c.nosso));
        EXPECT_EQ(t.QuantidadeDias, QLatin1String(c.dias));
        EXPECT_EQ(t.AceiteDocumento == TAceiteDocumento::adSim, c.aceite);
        // The title goes to the bank with its balance of 80.00, not with its face value of 100.00,
        // so a part payment made before the remittance is not charged again.
        EXPECT_EQ(t.ValorDocumento, Dinheiro::deCentavos(8000));
        // The company's own reference is company, invoice, series and instalment run together: for
        // invoice 00000500 it is 0100000500F01001/001.
        EXPECT_EQ(t.SeuNumero, QStringLiteral("01") + QLatin1String(c.fatura) + QStringLiteral("F01001/001"));
        EXPECT_EQ(t.Instrucoes.join(u'|'), QLatin1String(c.banco) == QLatin1String("237") ? QStringLiteral("CTRC") : QStringLiteral("CTRC-500-501"));
        // The type of street and its name are joined without a blank, so RUA and X become RUAX.
        EXPECT_EQ(t.Sacado.Endereco.Rua, QStringLiteral("RUAX"));
        if (QLatin1String(c.banco) == QLatin1String("237"))
            EXPECT_EQ(t.OcorrenciaOriginal, QStringLiteral("0605"));
        if (QLatin1String(c.banco) == QLatin1String("748"))
            EXPECT_EQ(t.EspecieDocumento, TEspecieDocumento::edDuplicataMercantil);
    }
}

TEST_F(RemessaEBloquetos, nothingLeftOnTheServerLeavesTheCountersAndWritesNoFile)
{
    CV_REQUIRE_ENGINE();
    numeracao("701", "0000041", "07", "REM");
    aRemeter("00001401", "701");
    // Takes the title out of the remittance after it was set up, as if another session had sent it
    // between the search and the click.
    db().exec("Update CONTARECEBERDUPLICATA set GeraRemessa=null where Fatura='00001401'");
    db::Transaction tx(db());
    // The packet still names the title although it is no longer flagged. The server has to check
    // the flag itself instead of relying on the list it is given.
    data::DataPacket dados = db().query("Select Empresa, Fatura, SerieDaFatura, Ordem from CONTARECEBERDUPLICATA where Fatura='00001401'");
    const data::DataPacket r = server::atualizaGeraRemessaLote(db(), dados, QStringLiteral("701"), QStringLiteral("001"),
                                                               {QStringLiteral("MASTER"), QDateTime(QDate(2027, 3, 5), QTime(10, 0))});
    // Committed on purpose: the counters below are unchanged because nothing was written, not
    // because a rollback took it back.
    tx.commit();
    EXPECT_TRUE(r.rows.isEmpty());
    EXPECT_EQ(remessa("701", "NumeroDaRemessa"), QStringLiteral("0000041"));
    EXPECT_EQ(remessa("701", "FormatoNumeroSequencial"), QStringLiteral("07"));
    EXPECT_EQ(db().scalar("Select Count(*) from RemessaBancoLote").toInt(), 0);
    // the window, with nothing selected, tells the bearer and writes nothing
    auto j = janela("701", "237", "00001401", "00001401");
    EXPECT_FALSE(j->GeraRemessaBanco(pasta).gerada);
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Não há Duplicatas para geração de Remessa do Portador CONTA DE COBRANCA"));
    // The check for an empty selection comes before the folder is made, so a run with nothing to
    // send leaves no trace on the disk.
    EXPECT_FALSE(QDir(pasta).exists());
}

TEST_F(RemessaEBloquetos, aFileThatCouldNotBeWrittenIsNeverRecordedAsSent)
{
    CV_REQUIRE_ENGINE();
    f->setClock(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
    numeracao("701", "0000041", "07", "REM");
    aRemeter("00001501", "701");
    // the file's place is taken by a folder: the write fails
    ASSERT_TRUE(QDir().mkpath(QDir(pasta).filePath(QStringLiteral("CB050307.REM"))));
    auto j = janela("701", "237", "00001501", "00001501");
    const ResultadoDaRemessa r = j->GeraRemessaBanco(pasta);
    EXPECT_FALSE(r.gerada);
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_EQ(j->Label_Aguarde->text(), QStringLiteral("Erro ao Gerar Remessa!"));
    // The server numbers the batch first, the window writes the file next and the confirmation
    // comes last. With the write failing, the confirmation is not reached: no title counts as sent
    // and the batch stays PENDENTE.
    EXPECT_EQ(enviadas(), 0);
    EXPECT_EQ(db().scalar("Select Situacao from RemessaBancoLote").toString().trimmed(), QStringLiteral("PENDENTE"));
    // the numbers taken stay taken: the bank refuses a repeated number, not a gap
    EXPECT_EQ(remessa("701", "NumeroDaRemessa"), QStringLiteral("0000042"));
    // a bank without a folder is refused before the server numbers anything
    auto k = janela("701", "999", "00001501", "00001501");
    // No folder is passed, and pastaDoBanco gives an empty one for bank 999, so the window has
    // nowhere to write. The number stays at 42, which shows that the refusal comes before the
    // server is called.
    EXPECT_FALSE(k->GeraRemessaBanco(QString()).gerada);
    EXPECT_EQ(remessa("701", "NumeroDaRemessa"), QStringLiteral("0000042"));
    EXPECT_EQ(pastaDoBanco(QStringLiteral("999")), QString());
    EXPECT_TRUE(pastaDoBanco(QStringLiteral("237")).endsWith(QStringLiteral("/Bradesco")));
}

// A second remittance of the day never replaces the first, which may not have reached the bank:
// the taken name gets the file's own number (237, 748) or the account before the extension.
TEST_F(RemessaEBloquetos, twoRemittancesOfOneDayAreBothKept)
{
    CV_REQUIRE_ENGINE();
    f->setClock(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
    // Accounts 701 and 712 are both at bank 237 with the same counter 07, so on one day they
    // arrive at the same name. Their remittance numbers differ, and the number 5 of account 712
    // makes its name unique.
    numeracao("701", "0000041", "07", "REM");
    numeracao("712", "0000005", "07", "REM");
    numeracao("703", "0000041", "07", "REM");
    struct Caso { const char *conta, *banco, *empresa, *fatura, *nome; };
    // The order of the rows matters, as each name depends on the files already in the folder. The
    // first file takes the plain name. For bank 237 the next one gets the remittance number,
    // CB050307_5. For bank 001 it gets the account, Remessa_703, and when that is taken as well a
    // running number, Remessa_703_2.
    const Caso casos[] = {
        {"701", "237", "01", "00001701", "CB050307.REM"},   // two Bradesco accounts, one day
        {"712", "237", "02", "00001702", "CB050307_5.REM"},
        {"703", "001", "01", "00001703", "Remessa.REM"},    // one account twice
        {"703", "001", "01", "00001704", "Remessa_703.REM"},
        {"703", "001", "01", "00001705", "Remessa_703_2.REM"},
    };
    QMap<QString, QStringList> escritos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        aRemeter(c.fatura, c.conta);
        auto j = janela(c.conta, c.banco, c.fatura, c.fatura);
        // janela sets company 01, but account 712 belongs to company 02, and the account would not
        // be found under the wrong company.
        j->EmpresaConta = QLatin1String(c.empresa);
        const ResultadoDaRemessa r = j->GeraRemessaBanco(pasta);
        ASSERT_TRUE(r.gerada) << r.erro.toStdString();
        EXPECT_EQ(r.arquivo, QDir(pasta).filePath(QLatin1String(c.nome)));
        // the screen names the file it wrote, and the server records that name
        EXPECT_EQ(j->Label_NomeArquivo->text(), QDir::toNativeSeparators(r.arquivo));
        // The batch must hold the full path of the file that was really written. A name decided by
        // the server alone would point to the file of the earlier remittance.
        EXPECT_EQ(db().scalar("Select Count(*) from RemessaBancoLote where Situacao='CONFIRMADA' and NomeArquivo=:N",
                              {{"N", r.arquivo}})
                      .toInt(),
                  1);
        // Each file is read right after it is written and compared again at the end, when the
        // later remittances have been through the same folder. Three lines are the header, one
        // title and the trailer.
        escritos[r.arquivo] = linhasDe(r.arquivo);
        ASSERT_EQ(escritos[r.arquivo].size(), 3);
    }
    // every file is still there as it was written, each with its own title
    ASSERT_EQ(escritos.size(), 5);
    for (auto it = escritos.cbegin(); it != escritos.cend(); ++it)
        EXPECT_EQ(linhasDe(it.key()), it.value()) << it.key().toStdString();
}

TEST_F(RemessaEBloquetos, tenSessionsAtOnceGetDistinctNumbersAndFiles)
{
    CV_REQUIRE_ENGINE();
    numeracao("701", "0000001", "01", "REM");
    // Ten invoices, 00001600 to 00001609, one for each session, so the sessions compete for the
    // numbering row of the account and not for the same title.
    for (int i = 0; i < 10; ++i)
        aRemeter(QStringLiteral("%1").arg(1600 + i, 8, 10, QLatin1Char('0')).toLatin1().constData(), "701");
    // The two lists are shared by the threads and filled under the mutex m; they are read without
    // it once every thread has been joined.
    QStringList nomes, numeros;
    std::atomic<int> falhas{0};
    std::vector<std::thread> sessoes;
    std::mutex m;
    // i is captured by value because the loop goes on changing it while the threads run. By
    // reference, two sessions could end up with the same invoice.
    for (int i = 0; i < 10; ++i)
        sessoes.emplace_back([&, i] {
            // The packet is built by hand and not read through db(), whose single connection
            // belongs to the main thread.
            data::DataPacket dados;
            for (const char *n : {"Empresa", "Fatura", "SerieDaFatura", "Ordem"}) {
                data::FieldDef fd;
                fd.name = QLatin1String(n);
                dados.fields.append(fd);
            }
            dados.rows.append({QStringLiteral("01"), QStringLiteral("%1").arg(1600 + i, 8, 10, QLatin1Char('0')), QStringLiteral("F01"),
                               QStringLiteral("001/001")});
            try {
                // Every session takes its own connection and its own transaction, as separate
                // workstations would. The numbers have to be distinct because of what the server
                // does inside that transaction.
                auto c = f->database().database().acquire();
                db::Transaction tx(*c);
                const data::DataPacket r = server::atualizaGeraRemessaLote(*c, dados, QStringLiteral("701"), QStringLiteral("001"),
                                                                           {QStringLiteral("MASTER"), QDateTime(QDate(2027, 3, 5), QTime(10, 0))});
                tx.commit();
                std::lock_guard<std::mutex> g(m);
                // Columns are read by position here, 5 for the file name and 4 for the file
                // number. A result without rows gives an empty text, which would lower the count
                // of distinct values below ten.
                nomes << r.rows.value(0).value(5).toString();
                numeros << r.rows.value(0).value(4).toString();
            } catch (const std::exception &) {
                // An exception that left the thread function would end the whole process, so it is
                // counted and reported after the join.
                ++falhas;
            }
        });
    for (auto &t : sessoes)
        t.join();
    EXPECT_EQ(falhas.load(), 0);
    // Removing the duplicates and still finding ten is what proves that no two sessions got the
    // same name or number.
    nomes.removeDuplicates();
    numeros.removeDuplicates();
    EXPECT_EQ(nomes.size(), 10) << nomes.join(u' ').toStdString();
    EXPECT_EQ(numeros.size(), 10);
    // Ten remittances from number 1 leave the next one at 11, and the counter goes from 01 to 11
    // in the same way, so no update was lost.
    EXPECT_EQ(remessa("701", "NumeroDaRemessa"), QStringLiteral("0000011"));
    EXPECT_EQ(remessa("701", "FormatoNumeroSequencial"), QStringLiteral("11"));
    EXPECT_EQ(db().scalar("Select Count(Distinct NumeroArquivo) from RemessaBancoLote").toInt(), 10);
}

TEST_F(RemessaEBloquetos, theServerRecordsTheSessionsUserAndRefusesAConfirmationTwice)
{
    CV_REQUIRE_ENGINE();
    numeracao("701", "0000001", "01", "REM");
    aRemeter("00001701", "701");
    data::DataPacket dados = db().query("Select Empresa, Fatura, SerieDaFatura, Ordem from CONTARECEBERDUPLICATA where Fatura='00001701'");
    // Goes through the application server as a workstation does, with a wrong bank, 999, and
    // another user, OUTRO. The batch must still hold bank 237 and the user MASTER, so both come
    // from the server's own data and not from the arguments.
    const data::DataPacket r = fat()->appServer()
                                   .call(QStringLiteral("AtualizaGeraRemessaLote"),
                                         {QVariant::fromValue(dados), QStringLiteral("701"), QStringLiteral("999"), QStringLiteral("001"),
                                          QStringLiteral("OUTRO"), QStringLiteral("x")})
                                   .value<data::DataPacket>();
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(db().scalar("Select Usuario from RemessaBancoLote").toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(db().scalar("Select Banco from RemessaBancoLote").toString().trimmed(), QStringLiteral("237"));
    // Column 7 of the returned row is the batch, the key with which the client confirms that its
    // file was written.
    const qint64 lote = r.rows[0].value(7).toLongLong();
    fat()->appServer().call(QStringLiteral("ConfirmaRemessaLote"), {lote, QStringLiteral("CB.REM")});
    EXPECT_EQ(enviadas(), 1);
    // The second confirmation of the same batch raises an error instead of being ignored, and the
    // count stays at one, so a repeated call cannot record a title as sent twice.
    EXPECT_THROW(fat()->appServer().call(QStringLiteral("ConfirmaRemessaLote"), {lote, QStringLiteral("CB.REM")}), data::RemoteError);
    EXPECT_EQ(enviadas(), 1);
    // client SQL never writes the numbering
    EXPECT_THROW(registers::consulta(fat(), QStringLiteral("Update RemessaBanco set NumeroDaRemessa='0000001'")), data::RemoteError);
}

namespace {

// Adds the bloqueto screen to the remittance fixture: open it on an account with tela, search,
// choose a row if needed and call Imprimir or GerarRemessa directly.
class TelaDeBloquetos : public RemessaEBloquetos {
protected:
    // The screen is owned by the unique_ptr, so it must not delete itself on close, and it is not
    // shown. The account is found with an EXPECT because an ASSERT returns without a value and
    // cannot be used in a function that returns one. mudaConta then loads what depends on the
    // account.
    std::unique_ptr<TForm_ImpressaoDeBloquetos> tela(const char *conta)
    {
        auto t = std::make_unique<TForm_ImpressaoDeBloquetos>(fat(), lic());
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(t->ClientDataSet_Conta->locate(QStringLiteral("CodigoDaConta"), QLatin1String(conta)));
        t->mudaConta();
        return t;
    }
    // Index 1 of the search box is the search by invoice. It has to be chosen before Pesquisar,
    // which reads the mode and the range.
    void porFatura(TForm_ImpressaoDeBloquetos &t, const char *de, const char *ate)
    {
        t.ComboBox_Pesquisa->setCurrentIndex(1);
        t.Edit_FaturaInicial->setText(QLatin1String(de));
        t.Edit_FaturaFinal->setText(QLatin1String(ate));
        t.Pesquisar();
    }
    // Account 799 at bank 341. Branch 0123, account 45678 and portfolio 109 go into the check
    // digit of the bank number, so changing one of them changes the number expected in the
    // instalment test.
    void contaDoItau()
    {
        db().exec("Insert Into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, ContaCorrente, Empresa) Values "
                  "('799', 'BANCO', 'ITAU COBRANCA', '341', '0123', '45678', '01')");
        db().exec("Insert Into CONTABANCARIABLOQUETO (CodigoDaConta, Sequencia, Carteira, Aceite, CodigoDoCedente, TipoImpressao, "
                  "TipoDeBloqueto) Values ('799', '001', '109', 'N', '12345', 'IMPRESSO (LASER)', 'PADRAO')");
    }
};

} // namespace

TEST_F(TelaDeBloquetos, aCancelledPrintLeavesTheDuplicataWaitingWithItsNumberAndAPrintedOneIsMarked)
{
    CV_REQUIRE_ENGINE();
    aRemeter("00001801", "701");
    auto t = tela("701");
    EXPECT_EQ(t->Edit_Serie->text(), QStringLiteral("F01"));
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
    // The expected number is calculated from just the bank, the type of printing and the invoice,
    // with the other inputs empty, as the number of a laser bloqueto at this bank needs no more.
    const QString esperado =
        nossoNumeroDaDuplicata({QStringLiteral("237"), QLatin1String(ImpressoLaser), {}, {}, {}}, {QStringLiteral("00001801"), {}, {}, {}}).numero;
    // A hook that returns false stands for a print that was cancelled or failed.
    print::setPagePrintHook([](const print::PageDocument &, const QString &) { return false; });
    t->Imprimir();
    EXPECT_EQ(situacao("00001801"), QLatin1String(AguardandoImpressao));
    // The number is stored before the page is printed, because it is part of what is printed.
    // After a cancelled print the title is still waiting but keeps its number.
    EXPECT_EQ(nossoNumero("00001801"), esperado);
    EXPECT_TRUE(mensagens.texts().last().startsWith(QString::fromUtf8("Bloqueto não Impresso, "))) << mensagens.texts().last().toStdString();
    // From here on the print succeeds and the pages are collected, so the same title goes through
    // a second attempt.
    print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
        paginasImpressas << d;
        return true;
    });
    t->Imprimir();
    EXPECT_EQ(situacao("00001801"), QLatin1String(BloquetoImpresso));
    // The second attempt uses the stored number again instead of taking a new one.
    EXPECT_EQ(nossoNumero("00001801"), esperado);
    EXPECT_EQ(paginasImpressas.size(), 1);
    // The list on the screen must show the new status too, without another search.
    EXPECT_EQ(t->ClientDataSet_Duplicatas->fieldByName(QStringLiteral("SituacaoImpressaoBloqueto"))->asString().trimmed(),
              QLatin1String(BloquetoImpresso));
}

TEST_F(TelaDeBloquetos, anInstalmentGetsItsOwnNumberAndARuleGivingTheSameNumberIsRefusedNamingTheHolder)
{
    CV_REQUIRE_ENGINE();
    contaDoItau();
    aRemeter("00002001", "799", "", 3);
    auto t = tela("799");
    porFatura(*t, "00002001", "00002001");
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 3);
    // With this box ticked Imprimir prints just the current row, so setRecNo chooses the
    // instalment.
    t->CheckBox_SomenteMarcado->setChecked(true);
    t->ClientDataSet_Duplicatas->setRecNo(2);
    ASSERT_EQ(t->ClientDataSet_Duplicatas->fieldByName(QStringLiteral("Ordem"))->asString(), QStringLiteral("002/003"));
    // In the digit sum products of two digits count by their digits: 5 times 2 is 10 and counts 1,
    // 9 times 2 is 18 and counts 9. The sum of 49 lacks 1 to the next ten, which is the digit
    // after invoice 00002001.
    t->Imprimir();
    // 0123 45678 109 00002001 weighted 1, 2 from the left: 49, digit 1
    EXPECT_EQ(nossoNumero("00002001", "002/003"), QStringLiteral("000020011"));
    EXPECT_EQ(situacao("00002001", "002/003"), QLatin1String(BloquetoImpresso));
    EXPECT_EQ(nossoNumero("00002001", "001/001"), QString());
    // The rule of this bank uses the invoice and not the instalment, so the first instalment
    // arrives at 000020011 again. That number is already held by 002/003, so the print must be
    // refused with the company, invoice, series and instalment of the holder in the message.
    t->ClientDataSet_Duplicatas->setRecNo(1);
    t->Imprimir();
    EXPECT_TRUE(mensagens.texts().last().contains(QStringLiteral("01-00002001-F01-002/003"))) << mensagens.texts().last().toStdString();
    EXPECT_EQ(nossoNumero("00002001", "001/003"), QString());
    EXPECT_EQ(situacao("00002001", "001/003"), QLatin1String(AguardandoImpressao));
    // Still the one page of instalment 002/003: the refusal came before anything was sent to the
    // printer.
    EXPECT_EQ(paginasImpressas.size(), 1);
}

TEST_F(TelaDeBloquetos, onlyTheMarkedRowPrintsAndAPrePrintedAccountWantsItsNextNumber)
{
    CV_REQUIRE_ENGINE();
    for (int i = 0; i < 6; ++i)
        aRemeter(QStringLiteral("%1").arg(1900 + i, 8, 10, QLatin1Char('0')).toLatin1().constData(), "701");
    auto t = tela("701");
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 6);
    EXPECT_EQ(t->Edit_Total->text(), QStringLiteral("6"));
    t->CheckBox_SomenteMarcado->setChecked(true);
    EXPECT_FALSE(t->ProgressBar->isVisibleTo(t.get()));
    // Record numbers start at 1 and the loop below at 0, so record 5 is i = 4, invoice 00001904. A
    // row in the middle shows that neither the first nor the last is printed by default.
    t->ClientDataSet_Duplicatas->setRecNo(5);
    t->Imprimir();
    EXPECT_EQ(paginasImpressas.size(), 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(situacao(QStringLiteral("%1").arg(1900 + i, 8, 10, QLatin1Char('0')).toLatin1().constData()),
                  QLatin1String(i == 4 ? BloquetoImpresso : AguardandoImpressao))
            << i;
    // a pre-printed account shows the number group and asks for the next number first
    aRemeter("00001950", "708");
    auto p = tela("708");
    // On pre-printed forms the number is already on the paper, so the account asks for it instead
    // of offering a type of bloqueto.
    EXPECT_TRUE(p->GroupBox_NossoNumero->isVisibleTo(p.get()));
    EXPECT_FALSE(p->RadioGroup_TipoDeBloqueto->isVisibleTo(p.get()));
    p->Pesquisar();
    p->Imprimir();
    EXPECT_EQ(mensagens.texts().last(), QString::fromUtf8("Digite o Código do Proximo Nosso Numero a ser Impresso!"));
    // The run ends at the question for the number: the title keeps its status and gets no number
    // from the bank's rule.
    EXPECT_EQ(situacao("00001950"), QLatin1String(AguardandoImpressao));
    EXPECT_EQ(nossoNumero("00001950"), QString());
    // the remittance asks for its own selection
    p->GerarRemessa();
    EXPECT_EQ(mensagens.texts().last(),
              QString::fromUtf8("Para Gerar Remessa, selecione o item \"FATURAS PARA REMESSA\" na caixa de seleção."));
}

TEST_F(TelaDeBloquetos, theRemittanceFromTheScreenWritesIntoTheBanksFolder)
{
    CV_REQUIRE_ENGINE();
    f->setClock(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
    numeracao("701", "0000041", "07", "REM");
    aRemeter("00002101", "701", "", 1, BloquetoImpresso);
    // The remittance looks the account up by branch as well, and without this the account would
    // not be found.
    db().exec("Update CONTABANCARIA set Filial='01' where CodigoDaConta='701'");
    auto t = tela("701");
    // Index 3 is the selection of invoices for remittance, the one that enables the remittance
    // button. In another selection the screen asks for this one instead.
    t->ComboBox_Pesquisa->setCurrentIndex(3);
    EXPECT_TRUE(t->BitBtn_GerarRemessa->isEnabled());
    t->Edit_FaturaInicial->setText(QStringLiteral("00002101"));
    t->Edit_FaturaFinal->setText(QStringLiteral("00002101"));
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
    EXPECT_EQ(t->Edit_ValorRemessa->text(), QStringLiteral("100,00"));
    t->GerarRemessa();
    const QString arquivo = QDir(home.path()).filePath(QStringLiteral("Bradesco/CB050307.REM"));
    EXPECT_TRUE(QFile::exists(arquivo)) << mensagens.texts().join(u'|').toStdString();
    // The title counts as sent, so the screen's route also ends with the confirmation to the
    // server and not just with the file.
    EXPECT_EQ(enviadas(), 1);
}

TEST_F(TelaDeBloquetos, theInstallationsOwnFormPrintsItsGridAndRecordsNothing)
{
    CV_REQUIRE_ENGINE();
    // The trade name in the configuration selects the installation's own form, so it must be set
    // before the screen is opened and used.
    shell::Config().NomeFantasia = QStringLiteral("DOVELMARINO");
    fatura("00002201", "701", 2, "", 321.45, 0);
    db().exec("Update CONTARECEBERDUPLICATA set SituacaoDaDuplicata='ABERTA', SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO', "
              "NossoNumero=null, Vencimento=:V where Fatura='00002201'",
              {{"V", QDateTime(QDate(2027, 1, 5), QTime(0, 0))}});
    auto t = tela("701");
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 1);
    t->Imprimir();
    // This form is a text document and arrives in impressos, while the standard bloqueto is a
    // drawn page and arrives in paginasImpressas, which must stay empty.
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = print::documentGrid(impressos.first());
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("collection/screens/tests/golden/BloquetoDoCliente.txt")));
    // Rows and columns of the grid count from 0, so this reads 17 characters from column 59 of the
    // 24th row. The two direct checks name the field that moved when the golden file no longer
    // matches.
    EXPECT_EQ(g.value(23).mid(59, 17), QStringLiteral("Codigo: 000000001"));
    EXPECT_EQ(g.value(2).mid(4, 31), QStringLiteral("QUALQUER BANCO ATE O VENCIMENTO"));
    EXPECT_EQ(impressos.first().settings.title, QStringLiteral("Bloqueto: 00002201"));
    // The screen does not number or mark a title printed on this form, so it still counts as
    // waiting and can be printed again.
    EXPECT_EQ(situacao("00002201"), QLatin1String(AguardandoImpressao));
    EXPECT_EQ(nossoNumero("00002201"), QString());
    EXPECT_TRUE(paginasImpressas.isEmpty());
}

TEST_F(RemessaEBloquetos, everyNamedStatementRunsThroughTheGenericProvider)
{
    CV_REQUIRE_ENGINE();
    namespace q = collection::consultas;
    const QDateTime d(QDate(2027, 1, 1), QTime(0, 0));
    // The type is given along with the value, so that the date is bound as a date on both engines.
    // The invoice range further down uses the same two names, Inicial and Final, for texts.
    const data::Param dataIni{QStringLiteral("Inicial"), d, data::FieldType::DateTime}, dataFim{QStringLiteral("Final"), d, data::FieldType::DateTime};
    const data::Params faixa{{QStringLiteral("Inicial"), QStringLiteral("00000001")}, {QStringLiteral("Final"), QStringLiteral("00000009")}};
    const data::Param conta{QStringLiteral("Conta"), QStringLiteral("701")};
    const data::Param portador{QStringLiteral("Portador"), QStringLiteral("701")};
    const data::Params chave{{QStringLiteral("Empresa"), QStringLiteral("01")}, {QStringLiteral("Serie"), QStringLiteral("F01")}};
    struct Caso { QString sql; data::Params params; };
    // Each list is a common statement with one of several endings appended, and the parameters
    // have to be exactly the ones that combination uses. Joined in the wrong way the text can
    // still compile here and fail just on the engine.
    const Caso casos[] = {
        {QLatin1String(q::DuplicatasDaRemessa) + QLatin1String(q::RemessaPorFatura), data::Params{portador} + faixa},
        {QLatin1String(q::DuplicatasDaRemessa) + QLatin1String(q::RemessaPorEmissao), {portador, dataIni, dataFim}},
        {QLatin1String(q::DuplicatasDaRemessa) + QLatin1String(q::RemessaPorManutencao), {portador, dataIni, dataFim}},
        {QLatin1String(q::PortadorDaRemessa), {conta}},
        {QLatin1String(q::ContaDaRemessa), {conta, {QStringLiteral("Empresa"), QStringLiteral("01")}, {QStringLiteral("Filial"), QStringLiteral("01")},
                                            {QStringLiteral("Tipo"), QStringLiteral("BANCO")}}},
        {QLatin1String(q::BloquetoDaRemessa), {conta}},
        {QLatin1String(q::ConhecimentosDaRemessa), {{QStringLiteral("P0"), QStringLiteral("01")}, {QStringLiteral("P1"), QStringLiteral("1")},
                                                    {QStringLiteral("P2"), QStringLiteral("F01")}}},
        {QLatin1String(q::ContasDoBloqueto), {}},
        {QLatin1String(q::LotesDoBloqueto), {}},
        {QLatin1String(q::DuplicatasDoBloquetoLista) + QLatin1String(q::BloquetosNaoImpressos), {conta}},
        {QLatin1String(q::DuplicatasDoBloquetoLista) + QLatin1String(q::BloquetosPorFatura), data::Params{conta} + chave + faixa},
        {QLatin1String(q::DuplicatasDoBloquetoLista) + QLatin1String(q::BloquetosPorLote), {conta, {QStringLiteral("Lote"), QStringLiteral("1")}}},
        {QLatin1String(q::DuplicatasDoBloquetoLista) + QLatin1String(q::BloquetosParaRemessa), data::Params{conta} + chave + faixa},
        {QLatin1String(q::BloquetoDoCliente), data::Params{conta} + data::Params{{QStringLiteral("Empresa"), QStringLiteral("01")},
                                                                                 {QStringLiteral("Serie"), QStringLiteral("F01")},
                                                                                 {QStringLiteral("Fatura"), QStringLiteral("1")},
                                                                                 {QStringLiteral("Ordem"), QStringLiteral("001/001")}}},
    };
    for (const Caso &c : casos)
        EXPECT_NO_THROW(registers::consulta(fat(), c.sql, c.params)) << c.sql.left(120).toStdString();
    // the maintenance period reads the invoice's latest history line
    aRemeter("00002301", "701");
    // Two history lines for one invoice, the first changed on 1 January and the latest on 1
    // February.
    db().exec("Insert Into ContaReceberHistorico (Empresa, Fatura, SerieDaFatura, Linha, Observacao, UltimaAlteracao) Values "
              "('01', '00002301', 'F01', '001', 'A', :A), ('01', '00002301', 'F01', '002', 'B', :B)",
              {{"A", QDateTime(QDate(2027, 1, 1), QTime(0, 0))}, {"B", QDateTime(QDate(2027, 2, 1), QTime(0, 0))}});
    const auto periodo = [&](QDate de, QDate ate) {
        return registers::consulta(fat(), QLatin1String(q::DuplicatasDaRemessa) + QLatin1String(q::RemessaPorManutencao),
                                   {portador, {QStringLiteral("Inicial"), QDateTime(de, QTime(0, 0)), data::FieldType::DateTime},
                                    {QStringLiteral("Final"), QDateTime(ate, QTime(0, 0)), data::FieldType::DateTime}})
            .rows.size();
    };
    // The first period contains 1 February, the date of the latest line, and finds the title. The
    // second contains 1 January, which belongs to the older line, and must find nothing; a search
    // over every history line would return the title there too.
    EXPECT_EQ(periodo(QDate(2027, 1, 20), QDate(2027, 2, 10)), 1);
    EXPECT_EQ(periodo(QDate(2026, 12, 20), QDate(2027, 1, 10)), 0);
}
