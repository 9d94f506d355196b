// The billing and sales reports' statements: the invoices of a period per day or month, and the
// client the billing screen checks; their menu rows.
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

#include "registers/server/MenuDoModulo.h"

namespace cv::reports::server {

namespace {

using T = TipoDeOpcao;
using data::FieldType;

// The CNPJ pattern of the billing per period: the root (its first ten characters, eight digits
// with their dots) or the CNPJ itself, each followed by "%"; the text's own wildcards are not
// the user's to choose.
QString padraoDoCnpj(const Valores &v)
{
    QString cnpj = v.texto(QStringLiteral("Cnpj")).trimmed();
    cnpj.remove(u'%').remove(u'_');
    return (v.marca(QStringLiteral("Agrupar")) ? cnpj.left(10) : cnpj) + u'%';
}

Consulta faturamentoPorPeriodo(const Valores &v)
{
    const bool porDia = v.texto(QStringLiteral("Tipo")) == QLatin1String("ANALITICO");
    const QString dia = porDia ? QStringLiteral(", day(CR.Emissao)") : QString();
    Consulta c;
    c.sql = QStringLiteral("Select Max(CR.Cnpj) as cliente, Max(Cli.RazaoSocial) as nomecliente, day(Max(CR.Emissao)) as dia, "
                           "month(Max(CR.Emissao)) as mes, year(Max(CR.Emissao)) as ano, Coalesce(Sum(CR.ValorDaFatura), 0) as valorfaturado, "
                           "Coalesce(Sum(CR.Desconto), 0) as desconto, Coalesce(Sum(CR.Refaturado), 0) as refaturado, "
                           "Coalesce(Sum(CR.ValorDaFatura), 0) - (Coalesce(Sum(CR.Desconto), 0) + Coalesce(Sum(CR.Refaturado), 0)) as resultado "
                           "from CONTARECEBER CR inner join CLIENTE Cli on (Cli.Cnpj=CR.Cnpj) where CR.SituacaoDaFatura<>'CANCELADA' "
                           "and CR.Emissao>=:PeriodoInicio and CR.Emissao<:PeriodoFim");
    if (v.tem(QStringLiteral("Cnpj"))) {
        c.sql += QStringLiteral(" and CR.Cnpj like :Cnpj");
        c.liga(QStringLiteral("Cnpj"), padraoDoCnpj(v));
    }
    c.sql += QStringLiteral(" Group by year(CR.Emissao), month(CR.Emissao)%1 Order by year(CR.Emissao), month(CR.Emissao)%1").arg(dia);
    c.liga(QStringLiteral("PeriodoInicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("PeriodoFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    return c;
}

} // namespace

void declaraRelatoriosDeVendas()
{
    const QStringList faturamento{QLatin1String(TelaFaturamentoPorPeriodo)};
    declaraRelatorio({QStringLiteral("FaturamentoPorPeriodo"), faturamento, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Inicio"), T::Dia},
                       {QStringLiteral("Fim"), T::UltimoDia},
                       {QStringLiteral("Cnpj"), T::Texto, false},
                       {QStringLiteral("Agrupar"), T::Marca},
                       {QStringLiteral("Tipo"), T::Texto}},
                      faturamentoPorPeriodo});
    declaraRelatorio({QStringLiteral("ClienteDoFaturamento"), faturamento, QLatin1String(ProviderAuxiliar), {{QStringLiteral("Cnpj"), T::Texto}},
                      [](const Valores &v) {
                          Consulta c{QStringLiteral("Select Cnpj, RazaoSocial from CLIENTE where Cnpj=:Cnpj"), {}};
                          c.liga(QStringLiteral("Cnpj"), v.texto(QStringLiteral("Cnpj")));
                          return c;
                      }});
}

void semeiaMenuDeVendas(db::Connection &c)
{
    registers::server::SemeiaMenuDoModulo(c, "Gerencial", {
        {"2848", "0550", "Faturamento por Período", "001.048", TelaFaturamentoPorPeriodo},
    });
}

} // namespace cv::reports::server
