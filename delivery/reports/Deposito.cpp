/*
 * Builds the queries of the depot reports and prints their lists at fixed line and column
 * positions on a text job. A `Pedido` goes first through `restringe`, which may force the
 * session's branch on it, and then through `selecao`, which only joins constant SQL pieces and
 * parameters and does not check the user's rights itself. The packet that comes back is turned
 * into `NotaNoDeposito` rows by `notasNoDeposito`, and the two list classes break these into
 * groups, pages and totals. Both classes compare neighbouring rows only, so the sort order chosen
 * in `selecao` decides how the paper is grouped. The weight list is printed apart, from rows the
 * caller has already summed.
 */
#include "delivery/reports/Deposito.h"

#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/ConsultaComum.h"

namespace cv::delivery::deposito {

namespace {

// Builds one named parameter. What the user chose reaches a query only this way or by picking
// between constant texts, so a new condition should add its placeholder and its `pd` together.
data::Param pd(const char *nome, const QString &valor) { return {QLatin1String(nome), valor}; }

// The comma joins keep only bills whose sender and receiver both exist in CLIENTE. There is no
// order yet: `selecao` adds further conditions or the sort after the last parenthesis.
constexpr auto kIndisponibilizar =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.DataDeEmissao, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.Volumes,"
    " Cnh.Peso, Cnh.ValorDaNota, Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario From CONHECIMENTO Cnh,"
    " CLIENTE Reme, CLIENTE Dest, CONHECIMENTOAEMBARCAR CAEmb where (CAEmb.FilialAtual=:P0 and CAEmb.Situacao=:P1) and"
    " (CAEmb.FilialLancamento=Cnh.FilialLancamento and CAEmb.Controle=Cnh.Controle) and (Cnh.CnpjRemetente=Reme.Cnpj) and"
    " (Cnh.CnpjDestinatario=Dest.Cnpj)";

// The text stops inside an open parenthesis, right after the LIKE. `selecao` must append the
// escape clause and the closing parenthesis before anything else, or the statement does not parse.
// The invoice join gives one row per invoice, and a bill without invoices still gives one row with
// those columns null.
constexpr auto kNoDeposito =
    "Select CNF.NotaFiscal, CNF.Volumes, CNF.Peso, CNF.ValorDaNota, CAEmb.FilialAtual, CAEmb.FilialLancamento, CAEmb.Controle,"
    " CAEmb.FilialOrigem, CAEmb.FilialDestino, CAEmb.Transbordo, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao,"
    " Cnh.PrevisaoDeEntrega, Cnh.DataDeCadastro, Cnh.FreteTotal, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.PesoCubado,"
    " Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario, Dest.Cidade, CLE.Cidade CidadeEntrega, CLE.Uf UfEntrega,"
    " Dest.Uf, FilDes.Sigla SiglaDestino From CONHECIMENTO Cnh left join CONHECIMENTOLOCALDEENTREGA CLE on"
    " (Cnh.FilialLancamento=CLE.FilialLancamento and Cnh.Controle=CLE.Controle) left join CONHECIMENTOAEMBARCAR CAEmb on"
    " (CAEmb.FilialLancamento=Cnh.FilialLancamento and CAEmb.Controle=Cnh.Controle) left join CONHECIMENTONOTAFISCAL CNF on"
    " (Cnh.FilialLancamento=CNF.FilialLancamento and Cnh.Controle=CNF.Controle) left join CLIENTE Reme on"
    " (Cnh.CnpjRemetente=Reme.Cnpj) left join CLIENTE Dest on (Cnh.CnpjDestinatario=Dest.Cnpj) left join FILIAL FilDes on"
    " (FilDes.Filial=CAEmb.FilialDestino) where (CAEmb.FilialDestino like :P0";

// The bills with their invoices, both screens: the bill's columns on each invoice's row.
constexpr auto kColunasDosConhecimentos =
    "Select CAEmb.FilialAtual, CAEmb.FilialLancamento, CAEmb.Controle, CAEmb.FilialOrigem, CAEmb.FilialDestino, CAEmb.Transbordo,"
    " Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeCadastro, Cnh.FreteTotal,"
    " Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.PesoCubado, Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario,"
    " CNF.NotaFiscal, CNF.Volumes, CNF.Peso, CNF.ValorDaNota";
// Placed between a FROM text and its WHERE. Being a left join, it keeps a bill that has no
// invoice, which then reads as an empty number and zero quantities.
constexpr auto kNotasDoConhecimento =
    " left join CONHECIMENTONOTAFISCAL CNF on (CNF.FilialLancamento=CAEmb.FilialLancamento and CNF.Controle=CAEmb.Controle)";
// The date and number belong to the bill, and branch plus control come before the invoice, so a
// bill's invoices arrive on neighbouring rows. `ListaDosConhecimentos` relies on that: a bill
// split by another one would be printed and counted twice.
constexpr auto kOrdemDosConhecimentos =
    " Order By Cnh.DataDeEmissao, Cnh.Conhecimento, CAEmb.FilialLancamento, CAEmb.Controle, CNF.NotaFiscal";

// Left joins: a waiting bill stays in the list even if its sender or receiver is not in CLIENTE,
// and the name is then blank.
constexpr auto kComDestino =
    " From CONHECIMENTOAEMBARCAR CAEmb Left Join CONHECIMENTO Cnh on (CAEmb.FilialLancamento=Cnh.FilialLancamento and"
    " CAEmb.Controle=Cnh.Controle) Left Join CLIENTE Reme on (Cnh.CnpjRemetente=Reme.Cnpj) Left Join CLIENTE Dest on"
    " (Cnh.CnpjDestinatario=Dest.Cnpj)";
// Here P0 is the destination and P1 the branch that issued the bill.
constexpr auto kCondicaoComDestino = " where (CAEmb.FilialDestino=:P0 and CAEmb.Situacao=:Situacao and CAEmb.FilialLancamento=:P1)";

// Unlike `kComDestino`, the inner joins drop a bill whose sender or receiver is not registered.
constexpr auto kAguardando =
    " From CONHECIMENTOAEMBARCAR CAEmb inner join CONHECIMENTO Cnh on (CAEmb.FilialLancamento=Cnh.FilialLancamento and"
    " CAEmb.Controle=Cnh.Controle) inner join CLIENTE Reme on (Cnh.CnpjRemetente=Reme.Cnpj) inner join CLIENTE Dest on"
    " (Cnh.CnpjDestinatario=Dest.Cnpj)";
// Selects by the branch where the bill is now, whatever its origin or destination.
constexpr auto kCondicaoAguardando = " where (CAEmb.FilialAtual=:P0 and CAEmb.Situacao=:Situacao)";

// Only bills whose sender and receiver are both registered clients count.
// The carriers' depot lists: one row per bill with its first invoice and their count.
constexpr auto kTransportadoras =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.Volumes, Cnh.Peso, Cnh.ValorDaNota, CAEmb.FilialAtual, CAEmb.FilialOrigem,"
    " CAEmb.FilialDestino, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeCadastro,"
    " Cnh.FreteTotal, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Cnh.PesoCubado, Reme.RazaoSocial as Remetente,"
    " Dest.RazaoSocial as Destinatario, Dest.Cidade, CLE.Cidade as CidadeEntrega, CLE.Uf as UfEntrega, Dest.Uf,"
    " FilDes.Sigla as SiglaDestino, FilDes.Cidade as CidadeFilDes, FilOri.Sigla as SiglaOri, Tom.BloqueioIndividual,"
    " Cnh.CodigoDoErroCte, (Select min(N.NotaFiscal) from CONHECIMENTONOTAFISCAL N where N.FilialLancamento=Cnh.FilialLancamento"
    " and N.Controle=Cnh.Controle) as NotaFiscal, (Select count(*) from CONHECIMENTONOTAFISCAL N where"
    " N.FilialLancamento=Cnh.FilialLancamento and N.Controle=Cnh.Controle) as QtdeNota"
    " From CONHECIMENTO Cnh left join CONHECIMENTOLOCALDEENTREGA CLE on (Cnh.FilialLancamento=CLE.FilialLancamento and"
    " Cnh.Controle=CLE.Controle) left join CONHECIMENTOAEMBARCAR CAEmb on (CAEmb.FilialLancamento=Cnh.FilialLancamento and"
    " CAEmb.Controle=Cnh.Controle) left join CLIENTE Reme on (Cnh.CnpjRemetente=Reme.Cnpj) left join CLIENTE Dest on"
    " (Cnh.CnpjDestinatario=Dest.Cnpj) left join CLIENTE Tom on (Cnh.CnpjResponsavelPeloFrete=Tom.Cnpj) left join FILIAL FilOri"
    " on (FilOri.Filial=Cnh.FilialLancamento) left join VIAGEMMANIFESTOCONHECIMENTO VMC on"
    " (Cnh.FilialLancamento=VMC.FilialLancamento and Cnh.Controle=VMC.Controle)";
// Cabrunel: the destination branch of the waiting row; ZNQ: of the bill.
constexpr auto kDepositoCabrunel =
    " left join FILIAL FilDes on (FilDes.Filial=CAEmb.FilialDestino) where (CAEmb.FilialDestino like :FilialDestino ESCAPE '\\')"
    " and (CAEmb.Situacao like :Situacao ESCAPE '\\') and (VMC.Controle is null) and"
    " (Cnh.FilialLancamento like :FilialLancamento ESCAPE '\\')";
// Ends without an order because `selecao` still adds the manifest or delivery-place condition and
// perhaps the freight one; the sort has to come after them.
constexpr auto kDepositoZNQ =
    " left join FILIAL FilDes on (FilDes.Filial=Cnh.FilialDestino) where (CAEmb.FilialDestino like :FilialDestino ESCAPE '\\')"
    " and ((CAEmb.Situacao <> :Situacao1) and (CAEmb.Situacao <> :Situacao2)) and (Cnh.DataDeEntrega is null) and"
    " CAEmb.FilialAtual=:FilialAtual and Cnh.SituacaoDaImpressaoDoCtrc<>:SituacaoDaImpressaoDoCtrc";
// Sums the bill's own volumes and weight, with no invoice join, so a bill with three invoices
// counts once. Without a GROUP BY the query returns one row even when nothing matches, and its
// sums are then null.
constexpr auto kPeso =
    "Select Sum(Cnh.Volumes) Volumes, Sum(Cnh.Peso) Peso, Sum(Cnh.FreteTotal) FreteTotal From CONHECIMENTOAEMBARCAR CAEmb,"
    " CONHECIMENTO Cnh, CLIENTE Reme, CLIENTE Dest where (CAEmb.FilialDestino=:P0 and CAEmb.Situacao=:P1 and"
    " (CAEmb.FilialLancamento=Cnh.FilialLancamento and CAEmb.Controle=Cnh.Controle)) and ((Cnh.CnpjRemetente=Reme.Cnpj) and"
    " (Cnh.CnpjDestinatario=Dest.Cnpj))";

// Reduces a branch entry to its first two characters, so "01 - CENTRO" becomes "01". Test for
// "TODAS" before calling it, because that word would come out as "TO".
QString codigo(const QString &t) { return t.trimmed().left(2); }

} // namespace

// The stable text name of a report, which `relatorioDoNome` reads back. Changing a text here
// changes what that function accepts.
QString nomeDoRelatorio(Relatorio r)
{
    switch (r) {
    case Relatorio::Indisponibilizar: return QStringLiteral("INDISPONIBILIZAR");
    case Relatorio::NotasNoDeposito: return QStringLiteral("NOTASNODEPOSITO");
    case Relatorio::ComDestinoAEstaFilial: return QStringLiteral("COMDESTINOAESTAFILIAL");
    case Relatorio::AguardandoEntrega: return QStringLiteral("AGUARDANDOENTREGA");
    case Relatorio::PesoPorDestino: return QStringLiteral("PESOPORDESTINO");
    case Relatorio::DepositoCabrunel: return QStringLiteral("DEPOSITOCABRUNEL");
    case Relatorio::DepositoZNQ: return QStringLiteral("DEPOSITOZNQ");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

// Finds the report by comparing with `nomeDoRelatorio`, ignoring case and outer spaces: "
// notasnodeposito " gives `NotasNoDeposito`. An empty or unknown name gives no value, so the
// caller must test the result.
std::optional<Relatorio> relatorioDoNome(const QString &nome)
{
    // A new report has to be added to this list as well as to the switches, otherwise its name is
    // never recognised.
    for (Relatorio r : {Relatorio::Indisponibilizar, Relatorio::NotasNoDeposito, Relatorio::ComDestinoAEstaFilial,
                        Relatorio::AguardandoEntrega, Relatorio::PesoPorDestino, Relatorio::DepositoCabrunel, Relatorio::DepositoZNQ})
        if (nome.trimmed().compare(nomeDoRelatorio(r), Qt::CaseInsensitive) == 0)
            return r;
    return std::nullopt;
}

// Maps a report to the name of its screen. The texts are identifiers, not captions for display.
QString telaDoRelatorio(Relatorio r)
{
    switch (r) {
    case Relatorio::Indisponibilizar: return QStringLiteral("Form_ManutencaoNotasAguardandoEntrega");
    case Relatorio::NotasNoDeposito: return QStringLiteral("Form_RelacaoDeNotasNoDeposito");
    case Relatorio::ComDestinoAEstaFilial: return QStringLiteral("Form_RelacaoDeNotasComDestinoAEstaFilial");
    case Relatorio::AguardandoEntrega: return QStringLiteral("Form_RelatorioConhecimentoAguardandoEntrega");
    case Relatorio::PesoPorDestino: return QStringLiteral("Form_RelacaoDePesoPorDestino");
    case Relatorio::DepositoCabrunel: return QStringLiteral("Form_RelacaoDeNotasNoDepositoCabrunel");
    case Relatorio::DepositoZNQ: return QStringLiteral("Form_RelacaoDeNotasNoDepositoZNQ");
    }
    return {};
}

// Tells whether the user may see only the session's branch. The login is tested before the level,
// and the level that lifts the restriction depends on the report: level "9" is free in
// `Indisponibilizar` but restricted in `NotasNoDeposito`, while level "3" is the reverse.
bool restritoAFilial(Relatorio r, const QString &login, const QString &nivel)
{
    const QString l = login.trimmed().toUpper(), n = nivel.trimmed();
    // These two logins are free in all reports, whatever their level; the comparison ignores case
    // because `l` is already in capitals.
    if (l == QLatin1String("MASTER") || l == QLatin1String("ADMINISTRADOR"))
        return false;
    switch (r) {
    case Relatorio::Indisponibilizar: return n != QLatin1String("9");
    case Relatorio::NotasNoDeposito:
    case Relatorio::DepositoCabrunel:
    case Relatorio::DepositoZNQ: return n != QLatin1String("3");
    // The one report that both levels open; any other level, an empty one included, stays
    // restricted.
    case Relatorio::ComDestinoAEstaFilial: return n != QLatin1String("3") && n != QLatin1String("9");
    case Relatorio::AguardandoEntrega:
    // These two reports are not limited by branch for anybody.
    case Relatorio::PesoPorDestino: return false;
    }
    // A value outside the enumeration falls on the restricted side.
    return true;
}

// Returns the request with `filial` replaced by the session's branch when the user is restricted.
// Whatever was chosen is overwritten, "TODAS" included. `outra` is left alone, so the other end of
// the route stays free. Call it before `selecao`.
Pedido restringe(Pedido p, const QString &login, const QString &nivel, const QString &filialDaSessao)
{
    if (restritoAFilial(p.relatorio, login, nivel))
        p.filial = filialDaSessao.trimmed();
    return p;
}

// Builds the SQL and parameters of one report. The meaning of `filial` and `outra` changes with
// the report: in `NotasNoDeposito` they are the issuing branch and the destination, in
// `ComDestinoAEstaFilial` the destination and the issuing branch.
Selecao selecao(const Pedido &p)
{
    const QString filial = codigo(p.filial);
    switch (p.relatorio) {
    case Relatorio::Indisponibilizar: {
        Selecao s{QString::fromUtf8(kIndisponibilizar), {pd("P0", filial), pd("P1", p.situacao.trimmed())}};
        // The two orders differ in content too. The registration order lists all bills in the
        // situation, while the other keeps only printed ones of the series UNI or MINUTA.
        if (p.ordemDeCadastro) {
            s.sql += QStringLiteral(" Order By Cnh.Controle, Cnh.FilialLancamento");
        } else {
            s.sql += QStringLiteral(" and Cnh.SituacaoDaImpressaoDoCtrc=:P2 and (Cnh.SerieDoConhecimento=:P3 or"
                                    " Cnh.SerieDoConhecimento=:P4) Order By Cnh.DataDeEmissao, Cnh.Conhecimento,"
                                    " Cnh.FilialLancamento, Cnh.Controle");
            // P2 to P4 exist only in this branch's text, so they are added here and not with P0
            // and P1.
            s.params << pd("P2", QStringLiteral("DOCUMENTO IMPRESSO")) << pd("P3", QStringLiteral("UNI"))
                     << pd("P4", QStringLiteral("MINUTA"));
        }
        return s;
    }
    case Relatorio::NotasNoDeposito: {
        // Compared on the whole entry, before `codigo` cuts it to two characters.
        const bool todas = p.outra.trimmed() == QLatin1String(Todas);
        const QString destino = codigo(p.outra);
        // "TODAS" is another branch than any origin: it lists what waits for shipment
        const bool embarque = todas || destino != filial;
        // With `filial` "01", an `outra` of "02" looks for bills awaiting shipment to 02, while
        // "01" looks for those already at their destination and awaiting delivery. "TODAS" sends a
        // bare `%` as P0; a real code is escaped so that it matches literally.
        Selecao s{QString::fromUtf8(kNoDeposito) + QLatin1String(shell::ClausulaEscape)
                      + QStringLiteral(") and (CAEmb.FilialLancamento=:P1) and (CAEmb.Situacao=:P2)"),
                  {pd("P0", todas ? QStringLiteral("%") : shell::EscapaLike(destino)), pd("P1", filial),
                   pd("P2", QLatin1String(embarque ? AguardandoEmbarque : AguardandoEntrega))}};
        // The registration order also leaves out the bills whose receiver has the CNPJ in P3; the
        // other order keeps them and puts the destination first, which brings its rows together.
        if (p.ordemDeCadastro) {
            s.sql += QStringLiteral(" and (Cnh.CnpjDestinatario <> :P3) Order By Cnh.DataDeCadastro, Cnh.Conhecimento,"
                                    " Cnh.FilialLancamento, Cnh.Controle, CNF.NotaFiscal");
            s.params << pd("P3", QStringLiteral("00.000.000/0000-00"));
        } else {
            s.sql += QStringLiteral(" order by CAEmb.FilialDestino, Cnh.DataDeCadastro, Cnh.FilialLancamento, Cnh.Controle,"
                                    " CNF.NotaFiscal");
        }
        return s;
    }
    case Relatorio::ComDestinoAEstaFilial:
        // The pieces must be joined in this sequence: columns, FROM with its joins, invoice join,
        // condition, order. `filial` is the destination here and `outra` the issuing branch.
        return {QString::fromUtf8(kColunasDosConhecimentos) + QLatin1String(kComDestino) + QLatin1String(kNotasDoConhecimento)
                    + QLatin1String(kCondicaoComDestino) + QLatin1String(kOrdemDosConhecimentos),
                {pd("P0", filial), pd("Situacao", QLatin1String(AguardandoEmbarque)), pd("P1", codigo(p.outra))}};
    case Relatorio::AguardandoEntrega:
        // Same columns and order as the report above, so both are read and printed by the same
        // code; only the joins and the condition differ.
        return {QString::fromUtf8(kColunasDosConhecimentos) + QLatin1String(kAguardando) + QLatin1String(kNotasDoConhecimento)
                    + QLatin1String(kCondicaoAguardando) + QLatin1String(kOrdemDosConhecimentos),
                {pd("P0", filial), pd("Situacao", QLatin1String(AguardandoEntrega))}};
    case Relatorio::PesoPorDestino:
        // Covers a single destination, so a list of several destinations needs one selection for
        // each.
        return {QString::fromUtf8(kPeso), {pd("P0", filial), pd("P1", QLatin1String(AguardandoEmbarque))}};
    case Relatorio::DepositoCabrunel: {
        // a branch list's "TODAS" and the type "ANBOS" match anything
        const auto qualquer = [](const QString &t) { return t.trimmed() == QLatin1String(Todas) ? QStringLiteral("%") : shell::EscapaLike(codigo(t)); };
        // Kept whole, not cut by `codigo`, because it is a situation text and not a branch code.
        const QString tipo = p.situacao.trimmed();
        // The situation matches as a prefix: the `%` added after the escaped text also accepts
        // longer situations that begin with it. "TODAS" in `filial` opens the issuing branch, just
        // as it opens the destination in `outra`.
        Selecao s{QString::fromUtf8(kTransportadoras) + QLatin1String(kDepositoCabrunel),
                  {pd("FilialDestino", qualquer(p.outra)), pd("FilialLancamento", qualquer(p.filial)),
                   pd("Situacao", tipo == QLatin1String("ANBOS") ? QStringLiteral("%") : shell::EscapaLike(tipo) + u'%')}};
        // The session's branch, not the one asked for, picks the order: by receiver name at "01",
        // by registration date elsewhere. Both begin with the destination, which `ListaDoDeposito`
        // needs to print one group per destination.
        s.sql += p.filialDaSessao.trimmed() == QLatin1String("01")
                     ? QStringLiteral(" order by CAEmb.FilialDestino, Dest.RazaoSocial, Cnh.FilialLancamento, Cnh.Controle")
                     : QStringLiteral(" order by CAEmb.FilialDestino, Cnh.DataDeCadastro, Cnh.FilialLancamento, Cnh.Controle");
        return s;
    }
    case Relatorio::DepositoZNQ: {
        Selecao s{QString::fromUtf8(kTransportadoras) + QLatin1String(kDepositoZNQ),
                  {pd("FilialDestino", p.outra.trimmed() == QLatin1String(Todas) ? QStringLiteral("%") : shell::EscapaLike(codigo(p.outra))),
                   pd("FilialAtual", filial), pd("Situacao1", QStringLiteral("EM VIAGEM")), pd("Situacao2", QStringLiteral("EM ENTREGA")),
                   pd("SituacaoDaImpressaoDoCtrc", QStringLiteral("CANCELADO"))}};
        // Outside the ZNQ depot, and in it for branches 01 and 02, a bill already on a trip
        // manifest is left out. For the depot's other branches the manifest does not matter, and
        // the bills with a separate delivery place are left out instead.
        if (!p.depositoDaZNQ)
            s.sql += QStringLiteral(" and (VMC.Controle is null)");
        else if (filial == QLatin1String("01") || filial == QLatin1String("02"))
            s.sql += QStringLiteral(" and (VMC.Controle is null)");
        else
            s.sql += QStringLiteral(" and (CLE.Controle is null)");
        // Only this situation narrows the list; any other value of `situacao` is ignored by this
        // report.
        if (p.situacao.trimmed() == QLatin1String(AguardandoCalculo)) {
            s.sql += QStringLiteral(" and Cnh.SituacaoDoCalculoDoFrete=:SituacaoDoCalculoDoFrete");
            s.params << pd("SituacaoDoCalculoDoFrete", QLatin1String(AguardandoCalculo));
        }
        // the days in the depot grow as the registration date falls: the order is the same
        s.sql += QStringLiteral(" Order by Cnh.FilialLancamento, CAEmb.FilialDestino, Cnh.DataDeCadastro, Cnh.Controle");
        return s;
    }
    }
    return {};
}

// Converts the packet of any of the bill selections into rows, in the packet's order. The
// selections do not bring the same columns, so a missing one is accepted and leaves its field
// empty, invalid or zero.
QList<NotaNoDeposito> notasNoDeposito(const data::DataPacket &p)
{
    // Columns are looked up by name once, before the loop; the rows are then read by position.
    const auto coluna = [&p](const char *nome) { return p.indexOf(QLatin1String(nome)); };
    const int iFl = coluna("FilialLancamento"), iCt = coluna("Controle"), iAt = coluna("FilialAtual"),
              iDe = coluna("FilialDestino"), iSd = coluna("SiglaDestino"), iSe = coluna("SerieDoConhecimento"),
              iCo = coluna("Conhecimento"), iRe = coluna("Remetente"), iDs = coluna("Destinatario"), iCi = coluna("Cidade"),
              iUf = coluna("Uf"), iCe = coluna("CidadeEntrega"), iUe = coluna("UfEntrega"), iNf = coluna("NotaFiscal"),
              iEm = coluna("DataDeEmissao"), iPr = coluna("PrevisaoDeEntrega"), iCa = coluna("DataDeCadastro"),
              iFr = coluna("FreteTotal"), iVo = coluna("Volumes"), iPe = coluna("Peso"), iPc = coluna("PesoCubado"),
              iVn = coluna("ValorDaNota"), iEr = coluna("CodigoDoErroCte"), iSo = coluna("SiglaOri"), iCf = coluna("CidadeFilDes"),
              iBl = coluna("BloqueioIndividual"), iQn = coluna("QtdeNota"), iFo = coluna("FilialOrigem");
    QList<NotaNoDeposito> l;
    l.reserve(p.rows.size());
    for (const data::Row &r : p.rows) {
        // The three readers take a negative index as "column not in this selection". Texts are
        // trimmed here, so later comparisons of branch and control ignore padding.
        const auto t = [&r](int i) { return i < 0 ? QString() : r.value(i).toString().trimmed(); };
        // A null date becomes an invalid one, which prints blank and counts as zero days.
        const auto d = [&r](int i) { return i < 0 || r.value(i).isNull() ? QDateTime() : r.value(i).toDateTime(); };
        const auto n = [&r](int i) { return i < 0 ? 0.0 : r.value(i).toDouble(); };
        // The values are positional: their sequence must follow the fields of `NotaNoDeposito`,
        // not the order in which the indexes were declared above. A new field has to be inserted
        // at the same place in both.
        l.append({t(iFl), t(iCt), t(iAt), t(iDe), t(iSd), t(iSe), t(iCo), t(iRe), t(iDs), t(iCi), t(iUf), t(iCe), t(iUe), t(iNf),
                  d(iEm), d(iPr), d(iCa), n(iFr), n(iVo), n(iPe), n(iPc), n(iVn), t(iEr), t(iSo), t(iCf), t(iBl), t(iFo), int(n(iQn))});
    }
    return l;
}

// A bill number counts as issued only when it has exactly eight characters after trimming:
// "00012345" is printed as it is, while an empty text or "12345" gives "NAO EMITIDO".
QString numeroImpresso(const QString &conhecimento)
{
    return conhecimento.trimmed().size() == 8 ? conhecimento.trimmed() : QStringLiteral("NAO EMITIDO");
}

// Whole calendar days, with the time of day ignored: registered on the 1st at 23:00 and seen on
// the 5th gives 4, and the same day gives 0. Without a registration date the result is 0; a date
// after `hoje` gives a negative number.
int diasNoDeposito(const QDateTime &cadastro, const QDate &hoje)
{
    return cadastro.isValid() ? int(cadastro.date().daysTo(hoje)) : 0;
}

// Page of 66 lines at 17 cpp. The caller passes the width, which must hold the widest line of the
// list being printed: the rules alone take 137 or 147 columns, or 79 in the weight list.
print::TextSettings configuracaoDoDeposito(int colunas, const QString &titulo)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, colunas, titulo);
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.useSpooler = true;
    return s;
}

namespace {

// Last line for detail rows on the 66-line page. The lines left below it receive the closing rules
// and totals, which are printed without a page check.
constexpr int kUltimaLinhaDoDeposito = 60;

QString tracosDoDeposito(int n) { return QString(n, u'-'); }
// An invalid date gives an empty text, so the column stays blank.
QString textoDaData(const QDateTime &d) { return d.isValid() ? text::dateToStr(d.date()) : QString(); }

// Running totals, starting at zero; `ListaDoDeposito` keeps one for the current group and one for
// the whole report.
struct SomaDoDeposito {
    double quantos = 0, frete = 0, volumes = 0, peso = 0, valor = 0;
};

// The deposit list: groups of consecutive rows with the same destination.
class ListaDoDeposito {
public:
    // Holds references to the job and the heading, so both must outlive the object. `cidade` picks
    // the layout with registration date and city instead of issue date, forecast and invoice.
    ListaDoDeposito(print::TextJob &job, const CabecalhoDoDeposito &c, bool cidade) : m_job(job), m_c(c), m_cidade(cidade) {}

    // Prints the whole list. An empty one still gives the heading and a grand total of zeros.
    void imprime(const QList<NotaNoDeposito> &notas)
    {
        cabecalho();
        int l = 7;
        SomaDoDeposito geral;
        qsizetype i = 0;
        while (i < notas.size()) {
            // A group lasts while the destination repeats. The rows 02, 02, 03, 02 would give
            // three groups, each with its own total.
            const QString destino = notas[i].filialDestino;
            grupo(l++, notas[i]);
            SomaDoDeposito doGrupo;
            while (i < notas.size() && notas[i].filialDestino == destino) {
                if (l > kUltimaLinhaDoDeposito) {
                    novaPagina();
                    l = 7;
                    grupo(l++, notas[i]);
                }
                linha(l++, notas[i]);
                soma(doGrupo, notas[i]);
                soma(geral, notas[i]);
                ++i;
            }
            m_job.print(l++, 1, tracosDoDeposito(137));
            totais(l++, QStringLiteral("TOTAL DA FILIAL "), doGrupo);
            m_job.print(l++, 1, tracosDoDeposito(137));
            if (i < notas.size() && l > kUltimaLinhaDoDeposito) {
                novaPagina();
                l = 7;
            }
        }
        totais(l, QStringLiteral("TOTAL GERAL"), geral);
    }

private:
    void cabecalho()
    {
        m_job.print(1, 1, m_c.dataHora);
        m_job.printCentered(1, 73, QStringLiteral("RELACAO DE CONHECIMENTO NO DEPOSITO"), print::Bold);
        m_job.printRight(1, 138, QStringLiteral("Pagina: ") + text::formatFloat(u"0", m_job.currentPage()), print::RightEdge::EndsBefore);
        m_job.print(3, 1, QStringLiteral("FILIAL ORIGEM ") + m_c.origem.trimmed(), print::Bold);
        m_job.print(4, 1, tracosDoDeposito(137));
        m_job.print(5, 1, m_cidade ? QStringLiteral("REMETENTE                DESTINATARIO            DT CADASTR  CIDADE            UF"
                                                    "  T.FRETE   CTRC          VOL    PESO  VLR DA NOTA  DIAS")
                                   : QStringLiteral("REMETENTE           DESTINATARIO         DT EMISSAO   PREV ENTREGA  CTRC/CONTROLE"
                                                    "  T.FRETE NF         VOL   CUB   PESO  VLR DA NOTA  DIAS"));
        m_job.print(6, 1, tracosDoDeposito(137));
    }
    // The page must change before the heading is printed, because the heading shows the job's
    // current page number.
    void novaPagina()
    {
        m_job.newPage();
        cabecalho();
    }
    void grupo(int l, const NotaNoDeposito &n)
    {
        m_job.print(l, 1, QStringLiteral("FILIAL DESTINO ") + n.filialDestino + u'-' + n.siglaDestino.trimmed(), print::Bold);
    }
    void linha(int l, const NotaNoDeposito &n)
    {
        m_job.print(l, 1, n.remetente.left(23));
        m_job.print(l, 26, n.destinatario.left(23));
        if (m_cidade) {
            m_job.print(l, 50, textoDaData(n.cadastro));
            // City and state come from the same source: the delivery place when it has a city,
            // otherwise the receiver's address. Mixing the two could print a city with another
            // one's state.
            const bool entrega = !n.cidadeEntrega.isEmpty();
            // Seventeen characters from column 62 end at 78, just before the dash at 79.
            m_job.print(l, 62, (entrega ? n.cidadeEntrega : n.cidade).left(17));
            m_job.print(l, 79, u'-' + (entrega ? n.ufEntrega : n.uf));
        } else {
            m_job.print(l, 42, textoDaData(n.emissao));
            m_job.print(l, 55, textoDaData(n.previsao));
            m_job.print(l, 69, numeroImpresso(n.conhecimento));
        }
        m_job.printNumber(l, 82, QStringLiteral("##,##0.00"), n.frete);
        if (m_cidade)
            m_job.print(l, 94, numeroImpresso(n.conhecimento));
        else
            m_job.print(l, 92, n.notaFiscal.left(8));
        m_job.printNumber(l, 105, QStringLiteral("######"), n.volumes);
        m_job.printNumber(l, 112, QStringLiteral("#######"), n.peso);
        m_job.printNumber(l, 122, QStringLiteral("###,##0.00"), n.valorDaNota);
        m_job.printNumber(l, 135, QStringLiteral("###"), diasNoDeposito(n.cadastro, m_c.hoje));
    }
    static void soma(SomaDoDeposito &s, const NotaNoDeposito &n)
    {
        s.quantos += 1;
        s.frete += n.frete;
        s.volumes += n.volumes;
        s.peso += n.peso;
        s.valor += n.valorDaNota;
    }
    // The columns repeat those of `linha` for volumes, weight and value, so the totals fall under
    // their figures; a column moved there must move here too.
    void totais(int l, const QString &titulo, const SomaDoDeposito &s)
    {
        m_job.print(l, 1, titulo);
        m_job.printNumber(l, 45, QStringLiteral("#######"), s.quantos);
        m_job.print(l, 55, QStringLiteral("CTRC(s)"));
        m_job.printNumber(l, 81, QStringLiteral("###,##0.00"), s.frete);
        m_job.printNumber(l, 105, QStringLiteral("######"), s.volumes);
        m_job.printNumber(l, 112, QStringLiteral("#######"), s.peso);
        m_job.printNumber(l, 122, QStringLiteral("###,##0.00"), s.valor);
    }

    print::TextJob &m_job;
    const CabecalhoDoDeposito &m_c;
    bool m_cidade;
};

// Where the two lists of bills with their invoices put their columns.
struct ColunasDasNotas {
    const char *titulo;
    int largura;                 // the rules; the page is one wider
    const char *titulos;
    // In `larguraDaNota` zero has another meaning: the invoice number is printed whole instead of
    // cut.
    int frete, notaFiscal, larguraDaNota, volumes, cubado, peso, valor, dias;   // 0: not printed
    const char *mascaraDosVolumes, *mascaraDoPeso;
    // Columns of the grand total line: the word REGISTROS, the count of bills and the sum of
    // volumes.
    int registros, contagem, volumesDoTotal;
};

// The values are positional, and the titles are one fixed text, so moving a column means changing
// both its number and the spacing of the titles.
constexpr ColunasDasNotas kColunasComDestino{
    "RELACAO DE NOTAS NO DEPOSITO", 137,
    "REMETENTE           DESTINATARIO         DT EMISSAO   PREV ENTREGA  CTRC/CONTROLE  T.FRETE  NF       VOL    CUB   PESO  VLR DA NOTA"
    "  DIAS",
    81, 93, 8, 99, 105, 112, 122, 135, "######", "#######", 59, 70, 99};
// Wider layout without cubed weight or days in the depot, hence the zeros in those places; the
// weight is shown with three decimals.
constexpr ColunasDasNotas kColunasAguardandoEntrega{
    "RELATORIO DE CONHECIMENTOS AGUARDANDO ENTREGA", 147,
    "REMETENTE           DESTINATARIO         DT EMISSAO   PREV ENTREGA  CTRC/CONTROLE    TOTAL FRETE    NOTA FISCAL   VOLUMES"
    "        PESO   VLR DA NOTA",
    87, 103, 0, 115, 0, 122, 138, 0, "#######", "#######0.000", 42, 58, 115};

// Prints each bill once with its invoices below one another, the first on the bill's own line. The
// same code serves both layouts, which differ only in the `ColunasDasNotas` received.
class ListaDosConhecimentos {
public:
    ListaDosConhecimentos(print::TextJob &job, const ColunasDasNotas &k, const CabecalhoDoDeposito &c) : m_job(job), m_k(k), m_c(c) {}

    void imprime(const QList<NotaNoDeposito> &notas)
    {
        cabecalho();
        int l = 7;
        SomaDoDeposito total;
        qsizetype i = 0;
        while (i < notas.size()) {
            if (l > kUltimaLinhaDoDeposito) {
                novaPagina();
                l = 7;
            }
            // The first row of the bill; it supplies the bill's columns and the key that the inner
            // loop compares.
            const NotaNoDeposito &b = notas[i];
            conhecimento(l, b);
            // Count and freight are added once per bill, outside the invoice loop, because the
            // freight repeats on each invoice's row: a bill of 100.00 with two invoices adds
            // 100.00, not 200.00. Volumes, weight and value belong to the invoice and are added
            // inside.
            total.quantos += 1;
            total.frete += b.frete;
            bool primeira = true;
            while (i < notas.size() && notas[i].filialLancamento == b.filialLancamento && notas[i].controle == b.controle) {
                if (!primeira && ++l > kUltimaLinhaDoDeposito) {
                    // the bill again at the top of the next page, with the rest of its invoices
                    novaPagina();
                    l = 7;
                    conhecimento(l, b);
                }
                primeira = false;
                nota(l, notas[i]);
                total.volumes += notas[i].volumes;
                total.peso += notas[i].peso;
                total.valor += notas[i].valorDaNota;
                ++i;
            }
            ++l;
        }
        m_job.print(l++, 1, tracosDoDeposito(m_k.largura));
        m_job.print(l, 1, QStringLiteral("TOTAL GERAL"));
        m_job.print(l, m_k.registros, QStringLiteral("REGISTROS"));
        m_job.printNumber(l, m_k.contagem, QStringLiteral("#######"), total.quantos);
        m_job.printNumber(l, m_k.frete, QStringLiteral("###,##0.00"), total.frete);
        m_job.printNumber(l, m_k.volumesDoTotal, QLatin1String(m_k.mascaraDosVolumes), total.volumes);
        m_job.printNumber(l, m_k.peso, QLatin1String(m_k.mascaraDoPeso), total.peso);
        m_job.printNumber(l, m_k.valor, QStringLiteral("###,##0.00"), total.valor);
    }

private:
    void cabecalho()
    {
        m_job.print(1, 1, m_c.dataHora);
        m_job.printCentered(1, 73, QLatin1String(m_k.titulo));
        m_job.printRight(1, m_k.largura + 1, QStringLiteral("Pagina: ") + text::formatFloat(u"0", m_job.currentPage()),
                         print::RightEdge::EndsBefore);
        // Tests for a null text, not an empty one: a list without this line must leave `destino`
        // unset, since an empty but non-null value would still print it.
        if (!m_c.destino.isNull())
            m_job.print(3, 1, QStringLiteral("FILIAL ORIGEM ") + m_c.origem.trimmed() + QStringLiteral(" - FILIAL DESTINO ")
                                  + m_c.destino.trimmed());
        m_job.print(4, 1, tracosDoDeposito(m_k.largura));
        m_job.print(5, 1, QLatin1String(m_k.titulos));
        m_job.print(6, 1, tracosDoDeposito(m_k.largura));
    }
    void novaPagina()
    {
        m_job.newPage();
        cabecalho();
    }
    void conhecimento(int l, const NotaNoDeposito &b)
    {
        m_job.print(l, 1, b.remetente.left(18));
        m_job.print(l, 21, b.destinatario.left(18));
        m_job.print(l, 42, textoDaData(b.emissao));
        m_job.print(l, 55, textoDaData(b.previsao));
        m_job.print(l, 69, b.conhecimento);
        m_job.printNumber(l, m_k.frete, QStringLiteral("###,##0.00"), b.frete);
    }
    void nota(int l, const NotaNoDeposito &n)
    {
        // The invoice number is cut only in the layout that gives a width, where the volumes
        // column follows closely.
        m_job.print(l, m_k.notaFiscal, m_k.larguraDaNota ? n.notaFiscal.left(m_k.larguraDaNota) : n.notaFiscal);
        m_job.printNumber(l, m_k.volumes, QLatin1String(m_k.mascaraDosVolumes), n.volumes);
        if (m_k.cubado)
            m_job.printNumber(l, m_k.cubado, QStringLiteral("#######"), n.pesoCubado);
        m_job.printNumber(l, m_k.peso, QLatin1String(m_k.mascaraDoPeso), n.peso);
        m_job.printNumber(l, m_k.valor, QStringLiteral("###,##0.00"), n.valorDaNota);
        if (m_k.dias)
            m_job.printNumber(l, m_k.dias, QStringLiteral("###"), diasNoDeposito(n.cadastro, m_c.hoje));
    }

    // None of the three is owned. The object is meant to live for a single printing call, while
    // its arguments are still alive.
    print::TextJob &m_job;
    const ColunasDasNotas &m_k;
    const CabecalhoDoDeposito &m_c;
};

} // namespace

// `cidadeDeEntrega` chooses the layout with the city. The rows should come sorted by destination,
// since only neighbouring rows form a group.
void imprimeNotasNoDeposito(print::TextJob &job, const CabecalhoDoDeposito &c, bool cidadeDeEntrega,
                            const QList<NotaNoDeposito> &notas)
{
    ListaDoDeposito(job, c, cidadeDeEntrega).imprime(notas);
}

void imprimeNotasDosConhecimentos(print::TextJob &job, ListaDeNotas lista, const CabecalhoDoDeposito &c,
                                  const QList<NotaNoDeposito> &notas)
{
    // Any list other than `ComDestinoAEstaFilial` takes the layout of the bills awaiting delivery.
    ListaDosConhecimentos(job, lista == ListaDeNotas::ComDestinoAEstaFilial ? kColunasComDestino : kColunasAguardandoEntrega, c).imprime(notas);
}

// Prints one line per destination, in the order received and without a total line. An empty list
// prints the heading alone.
void imprimePesoPorDestino(print::TextJob &job, const QString &data, const QList<PesoDoDestino> &linhas)
{
    const auto cabecalho = [&] {
        job.print(1, 1, data);
        job.printCentered(1, 41, QStringLiteral("RELACAO DE PESO POR FILIAL DESTINO"));
        // every page of this list says page 1
        job.printRight(1, 80, QStringLiteral("Pagina: 1"), print::RightEdge::EndsBefore);
        job.print(4, 1, tracosDoDeposito(79));
        job.print(5, 1, QStringLiteral("FILIAL        SIGLA              VOLUMES                PESO        TOTAL FRETE"));
        job.print(6, 1, tracosDoDeposito(79));
    };
    cabecalho();
    int l = 8;
    for (const PesoDoDestino &p : linhas) {
        job.print(l, 1, p.filial);
        job.print(l, 15, p.sigla);
        job.printNumber(l, 35, QStringLiteral("######"), p.volumes);
        job.printNumber(l, 50, QStringLiteral("###,##0.000"), p.peso);
        job.printNumber(l, 70, QStringLiteral("###,##0.00"), p.frete);
        if (++l > kUltimaLinhaDoDeposito && &p != &linhas.last()) {
            job.newPage();
            cabecalho();
            l = 8;
        }
    }
}

} // namespace cv::delivery::deposito
