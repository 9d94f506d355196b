// The invoice e-mail screen offscreen against the in-process server on SQLite and PostgreSQL:
// each search mode of its provider, marking with the question for a payer without billing
// e-mail, and a run that sends the marked duplicata and closes the list.
#include "appserver/db/Database.h"
#include "billing/BoletoEmPdf.h"
#include "billing/EnvioFaturaEmail.h"
#include "billing/ImprimeFatura.h"
#include "billing/server/EnvioDeFaturaPorEmail.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace cv;
using billing::ModoDoEnvio;

namespace {

// Fixed server day, set to 10:00 in SetUp. Issue dates count back from it and the expected default
// period is derived from it, so no result depends on the real date.
const QDate kHoje(2026, 12, 18);
constexpr auto Pagador = "71.000.000/0001-71";
constexpr auto SemEmail = "72.000.000/0001-72";
constexpr auto Cpf = "123.456.789-09";

class EnvioFaturaEmail : public ::testing::Test {
protected:
    // The order matters: the fixture gives the connection, and that connection writes the rows.
    // The screens are opened by each test afterwards, so they find the clock and the data in
    // place.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(kHoje, QTime(10, 0)));
        // The callback does nothing with the page it is given. The hook that was set before comes
        // back as the result and is kept so TearDown can restore it for later tests.
        m_previa = print::setPagePreviewHook([](const print::PageDocument &) {});
        // Detail tables are emptied before ContaReceber, so no duplicata is left pointing at a
        // deleted invoice while the loop runs.
        for (const char *t : {"ContaReceberConhecimento", "ContaReceberDuplicata", "ContaReceber"})
            db->exec(QStringLiteral("Delete from ") + QLatin1String(t));
        cliente(Pagador, "SÃO PAULO 50% ALIMENTOS LTDA");
        cliente(SemEmail, "BETA SEM EMAIL");
        cliente(Cpf, "JOSE DA SILVA");
        // Just two of the three payers get a billing address. SemEmail is left out on purpose,
        // because the marking test needs a payer whose address has to be asked for.
        db->exec(QStringLiteral("Insert into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) values (:C, 'E-MAIL FATURAMENTO', "
                                "'financeiro@saopaulo.com.br', 'F'), (:D, 'E-MAIL FATURAMENTO', 'jose@silva.com.br', 'J')"),
                 {data::Param{QStringLiteral("C"), QLatin1String(Pagador)}, data::Param{QStringLiteral("D"), QLatin1String(Cpf)}});
        // The batch row may already exist from an earlier SetUp on the same database, hence the
        // guarded insert instead of a plain one.
        db->exec(QStringLiteral("Insert into FaturamentoLote (NumeroDoLote) Select 'L-0001' where not exists "
                                "(Select 1 from FaturamentoLote where NumeroDoLote='L-0001')"));
        // invoice, payer, issued (days before today, hour), batch, duplicatas (situation, e-mailed)
        fatura("00000045", Pagador, 0, 23, "L-0001", {{"ABERTA", "NAO"}, {"CANCELADA", "NAO"}, {"ABERTA", nullptr}});
        // Inside the default period, already sent and without a batch. It is the row that the
        // "SIM" filter must find and the batch search must leave out.
        fatura("00000046", SemEmail, 2, 9, "", {{"ABERTA", "SIM"}});
        // Issued on 2026-11-18, before the default period begins on 12-08. It shows up in a search
        // that ignores the period or after the start date is moved back.
        fatura("00000047", Cpf, 30, 9, "", {{"ABERTA", "NAO"}});
    }
    // The connection handle came from the fixture, so it is let go before the fixture itself is
    // destroyed.
    void TearDown() override
    {
        print::setPagePreviewHook(m_previa);
        db = {};
        f.reset();
    }
    void cliente(const char *cnpj, const char *razao)
    {
        // Deleting first lets the insert work whether or not the payer is already registered, so
        // SetUp can run again before each test.
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {data::Param{QStringLiteral("C"), QLatin1String(cnpj)}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, :R)"),
                 {data::Param{QStringLiteral("C"), QLatin1String(cnpj)}, data::Param{QStringLiteral("R"), QString::fromUtf8(razao)}});
    }
    // A null enviada is stored as SQL NULL, which the searches treat differently from the text
    // "NAO".
    struct Dup { const char *situacao, *enviada; };
    // Writes the invoice header and then one row per Dup. Both inserts share the parameters in p;
    // the second adds its own order, situation and sent flag.
    void fatura(const char *numero, const char *cnpj, int dias, int hora, const char *lote, std::initializer_list<Dup> dups)
    {
        // An empty lote becomes NULL instead of an empty text. The time is hora plus thirty
        // minutes, so dias 0 and hora 23 give 2026-12-18 23:30, later than the server clock but
        // still on the last day of the period.
        const data::Params p{data::Param{QStringLiteral("F"), QLatin1String(numero)}, data::Param{QStringLiteral("C"), QLatin1String(cnpj)},
                             data::Param{QStringLiteral("L"), *lote ? QVariant(QLatin1String(lote)) : QVariant()},
                             data::Param{QStringLiteral("E"), QDateTime(kHoje.addDays(-dias), QTime(hora, 30)), data::FieldType::DateTime}};
        db->exec(QStringLiteral("Insert into ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, NumeroDoLote, ValorDaFatura) "
                                "values ('01', :F, 'A', :C, :E, :L, 100)"),
                 p);
        // Raised before use, so the rows become 001/003, 002/003 and so on. The "/003" is fixed
        // text: an invoice with a single duplicata also gets 001/003.
        int ordem = 0;
        for (const Dup &d : dups)
            db->exec(QStringLiteral("Insert into ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, SituacaoDaDuplicata, "
                                    "EnviadaPorEmail, Saldo, ValorDaDuplicata, Portador) values ('01', :F, 'A', :O, :S, :X, 50, 50, '002')"),
                     p + data::Params{data::Param{QStringLiteral("O"), QStringLiteral("%1/003").arg(++ordem, 3, 10, QLatin1Char('0'))},
                                      data::Param{QStringLiteral("S"), QLatin1String(d.situacao)},
                                      data::Param{QStringLiteral("X"), d.enviada ? QVariant(QLatin1String(d.enviada)) : QVariant()}});
    }
    // The caller's unique_ptr owns the screen. With delete-on-close left on, closing the window
    // would free it and the pointer would free it a second time.
    std::unique_ptr<billing::TForm_EnvioFaturaEmail> abre()
    {
        auto t = std::make_unique<billing::TForm_EnvioFaturaEmail>(&f->broker(remote::identity::Licenca));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // Turns each row into a short key: invoice 00000045 with order 001/003 becomes "45/001". A
    // closed dataset gives an empty list. The walk leaves the cursor at the end, so callers must
    // locate a row again before acting on one.
    static QStringList linhas(data::ClientDataSet &ds)
    {
        QStringList out;
        if (!ds.active())
            return out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("Fatura"))->asString().trimmed().right(2) + u'/' +
                       ds.fieldByName(QStringLiteral("Ordem"))->asString().trimmed().left(3);
        return out;
    }
    // Moves the cursor to the invoice, which is what alternaMarca and the field reads then work
    // on. Check the result first, because a failed locate would let the next step hit another row.
    bool vaiPara(data::ClientDataSet &ds, const char *fatura)
    {
        return ds.locate(QStringLiteral("Fatura"), QLatin1String(fatura));
    }

    // Declared before the fixture because its options are used to build it; members are destroyed
    // in reverse order, so it also outlives the fixture.
    test::BancoDoTeste banco{"cvefs_"};
    test::TemporaryHome home;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Collects the messages the screens raise, and answerYes prepares the reply to a question.
    // Texts pile up until clear is called, so tests clear it before a step whose exact messages
    // they compare.
    ui::RecordingMessageSink mensagens;
    print::PagePreviewHook m_previa;
};

TEST_F(EnvioFaturaEmail, CadaModoDePesquisa)
{
    auto tela = abre();
    EXPECT_EQ(tela->DateTimePicker_Inicial->date(), kHoje.addDays(-10));
    EXPECT_EQ(tela->DateTimePicker_Final->date(), kHoje);
    EXPECT_EQ(tela->ComboBox_Enviadas->currentText(), QStringLiteral("TODOS"));
    EXPECT_EQ(tela->RzComboBox_Lote->currentText(), QStringLiteral("L-0001"));
    EXPECT_FALSE(tela->RadioButton_FaturaEBoletos->isEnabled()) << "no boleto print registered";
    // Invoice 47 is missing from the CPF search because of its date, yet typing "47" without
    // leading zeros finds it. In "5_%" a wildcard underscore would match the "50%" in the first
    // payer's name; taken literally it matches nothing.
    const struct {
        const char *caso;
        ModoDoEnvio modo;
        const char *texto, *enviadas;
        QStringList esperadas;
    } casos[] = {
        {"name without accents in lower case", ModoDoEnvio::Sacado, "sao paulo", "TODOS", {"45/001"}},
        {"name in capitals with accents", ModoDoEnvio::Sacado, "SÃO", "TODOS", {"45/001"}},
        {"a percent sign typed is literal", ModoDoEnvio::Sacado, "50%", "TODOS", {"45/001"}},
        {"an underscore typed is literal", ModoDoEnvio::Sacado, "5_%", "TODOS", {}},
        {"not sent", ModoDoEnvio::DataDeEmissao, "", "NAO", {"45/001"}},
        {"sent", ModoDoEnvio::DataDeEmissao, "", "SIM", {"46/001"}},
        // issued at 23:30 of the last day; the empty flag and the cancelled duplicata never show
        {"all of the period", ModoDoEnvio::DataDeEmissao, "", "TODOS", {"45/001", "46/001"}},
        {"batch", ModoDoEnvio::Lote, "L-0001", "TODOS", {"45/001"}},
        {"CNPJ", ModoDoEnvio::CnpjCpf, Pagador, "TODOS", {"45/001"}},
        {"CPF outside the period", ModoDoEnvio::CnpjCpf, Cpf, "TODOS", {}},
        {"invoice, no period", ModoDoEnvio::Fatura, "47", "TODOS", {"47/001"}},
    };
    // All cases share one screen, so each sets the mode, the text and the sent filter again and
    // nothing carries over from the case before.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        tela->escolheModo(c.modo);
        // The batch search reads its value from the combo box; the other modes read the mask edit,
        // which is emptied for the date searches.
        if (c.modo == ModoDoEnvio::Lote)
            tela->RzComboBox_Lote->setCurrentText(QLatin1String(c.texto));
        else
            tela->RzMaskEdit_Dados->setValue(QString::fromUtf8(c.texto));
        tela->ComboBox_Enviadas->setCurrentText(QLatin1String(c.enviadas));
        mensagens.clear();
        tela->Pesquisar();
        EXPECT_EQ(linhas(*tela->ClientDataSet_Fatura), c.esperadas);
        // An empty result must raise exactly one notice, and a search that finds rows must stay
        // silent.
        EXPECT_EQ(mensagens.texts(), c.esperadas.isEmpty()
                                         ? QStringList{QStringLiteral("Nenhum Registro foi encontrado para os dados informado!")}
                                         : QStringList{});
    }
    tela->escolheModo(ModoDoEnvio::DataDeEmissao);
    // Moves the start to 2026-11-08, so the search now covers invoice 47 as well.
    tela->DateTimePicker_Inicial->setDate(kHoje.addDays(-40));
    tela->Pesquisar();
    ASSERT_TRUE(vaiPara(*tela->ClientDataSet_Fatura, "00000045"));
    EXPECT_EQ(tela->ClientDataSet_Fatura->fieldByName(QStringLiteral("Email"))->asString().trimmed(), QStringLiteral("financeiro@saopaulo.com.br"));
    EXPECT_EQ(tela->ClientDataSet_Fatura->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(), QStringLiteral("NAO"));
    // Account '002' is the Portador written on the test duplicatas. The expected value is read
    // from the database, so the check holds for whatever Carteira the account's first row by
    // Sequencia carries.
    EXPECT_EQ(tela->ClientDataSet_Fatura->fieldByName(QStringLiteral("Carteira"))->asString().trimmed(),
              db->scalar(QStringLiteral("Select Carteira from ContaBancariaBloqueto where CodigoDaConta='002' Order by Sequencia LIMIT 1"))
                  .toString()
                  .trimmed());
    // the invoice number must be a number
    tela->escolheModo(ModoDoEnvio::Fatura);
    tela->RzMaskEdit_Dados->setValue(QStringLiteral("4A"));
    mensagens.clear();
    tela->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Digite apenas número para este campo!")});
}

TEST_F(EnvioFaturaEmail, MarcarPedeOEmailDeQuemNaoTem)
{
    auto tela = abre();
    tela->escolheModo(ModoDoEnvio::DataDeEmissao);
    // Forty days back takes in all three invoices, one visible duplicata each, which gives the
    // three rows asserted below.
    tela->DateTimePicker_Inicial->setDate(kHoje.addDays(-40));
    tela->Pesquisar();
    data::ClientDataSet &ds = *tela->ClientDataSet_Fatura;
    ASSERT_EQ(linhas(ds).size(), 3);
    // Locates the invoice before reading its mark. C++ does not fix the order in which the calls
    // joined by + run, but since each one finds its own row the joined text is the same either
    // way.
    const auto marca = [&](const char *fatura) {
        EXPECT_TRUE(vaiPara(ds, fatura));
        return ds.fieldByName(QStringLiteral("Marcada"))->asString().trimmed();
    };
    tela->selecionaTudo(true);
    EXPECT_EQ(marca("00000045") + marca("00000046") + marca("00000047"), QStringLiteral("SIMNAOSIM")) << "only rows with an e-mail";
    tela->selecionaTudo(false);
    EXPECT_EQ(marca("00000045") + marca("00000046") + marca("00000047"), QStringLiteral("NAONAONAO"));

    // The reply is prepared before the toggle that raises the question. The typed address is
    // replaced by blanks, which must count as no address and leave the row unmarked.
    mensagens.answerYes();
    tela->pedeEmail = [](const QString &, const QString &) { return QStringLiteral("   "); };
    ASSERT_TRUE(vaiPara(ds, "00000046"));
    tela->alternaMarca();
    EXPECT_EQ(marca("00000046"), QStringLiteral("NAO")) << "no address typed";
    mensagens.answerYes();
    // The surrounding spaces must be gone both in the row and in the database, where the address
    // is also used as the contact's name.
    tela->pedeEmail = [](const QString &, const QString &) { return QStringLiteral(" contas@beta.com.br "); };
    ASSERT_TRUE(vaiPara(ds, "00000046"));
    tela->alternaMarca();
    EXPECT_EQ(marca("00000046"), QStringLiteral("SIM"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Email"))->asString().trimmed(), QStringLiteral("contas@beta.com.br"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select count(*) from ClienteContato where Cnpj=:C and TipoDeContato='E-MAIL FATURAMENTO' and "
                                        "Contato='contas@beta.com.br' and Nome='contas@beta.com.br'"),
                         {data::Param{QStringLiteral("C"), QLatin1String(SemEmail)}})
                  .toInt(),
              1);
    // Nothing clears the messages in this test, so the first one is the earliest raised since it
    // began.
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_TRUE(mensagens.messages.first().text.startsWith(QString::fromUtf8("Atenção...Você não pode marcar esta opção")));
}

TEST_F(EnvioFaturaEmail, OEnvioMandaAsMarcadasEFechaALista)
{
    net::test::FakeSmtpServer smtp;
    freight::server::ContaDeEmail conta;
    conta.EmailDeEnvio = QStringLiteral("faturamento@transportes.com.br");
    conta.ServidorSmtp = QStringLiteral("127.0.0.1");
    // The port comes from the running fake server, so the account has to be filled in after that
    // server is created.
    conta.Porta = smtp.port();
    conta.ExigeConexaoSegura = QStringLiteral("NAO");
    freight::server::gravaContaDeEmail(*db, QStringLiteral("01"), QLatin1String(billing::server::ContaDoEnvioDeFatura), conta);
    billing::DefineBrokerDaFatura(&f->broker(remote::identity::Faturamento));
    auto tela = abre();
    EXPECT_TRUE(tela->temRemetente());
    mensagens.clear();
    // No search has been made yet, so there is nothing to send and the run must end with this one
    // message.
    tela->IniciarEnvio();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Registro para ser Enviado...")});
    tela->escolheModo(ModoDoEnvio::Fatura);
    tela->RzMaskEdit_Dados->setValue(QStringLiteral("45"));
    tela->Pesquisar();
    // Acts on the row the search left current, 45/001. Its payer has a billing address, so no
    // question has to be answered here.
    tela->alternaMarca();
    tela->Edit_EmailAlterantivo->setText(QStringLiteral("copia@transportes.com.br"));
    tela->IniciarEnvio();
    const auto s = smtp.sessions();
    ASSERT_EQ(s.size(), 1);
    // One session carries both recipients, the payer's address first and the alternative one after
    // it.
    EXPECT_EQ(s[0].recipients, (QStringList{QStringLiteral("financeiro@saopaulo.com.br"), QStringLiteral("copia@transportes.com.br")}));
    EXPECT_TRUE(tela->Memo_Arquivos->toPlainText().endsWith(QStringLiteral("Fatura_00000045.pdf"))) << tela->Memo_Arquivos->toPlainText().toStdString();
    EXPECT_FALSE(tela->ClientDataSet_Fatura->active());
    // SetUp stored "NAO" for this duplicata, so "SIM" proves that the run wrote the flag back to
    // the database.
    EXPECT_EQ(db->scalar(QStringLiteral("Select EnviadaPorEmail from ContaReceberDuplicata where Fatura='00000045' and Ordem='001/003'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("SIM"));
    // The broker belongs to the fixture, which TearDown destroys, so the pointer set earlier must
    // be cleared before the test ends.
    billing::DefineBrokerDaFatura(nullptr);
    billing::LiberaForm_Fat();
}

} // namespace
