// The return screen against the test server, on SQLite or the test command's PostgreSQL: a
// Bradesco return imported from disk settles its duplicata and shows the log; the same file a
// second time writes nothing and says when it was imported; a file gone since it was named is
// a message; "Abrir Arquivo" lists the file through the engine, a CNAB 240 return and an Itaú
// CNAB 400 return with its own texts as well.
#include "collection/screens/RetornoBanco.h"

#include "appserver/db/Database.h"
#include "collection/banks/Bancos.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using cv::collection::screens::TForm_RetornoBanco;

namespace {

// The server's clock is fixed to this instant, so the refusal message can be checked to the second
// ("19/12/2026 10:30:00"). The seeded dates count back from it: the invoice falls on 19/11/2026
// and the title is due on 16/12/2026.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));

// Builds one 400-byte record from column and text pairs. Columns count from 1, so {109,
// "06181226"} fills bytes 108 to 115. Pairs are applied in order and a later one overwrites an
// earlier one; a text running past column 400 would lengthen the record.
QByteArray linha(std::initializer_list<std::pair<int, QByteArray>> campos)
{
    QByteArray l(400, ' ');
    for (const auto &[inicio, texto] : campos)
        l.replace(inicio - 1, texto.size(), texto);
    return l;
}

class RetornoBanco : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        collection::registraBancos();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // Modal dialogs return 0 at once instead of waiting for a user, which would hang the test.
        // The runner is global, so TearDown puts an empty one back.
        ui::setModalRunner([](QDialog &) { return 0; });
        const QString cliente = QStringLiteral("61.234.567/0001-17");
        // The customer is inserted only when the lookup finds no Cnpj, so a database that already
        // holds it does not get a second row.
        if (db->scalar(QStringLiteral("Select Cnpj from CLIENTE where Cnpj=:C"), {{QStringLiteral("C"), cliente}}).isNull())
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, 'METALURGICA')"), {{QStringLiteral("C"), cliente}});
        // the fixture's own texts, in place of the demo's
        db->exec(QStringLiteral("Delete from BANCOOCORRENCIARETORNO where Banco='237'"));
        // The import log joins this code and text as "06 - LIQUIDACAO NORMAL", which the first
        // test compares letter by letter.
        db->exec(QStringLiteral("Insert into BANCOOCORRENCIARETORNO (Banco, Codigo, Descricao, TipoRetorno) values ('237', '06', "
                                "'LIQUIDACAO NORMAL', 'C')"));
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                                "Refaturado, SituacaoImpressao, SituacaoDaFatura) values ('01', '00000941', 'F01', :C, :D, :D, 150, 0, 0, "
                                "'FATURA IMPRESSA', 'ATIVA')"),
                 {{QStringLiteral("C"), cliente}, data::Param{QStringLiteral("D"), Agora.addDays(-30), data::FieldType::DateTime}});
        // The open title the return file pays. Its key is what the detail line carries at column
        // 38: "01" + "00000941" + "F01" + "001/001" gives "0100000941F01001/001". Change one and
        // the other must follow.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, "
                                "Saldo, Desconto, Acrescimo, Portador, SituacaoDaDuplicata, NossoNumero, SituacaoImpressaoBloqueto) values "
                                "('01', '00000941', 'F01', '001/001', :D, 150, 150, 0, 0, '002', 'ABERTA', '000000009415', 'BLOQUETO IMPRESSO')"),
                 {data::Param{QStringLiteral("D"), Agora.addDays(-3), data::FieldType::DateTime}});
        // The title's ledger starts with a debit of 150, equal to its Saldo, so both agree before
        // the import.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values ('01', "
                                "'00000941', 'F01', '001/001', '001', '001', :D, :D, 150, 0, 'NAO')"),
                 {data::Param{QStringLiteral("D"), Agora.addDays(-30), data::FieldType::DateTime}});
        nome = dir.filePath(QStringLiteral("CB181201.RET"));
        // The file is local to SetUp and never closed by hand: its destructor flushes and closes
        // it on return, before a test body reads the path in nome.
        QFile arq(nome);
        ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
        arq.write(linha({{1, "02RETORNO01COBRANCA"}, {77, "237"}, {80, "BRADESCO"}, {95, "181226"}, {109, "00001"}}) + "\r\n");
        // the bank's title: its bloqueto printed on bearer 002, whose agency and account the line names
        db->exec(QStringLiteral("Update CONTABANCARIA set Agencia='1234', ContaCorrente='0012345' where CodigoDaConta='002'"));
        // The 140 zeros at column 153 must come before the amounts, since they blank columns 153
        // to 292 and the later pairs write over them. Amounts are in centavos: "0000000015000" at
        // column 254 is 150.00, the whole balance, so the title ends as LIQUIDADA. Column 109
        // holds occurrence 06 followed by the date 18/12/26.
        arq.write(linha({{1, "1"}, {153, QByteArray(140, '0')}, {25, "01234"}, {30, "0012345"}, {38, "0100000941F01001/001"}, {109, "06181226"}, {176, "0000000000250"}, {189, "0000000000000"},
                         {215, "0000000000000"}, {254, "0000000015000"}, {267, "0000000000000"}, {296, "191226"}})
                  + "\r\n");
        // The closing record is the file's third line, which makes the wait window's maximum 3.
        arq.write(linha({{1, "9"}}) + "\r\n");
    }
    void TearDown() override
    {
        ui::setModalRunner({});
        // The connection came from the fixture, so the handle is released before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    // Reads the title's state from the database and not from the screen, so the check proves what
    // was stored. The trim removes any padding of the column.
    QString situacao()
    {
        return db->scalar(QStringLiteral("Select SituacaoDaDuplicata from CONTARECEBERDUPLICATA where Fatura='00000941'")).toString().trimmed();
    }

    // Declared before f because members are destroyed in reverse order: the database the server
    // was opened on outlives the server.
    test::BancoDoTeste banco{"cvretornotela_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QTemporaryDir dir;
    QString nome;
};

// The three steps share one screen and one database on purpose: the second import is refused only
// because the first was recorded.
TEST_F(RetornoBanco, importsOnceFromDiskAndShowsTheLog)
{
    ui::RecordingMessageSink msgs;
    auto *tela = new TForm_RetornoBanco(&f->broker(remote::identity::Faturamento));
    tela->Edit_NomeArquivo->setText(nome);
    tela->BitBtn_AbrirClick();
    EXPECT_TRUE(msgs.messages.isEmpty()) << msgs.messages.value(0).text.toStdString();
    EXPECT_FALSE(tela->Memo_Retorno->toPlainText().trimmed().isEmpty());
    ASSERT_TRUE(tela->BitBtn_ImportarClick());
    EXPECT_EQ(msgs.messages.last().text, QStringLiteral("Arquivo Processado com Sucesso...!"));
    // An ASSERT, because the next checks dereference item(0, ...), which is null when the row does
    // not exist.
    ASSERT_EQ(tela->DBGrid_Log->rowCount(), 1);
    EXPECT_EQ(tela->DBGrid_Log->item(0, 4)->text(), QStringLiteral("SIM"));
    EXPECT_EQ(tela->DBGrid_Log->item(0, 5)->text(), QStringLiteral("06 - LIQUIDACAO NORMAL"));
    EXPECT_EQ(tela->PageControl_RecebimentoBanco->currentWidget(), tela->TabSheet_Log);
    EXPECT_EQ(situacao(), QStringLiteral("LIQUIDADA"));
    // Pictures are saved only when the variable names a folder. The import has already moved the
    // screen to the log tab, so that one is taken first; no later check depends on the current
    // tab.
    const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!pasta.isEmpty()) {
        tela->resize(900, 420);
        tela->grab().save(QDir(pasta).filePath(QStringLiteral("RetornoBancoLog.png")));
        tela->PageControl_RecebimentoBanco->setCurrentWidget(tela->TabSheet_Importacao);
        tela->grab().save(QDir(pasta).filePath(QStringLiteral("RetornoBancoImportacao.png")));
    }

    EXPECT_FALSE(tela->BitBtn_ImportarClick());
    EXPECT_TRUE(msgs.messages.last().text.startsWith(QString::fromUtf8("Houve um erro no Processamento do Arquivo:\r") + nome));
    EXPECT_TRUE(msgs.messages.last().text.contains(QStringLiteral("19/12/2026 10:30:00 por MASTER"))) << msgs.messages.last().text.toStdString();

    // The name stays in the edit box while the file goes. The answer is then about reading it, not
    // about the earlier import.
    QFile::remove(nome);
    EXPECT_FALSE(tela->BitBtn_ImportarClick());
    EXPECT_TRUE(msgs.messages.last().text.contains(QString::fromUtf8("não pode ser lido"))) << msgs.messages.last().text.toStdString();
    delete tela;
}

// While the server applies the file the wait window says so, its bar over the file's lines; it
// is gone before the message of either outcome.
TEST_F(RetornoBanco, theWaitWindowShowsWhileTheServerWorks)
{
    // The registered method is looked up first so that the replacement can keep its right and call
    // its handler. The replacement captures locals by reference, so it may run only while this
    // test body is active; both imports happen inside it.
    const QString fat = QLatin1String(remote::identity::Faturamento.progId);
    const auto original = f->server().methods().find(fat, QStringLiteral("ProcessaArquivoRetornoBanco"));
    ASSERT_TRUE(original.has_value());
    QString visto;
    // the screen waits on the call: the window it painted stands still meanwhile
    f->server().methods().add(fat, QStringLiteral("ProcessaArquivoRetornoBanco"), original->right,
                              [&](appserver::CallContext &ctx, appserver::CallArgs &a) {
                                  // Runs inside the server call, before any line is applied, hence
                                  // the bar at 0. With no window open it records "nenhuma", so the
                                  // comparison fails instead of a null pointer being followed.
                                  const shell::TForm_Processa *w = shell::Form_Processa();
                                  visto = w ? w->Label_Mensagem->text() + QStringLiteral(" %1/%2")
                                                                              .arg(w->ProgressBar_Processo->value())
                                                                              .arg(w->ProgressBar_Processo->maximum())
                                            : QStringLiteral("nenhuma");
                                  // The real handler still does the work, so the first import
                                  // settles the title and the second is truly refused.
                                  return original->handler(ctx, a);
                              });
    // Looks for the wait window at the moment each message is shown. The flag stays set once true,
    // so one check at the end covers both the success and the refusal.
    struct SinkQueVeAEspera : ui::RecordingMessageSink {
        bool aberta = false;
        ui::MessageResult show(const ui::Message &m) override
        {
            aberta = aberta || shell::Form_Processa() != nullptr;
            return RecordingMessageSink::show(m);
        }
    } msgs;
    auto *tela = new TForm_RetornoBanco(&f->broker(remote::identity::Faturamento));
    tela->Edit_NomeArquivo->setText(nome);
    ASSERT_TRUE(tela->BitBtn_ImportarClick());
    // Checked before the second import, which could write visto again.
    EXPECT_EQ(visto, QStringLiteral("Aguarde! Processando Retorno do Banco... 0/3"));
    EXPECT_FALSE(tela->BitBtn_ImportarClick());   // the same file: refused
    // One message per import. Without this count, a sink that was never called would also leave
    // aberta false.
    EXPECT_EQ(msgs.messages.size(), 2);
    EXPECT_FALSE(msgs.aberta);
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    delete tela;
}

TEST_F(RetornoBanco, opensABanrisulCnab240ReturnInTheEnginesListing)
{
    // Works on a copy and returns a new record, with columns counted from 1 as in linha. That lets
    // one blank trailer serve for two different records below.
    auto lugar = [](QByteArray l, int inicio, const QByteArray &texto) { return l.replace(inicio - 1, texto.size(), texto); };
    QByteArray cabecalho(240, ' '), lote(240, ' '), t(240, ' '), u(240, ' '), trailer(240, ' ');
    cabecalho = lugar(lugar(lugar(lugar(cabecalho, 1, "04100000"), 18, "211222333000144"), 73, "TRANSPORTES LIRIO LTDA"), 143, "2");
    // The number in the listing comes from this record: "00000057" at column 184 is shown as 57,
    // without its leading zeros.
    lote = lugar(lugar(lugar(lote, 9, "T01"), 184, "00000057"), 192, "01042026");
    // The "T" stands at column 14 and the occurrence 06 at columns 16 and 17. The number at column
    // 47 is listed as "0014200121-", with nothing after the dash.
    t = lugar(lugar(lugar(lugar(t, 14, "T 06"), 47, "0014200121"), 74, "30042026"), 82, "000000000123456");
    t = lugar(lugar(lugar(t, 133, "1"), 135, "12345678901234"), 149, "JOSE DA SILVA");
    t = lugar(t, 199, "000000000000250");
    // The 60 zeros fill columns 18 to 77, and column 138 starts two dates of eight digits,
    // 04/05/2026 and 05/05/2026.
    u = lugar(lugar(lugar(u, 14, "U"), 18, QByteArray(60, '0')), 138, "0405202605052026");
    const QString nome240 = dir.filePath(QStringLiteral("BR010426.RET"));
    QFile arq(nome240);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    for (const QByteArray &l : {cabecalho, lote, t, u, lugar(trailer, 8, "5"), lugar(trailer, 8, "9")})
        arq.write(l + "\r\n");
    // Closed by hand because the screen reads the file within this same scope; unflushed lines
    // would be missing from it.
    arq.close();

    ui::RecordingMessageSink msgs;
    auto *tela = new TForm_RetornoBanco(&f->broker(remote::identity::Faturamento));
    tela->Edit_NomeArquivo->setText(nome240);
    tela->BitBtn_AbrirClick();
    EXPECT_TRUE(msgs.messages.isEmpty()) << msgs.messages.value(0).text.toStdString();
    const QString listagem = tela->Memo_Retorno->toPlainText();
    EXPECT_TRUE(listagem.contains(QStringLiteral("Layout do arquivo: CNAB240"))) << listagem.toStdString();
    EXPECT_TRUE(listagem.contains(QString::fromUtf8("Número do arquivo: 57"))) << listagem.toStdString();
    EXPECT_TRUE(listagem.contains(QString::fromUtf8("Nosso número     : 0014200121-"))) << listagem.toStdString();
    EXPECT_TRUE(listagem.contains(QString::fromUtf8("Ocorrênc original: 06"))) << listagem.toStdString();
    EXPECT_TRUE(tela->BitBtn_Importar->isEnabled());
    const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!pasta.isEmpty()) {
        tela->resize(900, 520);
        tela->show();
        tela->grab().save(QDir(pasta).filePath(QStringLiteral("RetornoBancoCnab240.png")));
    }
    delete tela;
}

TEST_F(RetornoBanco, opensAnItauCnab400ReturnWithItsTextsAndAZeroCreditDate)
{
    // Makes a detail record that differs only in occurrence, credit date and reason, so the two
    // titles can be compared.
    auto detalhe = [](const QByteArray &ocorrencia, const QByteArray &credito, const QByteArray &motivo) {
        QByteArray l = linha({{1, "102"}, {4, "11222333000144"}, {18, "1234"}, {24, "00567"}, {29, "9"}, {38, "FAT1"},
                              {63, "01420011"}, {83, "109"}, {109, ocorrencia}, {111, "150426"}});
        for (int p : {153, 176, 215, 228, 241, 267, 280})
            l.replace(p - 1, 13, QByteArray(13, '0'));
        // These offsets count from 0, unlike those of linha: 295 is column 296 and 377 is column
        // 378. The record stays at 400 bytes only if credito has six characters and motivo two.
        return linha({}).replace(0, 400, l).replace(295, 6, credito).replace(377, 2, motivo);
    };
    const QString nome341 = dir.filePath(QStringLiteral("IT010426.RET"));
    QFile arq(nome341);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    // The first title has occurrence 03, reason 14 and a zero credit date; the second has
    // occurrence 06, no reason and "160426", listed as 16/04/2026.
    for (const QByteArray &l : {linha({{1, "02RETORNO01COBRANCA"}, {47, "TRANSPORTES LIRIO LTDA"}, {77, "341"}, {95, "010426"},
                                       {109, "00058"}}),
                                detalhe("03", "000000", "14"), detalhe("06", "160426", "  "), linha({{1, "9"}})})
        arq.write(l + "\r\n");
    arq.close();

    ui::RecordingMessageSink msgs;
    auto *tela = new TForm_RetornoBanco(&f->broker(remote::identity::Faturamento));
    tela->Edit_NomeArquivo->setText(nome341);
    tela->BitBtn_AbrirClick();
    EXPECT_TRUE(msgs.messages.isEmpty()) << msgs.messages.value(0).text.toStdString();
    const QString listagem = tela->Memo_Retorno->toPlainText();
    for (const char *texto : {"Layout do arquivo: CNAB400", "Número do arquivo: 58", "Ocorrênc original: 03-Entrada Rejeitada",
                              "Motivo rejeição  : 14-Nosso Número já registrado no cadastro do banco ou fora da faixa",
                              "Ocorrênc original: 06-Liquidação Normal", "Data crédito     : 16/04/2026", "Banco Itaú S.A."})
        EXPECT_TRUE(listagem.contains(QString::fromUtf8(texto))) << texto << "\n" << listagem.toStdString();
    // The rejected title, not yet credited, has no credit date line.
    EXPECT_EQ(listagem.count(QStringLiteral("Data crédito")), 1) << listagem.toStdString();
    // The checks are over by now, so resizing and showing the screen for the picture cannot change
    // their result.
    const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!pasta.isEmpty()) {
        tela->resize(900, 620);
        tela->show();
        tela->grab().save(QDir(pasta).filePath(QStringLiteral("RetornoBancoItau400.png")));
    }
    delete tela;
}

} // namespace
