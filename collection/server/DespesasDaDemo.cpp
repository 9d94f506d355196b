// The demo's bank returns so far, so the bank expenses report prints something out of the box:
// Bradesco confirmed the registration of the demo's boleto duplicatas and charged its fees.
// Runs after the demo's first invoice; a database that holds any return row is left alone.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"

namespace {

using namespace cv;
using data::FieldType;
using data::Param;

// Seeds at most three rows: the first two duplicatas borne by a bank 237 account get a
// registration, and the first of them a fee debit as well. The duplicatas must already exist; when
// the query finds none, nothing is written.
void semeiaDespesasDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto c = database->database().acquire();
    // One existing 'RETORNO' row is enough to stop, so a second start on the same database does
    // not add the charges again.
    if (!db::isDemoDatabase(*c) ||
        c->scalar(QStringLiteral("Select Count(*) from CONTARECEBERDUPLICATAREMRET where TipoDeOcorrencia='RETORNO'")).toInt() > 0)
        return;
    // The order decides which duplicata comes first and so gets the second row. Columns are read
    // by position below: 0 to 3 are the key, 4 the bearer account, 5 the issue date.
    const data::DataPacket duplicatas = c->query(QStringLiteral(
        "Select D.Empresa, D.Fatura, D.SerieDaFatura, D.Ordem, D.Portador, F.Emissao from CONTARECEBERDUPLICATA D join CONTARECEBER F on "
        "(F.Empresa=D.Empresa and F.Fatura=D.Fatura and F.SerieDaFatura=D.SerieDaFatura) join CONTABANCARIA B on "
        "(B.CodigoDaConta=D.Portador) where B.Banco='237' and B.Tipo='BANCO' Order By D.Empresa, D.Fatura, D.Ordem LIMIT 2"));
    if (duplicatas.rows.isEmpty())
        return;
    // With two duplicatas the charges add up to 2.50 + 1.95 + 0.60 + 0.12 on the first and 2.50 on
    // the second, 7.67 in all.
    struct Ocorrencia { const char *codigo; double tarifa, outras, iof; };
    // the registration of each duplicata, and a fee debit on the first one
    static const Ocorrencia ocorrencias[] = {{"02", 2.50, 0, 0}, {"28", 1.95, 0.60, 0.12}};
    const QDateTime agora = QDateTime::currentDateTime();
    db::Transaction tx(*c);
    for (int d = 0; d < duplicatas.rows.size(); ++d) {
        const data::Row &r = duplicatas.rows[d];
        const QDateTime emissao = r.value(5).toDateTime();
        const QDateTime dia(emissao.date(), QTime(0, 0));
        // An invoice issued on 5 March gives CB050301.RET.
        const QString arquivo = QStringLiteral("CB") + emissao.date().toString(QStringLiteral("ddMM")) + QStringLiteral("01.RET");
        for (int o = 0; o < (d == 0 ? 2 : 1); ++o) {
            // Linha is worked out inside the insert, so the fee debit of the first duplicata sees
            // the registration just written and takes the line after it.
            c->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATAREMRET (Empresa, Fatura, SerieDaFatura, Ordem, Linha, CodigoDaConta, "
                                   "Banco, CodigoDaOcorrencia, TipoDeOcorrencia, DataDaOcorrencia, DebitoCreditoEmConta, "
                                   "DataDeProcessamento, Usuario, ValorDaDespesa, OutrasDespesas, Iof, NomeArquivo) Select :E, :F, :S, "
                                   ":O, Coalesce(Max(Linha), 0) + 1, :Conta, '237', :Codigo, 'RETORNO', :Dia, :Dia, :Agora, 'MASTER', "
                                   ":Tarifa, :Outras, :Iof, :Arquivo from CONTARECEBERDUPLICATAREMRET where Empresa=:E and Fatura=:F "
                                   "and SerieDaFatura=:S and Ordem=:O"),
                    {Param{QStringLiteral("E"), r.value(0)}, Param{QStringLiteral("F"), r.value(1)}, Param{QStringLiteral("S"), r.value(2)},
                     Param{QStringLiteral("O"), r.value(3)}, Param{QStringLiteral("Conta"), r.value(4)},
                     Param{QStringLiteral("Codigo"), QLatin1String(ocorrencias[o].codigo)}, Param{QStringLiteral("Dia"), dia, FieldType::DateTime},
                     Param{QStringLiteral("Agora"), agora, FieldType::DateTime}, Param{QStringLiteral("Tarifa"), ocorrencias[o].tarifa},
                     Param{QStringLiteral("Outras"), ocorrencias[o].outras}, Param{QStringLiteral("Iof"), ocorrencias[o].iof},
                     Param{QStringLiteral("Arquivo"), arquivo}});
        }
    }
    // Reached once all inserts have gone through, so the rows become visible together.
    tx.commit();
}

} // namespace

CV_SERVER_MODULE(zz_collection_demo_despesas, semeiaDespesasDaDemo)
