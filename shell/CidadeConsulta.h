#pragma once
// The city register query: by code, by city and state, or by city alone, with the time the
// search took.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::shell {

class TForm_CidadeConsulta : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CidadeConsulta(QWidget *parent = nullptr);

    enum Modo { PorCodigo = 0, PorCidadeUf = 1, PorCidade = 2 };

    data::ClientDataSet *ClientDataSet_CidadeConsulta;
    data::ClientDataSet *ClientDataSet_Uf;
    QComboBox *ComboBox_Selecionar;
    QStackedWidget *Paineis;
    QLineEdit *Edit_Codigo;
    QLineEdit *Edit_CidadeUf;
    QComboBox *ComboBox_Uf;
    QLineEdit *Edit_Cidade;
    QCheckBox *CheckBox_PesquisaSimples;
    QPushButton *Button_PesquisarCodigo, *Button_PesquisarCidadeUf, *Button_PesquisarCidade;
    QLineEdit *Edit_Inicio, *Edit_Fim, *Edit_Tempo;
    QTableView *DBGrid_Cidade;

    void ComboBox_SelecionarChange();
    void Pesquisa();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace cv::shell
