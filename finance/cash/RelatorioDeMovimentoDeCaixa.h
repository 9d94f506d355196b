#pragma once
// TForm_RelatorioDeMovimentoDeCaixa, "Relatório de Movimento de Caixa": the movements of every
// branch's box of paper money over a period (DataSetProvider_ControleDeCaixaDinheiro of the
// commercial server), the session branch's balance and its text print. Its navigator moves and
// changes the list in memory only: nothing is sent. Menu right Form_RelatorioDeMovimentoDeCaixa.

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; }

namespace cv::finance::caixa {

class TForm_RelatorioDeMovimentoDeCaixa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeMovimentoDeCaixa(cv::remote::ConnectionBroker *comercial = nullptr,
                                               cv::remote::ConnectionBroker *licenca = nullptr,
                                               cv::remote::ConnectionBroker *acesso = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Movimento = nullptr;
    cv::ui::DataNavigator *DBNavigator = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QLabel *Label_Saldo = nullptr;
    QPushButton *Button_OK = nullptr, *Button_Imprimir = nullptr, *Button_Fechar = nullptr;

    // "OK": every branch's movements of the period; false (and the message) without any.
    bool Pesquisar();
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abre(const char *filtro, const QVariantMap &parametros);
    cv::remote::ConnectionBroker *m_comercial, *m_licenca, *m_acesso;
};

} // namespace cv::finance::caixa
