#pragma once
// What the payables report screens share: "&Imprimir" lays the pages out and previews them
// maximised (a failure is said and the screen stays with its choices), Escape closes, Ctrl+K
// captures; and the dataset opened under the wait window.

#include "platform/data/Provider.h"
#include "platform/print/PageModel.h"

#include <QWidget>
#include <optional>

class QBoxLayout;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::relatorios {

class TelaDoRelatorio : public QWidget {
    Q_OBJECT
public:
    explicit TelaDoRelatorio(QWidget *parent) : QWidget(parent) {}

    // The pages of the screen's choices; nothing when there is nothing to print (said).
    virtual std::optional<cv::print::PageDocument> MontaRelatorio() = 0;
    void Imprimir();

    QPushButton *ToolButton_Imprimir = nullptr, *ToolButton_Ajuda = nullptr, *ToolButton_Fechar = nullptr;

protected:
    // The bar on top of `lay`: `imprimir` prints, "Ajuda" (when the screen has it) does nothing,
    // "&Fechar" closes.
    void poeBarra(QBoxLayout *lay, const QString &imprimir, bool comAjuda);
    void keyPressEvent(QKeyEvent *e) override;
};

// A report's statement as built from the screen's choices, every value a parameter.
struct ConsultaDoRelatorio {
    QString sql;
    cv::data::Params params;
};
// `ds` on DataSetProvider_Geral of `broker` with the statement and its parameters.
void preparaConsulta(cv::data::ClientDataSet &ds, cv::remote::ConnectionBroker *broker, const ConsultaDoRelatorio &q);

// Opens `ds` with the wait window showing `mensagem`; the window closes whatever happens.
void abreComEspera(cv::data::ClientDataSet &ds, const QString &mensagem);

} // namespace cv::finance::relatorios
