#pragma once
// Alterar Bandeira de Campanha: the campaign of the session's branch and its brands read through
// the generic provider of the operational server, the change made by AlterarBandeiraDeCamapnha on
// the same server, which checks the menu right Form_AlteraBandeira and the campaign again.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

class TForm_AlteraBandeira : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AlteraBandeira(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_CodigoDaCampanha = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QTableWidget *DBGrid_Campanha = nullptr;    // "Campanha", "Descrição", "Bandeira Atual"
    QComboBox *ComboBox_NovaBandeira = nullptr; // code + "-" + name
    QToolButton *ToolButton_Alterar = nullptr;  // "Alterar a Bandeira"

    // Leaving the number: ten digits left-filled; false (with its message) for a non-number.
    bool CampanhaSaiu();
    void Consultar();
    // The question, then the server; true once the brand was changed.
    bool Alterar();

private:
    void limpa();
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::sales
