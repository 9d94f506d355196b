#pragma once
// Vehicle inspections of the session's branch (DataSetProvider_VeiculoAvaliacao on
// ConnectionBroker_OperacionalCadastro, the evaluated conditions nested); VerificaVeiculo on
// ConnectionBroker_Operacional. One inspection per branch, plate and server date.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_ChkListVeiculo : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ChkListVeiculo(remote::ConnectionBroker *cadastro = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                  QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_VeiculoAvaliacao;
    QComboBox *ComboBox_Listar;       // "em Aberto", "Utilizados", "Todos"
    QPushButton *BitBtn_PesquisaPlaca;
    QTableView *DBGrid_Condicoes;

    cv::data::ClientDataSet *Condicoes() const;
    void Lista();
    // Leaving the plate: duplicate of the day, vehicle known, conditions of its check list.
    void PlacaExit();
    void PesquisaPlacaClick();
    // An evaluation changed: the result follows unless the user set it by hand afterwards.
    void AvaliacaoChange();
    // "&Excluir  F8 " (button and key): the question, the delete, then the list read again.
    void Excluir();

    std::function<void(QString &nome, QString &placa)> pesquisaVeiculo;

private:
    remote::ConnectionBroker *m_cadastro, *m_operacional;
    QString m_placaAvaliada;
    QMetaObject::Connection m_condicaoEditada;
};

} // namespace cv::registers
