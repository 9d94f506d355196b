#pragma once
// The carrier's bank accounts (CONTABANCARIA rows of type "BANCO") with their boleto settings
// (the nested CONTABANCARIABLOQUETO rows) through DataSetProvider_ContaBancaria on the finance
// server; menu right Form_CadastroDeContaBancaria. The server gives a new account the next free
// code from "001" and a new setting the next number of its account.

#include "platform/ui/RegisterScreen.h"

class QLabel;
class QTableView;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::billing {

class TForm_CadastroDeContaBancaria : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CadastroDeContaBancaria(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_ContaBancaria, *ClientDataSet_Bloqueto;
    cv::data::ClientDataSet *ClientDataSet_Filial, *ClientDataSet_Empresa;
    cv::data::ClientDataSet *ClientDataSet_Carteira, *ClientDataSet_Especie, *ClientDataSet_Instrucao;
    QWidget *TabSheet_Boleto;
    QLabel *Label_NomeDoBanco;
    QTableView *DBGrid_Bloqueto;
    QToolButton *Button_BloquetoAnterior, *Button_BloquetoProximo, *Button_BloquetoNovo, *Button_BloquetoExcluir;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Filial, *DBLookupComboBox_Empresa, *DBLookupComboBox_Carteira,
        *DBLookupComboBox_Especie, *DBLookupComboBox_Instrucao;

    void BancoAlterado();       // the bank's digit, name and code lists
    void ListasDoBanco();       // wallet, species and instruction lists of the account's bank
    void FilialAlterada();      // the company list follows the branch
    void NovoBloqueto();
    void ExcluiBloqueto();

private:
    bool naAbaDoBoleto() const;
};

} // namespace cv::billing
