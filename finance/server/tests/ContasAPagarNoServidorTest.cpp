// The payables on the server, on each engine: the payables other subsystems create, the pay
// method's cases (what each writes, and the refusals that write nothing), the cash-book rows a
// payment leaves, and over the wire the nested payable provider with its keys and row rules.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
namespace fs = cv::finance::server;
using data::ClientDataSet;
using data::FieldType;

namespace {

const QDate kHoje(2026, 12, 18);

struct Linha {
    const char *ordem;
    const char *marcada;
    double principal, desconto = 0, juros = 0;
    QVariant valor = {};
};

data::DataPacket listaDePagamento(const QString &controle, const QList<Linha> &linhas)
{
    data::DataPacket p;
    for (const auto &[nome, tipo] : {std::pair{"FilialLancamento", FieldType::FixedChar}, std::pair{"Controle", FieldType::FixedChar},
                                     std::pair{"Ordem", FieldType::FixedChar}, std::pair{"Valor", FieldType::Float},
                                     std::pair{"Marcada", FieldType::FixedChar}, std::pair{"XValorPrincipal", FieldType::Float},
                                     std::pair{"XDescontos", FieldType::Float}, std::pair{"XJuros", FieldType::Float}}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tipo == FieldType::FixedChar ? 12 : 0;
        p.fields << f;
    }
    for (const Linha &l : linhas)
        p.rows << data::Row{QStringLiteral("01"), controle, QLatin1String(l.ordem), l.valor, QString::fromLatin1(l.marcada).leftJustified(12),
                            l.principal, l.desconto, l.juros};
    return p;
}

class PagamentoDeContas : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        conn->exec(QStringLiteral("INSERT INTO PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) VALUES "
                                  "('0101', '0000', '1.01', '000000', 'DESPESAS GERAIS', 'SAIDAS')"));
        conn->exec(QStringLiteral("INSERT INTO ContaPagarConta (Filial, Conta, Sistema) VALUES ('01', '0201', 'CAIXA')"));
    }

    static QString novaConta(db::Connection &c, double valor, int parcelas, const QString &filial = QStringLiteral("01"))
    {
        fs::NovaContaPagar n;
        n.filialLancamento = filial;
        n.filial = QStringLiteral("01");
        n.tipoDeConta = QStringLiteral("BOLETO");
        n.chave = QStringLiteral("123");
        n.fornecedor = QStringLiteral("11.222.333/0001-81");
        n.diversos = QStringLiteral("FORNECEDOR DE TESTE");
        n.valor = valor;
        n.parcelas = parcelas;
        n.primeiroVencimento = kHoje.addDays(10);
        n.dataDaCompra = QDateTime(kHoje, QTime(0, 0));
        n.conta = QStringLiteral("0101");
        n.centroDeCusto = QStringLiteral("0101");
        db::Transaction tx(c);
        const QString controle = fs::geraContaPagar(c, n, QDateTime(kHoje, QTime(8, 0)));
        tx.commit();
        return controle;
    }
    QString novaConta(double valor, int parcelas) { return novaConta(*conn, valor, parcelas); }

    // Pays and commits; the refusal's message, empty when paid.
    QString paga(const QString &controle, const QList<Linha> &linhas, const QString &forma = {}, const QString &contaBancaria = QStringLiteral("002"),
                 std::optional<double> valorPago = {}, const QDate &data = kHoje, const QString &filial = QStringLiteral("01"),
                 const data::DataPacket &cheques = {})
    {
        fs::Pagamento p;
        p.forma = forma;
        p.data = data;
        p.lista = listaDePagamento(controle, linhas);
        p.conta = contaBancaria;
        p.cheques = cheques;
        p.temValorPago = valorPago.has_value();
        p.valorPago = valorPago.value_or(0);
        p.filial = filial;
        p.usuario = QStringLiteral("MARIA");
        p.hoje = kHoje;
        try {
            db::Transaction tx(*conn);
            fs::pagaContas(*conn, p);
            tx.commit();
        } catch (const fs::ErroDoFinanceiro &e) {
            return e.mensagem();
        }
        return {};
    }

    QString texto(const QString &sql) { return conn->scalar(sql).toString().trimmed(); }
    double valor(const QString &sql) { return conn->scalar(sql).toDouble(); }
    int conta(const QString &sql) { return conn->scalar(sql).toInt(); }
    QString situacao(const char *ordem)
    {
        return texto(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata WHERE Ordem='%1'").arg(QLatin1String(ordem)));
    }
    int escritos() { return conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicataCC")) + conta(QStringLiteral("SELECT COUNT(*) FROM Caixa")); }
};

TEST_F(PagamentoDeContas, OsCamposDasContasAPagarComoAsTelasOsVeem)
{
    struct Campo { const char *tabela, *coluna; FieldType tipo; int tamanho; bool chave; };
    const Campo campos[] = {
        {"ContaPagar", "FilialLancamento", FieldType::FixedChar, 2, true},
        {"ContaPagar", "Controle", FieldType::FixedChar, 12, true},
        {"ContaPagar", "TipoDeConta", FieldType::String, 20, false},
        {"ContaPagar", "Chave", FieldType::String, 20, false},
        {"ContaPagar", "Fornecedor", FieldType::String, 20, false},
        {"ContaPagar", "Diversos", FieldType::String, 60, false},
        {"ContaPagar", "Conta", FieldType::FixedChar, 4, false},
        {"ContaPagar", "Custo", FieldType::FixedChar, 4, false},
        {"ContaPagar", "FreferenciaPagamento", FieldType::String, 30, false},
        {"ContaPagar", "LancadoPeloSistema", FieldType::FixedChar, 3, false},
        {"ContaPagarDuplicata", "Ordem", FieldType::FixedChar, 7, true},
        {"ContaPagarDuplicata", "SituacaoDaDuplicata", FieldType::String, 20, false},
        {"ContaPagarDuplicata", "RealOuEstimativa", FieldType::FixedChar, 10, false},
        {"ContaPagarDuplicata", "ContaBancaria", FieldType::FixedChar, 3, false},
        {"ContaPagarDuplicataCC", "Sequencia", FieldType::FixedChar, 3, true},
        {"ContaPagarDuplicataCC", "CodigoDeLancamento", FieldType::FixedChar, 3, false},
        {"ContaPagarObservacao", "Linha", FieldType::FixedChar, 3, true},
        {"ContaPagarObservacao", "Observacao", FieldType::String, 150, false},
        {"ContaPagarCentroDeCusto", "CentroDeCusto", FieldType::FixedChar, 8, true},
        {"ContaPagarCentroDeCusto", "Ordem", FieldType::FixedChar, 7, true},
        {"ContaPagarTipoDeLancamento", "Descricao", FieldType::String, 30, false},
        {"Caixa", "OrdemDeLancamento", FieldType::String, 10, false},
        {"Caixa", "ContaCaixa", FieldType::String, 4, true},
    };
    for (const Campo &k : campos) {
        const data::DataPacket p = conn->query(QStringLiteral("SELECT %1 FROM %2 WHERE 1=0").arg(QLatin1String(k.coluna), QLatin1String(k.tabela)));
        ASSERT_EQ(p.fields.size(), 1) << k.tabela << "." << k.coluna;
        EXPECT_EQ(p.fields[0].type, k.tipo) << k.tabela << "." << k.coluna;
        EXPECT_EQ(p.fields[0].size, k.tamanho) << k.tabela << "." << k.coluna;
        EXPECT_EQ(p.fields[0].key, k.chave) << k.tabela << "." << k.coluna;
    }
    // fixed-width keys come back padded as the old clients saw them
    conn->exec(QStringLiteral("INSERT INTO ContaPagar (FilialLancamento, Controle) VALUES ('1', '7')"));
    conn->exec(QStringLiteral("INSERT INTO ContaPagarObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES ('1', '7', '1', 'X')"));
    const data::Row r = conn->query(QStringLiteral("SELECT FilialLancamento, Controle, Linha FROM ContaPagarObservacao")).rows.value(0);
    EXPECT_EQ(r.value(0).toString(), QStringLiteral("1 "));
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("7").leftJustified(12));
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("1  "));
}

TEST_F(PagamentoDeContas, OLancamentoAutomaticoDaContaEOCentro)
{
    fs::NovaContaPagar n;
    n.filialLancamento = n.filial = QStringLiteral("01");
    n.tipoDeConta = QStringLiteral("RPA");
    n.valor = 50;
    n.primeiroVencimento = kHoje;
    n.tipoDeLancamentoAutomatico = QStringLiteral("RPA");
    {
        db::Transaction tx(*conn);
        EXPECT_THROW(fs::geraContaPagar(*conn, n, QDateTime(kHoje, QTime(8, 0))), fs::ErroDoFinanceiro);
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagar")), 0);
    conn->exec(QStringLiteral("INSERT INTO LancamentoAutomaticoContaECusto (Filial, TipoDeLancamento, IdPlanoDeConta, IdCentroDeCusto) "
                              "VALUES ('01', 'RPA', '0101', '0202')"));
    db::Transaction tx(*conn);
    fs::geraContaPagar(*conn, n, QDateTime(kHoje, QTime(8, 0)));
    tx.commit();
    EXPECT_EQ(texto(QStringLiteral("SELECT Conta || Custo FROM ContaPagar")), QStringLiteral("01010202"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Conta || CentroDeCusto FROM ContaPagarCentroDeCusto")), QStringLiteral("01010202"));
}

TEST_F(PagamentoDeContas, DuasSessoesPagandoAMesmaParcela)
{
    const QString controle = novaConta(100.00, 3);
    fs::Pagamento p;
    p.data = p.hoje = kHoje;
    p.lista = listaDePagamento(controle, {{"001/003", "SIM", 33.33}});
    p.conta = QStringLiteral("002");
    p.filial = QStringLiteral("01");
    p.usuario = QStringLiteral("MARIA");
    std::mutex m;
    QStringList resultados;
    std::vector<std::thread> sessoes;
    for (int s = 0; s < 2; ++s)
        sessoes.emplace_back([&] {
            db::ConnectionHandle c = db->acquire();
            QString r = QStringLiteral("PAGO");
            try {
                db::Transaction tx(*c);
                fs::pagaContas(*c, p);
                tx.commit();
            } catch (const fs::ErroDoFinanceiro &e) {
                r = e.mensagem();
            }
            std::lock_guard<std::mutex> g(m);
            resultados << r;
        });
    for (std::thread &t : sessoes)
        t.join();
    ASSERT_EQ(resultados.size(), 2);
    EXPECT_EQ(resultados.count(QStringLiteral("PAGO")), 1) << resultados.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Caixa")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicataCC WHERE CodigoDeLancamento='002'")), 1);
}

TEST_F(PagamentoDeContas, OPagarDoSistemaTemUmLancamentoEUmRateioPorParcela)
{
    const QString controle = novaConta(200.00, 3);
    EXPECT_EQ(controle, QStringLiteral("000000000001"));
    EXPECT_EQ(novaConta(10, 1), QStringLiteral("000000000002"));
    EXPECT_EQ(texto(QStringLiteral("SELECT LancadoPeloSistema FROM ContaPagar WHERE Controle='000000000001'")), QStringLiteral("SIM"));
    const data::DataPacket dp = conn->query(QStringLiteral(
        "SELECT D.Ordem, D.Valor, D.Saldo, D.SituacaoDaDuplicata, L.Debito, C.Valor, C.CentroDeCusto, D.Vencimento FROM ContaPagarDuplicata D "
        "JOIN ContaPagarDuplicataCC L ON (L.FilialLancamento=D.FilialLancamento AND L.Controle=D.Controle AND L.Ordem=D.Ordem AND "
        "L.CodigoDeLancamento='001') JOIN ContaPagarCentroDeCusto C ON (C.FilialLancamento=D.FilialLancamento AND "
        "C.Controle=D.Controle AND C.Ordem=D.Ordem) WHERE D.Controle='000000000001' ORDER BY D.Ordem"));
    ASSERT_EQ(dp.rows.size(), 3);
    const double esperado[] = {66.67, 66.67, 66.66};
    for (int i = 0; i < 3; ++i) {
        const data::Row &r = dp.rows[i];
        EXPECT_EQ(r.value(0).toString(), QStringLiteral("00%1/003").arg(i + 1));
        for (int k : {1, 2, 4, 5})
            EXPECT_NEAR(r.value(k).toDouble(), esperado[i], 1e-9) << i << " col " << k;
        EXPECT_EQ(r.value(3).toString().trimmed(), QStringLiteral("ABERTA"));
        EXPECT_EQ(r.value(6).toString().trimmed(), QStringLiteral("0101"));
    }
}

TEST_F(PagamentoDeContas, VinteSessoesNumeramMilContasSemRepetir)
{
    std::mutex m;
    QStringList controles;
    std::vector<std::thread> sessoes;
    for (int s = 0; s < 20; ++s)
        sessoes.emplace_back([&] {
            db::ConnectionHandle c = db->acquire();
            QStringList meus;
            for (int i = 0; i < 50; ++i)
                meus << novaConta(*c, 10, 1);
            std::lock_guard<std::mutex> g(m);
            controles << meus;
        });
    for (std::thread &t : sessoes)
        t.join();
    ASSERT_EQ(controles.size(), 1000);
    controles.removeDuplicates();
    EXPECT_EQ(controles.size(), 1000);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT Controle) FROM ContaPagar WHERE FilialLancamento='01'")), 1000);
    EXPECT_EQ(texto(QStringLiteral("SELECT MAX(Controle) FROM ContaPagar")), QStringLiteral("000000001000"));
    // another branch numbers on its own
    EXPECT_EQ(novaConta(*conn, 10, 1, QStringLiteral("02")), QStringLiteral("000000000001"));
}

TEST_F(PagamentoDeContas, PagamentosQueSeGravam)
{
    struct Caso {
        const char *nome;
        QList<Linha> linhas;
        const char *forma;
        const char *situacao;
        double saldo, adiantamento;
        QStringList lancamentos;   // code:debit:credit after the launch
        const char *contaCaixa;
        bool estimativa = false;
    };
    const Caso casos[] = {
        {"integral", {{"001/003", "SIM", 33.33}}, "", "LIQUIDADA", 0, 33.33, {"002:0.00:33.33"}, "002"},
        {"parcial", {{"001/003", "SIM", 10.00}}, "", "ABERTA", 23.33, 10.00, {"002:0.00:10.00"}, "002"},
        {"desconto e juros", {{"001/003", " SIM ", 31.00, 3.33, 1.00}}, "", "LIQUIDADA", 0, 31.00,
         {"004:0.00:3.33", "003:1.00:0.00", "002:0.00:31.00"}, "002"},
        {"em dinheiro", {{"001/003", "SIM", 33.33}}, "PAGAMENTO EM DINHEIRO", "LIQUIDADA", 0, 33.33, {"002:0.00:33.33"}, "0201"},
        {"estimativa trocada", {{"001/003", "SIM", 40.00, 0, 0, 40.00}}, "", "LIQUIDADA", 0, 40.00, {"002:0.00:40.00"}, "002", true},
    };
    for (const Caso &c : casos) {
        conn->exec(QStringLiteral("DELETE FROM CaixaCentroDeCusto"));
        conn->exec(QStringLiteral("DELETE FROM Caixa"));
        conn->exec(QStringLiteral("DELETE FROM ContaPagarCentroDeCusto"));
        conn->exec(QStringLiteral("DELETE FROM ContaPagarDuplicataCC"));
        conn->exec(QStringLiteral("DELETE FROM ContaPagarDuplicata"));
        conn->exec(QStringLiteral("DELETE FROM ContaPagar"));
        const QString controle = novaConta(100.00, 3);
        if (c.estimativa)
            conn->exec(QStringLiteral("UPDATE ContaPagarDuplicata SET RealOuEstimativa='ESTIMATIVA' WHERE Ordem='001/003'"));
        ASSERT_EQ(paga(controle, c.linhas + QList<Linha>{{"002/003", "NAO", 33.33}}, QLatin1String(c.forma)), QString()) << c.nome;
        EXPECT_EQ(situacao("001/003"), QLatin1String(c.situacao)) << c.nome;
        EXPECT_EQ(situacao("002/003"), QStringLiteral("ABERTA")) << c.nome;
        EXPECT_NEAR(valor(QStringLiteral("SELECT Saldo FROM ContaPagarDuplicata WHERE Ordem='001/003'")), c.saldo, 1e-9) << c.nome;
        EXPECT_NEAR(valor(QStringLiteral("SELECT Adiantamento FROM ContaPagarDuplicata WHERE Ordem='001/003'")), c.adiantamento, 1e-9) << c.nome;
        EXPECT_EQ(texto(QStringLiteral("SELECT Usuario FROM ContaPagarDuplicata WHERE Ordem='001/003'")), QStringLiteral("MARIA"));
        EXPECT_EQ(texto(QStringLiteral("SELECT ContaBancaria FROM ContaPagarDuplicata WHERE Ordem='001/003'")),
                  QLatin1String(c.contaCaixa).size() == 3 ? QLatin1String(c.contaCaixa) : QLatin1String(""));
        if (c.saldo == 0)
            EXPECT_FALSE(conn->scalar(QStringLiteral("SELECT DataDaLiquidacao FROM ContaPagarDuplicata WHERE Ordem='001/003'")).isNull());
        QStringList lancados;
        const data::DataPacket l = conn->query(QStringLiteral("SELECT Sequencia, CodigoDeLancamento, Debito, Credito FROM "
                                                              "ContaPagarDuplicataCC WHERE Ordem='001/003' ORDER BY Sequencia"));
        ASSERT_GE(l.rows.size(), 2) << c.nome;
        EXPECT_EQ(l.rows[1].value(0).toString(), QStringLiteral("002")) << c.nome;   // the first payment is posting "002"
        for (qsizetype i = 1; i < l.rows.size(); ++i)
            lancados << QStringLiteral("%1:%2:%3").arg(l.rows[i].value(1).toString().trimmed())
                            .arg(l.rows[i].value(2).toDouble(), 0, 'f', 2).arg(l.rows[i].value(3).toDouble(), 0, 'f', 2);
        EXPECT_EQ(lancados, c.lancamentos) << c.nome;
        if (c.estimativa) {
            EXPECT_EQ(texto(QStringLiteral("SELECT RealOuEstimativa FROM ContaPagarDuplicata WHERE Ordem='001/003'")), QStringLiteral("REAL"));
            EXPECT_NEAR(valor(QStringLiteral("SELECT Debito FROM ContaPagarDuplicataCC WHERE Ordem='001/003' AND CodigoDeLancamento='001'")),
                        40.0, 1e-9);
        }
        // one cash-book movement, linked to its instalment, with its apportionment
        const data::DataPacket cx = conn->query(QStringLiteral("SELECT ContaCaixa, Filial, Debito, CPControle, CPOrdem, Sistema, "
                                                               "OrdemDeLancamento, Usuario, Controle FROM Caixa"));
        ASSERT_EQ(cx.rows.size(), 1) << c.nome;
        EXPECT_EQ(cx.rows[0].value(0).toString().trimmed(), QLatin1String(c.contaCaixa)) << c.nome;
        EXPECT_NEAR(cx.rows[0].value(2).toDouble(), c.adiantamento, 1e-9) << c.nome;
        EXPECT_EQ(cx.rows[0].value(3).toString().trimmed(), controle);
        EXPECT_EQ(cx.rows[0].value(4).toString().trimmed(), QStringLiteral("001/003"));
        EXPECT_EQ(cx.rows[0].value(5).toString().trimmed(), QStringLiteral("SIM"));
        EXPECT_EQ(cx.rows[0].value(6).toString().size(), 10);
        EXPECT_EQ(cx.rows[0].value(7).toString().trimmed(), QStringLiteral("MARIA"));
        EXPECT_NEAR(valor(QStringLiteral("SELECT SUM(Valor) FROM CaixaCentroDeCusto")), c.adiantamento, 1e-9) << c.nome;
    }
}

TEST_F(PagamentoDeContas, RecusasNaoGravamNada)
{
    const QString controle = novaConta(100.00, 3);
    conn->exec(QStringLiteral("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA' WHERE Ordem='003/003'"));
    const int antes = escritos();
    struct Caso {
        const char *nome;
        QList<Linha> linhas;
        QString forma;
        std::optional<double> valorPago;
        QDate data;
        QString filial;
        const char *mensagem;
    };
    const Caso casos[] = {
        {"data futura", {{"001/003", "SIM", 33.33}}, {}, {}, kHoje.addDays(1), QStringLiteral("01"), "posterior"},
        {"valor 0,02 fora das linhas", {{"001/003", "SIM", 33.33}, {"002/003", "SIM", 33.33}}, {}, 66.68, kHoje, QStringLiteral("01"), "difere"},
        {"terceira liquidada", {{"001/003", "SIM", 33.33}, {"002/003", "SIM", 33.33}, {"003/003", "SIM", 33.34}}, {}, {}, kHoje,
         QStringLiteral("01"), "LIQUIDADA"},
        {"mais que o saldo", {{"001/003", "SIM", 33.34}}, {}, {}, kHoje, QStringLiteral("01"), "maior que o saldo"},
        {"dinheiro sem caixa na filial", {{"001/003", "SIM", 33.33}}, QStringLiteral("PAGAMENTO EM DINHEIRO"), {}, kHoje, QStringLiteral("02"), "filial 02"},
        {"cheque sem cheque", {{"001/003", "SIM", 33.33}}, QStringLiteral("PAGAMENTO COM CHEQUE"), {}, kHoje, QStringLiteral("01"), "sem cheque"},
        {"nada marcado", {{"001/003", "NAO", 33.33}}, {}, {}, kHoje, QStringLiteral("01"), "Nenhuma"},
        {"parcela que nao existe", {{"009/009", "SIM", 1.00}}, {}, {}, kHoje, QStringLiteral("01"), "não encontrada"},
    };
    for (const Caso &c : casos) {
        const QString m = paga(controle, c.linhas, c.forma, QStringLiteral("002"), c.valorPago, c.data, c.filial);
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << m.toStdString();
        EXPECT_EQ(escritos(), antes) << c.nome;
        EXPECT_EQ(situacao("001/003"), QStringLiteral("ABERTA")) << c.nome;
    }
    // within a cent the amount passes
    EXPECT_EQ(paga(controle, {{"001/003", "SIM", 33.33}, {"002/003", "SIM", 33.33}}, {}, QStringLiteral("002"), 66.67), QString());
    EXPECT_EQ(situacao("002/003"), QStringLiteral("LIQUIDADA"));
}

TEST_F(PagamentoDeContas, ACompensacaoPagaPeloChequeEOCompensa)
{
    const QString controle = novaConta(100.00, 2);
    conn->exec(QStringLiteral("INSERT INTO Cheque (ContaBancaria, Cheque, Valor, Situacao, ChequeTipo, Filial, Controle, Ordem) VALUES "
                              "('003', 101, 50, 'CHEQUE IMPRESSO', 'PAGAR', '01', :C, '001/002')"),
               {P(QStringLiteral("C"), controle)});
    const qint64 id = conn->scalar(QStringLiteral("SELECT IDCheque FROM Cheque")).toLongLong();
    data::DataPacket cheques;
    for (const char *n : {"IDCheque", "Filial", "Controle", "Ordem", "Selecionado"}) {
        data::FieldDef f;
        f.name = QLatin1String(n);
        f.type = n[0] == 'I' ? FieldType::Integer : n[0] == 'S' ? FieldType::Boolean : FieldType::String;
        cheques.fields << f;
    }
    cheques.rows << data::Row{id, QStringLiteral("01"), controle, QStringLiteral("001/002"), true};
    ASSERT_EQ(paga(controle, {{"001/002", "SIM", 50.00}}, QStringLiteral("PAGAMENTO COM CHEQUE"), QString(), {}, kHoje.addDays(-1),
                   QStringLiteral("01"), cheques),
              QString());
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM Cheque")), QStringLiteral("COMPENSADO"));
    EXPECT_FALSE(conn->scalar(QStringLiteral("SELECT DataDeCompensacao FROM Cheque")).isNull());
    EXPECT_EQ(texto(QStringLiteral("SELECT ContaCaixa FROM Caixa")), QStringLiteral("003"));
    EXPECT_EQ(situacao("001/002"), QStringLiteral("LIQUIDADA"));
}

TEST_F(PagamentoDeContas, CadaMovimentoDeCaixaTemControleEOrdemProprios)
{
    const QString controle = novaConta(90.00, 3);
    ASSERT_EQ(paga(controle, {{"001/003", "SIM", 30}, {"002/003", "SIM", 10}}), QString());
    ASSERT_EQ(paga(controle, {{"002/003", "SIM", 20}, {"003/003", "SIM", 30}}), QString());
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Caixa")), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT Controle) FROM Caixa")), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(DISTINCT OrdemDeLancamento) FROM Caixa")), 4);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE CPOrdem='002/003'")), 2);
    EXPECT_EQ(texto(QStringLiteral("SELECT MIN(OrdemDeLancamento) FROM Caixa")), QStringLiteral("0000000001"));
    EXPECT_EQ(situacao("002/003"), QStringLiteral("LIQUIDADA"));
    // the second payment of an instalment is its next posting
    EXPECT_EQ(texto(QStringLiteral("SELECT MAX(Sequencia) FROM ContaPagarDuplicataCC WHERE Ordem='002/003'")), QStringLiteral("003"));
}

TEST_F(PagamentoDeContas, ORateioDoCaixaSegueODaParcela)
{
    const QString controle = novaConta(100.00, 1);
    conn->exec(QStringLiteral("UPDATE ContaPagarCentroDeCusto SET Valor=75"));
    conn->exec(QStringLiteral("INSERT INTO ContaPagarCentroDeCusto (FilialLancamento, Controle, Filial, Conta, CentroDeCusto, Ordem, Valor) "
                              "VALUES ('01', :C, '01', '0101', '0102', '001/001', 25)"),
               {P(QStringLiteral("C"), controle)});
    ASSERT_EQ(paga(controle, {{"001/001", "SIM", 10.01}}), QString());
    EXPECT_NEAR(valor(QStringLiteral("SELECT Valor FROM CaixaCentroDeCusto WHERE CentroDeCusto='0101'")), 7.51, 1e-9);
    EXPECT_NEAR(valor(QStringLiteral("SELECT Valor FROM CaixaCentroDeCusto WHERE CentroDeCusto='0102'")), 2.50, 1e-9);
}

} // namespace

namespace {

class ContaPagarPeloFio : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        c = f->connection();
        c->exec(QStringLiteral("INSERT INTO PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) SELECT '0901', '0000', "
                               "'9.01', '000000', 'CONTA DO TESTE', 'SAIDAS' WHERE NOT EXISTS (SELECT 1 FROM PlanoDeContas WHERE Id='0901')"));
        c->exec(QStringLiteral("INSERT INTO CentroDeCusto (Id, Parent, Conta, ContaReduzida, Descricao) SELECT '0901', '0000', '9.01', "
                               "'000000', 'CENTRO DO TESTE' WHERE NOT EXISTS (SELECT 1 FROM CentroDeCusto WHERE Id='0901')"));
    }

    void abre(ClientDataSet &ds, const QString &controle)
    {
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QStringLiteral("DataSetProvider_CP"));
        ds.setCommandText(QStringLiteral("Select * From CONTAPAGAR where FilialLancamento=:P0 and Controle=:P1"));
        ds.setParam(QStringLiteral("P0"), QStringLiteral("01"));
        ds.setParam(QStringLiteral("P1"), controle);
        ds.open();
    }
    static ClientDataSet *aninhado(ClientDataSet &ds, const char *campo)
    {
        ClientDataSet *d = ds.fieldByName(QLatin1String(campo))->nestedDataSet();
        if (!d->active())
            d->open();
        // the links the server carries from the payable, as the screen leaves them
        for (const char *k : {"FilialLancamento", "Controle"})
            d->fieldByName(QLatin1String(k))->setRequired(false);
        return d;
    }
    // A payable of three instalments with their launches, `observacoes` remark lines and an
    // apportionment row per instalment, entered as the entry screen does; the apply's error count.
    // `semLancamento`: the instalment (0-2) sent without its opening launch.
    int entra(const QStringList &linhasDeObservacao, const char *centro = "0901", const char *tipo = "BOLETO", const char *documento = "555",
              int semLancamento = -1)
    {
        ClientDataSet ds;
        abre(ds, QStringLiteral("X"));
        ds.fieldByName(QStringLiteral("Controle"))->setRequired(false);
        ds.append();
        ds.fieldByName(QStringLiteral("FilialLancamento"))->setValue(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Controle"))->setValue(QStringLiteral("123456789012"));
        ds.fieldByName(QStringLiteral("TipoDeConta"))->setValue(QLatin1String(tipo));
        ds.fieldByName(QStringLiteral("Chave"))->setValue(QLatin1String(documento));
        ds.fieldByName(QStringLiteral("Fornecedor"))->setValue(QStringLiteral("00.000.000/0000-00"));
        ds.fieldByName(QStringLiteral("Diversos"))->setValue(QStringLiteral("PAPELARIA CENTRAL"));
        ds.fieldByName(QStringLiteral("Conta"))->setValue(QStringLiteral("0901"));
        ds.fieldByName(QStringLiteral("Custo"))->setValue(QStringLiteral("0901"));
        ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("ValorDaCompra"))->setValue(100.0);
        ds.fieldByName(QStringLiteral("Parcelas"))->setValue(3);
        ds.post();
        ClientDataSet *dup = aninhado(ds, "SQLDataSet_CPDuplicata");
        const double valores[] = {33.33, 33.33, 33.34};
        for (int i = 0; i < 3; ++i) {
            const QString ordem = QStringLiteral("00%1/003").arg(i + 1);
            dup->append();
            dup->fieldByName(QStringLiteral("Ordem"))->setValue(ordem);
            dup->fieldByName(QStringLiteral("Vencimento"))->setValue(QDateTime(kHoje.addMonths(i + 1), QTime(0, 0)));
            dup->fieldByName(QStringLiteral("Valor"))->setValue(valores[i]);
            dup->fieldByName(QStringLiteral("Saldo"))->setValue(valores[i]);
            dup->fieldByName(QStringLiteral("SituacaoDaDuplicata"))->setValue(QStringLiteral("ABERTA"));
            dup->fieldByName(QStringLiteral("RealOuEstimativa"))->setValue(QStringLiteral("REAL"));
            dup->post();
            ClientDataSet *cc = aninhado(*dup, "SQLDataSet_CPDuplicataCC");
            if (i != semLancamento) {
                cc->append();
                cc->fieldByName(QStringLiteral("Ordem"))->setValue(ordem);
                cc->fieldByName(QStringLiteral("Sequencia"))->setValue(QStringLiteral("001"));
                cc->fieldByName(QStringLiteral("CodigoDeLancamento"))->setValue(QStringLiteral("001"));
                cc->fieldByName(QStringLiteral("Debito"))->setValue(valores[i]);
                cc->fieldByName(QStringLiteral("Credito"))->setValue(0.0);
                cc->post();
            }
            ClientDataSet *rateio = aninhado(ds, "SQLDataSet_CPCC");
            rateio->append();
            rateio->fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
            rateio->fieldByName(QStringLiteral("Conta"))->setValue(QStringLiteral("0901"));
            rateio->fieldByName(QStringLiteral("CentroDeCusto"))->setValue(QLatin1String(centro));
            rateio->fieldByName(QStringLiteral("Ordem"))->setValue(ordem);
            rateio->fieldByName(QStringLiteral("Valor"))->setValue(valores[i]);
            rateio->post();
        }
        ClientDataSet *obs = aninhado(ds, "SQLDataSet_CPObs");
        for (const QString &linha : linhasDeObservacao) {
            obs->append();
            obs->fieldByName(QStringLiteral("Linha"))->setValue(linha);
            obs->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("OBSERVACAO ") + linha);
            obs->fieldByName(QStringLiteral("Sistema"))->setValue(QStringLiteral("NAO"));
            obs->post();
        }
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Cancel;
        };
        return ds.applyUpdates(0);
    }
    QStringList recusas;
    int quantos(const char *tabela) { return c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt(); }

    test::BancoDoTeste banco{"cvcp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(ContaPagarPeloFio, APagarComTudoAninhadoNumUnicoApply)
{
    const int antes = quantos("ContaPagar");
    ASSERT_EQ(entra({QStringLiteral("001"), QStringLiteral("002")}), 0) << recusas.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(quantos("ContaPagar"), antes + 1);
    const QString controle =
        c->scalar(QStringLiteral("SELECT Controle FROM ContaPagar WHERE Chave='555' AND FilialLancamento='01'")).toString();
    EXPECT_NE(controle, QStringLiteral("123456789012"));   // the workstation's proposal never reaches a table
    EXPECT_EQ(controle.size(), 12);
    const data::Params k{P(QStringLiteral("C"), controle)};
    for (const auto &[tabela, n] : {std::pair{"ContaPagarDuplicata", 3}, std::pair{"ContaPagarDuplicataCC", 3},
                                    std::pair{"ContaPagarObservacao", 2}, std::pair{"ContaPagarCentroDeCusto", 3}}) {
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(tabela)), k)
                      .toInt(),
                  n)
            << tabela;
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE Controle='123456789012'")).toInt(), 0);

    ClientDataSet ds;
    abre(ds, controle);
    ASSERT_EQ(ds.recordCount(), 1);
    ClientDataSet *rateio = aninhado(ds, "SQLDataSet_CPCC");
    ASSERT_EQ(rateio->recordCount(), 3);
    EXPECT_EQ(rateio->fieldByName(QStringLiteral("DescricaoConta"))->asString().trimmed(), QStringLiteral("CONTA DO TESTE"));
    EXPECT_EQ(rateio->fieldByName(QStringLiteral("DescricaoCusto"))->asString().trimmed(), QStringLiteral("CENTRO DO TESTE"));
    EXPECT_EQ(rateio->fieldByName(QStringLiteral("ContaConta"))->asString().trimmed(), QStringLiteral("9.01"));
    ClientDataSet *dup = aninhado(ds, "SQLDataSet_CPDuplicata");
    ASSERT_EQ(dup->recordCount(), 3);
    EXPECT_EQ(aninhado(*dup, "SQLDataSet_CPDuplicataCC")->recordCount(), 1);
}

// An instalment without its opening launch could never be paid: the whole payable is refused,
// naming the instalment, and nothing of it is stored.
TEST_F(ContaPagarPeloFio, UmaParcelaSemOLancamentoInicialRecusaAContaInteira)
{
    const int antes = quantos("ContaPagar"), parcelasAntes = quantos("ContaPagarDuplicata");
    QString recusa;
    try {
        entra({QStringLiteral("001")}, "0901", "BOLETO", "556", 1);
    } catch (const data::RemoteError &e) {
        recusa = e.message();
    }
    EXPECT_EQ(recusa, QStringLiteral("A parcela 002/003 da conta a pagar não tem o lançamento inicial (código 001): a conta não foi gravada."));
    EXPECT_EQ(quantos("ContaPagar"), antes);
    EXPECT_EQ(quantos("ContaPagarDuplicata"), parcelasAntes);
    EXPECT_EQ(quantos("ContaPagarObservacao"), 0);
}

TEST_F(ContaPagarPeloFio, DocumentosAutomaticosContinuamDoMaiorGuardado)
{
    int n = 0;
    for (const char *doc : {"00000041", "0000004A", "ABC"})
        c->exec(QStringLiteral("INSERT INTO ContaPagar (FilialLancamento, Controle, TipoDeConta, Chave, Filial) VALUES ('01', :C, 'RECIBO', "
                               ":D, '01')"),
                {P(QStringLiteral("C"), QStringLiteral("99999999999%1").arg(++n)), P(QStringLiteral("D"), QLatin1String(doc))});
    ASSERT_EQ(entra({}, "0901", "RECIBO", ""), 0);
    ASSERT_EQ(entra({}, "0901", "RECIBO", ""), 0);
    const data::DataPacket docs = c->query(QStringLiteral("SELECT Chave FROM ContaPagar WHERE TipoDeConta='RECIBO' AND LancadoPeloSistema='NAO' "
                                                          "ORDER BY Chave"));
    ASSERT_EQ(docs.rows.size(), 2);
    EXPECT_EQ(docs.rows[0].value(0).toString().trimmed(), QStringLiteral("00000042"));
    EXPECT_EQ(docs.rows[1].value(0).toString().trimmed(), QStringLiteral("00000043"));
    // a typed document stays as typed
    ASSERT_EQ(entra({}, "0901", "RECIBO", "777"), 0);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagar WHERE TipoDeConta='RECIBO' AND Chave='777'")).toInt(), 1);
}

TEST_F(ContaPagarPeloFio, UmaLinhaQueQuebraAChaveDesfazTudo)
{
    const int antes = quantos("ContaPagar");
    EXPECT_GT(entra({QStringLiteral("001"), QStringLiteral("001")}), 0);
    EXPECT_EQ(quantos("ContaPagar"), antes);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE FilialLancamento='01' AND Controle NOT IN "
                                       "(SELECT Controle FROM ContaPagar WHERE FilialLancamento='01')")).toInt(),
              0);
    EXPECT_EQ(quantos("ContaPagarObservacao"), 0);
}

TEST_F(ContaPagarPeloFio, RegrasDasLinhas)
{
    // a row without cost centre refuses the whole payable
    const int antes = quantos("ContaPagar");
    EXPECT_GT(entra({}, "0000"), 0);
    EXPECT_EQ(quantos("ContaPagar"), antes);

    ASSERT_EQ(entra({QStringLiteral("001")}), 0);
    const QString controle = c->scalar(QStringLiteral("SELECT Controle FROM ContaPagar WHERE Chave='555'")).toString();
    const data::Params k{P(QStringLiteral("C"), controle)};
    const auto texto = [&](const char *sql) { return c->scalar(QLatin1String(sql), k).toString().trimmed(); };

    {   // a changed open instalment's value moves its launch
        ClientDataSet ds;
        abre(ds, controle);
        ClientDataSet *dup = aninhado(ds, "SQLDataSet_CPDuplicata");
        dup->first();
        dup->edit();
        dup->fieldByName(QStringLiteral("Valor"))->setValue(40.0);
        dup->post();
        EXPECT_EQ(ds.applyUpdates(0), 0);
        EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT Debito FROM ContaPagarDuplicataCC WHERE Controle=:C AND Ordem='001/003' AND "
                                                  "CodigoDeLancamento='001'"), k).toDouble(), 40.0);
    }
    {   // a "002" posting goes only through the pay method
        ClientDataSet ds;
        abre(ds, controle);
        ClientDataSet *dup = aninhado(ds, "SQLDataSet_CPDuplicata");
        dup->first();
        ClientDataSet *cc = aninhado(*dup, "SQLDataSet_CPDuplicataCC");
        cc->append();
        cc->fieldByName(QStringLiteral("Ordem"))->setValue(QStringLiteral("001/003"));
        cc->fieldByName(QStringLiteral("Sequencia"))->setValue(QStringLiteral("002"));
        cc->fieldByName(QStringLiteral("CodigoDeLancamento"))->setValue(QStringLiteral("002"));
        cc->fieldByName(QStringLiteral("Credito"))->setValue(10.0);
        cc->post();
        EXPECT_GT(ds.applyUpdates(0), 0);
        EXPECT_EQ(texto("SELECT COUNT(*) FROM ContaPagarDuplicataCC WHERE Controle=:C AND CodigoDeLancamento='002'"), QStringLiteral("0"));
    }
    {   // an open instalment is not settled, nor a payable marked the system's, through the provider
        struct Caso { const char *coluna; QVariant valor; bool daParcela; };
        for (const Caso &caso : {Caso{"SituacaoDaDuplicata", QStringLiteral("LIQUIDADA"), true},
                                 Caso{"DataDaLiquidacao", QDateTime(kHoje, QTime(0, 0)), true},
                                 Caso{"Estornado", QStringLiteral("SIM"), true},
                                 Caso{"LancadoPeloSistema", QStringLiteral("SIM"), false}}) {
            SCOPED_TRACE(caso.coluna);
            ClientDataSet ds;
            abre(ds, controle);
            ClientDataSet *alvo = caso.daParcela ? aninhado(ds, "SQLDataSet_CPDuplicata") : &ds;
            alvo->first();
            alvo->edit();
            alvo->fieldByName(QLatin1String(caso.coluna))->setValue(caso.valor);
            alvo->post();
            EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);
        }
        EXPECT_EQ(texto("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE Controle=:C AND (SituacaoDaDuplicata<>'ABERTA' OR "
                        "DataDaLiquidacao IS NOT NULL OR Estornado IS NOT NULL)"),
                  QStringLiteral("0"));
        EXPECT_NE(texto("SELECT LancadoPeloSistema FROM ContaPagar WHERE Controle=:C"), QStringLiteral("SIM"));
    }
    {   // a paid instalment is not edited
        c->exec(QStringLiteral("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA' WHERE Controle=:C AND Ordem='002/003'"), k);
        ClientDataSet ds;
        abre(ds, controle);
        ClientDataSet *dup = aninhado(ds, "SQLDataSet_CPDuplicata");
        dup->first();
        dup->next();
        dup->edit();
        dup->fieldByName(QStringLiteral("Vencimento"))->setValue(QDateTime(kHoje.addYears(1), QTime(0, 0)));
        dup->post();
        EXPECT_GT(ds.applyUpdates(0), 0);
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT Vencimento FROM ContaPagarDuplicata WHERE Controle=:C AND Ordem='002/003'"), k)
                      .toDateTime().date(),
                  kHoje.addMonths(2));
    }
    c->exec(QStringLiteral("UPDATE ContaPagar SET LancadoPeloSistema='SIM' WHERE Controle=:C"), k);
    {   // a system payable's value stays
        ClientDataSet ds;
        abre(ds, controle);
        ds.edit();
        ds.fieldByName(QStringLiteral("ValorDaCompra"))->setValue(1.0);
        ds.post();
        EXPECT_GT(ds.applyUpdates(0), 0);
        EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT ValorDaCompra FROM ContaPagar WHERE Controle=:C"), k).toDouble(), 100.0);
    }
    {   // but takes a remark line
        ClientDataSet ds;
        abre(ds, controle);
        ClientDataSet *obs = aninhado(ds, "SQLDataSet_CPObs");
        obs->append();
        obs->fieldByName(QStringLiteral("Linha"))->setValue(QStringLiteral("002"));
        obs->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("CONFERIDO"));
        obs->post();
        EXPECT_EQ(ds.applyUpdates(0), 0);
        EXPECT_EQ(texto("SELECT COUNT(*) FROM ContaPagarObservacao WHERE Controle=:C"), QStringLiteral("2"));
    }
}

TEST_F(ContaPagarPeloFio, OPagamentoPeloFioEmOnzeArgumentosEComDataEmNumero)
{
    ASSERT_EQ(entra({}), 0) << recusas.join(QLatin1Char('|')).toStdString();
    const QString controle = c->scalar(QStringLiteral("SELECT Controle FROM ContaPagar WHERE Chave='555'")).toString();
    remote::AppServer s = f->socket(remote::identity::Faturamento).appServer();
    const data::DataPacket lista = listaDePagamento(controle, {{"001/003", "SIM", 33.33}});
    EXPECT_TRUE(s.call("ContaPagar", {QString(), QString(), kHoje, QVariant::fromValue(lista), QStringLiteral("99"), QString(), QString(),
                                      QStringLiteral("002"), 0, QVariant::fromValue(data::DataPacket{}), 33.33})
                    .toBool());
    // the session's branch, whatever the fifth argument says
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Filial FROM Caixa WHERE CPControle=:C"), {P(QStringLiteral("C"), controle)}).toString().trimmed(),
              QStringLiteral("01"));
    // the compensation's date as a day count, its fraction the time of day
    const double diaEmNumero = double(QDate(1899, 12, 30).daysTo(kHoje));
    const data::DataPacket segunda = listaDePagamento(controle, {{"002/003", "SIM", 33.33}});
    EXPECT_TRUE(s.call("ContaPagar", {QString(), QString(), diaEmNumero + 0.5, QVariant::fromValue(segunda), QString(), QString(), QString(),
                                      QStringLiteral("002"), 0, QVariant::fromValue(data::DataPacket{})})
                    .toBool());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT DataDaLiquidacao FROM ContaPagarDuplicata WHERE Controle=:C AND Ordem='002/003'"),
                        {P(QStringLiteral("C"), controle)})
                  .toDateTime()
                  .date(),
              kHoje);
    // a refusal reaches the screen with its cause
    try {
        s.call("ContaPagar", {QString(), QString(), kHoje, QVariant::fromValue(segunda), QString(), QString(), QString(), QStringLiteral("002"), 0,
                              QVariant::fromValue(data::DataPacket{})});
        ADD_FAILURE() << "a paid instalment was paid again";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("LIQUIDADA"))) << e.message().toStdString();
    }
}

TEST_F(ContaPagarPeloFio, NaDemonstracaoPagaEmDinheiroPeloCaixaDaFilial)
{
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Configuracao FROM PlanoDeContasConfiguracao")).toString().trimmed(), QStringLiteral("0.00.000"));
    EXPECT_GT(c->scalar(QStringLiteral("SELECT COUNT(*) FROM CentroDeCusto WHERE ContaReduzida<>''")).toInt(), 0);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT AutoNumeracaoDoc FROM ContaPagarTipoDeConta WHERE TipoDeConta='RECIBO'")).toString().trimmed(),
              QStringLiteral("SIM"));
    ASSERT_EQ(entra({}), 0) << recusas.join(QLatin1Char('|')).toStdString();
    const QString controle = c->scalar(QStringLiteral("SELECT Controle FROM ContaPagar WHERE Chave='555'")).toString();
    EXPECT_TRUE(f->socket(remote::identity::Faturamento)
                    .appServer()
                    .call("ContaPagar", {QStringLiteral("PAGAMENTO EM DINHEIRO"), QString(), kHoje,
                                         QVariant::fromValue(listaDePagamento(controle, {{"001/003", "SIM", 33.33}})), QStringLiteral("01"),
                                         QString(), QString(), QStringLiteral("0901"), 0, QVariant::fromValue(data::DataPacket{})})
                    .toBool());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT ContaCaixa FROM Caixa WHERE CPControle=:C"), {P(QStringLiteral("C"), controle)}).toString().trimmed(),
              QStringLiteral("0012"));
}

TEST(ContaPagarDireitos, UmPerfilSemAsTelasDePagamentoNaoPaga)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvcpd_"};
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    try {
        f.socket(remote::identity::Faturamento)
            .appServer()
            .call("ContaPagar", {QString(), QString(), QDate::currentDate(), QVariant::fromValue(data::DataPacket{}), QString(), QString(),
                                 QString(), QStringLiteral("002"), 0, QVariant::fromValue(data::DataPacket{})});
        ADD_FAILURE() << "paid without the right";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
}

} // namespace
