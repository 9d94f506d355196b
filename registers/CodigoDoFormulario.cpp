/*
 * Looks up which layout codes and series a branch prints with, through read-only statements sent
 * by consulta. Values travel as named string parameters, and the text read back is trimmed before
 * it is returned. Errors raised by the query are not caught here.
 */
#include "registers/CodigoDoFormulario.h"

#include "registers/Comum.h"

namespace cv::registers {

namespace {
// The name goes without the colon the statement puts before it.
data::Param textoCodigoDoFormulario(const char *nome, const QString &valor) { return data::Param{QString::fromLatin1(nome), valor, data::FieldType::String}; }

QStringList coluna(const data::DataPacket &p)
{
    // Takes the first column of each row, keeping the packet's order and any duplicates.
    QStringList r;
    for (const auto &row : p.rows)
        r.append(row.value(0).toString().trimmed());
    return r;
}
} // namespace

QString CodigoDoFormularioDaFilial(data::ProviderConnection *c, const QString &filial, const QString &tipoDeFormulario,
                                   const QString &serie)
{
    const data::DataPacket p = consulta(c, QStringLiteral("Select CodigoDoFormulario From FormularioSerieFilial "
                                                          "where TipoDeFormulario=:P0 and Filial=:P1 and Serie=:P2"),
                                        {textoCodigoDoFormulario("P0", tipoDeFormulario), textoCodigoDoFormulario("P1", filial), textoCodigoDoFormulario("P2", serie)});
    // Without a row the result is a null string; with several, the first one returned is used, as
    // the statement sets no order.
    return p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
}

QStringList SeriesDaFilial(data::ProviderConnection *c, const QString &filial, const QString &tipoDeFormulario, const QString &excetoSerie)
{
    data::Params p{textoCodigoDoFormulario("P0", filial), textoCodigoDoFormulario("P1", tipoDeFormulario)};
    QString sql = QStringLiteral("Select Serie From FormularioSerieFilial where Filial=:P0 and TipoDeFormulario=:P1");
    // The condition and its parameter are added together, so the statement never names a value
    // that was not supplied.
    if (!excetoSerie.isEmpty()) {
        sql += QStringLiteral(" and Serie<>:P2");
        p.append(textoCodigoDoFormulario("P2", excetoSerie));
    }
    return coluna(consulta(c, sql, p));
}

QStringList CodigosDoFormulario(data::ProviderConnection *c, const QString &tipoDeFormulario)
{
    return coluna(consulta(c, QStringLiteral("Select CodigoDoFormulario From FormularioCodigo where TipoDeFormulario=:P0 "
                                             "Order By CodigoDoFormulario"),
                           {textoCodigoDoFormulario("P0", tipoDeFormulario)}));
}

} // namespace cv::registers
