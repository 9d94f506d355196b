#pragma once
// The client choice of the receivables reports built on "Todos" boxes: unchecking the box shows
// the CNPJ box (eleven digits become a CPF on leaving), the name, the look-up button and "Utilizar
// Base de CNPJ", and opens the look-up at once; a client chosen there is read from CLIENTE.

#include <QObject>
#include <QString>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relatorios {

class ClienteDoReceber : public QObject {
    Q_OBJECT
public:
    // `todos` the box's caption; `foco` takes the focus once a client is chosen or typed.
    ClienteDoReceber(QWidget *tela, QFormLayout *criterios, remote::ConnectionBroker *licenca, const QString &todos);

    QCheckBox *CheckBox_Cliente, *CheckBox_Base;
    QLabel *Label_CCusto;
    ui::MaskEdit *MaskEdit_CnpjRem;
    QLineEdit *Edit_DescricaoCCusto;
    QPushButton *BitBtn_ClienteRem;
    data::ClientDataSet *ClientDataSet_Cliente;
    QWidget *linha;   // the row of the hidden controls
    QWidget *foco = nullptr;

    bool todos() const;
    // The chosen client's CNPJ as read from CLIENTE; empty when none was chosen.
    QString escolhido() const;
    void pesquisa();
    void sai();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostra(bool mostra);
    QFormLayout *m_criterios;
};

} // namespace cv::billing::relatorios
