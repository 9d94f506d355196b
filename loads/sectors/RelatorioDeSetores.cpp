/*
 * Builds the queries of two sector reports and lays their rows out on text pages, without touching
 * a database or a window itself. A query function turns the operator's choice into SQL with bound
 * values, along with the titles and the message for an empty result. The caller runs that SQL and
 * passes the rows to the matching print function. Both print functions keep page, line and half of
 * the line in local variables, so nothing carries over from one report to the next.
 */
#include "loads/sectors/RelatorioDeSetores.h"

#include "platform/print/TextJob.h"
#include "shell/ConsultaComum.h"

namespace cv::loads::sectors {

namespace {

// The text stops after "where" and FimDoRelatorio opens with the join condition, so a filter
// placed between them must end in "and".
constexpr auto SetoresDoRelatorio =
    "Select St.TipoDeSetor, St.CodigoDaCidade, St.CodigoDoSetor, St.Bairro, St.FilialDestino, Cid.Uf, Cid.Cidade From SETOR St, CIDADE Cid where ";
constexpr auto FimDoRelatorio = "(St.CodigoDaCidade=Cid.CodigoDaCidade) Order By St.FilialDestino, St.TipoDeSetor, Cid.Cidade ";
// The headings are spaced to fit the print columns of imprimeSetores: the left half starts at 9
// and the right half at 69. Moving one means moving the other.
constexpr auto CabecalhoDasColunas =
    "FILIAL  TIPO  CIDADE              SETOR   NOME DO SETOR             TIPO  CIDADE              SETOR   NOME DO SETOR          ";

data::Param pr(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

} // namespace

// Adds the filter of the chosen criterion between the fixed start and end of the SQL. Typed values
// travel as parameters and do not enter the text.
ConsultaDeSetores consultaDeSetores(const EscolhaDoRelatorioDeSetores &e)
{
    ConsultaDeSetores r;
    QString sql = QLatin1String(SetoresDoRelatorio);
    switch (e.por) {
    case ImprimirPor::Filial:
        r.semRegistros = QString::fromUtf8("Registros não encontrado");
        if (e.filial.trimmed().isEmpty()) {
            // every branch that delivers somewhere: an empty FilialDestino is none
            sql += QStringLiteral(" (St.FilialDestino <> :Vazia) and ");
            r.consulta.params << pr("Vazia", QString());
            r.titulo = QStringLiteral("Relatorio de Setores - Todas Filiais");
        } else {
            sql += QStringLiteral(" (St.FilialDestino = :P0)  and ");
            // The branch is the first two characters of the text: "01 ABC" filters by "01", while
            // the title shows "01 ABC".
            r.consulta.params << pr("P0", e.filial.trimmed().left(2));
            r.titulo = QStringLiteral("Relatorio de Setores - Filial-> ") + e.filial;
        }
        break;
    case ImprimirPor::Cidade:
        sql += QStringLiteral("(St.CodigoDaCidade=:P0) and ");
        r.consulta.params << pr("P0", e.cidade.trimmed());
        r.semRegistros = QString::fromUtf8("Não há setores cadastrada para esta cidade");
        break;
    case ImprimirPor::TipoDeSetor:
        sql += QStringLiteral(" (St.TipoDeSetor=:P0) and ");
        r.consulta.params << pr("P0", e.tipo.left(3));
        // The state is an extra filter that a blank text leaves out. It can refer to Cid because
        // the city table is joined in all three criteria.
        if (!e.uf.trimmed().isEmpty()) {
            sql += QStringLiteral("(Cid.Uf=:P1) and ");
            r.consulta.params << pr("P1", e.uf.trimmed());
        }
        r.semRegistros = QString::fromUtf8("Não há setores cadastrada para esta Tipo de Setor");
        break;
    }
    // The closing order puts the delivering branch first. imprimeSetores relies on it: it starts a
    // page whenever the branch changes, so unsorted rows would scatter a branch over many pages.
    r.consulta.sql = sql + QLatin1String(FimDoRelatorio);
    return r;
}

// Prints two sectors to a line and starts a new page for each change of branch. The heading is
// printed from inside the loop, so an empty list prints nothing at all.
void imprimeSetores(print::TextJob &job, const QString &dataHora, const QString &titulo, const QList<SetorDoRelatorio> &setores)
{
    int pagina = 0, linha = 0, lado = 0;
    QString filialDaPagina;
    auto cabecalho = [&](const QString &filial) {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, dataHora);
        job.printCentered(1, 59, titulo);
        job.printRight(1, 126, QStringLiteral("Pagina: %1").arg(pagina), print::RightEdge::EndsAt);
        job.print(4, 1, QString(125, u'-'));
        job.print(5, 1, QLatin1String(CabecalhoDasColunas));
        job.print(6, 1, QString(125, u'-'));
        job.print(7, 1, filial);
        filialDaPagina = filial;
        linha = 9;
        lado = 0;
    };
    for (const SetorDoRelatorio &s : setores) {
        // The test for page 0 is needed besides the comparison: a first row with an empty branch
        // would equal the initial empty filialDaPagina and be printed without a heading.
        if (pagina == 0 || s.filialDestino.trimmed() != filialDaPagina)
            cabecalho(s.filialDestino.trimmed());
        if (lado == 2) {
            ++linha;
            lado = 0;
        }
        if (linha > 63)
            cabecalho(s.filialDestino.trimmed());
        // The cuts keep the halves apart. A left name starts at 43 and its 22 characters end at
        // 64, before the right half at 69; a right name ends at 124, inside the rule of 125
        // dashes.
        const int c = lado == 0 ? 9 : 69;
        job.print(linha, c, s.tipo.trimmed());
        job.print(linha, c + 6, s.uf.trimmed() + u' ' + s.cidade.trimmed().left(15));
        job.print(linha, c + 26, s.codigo.trimmed());
        job.print(linha, c + 34, s.bairro.trimmed().left(22));
        ++lado;
    }
}

// Builds the query for one of three tabs. When a name is required but blank, it returns early with
// recusa filled and no SQL, so the caller has to look at recusa before running anything.
ConsultaDeSetoresNovo consultaDeSetoresNovo(const EscolhaDeSetoresNovo &e)
{
    ConsultaDeSetoresNovo r;
    const QString nome = e.nome.trimmed();
    // "VILA" becomes "VILA%", names that begin with it, or "%VILA%" in incremental mode, names
    // that contain it. The ESCAPE clauses below belong to EscapaLike: without them its escaped
    // characters would not be matched literally.
    const QString padrao = (e.incremental ? QStringLiteral("%") : QString()) + shell::EscapaLike(nome) + u'%';
    const QString ordem = e.ordem;
    QString sql;
    switch (e.aba) {
    case AbaDeSetores::Bairro:
        if (e.escolheNome && nome.isEmpty()) {
            r.recusa = QString::fromUtf8("Você Optou por Selecionar um Bairro, portanto deverá escolher qual Bairro...");
            return r;
        }
        // The inner join leaves out sectors without a postal code range, and a sector with several
        // ranges gives one row for each.
        sql = QStringLiteral("Select S.Bairro,S.CodigoDoSetor,SC.CepInicial, SC.CepFinal from Setor S inner join SetorCep SC on "
                             "(S.ChaveDoSetor=SC.ChaveDoSetor) inner join Cidade C on (S.CodigoDaCidade=C.CodigoDaCidade) where "
                             "C.Cidade=:Cidade and C.Uf=:Uf and S.TipoDeSetor=:TipoDeSetor ");
        r.consulta.params << pr("Cidade", e.cidade.trimmed().toUpper()) << pr("Uf", e.uf.left(2)) << pr("TipoDeSetor", QStringLiteral("BAI"));
        if (e.escolheNome) {
            sql += QStringLiteral(" and S.Bairro like :Bairro ESCAPE '\\' ");
            r.consulta.params << pr("Bairro", padrao);
        }
        // The order is recognised by its exact text, accents included; a text that matches neither
        // name sorts by postal code range.
        if (ordem == QLatin1String("Bairro"))
            sql += QStringLiteral(" Order By S.Bairro, SC.CepInicial,SC.CepFinal");
        else if (ordem == QString::fromUtf8("Código do Setor"))
            sql += QStringLiteral(" Order By S.CodigoDoSetor, SC.CepInicial,SC.CepFinal,S.Bairro");
        else
            sql += QStringLiteral(" Order By SC.CepInicial,SC.CepFinal,S.Bairro");
        r.subtitulo = QStringLiteral("RELATORIO DA CIDADE DE ") + e.cidade.trimmed().toUpper() + u'-' + e.uf.left(2) +
                      QStringLiteral(" - ORDENADO POR ") + ordem.toUpper();
        r.tipo = QStringLiteral("TIPO DE RELATORIO - BAIRROS");
        r.semRegistros = QString::fromUtf8("Nenhum Setor foi Encontrado para a Cidade de ") + e.cidade.trimmed() + u'-' + e.uf.left(2) +
                         (e.escolheNome ? QStringLiteral(" no Bairro ") + nome : QString());
        break;
    case AbaDeSetores::Geomapas: {
        const QString caixa = nome.isEmpty() ? QStringLiteral("TODOS") : nome;
        sql = QStringLiteral("Select S.Bairro,S.CodigoDoSetor,SC.CepInicial, SC.CepFinal from Setor S left join SetorCep SC on "
                             "(S.ChaveDoSetor=SC.ChaveDoSetor) where S.TipoDeSetor=:TipoDeSetor ");
        r.consulta.params << pr("TipoDeSetor", QStringLiteral("GEO"));
        if (caixa != QLatin1String("TODOS")) {
            sql += QStringLiteral(" and S.Bairro like :Bairro ESCAPE '\\'");
            r.consulta.params << pr("Bairro", padrao);
        }
        sql += ordem == QLatin1String("Bairro") ? QStringLiteral(" Order By S.Bairro, SC.CepInicial,SC.CepFinal")
                                                : QStringLiteral(" Order By SC.CepInicial,SC.CepFinal,S.Bairro");
        r.subtitulo = QStringLiteral("RELATORIO DO BAIRRO ") + caixa + QStringLiteral(" - ORDENADO POR ") + ordem.toUpper();
        r.tipo = QStringLiteral("TIPO DE RELATORIO - GEOMAPAS");
        r.semRegistros = QString::fromUtf8("Nenhum Setor foi Encontrado para o Bairro ") + caixa;
        break;
    }
    case AbaDeSetores::Cliente:
        if (e.escolheNome && nome.isEmpty()) {
            r.recusa = QString::fromUtf8("Você Optou por Selecionar um Cliente, portanto deverá preencher o campo Cliente...");
            return r;
        }
        // Although SetorCliente is joined from the left, the inner join on Cnpj drops sectors that
        // have no client, so rows come only from sectors with a registered client.
        sql = QStringLiteral("Select S.Bairro,S.CodigoDoSetor,SC.Cnpj, C.RazaoSocial, C.Cidade, C.Uf from Setor S left join SetorCliente SC on "
                             "(S.ChaveDoSetor=SC.ChaveDoSetor) inner join Cliente C on (SC.Cnpj=C.Cnpj) where S.TipoDeSetor=:TipoDeSetor "
                             "and SC.SetorEspecial=:SetorEspecial ");
        r.consulta.params << pr("TipoDeSetor", QStringLiteral("CLI")) << pr("SetorEspecial", e.especiais);
        if (e.escolheNome) {
            sql += QStringLiteral(" and C.RazaoSocial like :RazaoSocial ESCAPE '\\' ");
            r.consulta.params << pr("RazaoSocial", padrao);
        }
        if (ordem == QLatin1String("Nome do Setor"))
            sql += QStringLiteral(" Order By S.Bairro");
        else if (ordem == QLatin1String("Cnpj"))
            sql += QStringLiteral(" Order By S.Bairro, SC.Cnpj");
        else if (ordem == QString::fromUtf8("Razão Social Cliente"))
            sql += QStringLiteral(" Order By C.RazaoSocial");
        else if (ordem == QLatin1String("Cidade do Cliente"))
            sql += QStringLiteral(" Order By C.Cidade");
        else
            sql += QStringLiteral(" Order By S.CodigoDoSetor");
        r.tipo = e.especiais == QLatin1String("SIM") ? QStringLiteral("TIPO DE RELATORIO - CLIENTES ESPECIAIS")
                                                     : QStringLiteral("TIPO DE RELATORIO - CLIENTES");
        r.semRegistros = e.escolheNome ? QString::fromUtf8("Nenhum Setor foi Encontrado para o Cliente ") + nome
                                       : QString::fromUtf8("Nenhum Setor foi Encontrado para Impressão...");
        break;
    }
    r.consulta.sql = sql;
    return r;
}

// Prints clients one to a line and the other two tabs two to a line. The heading comes before the
// loop, so even an empty list yields a page with headings and a total of 0.
void imprimeSetoresNovo(print::TextJob &job, AbaDeSetores aba, const QString &empresa, const ConsultaDeSetoresNovo &q,
                        const QString &data, const QList<LinhaDeSetoresNovo> &linhas)
{
    const bool clientes = aba == AbaDeSetores::Cliente;
    int pagina = 0, linha = 0, lado = 0;
    auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, empresa.left(35));
        job.printCentered(1, 69, QStringLiteral("RELATORIO DE SETORES"));
        job.printRight(1, 133, QStringLiteral("Pagina: %1").arg(pagina), print::RightEdge::EndsAt);
        if (!q.subtitulo.isEmpty())
            job.print(2, 1, q.subtitulo);
        job.print(3, 1, q.tipo);
        job.print(3, 123, data);
        job.print(4, 1, QString(132, u'-'));
        job.print(5, 1, clientes ? QStringLiteral("SETOR   CNPJ                 RAZAO SOCIAL DO CLIENTE                CIDADE          UF NOME DO SETOR                                ")
                                 : QStringLiteral("SETOR   NOME DO SETOR                      CEP INICIAL E FINAL        SETOR   NOME DO SETOR                      CEP INICIAL E FINAL"));
        job.print(6, 1, QString(132, u'-'));
        linha = 7;
        lado = 0;
    };
    cabecalho();
    for (const LinhaDeSetoresNovo &l : linhas) {
        if (lado == (clientes ? 1 : 2)) {
            ++linha;
            lado = 0;
        }
        if (linha > 60)
            cabecalho();
        if (clientes) {
            job.print(linha, 1, l.codigo.trimmed().left(6));
            job.print(linha, 9, l.cnpj.trimmed());
            job.print(linha, 30, l.razaoSocial.trimmed().left(37));
            // A city cut to 15 characters ends at column 83, so the dash and state at 84 still
            // follow it without overlap.
            job.print(linha, 69, l.cidade.trimmed().left(15));
            job.print(linha, 84, u'-' + l.uf.trimmed());
            job.print(linha, 88, l.bairro.trimmed().left(40));
        } else {
            // With eight-digit codes a range such as "01000000 A 01099999" takes 19 characters:
            // columns 44 to 62 on the left, and 114 to 132 on the right, exactly to the end of the
            // rule.
            const int c = lado == 0 ? 1 : 71;
            job.print(linha, c, l.codigo.trimmed().left(6));
            job.print(linha, c + 8, l.bairro.trimmed().left(30));
            // a Geomapas sector without ranges prints its range blank
            if (!l.cepInicial.trimmed().isEmpty() || !l.cepFinal.trimmed().isEmpty())
                job.print(linha, c + 43, l.cepInicial.trimmed() + QStringLiteral(" A ") + l.cepFinal.trimmed());
        }
        ++lado;
    }
    // one line below the line the next row would have used
    const int proxima = linha + 1;
    job.print(proxima + 1, 1, QString(132, u'-'));
    // The total counts rows, so a sector with three ranges counts three times.
    job.print(proxima + 2, 1, QStringLiteral("TOTAL DE REGISTROS %1").arg(linhas.size()));
}

} // namespace cv::loads::sectors
