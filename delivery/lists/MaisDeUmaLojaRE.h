#pragma once
// TForm_MaisDeUmaLojaRE, "Lojas Disponíveis com o mesmo número": the stores that share a store
// number (ClientDataSet_MaisDeUmaLoja); OK takes the current row. The customer entry takes any
// of them; the campaign entry (SoLojasAtivas) shows their Ativo in red and takes an active one.

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::delivery {

class TForm_MaisDeUmaLojaRE : public QDialog {
    Q_OBJECT
public:
    enum Escolha { QualquerLoja, SoLojasAtivas };
    explicit TForm_MaisDeUmaLojaRE(data::ClientDataSet *lojas, QWidget *parent = nullptr, Escolha escolha = QualquerLoja);

    QTableView *DBGrid_Lojas = nullptr;
    QPushButton *BitBtn_Ok = nullptr;
    QPushButton *BitBtn_Cancelar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool ativa() const;
    data::ClientDataSet *m_lojas;
    Escolha m_escolha;
};

} // namespace cv::delivery
