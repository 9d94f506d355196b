/*
 * Copies one freight table's current validity into another table's empty one, raises a table's
 * brackets by percentages, and describes the nested provider for transfer prices. The copy and the
 * readjustment both check their tables first, then build SQL from column lists and bind the typed
 * text through one small helper. Rows in the copied tables hang together by Tabela, Vigencia and
 * Rota. Neither writing function opens a transaction, so the caller must hold one for a failure
 * halfway to leave nothing behind.
 */
#include "freight/server/TabelasDeFrete.h"

#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/text/NumberFormat.h"

#include <QStringList>

namespace cv::freight::server {

using cv::data::FieldType;
using cv::data::Param;
using cv::data::Params;

namespace {

// The name goes without the colon: "P0" here binds :P0 in the SQL. A repeated placeholder needs
// just one Param.
Param texto(const char *nome, const QString &v) { return Param{QString::fromLatin1(nome), v, FieldType::String}; }

// Being noreturn, it ends the caller's path: code after a call may rely on the refused condition
// being false.
[[noreturn]] void recusa(const QString &mensagem) { throw cv::data::RemoteError(QStringLiteral("refused"), mensagem); }

// Columns copied as they are; Tabela and Vigencia are the destination's.
const QStringList &colunasDaRota()
{
    // The division belongs to the source table: the copied route has none.
    static const QStringList c = {"Rota", "AcessarOrigem", "AcessarDestino", "ChaveOrigem", "ChaveDestino", "Produto", "Observacao",
                                  "UsarTabelaGeral", "PropriaOuFobDirigido", "Cubagem", "ObservacaoRota", "CodigoDoProduto"};
    return c;
}
// Rota and Tarifa are copied too, so the new brackets keep their numbers and still match the
// routes copied beside them. A column left out of this list is left out of the Insert, and its
// value would not reach the copy.
const QStringList &colunasDaTarifa()
{
    static const QStringList c = {
        "Rota", "Tarifa", "TipoDeTabela", "De", "Ate", "UnidadeDeMedida", "Operador", "Valor", "ValorMinimo", "ValorExcedente",
        "PesoExcedente", "FreteValorAte", "FreteValorAcima", "ValorDaNota", "FreteValorMinimo", "Cat", "Despacho", "PedagioAte",
        "PedagioPeso", "PedagioAcima", "Gris", "GrisMinimo", "Seguro", "Outros", "Taxas", "ValorPorNotaFiscal", "TaxaDeColeta",
        "TaxaDeEntrega", "ValorMinimoDoFrete", "TabelaMaisIcms", "Ademe", "AdemeMinimo", "FreteCarreteiro", "Observacao",
        "PercentualSimplesNacional", "ConsiderarMaiorValor", "Cubagem"};
    return c;
}
// Discount rows hang on a route by Rota, which is copied unchanged and so points at the
// destination's route of the same number.
const QStringList &colunasDoDesconto()
{
    static const QStringList c = {"Rota", "FretePeso", "FreteValor", "Gris", "Pedagio", "Seguro", "Cat", "Despacho",
                                  "TaxaDeEntrega", "TaxaDeColeta", "Outros", "FreteTotalMinimo"};
    return c;
}

// Copies inside the database with one Insert ... Select: the destination's Tabela and Vigencia go
// in as constants and the listed columns follow. `p` must carry Destino, Vigencia, Origem and
// VigenciaOrigem. Table and column names are spliced into the text, since SQL cannot bind them, so
// they must come from this code and not from input.
void copia(cv::db::Connection &c, const char *tabela, const QStringList &colunas, const Params &p)
{
    // The same list fills both the Insert and the Select, which keeps each value under its own
    // column.
    const QString lista = colunas.join(u',');
    c.exec(QStringLiteral("Insert into %1 (Tabela, Vigencia, %2) Select :Destino, :Vigencia, %2 From %1 "
                          "where Tabela=:Origem and Vigencia=:VigenciaOrigem")
               .arg(QLatin1String(tabela), lista),
           p);
}

} // namespace

// The checks run from cheapest to most specific, and all of them before the first write. A missing
// source returns false before the destination is looked at, so when both are missing the answer is
// false and not an exception.
bool DuplicaTabela(cv::db::Connection &c, const QString &origemDigitada, const QString &destinoDigitado, const QString &vigenciaDigitada,
                   const QDate &hoje)
{
    const QString origem = origemDigitada.trimmed();
    const QString destino = destinoDigitado.trimmed();
    const QString vigencia = vigenciaDigitada.trimmed();
    // Compared after trimming and without regard to case, so " geral sp" and "GERAL SP" count as
    // one table.
    if (origem.compare(destino, Qt::CaseInsensitive) == 0)
        recusa(QStringLiteral("A tabela de origem é a própria tabela de destino"));
    if (c.scalar(QStringLiteral("Select Tabela From TabelaDeFrete where Tabela=:P0"), {texto("P0", origem)}).isNull())
        return false;
    // The day is taken to its last millisecond, so a validity starting at any hour of `hoje`
    // counts. With starts on 5 January and 10 June, 9 June picks the first and 10 June the second.
    // PeriodoFinal plays no part in the choice.
    QVariant vigenciaOrigem = c.scalar(
        QStringLiteral("Select Vigencia From TabelaDeFreteVigencia where Tabela=:P0 and PeriodoInicial = "
                       "(Select max(PeriodoInicial) From TabelaDeFreteVigencia where Tabela=:P0 and PeriodoInicial <= :P1)"),
        {texto("P0", origem), Param{QStringLiteral("P1"), QDateTime(hoje, QTime(23, 59, 59, 999)), FieldType::DateTime}});
    // Reached when every validity starts after `hoje`. The one with the lowest code is taken, not
    // the one with the earliest start.
    if (vigenciaOrigem.isNull())
        vigenciaOrigem = c.scalar(QStringLiteral("Select min(Vigencia) From TabelaDeFreteVigencia where Tabela=:P0"), {texto("P0", origem)});
    // min() over no rows still gives one row holding null, so a table without validities ends
    // here.
    if (vigenciaOrigem.isNull())
        return false;
    const Params destinoP{texto("P0", destino), texto("P1", vigencia)};
    if (c.scalar(QStringLiteral("Select Vigencia From TabelaDeFreteVigencia where Tabela=:P0 and Vigencia=:P1"), destinoP).isNull())
        recusa(QStringLiteral("A vigência %1 da tabela %2 não existe").arg(vigencia, destino));
    // The copy only inserts. Routes already there would be mixed with the copied ones or clash
    // with them on the same Rota.
    if (!c.scalar(QStringLiteral("Select Rota From TabelaDeFreteRota where Tabela=:P0 and Vigencia=:P1"), destinoP).isNull())
        recusa(QStringLiteral("A vigência %1 da tabela %2 já possui rotas").arg(vigencia, destino));

    // These names are the placeholders `copia` writes into its SQL; renaming one means changing
    // both places.
    const Params p{texto("Destino", destino), texto("Vigencia", vigencia), texto("Origem", origem),
                   texto("VigenciaOrigem", vigenciaOrigem.toString().trimmed())};
    // All five copies read the same source validity, and route numbers stay as they were, so
    // brackets, discounts and relationships fit the new routes without any translation of keys.
    copia(c, "TabelaDeFreteRota", colunasDaRota(), p);
    copia(c, "TabelaDeFreteTarifa", colunasDaTarifa(), p);
    copia(c, "TabelaDeFreteRotaDesconto", colunasDoDesconto(), p);
    copia(c, "TabelaDeFreteRotaRelacionar", {QStringLiteral("Chave")}, p);
    copia(c, "TabelaDeFreteRotaRelacionarItem", {QStringLiteral("Chave"), QStringLiteral("Rota")}, p);
    return true;
}

// Matches the whole column name, not a prefix: "Valor" gets 6 places while "ValorMinimo" falls
// through to 2. A new percentage column has to be listed here, or it is rounded to cents.
int casasDoReajuste(const QString &coluna)
{
    if (coluna.compare(QLatin1String("Valor"), Qt::CaseInsensitive) == 0)
        return 6;
    // Small percentages need the extra places: a Gris of 0.15 raised by 10% is 0.165, which two
    // places could not hold.
    for (const char *percentual : {"FreteValorAte", "FreteValorAcima", "Gris", "Seguro"})
        if (coluna.compare(QLatin1String(percentual), Qt::CaseInsensitive) == 0)
            return 4;
    return 2;
}

// Reads the brackets, computes the new values here and writes them back row by row, so the
// rounding does not depend on the database's own. Each call starts from the stored values, so
// running it twice with 10% raises a price by 21%, apart from rounding.
int ReajustaTabela(cv::db::Connection &c, const Reajuste &r, const QDateTime &quando)
{
    const QString tabela = r.tabela.trimmed();
    if (c.scalar(QStringLiteral("Select Tabela From TabelaDeFrete where Tabela=:P0"), {texto("P0", tabela)}).isNull())
        recusa(QStringLiteral("Tabela de frete %1 não encontrada").arg(tabela));

    QStringList colunas;
    for (const char *col : ColunasDeReajuste)
        colunas << QString::fromLatin1(col);
    // No filter on Vigencia: past and future validities are raised too. The three key columns come
    // first, because the update needs them to find its bracket again.
    const cv::data::DataPacket tarifas = c.query(
        QStringLiteral("Select Vigencia, Rota, Tarifa, %1 From TabelaDeFreteTarifa where Tabela=:P0").arg(colunas.join(u',')),
        {texto("P0", tabela)});

    QStringList usadas;   // only the columns with a percentage are written
    QList<int> indices;
    for (int i = 0; i < colunas.size(); ++i)
        if (r.percentuais[size_t(i)] != 0) {
            // The placeholder carries the column's index in ColunasDeReajuste: Gris, at index 10,
            // becomes "Gris=:C10".
            usadas << colunas[i] + QStringLiteral("=:C%1").arg(i);
            indices << i;
        }
    int alteradas = 0;
    // With all percentages zero the "set" list would be empty and the statement invalid. The
    // brackets are then left alone and 0 is returned, though the log row below is still written.
    if (!indices.isEmpty()) {
        const QString update = QStringLiteral("Update TabelaDeFreteTarifa set %1 where Tabela=:Tabela and Vigencia=:Vigencia "
                                              "and Rota=:Rota and Tarifa=:Tarifa")
                                   .arg(usadas.join(u','));
        for (const auto &linha : tarifas.rows) {
            Params p{texto("Tabela", tabela), texto("Vigencia", linha.value(0).toString()), texto("Rota", linha.value(1).toString()),
                     texto("Tarifa", linha.value(2).toString())};
            for (int i : indices) {
                // Skips Vigencia, Rota and Tarifa: Gris, index 10, is value 13 of the row.
                const QVariant antigo = linha.value(3 + i);
                // an empty column stays empty: there is nothing to raise
                const QVariant novo = antigo.isNull()
                    ? QVariant()
                    : QVariant(cv::text::roundHalfEven(antigo.toDouble() * (1 + r.percentuais[size_t(i)] / 100), casasDoReajuste(colunas[i])));
                p.append(Param{QStringLiteral("C%1").arg(i), novo, FieldType::Float});
            }
            alteradas += int(c.exec(update, p));
        }
    }

    // The user name is cut to its first 15 characters before it is logged.
    Params log{texto("Tabela", tabela), Param{QStringLiteral("DataReajuste"), quando, FieldType::DateTime},
               texto("Usuario", r.usuario.left(15))};
    QStringList nomes{QStringLiteral("Tabela"), QStringLiteral("DataReajuste"), QStringLiteral("Usuario")};
    for (int i = 0; i < colunas.size(); ++i) {
        if (colunas[i] == QLatin1String("Cat"))   // the log keeps no column for it
            continue;
        nomes << colunas[i];
        log.append(Param{colunas[i], r.percentuais[size_t(i)], FieldType::Float});
    }
    // Each placeholder is the column's own name with a colon, so the names in `nomes` must equal
    // those of the Params in `log`.
    QStringList marcas;
    for (const auto &n : nomes)
        marcas << u':' + n;
    c.exec(QStringLiteral("Insert into TabelaDeFreteReajuste (%1) values (%2)").arg(nomes.join(u','), marcas.join(u',')), log);
    return alteradas;
}

// Transfer prices: a row with its bands and its client and region variants (each with bands),
// the identities handed out by the database and carried into the details.
cv::db::ProviderDef ProviderFreteRed()
{
    using Link = cv::db::DetailDef::Link;
    // Shared by the three details directly under the master row; the variants' bands link by their
    // own variant's key instead.
    const QList<Link> porTabela{{QStringLiteral("ID_Tabela"), QStringLiteral("ID_Tabela")}};
    cv::db::DetailDef faixas{QStringLiteral("SQLDataSet_FreteRedFx"),
                         QStringLiteral("Select * From RedespachoTabelaDeFreteFaixa where ID_Tabela=:ID_Tabela Order By Faixa"), porTabela, {}};
    cv::db::DetailDef faixasCli{QStringLiteral("SQLDataSet_FreteRedCliFx"),
                            QStringLiteral("Select * From RedespachoTabelaDeFreteClienteFaixa where ID_TabelaCliente=:ID_TabelaCliente "
                                           "Order By Faixa"),
                            {{QStringLiteral("ID_TabelaCliente"), QStringLiteral("ID_TabelaCliente")}}, {}};
    // Nested one level deeper: each client variant carries its own bands. The band definition has
    // to be built first, as it is named in this initializer.
    cv::db::DetailDef clientes{QStringLiteral("SQLDataSet_FreteRedCli"),
                           QStringLiteral("Select * From RedespachoTabelaDeFreteCliente where ID_Tabela=:ID_Tabela Order By ID_TabelaCliente"),
                           porTabela, {faixasCli}};
    cv::db::DetailDef faixasReg{QStringLiteral("SQLDataSet_FreteRedRegFx"),
                            QStringLiteral("Select * From RedespachoTabelaDeFreteRegiaoFaixa where ID_TabelaRegiao=:ID_TabelaRegiao "
                                           "Order By Faixa"),
                            {{QStringLiteral("ID_TabelaRegiao"), QStringLiteral("ID_TabelaRegiao")}}, {}};
    cv::db::DetailDef regioes{QStringLiteral("SQLDataSet_FreteRedReg"),
                          QStringLiteral("Select * From RedespachoTabelaDeFreteRegiao where ID_Tabela=:ID_Tabela Order By ID_TabelaRegiao"),
                          porTabela, {faixasReg}};
    cv::db::ProviderDef red;
    red.name = QStringLiteral("DataSetProvider_FreteRed");
    // Filial is joined twice, once for each end of the route. The left joins keep a price row
    // whose branch is not found, with an empty Sigla. Destino is matched with "like", so "%"
    // brings every destination of the origin.
    red.sql = QStringLiteral("Select R.*, FO.Sigla SiglaOrigem, FD.Sigla SiglaDestino From RedespachoTabelaDeFrete R "
                             "left join Filial FO on (FO.Filial=R.FilialOrigem) left join Filial FD on (FD.Filial=R.FilialDestino) "
                             "where R.FilialOrigem=:Origem and R.FilialDestino like :Destino Order By R.FilialDestino");
    red.details = {faixas, clientes, regioes};
    return red;
}

} // namespace cv::freight::server
