#include "loads/sectors/RelatorioDeSetores.h"

#include "platform/print/TextJob.h"

namespace cv::loads::sectors {

namespace {

constexpr auto SetoresDoRelatorio =
    "Select St.TipoDeSetor, St.CodigoDaCidade, St.CodigoDoSetor, St.Bairro, St.FilialDestino, Cid.Uf, Cid.Cidade From SETOR St, CIDADE Cid where ";
constexpr auto FimDoRelatorio = "(St.CodigoDaCidade=Cid.CodigoDaCidade) Order By St.FilialDestino, St.TipoDeSetor, Cid.Cidade ";
constexpr auto CabecalhoDasColunas =
    "FILIAL  TIPO  CIDADE              SETOR   NOME DO SETOR             TIPO  CIDADE              SETOR   NOME DO SETOR          ";

data::Param pr(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

} // namespace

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
        if (!e.uf.trimmed().isEmpty()) {
            sql += QStringLiteral("(Cid.Uf=:P1) and ");
            r.consulta.params << pr("P1", e.uf.trimmed());
        }
        r.semRegistros = QString::fromUtf8("Não há setores cadastrada para esta Tipo de Setor");
        break;
    }
    r.consulta.sql = sql + QLatin1String(FimDoRelatorio);
    return r;
}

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
        if (pagina == 0 || s.filialDestino.trimmed() != filialDaPagina)
            cabecalho(s.filialDestino.trimmed());
        if (lado == 2) {
            ++linha;
            lado = 0;
        }
        if (linha > 63)
            cabecalho(s.filialDestino.trimmed());
        const int c = lado == 0 ? 9 : 69;
        job.print(linha, c, s.tipo.trimmed());
        job.print(linha, c + 6, s.uf.trimmed() + u' ' + s.cidade.trimmed().left(15));
        job.print(linha, c + 26, s.codigo.trimmed());
        job.print(linha, c + 34, s.bairro.trimmed().left(22));
        ++lado;
    }
}

} // namespace cv::loads::sectors
