/*
 * Fills the demo company's database with freight tables, tax rates, observation lines and menu
 * rows, and separately starts the counter of readjustment groups. The small helpers each build one
 * kind of row and pass it to a single insert that skips keys already present, so the seed can run
 * again without overwriting edits. Within a table the header and validity come first, then the
 * routes, then their brackets, all tied by the table key, validity "001" and the route number.
 * Each public function works on its own connection and commits once, at the end.
 */
#include "freight/server/TabelasDemo.h"

#include "appserver/db/Schema.h"

#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"

#include <QStringList>

namespace cv::freight::server {

using cv::data::Param;
using cv::data::Params;

namespace {

// "Insert ... Select ... where not exists" over the key columns (the first `chaves` of `colunas`).
void insereSeFalta(cv::db::Connection &c, const char *tabela, const QStringList &colunas, int chaves, const QVariantList &valores)
{
    // `valores` must follow the order of `colunas`, and the key columns must stand first, since
    // only the first `chaves` names decide whether the row exists. A row with the same key but
    // other values is left as it is.
    cv::db::insertIfMissing(c, QLatin1String(tabela), colunas.mid(0, chaves), colunas, valores);
}

// Creates the table and its single validity "001", running from 5 January 2026 to 5 January 2027.
// Routes and brackets are written under that same "001", so the code has to change in all the
// helpers together.
void tabela(cv::db::Connection &c, const QString &chave, const char *tipo, const char *obs)
{
    insereSeFalta(c, "TabelaDeFrete",
                  {"Tabela", "TipoDeTabela", "Cadastro", "GrupoDeReajuste", "TabelaValeParaBaseDeCnpj", "Observacao2"}, 1,
                  {chave, QString::fromLatin1(tipo), QDateTime(QDate(2026, 1, 5), QTime(0, 0)), QStringLiteral("001"),
                   QStringLiteral("NAO"), QString::fromUtf8(obs)});
    insereSeFalta(c, "TabelaDeFreteVigencia", {"Tabela", "Vigencia", "PeriodoInicial", "PeriodoFinal"}, 2,
                  {chave, QStringLiteral("001"), QDateTime(QDate(2026, 1, 5), QTime(0, 0)), QDateTime(QDate(2027, 1, 5), QTime(0, 0))});
}

// An access mode and its key go in pairs, one pair for each end: "UF" takes a state such as "SP",
// "UF + CIDADE" takes "SP SANTOS", and "FILIAL" takes a branch code such as "02".
void rota(cv::db::Connection &c, const QString &chave, const char *rota, const char *acessoO, const char *chaveO, const char *acessoD,
          const char *chaveD, const char *produto)
{
    // Keyed by table, validity and route, so "00001" can exist in both the client's and the
    // general table.
    insereSeFalta(c, "TabelaDeFreteRota",
                  {"Tabela", "Vigencia", "Rota", "AcessarOrigem", "ChaveOrigem", "AcessarDestino", "ChaveDestino", "Produto",
                   "PropriaOuFobDirigido", "Cubagem"},
                  3,
                  {chave, QStringLiteral("001"), QString::fromLatin1(rota), QString::fromLatin1(acessoO), QString::fromLatin1(chaveO),
                   QString::fromLatin1(acessoD), QString::fromLatin1(chaveD), QString::fromLatin1(produto), QStringLiteral("PROPRIA"),
                   300.0});
}

// Only the weight band, the operator and the price with its minimum vary; the other charges are
// the same for every demo bracket.
void tarifa(cv::db::Connection &c, const QString &chave, const char *rota, const char *tarifa, double de, double ate, const char *op,
            double valor, double minimo)
{
    // Names and values pair up by position alone: 0.3 is FreteValorAte, 12.5 Despacho, 100.0
    // PedagioPeso, 0.15 Gris and 60.0 ValorMinimoDoFrete. A column inserted in one list needs its
    // value at the same place in the other.
    insereSeFalta(c, "TabelaDeFreteTarifa",
                  {"Tabela", "Vigencia", "Rota", "Tarifa", "De", "Ate", "UnidadeDeMedida", "Operador", "Valor", "ValorMinimo",
                   "FreteValorAte", "FreteValorMinimo", "Despacho", "PedagioPeso", "PedagioAcima", "PedagioAte", "Gris", "GrisMinimo",
                   "TaxaDeColeta", "TaxaDeEntrega", "ValorMinimoDoFrete", "TabelaMaisIcms", "ConsiderarMaiorValor"},
                  4,
                  {chave, QStringLiteral("001"), QString::fromLatin1(rota), QString::fromLatin1(tarifa), de, ate, QStringLiteral("KG"),
                   QString::fromLatin1(op), valor, minimo, 0.3, 5.0, 12.5, 100.0, 3.5, 3.5, 0.15, 2.5, 15.0, 15.0, 60.0,
                   QStringLiteral("SIM"), QStringLiteral("NAO")});
}

} // namespace

void semeiaTabelasDemo(cv::db::Database &database)
{
    auto c = database.connect();
    // Checked before anything is written, so on any other database the function leaves without a
    // change.
    if (!cv::db::isDemoDatabase(*c))
        return;
    // One transaction spans all the rows below, so a failure partway does not leave a table
    // without its routes or brackets.
    cv::db::Transaction tx(*c);
    // The client's CNPJ serves as the key of its table, and the contact further down is stored
    // under the same value.
    const QString cliente = QStringLiteral("61.234.567/0001-17");
    tabela(*c, cliente, "TABELA DE CLIENTE", "PRECOS VALIDOS PARA CARGA SECA");
    // a Campinas recipient is branch 02's (the cities the demo's branches serve): its bill takes
    // the branch route alone, the clerk is not asked to choose between two routes of one trip
    rota(*c, cliente, "00001", "FILIAL", "01", "UF + CIDADE", "SP SANTOS", "CARGA GERAL");
    rota(*c, cliente, "00002", "FILIAL", "01", "FILIAL", "02", "CARGA GERAL");
    rota(*c, cliente, "00003", "UF", "SP", "UF", "RJ", "PECAS METALICAS");
    // Three routes with three bands each make nine brackets. The bands meet without overlap at
    // whole kilos: 1 to 100, 101 to 500, 501 to 28000.
    for (const char *r : {"00001", "00002", "00003"}) {
        // The route to RJ costs 60% more: 48.9 becomes 78.24, 0.42 becomes 0.672 and 0.355 becomes
        // 0.568.
        const double fator = QByteArray(r) == "00003" ? 1.6 : 1.0;
        tarifa(*c, cliente, r, "00001", 1, 100, "=", 48.9 * fator, 48.9 * fator);
        tarifa(*c, cliente, r, "00002", 101, 500, "X", 0.42 * fator, 0);
        tarifa(*c, cliente, r, "00003", 501, 28000, "X", 0.355 * fator, 0);
    }
    insereSeFalta(*c, "TabelaDeFreteDivisao", {"Tabela", "DivisaoDaTabela", "Descricao"}, 2,
                  {cliente, QStringLiteral("001"), QStringLiteral("SETOR DE COMPRAS")});
    // The contact itself is part of the key, so a client with another contact of this type still
    // receives this one.
    insereSeFalta(*c, "CLIENTECONTATO", {"Cnpj", "TipoDeContato", "Contato", "Nome"}, 3,
                  {cliente, QStringLiteral("E-MAIL TABELA DE FRETE"), QStringLiteral("compras@metalurgicapaulista.com.br"),
                   QStringLiteral("ANA COMPRAS")});

    const QString geral = QStringLiteral("GERAL SP");
    tabela(*c, geral, "TABELA GERAL", "TABELA PADRAO DO ESTADO DE SAO PAULO");
    // A single route, from SP to SP, whose two bands meet at 50 and 51 kilos and reach the same
    // 28000 as the client's.
    rota(*c, geral, "00001", "UF", "SP", "UF", "SP", "CARGA GERAL");
    tarifa(*c, geral, "00001", "00001", 1, 50, "=", 39.9, 39.9);
    tarifa(*c, geral, "00001", "00002", 51, 28000, "X", 0.38, 0);

    // ICMS on freight from the demo's state: 12% inside it and to the South and South-East,
    // 7% to the other states, for contributors and others alike.
    for (const QString &uf : QStringLiteral("AC AL AP AM BA CE DF ES GO MA MT MS MG PA PB PR PE PI RJ RN RS RO RR SC SP SE TO")
                                 .split(QLatin1Char(' '))) {
        // A plain substring test is enough: the codes have two letters and are parted by spaces,
        // so no match can straddle two of them. Six of the 27 destinations get 12%; ES is not in
        // the list and gets 7%.
        const double aliquota = QStringLiteral("SP MG RJ PR SC RS").contains(uf) ? 12.0 : 7.0;
        // Keyed by the pair of states, so a rate already stored for SP to RJ stays, whatever its
        // value.
        insereSeFalta(*c, "ICMS", {"UFOrigem", "UFDestino", "AliquotaContribuinte", "AliquotaNaoContribuinte"}, 2,
                      {QStringLiteral("SP"), uf, aliquota, aliquota});
    }

    const struct { const char *codigo, *ordem, *texto; } obs[] = {
        {"0001", "001", "OS PRECOS NAO INCLUEM DESCARGA, ARMAZENAGEM OU REENTREGA."},
        {"0002", "002", "PRAZO DE ENTREGA CONTADO A PARTIR DA COLETA DA MERCADORIA."},
        {"0003", "003", "VALORES SUJEITOS A REAJUSTE CONFORME VARIACAO DO OLEO DIESEL."},
    };
    // The key is Codigo alone; Ordem, Tipo and the text of a line already there are not touched.
    for (const auto &o : obs)
        insereSeFalta(*c, "TabelaObservacao", {"Codigo", "Tipo", "Ordem", "Descricao", "Imprime"}, 1,
                      {QString::fromLatin1(o.codigo), QStringLiteral("CORPO"), QString::fromLatin1(o.ordem),
                       QString::fromUtf8(o.texto), QStringLiteral("SIM")});

    // The freight-table screens of the commercial module (row 0501 opens the register).
    const struct { const char *id, *descricao, *conta, *form; } menu[] = {
        {"0540", "Consulta de Tabelas de Frete", "001.040", "Form_ConsultaTabelaFrete"},
        {"0541", "Reajuste de Tabelas", "001.041", "Form_ReajusteDeTabelas"},
        {"0542", "Grupos de Reajuste (Tabela de Frete)", "001.042", "Form_GrupoDeReajuste"},
        {"0543", "Impressao de Tabela de Frete", "001.043", "Form_RelatorioDeTabela"},
        {"0544", "Observações Básicas - Tabela de Frete", "001.044", "Form_TabelaFreteCadastroObs"},
        {"0545", "Tabela de Preços de Transferências", "001.045", "Form_TabelaDePrecoTransferencia"},
        {"0546", "Tabela de Frete por Setor", "001.046", "Form_TabelaDeFreteQuib"},
        {"0547", "Relatório de Tabelas de Frete para Análise", "001.047", "Form_ListagemTabela"},
        {"0548", "Relatório de Cotação de Frete", "001.048", "Form_RelCotacao"},
        {"0549", "Demonstrativo Gráfico de Cotações", "001.049", "Form_GradicoCotacoes"},
    };
    for (const auto &m : menu) {
        // Some of these texts have accents and the source is UTF-8; read as Latin-1, "Preços"
        // would come out garbled. The codes and form names are plain ASCII, where both readings
        // agree.
        const QString descricao = QString::fromUtf8(m.descricao);
        // Only Id decides whether the row exists: an Id already in use keeps its own form and
        // text. Every row hangs under "0500", and the description doubles as the comment.
        insereSeFalta(*c, "Menu", {"Id", "Parent", "NomeDoModulo", "DescricaoDoMenu", "Comentario", "Conta", "Form"}, 1,
                      {QString::fromLatin1(m.id), QStringLiteral("0500"), QStringLiteral("Comercial"), descricao, descricao,
                       QString::fromLatin1(m.conta), QString::fromLatin1(m.form)});
    }
    tx.commit();
}

// Unlike the demo rows, this runs on any database, with no check for the demo company.
void preparaNumeracaoDosGrupos(cv::db::Database &database)
{
    auto c = database.connect();
    cv::db::Transaction tx(*c);
    // A counter that already has a value is left alone. Setting it again from the stored groups
    // could move it back to numbers already handed out.
    if (!c->scalar(QStringLiteral("Select Ultimo From Numeracao where Nome='TabelaDeFreteGrupoDeReajuste'")).isNull())
        return;
    // Stays 0 when there are no groups, and that 0 is stored as the last number used.
    qint64 maior = 0;
    // The codes are text, so they are compared as numbers: "009" and "010" give 10. A code that is
    // not a number converts to 0 and cannot raise the maximum.
    for (const auto &r : c->query(QStringLiteral("Select GrupoDeReajuste From TabelaDeFreteGrupoDeReajuste")).rows)
        maior = std::max(maior, r.value(0).toString().trimmed().toLongLong());
    cv::db::setLastNumber(*c, QStringLiteral("TabelaDeFreteGrupoDeReajuste"), maior);
    tx.commit();
}

} // namespace cv::freight::server
