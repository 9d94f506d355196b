#pragma once
// Finds a branch's printed freight contracts by one of five searches and prints one again; the
// contract itself never changes here.

#include "contracts/carriers/Reimpressao.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::carriers {

class TForm_ReimpressaoContratoDeFrete : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ReimpressaoContratoDeFrete(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Contrato, *ClientDataSet_Serie;
    QComboBox *ComboBox_Filial, *ComboBox_TipoDePesquisa;
    QStackedWidget *Paineis;
    QLineEdit *Edit_Contrato, *MaskEdit_Placa, *Edit_Viagem, *MaskEdit_PlacaPeriodo, *Edit_Serie, *Edit_CodigoDoFormulario;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim, *DateEdit_InicioPlaca, *DateEdit_FimPlaca;
    QPushButton *Button_PesquisaPlaca, *Button_PesquisaPlacaPeriodo, *Button_Impressao, *Button_Fechar;
    QCheckBox *CheckBox_ImpComAcento;
    QTableView *DBGrid_Contratos;

    void TipoEscolhido(int tipo);
    void Pesquisa();                           // the "OK" of the panel shown
    bool SaiuDoNumero(QLineEdit *campo, int digitos);   // false for a text that is no number
    void Impressao();
    bool semSerie() const { return m_semSerie; }

    // The contract print (Filial, Controle, NumeroDaViagem, layout, copies, preview); tests answer it.
    using Impressora = std::function<bool(const QString &, const QString &, const QString &, const QString &, int, bool)>;
    static Impressora &impressora();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    PesquisaDoContrato tipo() const;
    cv::remote::ConnectionBroker *m_operacional;
    bool m_semSerie = false;
};

void registraTelaReimpressaoContratoDeFrete();

} // namespace cv::contracts::carriers
