/*
 * Builds statement text together with its bound parameters for the manifest search and the report
 * listing, and formats an occurrence for printing. The listing completes a constant that stops
 * inside an open series list, so its pieces must be appended in order: placeholders, closing
 * parenthesis, delivery condition, ordering.
 */
#include "manifests/ConsultasDaConferencia.h"

#include "platform/text/DateFormat.h"

#include <QDateTime>

namespace cv::manifests {

PesquisaDeViagem pesquisaDaConferencia(const QString &origem, const QString &destino, const QDate &inicio, const QDate &fim)
{
    return periodoDeOrigemEDestino(QString::fromUtf8(consulta::ManifestosDaConferencia), origem, destino, inicio, fim);
}

PesquisaDeViagem listagemPorSerie(const QString &filial, const QString &viagem, const QString &manifesto, const QString &serie,
                                  const QStringList &series, EntregaDaConferencia entrega)
{
    using data::Param;
    // Without a series the statement would hold an empty "in ( )" list, which standard SQL
    // rejects.
    if (series.isEmpty())
        return {};
    PesquisaDeViagem p;
    p.sql = QString::fromUtf8(consulta::ListagemDaConferenciaPorSerie);
    p.params = {Param{QStringLiteral("filial"), filial}, Param{QStringLiteral("viagem"), viagem},
                Param{QStringLiteral("manifesto"), manifesto}, Param{QStringLiteral("serie"), serie}};
    QStringList nomes;
    for (qsizetype i = 0; i < series.size(); ++i) {
        // Two series give ":SerieMarcada0, :SerieMarcada1" in the text; the parameters carry the
        // same names without the colon.
        const QString nome = QStringLiteral("SerieMarcada%1").arg(i);
        nomes.append(QLatin1Char(':') + nome);
        p.params.append(Param{nome, series.at(i)});
    }
    p.sql += nomes.join(QStringLiteral(", ")) + QStringLiteral(" ) ");
    if (entrega == EntregaDaConferencia::Entregues)
        p.sql += QStringLiteral(" and cnh.datadeentrega is not null ");
    else if (entrega == EntregaDaConferencia::NaoEntregues)
        p.sql += QStringLiteral(" and cnh.datadeentrega is null ");
    p.sql += QStringLiteral("order by cnh.conhecimento ");
    return p;
}

QString ocorrenciaDaConferencia(const QVariant &data, const QString &descricao)
{
    const QDateTime quando = data.toDateTime();
    // Only the date part is compared, so 01/01/1900 at any hour counts as no date.
    if (data.isNull() || !quando.isValid() || quando.date() == QDate(1900, 1, 1))
        return descricao;
    return text::dateToStr(quando.date()) + QLatin1Char(' ') + descricao;
}

} // namespace cv::manifests
