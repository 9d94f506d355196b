// The blocked clients screen offscreen against the in-process server on SQLite or PostgreSQL: the
// grid on opening, the printout's page items (a client without duplicatas owes 0, a balance sums
// duplicatas of every situation, 61 clients take two pages) and the empty message.
#include "appserver/db/Database.h"
#include "billing/registers/ClientesBloqueados.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QPushButton>

#include <gtest/gtest.h>
#include <optional>

using namespace cv;

namespace {

// Checks the printout without a printer: the preview hook copies each finished document into
// visto, and em and temTexto look up texts on its pages. The helpers bloqueado and duplicata write
// the rows that a screen then reads when it is created.
class ClientesBloqueados : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Fixes the server's time, so that the heading prints 18/12/2026 on any day.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(11, 0)));
        // Unblocks every client first, so that the list holds just those a test blocks itself.
        db->exec(QStringLiteral("Update CLIENTE set ClienteBloqueado='NAO'"));
        // The blanks are there on purpose: the heading must print the company name without them.
        shell::Config().RazaoSocial = QStringLiteral("  TRANSPORTADORA DEMO LTDA ");
        // The hook is global and captures this fixture. The previous hook is kept so that TearDown
        // can put it back; otherwise a later print would write to a destroyed object.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { visto = d; });
    }
    void TearDown() override
    {
        print::setPagePreviewHook(anterior);
        db = {};
        f.reset();
    }
    void bloqueado(const QString &cnpj, const QString &razao)
    {
        // Deletes before inserting, so a client with this CNPJ left from before does not clash
        // with the new one.
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {data::Param{QStringLiteral("C"), cnpj}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Filial, ClienteBloqueado) values (:C, :R, '01', 'SIM')"),
                 {data::Param{QStringLiteral("C"), cnpj}, data::Param{QStringLiteral("R"), razao}});
    }
    void duplicata(const QString &cnpj, const char *fatura, const char *ordem, double saldo, const char *situacao)
    {
        const data::Params p{data::Param{QStringLiteral("C"), cnpj}, data::Param{QStringLiteral("F"), QLatin1String(fatura)},
                             data::Param{QStringLiteral("O"), QLatin1String(ordem)}, data::Param{QStringLiteral("S"), saldo},
                             data::Param{QStringLiteral("T"), QLatin1String(situacao)}};
        // The invoice is added only when it is missing, so several duplicatas can be hung on one
        // Fatura by calling this again with another ordem.
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj) Select '01', :F, 'ZZ', :C "
                                "where not exists (Select 1 from CONTARECEBER where Empresa='01' and Fatura=:F and SerieDaFatura='ZZ')"),
                 p);
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Saldo, SituacaoDaDuplicata) "
                                "values ('01', :F, 'ZZ', :O, :S, :T)"),
                 p);
    }
    // The text of the page at (column, line); empty when nothing is there.
    static QString em(const print::Page &pagina, double coluna, double linha)
    {
        for (const print::PageItem &it : pagina.items)
            if (it.kind == print::PageItem::Kind::Text && qAbs(it.rectMm.left() - coluna) < 0.01 && qAbs(it.rectMm.top() / 4.0 - linha) < 0.6)
                return it.text;
        return {};
    }
    static bool temTexto(const print::Page &pagina, const QString &texto)
    {
        // Searches the whole page, for texts whose exact place does not matter.
        for (const print::PageItem &it : pagina.items)
            if (it.kind == print::PageItem::Kind::Text && it.text.trimmed() == texto)
                return true;
        return false;
    }

    test::BancoDoTeste banco{"cvcbl_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    print::PagePreviewHook anterior;
    // Stays empty until something is printed, which is how a test tells that no page came out.
    std::optional<print::PageDocument> visto;
};

TEST_F(ClientesBloqueados, SaldoSomaTodasAsDuplicatasEUmClienteSemNenhumDeveZero)
{
    bloqueado(QStringLiteral("11.000.000/0001-01"), QStringLiteral("ALFA COMERCIO DE PECAS E ACESSORIOS AUTOMOTIVOS LTDA"));
    bloqueado(QStringLiteral("22.000.000/0001-02"), QStringLiteral("BETA SEM DUPLICATAS"));
    duplicata(QStringLiteral("11.000.000/0001-01"), "00007001", "0000001", 1000.5, "ABERTA");
    duplicata(QStringLiteral("11.000.000/0001-01"), "00007001", "0000002", 234, "CANCELADA");
    db->exec(QStringLiteral("Insert into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) values "
                            "('11.000.000/0001-01', 'TELEFONE DE COBRANCA', '(11) 3333-4444 RAMAL 2222', 'MARIA')"));
    auto *tela = new billing::TForm_ClientesBloqueados(&f->broker(remote::identity::Faturamento));
    // The screen is never shown, so the list has to be filled by creating it.
    EXPECT_EQ(tela->ClientDataSet_ClientesBloqueados->recordCount(), 2);
    tela->Button_Imprimir->click();
    // The screen can go before the checks, as visto holds its own copy of the document.
    delete tela;
    ASSERT_TRUE(visto.has_value());
    ASSERT_EQ(visto->pages.size(), 1);
    const print::Page &p = visto->pages[0];
    EXPECT_EQ(em(p, 6, 3), QStringLiteral("18/12/2026"));
    EXPECT_EQ(em(p, 187, 3), QString::fromUtf8("Pág.:1"));
    EXPECT_EQ(em(p, 57, 3), QString::fromUtf8("RELATÓRIO DE CLIENTES BLOQUEADOS"));
    EXPECT_EQ(em(p, 3, 5), QStringLiteral("TRANSPORTADORA DEMO LTDA"));
    EXPECT_EQ(em(p, 177, 7), QStringLiteral("Saldo Devedor"));
    // by name: ALFA on line 9, BETA on line 10
    EXPECT_EQ(em(p, 3, 9).trimmed(), QStringLiteral("11.000.000/0001-01"));
    // Only the first 35 characters of the name fit the column, and on the next line only the first
    // 20 of the contact.
    EXPECT_EQ(em(p, 40, 9), QStringLiteral("ALFA COMERCIO DE PECAS E ACESSORIOS"));
    EXPECT_EQ(em(p, 115, 9), QStringLiteral("(11) 3333-4444 RAMAL"));
    // 1000.50 open plus 234.00 cancelled give 1234.50. Amounts are padded on the left to ten
    // characters, and em does not trim, so the alignment is checked as well.
    EXPECT_EQ(em(p, 183, 9), QStringLiteral("  1.234,50"));
    EXPECT_EQ(em(p, 183, 10), QStringLiteral("      0,00"));
}

TEST_F(ClientesBloqueados, SessentaEUmClientesOcupamDuasPaginas)
{
    // Numbers 000 to 060 with leading zeros, so that order by name is also order by number and
    // each client's line can be worked out.
    for (int i = 0; i < 61; ++i)
        bloqueado(QStringLiteral("33.000.%1/0001-00").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("CLIENTE %1").arg(i, 3, 10, QLatin1Char('0')));
    auto *tela = new billing::TForm_ClientesBloqueados(&f->broker(remote::identity::Faturamento));
    tela->Button_Imprimir->click();
    delete tela;
    ASSERT_TRUE(visto.has_value());
    ASSERT_EQ(visto->pages.size(), 2);
    // lines 9 to 60 hold 52 clients; the rest start the second page under the same heading
    EXPECT_EQ(em(visto->pages[0], 40, 60), QStringLiteral("CLIENTE 051"));
    EXPECT_EQ(em(visto->pages[1], 40, 9), QStringLiteral("CLIENTE 052"));
    EXPECT_EQ(em(visto->pages[1], 40, 17), QStringLiteral("CLIENTE 060"));
    EXPECT_EQ(em(visto->pages[1], 187, 3), QString::fromUtf8("Pág.:2"));
    EXPECT_TRUE(temTexto(visto->pages[1], QStringLiteral("CNPJ")));
}

TEST_F(ClientesBloqueados, SemClientesBloqueadosAvisa)
{
    auto *tela = new billing::TForm_ClientesBloqueados(&f->broker(remote::identity::Faturamento));
    EXPECT_EQ(tela->ClientDataSet_ClientesBloqueados->recordCount(), 0);
    tela->Button_Imprimir->click();
    delete tela;
    // With nothing to list, no document may reach the preview; the user gets only the message.
    EXPECT_FALSE(visto.has_value());
    ASSERT_FALSE(mensagens.messages.isEmpty());
    EXPECT_EQ(mensagens.messages.last().text, QString::fromUtf8("Não há Clientes Bloqueados"));
}

} // namespace
