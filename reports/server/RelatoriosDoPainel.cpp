// The management panel's five views: the bills issued, not invoiced and invoiced summed per
// origin branch and day, and the bills waiting to be loaded and not yet delivered one by one.
// The panel once narrowed four of them to the session's branch by rewriting its own SQL text on
// the workstation; here the branch is an option the server fills in for a user who is not
// privileged, whatever the workstation sent, so the restriction no longer rests on the client.
// The not-loaded view never had that clause and shows every branch to every user.
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

namespace cv::reports::server {

namespace {

using T = TipoDeOpcao;
using data::FieldType;

// Month texts that sort in calendar order.
constexpr auto MesDaEmissao =
    "Case month(Cnh.DataDeEmissao) When 1 Then '01 Jan' When 2 Then '02 Fev' When 3 Then '03 Mar' When 4 Then '04 Abr' "
    "When 5 Then '05 Mai' When 6 Then '06 Jun' When 7 Then '07 Jul' When 8 Then '08 Ago' When 9 Then '09 Set' "
    "When 10 Then '10 Out' When 11 Then '11 Nov' When 12 Then '12 Dez' End";

// "Fil.Filial like '%'" as the panel wrote it never matched a bill whose origin branch is not
// registered (the left join gives no code), also for the privileged: that stays so.
void restringeFilial(Consulta &c, const Valores &v)
{
    if (!v.tem(QStringLiteral("Filial"))) {
        c.sql += QStringLiteral(" and Fil.Filial is not null");
        return;
    }
    c.sql += QStringLiteral(" and Fil.Filial=:Filial");
    c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
}

// One of the three day summaries; `juncao` is the join that tells them apart.
Consulta resumoPorDia(const Valores &v, const QString &juncao)
{
    Consulta c;
    c.sql = QStringLiteral("Select Fil.Sigla as Filial, day(Cnh.DataDeEmissao) as Dia, %1 as Mes, year(Cnh.DataDeEmissao) as Ano, "
                           "Count(*) as Quantidade, Sum(Cnh.FreteTotal) as Frete from CONHECIMENTO Cnh "
                           "left join FILIAL Fil on (Fil.Filial=Cnh.FilialOrigem) ")
                .arg(QLatin1String(MesDaEmissao))
            + juncao
            + QStringLiteral(" where Cnh.Conhecimento is not null and Cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO'");
    if (juncao.contains(QLatin1String("CONHECIMENTOAFATURAR")))
        c.sql += QStringLiteral(" and AFat.CodigoDeBloqueio in ('001', '002', '003', '004', '008')");
    restringeFilial(c, v);
    c.sql += QStringLiteral(" Group by Fil.Filial, Fil.Sigla, year(Cnh.DataDeEmissao), month(Cnh.DataDeEmissao), day(Cnh.DataDeEmissao) "
                            "Order by year(Cnh.DataDeEmissao) desc, month(Cnh.DataDeEmissao) desc, day(Cnh.DataDeEmissao) desc, "
                            "Fil.Filial");
    return c;
}

constexpr auto PartesDoConhecimentoDoPainel =
    "Rem.RazaoSocial as Remetente, Des.RazaoSocial as Destinatario, Rem.Cidade || '(' || Rem.Uf || ')' as Origem, "
    "Des.Cidade || '(' || Des.Uf || ')' as Destino, Cnh.FreteTotal, Cnh.Volumes, ";
constexpr auto JuncaoDasPartesDoPainel =
    " left join CLIENTE Rem on (Rem.Cnpj=Cnh.CnpjRemetente) left join CLIENTE Des on (Des.Cnpj=Cnh.CnpjDestinatario) ";

} // namespace

void declaraRelatoriosDoPainel()
{
    const QStringList tela{QLatin1String(TelaPainelGerencial)};
    const QList<Opcao> filial{{QStringLiteral("Filial"), T::Filial, false, {}, true}};
    declaraRelatorio({QLatin1String(ViewsDoPainel[0]), tela, QLatin1String(ProviderDasLinhas), filial,
                      [](const Valores &v) { return resumoPorDia(v, {}); }});
    declaraRelatorio({QLatin1String(ViewsDoPainel[1]), tela, QLatin1String(ProviderDasLinhas), filial, [](const Valores &v) {
                          return resumoPorDia(v, QStringLiteral("inner join CONHECIMENTOAFATURAR AFat on "
                                                                "(AFat.FilialLancamento=Cnh.FilialLancamento and AFat.Controle=Cnh.Controle)"));
                      }});
    declaraRelatorio({QLatin1String(ViewsDoPainel[2]), tela, QLatin1String(ProviderDasLinhas), filial, [](const Valores &v) {
                          return resumoPorDia(v, QStringLiteral("inner join CONTARECEBERCONHECIMENTO CRC on "
                                                                "(CRC.FilialLancamento=Cnh.FilialLancamento and CRC.Controle=Cnh.Controle)"));
                      }});
    // Days since issue against the server's date; the cubed weight where there is one.
    declaraRelatorio({QLatin1String(ViewsDoPainel[3]), tela, QLatin1String(ProviderDasLinhas), {}, [](const Valores &v) {
                          Consulta c;
                          c.sql = QStringLiteral("Select Loc.Sigla as Local, Fil.Sigla as Filial, Cnh.Conhecimento, Cnh.DataDeEmissao as Emissao, "
                                                 "datediff(Cnh.DataDeEmissao, :Hoje) as Dias, ")
                                  + QLatin1String(PartesDoConhecimentoDoPainel)
                                  + QStringLiteral("Coalesce(Cnh.PesoCubado, Cnh.Peso) as Peso, Cnh.ValorDaNota, Cnh.CifFob from CONHECIMENTO Cnh "
                                                   "inner join FILIAL Fil on (Fil.Filial=Cnh.FilialOrigem) inner join CONHECIMENTOAEMBARCAR Emb on "
                                                   "(Emb.FilialLancamento=Cnh.FilialLancamento and Emb.Controle=Cnh.Controle) "
                                                   "inner join FILIAL Loc on (Loc.Filial=Emb.FilialAtual)")
                                  + QLatin1String(JuncaoDasPartesDoPainel)
                                  + QStringLiteral("where Emb.Situacao='AGUARDANDO EMBARQUE' and Cnh.DataDeEmissao is not null and "
                                                   "Cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO' Order by Cnh.DataDeEmissao, Cnh.Conhecimento");
                          c.liga(QStringLiteral("Hoje"), v.agora, FieldType::DateTime);
                          return c;
                      }});
    // Days late from the forecast, or from the issue for a bill without one.
    declaraRelatorio({QLatin1String(ViewsDoPainel[4]), tela, QLatin1String(ProviderDasLinhas), filial, [](const Valores &v) {
                          Consulta c;
                          c.sql = QStringLiteral("Select Fil.Sigla as Filial, Cnh.Conhecimento as Cnh, Cnh.DataDeEmissao as Emissao, "
                                                 "Cnh.PrevisaoDeEntrega as Previsao, datediff(Coalesce(Cnh.PrevisaoDeEntrega, Cnh.DataDeEmissao), :Hoje) "
                                                 "as Dias, (Select Count(*) from CONHECIMENTOOCORRENCIA O where O.FilialLancamento=Cnh.FilialLancamento "
                                                 "and O.Controle=Cnh.Controle) as BOs, ")
                                  + QLatin1String(PartesDoConhecimentoDoPainel)
                                  + QStringLiteral("Cnh.Peso, Cnh.ValorDaNota, Cnh.CifFob from CONHECIMENTO Cnh inner join FILIAL Fil on "
                                                   "(Fil.Filial=Cnh.FilialOrigem)")
                                  + QLatin1String(JuncaoDasPartesDoPainel)
                                  + QStringLiteral("where Cnh.DataDeEmissao is not null and Cnh.DataDeEntrega is null and "
                                                   "Cnh.SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO'");
                          c.liga(QStringLiteral("Hoje"), v.agora, FieldType::DateTime);
                          restringeFilial(c, v);
                          c.sql += QStringLiteral(" Order by Cnh.DataDeEmissao, Cnh.Conhecimento");
                          return c;
                      }});
}

} // namespace cv::reports::server
