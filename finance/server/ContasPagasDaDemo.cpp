#include "finance/server/ContasPagasDaDemo.h"

#include "appserver/db/Schema.h"
#include "finance/server/ContasAPagar.h"

namespace cv::finance::server {

namespace {

data::DataPacket listaDaDemoPaga(const QString &filial, const QString &controle, const QString &ordem, double valor)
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
    p.rows << data::Row{filial, controle, ordem, QStringLiteral("SIM"), valor};
    return p;
}

} // namespace

void semeiaContasPagasDaDemo(db::Connection &c)
{
    if (!db::isDemoDatabase(c)
        || c.scalar(QStringLiteral("Select Count(*) from ContaPagar where Chave=:C"), {data::Param{QStringLiteral("C"), QLatin1String(ChaveDaDemoPaga)}})
                   .toInt() > 0
        || c.scalar(QStringLiteral("Select Count(*) from PlanoDeContas where Id='0004'")).toInt() == 0)
        return;
    db::Transaction tx(c);
    db::insertIfMissing(c, QStringLiteral("CLIENTE"), {QStringLiteral("Cnpj")},
                        {QStringLiteral("Cnpj"), QStringLiteral("Filial"), QStringLiteral("RazaoSocial"), QStringLiteral("Fantasia")},
                        {QStringLiteral("67.890.123/0001-10"), QStringLiteral("02"), QStringLiteral("IMOBILIARIA BOA VISTA LTDA"),
                         QStringLiteral("BOA VISTA")});
    const QDate hoje = QDate::currentDate();
    // filial, type, document, supplier, account, cost centre, instalment amount, instalments,
    // purchase and first due in days from today, and the days (from each due date) the paid
    // instalments were paid
    struct Conta { const char *filial, *tipo, *chave, *cnpj, *nome, *conta, *centro; double valor; int parcelas, compra, vencimento;
                   QList<int> pagas; };
    const Conta contas[] = {
        {"01", "NOTA FISCAL", ChaveDaDemoPaga, "45.678.901/0001-75", "PAPELARIA CENTRAL LTDA", "0003", "0003", 150.0, 3, -75, -45, {0, -2}},
        {"01", "BOLETO", "7788", "56.789.012/0001-00", "AUTO POSTO RODOVIA LTDA", "0006", "0007", 420.5, 2, -35, -20, {1}},
        {"02", "RECIBO", "00000001", "67.890.123/0001-10", "IMOBILIARIA BOA VISTA LTDA", "0004", "0004", 1800.0, 2, -40, -25, {0}},
        {"02", "BOLETO", "5510", "56.789.012/0001-00", "AUTO POSTO RODOVIA LTDA", "0006", "0007", 310.0, 1, -12, 8, {}},
    };
    for (const Conta &k : contas) {
        NovaContaPagar n;
        n.filialLancamento = n.filial = QLatin1String(k.filial);
        n.tipoDeConta = QLatin1String(k.tipo);
        n.chave = QLatin1String(k.chave);
        n.fornecedor = QLatin1String(k.cnpj);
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
            pg.forma = QLatin1String(FormaDinheiro);
            pg.data = std::min(hoje, n.primeiroVencimento.addDays(30 * p + k.pagas[p]));
            pg.lista = listaDaDemoPaga(n.filialLancamento, controle, QStringLiteral("%1/%2").arg(p + 1, 3, 10, QLatin1Char('0')).arg(k.parcelas, 3, 10, QLatin1Char('0')),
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
