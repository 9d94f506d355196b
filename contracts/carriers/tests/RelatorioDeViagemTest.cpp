// The trip-contract report: golden page grids of the layout, and the selection on the demo
// database (and PostgreSQL with the test command's cluster).
#include "contracts/carriers/RelatorioContratoFreteViagem.h"
#include "contracts/carriers/TelaRelatorioContratoFreteViagem.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include <QComboBox>
#include <QDateEdit>
#include <QProgressBar>

#include "appserver/db/Database.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "registers/Comum.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using namespace cv::contracts::carriers;

namespace {

// Fixture that lets the report run without a printer or a dialog. The setup hook keeps the
// settings the report asked for and answers with `aceita`; the output hook turns the finished
// document into the text grid that the tests read through linha() and em(), and counts it in
// `impressos`.
class RelatorioDeViagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both hooks capture `this`, so they must not outlive the fixture; the hooks they replace
        // are kept for TearDown.
        m_setup = print::setTextSetupHook([this](print::TextSettings &s) {
            ajustes = s;
            return aceita;
        });
        // Returning true reports the output as done. The grid is overwritten at each output, so a
        // test sees the last document.
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            grade = print::documentGrid(d);
            ++impressos;
            return true;
        });
    }
    void TearDown() override
    {
        // Puts the former hooks back, so that a later test does not call into a destroyed fixture.
        print::setTextSetupHook(m_setup);
        print::setTextOutputHook(m_saida);
    }
    // One entry of the report. Contract, code, debit and credit vary; branch, series, people,
    // plate and issue date stay the same, so two entries belong to one contract block exactly when
    // their contract numbers agree.
    static LancamentoDoRelatorio lancamento(const char *contrato, const char *codigo, double debito, double credito)
    {
        LancamentoDoRelatorio l;
        l.filial = QStringLiteral("01");
        l.serie = QStringLiteral("CF");
        l.contrato = QLatin1String(contrato);
        l.filialDestino = QStringLiteral("02");
        l.emissao = QDateTime(QDate(2026, 6, 10), QTime(15, 0));
        l.placa = QStringLiteral("ABC-1234");
        l.nomeMotorista = QStringLiteral("JOSE DA SILVA");
        l.nomeProprietario = QStringLiteral("MARIA DE SOUZA");
        l.codigo = QLatin1String(codigo);
        l.nomeLancamento = QStringLiteral("FRETE");
        l.debito = debito;
        l.credito = credito;
        return l;
    }
    // The period and the moment of printing are fixed, which lets the heading be compared
    // literally.
    RelatorioDeViagem relatorio(QList<LancamentoDoRelatorio> linhas)
    {
        return {std::move(linhas), QDate(2026, 6, 1), QDate(2026, 6, 30), QDateTime(QDate(2026, 7, 1), QTime(8, 30, 5))};
    }
    // the page's line (1-based); pages after the first stand behind a form-feed line
    QString linha(int pagina, int n) const
    {
        const int i = (pagina - 1) * 67 + n - 1;
        return i < grade.size() ? grade[i] : QString();
    }
    // A field by its 1-based column and width: em(1, 10, 124, 10) reads columns 124 to 133, the
    // credit field. A line shorter than the column gives an empty string.
    QString em(int pagina, int n, int coluna, int largura) const { return linha(pagina, n).mid(coluna - 1, largura); }

    bool aceita = true;
    int impressos = 0;
    print::TextSettings ajustes;
    QStringList grade;
    print::TextSetupHook m_setup;
    print::TextOutputHook m_saida;
};

TEST_F(RelatorioDeViagemTest, soCreditosOsTotaisSemDebitoESaldoSemValor)
{
    // Two credits of one contract, 150 + 25.5, so both the contract's balance and the period's
    // total must show 175,50 in the credit column.
    ASSERT_TRUE(imprimeRelatorioDeViagem(relatorio({lancamento("000000000123", "001", 0, 150), lancamento("000000000123", "002", 0, 25.5)})));
    EXPECT_EQ(ajustes.pitch, print::Pitch::S17cpp);
    EXPECT_EQ(ajustes.lines, 66);
    EXPECT_EQ(ajustes.columns, 133);
    EXPECT_EQ(ajustes.printer, print::PrinterModel::Epson);
    EXPECT_TRUE(ajustes.preview.enabled);
    // A single page is exactly 66 lines, with no form feed after it.
    ASSERT_EQ(grade.size(), 66);
    EXPECT_EQ(linha(1, 1).left(19), "01/07/2026 08:30:05");
    EXPECT_TRUE(linha(1, 1).endsWith("Pagina: 1"));
    EXPECT_EQ(linha(1, 1).size(), 133);
    EXPECT_EQ(em(1, 1, 47, 40), "RELATORIO DE CONTRATO DE FRETE DE VIAGEM");
    EXPECT_EQ(linha(1, 3).trimmed(), "PERIODO DE: 01/06/2026 A 30/06/2026");
    EXPECT_EQ(linha(1, 4), QString(133, u'-'));
    EXPECT_EQ(linha(1, 8), "  01       02       000000000123    10/06/2026   ABC-1234    JOSE DA SILVA                      MARIA DE SOUZA");
    // The 61 blanks put the entry's code at column 62. With the 9 characters of "001 FRETE" and 53
    // more blanks that makes 123, so the credit starts at column 124 and ends at 133, the last
    // column.
    EXPECT_EQ(linha(1, 9), QString(61, u' ') + "001 FRETE" + QString(53, u' ') + "    150,00");
    EXPECT_EQ(em(1, 10, 124, 10), "     25,50");
    // Columns 99 to 108 hold the debit; a zero debit leaves them blank instead of printing 0,00.
    EXPECT_EQ(em(1, 10, 99, 10).trimmed(), "");
    EXPECT_EQ(em(1, 11, 62, 5), "SALDO");
    EXPECT_EQ(em(1, 11, 124, 10), "    175,50");
    // three empty lines, the hyphens, the totals
    EXPECT_EQ(linha(1, 14), "");
    EXPECT_EQ(linha(1, 15), QString(133, u'-'));
    // The caption is 46 characters, and 77 blanks bring it to 123, so the total stands under the
    // credits. The debit total would fall within those blanks and is absent because it is zero.
    EXPECT_EQ(linha(1, 16), "TOTAIS DO PERIODO DE 01/06/2026 ATE 30/06/2026" + QString(77, u' ') + "    175,50");
    // The whole line is compared, so nothing may follow the arrow when the period has no debits.
    EXPECT_EQ(linha(1, 17), QString(103, u' ') + "SALDO --->");
}

TEST_F(RelatorioDeViagemTest, contratoQuePassaDaLinha60RepeteSuaLinhaEUmSaldoDeTudo)
{
    QList<LancamentoDoRelatorio> linhas;
    for (int i = 0; i < 60; ++i)
        linhas << lancamento("000000000123", "001", 1, 0);
    // In binary doubles 0.1 + 0.2 - 0.3 leaves a tiny remainder rather than zero, so this contract
    // shows whether the balance is rounded before it is printed.
    linhas << lancamento("000000000124", "002", 0, 0.1) << lancamento("000000000124", "003", 0, 0.2) << lancamento("000000000124", "004", 0.3, 0);
    ASSERT_TRUE(imprimeRelatorioDeViagem(relatorio(linhas)));
    // Two pages of 66 lines with the form feed between them, at index 66, the one linha() steps
    // over.
    ASSERT_EQ(grade.size(), 66 + 1 + 66);
    EXPECT_EQ(grade[66], "\f");
    // entries on lines 9 to 60 of the first page, then the contract line again and the other eight
    EXPECT_EQ(em(1, 8, 21, 12), "000000000123");
    EXPECT_EQ(em(1, 60, 99, 10), "      1,00");
    EXPECT_EQ(linha(1, 61), "");
    EXPECT_TRUE(linha(2, 1).endsWith("Pagina: 2"));
    EXPECT_EQ(em(2, 8, 21, 12), "000000000123");
    EXPECT_EQ(em(2, 16, 99, 10), "      1,00");
    EXPECT_EQ(em(2, 17, 62, 5), "SALDO");
    EXPECT_EQ(em(2, 17, 124, 10), "    -60,00");
    // 0.1 + 0.2 - 0.3 of the next contract is exactly nothing, never "-0,00"
    EXPECT_EQ(em(2, 20, 21, 12), "000000000124");
    EXPECT_EQ(em(2, 24, 62, 5), "SALDO");
    EXPECT_EQ(em(2, 24, 124, 10), "      0,00");
    // Debits are 60 x 1 + 0.30 = 60,30 and credits 0.10 + 0.20 = 0,30; the next line carries their
    // difference, -60,00, in the credit column.
    EXPECT_EQ(em(2, 29, 99, 10), "     60,30");
    EXPECT_EQ(em(2, 29, 124, 10), "      0,30");
    EXPECT_EQ(em(2, 30, 124, 10), "    -60,00");
}

TEST_F(RelatorioDeViagemTest, setupCanceladoNaoImprimeNada)
{
    // The setup hook now refuses. The report must return false and never reach the output hook,
    // which the counter proves.
    aceita = false;
    EXPECT_FALSE(imprimeRelatorioDeViagem(relatorio({lancamento("000000000123", "001", 1, 0)})));
    EXPECT_EQ(impressos, 0);
}

TEST(SelecaoDoRelatorioDeViagem, filiaisOpcionaisUltimoDiaInteiroEJuncoesInternas)
{
    test::ServerFixture f;
    db::ConnectionHandle c = f.connection();
    // Five contracts, all but the first, and the third when no branch is asked for, with one
    // reason to be left out: 2 is cancelled, 4 names an owner who is not registered, 5 is issued
    // at midnight after the last day. All five have an entry, so a missing entry cannot explain an
    // absence. The account code is inserted only if the database does not have it yet.
    for (const char *sql : {
             "INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('111.111.111-11', 'JOSE DA SILVA'), ('222.222.222-22', 'MARIA')",
             "INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao) SELECT 'Z01', 'FRETE' WHERE NOT EXISTS "
             "(SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento='Z01')",
             "INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Emissao, Motorista, Proprietario, Situacao) VALUES "
             "('01', '000000000001', '000000000001', '02', '2026-06-30 15:00:00', '111.111.111-11', '222.222.222-22', 'DOCUMENTO IMPRESSO'), "
             "('01', '000000000002', '000000000002', '01', '2026-06-10 09:00:00', '111.111.111-11', '222.222.222-22', 'CANCELADO'), "
             "('02', '000000000003', '000000000003', '01', '2026-06-10 09:00:00', '111.111.111-11', '222.222.222-22', 'DOCUMENTO IMPRESSO'), "
             "('01', '000000000004', '000000000004', '02', '2026-06-10 09:00:00', '111.111.111-11', '999.999.999-99', 'DOCUMENTO IMPRESSO'), "
             "('01', '000000000005', '000000000005', '02', '2026-07-01 00:00:00', '111.111.111-11', '222.222.222-22', 'DOCUMENTO IMPRESSO')",
             "INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, Credito) VALUES "
             "('01', '000000000001', '001', 'Z01', 0, 10), ('01', '000000000002', '001', 'Z01', 0, 10), "
             "('02', '000000000003', '001', 'Z01', 0, 10), ('01', '000000000004', '001', 'Z01', 0, 10), "
             "('01', '000000000005', '001', 'Z01', 0, 10)"})
        c->exec(QString::fromUtf8(sql));
    // Runs the statement for one combination of filters and returns "branch/contract" in the order
    // received. The flags that build the statement also decide which parameters are added, so the
    // two stay in step.
    auto contratos = [&](bool origem, bool destino) {
        data::Params p = shell::parametrosDoPeriodo(QDate(2026, 6, 1), QDate(2026, 6, 30), QStringLiteral("Inicio"), QStringLiteral("Fim"));
        p << data::Param{QStringLiteral("Cancelado"), QStringLiteral("CANCELADO")};
        if (origem)
            p << data::Param{QStringLiteral("Filial"), QStringLiteral("01")};
        if (destino)
            p << data::Param{QStringLiteral("FilialDestino"), QStringLiteral("02")};
        const data::DataPacket r = registers::consulta(&f.broker(remote::identity::Operacional), consultaDoRelatorioDeViagem(origem, destino), p);
        QStringList lista;
        for (const data::Row &row : r.rows)
            lista << row.value(0).toString().trimmed() + u'/' + row.value(2).toString().trimmed();
        return lista;
    };
    // The text ":Filial" also begins ":FilialDestino", so this one check covers both optional
    // filters.
    EXPECT_FALSE(consultaDoRelatorioDeViagem(false, false).contains(QLatin1String(":Filial")));
    // the 15:00 contract of the last day is in; the cancelled, the next day's and the one without owner are out
    EXPECT_EQ(contratos(false, false), QStringList({"01/000000000001", "02/000000000003"}));
    EXPECT_EQ(contratos(true, false), QStringList({"01/000000000001"}));
    // Contract 3 goes to branch 01, so the destination filter drops it just as the origin filter
    // does.
    EXPECT_EQ(contratos(false, true), QStringList({"01/000000000001"}));
}

} // namespace

namespace {

// Adds a server with its database to the printing hooks of the base fixture, so the screen can be
// driven from its date fields to the printed grid.
class TelaDoRelatorioDeViagem : public RelatorioDeViagemTest {
protected:
    void SetUp() override
    {
        RelatorioDeViagemTest::SetUp();
        f = std::make_unique<test::ServerFixture>();
        c = f->connection();
        // The screen reaches its data through the shared connection module, so the module's
        // brokers are pointed at the fixture's sockets before a test creates the screen.
        shell::dmConexao().ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        // The heading prints this moment, which the test compares literally.
        f->setClock(QDateTime(QDate(2026, 7, 1), QTime(8, 30, 5)));
    }
    void TearDown() override
    {
        // The connection came from the server fixture, so it is let go before the server is
        // destroyed; the hooks of the base go last.
        c = {};
        f.reset();
        RelatorioDeViagemTest::TearDown();
    }
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
};

TEST_F(TelaDoRelatorioDeViagem, periodoVazioAvisaEUmContratoImprime)
{
    TForm_RelatorioContratoFreteViagem tela;
    EXPECT_EQ(tela.ComboBox_FilialOrigem->itemText(0), "TODAS FILIAIS");
    // Item 0 is the entry for all branches, which pushes branch 02 to index 2.
    EXPECT_EQ(tela.ComboBox_FilialDestino->findText("02 CPS"), 2);
    tela.DateEdit_Inicial->setDate(QDate(2026, 6, 1));
    tela.DateEdit_Final->setDate(QDate(2026, 6, 30));
    tela.Imprimir();
    // Stops the test here if there is no message, since first() on an empty list is not allowed.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.first().text, QString::fromUtf8("Movimento nao Encontrado para o Período"));
    EXPECT_EQ(impressos, 0);

    // The same screen prints again with the same dates once there is data. One person is both
    // driver and owner, so a single row serves both joins.
    for (const char *sql : {
             "INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('111.111.111-11', 'JOSE DA SILVA')",
             "INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao) SELECT 'Z01', 'FRETE' WHERE NOT EXISTS "
             "(SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento='Z01')",
             "INSERT INTO ContratoDeFrete (Filial, Controle, Contrato, FilialDestino, Emissao, Placa, Motorista, Proprietario, Situacao) VALUES "
             "('01', '000000000001', '000000000777', '02', '2026-06-30 15:00:00', 'ABC-1234', '111.111.111-11', '111.111.111-11', 'DOCUMENTO IMPRESSO')",
             "INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, Credito) VALUES "
             "('01', '000000000001', '001', 'Z01', 0, 10), ('01', '000000000001', '002', 'Z01', 2.5, 0)"})
        c->exec(QString::fromUtf8(sql));
    tela.Imprimir();
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(linha(1, 1).left(19), "01/07/2026 08:30:05");
    EXPECT_EQ(em(1, 8, 21, 12), "000000000777");
    EXPECT_EQ(em(1, 11, 124, 10), "      7,50");
    EXPECT_EQ(em(1, 17, 124, 10), "      7,50");
    EXPECT_FALSE(tela.ProgressBar->isVisible());
}

} // namespace
