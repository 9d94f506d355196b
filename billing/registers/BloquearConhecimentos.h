#pragma once
// Blocking or freeing bills waiting for billing: finds bills by number (blank branch or series
// mean any), by control or by payer up to a date through DataSetProvider_Geral of the finance
// server, and sets the chosen block code on all of them with AlteraBloqueioDeFaturamento (the
// list form) of the general data server; menu right Form_BloquearConhecimentos.

#include <QDate>
#include <QString>
#include <QWidget>

#include "platform/data/Provider.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing {

// The search of the screen: the statement's condition and its parameters for each way in.
enum class AcessoAoConhecimento { Numero, Controle, Cnpj };
struct BuscaDeConhecimentos {
    QString sql;
    data::Params params;
};
BuscaDeConhecimentos buscaDeConhecimentos(AcessoAoConhecimento acesso, const QString &filial, const QString &serieOuControle,
                                          const QString &numeroOuCnpj, const QDate &ate = {});

class TForm_BloquearConhecimentos : public QWidget {
    Q_OBJECT
public:
    explicit TForm_BloquearConhecimentos(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                         QWidget *parent = nullptr);
    data::ClientDataSet *ClientDataSet_Cnh, *ClientDataSet_Codigo;
    QLineEdit *Edit_Filial, *Edit_Serie, *Edit_Conhecimento, *Edit_FilialControle, *Edit_Controle;
    ui::MaskEdit *MaskEdit_Cnpj;
    QDateEdit *DateTimePicker_Data;
    QPushButton *Button_OkNumero, *Button_OkControle, *Button_OkCnpj, *Button_Confirmar, *Button_Fechar;
    QComboBox *ComboBox_Codigo;
    QTableView *DBGrid_Cnh;

    void Busca(AcessoAoConhecimento acesso);
    void Confirmar();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::billing
