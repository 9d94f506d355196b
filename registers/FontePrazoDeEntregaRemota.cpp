/*
 * Answers the questions of the deadline calculation with queries to the servers. Apart from the
 * server's date, each answer is one parameterized Select on the operational connection, read by
 * column position, so the order of the columns in the SQL and the value(n) indexes must change
 * together. Nothing is cached: every call goes to the server. Lookups that find nothing return
 * nullopt, leaving the decision to the calculation.
 */
#include "registers/FontePrazoDeEntregaRemota.h"

#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::registers {

namespace {
// The type is stated as String so that codes travel as text: "0012" keeps its zeros.
data::Param textoFontePrazo(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v, data::FieldType::String}; }
// Turns a date into midnight at its start, the form the holiday limits need.
data::Param data_(const char *nome, QDate d)
{
    return data::Param{QString::fromLatin1(nome), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime};
}
} // namespace

FontePrazoDeEntregaRemota::FontePrazoDeEntregaRemota(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca)
    : m_operacional(conexao(operacional, Servidor::Operacional)), m_licenca(conexao(licenca, Servidor::Licenca))
{
}

// Asks the server, so that the result does not depend on the clock of the workstation. A reply
// that does not convert to a date gives an invalid QDate.
QDate FontePrazoDeEntregaRemota::DataDoServidor()
{
    return m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
}

std::optional<shell::Cidade> FontePrazoDeEntregaRemota::CidadePorCodigo(const QString &codigoDaCidade)
{
    const data::DataPacket p = consulta(m_operacional, QStringLiteral("Select Cidade, Uf From CIDADE where CodigoDaCidade = :P0"),
                                        {textoFontePrazo("P0", codigoDaCidade)});
    if (p.rows.isEmpty())
        return std::nullopt;
    return shell::Cidade{p.rows.first().value(0).toString().trimmed(), p.rows.first().value(1).toString().trimmed()};
}

std::optional<QString> FontePrazoDeEntregaRemota::RegiaoDoCliente(const QString &cliente, const QString &codigoDaCidade)
{
    const data::DataPacket p = consulta(m_operacional,
                                        QStringLiteral("Select cliente RegiaoCliente, CodigoDaRegiao From RegioesNomeCidade "
                                                       "where cliente=:Cliente and CodigoDaCidade=:Cidade"),
                                        {textoFontePrazo("Cliente", cliente), textoFontePrazo("Cidade", codigoDaCidade)});
    if (p.rows.isEmpty())
        return std::nullopt;
    // Column 0 is the client, selected as RegiaoCliente; the region code is column 1.
    return p.rows.first().value(1).toString();
}

std::optional<int> FontePrazoDeEntregaRemota::Prazo(const QString &cidadeOrigem, const QString &ufOrigem, const QString &codigoDaRegiao,
                                                    const QString &cliente)
{
    const data::DataPacket p = consulta(m_operacional,
                                        QStringLiteral("Select Prazo From PRAZODEENTREGA Where CidadeOrigem = :CidadeOrigem and UfOrigem = :UfOrigem "
                                                       "  and CodigoDaRegiao = :CodigoDaRegiao and Cliente = :Cliente "),
                                        {textoFontePrazo("CidadeOrigem", cidadeOrigem), textoFontePrazo("UfOrigem", ufOrigem),
                                         textoFontePrazo("CodigoDaRegiao", codigoDaRegiao), textoFontePrazo("Cliente", cliente)});
    // A null deadline counts as no deadline. Without this test toInt() would turn it into 0, which
    // the caller could not tell from a real deadline of zero days.
    if (p.rows.isEmpty() || p.rows.first().value(0).isNull())
        return std::nullopt;
    return p.rows.first().value(0).toInt();
}

// Both ends are included. The upper limit is the midnight after `ate`: for the 10th to the 12th
// the query takes from the 10th at 00:00 up to, but not including, the 13th at 00:00, so a row at
// 18:30 on the 12th is found.
QList<shell::Feriado> FontePrazoDeEntregaRemota::Feriados(QDate de, QDate ate)
{
    // A holiday stored with a time of day still belongs to its date. Only the first row of a
    // date is looked at, so the ones that hold everywhere come first: a city's holiday elsewhere
    // must not hide a national one on the same day.
    const data::DataPacket p = consulta(m_operacional,
                                        QStringLiteral("Select Tipo, Cidade, Uf, Data From FERIADO Where Data >= :DataInicial "
                                                       "and Data < :DataFinal order by Data, "
                                                       "CASE WHEN Tipo = 'NACIONAL' THEN 0 WHEN Tipo = 'ESTADUAL' THEN 1 ELSE 2 END "),
                                        {data_("DataInicial", de), data_("DataFinal", ate.addDays(1))});
    QList<shell::Feriado> r;
    for (const auto &row : p.rows)
        r.append(shell::Feriado{row.value(0).toString().trimmed(), row.value(1).toString(), row.value(2).toString().trimmed(),
                                row.value(3).toDateTime().date()});
    return r;
}

QDate CalculaPrazoDeEntrega(const QString &CodigoDaCidadeOrigem, const QString &CodigoDaCidadeDestino, const QString &Cliente)
{
    // Built without brokers, so it uses the module's connections, and lives for this one
    // calculation.
    FontePrazoDeEntregaRemota fonte;
    return shell::CalculaPrazoDeEntrega(fonte, CodigoDaCidadeOrigem, CodigoDaCidadeDestino, Cliente);
}

} // namespace cv::registers
