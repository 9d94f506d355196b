#include "finance/server/ContasPagasDaDemo.h"

#include "appserver/db/Schema.h"
#include "finance/server/ContasAPagar.h"

namespace cv::finance::server {


data::DataPacket listaDeUmaParcela(const QString &filial, const QString &controle, const QString &ordem, double principal)
{
    using data::FieldType;
    data::DataPacket p;
    for (const auto &[nome, tipo] : {std::pair{"FilialLancamento", FieldType::FixedChar}, std::pair{"Controle", FieldType::FixedChar},
                                     std::pair{"Ordem", FieldType::FixedChar}, std::pair{"Marcada", FieldType::FixedChar},
                                     std::pair{"XValorPrincipal", FieldType::Float}}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tipo == FieldType::FixedChar ? 12 : 0;
        p.fields << f;
    }
    p.rows << data::Row{filial, controle, ordem, QStringLiteral("SIM"), principal};
    return p;
}

void semeiaContasPagasDaDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c)
        || c.scalar(QStringLiteral("Select Count(*) from ContaPagar where Chave=:C"), {data::Param{QStringLiteral("C"), QLatin1String(ContasDaDemoPagas[0].chave)}})
                   .toInt() > 0
        || c.scalar(QStringLiteral("Select Count(*) from PlanoDeContas where Id='0004'")).toInt() == 0)
        return;
    db::Transaction tx(c);
    db::insertIfMissing(c, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")},
                        {QStringLiteral("Cnpj"), QStringLiteral("Filial"), QStringLiteral("RazaoSocial"), QStringLiteral("Fantasia")},
                        {QLatin1String(FornecedorDaDemoPaga), QStringLiteral("02"), QStringLiteral("IMOBILIARIA BOA VISTA LTDA"),
                         QStringLiteral("BOA VISTA")});
    const QDate hoje = QDate::currentDate();
    // filial, type, document, supplier, account, cost centre, instalment amount, instalments,
    // purchase and first due in days from today, and the days (from each due date) the paid
    // instalments were paid
    // per document of ContasDaDemoPagas: the supplier's name, account, cost centre, instalment
    // amount, instalments, purchase and first due in days from today, and the days (from each due
    // date) its first instalments were paid
    struct Conta { const char *nome, *conta, *centro; double valor; int parcelas, compra, vencimento; QList<int> pagas; int peloBanco = -1; };
    // the stationery's second instalment is paid by transfer from billing's bank account, so the
    // financial report has a paying bank account to group by; every other payment in cash
    const bool temBanco = !c.scalar(QStringLiteral("Select CodigoDaConta from ContaBancaria where CodigoDaConta='002'")).isNull();
    const Conta contas[] = {
        {"PAPELARIA CENTRAL LTDA", "0003", "0003", 150.0, 3, -75, -45, {0, -2}, temBanco ? 1 : -1},
        {"AUTO POSTO RODOVIA LTDA", "0006", "0007", 420.5, 2, -35, -20, {1}},
        {"IMOBILIARIA BOA VISTA LTDA", "0004", "0004", 1800.0, 2, -40, -25, {0}},
        // open and overdue: the instalments report's first selection (due up to today) shows it
        {"AUTO POSTO RODOVIA LTDA", "0006", "0007", 310.0, 1, -12, -3, {}},
    };
    static_assert(std::size(contas) == std::size(ContasDaDemoPagas));
    for (size_t i = 0; i < std::size(contas); ++i) {
        const Conta &k = contas[i];
        const ContaDaDemoPaga &doc = ContasDaDemoPagas[i];
        NovaContaPagar n;
        n.filialLancamento = n.filial = QLatin1String(doc.filial);
        n.tipoDeConta = QLatin1String(doc.tipo);
        n.chave = QLatin1String(doc.chave);
        n.fornecedor = QLatin1String(doc.cnpj);
        n.diversos = QLatin1String(k.nome);
        n.valor = k.valor * k.parcelas;
        n.parcelas = k.parcelas;
        n.primeiroVencimento = hoje.addDays(k.vencimento);
        n.dataDaCompra = QDateTime(hoje.addDays(k.compra), QTime(0, 0));
        n.conta = QLatin1String(k.conta);
        n.centroDeCusto = QLatin1String(k.centro);
        const QString controle = geraContaPagar(c, n, n.dataDaCompra);
        for (int p = 0; p < k.pagas.size(); ++p) {
            Pagamento pg;
            const bool peloBanco = p == k.peloBanco;
            pg.forma = QLatin1String(peloBanco ? "PAGAMENTO VIA TED" : FormaDinheiro);
            if (peloBanco)
                pg.conta = QStringLiteral("002");
            pg.data = std::min(hoje, n.primeiroVencimento.addDays(30 * p + k.pagas[p]));
            pg.lista = listaDeUmaParcela(n.filialLancamento, controle, QStringLiteral("%1/%2").arg(p + 1, 3, 10, QLatin1Char('0')).arg(k.parcelas, 3, 10, QLatin1Char('0')),
                                       k.valor);
            pg.filial = n.filialLancamento;
            pg.usuario = QStringLiteral("MASTER");
            pg.hoje = hoje;
            pagaContas(c, pg);
        }
    }
    tx.commit();
}

} // namespace cv::finance::server
