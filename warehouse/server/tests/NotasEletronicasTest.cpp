// The shipper's invoices stored by the warehouse server, on each engine, from the demo's
// depositor, products and open order: an accepted invoice's answer carries its Controle at
// 56-67, its items found by their bar codes and linked to the order, the depositor the branch's
// setting; an unknown bar code or order, a missing setting and a second send are refused with
// their texts and leave nothing; two sessions sending one invoice store it once.
#include "warehouse/server/NotasDeEntrada.h"

#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <mutex>
#include <thread>

#include <gtest/gtest.h>

using namespace cv;

namespace notas_eletronicas {

// Sends electronic entry invoices to the warehouse server and compares the fixed-width answer with
// the rows found afterwards. Most checks go through envia, which makes the remote call and hands
// back its text. The answer is one status character, 54 of message and, on acceptance, 12 of
// Controle. Later queries use that Controle as their key, so the answer has to be cut correctly
// before any stored row can be found. The two-session test leaves the remote call out and runs the
// server function on two pooled connections.
const QString kFornecedor = QStringLiteral("33.445.566/0001-86");

// One item line as a test writes it. An ean of "" stands for a line without a bar code; a null
// pointer is not used here.
struct ItemDoArquivo {
    const char *ean, *unidade;
    double quantidade, valor;
};

struct NotasEletronicas : ::testing::Test {
    NotasEletronicas() : banco("cvnfel_") { f = std::make_unique<test::ServerFixture>(banco.opcoes); }
    // Trimmed, so blank padding in a column does not decide a comparison.
    QString texto(const QString &sql) { return f->connection()->scalar(sql).toString().trimmed(); }
    // The table name goes into the statement text because a table name cannot be a bound
    // parameter. Pass literals only.
    int contagem(const char *tabela) { return f->connection()->scalar(QStringLiteral("Select Count(*) From %1").arg(QLatin1String(tabela))).toInt(); }

    // The 29 arguments as the import screen sends them; what the server must not trust is set
    // to something else on purpose.
    QString envia(const char *numero, const QList<ItemDoArquivo> &itens, const char *pedido = "009501")
    {
        // The item table travels inside the argument list as a packet. Its fields are declared
        // first, and the values appended to the rows below must follow this same order, since they
        // are matched by position.
        data::DataPacket p;
        for (const char *c : {"FilialLancamento", "Controle", "Sequencia", "Quantidade", "Unidade", "ValorUnitario", "Ean13", "LoteDeOrigem"}) {
            data::FieldDef d;
            d.name = QLatin1String(c);
            p.fields.append(d);
        }
        // Sequencia is counted from 1 within one send, and the origin lot takes the same number,
        // so the second item carries 2 and COD-2. That lets a stored row be traced to the item it
        // came from.
        int n = 0;
        for (const ItemDoArquivo &i : itens)
            p.rows.append({QStringLiteral("99"), QStringLiteral("1"), QString::number(++n), i.quantidade, QLatin1String(i.unidade), i.valor,
                           QLatin1String(i.ean), QStringLiteral("COD-%1").arg(n)});
        // Arguments are positional. The branch goes out as 99 and the Controle as 1, while the
        // tests expect the rows under branch 01 with a number from the counter. The order number
        // is the last argument.
        remote::Args a{"99", "1", "99", "UNI", numero, QDate(2026, 12, 29), QDate(2026, 12, 30), "11.222.333/0001-81", kFornecedor,
                       "6123456700011", "ENTRADA EFETUADA", "1949", 100.0, 12.0, 0.0, 0.0, 100.0, 0.0, 0.0, 0.0, 0.0, 100.0, "2", 3.0, 5.5,
                       0.0, "DIGITADA", QVariant::fromValue(p), pedido};
        // A remote error becomes text beginning with "erro: ". Its first character is neither 0
        // nor 1, so a status check fails and the message shows up in the test output.
        try {
            return f->broker(remote::identity::Logistica).appServer().call(QStringLiteral("NotaFiscalDeEntradaEletronica"), a).toString();
        } catch (const data::RemoteError &e) {
            return QStringLiteral("erro: ") + e.message();
        }
    }

    // Declared before f because f is built from banco.opcoes. Members are destroyed in reverse, so
    // the fixture goes before the database it uses.
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
};

TEST_F(NotasEletronicas, aceitaGuardaPeloEanEPedidoComOControleNaResposta)
{
    CV_REQUIRE_ENGINE();
    const QString r = envia("009601", {{"7891234567895", "CX", 2, 35}, {"7891234567901", "PC", 8, 19.9}});
    // 1 + 54 + 12 = 67. Stopping here keeps the cuts below from reading a refusal or an error text
    // as a Controle.
    ASSERT_EQ(r.size(), 67) << r.toStdString();
    EXPECT_EQ(r.left(1), QStringLiteral("0"));
    EXPECT_EQ(r.mid(1, 54).trimmed(), QString::fromUtf8("Nota fiscal 009601 série UNI inserida"));
    const QString controle = r.mid(55, 12);
    // the demo's own invoice holds 9502 of the branch's counter
    EXPECT_EQ(controle, QStringLiteral("000000009503"));
    const auto nota = f->connection()->query(
        QStringLiteral("Select Filial, Cliente, Remetente, Destinatario, Situacao, OrigemDaNota, NotaFiscal, TotalDaNota, FreteCifFob, "
                       "QuantidadeDeVolumes, Emissao, Entrada From NotaFiscalDeEntrada where FilialLancamento = '01' and Controle = :C"),
        {data::Param{QStringLiteral("C"), controle}});
    // Exactly one header row under branch 01. The test stops otherwise, since first() needs a row.
    ASSERT_EQ(nota.rows.size(), 1);
    const auto &n = nota.rows.first();
    EXPECT_EQ(n.value(0).toString().trimmed(), QStringLiteral("01"));
    // the depositor of the setting and the order's recipient, not the screen's copies
    EXPECT_EQ(n.value(1).toString().trimmed(), QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(n.value(2).toString().trimmed(), kFornecedor);
    EXPECT_EQ(n.value(3).toString().trimmed(), QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(n.value(4).toString().trimmed(), QStringLiteral("AGUARDANDO ROMANEIO"));
    EXPECT_EQ(n.value(5).toString().trimmed(), QStringLiteral("ELETRONICA"));
    // The total is stored as sent and not summed from the items, which would give 2 x 35 + 8 x
    // 19.9 = 229.2.
    EXPECT_DOUBLE_EQ(n.value(7).toDouble(), 100.0);
    EXPECT_EQ(n.value(8).toString().trimmed(), QStringLiteral("2"));
    EXPECT_EQ(n.value(9).toInt(), 3);
    EXPECT_EQ(n.value(10).toDateTime().date(), QDate(2026, 12, 29));
    EXPECT_EQ(n.value(11).toDateTime().date(), QDate(2026, 12, 30));
    const auto itens = f->connection()->query(
        QStringLiteral("Select Sequencia, CodigoDoProduto, Unidade, Quantidade, ControlePedido, LoteDeOrigem, PalletGerado From NotaFiscalDeEntradaItem "
                       "where FilialLancamento = '01' and Controle = :C order by Sequencia"),
        {data::Param{QStringLiteral("C"), controle}});
    // Each item row is joined into one text, so a single comparison covers the column values, the
    // number of rows and their order.
    QStringList linhas;
    for (const auto &i : itens.rows) {
        QStringList c;
        for (int k = 0; k < i.size(); ++k)
            c << i.value(k).toString().trimmed();
        linhas << c.join(u'|');
    }
    // a unit the product has no packaging for takes the bar code's
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("001|0000000001|CX|2|000000009501|COD-1|NAO"),
                                   QStringLiteral("002|0000000002|UN|8|000000009501|COD-2|NAO")}));
    // Two items were linked to the order, yet the table pairing order and invoice holds one row:
    // the pair is recorded once, not per item.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From PedidoNotaFiscalDeEntrada where ControlePedido = '000000009501' and ControleNotaFiscal = '%1'")
                        .arg(controle)),
              QStringLiteral("1"));

    // the dock check the screen asks for next gets the divergence against the open order
    f->broker(remote::identity::Logistica).appServer().call(QStringLiteral("ConferenciaNotaDeEntrada"), {"01", controle});
    // Divergencia is read only after the check has run, because that call is what this expectation
    // tests.
    EXPECT_EQ(texto(QStringLiteral("Select Divergencia From NotaFiscalDeEntradaItem where Controle = '%1' and Sequencia = '001'").arg(controle)),
              QStringLiteral("-800"));
}

TEST_F(NotasEletronicas, recusasNaoGuardamNada)
{
    CV_REQUIRE_ENGINE();
    // This invoice must be accepted first: the last case below sends the same number again and
    // needs it in place. The counts are taken after it, so any later growth comes from a refused
    // send.
    ASSERT_EQ(envia("009602", {{"7891234567895", "CX", 1, 35}}).left(1), QStringLiteral("0"));
    const int notas = contagem("NotaFiscalDeEntrada"), itens = contagem("NotaFiscalDeEntradaItem"), ligacoes = contagem("PedidoNotaFiscalDeEntrada");
    struct Caso { const char *nome, *numero, *ean, *pedido, *mensagem; };
    // Each case departs from the accepted invoice in one respect, so the expected text names the
    // only possible reason. In the case without a bar code the message ends after "EAN", as the
    // comparison trims what follows.
    for (const Caso &c : {Caso{"EAN desconhecido", "009603", "7890000000000", "009501", "Produto não cadastrado para o EAN 7890000000000"},
                          Caso{"sem EAN", "009604", "", "009501", "Produto não cadastrado para o EAN"},
                          Caso{"pedido desconhecido", "009605", "7891234567895", "777777", "Pedido 777777 não encontrado para o remetente"},
                          Caso{"segundo envio", "009602", "7891234567895", "009501", "Nota fiscal 009602 série UNI já importada"}}) {
        SCOPED_TRACE(c.nome);
        const QString r = envia(c.numero, {{c.ean, "CX", 1, 35}}, c.pedido);
        EXPECT_EQ(r.left(1), QStringLiteral("1"));
        EXPECT_EQ(r.mid(1, 54).trimmed(), QString::fromUtf8(c.mensagem));
        // All three tables are counted, so a refusal that comes after the header was written would
        // still be noticed.
        EXPECT_EQ(contagem("NotaFiscalDeEntrada"), notas);
        EXPECT_EQ(contagem("NotaFiscalDeEntradaItem"), itens);
        EXPECT_EQ(contagem("PedidoNotaFiscalDeEntrada"), ligacoes);
    }
    // The packet has its fields but no rows. The number 009606 is new, so the refusal cannot be
    // the one for a repeated invoice.
    EXPECT_EQ(envia("009606", {}).mid(1, 54).trimmed(), QStringLiteral("Nota fiscal 009606 sem itens"));
    // without the branch's depositor nothing can be stored
    f->connection()->exec(QStringLiteral("Delete From LOGISTICACONFIGURACAO where Configuracao = 'CLIENTE DA IMPORTACAO'"));
    EXPECT_EQ(envia("009607", {{"7891234567895", "CX", 1, 35}}).mid(1, 54).trimmed(), QString::fromUtf8("Cliente da importação não configurado na filial"));
    EXPECT_EQ(contagem("NotaFiscalDeEntrada"), notas);
}

TEST_F(NotasEletronicas, duasSessoesEnviandoAMesmaNotaGuardamUma)
{
    CV_REQUIRE_ENGINE();
    appserver::DbService &servico = f->database();
    // Filled once and handed to both threads, so the two sessions compete for the same supplier,
    // series and number.
    warehouse::server::NotaEletronica n;
    n.serieDaNotaFiscal = QStringLiteral("UNI");
    n.notaFiscal = QStringLiteral("009610");
    n.remetente = kFornecedor;
    n.destinatario = QStringLiteral("61.234.567/0001-17");
    n.pedido = QStringLiteral("009501");
    warehouse::server::ItemEletronico i;
    i.ean13 = QStringLiteral("7891234567895");
    i.unidade = QStringLiteral("CX");
    i.quantidade = 1;
    n.itens << i;
    std::mutex m;
    QStringList respostas;
    // Each thread takes its own connection and transaction, since the conflict has to arise in the
    // database. The losing session must report through its answer: an exception leaving a thread
    // function would end the whole test program.
    auto sessao = [&] {
        auto c = servico.database().acquire();
        db::Transaction tx(*c);
        const QString r = warehouse::server::NotaFiscalDeEntradaEletronica(*c, QStringLiteral("01"), n, QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
        tx.commit();
        // The list is shared by both threads, so the append is guarded. The lock is taken after
        // the commit and therefore does not serialise the database work under test.
        std::lock_guard<std::mutex> l(m);
        respostas << r.left(1);
    };
    std::thread a(sessao), b(sessao);
    // Both joins come before the list is read and before the locals captured by reference go out
    // of scope.
    a.join();
    b.join();
    // Which session wins is not fixed; sorting makes "0" then "1" the expected result either way.
    respostas.sort();
    EXPECT_EQ(respostas, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From NotaFiscalDeEntrada where NotaFiscal = '009610'")), QStringLiteral("1"));
}

} // namespace notas_eletronicas
