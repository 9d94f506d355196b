#include "shell/PecasDaTela.h"

#include "platform/data/ClientDataSet.h"

#include <QPushButton>
#include <QString>

namespace cv::shell {

QPushButton *botaoDaTela(const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    return b;
}

data::ClientDataSet *conjuntoDaTela(QObject *pai, const char *nome, data::ProviderConnection *remoto, const char *provider,
                                    const char *sql)
{
    auto *ds = new data::ClientDataSet(pai);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(remoto);
    ds->setProviderName(QLatin1String(provider));
    ds->setPacketRecords(-1);
    if (sql)
        ds->setCommandText(QString::fromUtf8(sql));
    return ds;
}

} // namespace cv::shell
