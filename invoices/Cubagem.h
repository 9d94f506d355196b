#pragma once
// TForm_Cubagem ("Calculo da Cubagem"): the packages of a bill measured line by line, over the
// invoice entry's own invoice rows and cubage lines (nested in DataSetProvider_Conhecimento);
// it stores nothing itself: its lines go with the bill's confirm. Opened by the entry's "F4".

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class DBEdit; class DataNavigator; }

namespace cv::invoices {

class TForm_Cubagem : public QDialog {
    Q_OBJECT
public:
    TForm_Cubagem(data::ClientDataSet *notas, data::ClientDataSet *cubagem, QWidget *parent = nullptr);

    QTableView *DBGrid_NotaFiscal, *DBGrid_Cubagem;
    ui::DBEdit *DBEdit_NotaFiscal, *DBEdit_Altura, *DBEdit_Largura, *DBEdit_Comprimento, *DBEdit_Quantidade;
    ui::DataNavigator *DBNavigator_Cubagem;
    QPushButton *BitBtn_Aceitar, *BitBtn_Sair;

    void FormActivate();              // a line to type, the focus on "Altura"
    void DBEdit_QuantidadeExit();     // the next line
    void DBEdit_AlturaExit();         // an empty height ends the typing
    void DBEdit_NotaFiscalExit();
    void excluiLinha();               // "&Deletar  F8 ": the deletion goes with the bill's confirm

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool tecla(int key, Qt::KeyboardModifiers mods);
    bool linhaNovaSemAltura() const;
    data::ClientDataSet *m_notas, *m_cubagem;
};

} // namespace cv::invoices
