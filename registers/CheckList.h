#pragma once
// The check lists of the branches (DataSetProvider_ChkList on ConnectionBroker_OperacionalCadastro,
// its conditions nested): which conditions each one inspects and whether failing one fails the
// vehicle. New check-list codes come from the server's numbering.

#include "platform/ui/RegisterScreen.h"

class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_CheckList : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CheckList(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_ChkList;
    cv::data::ClientDataSet *ClientDataSet_Disponiveis;
    QTableView *DBGrid_Disponiveis;
    QTableView *DBGrid_Selecionados;
    QLineEdit *Edit_CheckListNumero;   // "Check List Numero"

    // The current check list's items ("Selecionados").
    cv::data::ClientDataSet *Selecionados() const;
    // ">", ">>", "<", "<<".
    void SpeedButton_AdicionaClick();
    void SpeedButton_AdicionaTodosClick();
    void SpeedButton_RemoveClick();
    void SpeedButton_RemoveTodosClick();
    void LeDisponiveis();

private:
    void adiciona();
    void remove();
    remote::ConnectionBroker *m_cadastro;
    QMetaObject::Connection m_itemEditado;
};

} // namespace cv::registers
