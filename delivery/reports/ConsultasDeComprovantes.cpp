/*
 * Builds the SQL text and the bound values of the proof-of-delivery selections; nothing here runs
 * a statement. A function starts from a fixed text, adds conditions as its filter asks and adds
 * the matching parameter in the same step, so placeholders and list stay paired. The fixed texts
 * end inside an open `where`, which is why additions begin with " and" and the sort comes last.
 * The open-documents text is pieced together from several fragments that use each other's table
 * aliases, so their order matters.
 */
#include "delivery/reports/ConsultasDeComprovantes.h"

#include "shell/PainelDePesquisa.h"

namespace cv::delivery::comprovantes {

namespace {

// Leaves the field type at the default of `Param`; codes and CNPJs go through here as text.
data::Param texto(const char *nome, const QString &valor) { return {QLatin1String(nome), valor}; }
// Tags the value as DateTime, so the time of day counts in comparisons with it.
data::Param momento(const char *nome, const QDateTime &valor) { return {QLatin1String(nome), valor, data::FieldType::DateTime}; }

// The invoice comes from a scalar subquery with LIMIT 1, so a bill linked to two live invoices
// stays on one row and shows the lower one. A null `Situacao` on the link counts as 'FATURADO'.
// Joining that table instead would repeat the bill and its freight.
constexpr auto kEntregues =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.DataDeEntrega,"
    " Cnh.FreteTotal, Cnh.CifFob, Cnh.FreteIcms, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota,"
    " Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario, Cnh.SituacaoDaImpressaoDoCtrc,"
    // the invoice that bills it now: a link moved to another invoice or cancelled no longer counts
    " (Select Crc.Fatura From CONTARECEBERCONHECIMENTO Crc where Crc.FilialLancamento=Cnh.FilialLancamento and"
    " Crc.Controle=Cnh.Controle and COALESCE(Crc.Situacao, 'FATURADO')='FATURADO' Order By Crc.Fatura LIMIT 1) as Fatura"
    " From CONHECIMENTO Cnh Inner Join CLIENTE Reme on (Cnh.CnpjRemetente=Reme.Cnpj)"
    " Inner Join CLIENTE Dest on (Cnh.CnpjDestinatario=Dest.Cnpj)"
    " where Cnh.FilialOrigem=:Origem and Cnh.FilialDestino=:Destino";

// The columns both branch choices of the open documents share; the destination column differs.
constexpr auto kColunasDoAberto =
    " FD.Sigla SiglaDestino, C.DataDeCadastro, CliRem.RazaoSocial RSRemetente, CliDes.RazaoSocial RSDestinatario,"
    " CNF.Volumes, CNF.Peso, C.FilialLancamento, C.Controle, CNF.ValorDaNota, CNF.NotaFiscal, C.Conhecimento, C.Servico,"
    " CliDes.Cidade CidadeDestino, COALESCE(PE.Prazo, 0) Prazo, C.PrevisaoDeEntrega,"
    " datediff(C.PrevisaoDeEntrega, :Agora) Dias,"
    " (Select max(CO.CodigoDaOcorrencia) From CONHECIMENTOOCORRENCIA CO where CO.FilialLancamento=C.FilialLancamento"
    " and CO.Controle=C.Controle) CodigoDaOcorrencia From CONHECIMENTO C";

// Left joins keep a bill that has no manifest yet. They also multiply rows: a bill with three
// invoices gives three, and a second manifest would double them. `C` must already be in the From,
// and `VM` must be joined here before `FD`, which is found through `VM.FilialDestino`.
constexpr auto kManifestoDoAberto =
    " left join VIAGEMMANIFESTOCONHECIMENTO VMC on (VMC.FilialLancamento=C.FilialLancamento and VMC.Controle=C.Controle)"
    " left join VIAGEMMANIFESTO VM on (VM.Filial=VMC.Filial and VM.NumeroDaViagem=VMC.NumeroDaViagem and VM.Serie=VMC.Serie"
    " and VM.Manifesto=VMC.Manifesto)"
    " Left join CONHECIMENTONOTAFISCAL CNF on (C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle)"
    " Left join FILIAL FO on (C.FilialOrigem=FO.Filial)";

// The deadline is looked up by the city and state of `FD`, so that join has to stand before this
// fragment. When no deadline matches, the column list turns the null into 0 days. A bill with a
// null consignee CNPJ is dropped as well, because a null never satisfies `<>`.
constexpr auto kClientesDoAberto =
    " Left join CLIENTE CliRem on (C.CnpjRemetente=CliRem.Cnpj) Left join CLIENTE CliDes on (C.CnpjDestinatario=CliDes.Cnpj)"
    " Left join PRAZODEENTREGA PE on (PE.Cliente=C.RegiaoCliente and PE.CodigoDaRegiao=C.CodigoDaRegiao and"
    " PE.CidadeOrigem=FD.Cidade and FD.Uf=PE.UfOrigem)"
    " Where (C.CnpjDestinatario <> '00.000.000/0000-00')";

// The first branch that is known wins: the delivery list's, then the manifest's destination, then
// the branch where the bill waits. With no delivery list, manifest to '03' and waiting at '01',
// the result is '03'. It needs the `REC` and `CEMB` joins, which only the own-branch text has.
constexpr auto kDestinoDaPropria = "COALESCE(REC.Filial, COALESCE(VM.FilialDestino, CEMB.FilialAtual))";

// Has no period condition of its own, because the date column is chosen later by itensDoMemorando.
// One row per bill.
constexpr auto kMemorandoPorConhecimento =
    "Select Distinct CLI.RazaoSocial, CLI.TipoDeEndereco, CLI.Endereco, CLI.Inscricao, CLI.Numero, CLI.Bairro, CLI.Cidade,"
    " CLI.UF, CLI.Cnpj, C.FilialLancamento, C.Controle, C.Conhecimento, C.DataDeEntrega, C.Servico, C.EmissaoAlterada,"
    " C.DiasGastosNaEntregaAlterado from CONHECIMENTO C, CLIENTE CLI where C.CnpjRemetente=CLI.Cnpj and"
    " C.FilialLancamento=:FilialLancamento";

// Here the period is already part of the text. The invoice number is among the Distinct columns,
// so a bill with three invoices gives three rows, and a bill without invoices gives none.
constexpr auto kMemorandoPorNota =
    "Select Distinct CLI.RazaoSocial, CLI.TipoDeEndereco, CLI.Endereco, CLI.Inscricao, CLI.Numero, CLI.Bairro, CLI.Cidade,"
    " CLI.UF, CLI.Cnpj, C.FilialLancamento, C.Controle, C.DataDeEntrega, C.Conhecimento, CNF.NotaFiscal, C.Servico,"
    " C.EmissaoAlterada, C.DiasGastosNaEntregaAlterado from CONHECIMENTO C, CLIENTE CLI, CONHECIMENTONOTAFISCAL CNF"
    " where C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle and C.CnpjRemetente=CLI.Cnpj and"
    " C.DataLactoDataDeEntrega>=:Inicio and C.DataLactoDataDeEntrega<=:Fim and C.FilialLancamento=:FilialLancamento";

} // namespace

// Only the first two characters of each branch text are compared, so "05 - ABC" filters by "05".
Selecao entreguesPorDia(const QString &origem, const QString &destino, const QString &serie, const QDate &inicio,
                        const QDate &fim)
{
    Selecao s{QString::fromUtf8(kEntregues), {texto("Origem", origem.left(2)), texto("Destino", destino.left(2))}};
    // The condition and its parameter are added together; a blank series adds neither, which
    // leaves every series in.
    if (!serie.trimmed().isEmpty()) {
        s.sql += QStringLiteral(" and Cnh.SerieDoConhecimento=:Serie");
        s.params.append(texto("Serie", serie.trimmed()));
    }
    // A null delivery date fails both comparisons, so undelivered bills drop out without a test of
    // their own. The bill's key closes the sort, which gives bills with equal date and number a
    // fixed order.
    s.sql += QStringLiteral(" and Cnh.DataDeEntrega>=:Inicio and Cnh.DataDeEntrega<=:Fim"
                            " Order By Cnh.DataDeEntrega, Cnh.Conhecimento, Cnh.FilialLancamento, Cnh.Controle");
    // The two names passed here must be the placeholders written in the condition above.
    s.params += shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    return s;
}

// Month and year are taken from the emission date itself, so mes 3 and ano 2025 cover all of 31
// March whatever the time of day. The occurrence count is a subquery and gives 0 for a bill
// without any, while a join would drop or repeat the bill. A null printing status passes as not
// cancelled.
Selecao prazoDeEntregas(const QString &filial, int mes, int ano)
{
    return {QStringLiteral(
                "Select Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, (Select Count(*) From CONHECIMENTOOCORRENCIA Oco"
                " Where Oco.FilialLancamento=Cnh.FilialLancamento And Oco.Controle=Cnh.Controle) as Ocorrencias"
                " From CONHECIMENTO Cnh Where Cnh.FilialDestino=:Filial And month(Cnh.DataDeEmissao)=:Mes And"
                " year(Cnh.DataDeEmissao)=:Ano And COALESCE(Cnh.SituacaoDaImpressaoDoCtrc, '')<>'CANCELADO'"
                " Order By Cnh.DataDeEmissao, Cnh.FilialLancamento, Cnh.Controle"),
            {texto("Filial", filial.left(2).trimmed()), {QStringLiteral("Mes"), mes, data::FieldType::Integer},
             {QStringLiteral("Ano"), ano, data::FieldType::Integer}}};
}

// Two dates play a part: the bill must have a delivery date, but the period is tested on the date
// that was posted. A delivery of 30 April posted on 2 May belongs to May. The invoice table is
// joined inwardly, so each invoice is a row and bills without one are left out.
Selecao comprovantesDeEntrega(const QString &filial, bool umCliente, const QString &cnpj, const QDate &inicio,
                              const QDate &fim)
{
    Selecao s{QStringLiteral(
                  "Select CLI.RazaoSocial, CLI.TipoDeEndereco, CLI.Endereco, CLI.Inscricao, CLI.Numero, CLI.Bairro, CLI.Cidade,"
                  " CLI.UF, CLI.Cnpj, C.Conhecimento, C.DataDeEntrega, CNF.NotaFiscal from CONHECIMENTO C, CLIENTE CLI,"
                  " CONHECIMENTONOTAFISCAL CNF where C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle and"
                  " C.CnpjRemetente=CLI.Cnpj and C.DataDeEntrega is not Null and C.DataLactoDataDeEntrega>=:Inicio and"
                  " C.DataLactoDataDeEntrega<=:Fim and C.FilialLancamento=:Filial"),
              shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"))};
    s.params.append(texto("Filial", filial.left(2)));
    if (umCliente) {
        s.sql += QStringLiteral(" and C.CnpjRemetente=:Cnpj");
        s.params.append(texto("Cnpj", cnpj));
    }
    // Sorting by CNPJ first keeps the rows of one sender together.
    s.sql += QStringLiteral(" Order By CLI.Cnpj, CNF.NotaFiscal, C.Conhecimento");
    return s;
}

// Two different texts are built, one for the session's own branch and one for the others, and both
// then share the conditions on origin, sender, missing delivery date and registration date. Both
// name the same placeholders, so one parameter list serves either.
Selecao documentosSemDataDeEntrega(const FiltroDoAberto &f)
{
    const bool propria = f.filialDestino.left(2) == f.filialDaSessao.left(2);
    Selecao s;
    // A bill belongs to the own branch if it waits there with no manifest or one to it, if a
    // manifest brings it there from elsewhere, or if a delivery list of the branch holds it. For
    // branch 01, waiting at '02' with a manifest to '01' is taken; waiting at '01' with a manifest
    // to '03' is taken only through a delivery list of '01'.
    if (propria)
        s.sql = QStringLiteral("Select VM.Filial, FO.Sigla SiglaOrigem, ") + QLatin1String(kDestinoDaPropria)
              + QStringLiteral(" FilialDestino,") + QLatin1String(kColunasDoAberto)
              + QStringLiteral(" left join RELACAODEENTREGACONHECIMENTO REC on (REC.FilialLancamento=C.FilialLancamento and"
                               " REC.Controle=C.Controle) left join CONHECIMENTOAEMBARCAR CEMB on"
                               " (CEMB.FilialLancamento=C.FilialLancamento and CEMB.Controle=C.Controle)")
              + QLatin1String(kManifestoDoAberto) + QStringLiteral(" Left join FILIAL FD on (VM.FilialDestino=FD.Filial)")
              + QLatin1String(kClientesDoAberto)
              + QStringLiteral(" and (((CEMB.FilialAtual like :FilialDestino and (VM.FilialDestino like :FilialDestino or"
                               " VM.FilialDestino is null)) or ((not (COALESCE(CEMB.FilialAtual, '') like :FilialDestino)) and"
                               " VM.FilialDestino like :FilialDestino) or (CEMB.FilialAtual is null and VM.FilialDestino like"
                               " :FilialDestino)) or (REC.Filial like :FilialDestino))");
    else
        s.sql = QStringLiteral("Select VM.Filial, FO.Sigla SiglaOrigem, VM.FilialDestino FilialDestino,")
              + QLatin1String(kColunasDoAberto) + QLatin1String(kManifestoDoAberto)
              + QStringLiteral(" Left join FILIAL FD on (VM.FilialDestino=FD.Filial)") + QLatin1String(kClientesDoAberto)
              + QStringLiteral(" and (VM.FilialDestino like :FilialDestino)");
    // one client is compared as chosen, so no character of its CNPJ acts as a wildcard
    s.sql += QStringLiteral(" and (C.FilialOrigem like :FilialOrigem) and (C.CnpjRemetente ")
           + (f.umCliente ? QStringLiteral("=") : QStringLiteral("like"))
           + QStringLiteral(" :Remetente) and (C.DataDeEntrega is null) and"
                            " (COALESCE(C.SituacaoDaImpressaoDoCtrc, '') <> 'CANCELADO')");
    // "TO" turns into the "%" pattern. A null destination does not match even "%", so in the text
    // for other branches a bill still needs a manifest destination to be listed.
    const QString destino = f.filialDestino.left(2);
    // `FilialDestino` is listed once although the own-branch text names it several times. The own
    // branch accepts bills of any origin; otherwise the origin must be the session's branch.
    s.params = {momento("Agora", f.agora),
                texto("FilialDestino", destino == QLatin1String("TO") ? QStringLiteral("%") : destino),
                texto("FilialOrigem", propria ? QStringLiteral("%") : f.filialDaSessao.left(2)),
                texto("Remetente", f.umCliente ? f.remetente : QStringLiteral("%"))};
    // Only the lower bound is optional. Both paths name `:Data`, so its parameter is appended
    // after them in either case.
    if (f.de) {
        s.sql += QStringLiteral(" and (C.DataDeCadastro >= :Data2 and C.DataDeCadastro <= :Data)");
        s.params.append(momento("Data2", shell::inicioDoDia(*f.de)));
    } else {
        s.sql += QStringLiteral(" and (C.DataDeCadastro <= :Data)");
    }
    s.params.append(momento("Data", shell::fimDoDia(f.ate)));
    // The sort starts with the same expression that is selected as the destination, so the rows of
    // one destination stay together. The own-branch expression could not be used in the other
    // text, which lacks two of its tables.
    s.sql += propria ? QStringLiteral(" Order By ") + QLatin1String(kDestinoDaPropria)
                           + QStringLiteral(", CliRem.RazaoSocial, CNF.NotaFiscal, C.Conhecimento, C.FilialLancamento, C.Controle")
                     : QStringLiteral(" Order By VM.FilialDestino, CliRem.RazaoSocial, CNF.NotaFiscal, C.Conhecimento,"
                                      " C.FilialLancamento, C.Controle");
    return s;
}

// The match is exact after trimming, including case. The accented texts are decoded from UTF-8,
// since read as Latin-1 the "ã" would become two characters and never match.
TipoDePeriodo tipoDePeriodo(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t == QString::fromUtf8("Data de Emissão"))
        return TipoDePeriodo::Emissao;
    if (t == QString::fromUtf8("Emissão Alterada"))
        return TipoDePeriodo::EmissaoAlterada;
    return TipoDePeriodo::LancamentoDaEntrega;
}

// The by-invoice flag picks the base text, and the later steps must follow the same flag because
// the two texts differ in their tables and in whether the period is already there.
Selecao itensDoMemorando(const FiltroDoMemorando &f)
{
    Selecao s{QString::fromUtf8(f.porNota ? kMemorandoPorNota : kMemorandoPorConhecimento),
              {texto("FilialLancamento", f.filial.left(2))}};
    // The test is on null alone, so a bill falls into exactly one of the two lists.
    s.sql += f.somenteNaoEnviadas ? QStringLiteral(" and C.Memorando is null") : QStringLiteral(" and C.Memorando is not null");
    // A placeholder cannot stand for a column name, so the column is picked from three fixed names
    // and only the dates are bound.
    if (!f.porNota) {
        const char *coluna = f.periodo == TipoDePeriodo::Emissao           ? "C.DataDeEmissao"
                             : f.periodo == TipoDePeriodo::EmissaoAlterada ? "C.EmissaoAlterada"
                                                                           : "C.DataLactoDataDeEntrega";
        // arg replaces both "%1" marks with the same column, giving for example
        // "C.DataDeEmissao>=:Inicio and C.DataDeEmissao<=:Fim".
        s.sql += QStringLiteral(" and %1>=:Inicio and %1<=:Fim").arg(QLatin1String(coluna));
    }
    // Added in both cases, since the by-invoice text already names these two placeholders.
    s.params += shell::parametrosDoPeriodo(f.inicio, f.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    if (f.umCliente) {
        s.sql += QStringLiteral(" and C.CnpjRemetente=:CnpjRemetente");
        s.params.append(texto("CnpjRemetente", f.cnpj));
    }
    // The alias `CNF` exists only in the by-invoice text, so sorting by it in the other one would
    // fail.
    s.sql += f.porNota ? QStringLiteral(" Order By CLI.Cnpj, CNF.NotaFiscal, C.FilialLancamento, C.Controle")
                       : QStringLiteral(" Order By CLI.Cnpj, C.Conhecimento, C.FilialLancamento, C.Controle");
    return s;
}

} // namespace cv::delivery::comprovantes
