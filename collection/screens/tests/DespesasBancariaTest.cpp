// The bank expenses screen against the in-process server, on SQLite or the test command's
// PostgreSQL: every selection's statement opens; the account's occurrence list in capitals in the
// local copy only, searched by prefix; the invoice numbers completed to eight digits; the session's
// company with every series and instalment listed, a period to the end of its last day, one
// occurrence by the day of its account entry, only expenses, an empty selection; the demo's
// return rows printed out of the box.
#include "collection/screens/DespesasBancaria.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>
#include <optional>

using namespace cv;
using namespace cv::collection::screens;

namespace {

// The type is left to the QVariant here. A value that may be null goes through quando, or through
// a typed null QVariant as in ocorrencia, because a bare null would say nothing about its column
// type.
data::Param p(const char *nome, const QVariant &v) { return {QLatin1String(nome), v}; }
// An invalid QDateTime becomes a null value, while the parameter keeps the DateTime type. This is
// how an unsettled duplicata or a remittance without an account entry gets its null date.
data::Param quando(const char *nome, const QDateTime &d)
{
    return {QLatin1String(nome), d.isValid() ? QVariant(d) : QVariant(), data::FieldType::DateTime};
}
// The days used here lie in April 2026, and the time defaults to midnight. A test of the
// end-of-day rule must therefore pass an hour, as movimento does with abril(5, 15, 30).
QDateTime abril(int dia, int hora = 0, int minuto = 0) { return QDateTime(QDate(2026, 4, dia), QTime(hora, minuto)); }

// Each test gets a fresh server, message recorder and captured report. The usual path is to insert
// rows through db, open the screen with tela, set its controls, click the print button and then
// read visto, the last document handed to the preview hook, by column and line.
class DespesasBancaria : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // This sets the server's clock and not the machine's. The screen's date fields still start
        // on QDate::currentDate(), so tests on the April rows must set their period themselves.
        f->setClock(QDateTime(QDate(2026, 4, 10), QTime(11, 0)));
        // Company 01 is the session's company. movimento also writes a row for company 02, which
        // has to stay out of the reports because of this value.
        shell::Config().Empresa = QStringLiteral("01");
        // The lambda captures this fixture, so the previous hook is kept and put back in TearDown;
        // otherwise a later preview would call into a destroyed object. Each preview overwrites
        // visto.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { visto = d; });
    }
    void TearDown() override
    {
        // CV_SHOTS=<folder> keeps each test's last report as a PDF, to look at
        if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty() && visto) {
            const auto *t = ::testing::UnitTest::GetInstance()->current_test_info();
            print::exportPdf(*visto, shots + u'/' + QLatin1String(t->test_suite_name()) + u'_' + QLatin1String(t->name()) + ".pdf");
        }
        print::setPagePreviewHook(anterior);
        // The connection handle came from the server fixture, so it is released before the fixture
        // is destroyed on the next line.
        db = {};
        f.reset();
    }

    // Bank 399 with its account 077, its occurrence registers and a rejection text.
    void bancoDoTeste()
    {
        db->exec(QStringLiteral("Insert into BANCO (Codigo, Digito, Nome) values ('399', '1', 'HSBC BANK BRASIL')"));
        db->exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Empresa, Filial) values ('077', 'BANCO', "
                                "'COBRANCA HSBC', '399', '01', '01')"));
        // Code 17 is in small letters on purpose: the occurrence list must show it in capitals
        // while the table keeps it as written here. The five return rows and the two remittance
        // rows below make the seven rows the list test counts.
        for (const auto &[codigo, descricao] : {std::pair{"02", "ENTRADA CONFIRMADA"}, std::pair{"03", "ENTRADA REJEITADA"},
                                                std::pair{"06", "LIQUIDACAO NORMAL"}, std::pair{"17", "liquidacao apos baixa"},
                                                std::pair{"28", "DEBITO DE TARIFAS"}})
            db->exec(QStringLiteral("Insert into BANCOOCORRENCIARETORNO (Banco, Codigo, Descricao, TipoRetorno) values ('399', :C, :D, 'I')"),
                     {p("C", QLatin1String(codigo)), p("D", QLatin1String(descricao))});
        // Codes 01 and 02 are remittance codes, and 02 also exists in the return register with
        // another meaning. A report row must therefore take its description from the register that
        // matches its type, and a search by code alone can meet either one.
        for (const auto &[codigo, descricao] : {std::pair{"01", "REMESSA - REGISTRO"}, std::pair{"02", "PEDIDO DE BAIXA"}})
            db->exec(QStringLiteral("Insert into BANCOOCORRENCIAREMESSA (Banco, Codigo, Descricao) values ('399', :C, :D)"),
                     {p("C", QLatin1String(codigo)), p("D", QLatin1String(descricao))});
        db->exec(QStringLiteral("Insert into BANCOOCORRENCIAREJEICAO (Banco, CodigoRejeicao, Descricao) values ('399', '01', "
                                "'NOSSO NUMERO INVALIDO')"));
        // The database may already hold this customer, so it is inserted only when absent. The
        // update that follows runs in both cases and fixes the name the printed lines are compared
        // with.
        if (db->scalar(QStringLiteral("Select Cnpj from CLIENTE where Cnpj='61.234.567/0001-17'")).isNull())
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values ('61.234.567/0001-17', 'METALURGICA')"));
        db->exec(QStringLiteral("Update CLIENTE set RazaoSocial='ALFA PECAS LTDA' where Cnpj='61.234.567/0001-17'"));
    }
    // Writes one instalment, due on 30 April, and its invoice if that is still missing. A valid
    // liquidacao marks the instalment LIQUIDADA; without one it is ABERTA and its settlement date
    // is null.
    void duplicata(const char *empresa, const char *fatura, const char *serie, const char *ordem, double valor, double saldo,
                   const QDateTime &liquidacao = {})
    {
        const data::Params chave{p("E", QLatin1String(empresa)), p("F", QLatin1String(fatura)), p("S", QLatin1String(serie))};
        // The invoice row is shared by its instalments, so it is inserted once per company,
        // invoice and series. Invoice 00000102 of series F01 comes here twice, for 001/002 and
        // 002/002, and the second call adds just the instalment.
        if (db->scalar(QStringLiteral("Select Fatura from CONTARECEBER where Empresa=:E and Fatura=:F and SerieDaFatura=:S"), chave).isNull())
            db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, "
                                    "Desconto, Refaturado, SituacaoImpressao, SituacaoDaFatura) values (:E, :F, :S, '61.234.567/0001-17', "
                                    ":D, :D, 0, 0, 0, 'FATURA IMPRESSA', 'ATIVA')"),
                     chave + data::Params{quando("D", abril(1, 9))});
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Liquidacao, "
                                "ValorDaDuplicata, Saldo, Desconto, Acrescimo, Portador, SituacaoDaDuplicata) values (:E, :F, :S, :O, :V, "
                                ":L, :Vl, :Sl, 0, 0, '077', :Si)"),
                 chave + data::Params{p("O", QLatin1String(ordem)), quando("V", abril(30)), quando("L", liquidacao), p("Vl", valor),
                                      p("Sl", saldo), p("Si", liquidacao.isValid() ? QStringLiteral("LIQUIDADA") : QStringLiteral("ABERTA"))});
    }
    // dia is when the occurrence happened and credito when it reached the account; the two are
    // kept apart because the reports select by one or the other. The account is fixed at 077
    // whatever banco is, so a row of another bank can sit on the same account.
    void ocorrencia(const char *empresa, const char *fatura, const char *serie, const char *ordem, const char *banco, const char *tipo,
                    const char *codigo, const QDateTime &dia, const QDateTime &credito, double tarifa = 0, double outras = 0, double iof = 0,
                    const char *rejeicao = nullptr)
    {
        // Linha is numbered within the duplicata as the highest existing value plus one, starting
        // at 1. The three bank 399 rows of 00000101 get 1, 2 and 3 in the order of the calls. The
        // processing date is 8 April for every row, outside the periods the tests ask for, so a
        // report that filtered by it would come out empty.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATAREMRET (Empresa, Fatura, SerieDaFatura, Ordem, Linha, CodigoDaConta, "
                                "Banco, CodigoDaOcorrencia, TipoDeOcorrencia, DataDaOcorrencia, DebitoCreditoEmConta, DataDeProcessamento, "
                                "Usuario, ValorDaDespesa, OutrasDespesas, Iof, CodigoRejeicao1) values (:E, :F, :S, :O, (Select "
                                "Coalesce(Max(Linha), 0) + 1 from CONTARECEBERDUPLICATAREMRET where Empresa=:E and Fatura=:F and "
                                "SerieDaFatura=:S and Ordem=:O), '077', :B, :C, :T, :D, :Cr, :Pr, 'MASTER', :Ta, :Ou, :I, :R)"),
                 {p("E", QLatin1String(empresa)), p("F", QLatin1String(fatura)), p("S", QLatin1String(serie)), p("O", QLatin1String(ordem)),
                  p("B", QLatin1String(banco)), p("C", QLatin1String(codigo)), p("T", QLatin1String(tipo)), quando("D", dia),
                  quando("Cr", credito), quando("Pr", abril(8, 10)), p("Ta", tarifa), p("Ou", outras), p("I", iof),
                  p("R", rejeicao ? QVariant(QLatin1String(rejeicao)) : QVariant(QMetaType(QMetaType::QString)))});
    }
    // Duplicatas of two series and instalments of the session's company, one of another company,
    // and a row of another bank.
    void movimento()
    {
        bancoDoTeste();
        duplicata("01", "00000101", "F01", "001/001", 150, 150);
        ocorrencia("01", "00000101", "F01", "001/001", "399", "REMESSA", "01", abril(3, 9), {});
        ocorrencia("01", "00000101", "F01", "001/001", "399", "RETORNO", "02", abril(4), abril(6), 2.5);
        // in the afternoon of the period's last day
        ocorrencia("01", "00000101", "F01", "001/001", "399", "RETORNO", "28", abril(5, 15, 30), abril(5), 1.95, 0.6, 0.12);
        duplicata("01", "00000102", "F01", "001/002", 100, 0, abril(5));
        ocorrencia("01", "00000102", "F01", "001/002", "399", "RETORNO", "06", abril(5), abril(5));
        duplicata("01", "00000102", "F01", "002/002", 100, 100);
        ocorrencia("01", "00000102", "F01", "002/002", "399", "RETORNO", "02", abril(4), abril(4), 2.5);
        duplicata("01", "00000102", "F02", "001/001", 80, 80);
        ocorrencia("01", "00000102", "F02", "001/001", "399", "RETORNO", "02", abril(4), abril(4), 2.5);
        duplicata("01", "00000104", "F01", "001/001", 60, 60);
        ocorrencia("01", "00000104", "F01", "001/001", "399", "RETORNO", "03", abril(4), abril(4), 0, 0, 0, "01");
        duplicata("02", "00000101", "F01", "001/001", 90, 90);
        ocorrencia("02", "00000101", "F01", "001/001", "399", "RETORNO", "02", abril(4), abril(4), 2.5);
        ocorrencia("01", "00000101", "F01", "001/001", "237", "RETORNO", "02", abril(4), abril(4), 9.9);
    }
    // Moving the account list to the wanted row is what selects the bank for the occurrence list
    // and the report. Account 077 exists only after bancoDoTeste has run; 002 is already in the
    // database.
    std::unique_ptr<TForm_DespesasBancaria> tela(const char *conta = "077")
    {
        auto t = std::make_unique<TForm_DespesasBancaria>(&f->broker(remote::identity::Faturamento));
        EXPECT_TRUE(t->ClientDataSet_Bancos->locate(QStringLiteral("CodigoDaConta"), QLatin1String(conta)));
        return t;
    }
    // The search type is put back to the period first, since that choice decides whether the dates
    // or the invoice numbers are used.
    static void periodo(TForm_DespesasBancaria &t, QDate de, QDate ate)
    {
        t.ComboBox_Tipo->setCurrentIndex(0);
        t.DateTimePicker_Inicio->setDate(de);
        t.DateTimePicker_Fim->setDate(ate);
    }
    static QString em(const print::Page &pagina, double coluna, double linha)
    {
        for (const print::PageItem &it : pagina.items)
            if (it.kind == print::PageItem::Kind::Text && qAbs(it.rectMm.left() - coluna) < 0.01 && qAbs(it.rectMm.top() / 4.0 - linha) < 0.01)
                return it.text;
        return {};
    }
    // The invoice lines of the first page: the duplicata's key as column 4 starts it.
    QStringList duplicatasImpressas() const
    {
        QStringList r;
        // The key "01-00000101-F01 001/001" has 23 characters and the customer's name follows it,
        // hence a text longer than 23. The digit and the hyphen at index 2 keep other texts of
        // column 4 out. With no captured report the loop does not run and the list is empty.
        for (int l = 11; l <= 50 && visto; ++l)
            if (const QString t = em(visto->pages[0], 4, l); t.size() > 23 && t[0].isDigit() && t[2] == u'-')
                r << t.left(23);
        return r;
    }

    // Declared before the server fixture that uses its options, so it is destroyed after it.
    test::BancoDoTeste banco{"cvdesp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    print::PagePreviewHook anterior;
    // Empty until a report is previewed. A test that prints twice resets it in between; otherwise
    // the first report would satisfy the checks meant for the second.
    std::optional<print::PageDocument> visto;
};

TEST_F(DespesasBancaria, CadaSelecaoAbreNoBanco)
{
    bancoDoTeste();
    // Two values for each of three choices give eight statements. Each one is opened on the real
    // engine, which catches a syntax or type error in a branch that the report tests do not reach;
    // the rows returned are not looked at.
    for (const bool todas : {true, false})
        for (const PesquisaDasDespesas pesquisa : {PesquisaDasDespesas::Periodo, PesquisaDasDespesas::Fatura})
            for (const bool despesas : {false, true}) {
                SCOPED_TRACE(QStringLiteral("todas %1 fatura %2 despesas %3").arg(todas).arg(pesquisa == PesquisaDasDespesas::Fatura).arg(despesas).toStdString());
                // The values go by position, and todas and despesas are two neighbouring bools.
                // Swapping them would still compile, so keep their order.
                CriteriosDasDespesas c{QStringLiteral("01"), QStringLiteral("399"), todas, despesas, pesquisa, QDate(2026, 4, 1),
                                       QDate(2026, 4, 30), QStringLiteral("00000001"), QStringLiteral("00000009"), QStringLiteral("02")};
                const SelecaoDasDespesas s = selecaoDasDespesas(c);
                data::ClientDataSet ds;
                ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
                ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
                ds.setCommandText(s.sql);
                ds.params() = s.params;
                EXPECT_NO_THROW(ds.open());
                // every value a parameter: no typed text in the statement
                EXPECT_FALSE(s.sql.contains(QStringLiteral("399")));
                // The company is sought with its quotes, since the bare digits 01 could turn up in
                // a statement for other reasons.
                EXPECT_FALSE(s.sql.contains(QStringLiteral("'01'")));
            }
}

TEST_F(DespesasBancaria, ListaDeOcorrenciasDaContaEmMaiusculasSoNaCopiaLocalEPesquisaPeloComeco)
{
    bancoDoTeste();
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Remessa, Retorno e Despesas Bancária"));
    EXPECT_EQ(t->ComboBox_Tipo->currentText(), QString::fromUtf8("Período"));
    // isHidden tells whether the panel itself was hidden. isVisible would also be false for as
    // long as the window has not been shown, so it could not tell the two panels apart.
    EXPECT_FALSE(t->Panel_Periodo->isHidden());
    EXPECT_TRUE(t->Panel_Fatura->isHidden());
    EXPECT_EQ(t->DateTimePicker_Inicio->date(), QDate::currentDate());
    EXPECT_EQ(t->DateTimePicker_Fim->date(), QDate::currentDate());
    EXPECT_FALSE(t->CheckBox_Todas->isChecked());
    EXPECT_FALSE(t->CheckBox_Despesas->isChecked());

    data::ClientDataSet *oc = t->ClientDataSet_OcorrenciaRemessaRetorno;
    // both registers of the account's bank, ordered by description, on the first row
    EXPECT_EQ(oc->recordCount(), 7);
    // By description the order is DEBITO, ENTRADA CONFIRMADA, ENTRADA REJEITADA, LIQUIDACAO APOS,
    // LIQUIDACAO NORMAL, PEDIDO, REMESSA. The first row thus comes from the return register under
    // code 28, which neither code order nor insertion order would put first.
    EXPECT_EQ(oc->recNo(), 1);
    EXPECT_EQ(oc->fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("DEBITO DE TARIFAS"));
    EXPECT_TRUE(oc->locate(QStringLiteral("Codigo"), QStringLiteral("17")));
    EXPECT_EQ(oc->fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("LIQUIDACAO APOS BAIXA"));
    // Turning the descriptions into capitals must leave no pending change, or a later apply of
    // updates could send them to the server. The query below confirms that the table still has the
    // small letters.
    EXPECT_EQ(oc->changeCount(), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("Select Descricao from BANCOOCORRENCIARETORNO where Banco='399' and Codigo='17'")).toString(),
              QStringLiteral("liquidacao apos baixa"));

    struct Busca {
        const char *digitado, *codigo;
    };
    // "LIQ" fits two descriptions and must stop at the first in order, LIQUIDACAO APOS BAIXA, code
    // 17. One more word and letter, "LIQUIDACAO N", moves on to code 06.
    for (const Busca &b : {Busca{"LIQ", "17"}, Busca{"LIQUIDACAO N", "06"}, Busca{"ENTRADA R", "03"}}) {
        SCOPED_TRACE(b.digitado);
        oc->first();
        // setText emits textChanged but not textEdited, so the search has to react to the former
        // for this to move the list.
        t->Edit_Pesquisa->setText(QLatin1String(b.digitado));
        EXPECT_EQ(oc->fieldByName(QStringLiteral("Codigo"))->asString(), QLatin1String(b.codigo));
    }
    // sorted otherwise, the search sorts by description again
    oc->setIndexFieldNames(QStringLiteral("Codigo"));
    t->Edit_Pesquisa->setText(QStringLiteral("PED"));
    EXPECT_EQ(oc->indexFieldNames(), QStringLiteral("Descricao"));
    EXPECT_EQ(oc->fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("PEDIDO DE BAIXA"));

    // all occurrences: the list, its label and the search leave
    t->CheckBox_Todas->click();
    EXPECT_TRUE(t->DBGrid_Ocorrencias->isHidden());
    EXPECT_TRUE(t->Label_Pesquisa->isHidden());
    EXPECT_TRUE(t->Edit_Pesquisa->isHidden());
    t->CheckBox_Todas->click();
    EXPECT_FALSE(t->DBGrid_Ocorrencias->isHidden());
    t->ComboBox_Tipo->setCurrentIndex(1);
    EXPECT_TRUE(t->Panel_Periodo->isHidden());
    EXPECT_FALSE(t->Panel_Fatura->isHidden());

    // another account's bank brings its own list
    ASSERT_TRUE(t->ClientDataSet_Bancos->locate(QStringLiteral("CodigoDaConta"), QStringLiteral("002")));
    EXPECT_TRUE(oc->locate(QStringLiteral("Banco"), QStringLiteral("237")));
    EXPECT_FALSE(oc->locate(QStringLiteral("Banco"), QStringLiteral("399")));
}

TEST_F(DespesasBancaria, NumerosDaFaturaComOitoDigitosESoNumeros)
{
    bancoDoTeste();
    auto t = tela();
    struct Caso {
        const char *digitado, *fica;
        bool aceito;
    };
    // A short number is filled with zeros on the left and an empty field becomes eight zeros.
    // "000000045" has nine characters but loses its surplus zeros, while "123456789" has nine
    // significant digits and stays whole. A letter is refused with the message, and the text is
    // left as typed.
    for (const Caso &c : {Caso{"123", "00000123", true}, Caso{"", "00000000", true}, Caso{"000000045", "00000045", true}, Caso{"123456789", "123456789", true},
                          Caso{"12a", "12a", false}}) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        t->Edit_FaturaInicio->setText(QLatin1String(c.digitado));
        EXPECT_EQ(t->saiDaFatura(t->Edit_FaturaInicio), c.aceito);
        EXPECT_EQ(t->Edit_FaturaInicio->text(), QLatin1String(c.fica));
        EXPECT_EQ(mensagens.texts(), c.aceito ? QStringList() : QStringList{QString::fromUtf8("Digite apenas Números para este Campo...")});
    }
    // "Imprimir" refuses it as well, before anything is asked of the server
    t->ComboBox_Tipo->setCurrentIndex(1);
    mensagens.clear();
    t->BitBtn_Imprimir->click();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Digite apenas Números para este Campo...")});
    EXPECT_FALSE(t->ClientDataSet_RelatorioSintetico->active());
    EXPECT_FALSE(visto.has_value());
}

TEST_F(DespesasBancaria, TodasNoPeriodoListaCadaSerieEParcelaDaEmpresaAteOFimDoUltimoDia)
{
    movimento();
    auto t = tela();
    t->CheckBox_Todas->click();
    // The entry of 5 April at 15:30 is the critical one: an upper limit of 5 April at midnight
    // would lose it and leave six rows.
    periodo(*t, QDate(2026, 4, 3), QDate(2026, 4, 5));
    t->BitBtn_Imprimir->click();
    EXPECT_EQ(t->ClientDataSet_RelatorioSintetico->recordCount(), 7);
    ASSERT_TRUE(visto.has_value());
    // The helper and the positions below read the first page, so a report that ran over to a
    // second would make them misleading.
    ASSERT_EQ(visto->pages.size(), 1);
    EXPECT_EQ(duplicatasImpressas(), (QStringList{"01-00000101-F01 001/001", "01-00000102-F01 001/002", "01-00000102-F01 002/002",
                                                   "01-00000102-F02 001/001", "01-00000104-F01 001/001"}));
    const print::Page &pg = visto->pages[0];
    // 399-1 joins the bank's code and its check digit from BANCO; the last part is the account's
    // description.
    EXPECT_EQ(em(pg, 4, 3), QStringLiteral("BANCO 399-1 HSBC BANK BRASIL / CONTA CORRENTE COBRANCA HSBC"));
    // This line names the selected occurrence when there is one, as the next test shows, and stays
    // empty when all are listed.
    EXPECT_EQ(em(pg, 4, 4), QString());
    EXPECT_EQ(em(pg, 116, 4), QString::fromUtf8("Período de 03/04/2026 até 05/04/2026"));
    EXPECT_EQ(em(pg, 4, 11), QStringLiteral("01-00000101-F01 001/001 ALFA PECAS LTDA"));
    // the remittance row named by the remittance register, the returns by the return register
    EXPECT_EQ(em(pg, 29, 12), QStringLiteral("REMESSA - REGISTRO"));
    // Column 130 holds the account entry's date, which this remittance row does not have.
    EXPECT_EQ(em(pg, 130, 12), QString());
    EXPECT_EQ(em(pg, 29, 13), QStringLiteral("ENTRADA CONFIRMADA"));
    EXPECT_EQ(em(pg, 29, 14), QStringLiteral("DEBITO DE TARIFAS"));
    EXPECT_EQ(em(pg, 110, 14), QStringLiteral("05/04/2026"));
    // The row's three charges added up: 1.95 + 0.60 + 0.12 = 2.67, right-aligned in nine
    // characters with a decimal comma.
    EXPECT_EQ(em(pg, 267, 14), QStringLiteral("     2,67"));
    // Each duplicata takes a key line, one line per occurrence and a blank line. The first has its
    // key on 11 and occurrences on 12 to 14, so the next keys fall on 16, 19, 22 and 25. On a key
    // line column 110 is the settlement date: filled for 001/002 on 16, empty for the open 002/002
    // on 19.
    EXPECT_EQ(em(pg, 110, 16), QStringLiteral("05/04/2026"));   // settled
    EXPECT_EQ(em(pg, 110, 19), QString());
    EXPECT_EQ(em(pg, 29, 26), QStringLiteral("ENTRADA REJEITADA"));
    EXPECT_EQ(em(pg, 150, 26), QStringLiteral("NOSSO NUMERO INVALIDO"));
    // summary: each duplicata once, the expenses of every occurrence
    EXPECT_EQ(em(pg, 70, 30), QStringLiteral("   490,00"));
    // Three entry fees of 2.50 and one of 1.95 make 9.45. The total below adds the other expenses,
    // 0.60, and the Iof, 0.12, for 10.17.
    EXPECT_EQ(em(pg, 70, 31), QStringLiteral("     9,45"));
    EXPECT_EQ(em(pg, 70, 35), QStringLiteral("    10,17"));
}

TEST_F(DespesasBancaria, UmaOcorrenciaNoPeriodoComparaODiaDoLancamentoNaConta)
{
    movimento();
    auto t = tela();
    // Code 02 is in both registers. The check that follows makes sure the return's row was found,
    // since landing on PEDIDO DE BAIXA would make the rest of the test ask for a remittance.
    ASSERT_TRUE(t->ClientDataSet_OcorrenciaRemessaRetorno->locate(QStringLiteral("Codigo"), QStringLiteral("02")));
    EXPECT_EQ(t->ClientDataSet_OcorrenciaRemessaRetorno->fieldByName(QStringLiteral("Descricao"))->asString(),
              QStringLiteral("ENTRADA CONFIRMADA"));
    periodo(*t, QDate(2026, 4, 6), QDate(2026, 4, 6));
    t->BitBtn_Imprimir->click();
    ASSERT_TRUE(visto.has_value());
    // occurred on the 4th, credited on the 6th
    EXPECT_EQ(duplicatasImpressas(), QStringList{"01-00000101-F01 001/001"});
    EXPECT_EQ(em(visto->pages[0], 4, 4), QString::fromUtf8("OCORRÊNCIA 02-ENTRADA CONFIRMADA"));
    // With one occurrence selected its name stands in the heading, so the detail line leaves the
    // description column empty.
    EXPECT_EQ(em(visto->pages[0], 29, 12), QString());
    EXPECT_EQ(em(visto->pages[0], 130, 12), QStringLiteral("06/04/2026"));
    visto.reset();
    periodo(*t, QDate(2026, 4, 4), QDate(2026, 4, 4));
    t->BitBtn_Imprimir->click();
    ASSERT_TRUE(visto.has_value());
    // Four rows of company 01 and bank 399 are credited on the 4th or occurred then with code 02
    // or 03, but just these two match both code and entry day. 00000101 occurred on the 4th and
    // was credited on the 6th, 00000104 has code 03, and the bank 237 and company 02 rows stay out
    // although their dates fit.
    EXPECT_EQ(duplicatasImpressas(), (QStringList{"01-00000102-F01 002/002", "01-00000102-F02 001/001"}));
}

TEST_F(DespesasBancaria, PorFaturaSomenteDespesasESemRegistros)
{
    movimento();
    auto t = tela();
    t->CheckBox_Todas->click();
    t->ComboBox_Tipo->setCurrentIndex(1);
    t->Edit_FaturaInicio->setText(QStringLiteral("102"));
    t->Edit_FaturaFim->setText(QStringLiteral("102"));
    t->BitBtn_Imprimir->click();
    // Printing completes the number itself, without the field having been left first.
    EXPECT_EQ(t->Edit_FaturaInicio->text(), QStringLiteral("00000102"));
    ASSERT_TRUE(visto.has_value());
    // The invoice number alone does not identify an invoice: 00000102 exists in series F01 and
    // F02, and both must be listed.
    EXPECT_EQ(duplicatasImpressas(), (QStringList{"01-00000102-F01 001/002", "01-00000102-F01 002/002", "01-00000102-F02 001/001"}));
    EXPECT_EQ(em(visto->pages[0], 120, 4), QString::fromUtf8("Fatura de 00000102 até 00000102"));
    visto.reset();
    t->CheckBox_Despesas->click();
    t->BitBtn_Imprimir->click();
    ASSERT_TRUE(visto.has_value());
    // Instalment 001/002 drops out because its one occurrence, the settlement, carries no fee,
    // other expense or Iof.
    EXPECT_EQ(duplicatasImpressas(), (QStringList{"01-00000102-F01 002/002", "01-00000102-F02 001/001"}));
    visto.reset();
    mensagens.clear();
    t->Edit_FaturaInicio->setText(QStringLiteral("900"));
    t->Edit_FaturaFim->setText(QStringLiteral("901"));
    t->BitBtn_Imprimir->click();
    // An empty selection gives the message and no preview. The reset and the clear above make sure
    // that neither result is left over from the earlier prints.
    EXPECT_FALSE(visto.has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Registros para os Dados Informado...")});
}

TEST_F(DespesasBancaria, ADemonstracaoJaTemRetornosComTarifas)
{
    // bancoDoTeste is not called, so the account, its duplicatas and their returns must already be
    // in the database.
    auto t = tela("002");
    t->CheckBox_Todas->click();
    // The window follows the machine's date, unlike the fixed April periods of the other tests.
    periodo(*t, QDate::currentDate().addDays(-60), QDate::currentDate().addDays(1));
    t->BitBtn_Imprimir->click();
    ASSERT_TRUE(visto.has_value());
    EXPECT_GE(t->ClientDataSet_RelatorioSintetico->recordCount(), 2);
    EXPECT_EQ(em(visto->pages[0], 29, 12), QStringLiteral("ENTRADA CONFIRMADA"));
    // The fees are added from the data set and not read from the page, so the check needs neither
    // exact amounts nor print positions, which may change with the demonstration rows.
    double despesas = 0;
    for (const data::Row &r : t->ClientDataSet_RelatorioSintetico->data().rows)
        despesas += r.value(t->ClientDataSet_RelatorioSintetico->fieldByName(QStringLiteral("ValorDaDespesa"))->index()).toDouble();
    EXPECT_GT(despesas, 0);
}

} // namespace
