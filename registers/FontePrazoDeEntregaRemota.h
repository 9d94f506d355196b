#pragma once
// The delivery deadline's tables read from the servers: cities, client regions, deadlines and
// holidays through the generic provider of the operational broker, the date from the general
// data server. What the trip-manifest screens use with shell::CalculaPrazoDeEntrega.

#include "shell/Datas.h"

namespace cv::data { class ProviderConnection; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class FontePrazoDeEntregaRemota : public shell::FontePrazoDeEntrega {
public:
    // Null brokers: the module's own (dmConexao) operational and general data connections.
    explicit FontePrazoDeEntregaRemota(cv::remote::ConnectionBroker *operacional = nullptr,
                                       cv::remote::ConnectionBroker *licenca = nullptr);

    QDate DataDoServidor() override;
    std::optional<shell::Cidade> CidadePorCodigo(const QString &codigoDaCidade) override;
    std::optional<QString> RegiaoDoCliente(const QString &cliente, const QString &codigoDaCidade) override;
    std::optional<int> Prazo(const QString &cidadeOrigem, const QString &ufOrigem, const QString &codigoDaRegiao,
                             const QString &cliente) override;
    QList<shell::Feriado> Feriados(QDate de, QDate ate) override;

private:
    cv::remote::ConnectionBroker *m_operacional;
    cv::remote::ConnectionBroker *m_licenca;
};

// The expected arrival date for a shipment from one city to another for a client (or
// "GENERICO") over the module's connections. Server failures raise to the caller.
QDate CalculaPrazoDeEntrega(const QString &CodigoDaCidadeOrigem, const QString &CodigoDaCidadeDestino, const QString &Cliente);

} // namespace cv::registers
