#include "registers/Comum.h"

#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"

namespace cv::registers {

remote::ConnectionBroker *conexao(remote::ConnectionBroker *dada, Servidor servidor)
{
    if (dada)
        return dada;
    shell::TdmConexao &m = shell::dmConexao();
    switch (servidor) {
    case Servidor::Comercial: return m.ConnectionBroker_Comercial;
    case Servidor::Licenca: return m.ConnectionBroker_Licenca;
    case Servidor::Operacional: return m.ConnectionBroker_Operacional;
    case Servidor::OperacionalCadastro: return m.ConnectionBroker_OperacionalCadastro;
    }
    return nullptr;
}

cv::ui::EditField campo(const char *field, const char *label, cv::ui::EditKind kind, QStringList items)
{
    cv::ui::EditField f;
    f.field = QString::fromLatin1(field);
    f.label = QString::fromUtf8(label);
    f.kind = kind;
    f.items = std::move(items);
    return f;
}

data::DataPacket consulta(data::ProviderConnection *c, const QString &sql, const data::Params &params)
{
    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_Geral");
    r.commandText = sql;
    r.params = params;
    return c->open(r).packet;
}

} // namespace cv::registers
