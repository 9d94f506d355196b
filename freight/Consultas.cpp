/*
 * Lists the named statements and assembles the route query from a ConsultaDeRotas. Column names
 * come from fixed literals and values travel as parameters, so no input text enters the SQL.
 */
#include "freight/Consultas.h"

#include "freight/TabelaDeFrete.h"

namespace cv::freight {

// Kept by hand: a statement added to the header is missed by whoever walks this list until it is
// added here.
QList<const char *> consultas::todas()
{
    return {RelacionamentosDaRota, RotasDoGrupo, RelacionamentosDaVigencia, Rota, Desconto, Tarifas, Icms,
            IcmsDiferenciado, AliquotaDeIss, ColetaPorPeso, Tabela, PrimeiraRota, ParesDeAcesso, TodasAsRotas,
            TarifasDaRotaEscolhida};
}

cv::data::OpenRequest montaConsultaDeRotas(const ConsultaDeRotas &c)
{
    using cv::data::Param;
    cv::data::OpenRequest req;
    req.provider = QStringLiteral("DataSetProvider_Geral");
    req.params.append(Param{QStringLiteral("Cnpj"), c.tabela});
    // Returns early, so product, conditions and the DIRIGIDO filter have no effect in this mode.
    if (c.todasAsVigencias) {
        req.commandText = QLatin1String(consultas::TodasAsRotas);
        return req;
    }
    QString sql = QStringLiteral("Select * From TABELADEFRETEROTA where Tabela=:Cnpj and Vigencia=:Vigencia");
    req.params.append(Param{QStringLiteral("Vigencia"), c.vigencia});
    if (c.codigoDoProduto) {
        sql += QStringLiteral(" and CodigoDoProduto=:CodigoDoProduto");
        req.params.append(Param{QStringLiteral("CodigoDoProduto"), *c.codigoDoProduto});
    }
    QStringList ou;
    // Numbering the parameters keeps each pair distinct. Condition 0 by key and by type gives
    // (ChaveOrigem=:O0 and AcessarDestino=:D0).
    for (qsizetype i = 0; i < c.condicoes.size(); ++i) {
        const CondicaoDeRota &cond = c.condicoes.at(i);
        const QString o = QStringLiteral("O%1").arg(i), d = QStringLiteral("D%1").arg(i);
        ou.append(QStringLiteral("(%1=:%2 and %3=:%4)")
                      .arg(cond.origem.porTipo ? QStringLiteral("AcessarOrigem") : QStringLiteral("ChaveOrigem"), o,
                           cond.destino.porTipo ? QStringLiteral("AcessarDestino") : QStringLiteral("ChaveDestino"), d));
        req.params.append(Param{o, cond.origem.valor});
        req.params.append(Param{d, cond.destino.valor});
    }
    // The outer parentheses keep the alternatives from escaping the table and version filters,
    // since "and" binds tighter than "or".
    sql += ou.isEmpty() ? QStringLiteral(" and 1=0") : QStringLiteral(" and (") + ou.join(QStringLiteral(" or ")) + u')';
    if (c.somenteDirigido) {
        sql += QStringLiteral(" and PropriaOuFobDirigido=:FobDirigido");
        req.params.append(Param{QStringLiteral("FobDirigido"), QStringLiteral("DIRIGIDO")});
    }
    sql += QStringLiteral(" Order By Vigencia, Rota");
    req.commandText = sql;
    return req;
}

} // namespace cv::freight
