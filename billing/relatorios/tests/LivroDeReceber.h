/*
 * Gives each test a server and database of its own, writes the rows it asks for and captures what
 * the screens print. A derived fixture runs this SetUp first, then adds an invoice, its
 * instalments and their entries. The three are tied only by company, number and order, which the
 * caller must repeat exactly. A printed page document reaches the tests through the preview hook,
 * which copies it into `visto`, and messages are read from `mensagens`. The static helpers then
 * search the captured pages by position or by text.
 */
#pragma once
// The receivables reports' tests share one seeded ledger on the in-process server (SQLite or
// PostgreSQL): clients of two companies, bearers, invoices and their instalments and entries
// written straight into the tables, with the server clock fixed.
#include "appserver/db/Database.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ImpressosDeTexto.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <optional>

namespace cv::test {

class LivroDeReceber : public ::testing::Test {
protected:
    void SetUp() override
    {
        // May leave SetUp early with the test skipped, before `f` and `db` are set. Derived
        // fixtures test `IsSkipped()` for this reason.
        CV_REQUIRE_ENGINE();
        f = std::make_unique<ServerFixture>(banco.opcoes);
        db = f->connection();
        // The seeded due dates are overdue or still to come relative to this day; moving it
        // changes the expected sums.
        f->setClock(QDateTime(QDate(2026, 4, 10), QTime(11, 0)));
        // Entries and instalments go before `CONTARECEBER`, the invoices they refer to, so no row
        // is left pointing at a deleted one.
        for (const char *t : {"CONTARECEBERDUPLICATACC", "CONTARECEBERDUPLICATA", "CONTARECEBERCONHECIMENTO", "ContaReceberHistorico",
                              "CONTARECEBER"})
            db->exec(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
        shell::Config().RazaoSocial = QStringLiteral("  TRANSPORTADORA DEMO LTDA ");
        // Each preview replaces the one before, so `visto` holds only the latest. The hook in
        // place before is kept for TearDown.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { visto = d; });
        portador(QStringLiteral("001"), QStringLiteral("CAIXA"));
        portador(QStringLiteral("101"), QStringLiteral("BANCO ALFA COBRANCA"));
        portador(QStringLiteral("102"), QStringLiteral("BANCO BETA CARTEIRA"));
        cliente(QStringLiteral("11.111.111/0001-11"), QStringLiteral("ALFA PECAS LTDA"));
        cliente(QStringLiteral("11.111.111/0002-92"), QStringLiteral("ALFA PECAS FILIAL"));
        cliente(QStringLiteral("22.222.222/0001-22"), QStringLiteral("BETA MOVEIS S/A"));
    }
    void TearDown() override
    {
        // CV_SHOTS=<folder> keeps each test's last report as a PDF, to look at
        if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty() && visto) {
            // The suite and test names make up the file name, so tests do not overwrite each
            // other's PDF. A test that printed nothing, or reset `visto` at the end, writes none.
            const auto *t = ::testing::UnitTest::GetInstance()->current_test_info();
            print::exportPdf(*visto, shots + u'/' + QLatin1String(t->test_suite_name()) + u'_' + QLatin1String(t->name()) + ".pdf");
        }
        // The installed hook captures `this`, so it must be gone before the fixture is destroyed.
        print::setPagePreviewHook(anterior);
        // The connection is let go before the server that handed it out.
        db = {};
        f.reset();
    }
    // Deletes before inserting, so a code already in the table is replaced rather than duplicated.
    void portador(const QString &codigo, const QString &descricao)
    {
        db->exec(QStringLiteral("Delete from CONTABANCARIA where CodigoDaConta=:C"), {data::Param{QStringLiteral("C"), codigo}});
        db->exec(QStringLiteral("Insert into CONTABANCARIA (CodigoDaConta, Descricao, Empresa, Filial) values (:C, :D, '01', '01')"),
                 {data::Param{QStringLiteral("C"), codigo}, data::Param{QStringLiteral("D"), descricao}});
    }
    void cliente(const QString &cnpj, const QString &razao)
    {
        db->exec(QStringLiteral("Delete from CLIENTE where Cnpj=:C"), {data::Param{QStringLiteral("C"), cnpj}});
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia, Filial, TipoDeEndereco, Endereco, Numero, Cidade, Uf) "
                                "values (:C, :R, :R, '01', 'RUA', 'DAS FLORES', '100', 'SAO PAULO', 'SP')"),
                 {data::Param{QStringLiteral("C"), cnpj}, data::Param{QStringLiteral("R"), razao}});
    }
    // An invalid date becomes a null, still typed as DateTime. This is how an unsettled duplicata
    // gets an empty `Liquidacao`.
    static data::Param quando(const char *nome, const QDateTime &d)
    {
        return {QLatin1String(nome), d.isValid() ? QVariant(d) : QVariant(), data::FieldType::DateTime};
    }
    // Issues at 09:30, not at midnight, so an invoice of the period's last day is missed by any
    // filter that compares with 00:00 of that day. The invoice value is written as 0, so amounts
    // in a report have to come from the duplicatas.
    void fatura(const QString &empresa, const QString &numero, const QString &cnpj, const QDate &emissao, double desconto = 0,
                const QString &situacao = QStringLiteral("ATIVA"))
    {
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, "
                                "Desconto, Refaturado, SituacaoDaFatura, SituacaoImpressao) values (:E, :F, 'F01', :C, :D, :D, 0, :Ds, 0, "
                                ":S, 'FATURA IMPRESSA')"),
                 {data::Param{QStringLiteral("E"), empresa}, data::Param{QStringLiteral("F"), numero}, data::Param{QStringLiteral("C"), cnpj},
                  quando("D", QDateTime(emissao, QTime(9, 30))), data::Param{QStringLiteral("Ds"), desconto},
                  data::Param{QStringLiteral("S"), situacao}});
    }
    // `saldo` is stored as given and never worked out from the entries. An empty bearer is written
    // as null, and leaving out `liquidacao` leaves the duplicata without a settlement date.
    void duplicata(const QString &empresa, const QString &numero, const QString &ordem, const QDateTime &vencimento, double valor,
                   double saldo, const QString &portador, const QString &situacao = QStringLiteral("ABERTA"),
                   const QDateTime &liquidacao = {})
    {
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Liquidacao, "
                                "ValorDaDuplicata, Saldo, Desconto, Acrescimo, Portador, SituacaoDaDuplicata, CodigoDoProduto, Banco) values "
                                "(:E, :F, 'F01', :O, :V, :L, :Vl, :S, 0, 0, :P, :Si, '00001', '237')"),
                 {data::Param{QStringLiteral("E"), empresa}, data::Param{QStringLiteral("F"), numero}, data::Param{QStringLiteral("O"), ordem},
                  quando("V", vencimento), quando("L", liquidacao), data::Param{QStringLiteral("Vl"), valor},
                  data::Param{QStringLiteral("S"), saldo}, data::Param{QStringLiteral("P"), portador.isEmpty() ? QVariant() : portador},
                  data::Param{QStringLiteral("Si"), situacao}});
    }
    // Adds one entry without touching the duplicata's balance. The same date serves for processing
    // and for the entry itself, and `seq` tells apart the entries of one duplicata.
    void lancamento(const QString &empresa, const QString &numero, const QString &ordem, const QString &seq, const QString &codigo,
                    const QDateTime &processado, double debito, double credito, const QString &estornado = QStringLiteral("NAO"))
    {
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values "
                                "(:E, :F, 'F01', :O, :Q, :C, :D, :D, :Db, :Cr, :Es)"),
                 {data::Param{QStringLiteral("E"), empresa}, data::Param{QStringLiteral("F"), numero}, data::Param{QStringLiteral("O"), ordem},
                  data::Param{QStringLiteral("Q"), seq}, data::Param{QStringLiteral("C"), codigo}, quando("D", processado),
                  data::Param{QStringLiteral("Db"), debito}, data::Param{QStringLiteral("Cr"), credito},
                  data::Param{QStringLiteral("Es"), estornado}});
    }

    // The text at (column, line) of a page: items whose left edge is the column and whose
    // baseline is on that line; empty when none.
    static QString em(const print::Page &pagina, double coluna, double linha)
    {
        // Lines are 4 mm apart and columns are plain millimetres: (60, 7) looks for a left edge at
        // 60 mm and a top at 28 mm. The small tolerance absorbs floating-point error only.
        for (const print::PageItem &it : pagina.items)
            if (it.kind == print::PageItem::Kind::Text && qAbs(it.rectMm.left() - coluna) < 0.01 && qAbs(it.rectMm.top() / 4.0 - linha) < 0.01)
                return it.text;
        return {};
    }
    // Wants the exact text, unlike `conta`. The pointer leads into the page given and is valid
    // only while that page lives; null when there is no match.
    static const print::PageItem *item(const print::Page &pagina, const QString &texto)
    {
        for (const print::PageItem &it : pagina.items)
            if (it.kind == print::PageItem::Kind::Text && it.text == texto)
                return &it;
        return nullptr;
    }
    // Counts the texts that begin with `texto` on all pages, so a short number also counts longer
    // texts starting with it.
    static int conta(const print::PageDocument &doc, const QString &texto)
    {
        int n = 0;
        for (const print::Page &p : doc.pages)
            for (const print::PageItem &it : p.items)
                n += it.kind == print::PageItem::Kind::Text && it.text.startsWith(texto);
        return n;
    }

    // Declared before `f`, so it is destroyed after the server that was opened with its options.
    BancoDoTeste banco{"cvrel_"};
    std::unique_ptr<ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    print::PagePreviewHook anterior;
    // Empty means that no page was previewed. Tests that print more than once reset it in between.
    std::optional<print::PageDocument> visto;
};

} // namespace cv::test
