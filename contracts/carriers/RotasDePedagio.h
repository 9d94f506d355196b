#pragma once
// Toll routes between two branches with the plazas passed on the way, and the dialog that adds
// plazas to the current route.

#include "platform/ui/RegisterScreen.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; class DataNavigator; }

namespace cv::contracts::carriers {

class TForm_RotasDePedagio : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_RotasDePedagio(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Rota, *ClientDataSet_Filial;
    QTableView *DBGrid_Pedagios;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Origem, *DBLookupComboBox_Destino;
    QPushButton *Button_Adicionar, *Button_Remover;

    cv::data::ClientDataSet *pracas() const;   // the current route's plaza rows
    void AdicionarPedagio();                   // shows the dialog
    void RemoverPedagio();
    // The current route's state of origin ("" without an origin branch).
    QString ufDaOrigem() const;

    cv::remote::ConnectionBroker *cadastro() const { return m_cadastro; }

private:
    cv::remote::ConnectionBroker *m_cadastro;
};

class TForm_PostosPedagioRotas_ADD : public QDialog {
    Q_OBJECT
public:
    explicit TForm_PostosPedagioRotas_ADD(TForm_RotasDePedagio *rotas);
    cv::data::ClientDataSet *ClientDataSet_Pedagio;
    QLineEdit *DBEdit_Rota, *Edit_LocalizaDescricao, *Edit_LocalizaRodovia;
    cv::ui::DataNavigator *DBNavigator_Rota;
    QTableView *DBGrid_Pedagio;
    QPushButton *BitBtn_SentidoUnico, *BitBtn_IdaEVolta, *BitBtn_Fechar;

    void Localiza(const QString &campo, const QString &texto);
    void OrdenaPelaColuna(int coluna);   // asks first
    void Adiciona(int sentido);

private:
    void abre(const QString &ordem);
    TForm_RotasDePedagio *m_rotas;
};

// The plaza columns the dialog may order by, in the grid's order.
QStringList colunasDoDialogoDePedagios();

} // namespace cv::contracts::carriers
