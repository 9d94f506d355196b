// A client's movement: the bills where the client is sender, consignee or payer in a period,
// with the invoice numbers of those bills in one second statement (never one query per bill),
// the report counter the client-movement screens number their reports with, and the demo's
// "RELATORIO" account and contacts the mailing goes to.
#include "reports/server/RegistroDeRelatorios.h"
#include "reports/server/RelatoriosGerenciais.h"

#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

namespace cv::reports::server {

namespace {

using T = TipoDeOpcao;
using data::FieldType;

// Reads each literal as UTF-8 because some of the labels are not ASCII: "Emissão" decoded as
// Latin-1 would become a different text and would no longer equal the choice the option list is
// meant to offer.
QStringList itensDe(std::initializer_list<const char *> itens)
{
    QStringList l;
    for (const char *i : itens)
        l << QString::fromUtf8(i);
    return l;
}

// The bill's column of the client in its role.
QString colunaDoPapel(const QString &movimento)
{
    static const QMap<QString, QString> partes{{QStringLiteral("REMETENTE"), QStringLiteral("CnpjRemetente")},
                                               {QStringLiteral("DESTINATARIO"), QStringLiteral("CnpjDestinatario")},
                                               {QStringLiteral("RESPONSAVEL PELO FRETE"), QStringLiteral("CnpjResponsavelPeloFrete")}};
    // Only column names written here can come out, so the result may be spliced into a statement
    // as an identifier, which cannot be bound as a parameter. "REMETENTE" gives CnpjRemetente; a
    // role outside the map gives an empty string and leaves "Cnh." without a column, so callers
    // take the role from an option limited to MovimentosDoCliente.
    return partes.value(movimento);
}

// The last occurrence of a bill aliased Cnh: of its lowest registering branch, the latest entry.
constexpr auto UltimaOcorrencia =
    "(Select O.CodigoDaOcorrencia from CONHECIMENTOOCORRENCIA O where O.FilialLancamento=Cnh.FilialLancamento and "
    "O.Controle=Cnh.Controle and O.Filial=(Select Min(O2.Filial) from CONHECIMENTOOCORRENCIA O2 where "
    "O2.FilialLancamento=Cnh.FilialLancamento and O2.Controle=Cnh.Controle) and O.Lancamento=(Select Max(O3.Lancamento) from "
    "CONHECIMENTOOCORRENCIA O3 where O3.FilialLancamento=Cnh.FilialLancamento and O3.Controle=Cnh.Controle and "
    "O3.Filial=O.Filial)) as CodigoDaOcorrencia";

// The text ends in a comma and a space because movimentoDoCliente puts the UltimaOcorrencia
// subselect straight after it as the last column. The aliases Cnh, CliResp, CliRem and CliDest are
// the ones condicoesDoMovimento declares in its joins, so renaming one means changing both places.
constexpr auto ColunasDoMovimento =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.FilialDestino, Cnh.SerieDoConhecimento, Cnh.Conhecimento, "
    "Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota, "
    "Cnh.FreteTotal, Cnh.SituacaoDaImpressaoDoCtrc, Cnh.CifFob, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, "
    "Cnh.CnpjResponsavelPeloFrete, CliResp.RazaoSocial as Responsavel, CliResp.Uf as ResponsavelUF, "
    "CliResp.Cidade as ResponsavelCidade, CliRem.RazaoSocial as Remetente, CliRem.Uf as RemetenteUF, "
    "CliRem.Cidade as RemetenteCidade, CliDest.RazaoSocial as Destinatario, CliDest.Uf as DestinatarioUF, "
    "CliDest.Cidade as DestinatarioCidade, ";

// The conditions and the joins both statements share, from " From" to the end of the where.
// The payer is inner-joined: a bill whose payer is not registered is no client's movement.
void condicoesDoMovimento(Consulta &c, const Valores &v)
{
    // Only the exact text "Cadastro" picks the registration date; every other value falls to the
    // emission date. The accented label "Emissão" therefore never has to be compared.
    const QString data = v.texto(QStringLiteral("Referencia")) == QLatin1String("Cadastro") ? QStringLiteral("DataDeCadastro")
                                                                                             : QStringLiteral("DataDeEmissao");
    // Sender and consignee are left-joined so that a bill with an unregistered one still appears,
    // with null name and city.
    c.sql += QStringLiteral(" From CONHECIMENTO Cnh inner join CLIENTE CliResp on (CliResp.Cnpj=Cnh.CnpjResponsavelPeloFrete) "
                            "left join CLIENTE CliRem on (CliRem.Cnpj=Cnh.CnpjRemetente) "
                            "left join CLIENTE CliDest on (CliDest.Cnpj=Cnh.CnpjDestinatario) ");
    // the invoices of the bills: only those with one, or every bill with its own, if any
    if (v.marca(QStringLiteral("ComNotas")) || v.marca(QStringLiteral("CadaNota")))
        c.sql += (v.marca(QStringLiteral("CadaNota")) ? QStringLiteral("left join") : QStringLiteral("inner join")) +
                 QStringLiteral(" CONHECIMENTONOTAFISCAL CNF on (CNF.FilialLancamento=Cnh.FilialLancamento and "
                                "CNF.Controle=Cnh.Controle) ");
    // Both column names come from fixed texts in the code, while the values travel as parameters.
    // The upper limit is strict: Fim has to be the first instant after the period, and a bill
    // stamped exactly at that instant belongs to the next one. Under SQL's null rules a bill whose
    // print situation or series is null fails these tests and is left out.
    c.sql += QStringLiteral("where (Cnh.%1 like :Cnpj) and (Cnh.%2>=:DataIni and Cnh.%2<:DataFim) "
                            "and (Cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO') and (Cnh.SerieDoConhecimento in ")
                 .arg(colunaDoPapel(v.texto(QStringLiteral("Movimento"))), data);
    // The list goes in after arg() has run, so nothing in its text can be taken for a %1 or %2
    // marker. The final parenthesis closes the one opened before "Cnh.SerieDoConhecimento in".
    c.sql += c.emLista(v.lista(QStringLiteral("Series")), QStringLiteral("S")) + u')';
    const QString cnpj = v.texto(QStringLiteral("Cnpj")).trimmed();
    // the root: every CNPJ of the same company; an empty client finds nothing, as the screen did
    c.liga(QStringLiteral("Cnpj"), v.marca(QStringLiteral("Raiz")) && !cnpj.isEmpty() ? cnpj.left(11) + u'%' : cnpj);
    // The root case above turns "33.445.566/0001-86" into "33.445.566/%": its first 11 characters,
    // slash included, and the wildcard. The isEmpty test there matters, because an empty CNPJ with
    // Raiz marked would otherwise become a lone "%" and match every client.
    c.liga(QStringLiteral("DataIni"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("DataFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    // This narrows the movement to one consignee, compared by equality even when the client itself
    // is matched by its root.
    if (v.tem(QStringLiteral("Destino"))) {
        c.sql += QStringLiteral(" and (Cnh.CnpjDestinatario=:Destino)");
        c.liga(QStringLiteral("Destino"), v.texto(QStringLiteral("Destino")).trimmed());
    }
    // the installation whose anonymous consignee stands for counter sales leaves those bills out
    if (v.marca(QStringLiteral("SemConsignatarioAnonimo"))) {
        // A bill with a null consignee goes out together with the anonymous ones, since "<>"
        // against null is not true in SQL.
        c.sql += QStringLiteral(" and (Cnh.CnpjDestinatario<>:Anonimo)");
        c.liga(QStringLiteral("Anonimo"), QStringLiteral("00.000.000/0000-00"));
    }
}

// Sorting by city uses the city of the other party: a client seen as consignee gets its bills by
// sender city, and in the other two roles they go by consignee city. The text ends on a column
// name with nothing after it, so planilhaDoMovimento can append one more sort key.
QString ordemDoMovimento(const Valores &v)
{
    if (v.texto(QStringLiteral("Ordem")) == QLatin1String("Cidade"))
        return v.texto(QStringLiteral("Movimento")) == QLatin1String("DESTINATARIO")
                   ? QStringLiteral(" Order by Cnh.FilialDestino, CliRem.Cidade, Cnh.Conhecimento")
                   : QStringLiteral(" Order by Cnh.FilialDestino, CliDest.Cidade, Cnh.Conhecimento");
    return QStringLiteral(" Order by Cnh.FilialDestino, Cnh.Conhecimento");
}

// Puts the statement together in the order SQL needs: columns, then joins and conditions, then the
// sort. The helpers add both text and parameters to the same Consulta, so text and bindings stay
// in step.
Consulta movimentoDoCliente(const Valores &v)
{
    Consulta c;
    c.sql = QLatin1String(ColunasDoMovimento) + QLatin1String(UltimaOcorrencia);
    condicoesDoMovimento(c, v);
    c.sql += ordemDoMovimento(v);
    return c;
}

// The invoice numbers of the same bills, by bill and number: the screen nests them under its rows.
Consulta notasDoMovimento(const Valores &v)
{
    // The flag goes into a copy because v is const and belongs to the caller. ComNotas is not
    // among opcoesDoMovimento; it is an internal switch that makes condicoesDoMovimento inner-join
    // the invoices. The client, period, series and other filters stay identical to those of
    // movimentoDoCliente, which is what lets the numbers be matched to its rows.
    Valores comNotas = v;
    comNotas.mapa().insert(QStringLiteral("ComNotas"), true);
    Consulta c;
    c.sql = QStringLiteral("Select CNF.FilialLancamento, CNF.Controle, CNF.NotaFiscal");
    condicoesDoMovimento(c, comNotas);
    // Sorting by the bill's two key columns keeps the invoices of one bill together. A bill with
    // three invoices gives three rows here, and one without invoices gives none.
    c.sql += QStringLiteral(" Order by CNF.FilialLancamento, CNF.Controle, CNF.NotaFiscal");
    return c;
}

// The installation's spreadsheet of the same selection: a row per invoice, a bill without one on
// a row of its own, in the report's order.
Consulta planilhaDoMovimento(const Valores &v)
{
    // CadaNota is the second internal switch and turns the invoice join into a left join. When
    // both flags are set it wins, because the join type is chosen by testing CadaNota alone.
    Valores cadaNota = v;
    cadaNota.mapa().insert(QStringLiteral("CadaNota"), true);
    Consulta c;
    // Volumes, weight, goods value and freight belong to the bill, so they repeat on each of its
    // invoice rows: a bill with freight 100 and three invoices shows 100 three times. A sum over
    // the sheet has to count each bill once.
    c.sql = QStringLiteral("Select CliRem.RazaoSocial as Remetente, CliDest.RazaoSocial as Destinatario, CliDest.Uf as DestinatarioUF, "
                           "CliDest.Cidade as DestinatarioCidade, Cnh.Conhecimento, CNF.NotaFiscal, Cnh.DataDeEmissao, Cnh.Volumes, "
                           "Cnh.Peso, Cnh.ValorDaNota, Cnh.FreteTotal, Cnh.DataDeEntrega, Cnh.CifFob");
    condicoesDoMovimento(c, cadaNota);
    // The invoice number is only the last key, after the order shared with the report, so the rows
    // of one bill come out by invoice number.
    c.sql += ordemDoMovimento(v) + QStringLiteral(", CNF.NotaFiscal");
    return c;
}

QList<Opcao> opcoesDoMovimento()
{
    QStringList movimentos;
    for (const char *m : MovimentosDoCliente)
        movimentos << QString::fromUtf8(m);
    // The three statements over this selection share this list, so a choice added here reaches all
    // of them through condicoesDoMovimento. The names are the keys which that function and
    // ordemDoMovimento read, and a renamed option has to be renamed there too.
    return {{QStringLiteral("Cnpj"), T::Texto, false},
            {QStringLiteral("Raiz"), T::Marca, false},
            {QStringLiteral("Movimento"), T::Escolha, true, movimentos},
            {QStringLiteral("Referencia"), T::Escolha, true, itensDe({"Emissão", "Cadastro"})},
            {QStringLiteral("Inicio"), T::Dia},
            {QStringLiteral("Fim"), T::UltimoDia},
            {QStringLiteral("Series"), T::Lista},
            {QStringLiteral("Ordem"), T::Escolha, true, itensDe({"CT-e", "Cidade"})},
            {QStringLiteral("SemConsignatarioAnonimo"), T::Marca, false},
            {QStringLiteral("Destino"), T::Texto, false}};
}

// The branch movement's conditions: the bills leaving the origin branch (every branch when none is
// given) in the period of the date column, of the checked series, not cancelled.
void condicoesDaFilial(Consulta &c, const Valores &v, bool comFilial = true, bool porEmissao = false)
{
    // porEmissao overrides the user's choice of date column. With it set, Referencia "Cadastro"
    // still reads DataDeEmissao, which the invoice count and the grand totals rely on.
    const QString data = !porEmissao && v.texto(QStringLiteral("Referencia")) == QLatin1String("Cadastro") ? QStringLiteral("DataDeCadastro")
                                                                                                          : QStringLiteral("DataDeEmissao");
    // The text starts with " where", so a caller must have finished its joins before calling, and
    // adds any grouping or order only afterwards. As in the client movement, the period includes
    // its start and excludes its end.
    c.sql += QStringLiteral(" where (Cnh.%1>=:DataIni and Cnh.%1<:DataFim) and (Cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO') "
                            "and (Cnh.SerieDoConhecimento in ")
                 .arg(data);
    c.sql += c.emLista(v.lista(QStringLiteral("Series")), QStringLiteral("S")) + u')';
    // comFilial false drops the origin filter even when a branch was chosen. Callers use that to
    // sum over every branch, or to filter on a different branch column of their own.
    if (comFilial && v.tem(QStringLiteral("Origem"))) {
        c.sql += QStringLiteral(" and (Cnh.FilialOrigem=:Origem)");
        c.liga(QStringLiteral("Origem"), v.texto(QStringLiteral("Origem")));
    }
    c.liga(QStringLiteral("DataIni"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("DataFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
}

// Every sum of the branch movement; an empty one counts 1 in the totals (the shares then divide by
// it, as the report always did) and 0 on a client's row.
QString somasDaFilial(const char *vazia, bool comPrefixo)
{
    // Each column is summed under an alias, for example Coalesce(Sum(Cnh.Peso),1) as TotalPeso for
    // the totals and Coalesce(Sum(Cnh.Peso),0) as Peso for a row. Coalesce acts only on a null
    // sum, that is, when no row had a value; a sum that really is zero stays zero.
    QStringList l;
    for (const char *coluna : {"Volumes", "Peso", "ValorDaNota", "FreteTotal", "MetragemCubica"}) {
        const QString nome = QLatin1String(coluna);
        // MetragemCubica keeps its bare name even when the prefix is asked for, so code reading
        // the totals finds TotalVolumes and TotalPeso but plain MetragemCubica.
        const QString alias = comPrefixo && nome != QLatin1String("MetragemCubica") ? QStringLiteral("Total") + nome : nome;
        l << QStringLiteral("Coalesce(Sum(Cnh.%1),%2) as %3").arg(nome, QLatin1String(vazia), alias);
    }
    return l.join(QLatin1String(", "));
}

// The four branch statements declare this same list, though each reads only part of it: Agrupar,
// for instance, matters only to MovimentoDaFilial.
QList<Opcao> opcoesDaFilial()
{
    QStringList agrupamentos, ordens;
    for (const char *a : AgrupamentosDaFilial)
        agrupamentos << QString::fromUtf8(a);
    for (const char *o : OrdensDaFilial)
        ordens << QString::fromUtf8(o);
    return {{QStringLiteral("Origem"), T::Filial, false, {}, true},
            {QStringLiteral("Inicio"), T::Dia},
            {QStringLiteral("Fim"), T::UltimoDia},
            {QStringLiteral("Referencia"), T::Escolha, true, itensDe({"Emissão", "Cadastro"})},
            {QStringLiteral("Series"), T::Lista},
            {QStringLiteral("Agrupar"), T::Escolha, true, agrupamentos},
            // the order is the screen's, on the rows it holds; here only checked
            {QStringLiteral("Ordem"), T::Escolha, false, ordens}};
}

void declaraRelatoriosDaFilial()
{
    // These reports are declared for the branch movement screen alone. The one with
    // ProviderDasLinhas supplies the grouped rows, and the three with ProviderAuxiliar supply the
    // figures around them.
    const QStringList tela{QLatin1String(TelaMovimentoDaFilial)};
    // The invoices of the period's bills entered at the branch whose series starts "UNI": one figure
    // for the whole selection, as every branch subtotal prints it.
    declaraRelatorio({QStringLiteral("NotasDaFilial"), tela, QLatin1String(ProviderAuxiliar), opcoesDaFilial(), [](const Valores &v) {
                          Consulta c;
                          c.sql = QStringLiteral("Select Count(Nf.Controle) as Nfs From CONHECIMENTONOTAFISCAL Nf inner join CONHECIMENTO Cnh on "
                                                 "(Cnh.FilialLancamento=Nf.FilialLancamento and Cnh.Controle=Nf.Controle)");
                          // The two flags switch off the origin filter and fix the emission date.
                          // The branch is applied further down on FilialLancamento, where the bill
                          // was entered, which can differ from the origin branch the other reports
                          // filter on.
                          condicoesDaFilial(c, v, false, true);
                          c.sql += QStringLiteral(" and (Cnh.SerieDoConhecimento like :SerieDasNotas)");
                          // The pattern is bound, not written into the statement; "%" at its end
                          // accepts any series that begins with "UNI", including "UNI" itself.
                          c.liga(QStringLiteral("SerieDasNotas"), QStringLiteral("UNI%"));
                          if (v.tem(QStringLiteral("Origem"))) {
                              c.sql += QStringLiteral(" and (Cnh.FilialLancamento=:Lancamento)");
                              c.liga(QStringLiteral("Lancamento"), v.texto(QStringLiteral("Origem")));
                          }
                          return c;
                      }});
    declaraRelatorio({QStringLiteral("TotaisDaFilial"), tela, QLatin1String(ProviderAuxiliar), opcoesDaFilial(), [](const Valores &v) {
                          Consulta c;
                          // One row per origin branch, with the "Total" prefix on the sums. These
                          // are divisors for the shares, so the conditions must stay the same as
                          // those of MovimentoDaFilial, or the shares would be measured against a
                          // different set of bills.
                          c.sql = QStringLiteral("Select Cnh.FilialOrigem, Count(Cnh.Controle) as TotalDespacho, ") + somasDaFilial("1", true) +
                                  QStringLiteral(" From CONHECIMENTO Cnh");
                          condicoesDaFilial(c, v);
                          c.sql += QStringLiteral(" Group by Cnh.FilialOrigem Order by Cnh.FilialOrigem");
                          return c;
                      }});
    // every branch's sums, on the emission date whatever the screen's date column
    declaraRelatorio({QStringLiteral("TotaisGeraisDaFilial"), tela, QLatin1String(ProviderAuxiliar), opcoesDaFilial(), [](const Valores &v) {
                          Consulta c;
                          // Without a Group by, the database returns one row even when no bill
                          // matches. Each sum is then null and Coalesce turns it into 1, so a
                          // share computed from this row has a divisor.
                          c.sql = QStringLiteral("Select ") + somasDaFilial("1", true) + QStringLiteral(" From CONHECIMENTO Cnh");
                          condicoesDaFilial(c, v, false, true);
                          return c;
                      }});
    declaraRelatorio({QStringLiteral("MovimentoDaFilial"), tela, QLatin1String(ProviderDasLinhas), opcoesDaFilial(), [](const Valores &v) {
                          // A map of its own is needed because this screen calls the payer
                          // "PAGADOR DO FRETE", while colunaDoPapel knows the same column as
                          // "RESPONSAVEL PELO FRETE".
                          static const QMap<QString, QString> partes{{QStringLiteral("PAGADOR DO FRETE"), QStringLiteral("CnpjResponsavelPeloFrete")},
                                                                     {QStringLiteral("REMETENTE"), QStringLiteral("CnpjRemetente")},
                                                                     {QStringLiteral("DESTINATARIO"), QStringLiteral("CnpjDestinatario")}};
                          // The chosen column is used in four places: the select list, the join,
                          // the grouping and the sort. Building it once keeps them equal, and a
                          // grouped statement needs the selected and the grouped column to match.
                          const QString parte = QStringLiteral("Cnh.") + partes.value(v.texto(QStringLiteral("Agrupar")));
                          Consulta c;
                          // RazaoSocial is wrapped in Max because it is not in the Group by, where
                          // a bare column would be rejected by strict SQL engines. The left join
                          // keeps bills whose party is not registered: they still count, with
                          // name, city and state null.
                          c.sql = QStringLiteral("Select Cnh.FilialOrigem, %1 as Cnpj, Cli.Cidade, Cli.Uf, Max(Cli.RazaoSocial) as RazaoSocial, "
                                                 "Count(Cnh.Controle) as Despacho, ")
                                      .arg(parte) +
                                  somasDaFilial("0", false) +
                                  QStringLiteral(" From CONHECIMENTO Cnh left join CLIENTE Cli on (Cli.Cnpj=%1)").arg(parte);
                          condicoesDaFilial(c, v);
                          c.sql += QStringLiteral(" Group by Cnh.FilialOrigem, %1, Cli.Cidade, Cli.Uf Order by Cnh.FilialOrigem, %1, Cli.Cidade, Cli.Uf")
                                       .arg(parte);
                          return c;
                      }});
}

// The origin and destination reports' choices: the dispatching branch (the session's for a user
// who may not see every branch), the destination or all, the period, a series or all.
QList<Opcao> opcoesDaOrigem()
{
    // Three statements share these choices with one meaning for Origem: the branch the report is
    // made for. Origem is declared as required, and the conditions bind it without first testing
    // whether it is there.
    return {{QStringLiteral("Origem"), T::Filial, true, {}, true},
            {QStringLiteral("Destino"), T::Filial, false},
            {QStringLiteral("Inicio"), T::Dia},
            {QStringLiteral("Fim"), T::UltimoDia},
            {QStringLiteral("Serie"), T::Texto, false},
            {QStringLiteral("SemConsignatarioAnonimo"), T::Marca, false}};
}

void condicoesDaOrigem(Consulta &c, const Valores &v, const char *data)
{
    // The date column is an argument, not a choice of the user: the callers pass the literal names
    // DataDeEmissao or DataDeCadastro, so the splice never carries outside text. As in
    // condicoesDaFilial, joins must come before this call and grouping or order after it.
    c.sql += QStringLiteral(" where (Cnh.FilialOrigem=:Origem) and (Cnh.%1>=:DataIni and Cnh.%1<:DataFim) "
                            "and (Cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO')")
                 .arg(QLatin1String(data));
    c.liga(QStringLiteral("Origem"), v.texto(QStringLiteral("Origem")));
    c.liga(QStringLiteral("DataIni"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("DataFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    if (v.tem(QStringLiteral("Destino"))) {
        c.sql += QStringLiteral(" and (Cnh.FilialDestino=:Destino)");
        c.liga(QStringLiteral("Destino"), v.texto(QStringLiteral("Destino")));
    }
    // a series is matched as typed, no wildcard added
    if (v.tem(QStringLiteral("Serie"))) {
        // The operator is LIKE, so a "%" the user types does work as a wildcard, while "A" alone
        // matches only the series "A". The text is trimmed first and then cut to 12 characters, so
        // leading blanks do not use up the length.
        c.sql += QStringLiteral(" and (Cnh.SerieDoConhecimento like :Serie)");
        c.liga(QStringLiteral("Serie"), v.texto(QStringLiteral("Serie")).trimmed().left(12));
    }
    if (v.marca(QStringLiteral("SemConsignatarioAnonimo"))) {
        c.sql += QStringLiteral(" and (Cnh.CnpjDestinatario<>:Anonimo)");
        c.liga(QStringLiteral("Anonimo"), QStringLiteral("00.000.000/0000-00"));
    }
}

// The %1 before each alias lets one text serve two statements: filled with "Total" it gives
// TotalDespacho, TotalVolumes and so on, and filled with an empty string it gives Despacho and
// Volumes. The freight column consequently becomes TotalFreteTotal in the totals.
constexpr auto SomasDaOrigem = "Count(Cnh.Controle) as %1Despacho, Coalesce(Sum(Cnh.Volumes),0) as %1Volumes, "
                               "Coalesce(Sum(Cnh.Peso),0) as %1Peso, Coalesce(Sum(Cnh.ValorDaNota),0) as %1ValorDaNota, "
                               "Coalesce(Sum(Cnh.FreteTotal),0) as %1FreteTotal";

void declaraRelatoriosDaOrigem()
{
    const QStringList primeira{QLatin1String(TelaOrigemDestino)};
    // the first screen: a bill without a service counts as "01", the transfer service "98" is left out
    constexpr auto foraDoServico = " and (Coalesce(Cnh.Servico,'01')<>'98')";
    declaraRelatorio({QStringLiteral("TotaisOrigemDestino"), primeira, QLatin1String(ProviderAuxiliar), opcoesDaOrigem(), [=](const Valores &v) {
                          Consulta c;
                          // The inner join to the payer looks idle here because no column of Cli
                          // is selected, but it drops bills whose payer is not registered.
                          // OrigemDestino has the same join, so the totals cover exactly the bills
                          // its rows add up.
                          c.sql = QStringLiteral("Select Cnh.FilialOrigem, ") + QLatin1String(SomasDaOrigem).arg(QStringLiteral("Total")) +
                                  QStringLiteral(" From CONHECIMENTO Cnh inner join CLIENTE Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete)");
                          condicoesDaOrigem(c, v, "DataDeEmissao");
                          c.sql += QLatin1String(foraDoServico) + QStringLiteral(" Group by Cnh.FilialOrigem");
                          return c;
                      }});
    declaraRelatorio({QStringLiteral("OrigemDestino"), primeira, QLatin1String(ProviderDasLinhas), opcoesDaOrigem(), [=](const Valores &v) {
                          Consulta c;
                          // One row per origin, destination and payer. Max picks the name without
                          // adding it to the grouping, and since Cli is joined on the payer's CNPJ
                          // the group holds that client's name only.
                          c.sql = QStringLiteral("Select Cnh.FilialOrigem, Cnh.FilialDestino, Cnh.CnpjResponsavelPeloFrete, "
                                                 "Max(Cli.RazaoSocial) as RazaoSocial, ") +
                                  QLatin1String(SomasDaOrigem).arg(QString()) +
                                  QStringLiteral(" From CONHECIMENTO Cnh inner join CLIENTE Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete)");
                          condicoesDaOrigem(c, v, "DataDeEmissao");
                          // The service clause starts with " and", so it has to follow
                          // condicoesDaOrigem, which opens the where, and precede the grouping.
                          // The totals add the same clause; changing it in one place only would
                          // make rows and totals disagree.
                          c.sql += QLatin1String(foraDoServico) +
                                   QStringLiteral(" Group by Cnh.FilialOrigem, Cnh.FilialDestino, Cnh.CnpjResponsavelPeloFrete");
                          return c;
                      }});
    // The second: the bills leaving or arriving at the branch, each once, with the payer's name.
    declaraRelatorio({QStringLiteral("OrigemDestino02"), {QLatin1String(TelaOrigemDestino02)}, QLatin1String(ProviderDasLinhas),
                      opcoesDaOrigem(), [](const Valores &v) {
                          Consulta c;
                          // The where is written out here because condicoesDaOrigem ties the
                          // branch to the origin column alone. One OR inside a single select
                          // returns a bill whose origin and destination are both this branch just
                          // once, where two joined queries could return it twice.
                          c.sql = QStringLiteral("Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.CnpjResponsavelPeloFrete, "
                                                 "Cli.RazaoSocial, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota, Cnh.FreteTotal "
                                                 "From CONHECIMENTO Cnh left join CLIENTE Cli on (Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) "
                                                 "where (Cnh.FilialOrigem=:Filial or Cnh.FilialDestino=:Filial) and (Cnh.DataDeEmissao>=:DataIni "
                                                 "and Cnh.DataDeEmissao<:DataFim) and (Cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO')");
                          // The name :Filial stands twice in the statement and is bound once: both
                          // comparisons take the branch given as Origem.
                          c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Origem")));
                          c.liga(QStringLiteral("DataIni"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
                          c.liga(QStringLiteral("DataFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
                          if (v.tem(QStringLiteral("Serie"))) {
                              c.sql += QStringLiteral(" and (Cnh.SerieDoConhecimento like :Serie)");
                              c.liga(QStringLiteral("Serie"), v.texto(QStringLiteral("Serie")).trimmed().left(12));
                          }
                          // Ordering by payer first keeps the bills of one payer together, and the
                          // bill's key columns after it make the order the same on every run.
                          c.sql += QStringLiteral(" Order by Cnh.CnpjResponsavelPeloFrete, Cnh.FilialLancamento, Cnh.Controle");
                          return c;
                      }});
    // The third: by registration date, never the anonymous consignee nor the transfer service (a bill
    // without a service is left out too), with the city of each bill's sender.
    declaraRelatorio({QStringLiteral("OrigemDestinoZemba"), {QLatin1String(TelaOrigemDestinoZemba)}, QLatin1String(ProviderDasLinhas),
                      opcoesDaOrigem(), [](const Valores &v) {
                          Consulta c;
                          c.sql = QStringLiteral("Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.CnpjResponsavelPeloFrete, "
                                                 "Cli.RazaoSocial, Rem.Cidade as CidadeRemetente, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, "
                                                 "Cnh.ValorDaNota, Cnh.FreteTotal, Cnh.CnpjRemetente From CONHECIMENTO Cnh left join CLIENTE Cli on "
                                                 "(Cli.Cnpj=Cnh.CnpjResponsavelPeloFrete) left join CLIENTE Rem on (Rem.Cnpj=Cnh.CnpjRemetente)");
                          // The mark is set on a copy, so the anonymous consignee is left out
                          // whatever the user sent, and condicoesDaOrigem needs no special case
                          // for this report.
                          Valores semAnonimo = v;
                          semAnonimo.mapa().insert(QStringLiteral("SemConsignatarioAnonimo"), true);
                          condicoesDaOrigem(c, semAnonimo, "DataDeCadastro");
                          // A bill with a null service is dropped because null<>'98' is not true.
                          // The first screen wraps the same column in Coalesce to keep such bills,
                          // so the two tests are not interchangeable.
                          c.sql += QStringLiteral(" and (Cnh.Servico<>'98') Order by Cnh.CnpjResponsavelPeloFrete, Cnh.FilialLancamento, Cnh.Controle");
                          return c;
                      }});
}

// The movement with occurrences: each choice of the screen names a fixed clause of the statement,
// so nothing the workstation sends is run as SQL.
QList<Opcao> opcoesDoMovimentoNovo()
{
    QStringList movimentos;
    for (const char *m : MovimentosDoCliente)
        movimentos << QString::fromUtf8(m);
    QStringList filtros;
    for (const char *f : FiltrosDeOcorrencia)
        filtros << QString::fromUtf8(f);
    // The position of the entries matters: the declaration of SeriesDoClienteNovo takes the
    // allowed roles from entry 7, counting from zero, which is Movimento. Insert a new option
    // after it, or adjust that index.
    return {{QStringLiteral("Cnpj"), T::Texto},
            {QStringLiteral("Inicio"), T::DataHora},
            {QStringLiteral("Fim"), T::DataHora},
            {QStringLiteral("Ordem"), T::Escolha, true, itensDe({"NOTA FISCAL", "CIDADE"})},
            {QStringLiteral("Filial"), T::Filial, false, {}, true},
            {QStringLiteral("Filtro"), T::Escolha, true, filtros},
            {QStringLiteral("Referencia"), T::Escolha, true, itensDe({"Emissão", "Cadastro"})},
            {QStringLiteral("Movimento"), T::Escolha, true, movimentos},
            {QStringLiteral("Series"), T::Lista},
            {QStringLiteral("Colunas"), T::Escolha, false, {QLatin1String(ColunasComOcorrencia)}}};
}

// The bills of the selection, from " From" on; `comNotas` joins their invoices (one row each).
void condicoesDoMovimentoNovo(Consulta &c, const Valores &v, bool comNotas)
{
    const QString data = v.texto(QStringLiteral("Referencia")) == QLatin1String("Cadastro") ? QStringLiteral("DataDeCadastro")
                                                                                             : QStringLiteral("DataDeEmissao");
    // Every party is left-joined here, the payer too, so unlike condicoesDoMovimento this
    // selection keeps bills whose payer is not registered. The two FILIAL joins bring the
    // abbreviations of the entering and the destination branch.
    c.sql += QStringLiteral(" From CONHECIMENTO Cnh left join CLIENTE CliResp on (CliResp.Cnpj=Cnh.CnpjResponsavelPeloFrete) "
                            "left join CLIENTE CliRem on (CliRem.Cnpj=Cnh.CnpjRemetente) "
                            "left join CLIENTE CliDest on (CliDest.Cnpj=Cnh.CnpjDestinatario) "
                            "left join FILIAL Fil on (Fil.Filial=Cnh.FilialLancamento) "
                            "left join FILIAL FilDest on (FilDest.Filial=Cnh.FilialDestino) ");
    // The invoice statement takes this branch and never joins the occurrences, even when Colunas
    // is set: it selects no occurrence column. In the else case the outer join keeps bills without
    // any such occurrence. For occurrences at branch 01 entry 5 and branch 02 entry 1, the join
    // picks the second, because the branch is compared before the entry.
    if (comNotas)
        c.sql += QStringLiteral("inner join CONHECIMENTONOTAFISCAL CNF on (CNF.FilialLancamento=Cnh.FilialLancamento and "
                                "CNF.Controle=Cnh.Controle) ");
    else if (v.tem(QStringLiteral("Colunas")))
        // the latest occurrence other than "01": no later one (by branch, then entry) of the bill
        c.sql += QStringLiteral(
            "left join CONHECIMENTOOCORRENCIA Oc on (Oc.FilialLancamento=Cnh.FilialLancamento and Oc.Controle=Cnh.Controle and "
            "Oc.CodigoDaOcorrencia<>:Inicial and not exists (Select 1 from CONHECIMENTOOCORRENCIA O2 where "
            "O2.FilialLancamento=Cnh.FilialLancamento and O2.Controle=Cnh.Controle and O2.CodigoDaOcorrencia<>:Inicial and "
            "(O2.Filial>Oc.Filial or (O2.Filial=Oc.Filial and O2.Lancamento>Oc.Lancamento)))) "
            "left join OCORRENCIA Ocr on (Ocr.SerieDaOcorrencia=Oc.SerieDaOcorrencia and Ocr.CodigoDaOcorrencia=Oc.CodigoDaOcorrencia) ");
    // The end of the period is inclusive here, because this screen sends a date with a time and
    // not a whole day. A bill stamped exactly at Fim belongs to the period.
    c.sql += QStringLiteral("where (Cnh.%1 like :Cnpj) and (Cnh.%2>=:DataIni and Cnh.%2<=:DataFim) "
                            "and (Cnh.SituacaoDaImpressaoDoCtrc<>'CANCELADO') and (Cnh.SerieDoConhecimento in ")
                 .arg(colunaDoPapel(v.texto(QStringLiteral("Movimento"))), data);
    // The parameter :Inicial, bound just below, exists in the text only when the occurrence join
    // was written. The test there is therefore the same pair of conditions, and the two must
    // change together.
    c.sql += c.emLista(v.lista(QStringLiteral("Series")), QStringLiteral("S")) + u')';
    if (v.tem(QStringLiteral("Colunas")) && !comNotas)
        c.liga(QStringLiteral("Inicial"), QStringLiteral("01"));
    // a CNPJ, or the root of one (11 characters) followed by "%": no other wildcard widens it
    const QString cnpj = v.texto(QStringLiteral("Cnpj")).trimmed();
    // Removes one trailing "%" to look at what is left. "33.445.566/%" leaves 11 characters and
    // passes; "33.445%" leaves 6 and is refused; "%" alone leaves nothing and is refused;
    // "33.445.566/%%" still contains a wildcard and is refused. A CNPJ without "%" skips the
    // length-of-11 test but not the limit of 20. "_" is checked too, because LIKE reads it as any
    // single character.
    const QString semRaiz = cnpj.endsWith(u'%') ? cnpj.chopped(1) : cnpj;
    if (semRaiz.isEmpty() || semRaiz.contains(u'%') || semRaiz.contains(u'_') || (semRaiz != cnpj && semRaiz.size() != 11) ||
        cnpj.size() > 20)
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("CNPJ inválido para o movimento: %1").arg(cnpj));
    // Binds the text with its "%" still on, not semRaiz: the LIKE above needs the wildcard to
    // reach every CNPJ under the root, and without one it matches a single CNPJ.
    c.liga(QStringLiteral("Cnpj"), cnpj);
    c.liga(QStringLiteral("DataIni"), v.quando(QStringLiteral("Inicio")), FieldType::DateTime);
    c.liga(QStringLiteral("DataFim"), v.quando(QStringLiteral("Fim")), FieldType::DateTime);
    // Here the branch is the one that entered the bill. An absent option adds no clause and means
    // every branch, which is why getMovimentoCliente removes the option when it receives "%".
    if (v.tem(QStringLiteral("Filial"))) {
        c.sql += QStringLiteral(" and (Cnh.FilialLancamento=:Filial)");
        c.liga(QStringLiteral("Filial"), v.texto(QStringLiteral("Filial")));
    }
    const QString filtro = v.texto(QStringLiteral("Filtro"));
    // The %1 inside the subquery takes an extra condition or nothing: with a text it asks for an
    // occurrence in a given state, and with an empty string for any occurrence at all.
    constexpr auto existe = "Exists (Select 1 From CONHECIMENTOOCORRENCIA CnhOc Where %1CnhOc.FilialLancamento=Cnh.FilialLancamento "
                            "And CnhOc.Controle=Cnh.Controle)";
    // The first filter keeps bills with at least one solved occurrence, or with none. The next
    // keeps bills with at least one unsolved. A bill with one of each passes both, since each test
    // asks only whether such an occurrence exists. Any other choice adds no clause.
    if (filtro == QString::fromUtf8(FiltrosDeOcorrencia[0])) {
        c.sql += QStringLiteral(" and (") + QLatin1String(existe).arg(QStringLiteral("CnhOc.Solucionada=:Sim And ")) +
                 QStringLiteral(" or Not ") + QLatin1String(existe).arg(QString()) + u')';
        c.liga(QStringLiteral("Sim"), QStringLiteral("SIM"));
    } else if (filtro == QString::fromUtf8(FiltrosDeOcorrencia[1])) {
        c.sql += QStringLiteral(" and ") + QLatin1String(existe).arg(QStringLiteral("CnhOc.Solucionada=:Nao And "));
        c.liga(QStringLiteral("Nao"), QStringLiteral("NAO"));
    }
}

Consulta movimentoNovo(const Valores &v)
{
    Consulta c;
    // The order of columns is free to change, because completaMovimentoNovo finds the ones it
    // needs by name. FilialLancamento, Controle, PrevisaoDeEntrega and DataDeEntrega must stay in
    // the list under these names.
    c.sql = QStringLiteral("Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.FilialDestino, Cnh.SerieDoConhecimento, "
                           "Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, Cnh.Volumes, Cnh.Peso, "
                           "Cnh.PesoCubado, Cnh.ValorDaNota, Cnh.FretePedagio, Cnh.FreteTotal, Cnh.FreteIcms, Cnh.FretePeso, "
                           "Cnh.FreteValor, Cnh.SituacaoDaImpressaoDoCtrc, Cnh.CifFob, Cnh.CnpjResponsavelPeloFrete, Cnh.CnpjRemetente, "
                           "Cnh.CnpjDestinatario, Fil.Sigla, FilDest.Sigla as SiglaDestino, CliResp.RazaoSocial as Responsavel, CliResp.Cidade as ResponsavelCidade, "
                           "CliResp.Uf as ResponsavelUF, CliRem.RazaoSocial as Remetente, CliRem.Cidade as RemetenteCidade, "
                           "CliRem.Uf as RemetenteUF, CliDest.RazaoSocial as Destinatario, CliDest.Cidade as DestinatarioCidade, "
                           "CliDest.Uf as DestinatarioUF");
    if (v.tem(QStringLiteral("Colunas")))
        c.sql += QStringLiteral(", Ocr.Descricao, Oc.DataDaOcorrencia, Oc.CodigoDaOcorrencia");
    // The occurrence columns above use the aliases Oc and Ocr, which exist only if this call adds
    // their joins. Both sides test Colunas, and the false argument selects the variant with those
    // joins and one row per bill.
    condicoesDoMovimentoNovo(c, v, false);
    // a party not registered has no city: first on both engines
    if (v.texto(QStringLiteral("Ordem")) == QLatin1String("CIDADE"))
        c.sql += v.texto(QStringLiteral("Movimento")) == QLatin1String("DESTINATARIO")
                     ? QStringLiteral(" Order by Cnh.FilialDestino, Coalesce(CliRem.Cidade,''), Cnh.Conhecimento")
                     : QStringLiteral(" Order by Cnh.FilialDestino, Coalesce(CliDest.Cidade,''), Cnh.Conhecimento");
    else
        c.sql += QStringLiteral(" Order by Cnh.FilialDestino, Cnh.Conhecimento");
    return c;
}

Consulta notasDoMovimentoNovo(const Valores &v)
{
    Consulta c;
    // completaMovimentoNovo reads these three columns by position: 0 and 1 form the bill's key and
    // 2 is the invoice number. Changing their order here breaks the match there.
    c.sql = QStringLiteral("Select CNF.FilialLancamento, CNF.Controle, CNF.NotaFiscal");
    condicoesDoMovimentoNovo(c, v, true);
    // The last sort key decides the order in which the numbers appear in the joined text of each
    // bill.
    c.sql += QStringLiteral(" Order by CNF.FilialLancamento, CNF.Controle, CNF.NotaFiscal");
    return c;
}

} // namespace

// Builds the packet the screen prints: a copy of the bill rows with the invoice numbers, a
// partnership amount and the days of delay added at the end, plus empty occurrence columns when
// the statement did not select them. Either way the caller receives the same column names. It runs
// no query and takes today's date as an argument, so its result depends only on what it is given.
data::DataPacket completaMovimentoNovo(const data::DataPacket &linhas, const data::DataPacket &notas, const QDate &hoje,
                                       bool semOcorrencia)
{
    // Invoices are grouped by bill first, so each row needs one lookup instead of a pass over all
    // of them. The "|" keeps keys apart that would otherwise run together: "1" with "23" and "12"
    // with "3" become "1|23" and "12|3". Both sides trim the parts, so padding blanks in either
    // result do not spoil the match.
    QHash<QString, QStringList> notasDoConhecimento;
    for (const data::Row &n : notas.rows)
        notasDoConhecimento[n.value(0).toString().trimmed() + u'|' + n.value(1).toString().trimmed()] << n.value(2).toString().trimmed();
    data::DataPacket p = linhas;
    // Appends a read-only column definition to p. It touches only the field list; the loop below
    // must push one value per added column, in the same order, or the values end up under the
    // wrong names.
    const auto campo = [&p](const char *nome, FieldType tipo, int tamanho = 0) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tamanho;
        f.readOnly = true;
        p.fields.append(f);
    };
    campo("NotaFiscal", FieldType::String, 250);
    campo("FreteParceria", FieldType::Float);
    campo("Dias", FieldType::Integer);
    // When the statement did select the occurrence, these three names are already in linhas, and
    // adding them again would give the packet duplicate fields.
    if (semOcorrencia) {
        campo("Descricao", FieldType::String, 100);
        campo("DataDaOcorrencia", FieldType::DateTime);
        campo("CodigoDaOcorrencia", FieldType::String, 10);
    }
    // Positions are looked up once, before the loop. The new columns go after the existing ones,
    // so the positions found in linhas hold for the rows of p as well.
    const int filial = linhas.indexOf(QStringLiteral("FilialLancamento")), controle = linhas.indexOf(QStringLiteral("Controle"));
    const int previsao = linhas.indexOf(QStringLiteral("PrevisaoDeEntrega")), entrega = linhas.indexOf(QStringLiteral("DataDeEntrega"));
    for (data::Row &r : p.rows) {
        // A bill without invoices finds no entry in the hash, and its empty list joins to an empty
        // text. Several numbers come out as "101, 102", in the order of the second statement.
        r << notasDoConhecimento.value(r.value(filial).toString().trimmed() + u'|' + r.value(controle).toString().trimmed())
                 .join(QLatin1String(", "));
        // no partnership share is kept per bill: the column prints zero
        r << 0.0;
        // A null date from the database converts to an invalid QDate, and the isValid tests rely
        // on that.
        const QDate prevista = r.value(previsao).toDateTime().date();
        const QDate entregue = r.value(entrega).toDateTime().date();
        // A delivered bill is measured to its delivery, an open one to today. With a forecast of
        // the 10th, delivery on the 13th gives 3 days; still open on the 15th it gives 5. Delivery
        // on or before the forecast, or no forecast, gives 0, so the column is never negative.
        const QDate ate = entregue.isValid() ? entregue : hoje;
        r << (prevista.isValid() && ate > prevista ? int(prevista.daysTo(ate)) : 0);
        if (semOcorrencia)
            r << QString() << QVariant() << QString();
    }
    return p;
}

// The screens whose menu right also allows ProximoNumeroDeRelatorio. A new client-movement screen
// that numbers its reports has to be added here.
QStringList telasDoMovimentoDoCliente()
{
    return {QLatin1String(TelaMovimentoDeCliente), QLatin1String(TelaMovimentoDeClienteGestrova),
            QLatin1String(TelaMovimentoDeClienteNovo)};
}

void declaraRelatoriosDeMovimento()
{
    // The screen lists build on one another: texto is the pair that also shows invoice numbers,
    // movimento adds the Excel screen, and series adds the branch movement. A report declared with
    // one of these lists is offered to exactly those screens.
    const QStringList texto{QLatin1String(TelaMovimentoDeCliente), QLatin1String(TelaMovimentoDeClienteGestrova)};
    const QStringList movimento = QStringList{QLatin1String(TelaExcelMovCliente)} + texto;
    // the series list serves the branch movement as well
    const QStringList series = movimento + QStringList{QLatin1String(TelaMovimentoDaFilial)};
    // This statement has no options. Bills with a null series are skipped, as they could never
    // satisfy the "in" list of the movement statements anyway.
    declaraRelatorio({QStringLiteral("SeriesDoMovimento"), series, QLatin1String(ProviderAuxiliar), {}, [](const Valores &) {
                          return Consulta{QStringLiteral("Select Distinct SerieDoConhecimento from CONHECIMENTO where SerieDoConhecimento "
                                                         "is not null Order By SerieDoConhecimento"),
                                          {}};
                      }});
    const QStringList novo{QLatin1String(TelaMovimentoDeClienteNovo)};
    declaraRelatorio({QStringLiteral("ClienteDoMovimento"), movimento + novo, QLatin1String(ProviderAuxiliar),
                      {{QStringLiteral("Cnpj"), T::Texto}}, [](const Valores &v) {
                          // The registry entry of one client, found by its full CNPJ. The
                          // comparison is an equality, so a root ending in "%" finds no row here.
                          Consulta c{QStringLiteral("Select Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep "
                                                    "From CLIENTE where Cnpj=:Cnpj"),
                                     {}};
                          c.liga(QStringLiteral("Cnpj"), v.texto(QStringLiteral("Cnpj")).trimmed());
                          return c;
                      }});
    // MovimentoDoCliente and NotasDoMovimento take the same option list, so the screen can send
    // both the same choices and receive bills and invoices of one selection. The Excel screen gets
    // the bills only.
    declaraRelatorio({QStringLiteral("MovimentoDoCliente"), movimento, QLatin1String(ProviderDasLinhas), opcoesDoMovimento(),
                      movimentoDoCliente});
    declaraRelatoriosDaFilial();
    declaraRelatoriosDaOrigem();
    declaraRelatorio({QStringLiteral("NotasDoMovimento"), texto, QLatin1String(ProviderAuxiliar), opcoesDoMovimento(), notasDoMovimento});
    // the series the client has in the role, the client's CNPJ bound
    declaraRelatorio({QStringLiteral("SeriesDoClienteNovo"), novo, QLatin1String(ProviderAuxiliar),
                      {{QStringLiteral("Cnpj"), T::Texto}, {QStringLiteral("Movimento"), T::Escolha, true, opcoesDoMovimentoNovo()[7].itens}},
                      [](const Valores &v) {
                          // The column name comes from the fixed map in colunaDoPapel and is put
                          // in with arg(), while the CNPJ is bound. The comparison is "=", not the
                          // LIKE of the movement itself, so the list is made for one exact CNPJ.
                          Consulta c{QStringLiteral("Select Distinct SerieDoConhecimento from CONHECIMENTO where %1=:Cnpj and "
                                                    "SerieDoConhecimento is not null Order By SerieDoConhecimento")
                                         .arg(colunaDoPapel(v.texto(QStringLiteral("Movimento")))),
                                     {}};
                          c.liga(QStringLiteral("Cnpj"), v.texto(QStringLiteral("Cnpj")).trimmed());
                          return c;
                      }});
    // Bills and invoices are registered under constants, not literal names, because
    // getMovimentoCliente looks both up by the same constants. They share one option list, so one
    // map of choices serves to prepare both.
    declaraRelatorio({QLatin1String(RelatorioMovimentoNovo), novo, QLatin1String(ProviderDasLinhas), opcoesDoMovimentoNovo(), movimentoNovo});
    declaraRelatorio({QLatin1String(RelatorioNotasDoMovimentoNovo), novo, QLatin1String(ProviderAuxiliar), opcoesDoMovimentoNovo(),
                      notasDoMovimentoNovo});
    declaraRelatorio({QStringLiteral("PlanilhaDoMovimento"), {QLatin1String(TelaMovimentoDeCliente)}, QLatin1String(ProviderAuxiliar),
                      opcoesDoMovimento(), planilhaDoMovimento});
}

void semeiaMenuDoMovimento(db::Connection &c)
{
    // The last item of each row is the screen constant used in the report declarations and, for
    // some screens, in the method rights set by registraMovimento. Changing a screen's name
    // through its constant therefore keeps menu, reports and rights together.
    registers::server::SemeiaMenuDoModulo(c, "Gerencial", {
        {"2950", "0550", "Relatório de Movimento de Cliente", "001.050", TelaMovimentoDeCliente},
        {"2951", "0550", "Relatório de Movimento de Cliente (Gestrova)", "001.051", TelaMovimentoDeClienteGestrova},
        {"2952", "0550", "Relatório de Movimento da Filial", "001.052", TelaMovimentoDaFilial},
        {"2953", "0550", "Relatório de Movimento da Filial Origem/Destino", "001.053", TelaOrigemDestino},
        {"2954", "0550", "Movimento da Filial Origem mais Filial Destino", "001.054", TelaOrigemDestino02},
        {"2955", "0550", "Movimento da Filial Origem/Destino (Zemba)", "001.055", TelaOrigemDestinoZemba},
        {"2956", "0550", "Movimento de Cliente com Ocorrências", "001.056", TelaMovimentoDeClienteNovo},
    });
}

} // namespace cv::reports::server

namespace {

using namespace cv;
namespace rs = cv::reports::server;

// ProximoNumeroDeRelatorio() -> "000001", "000002", ...: the number of the next client-movement
// report, handed out by the database inside the call's transaction, so two workstations printing
// at once never print the same number.
QVariant proximoNumeroDeRelatorio(appserver::CallContext &ctx, appserver::CallArgs &)
{
    // Pads to six digits with zeros, so 42 becomes "000042". Six is a minimum width: 1234567 comes
    // out whole with seven digits, not cut.
    return QStringLiteral("%1").arg(db::nextNumber(ctx.db(), QStringLiteral("RELATORIO")), 6, 10, QLatin1Char('0'));
}

// GetMovimentoCliente(Cnpj, Inicio, Fim, Ordem, Filial, Filtro, Referencia, Movimento, Series,
// Colunas): the client's bills as the movement with occurrences prints them. Each position is a
// choice the registry checks as the screen's own statement (the branch forced for a user who may
// not see others); the invoice numbers come in one second statement and are set on their bills.
QVariant getMovimentoCliente(appserver::CallContext &ctx, appserver::CallArgs &a)
{
    // The order of this array is the method's calling convention: argument i becomes the option
    // named at position i. The code below also uses positions 4 and 8 directly for Filial and
    // Series, so moving a name means changing those numbers too.
    static const char *const posicoes[] = {"Cnpj", "Inicio", "Fim", "Ordem", "Filial", "Filtro", "Referencia", "Movimento", "Series", "Colunas"};
    // The count is checked first, so the loop and the direct positions below always refer to
    // arguments that were sent.
    if (a.size() != 10)
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("GetMovimentoCliente espera 10 argumentos"));
    QVariantMap opcoes;
    for (int i = 0; i < 10; ++i)
        opcoes.insert(QLatin1String(posicoes[i]), a.value(i));
    // the series travel as rows of one text column, never as a text a list would be read out of
    if (a.value(8).metaType() != QMetaType::fromType<data::DataPacket>())
        throw data::RemoteError(QStringLiteral("refused"), QString::fromUtf8("As séries do movimento vêm numa lista"));
    // Only the first column of each row is read. The list then replaces the whole packet that the
    // loop had stored under "Series", because emLista is handed the option as a list of values.
    QVariantList series;
    for (const data::Row &r : a.value(8).value<data::DataPacket>().rows)
        series << r.value(0);
    opcoes.insert(QStringLiteral("Series"), series);
    // every branch: the option left out
    if (a.text(4).trimmed() == QLatin1String("%"))
        opcoes.remove(QStringLiteral("Filial"));
    // Both entries are found under the constants used in declaraRelatoriosDeMovimento, so the
    // declarations must have run before the first call.
    const rs::Relatorio *linhas = rs::relatorio(QLatin1String(rs::RelatorioMovimentoNovo));
    const rs::Relatorio *notas = rs::relatorio(QLatin1String(rs::RelatorioNotasDoMovimentoNovo));
    // The clock is read once and the value used three times: for preparing both statements and for
    // the days of delay. A call running across midnight thus cannot use two different days.
    const QDateTime agora = ctx.clock().now();
    // Both statements are prepared from the same options and user before either one runs. If a
    // choice is refused, the call ends without having queried any bill.
    const rs::Consulta cl = rs::preparaConsulta(*linhas, opcoes, ctx.session().user(), agora);
    const rs::Consulta cn = rs::preparaConsulta(*notas, opcoes, ctx.session().user(), agora);
    db::Connection &c = ctx.readDb();
    // The last argument is true when Colunas is empty or missing, and completaMovimentoNovo then
    // adds blank occurrence columns. The two queries are arguments of one call, so C++ does not
    // fix which runs first; neither needs the other's result.
    return QVariant::fromValue(rs::completaMovimentoNovo(c.query(cl.sql, cl.params), c.query(cn.sql, cn.params), agora.date(),
                                                         opcoes.value(QStringLiteral("Colunas")).toString().isEmpty()));
}

// The demo mails its movement reports through branch 01's account to a local mail host (no
// password: nothing leaves the machine) and to two contacts of the demo payer.
void semeiaDemoDoMovimento(db::Connection &c)
{
    // The sample account and contacts are written only to a demo database; on any other the
    // function leaves before it opens a transaction.
    if (!db::isDemoDatabase(c))
        return;
    db::Transaction tx(c);
    // The account is written only when branch 01 has none under "RELATORIO", so settings changed
    // later survive the next start of the server. The key pair here must equal the one passed to
    // gravaContaDeEmail, or the test would never see the stored account.
    if (!freight::server::leContaDeEmail(c, QStringLiteral("01"), QStringLiteral("RELATORIO"))) {
        freight::server::ContaDeEmail conta;
        conta.EmailDeEnvio = QStringLiteral("relatorios@demonstracao.com.br");
        conta.Nome = QStringLiteral("RELATORIOS DEMONSTRACAO");
        conta.ServidorSmtp = QStringLiteral("localhost");
        conta.Porta = 25;
        conta.Assunto = QString::fromUtf8("Relatório de Movimento do Cliente");
        conta.ExigeConexaoSegura = QStringLiteral("NAO");
        freight::server::gravaContaDeEmail(c, QStringLiteral("01"), QStringLiteral("RELATORIO"), conta);
    }
    const QString pagador = QStringLiteral("33.445.566/0001-86");
    // The contact type goes in before the contacts that name it. insertIfMissing receives the key
    // columns first, then the columns to write with their values, so repeated starts add no second
    // row.
    db::insertIfMissing(c, QStringLiteral("CLIENTECONTATOTIPODECONTATO"), {QStringLiteral("TipoDeContato")}, {QStringLiteral("TipoDeContato")},
                        {QStringLiteral("E-MAIL")});
    for (const auto &[email, nome] : {std::pair{"logistica@tecidoscampinas.com.br", "ANA LOGISTICA"},
                                      std::pair{"financeiro@tecidoscampinas.com.br", "PAULO FINANCEIRO"}})
        db::insertIfMissing(c, QStringLiteral("CLIENTECONTATO"), {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato")},
                            {QStringLiteral("Cnpj"), QStringLiteral("TipoDeContato"), QStringLiteral("Contato"), QStringLiteral("Nome")},
                            {pagador, QStringLiteral("E-MAIL"), QLatin1String(email), QLatin1String(nome)});
    // Account, contact type and contacts are committed together, so the demo data appears as a
    // whole.
    tx.commit();
}

// Publishes the two remote methods and, when there is a database, seeds the menu and the demo
// data. The methods are added before the null check, so they are registered even when the server
// starts without a database service.
void registraMovimento(appserver::Server &server, appserver::DbService *database)
{
    // The right is tied to the menu entry of the screen with occurrences alone, the one screen its
    // two statements are declared for. The number method below accepts any of the three
    // client-movement screens.
    server.methods().add(QLatin1String(remote::identity::Operacional.progId), QLatin1String(rs::MetodoMovimentoCliente),
                         appserver::MethodRight::menu({QLatin1String(rs::TelaMovimentoDeClienteNovo)}), getMovimentoCliente);
    server.methods().add(QLatin1String(remote::identity::Licenca.progId), QStringLiteral("ProximoNumeroDeRelatorio"),
                         appserver::MethodRight::menu(rs::telasDoMovimentoDoCliente()), proximoNumeroDeRelatorio);
    if (!database)
        return;
    // One connection serves both seeding steps. The inner block ends the menu transaction before
    // semeiaDemoDoMovimento opens its own on the same connection, and the menu stays committed
    // whatever happens to the demo data.
    auto c = database->database().acquire();
    {
        db::Transaction tx(*c);
        rs::semeiaMenuDoMovimento(*c);
        tx.commit();
    }
    semeiaDemoDoMovimento(*c);
}

} // namespace

CV_SERVER_MODULE(zz_reports_movimento, registraMovimento)
