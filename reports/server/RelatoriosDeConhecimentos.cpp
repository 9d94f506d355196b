// The bills' management reports: the bills issued by day and the weight unloaded per
// destination branch, with the lists their screens read (branches, series, a branch's heading).
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

#include "registers/server/MenuDoModulo.h"

namespace cv::reports::server {

namespace {

using T = TipoDeOpcao;
using data::FieldType;

// The columns of the bills' day reports, with the bill's lowest invoice in the same statement.
constexpr auto ColunasDosConhecimentos =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.FreteTotal, Cnh.CifFob, "
    "Cnh.FreteIcms, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota, Reme.RazaoSocial as Remetente, Dest.RazaoSocial as "
    "Destinatario, Cnh.SituacaoDaImpressaoDoCtrc, (Select Min(CRC.Fatura) From CONTARECEBERCONHECIMENTO CRC where "
    "CRC.FilialLancamento=Cnh.FilialLancamento and CRC.Controle=Cnh.Controle) as Fatura From CONHECIMENTO Cnh, CLIENTE Reme, CLIENTE Dest ";

// Builds a new list on each call, so a caller may append another screen to the result, as the list
// of series does, without changing the screens of the other reports.
QStringList conhecimentos() { return {QLatin1String(TelaConhecimentosEmitidos)}; }

// Wraps a constant statement with no parameters bound. Reports with conditions start from it too,
// then extend `sql` and bind their values on the copy they hold.
Consulta fixa(const char *sql) { return Consulta{QString::fromUtf8(sql), {}}; }

// A heading read by the branch the session may see.
Relatorio cabecalhoPorFilial(const char *nome, const QStringList &telas, const char *sql, const char *parametro)
{
    // The option is called Filial for every heading, while the parameter's name follows the
    // statement. The lambda keeps the bare pointers `sql` and `parametro`, so callers must pass
    // text that lives as long as the program, as the string literals below do.
    return {QLatin1String(nome), telas, QLatin1String(ProviderAuxiliar), {{QStringLiteral("Filial"), T::Filial, true, {}, true}},
            [sql, parametro](const Valores &v) {
                // Each run starts from a new query, so a branch bound for one request does not
                // remain for the next.
                Consulta c = fixa(sql);
                c.liga(QLatin1String(parametro), v.texto(QStringLiteral("Filial")));
                return c;
            }};
}

} // namespace

// Declares the lists and headings through the auxiliary provider and the listings through the
// provider of the rows. The names of the options declared here are the ones the lambdas read with
// `v.texto`, `v.quando` and `v.tem`, so a rename has to be made on both sides.
void declaraRelatoriosDeConhecimentos()
{
    // One branch list serves the screens named here, including screens whose own reports are
    // declared elsewhere, such as the clients' and the analyses'. A further screen that reads the
    // branch list joins this list instead of getting a second declaration.
    const QStringList todas{QLatin1String(TelaConhecimentosEmitidos), QLatin1String(TelaPesoPorDestino),
                            QLatin1String(TelaEmitidosPorFilial), QLatin1String(TelaClientesAciduo),
                            QLatin1String(TelaEmbarquesEfetuados), QLatin1String(TelaFreteFilial), QLatin1String(TelaEmitidosCifFob),
                            QLatin1String(TelaDesempenhoFilial), QLatin1String(TelaDemonstrativoFinanceiro), QLatin1String(TelaMargemBruta),
                            QLatin1String(TelaMovimentoDaFilial), QLatin1String(TelaOrigemDestino), QLatin1String(TelaOrigemDestino02),
                            QLatin1String(TelaOrigemDestinoZemba), QLatin1String(TelaMovimentoDeClienteNovo),
                            QLatin1String(TelaRankingFaturamento), QLatin1String(TelaVendasPorVendedor), QLatin1String(TelaManutencaoClientes),
                            QLatin1String(TelaAnaliseAnualVendas)};
    declaraRelatorio({QStringLiteral("Filiais"), todas, QLatin1String(ProviderAuxiliar), {},
                      [](const Valores &) { return fixa("Select Filial, Sigla From FILIAL Order By Filial"); }});
    declaraRelatorio({QStringLiteral("SeriesDoConhecimento"), conhecimentos() << QLatin1String(TelaVendasPorVendedor), QLatin1String(ProviderAuxiliar), {},
                      [](const Valores &) {
                          // The series are taken from the bills themselves, so one appears only
                          // once a bill carries it. Bills without a series add no blank entry.
                          return fixa("Select Distinct SerieDoConhecimento From CONHECIMENTO where SerieDoConhecimento is not null "
                                      "Order By SerieDoConhecimento");
                      }});
    // The left join keeps the heading of a branch whose company row is missing: the address still
    // comes, with a null RazaoSocial.
    declaraRelatorio(cabecalhoPorFilial("CabecalhoDaFilial", conhecimentos(),
                                        "Select F.Filial, F.Cnpj, F.Sigla, F.TipoDeEndereco, F.Endereco, F.Numero, F.Bairro, F.Cidade, "
                                        "F.Uf, F.Cep, F.Inscricao, E.RazaoSocial from FILIAL F left join EMPRESA E on (F.Empresa=E.Empresa) "
                                        "where F.Filial=:Filial",
                                        "Filial"));
    // Authorised bills (code "100") entered at the branch, of the checked series, in the period
    // (whole days) or the number range (compared as text), with the bill's lowest invoice.
    declaraRelatorio({QStringLiteral("ConhecimentosEmitidos"), conhecimentos(), QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Filial"), T::Filial, true, {}, true},
                       {QStringLiteral("Filtro"), T::Escolha, true, {QString::fromUtf8("Período"), QStringLiteral("Faixa de Conheimento")}},
                       {QStringLiteral("Inicio"), T::Dia, false},
                       {QStringLiteral("Fim"), T::UltimoDia, false},
                       {QStringLiteral("CTRC1"), T::Texto, false},
                       {QStringLiteral("CTRC2"), T::Texto, false},
                       {QStringLiteral("Series"), T::Lista}},
                      [](const Valores &v) {
                          Consulta c;
                          // The shared columns end in a plain list of tables, with CLIENTE in it
                          // twice, so each statement that uses them has to add the conditions for
                          // Reme and Dest; without these every bill would pair with every client.
                          // They act as inner joins: a bill whose sender or recipient has no
                          // CLIENTE row is not listed. The text stops after `in ` for the series
                          // to follow.
                          c.sql = QLatin1String(ColunasDosConhecimentos) + QStringLiteral(
                              "where Cnh.FilialLancamento=:FilialLancamento and Cnh.CnpjRemetente=Reme.Cnpj "
                              "and Cnh.CnpjDestinatario=Dest.Cnpj and Cnh.SerieDoConhecimento in ");
                          c.liga(QStringLiteral("FilialLancamento"), v.texto(QStringLiteral("Filial")));
                          // Must come directly after the text above, as it supplies the list that
                          // `in ` expects. The prefix S names the parameters of the series, apart
                          // from the other names bound in this statement.
                          c.sql += c.emLista(v.lista(QStringLiteral("Series")), QStringLiteral("S"));
                          // The text has to stay identical to the second choice declared for
                          // Filtro, letter by letter. Any other value takes the branch of the
                          // period.
                          if (v.texto(QStringLiteral("Filtro")) == QLatin1String("Faixa de Conheimento")) {
                              // Both ends are included. Text order agrees with number order only
                              // when the numbers have equal length: '000099' comes before
                              // '000100', but '99' comes after '100'.
                              c.sql += QStringLiteral(" and Cnh.Conhecimento >= :CTRC1 and Cnh.Conhecimento <= :CTRC2");
                              c.liga(QStringLiteral("CTRC1"), v.texto(QStringLiteral("CTRC1")).trimmed());
                              c.liga(QStringLiteral("CTRC2"), v.texto(QStringLiteral("CTRC2")).trimmed());
                          } else {
                              // Inicio and Fim are declared optional because the number range does
                              // without them, so the period's branch has to demand them itself.
                              // The request ends here with a message, before either value is read.
                              if (!v.tem(QStringLiteral("Inicio")) || !v.tem(QStringLiteral("Fim")))
                                  throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("Falta o período do relatório"));
                              // A half-open period: a bill issued at the very moment of `:DataFim`
                              // stays out.
                              c.sql += QStringLiteral(" and Cnh.DataDeEmissao >= :DataInicio and Cnh.DataDeEmissao < :DataFim");
                              c.liga(QStringLiteral("DataInicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                              c.liga(QStringLiteral("DataFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          }
                          // Applies to both filters, and comes last because the ordering has to
                          // close the statement, after every condition.
                          c.sql += QStringLiteral(" and Cnh.CodigoDoErroCte = :CodigoDoErroCte Order By Cnh.DataDeEmissao, Cnh.Conhecimento");
                          c.liga(QStringLiteral("CodigoDoErroCte"), QStringLiteral("100"));
                          return c;
                      }});
    // The bills issued at an origin branch for a destination branch: every print state for the
    // flat listings, those already printed for the listing by day.
    QStringList tipos;
    for (const char *t : TiposDosEmitidosPorFilial)
        tipos << QString::fromUtf8(t);
    declaraRelatorio({QStringLiteral("ConhecimentosEmitidosFilial"), {QLatin1String(TelaEmitidosPorFilial)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Origem"), T::Filial, true, {}, true},
                       {QStringLiteral("Destino"), T::Filial},
                       {QStringLiteral("Serie"), T::Texto, false},
                       {QStringLiteral("Inicio"), T::Dia},
                       {QStringLiteral("Fim"), T::UltimoDia},
                       {QStringLiteral("Tipo"), T::Escolha, true, tipos}},
                      [tipos](const Valores &v) {
                          Consulta c;
                          // P0 and P1 are the bill's own origin and destination, not the branch it
                          // was entered at, which the listing above filters by. The two party
                          // conditions again complete the table list of the shared columns.
                          c.sql = QLatin1String(ColunasDosConhecimentos) + QStringLiteral(
                              "where Cnh.CnpjRemetente=Reme.Cnpj and Cnh.CnpjDestinatario=Dest.Cnpj and Cnh.FilialOrigem=:P0 "
                              "and Cnh.FilialDestino=:P1");
                          c.liga(QStringLiteral("P0"), v.texto(QStringLiteral("Origem")));
                          c.liga(QStringLiteral("P1"), v.texto(QStringLiteral("Destino")));
                          // Tests the trimmed text rather than `v.tem`, so a series of blanks
                          // counts as no series and bills of every series are listed.
                          if (const QString serie = v.texto(QStringLiteral("Serie")).trimmed(); !serie.isEmpty()) {
                              c.sql += QStringLiteral(" and Cnh.SerieDoConhecimento=:P2");
                              c.liga(QStringLiteral("P2"), serie);
                          }
                          c.sql += QStringLiteral(" and Cnh.DataDeEmissao >= :Inicio and Cnh.DataDeEmissao < :Fim");
                          c.liga(QStringLiteral("Inicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("Fim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          // The lambda holds its own copy of `tipos`, the list the option was
                          // declared with, so a declared choice is found at its declared position.
                          const int tipo = int(tipos.indexOf(v.texto(QStringLiteral("Tipo"))));
                          // Position 0 is the listing by day and the only one that filters by
                          // print state. A null state also fails the `<>` test, so such a bill is
                          // missing here while the flat listings still show it.
                          if (tipo == 0) {
                              c.sql += QStringLiteral(" and Cnh.SituacaoDaImpressaoDoCtrc<>:Situacao Order By Cnh.DataDeEmissao, Cnh.Conhecimento");
                              c.liga(QStringLiteral("Situacao"), QStringLiteral("AGUARDANDO IMPRESSAO"));
                          } else {
                              // Position 1 sorts by number, 2 by the sender's name and whatever
                              // remains by the recipient's name. The bill's number breaks ties
                              // under the last two, so one party's bills stay in sequence.
                              c.sql += tipo == 1 ? QStringLiteral(" Order By Cnh.Conhecimento")
                                                 : tipo == 2 ? QStringLiteral(" Order By Reme.RazaoSocial, Cnh.Conhecimento")
                                                             : QStringLiteral(" Order By Dest.RazaoSocial, Cnh.Conhecimento");
                          }
                          return c;
                      }});
    // Every shipper invoice of every bill that travelled on a manifest bound for the branch, on the
    // period's trips; a bill whose payer has no party row stays out, as the joins always had it.
    declaraRelatorio({QStringLiteral("EmbarquesEfetuados"), {QLatin1String(TelaEmbarquesEfetuados)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("FilialDestino"), T::Filial}, {QStringLiteral("Inicio"), T::Dia}, {QStringLiteral("Fim"), T::UltimoDia}},
                      [](const Valores &v) {
                          // A row stands for an invoice: a bill with three invoices gives three
                          // rows, and a bill with none still gives one, with null Nota, Volumes,
                          // Peso and ValorDaNota, thanks to the left join. Resp is joined only for
                          // its effect on which bills remain, as no column of it is read. The
                          // branches are left joined, so a missing branch row costs only its
                          // Sigla.
                          Consulta c = fixa(
                              "Select Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario, Dest.Cidade as Entrega, "
                              "FO.Sigla as Ori, FD.Sigla as Des, VM.Serie, VM.Manifesto, Cnh.FilialLancamento, Cnh.Conhecimento, "
                              "CNF.NotaFiscal as Nota, CNF.Volumes, CNF.Peso, CNF.ValorDaNota "
                              "From Viagem V join ViagemManifesto VM on (VM.Filial=V.Filial and VM.NumeroDaViagem=V.NumeroDaViagem) "
                              "join ViagemManifestoConhecimento VMC on (VMC.Filial=VM.Filial and VMC.NumeroDaViagem=VM.NumeroDaViagem "
                              "and VMC.Serie=VM.Serie and VMC.Manifesto=VM.Manifesto) "
                              "join CONHECIMENTO Cnh on (Cnh.FilialLancamento=VMC.FilialLancamento and Cnh.Controle=VMC.Controle) "
                              "join CLIENTE Reme on (Reme.Cnpj=Cnh.CnpjRemetente) join CLIENTE Dest on (Dest.Cnpj=Cnh.CnpjDestinatario) "
                              "join CLIENTE Resp on (Resp.Cnpj=Cnh.CnpjResponsavelPeloFrete) "
                              "left join FILIAL FO on (FO.Filial=V.Filial) left join FILIAL FD on (FD.Filial=VM.FilialDestino) "
                              "left join ConhecimentoNotaFiscal CNF on (CNF.FilialLancamento=Cnh.FilialLancamento and CNF.Controle=Cnh.Controle) "
                              "where VM.FilialDestino=:FilialDestino and V.Emissao>=:Inicio and V.Emissao<:Fim "
                              "Order By Dest.RazaoSocial, Cnh.FilialLancamento, Cnh.Conhecimento, CNF.NotaFiscal");
                          c.liga(QStringLiteral("FilialDestino"), v.texto(QStringLiteral("FilialDestino")));
                          // The period is tested against the trip's Emissao, so a bill issued
                          // before it is listed if its trip falls inside.
                          c.liga(QStringLiteral("Inicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("Fim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          return c;
                      }});
    // Each bill under every branch that serves its payer's city (found by state and name), with
    // the branch's city; bills still awaiting print never appear.
    declaraRelatorio({QStringLiteral("FreteFilial"), {QLatin1String(TelaFreteFilial)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("Inicio"), T::Dia}, {QStringLiteral("Fim"), T::UltimoDia}},
                      [](const Valores &v) {
                          // A bill whose payer's city is served by two branches gives two rows,
                          // each with the full FreteTotal: 100.00 shows under both, so adding up
                          // the whole report gives more than the bills' freight. The joins up to
                          // Caf are inner, so a bill drops out when its payer's state and city
                          // match no CIDADE row or when no branch serves that city.
                          Consulta c = fixa(
                              "Select Cnh.Conhecimento, Cnh.CifFob, Cnh.FreteTotal, Cnh.Peso, Cnh.CnpjResponsavelPeloFrete, Cli.Uf, Cli.Cidade, "
                              "Caf.Filial as FilialPagaFrete, Cnh.SituacaoDaImpressaoDoCtrc, FP.Cidade as CidadeDaFilial "
                              "From CONHECIMENTO Cnh join CLIENTE Cli on (Cnh.CnpjResponsavelPeloFrete=Cli.Cnpj) "
                              "join CIDADE Cid on (Cli.Uf=Cid.Uf and Cli.Cidade=Cid.Cidade) "
                              "join CidadeAtendidaPelaFilial Caf on (Cid.CodigoDaCidade=Caf.CodigoDaCidade) "
                              "left join FILIAL FP on (FP.Filial=Caf.Filial) "
                              "where Cnh.DataDeEmissao>=:DataInicial and Cnh.DataDeEmissao<:DataFinal "
                              "and Cnh.SituacaoDaImpressaoDoCtrc<>:SituacaoDaImpressaoDoCtrc Order By Caf.Filial, Cnh.Conhecimento");
                          c.liga(QStringLiteral("DataInicial"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("DataFinal"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          // Compared with `<>`, which a null never satisfies, so bills without a
                          // print state are left out together with those awaiting print.
                          c.liga(QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("AGUARDANDO IMPRESSAO"));
                          return c;
                      }});
    // The heading of the bills by freight payment is the party row whose CNPJ is the branch's.
    declaraRelatorio(cabecalhoPorFilial("CabecalhoDaFilialCliente", {QLatin1String(TelaEmitidosCifFob)},
                                        "Select Fil.Filial, Fil.Sigla, Fil.Cnpj, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, Fil.Bairro, "
                                        "Fil.Cidade, Fil.Uf, Fil.Cep, Fil.Inscricao, Cli.RazaoSocial From FILIAL Fil, CLIENTE Cli "
                                        "Where Fil.Cnpj=Cli.Cnpj and Fil.Filial=:P0",
                                        "P0"));
    // Starts from the branch and left joins its company, so the heading still has the branch's
    // data when no company row matches. The aliases keep the two CNPJs apart, CnpjEmpresa and
    // CnpjFilial.
    declaraRelatorio(cabecalhoPorFilial("CabecalhoDaEmpresa", {QLatin1String(TelaEmitidosCifFob)},
                                        "Select Emp.Empresa, Emp.NomeFantasia as FantasiaEmpresa, Emp.RazaoSocial as RazaoEmpresa, "
                                        "Emp.Cnpj as CnpjEmpresa, Fil.Filial, Fil.Sigla, Fil.Cnpj as CnpjFilial, Fil.Endereco as EnderecoFilial "
                                        "from FILIAL Fil left join EMPRESA Emp on (Emp.Empresa=Fil.Empresa) where Fil.Filial=:Filial",
                                        "Filial"));
    // The bills of the period, every series and print state, by origin, destination and freight.
    declaraRelatorio({QStringLiteral("ConhecimentosEmitidosCifFob"), {QLatin1String(TelaEmitidosCifFob)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("FilialOrigem"), T::Filial, false, {}, true},
                       {QStringLiteral("FilialDestino"), T::Filial, false},
                       {QStringLiteral("CifFob"), T::Escolha, false, {QStringLiteral("CIF"), QStringLiteral("FOB")}},
                       {QStringLiteral("Inicio"), T::Dia},
                       {QStringLiteral("Fim"), T::UltimoDia}},
                      [](const Valores &v) {
                          // The shared columns can serve as the start because their text ends in a
                          // blank after the last table, ready for the where clause.
                          Consulta c = fixa(ColunasDosConhecimentos);
                          // As with the other users of the shared columns, the party conditions
                          // belong to the fixed part, so they hold even when none of the optional
                          // filters is given.
                          c.sql += QStringLiteral(
                              "where Cnh.DataDeEmissao >= :DataDeEmissaoInicio "
                              "and Cnh.DataDeEmissao < :DataDeEmissaoFim and Cnh.CnpjRemetente=Reme.Cnpj and Cnh.CnpjDestinatario=Dest.Cnpj");
                          c.liga(QStringLiteral("DataDeEmissaoInicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("DataDeEmissaoFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          // Each option bears the name of the column it filters, so one name gives
                          // the column, the parameter and the value: CifFob adds ` and
                          // Cnh.CifFob=:CifFob`. The names put into the SQL come only from this
                          // fixed list; what the user chose goes through the binding. An option
                          // whose name is not a column of CONHECIMENTO cannot simply be added
                          // here.
                          for (const char *opcao : {"FilialOrigem", "FilialDestino", "CifFob"})
                              if (v.tem(QLatin1String(opcao))) {
                                  c.sql += QStringLiteral(" and Cnh.%1=:%1").arg(QLatin1String(opcao));
                                  c.liga(QLatin1String(opcao), v.texto(QLatin1String(opcao)));
                              }
                          // Appended after the loop, since a condition added behind the ordering
                          // would break the statement.
                          c.sql += QStringLiteral(" Order By Cnh.DataDeEmissao, Cnh.Conhecimento");
                          return c;
                      }});
    // Per origin and destination: the manifests not cancelled with their bills not cancelled,
    // the trips' distinct plates, the last manifest of any date, CIF (a bill without a payment
    // kind counts as CIF) and the rest.
    declaraRelatorio({QStringLiteral("ResumoCifFob"), {QLatin1String(TelaEmitidosCifFob)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("FilialOrigem"), T::Filial, false, {}, true},
                       {QStringLiteral("FilialDestino"), T::Filial, false},
                       {QStringLiteral("Serie"), T::Texto, false},
                       {QStringLiteral("Inicio"), T::Dia},
                       {QStringLiteral("Fim"), T::UltimoDia}},
                      [](const Valores &v) {
                          // The joins repeat a trip for each of its bills, hence the Distinct: a
                          // plate with three trips and forty bills counts as one car. Both freight
                          // sums use the same Coalesce, so every bill falls in exactly one of
                          // them: freights of 100 CIF, 50 without a kind and 30 FOB give FreteCIF
                          // 150, FreteFOB 30 and Faturamento 180. UltimoManifesto depends only on
                          // the two branches, which are grouping columns, and ignores the period
                          // and the series.
                          Consulta c = fixa(
                              "Select VM.Filial as FilialOrigem, VM.FilialDestino, Ori.Sigla as SiglaOrigem, Des.Sigla as SiglaDestino, "
                              "Count(Distinct V.Placa) as Carros, (Select Max(M2.Manifesto) from ViagemManifesto M2 where M2.Filial=VM.Filial "
                              "and M2.FilialDestino=VM.FilialDestino and M2.Situacao<>:Cancelado) as UltimoManifesto, "
                              "Coalesce(Sum(case when Coalesce(Cnh.CifFob, 'CIF')='CIF' then Cnh.FreteTotal else 0 end), 0) as FreteCIF, "
                              "Coalesce(Sum(case when Coalesce(Cnh.CifFob, 'CIF')<>'CIF' then Cnh.FreteTotal else 0 end), 0) as FreteFOB, "
                              "Coalesce(Sum(Cnh.Peso), 0) as Peso, Coalesce(Sum(Cnh.FreteTotal), 0) as Faturamento "
                              "From ViagemManifesto VM join Viagem V on (V.Filial=VM.Filial and V.NumeroDaViagem=VM.NumeroDaViagem) "
                              "join ViagemManifestoConhecimento VMC on (VMC.Filial=VM.Filial and VMC.NumeroDaViagem=VM.NumeroDaViagem "
                              "and VMC.Manifesto=VM.Manifesto and VMC.Serie=VM.Serie) "
                              "join CONHECIMENTO Cnh on (Cnh.FilialLancamento=VMC.FilialLancamento and Cnh.Controle=VMC.Controle "
                              "and Cnh.SituacaoDaImpressaoDoCtrc<>:Cancelado) "
                              "join FILIAL Ori on (Ori.Filial=VM.Filial) join FILIAL Des on (Des.Filial=VM.FilialDestino) "
                              "where VM.Situacao<>:Cancelado and Cnh.DataDeEmissao >= :PeriodoInicio and Cnh.DataDeEmissao < :PeriodoFim");
                          // One value serves three tests: the last manifest's, the bill's and the
                          // manifest's own situation. A null situation fails each of them, as `<>`
                          // is not true for null.
                          c.liga(QStringLiteral("Cancelado"), QStringLiteral("CANCELADO"));
                          c.liga(QStringLiteral("PeriodoInicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("PeriodoFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          // The origin is the manifest's branch here, not the bill's FilialOrigem
                          // that the listing of the same screen filters by.
                          if (v.tem(QStringLiteral("FilialOrigem"))) {
                              c.sql += QStringLiteral(" and VM.Filial=:FilialOrigem");
                              c.liga(QStringLiteral("FilialOrigem"), v.texto(QStringLiteral("FilialOrigem")));
                          }
                          if (v.tem(QStringLiteral("FilialDestino"))) {
                              c.sql += QStringLiteral(" and VM.FilialDestino=:FilialDestino");
                              c.liga(QStringLiteral("FilialDestino"), v.texto(QStringLiteral("FilialDestino")));
                          }
                          // Narrows the bills by their own series, not the manifest's. A pair of
                          // branches left without a bill of that series disappears from the
                          // result, because the bills are inner joined.
                          if (v.tem(QStringLiteral("Serie"))) {
                              c.sql += QStringLiteral(" and Cnh.SerieDoConhecimento=:Serie");
                              // Trimmed first and then cut to five characters, so leading blanks
                              // do not use up the length: '  ABCDEF' becomes 'ABCDE'.
                              c.liga(QStringLiteral("Serie"), v.texto(QStringLiteral("Serie")).trimmed().left(5));
                          }
                          // Comes after the optional conditions, which extend the where clause.
                          // Each column selected outside an aggregate or the subselect is named in
                          // the grouping, so one row remains for each origin and destination.
                          c.sql += QStringLiteral(" Group By VM.Filial, VM.FilialDestino, Ori.Sigla, Des.Sigla Order By Ori.Sigla, Des.Sigla");
                          return c;
                      }});
    // The weight the trips of the period (not cancelled) carried on manifests to the branch; a
    // manifest's bills are its own series' only, so one number in two series counts each once.
    declaraRelatorio({QStringLiteral("PesoPorDestino"), {QLatin1String(TelaPesoPorDestino)}, QLatin1String(ProviderDasLinhas),
                      {{QStringLiteral("FilialDestino"), T::Filial}, {QStringLiteral("Inicio"), T::Dia}, {QStringLiteral("Fim"), T::UltimoDia}},
                      [](const Valores &v) {
                          // A sum without grouping, so exactly one row comes back: bills of 300
                          // and 450 give 750, and a period with no match gives a null PesoTotal,
                          // not zero. The test on VM.FilialDestino in the where clause drops trips
                          // without a manifest in spite of the left join, and a manifest without
                          // bills adds nothing to the sum.
                          Consulta c = fixa(
                              "Select Sum(C.Peso) as PesoTotal from Viagem V left join ViagemManifesto VM on (V.Filial=VM.Filial and "
                              "V.NumeroDaViagem=VM.NumeroDaViagem) left join ViagemManifestoConhecimento VMC on (V.Filial=VMC.Filial and "
                              "V.NumeroDaViagem=VMC.NumeroDaViagem and VM.Serie=VMC.Serie and VM.Manifesto=VMC.Manifesto) left join "
                              "CONHECIMENTO C on (VMC.FilialLancamento=C.FilialLancamento and VMC.Controle=C.Controle) where "
                              "V.Emissao >= :EmissaoInicio and V.Emissao < :EmissaoFim and VM.FilialDestino = :FilialDestino and "
                              "V.Situacao <> :Situacao");
                          // The trip's Emissao decides the period, whatever the dates of the bills
                          // it carried.
                          c.liga(QStringLiteral("EmissaoInicio"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("EmissaoFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          c.liga(QStringLiteral("FilialDestino"), v.texto(QStringLiteral("FilialDestino")));
                          c.liga(QStringLiteral("Situacao"), QStringLiteral("CANCELADO"));
                          return c;
                      }});
}

// Seeds a row for each of the seven screens, using the constants the report declarations use. The
// frequency screen is among them although `declaraRelatoriosDeClientes` declares its reports, so
// its menu row is kept here.
void semeiaMenuDosRelatorios(db::Connection &c)
{
    registers::server::SemeiaMenuDoModulo(c, "Gerencial", {
        {"0552", "0550", "Relatorio de Conhecimentos Emitidos", "001.002", TelaConhecimentosEmitidos},
        {"0553", "0550", "Peso por Filial Destino", "001.003", TelaPesoPorDestino},
        {"0554", "0550", "Relatorio de Conhecimento Emitidos para Filial", "001.004", TelaEmitidosPorFilial},
        {"0555", "0550", "Frequencia de Carregamento de Clientes", "001.005", TelaClientesAciduo},
        {"0556", "0550", "Relatório de Embarques Efetuados", "001.006", TelaEmbarquesEfetuados},
        {"0557", "0550", "Relatorio por filial conforme pagamento do frete", "001.007", TelaFreteFilial},
        {"0558", "0550", "Relatorio de Conhecimento Emitidos - CIF/FOB", "001.008", TelaEmitidosCifFob},
    });
}

} // namespace cv::reports::server
