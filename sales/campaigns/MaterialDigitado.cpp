/*
 * Pads the code typed in a field to six digits, writes it back into the field and returns the
 * first row the given statement finds for it in the session's branch.
 */
#include "sales/campaigns/MaterialDigitado.h"

#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "sales/campaigns/Textos.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QLineEdit>

namespace cv::sales {

std::optional<data::Row> materialDigitado(QLineEdit *campo, remote::ConnectionBroker *comercial, const char *sql)
{
    const QString t = campo->text().trimmed();
    if (t.isEmpty())
        return std::nullopt;
    QString codigo;
    try {
        codigo = shell::IncrementaComZeros(t, 0, 6);
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8("Utilize apenas números para este Campo!"));
        campo->setFocus();
        return std::nullopt;
    }
    // Written back before the query runs, so the field keeps the padded code even when the server
    // fails or finds nothing.
    campo->setText(codigo);
    data::DataPacket p;
    try {
        p = registers::consulta(comercial, QLatin1String(sql),
                                {data::Param{u8("Filial"), shell::Config().Filial.trimmed()}, data::Param{u8("CodigoDoProduto"), codigo}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return std::nullopt;
    }
    if (p.rows.isEmpty()) {
        ui::showMessage(u8("Produto não Cadastrado!"));
        campo->setFocus();
        return std::nullopt;
    }
    // A statement that returns several rows still yields one material, the first in its order.
    return p.rows.first();
}

} // namespace cv::sales
