#include "shell/RecusaDeValores.h"

#include "platform/data/ClientDataSet.h"

namespace cv::shell {

QString mensagemDeValorNegativo(const QString &rotulo)
{
    return QStringLiteral("O valor de %1 não pode ser negativo.").arg(rotulo);
}

void RecusaNegativos(data::ClientDataSet &ds, const QList<QPair<QString, QString>> &campos)
{
    for (const auto &campo : campos) {
        data::Field *f = ds.findField(campo.first);
        if (!f)
            continue;
        const QString rotulo = campo.second;
        f->onValidate = [rotulo](data::Field &v) {
            if (!v.isNull() && v.asFloat() < 0)
                throw data::DataSetError(mensagemDeValorNegativo(rotulo));
        };
    }
}

}  // namespace cv::shell
