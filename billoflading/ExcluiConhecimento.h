#pragma once
// TForm_ExcluiConhecimento, "Exclusão de Conhecimento": deletes a bill with everything that
// hangs on it through ExcluiConhecimento of the access server, which re-checks the login and the
// bill and deletes all or nothing. Reads through the generic provider of the access server;
// the menu row Form_ExcluiConhecimento opens it for MASTER and ADMINISTRADOR only.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_ExcluiConhecimento : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ExcluiConhecimento(remote::ConnectionBroker *acesso = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    QLineEdit *Edit_Filial = nullptr;
    QLineEdit *Edit_Controle = nullptr;
    QPushButton *dxBarButton_Excluir = nullptr;

    void Excluir();

private:
    bool temLinha(const char *sql);
    remote::ConnectionBroker *acesso();
    remote::ConnectionBroker *m_acesso;
};

} // namespace cv::billoflading
