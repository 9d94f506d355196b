#pragma once
// The reference lists of the electronic documents, for CT-e or MDF-e as the menu row says
// (property TipoDeDocumento): TForm_ServidoresSefaz, the SEFAZ web-service addresses by state,
// and TForm_TabelaDeErrosCTe, the SEFAZ answer codes with the flag that lets a rejected
// document be sent again. Both read-only, through the generic provider of the operational server.

#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

struct ConsultaDeReferencia;

class TForm_ServidoresSefaz : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString TipoDeDocumento MEMBER TipoDeDocumento)
public:
    explicit TForm_ServidoresSefaz(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    QString TipoDeDocumento;
    data::ClientDataSet *ClientDataSet_Servidores = nullptr;
    QTableView *DBGrid_Servidores = nullptr;
    QAction *dxBarButton_Ajuda = nullptr, *Action_Fechar = nullptr;
    QList<QAction *> botoesDeRegistro;
    void Ajuda();
};

class TForm_TabelaDeErrosCTe : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString TipoDeDocumento MEMBER TipoDeDocumento)
public:
    explicit TForm_TabelaDeErrosCTe(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    QString TipoDeDocumento;
    data::ClientDataSet *ClientDataSet_Erros = nullptr;
    QTableView *DBGrid_Erros = nullptr;
    QComboBox *ComboBox_PesquisarPor = nullptr;
    QLineEdit *Edit_Pesquisa = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QLabel *Panel_Categoria = nullptr;
    QAction *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    void Pesquisar();
private:
    void trocaTipo(int indice);
    void abre(const ConsultaDeReferencia &consulta);
};

void registraTelasDeReferenciaSefaz();

} // namespace cv::cte
