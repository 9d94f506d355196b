#pragma once
// Address search in the postal base by postal code, street, or street with city and state;
// rows come ten at a time ("Mais" fetches the next ten).

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class MaskEdit; }

namespace cv::shell {

class TForm_Cep : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Cep(QWidget *parent = nullptr);

    enum Tipo { PorCep = 0, PorRua = 1, PorRuaCidadeEstado = 2 };

    data::ClientDataSet *ClientDataSet_Logradouro;
    data::ClientDataSet *ClientDataSet_Quantidade;
    data::ClientDataSet *ClientDataSet_Uf;
    QComboBox *ComboBox_PesquisaPor;
    ui::MaskEdit *MaskEdit_Cep;
    QLineEdit *Edit_Rua;
    QLineEdit *Edit_Cidade;
    QComboBox *ComboBox_Uf;
    QTableView *DBGrid_Logradouro;
    QLabel *Label_Contador;
    QProgressBar *Gauge;
    QPushButton *Button_Mais;
    QPushButton *Button_OK;
    QPushButton *Button_Fechar;

    void ComboBox_PesquisaPorChange();
    void MaskEdit_CepExit();
    void Edit_RuaExit();
    void ComboBox_UfExit();
    void Button_MaisClick();
    int Total() const { return m_total; }

    // OK puts the chosen street's postal code into both; anything else empties both.
    static void SelecionaCep(QString &Cep, QString &Cep2);

private:
    bool pesquisa(const QString &condicao, const QList<QPair<QString, QString>> &valores);
    void mostraContador();
    int m_total = 0;
};

} // namespace cv::shell
