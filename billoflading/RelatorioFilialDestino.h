#pragma once
// TForm_RelatorioConhecimentosEmitidosFilialDestino, "Relatorio de Conhecimento Emitidos para
// Filial - Cidade Destino": the bills of an origin branch for a destination branch with the
// recipient's city, by emission date or as one list. Reads through the generic provider of the
// operational server; opened from the menu row Form_RelatorioConhecimentosEmitidosFilialDestino.

#include "billoflading/Instalacao.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

namespace instalacao {
// The destination report opens on the list ordered by bill number.
inline bool relatorioDestinoPorCtrc(const QString &nomeFantasia) { return detalhe::nomeEntre(nomeFantasia, {"CABRUNEL"}); }
} // namespace instalacao

class TForm_RelatorioConhecimentosEmitidosFilialDestino : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioConhecimentosEmitidosFilialDestino(remote::ConnectionBroker *licenca = nullptr,
                                                               remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Conhecimento = nullptr;
    QComboBox *ComboBox_Origem = nullptr;
    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr;
    QDateEdit *DateEdit_Final = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QCheckBox *CheckBox_Sintetico = nullptr;
    QComboBox *ComboBox_Tipo = nullptr;
    QProgressBar *ProgressBar_Progresso = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr;

    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::billoflading
