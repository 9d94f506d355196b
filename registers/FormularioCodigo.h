#pragma once
// Layout codes of each form type (FORMULARIOCODIGO) through DataSetProvider_FormularioCodigo
// on the operational server; F1 on code "0002" prints the printer alignment ruler.

#include "platform/ui/RegisterScreen.h"

#include <QStringList>

namespace cv::remote { class ConnectionBroker; }
namespace cv::print { class TextJob; }

namespace cv::registers {

// "7" -> "0007", "" -> "0000"; a text that is not a whole number comes back as typed.
QString CodigoDoFormularioComZeros(const QString &texto);

// Line `linha` (1-36) of the alignment ruler: 130 characters, the line number's last digit
// (or "10", "20", "30") in front, the tens marked "1".."9","0","1","2","3" at columns 10..130.
QString LinhaDaRegua(int linha);
// The ruler page on an open job: lines 1 to 36 from column 1.
void ImprimeReguaDeAlinhamento(cv::print::TextJob &job);

class TForm_FormularioCodigo : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_FormularioCodigo(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_FormularioCodigo;

    // "Ajuda"/F1: the ruler page when the current code is "0002"; true when it was printed.
    bool Ajuda();

protected:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The form types of FORMULARIO for a pick list.
QStringList tiposDeFormulario(cv::data::ProviderConnection *c);

} // namespace cv::registers
